#include "exercises/fractions/frmChuyenDoiSTP.h"

#include <algorithm>
#include <string>

#include "exercises/fractions/DecimalLook.h"
#include "exercises/fractions/DecimalNumber.h"
#include "exercises/fractions/FractionScreen.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MsgBox.h"
#include "problems/NewProblem.h"
#include "problems/draw/Draw.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/RandomData.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace decimals;

namespace {

constexpr uint32_t kRed = 255;
constexpr uint32_t kDarkGrey = 4210752;  // &H404040
constexpr uint32_t kMarkBlue = 16711680, kMarkGreen = 49152;
constexpr int kNumTop = 1470, kBarTop = 1980, kDenTop = 2040, kTickTop = 2980, kTickSize = 480;
constexpr int kBoardWidth = 8880;

std::string NumText(int64_t v) { return std::to_string(v); }

int LabelWidth(const ui::Label& l) { return l.Width(); }

// Typing stops at the check until Reset or the next problem; a digit whitens its box even when
// the box is full. The numerator's full box hands the input on to the denominator's, by key and by
// pad key; in the denominator's a key that finds it full still replaces a selection. The pad's
// erase key empties a box.
BoxKind FractionTerm() { return BoxKind::Chars("", KeyWait::AfterCheck).FullBoxKeyColours(); }
// The decimal: digits and the comma ('.' written as a comma) in light yellow, held to the box's
// length; a key that finds it full still replaces a selection, a pad key is lost.
BoxKind DecimalAnswer() {
  const BoxKind decimal = BoxKind::Chars(".,", KeyWait::AfterCheck).Remap(".,").TypedIn(kLightYellowText);
  return decimal.KeyReplacesSelection().FullBoxKeyColours();
}

using movie::palette::kYellow;

// The question: the serif face, wrapped in its fixed rectangle.
void QuestionLook(ui::Control& c, const LayoutRow& row) {
  auto& label = dynamic_cast<ui::Label&>(c);
  StyleLabel(label, {kDigitFace, row.size, true}, row.colour);
  label.SetAutoSize(false);
  label.SetWordWrap(true);
}

// The design: the board and the question; the five fractions to choose from with their ticks
// (their lefts set when drawn); the fraction's boxes, the decimal's box and the expected answers
// (placed when drawn); the pad inside the board's right edge, two rows of keys a finger high (the
// board is deep enough).
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, 480, 1320, kBoardWidth, 4440, Look::DarkBoard},
    {"lblQuestion", -1, 360, 200, 8160, 900, QuestionLook, 18, kYellow},
    {"LblTuDB", Indices(0, 4), 0, 0, kKeep, kKeep, Look::Label, 24, kWhiteText},
    {"LblMauDB", Indices(0, 4), 0, 0, kKeep, kKeep, Look::Label, 24, kWhiteText},
    {"lblGach", Indices(0, 4), 3060, kBarTop, 400, 40, Look::Board, 0, kWhiteText},
    {"ImgCheck", Indices(0, 4), 0, kTickTop, kTickSize, kTickSize},
    {"lblDauBang", -1, 0, 0, kKeep, kKeep, Look::Label, 24, kWhiteText},
    {"txtPS", 0, 0, kNumTop - 90, 600, 540, Look::DarkBox, 24, kWhiteText},
    {"txtPS", 1, 0, kDenTop, 600, 540, Look::DarkBox, 24, kWhiteText},
    {"picLine", -1, 0, 0, kKeep, kKeep, Look::Board, 0, kWhiteText},
    {"piclineDA", -1, 0, 0, kKeep, kKeep, Look::Board, 0, kSolutionGreen},
    {"lblTuDA", -1, 0, 0, kKeep, kKeep, Look::Label, 24, kSolutionGreen},
    {"lblMauDA", -1, 0, 0, kKeep, kKeep, Look::Label, 24, kSolutionGreen},
    {"txtKetQua", -1, 0, kNumTop + 180, 1800, 600, Look::DarkBox, 24, kWhiteText},
    {"lblDADang3", -1, 0, 0, kKeep, kKeep, Look::Label, 24, kSolutionGreen},
    {"swfdayso", -1, kBoardWidth - 3600 - 120, 3180, 3600, 1020},
};

}  // namespace

frmChuyenDoiSTP::frmChuyenDoiSTP() : ExerciseForm(std::string(kWindowName), DecimalConfig(1, "mangsophay.swf")) {
  for (int i = 0; i < 5; ++i) {
    LblTuDB.Add(i);
    LblMauDB.Add(i);
    lblGach.Add(i);
    ImgCheck.Add(i);
  }
  for (int i = 0; i < 2; ++i) txtPS.Add(i);
  ui::Label& mark = lblNhay.Add(0);
  swfdayso.SetContainer(&picTable);
  LayOut(kLayout);
  for (ui::Image& tick : ImgCheck) {
    tick.SetStretch(true);
    tick.SetMousePointer(ui::kPointerUpArrow);
  }
  const std::string anh = CommonPath("Anh\\");
  ImgLists.AddFile(anh + "ImgCheck1.gif");
  ImgLists.AddFile(anh + "ImgCheck2.gif");
  lblDauBang.SetCaption("=");
  txtKetQua.SetMaxLength(6);
  StyleLabel(mark, {kDigitFace, 28, true}, kYellow);
  mark.SetCaption("*");
  mark.SetVisible(false);
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(false);
  Timer1.Tick = [this](int) { Timer1_Tick(); };
  ImgCheck.On(&ui::Image::Click, [this](int i) { Tick_Click(i); });
  txtPS.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  AnswerForeColor = kWhiteText;
}

void frmChuyenDoiSTP::RandomData() {
  RandomDecimalFraction(gProblem.ProblemVariant, gProblem.UnitLevel, gProblem.Numerator, gProblem.Denominator);
}

void frmChuyenDoiSTP::MakeProblem() {
  if (!gDispatch.CurrentSubCode.empty()) {
    NewProblem(gDispatch.CurrentSubCode);
  } else {
    gProblem.ProblemVariant = draw::Draw16(1, 3);
    gProblem.UnitLevel = gProblem.ProblemVariant == 1 ? int16_t{0} : draw::Draw16(1, 2);
  }
  RandomData();
}

// --- showing a problem --------------------------------------------------------------------------

void frmChuyenDoiSTP::DrawProblem() {
  // A teacher's problem without a typed fraction leaves the fraction of its kind to the screen.
  if (gProblem.Denominator == 0) RandomData();
  StopBlinking();
  kind_ = gProblem.ProblemVariant;
  locked_ = false;
  for (int i = 0; i < 5; ++i) {
    LblTuDB[i].SetVisible(false);
    LblMauDB[i].SetVisible(false);
    lblGach[i].SetVisible(false);
    lblGach[i].SetBackColor(kWhiteText);
    LblTuDB[i].SetForeColor(kWhiteText);
    LblMauDB[i].SetForeColor(kWhiteText);
    ImgCheck[i].SetVisible(false);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblDauBang, &txtPS[0], &txtPS[1], &picLine, &lblTuDA,
                                                            &piclineDA, &lblMauDA, &txtKetQua, &lblDADang3})
    c->SetVisible(false);
  AnswerBoxes.clear();
  AnswerKinds.clear();
  ExpectedAnswers.clear();
  switch (kind_) {
    case 1: DrawKind1(); break;
    case 2: DrawKind2(); break;
    case 3: DrawKind3(); break;
    default: break;
  }
  ChoiceMade = false;
  RemoveMarks();
}

void frmChuyenDoiSTP::DrawKind1() {
  swfdayso.SetVisible(false);
  lblQuestion.SetCaption("Các phân số nào dưới đây là phân số thập phân?");
  const int given = draw::Draw16(0, 4);
  const std::vector<int32_t> others = PickDistinct(1000, 0, 8, true).value_or(std::vector<int32_t>{});
  int next = 0;
  for (int i = 0; i < 5; ++i) {
    int64_t num = gProblem.Numerator, den = gProblem.Denominator;
    if (i != given) {
      num = others.size() >= 8 ? others[static_cast<size_t>(next)] : 1;
      den = others.size() >= 8 ? others[static_cast<size_t>(next) + 1] : 3;
      next += 2;
    }
    LblTuDB[i].SetCaption(NumText(num));
    LblMauDB[i].SetCaption(NumText(den));
    ImgCheck[i].SetTag(i == given || IsDecimalDenominator(den) ? "1" : "0");
    SetTicked(i, false);
  }
  // Five columns of the widest label's width, spread evenly across the board.
  int w = 0;
  for (int i = 0; i < 5; ++i) w = std::max({w, LabelWidth(LblTuDB[i]), LabelWidth(LblMauDB[i])});
  const int g = text::CInt(static_cast<double>(kBoardWidth - 5 * w) / 6.0);
  for (int i = 0; i < 5; ++i) {
    const int left = g + i * (w + g);
    lblGach[i].Move(left, kBarTop, w, 40);
    LblTuDB[i].Move(left + (w - LabelWidth(LblTuDB[i])) / 2, kNumTop);
    LblMauDB[i].Move(left + (w - LabelWidth(LblMauDB[i])) / 2, kDenTop);
    ImgCheck[i].Move(left + (w - kTickSize) / 2, kTickTop);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LblTuDB[i], &LblMauDB[i], &lblGach[i], &ImgCheck[i]})
      c->SetVisible(true);
  }
}

// The given fraction in column 1, "=", and the answer boxes (or box) right of it.
void frmChuyenDoiSTP::DrawKind2() {
  lblQuestion.SetCaption("Biến đổi các phân số sau sang phân số thập phân:");
  ui::Label& num = LblTuDB[1];
  ui::Label& den = LblMauDB[1];
  num.SetCaption(NumText(gProblem.Numerator));
  den.SetCaption(NumText(gProblem.Denominator));
  const int barLeft = 2400;
  const int w = std::max(LabelWidth(num), LabelWidth(den));
  lblGach[1].Move(barLeft, kBarTop, w, 40);
  num.Move(barLeft + (w - LabelWidth(num)) / 2, kNumTop);
  den.Move(barLeft + (w - LabelWidth(den)) / 2, kDenTop);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&num, &den, &lblGach[1], &lblDauBang, &txtPS[0], &txtPS[1], &picLine})
    c->SetVisible(true);
  lblDauBang.Move(lblGach[1].Right() + 100, kNumTop + 270);
  const std::optional<Fraction64> least = LeastDecimalFraction(gProblem.Numerator, gProblem.Denominator);
  const std::string tu = least ? NumText(least->numerator) : "", mau = least ? NumText(least->denominator) : "";
  lblTuDA.SetCaption(tu);
  lblMauDA.SetCaption(mau);
  txtPS[0].SetTag(tu);
  txtPS[1].SetTag(mau);
  // A box is 300 twips a digit, or as wide as its digits take in the box's face, with 60 to
  // spare (five digits at 24 points outgrew 1,560); the bar reaches under both boxes.
  for (int i = 0; i < 2; ++i) {
    const std::string& expected = i == 0 ? tu : mau;
    const int length = std::max<int>(1, static_cast<int>(expected.size()));
    ui::TextBox& box = txtPS[i];
    box.SetText("");
    box.SetForeColor(kWhiteText);
    box.SetMaxLength(length);
    const int digits = ui::TextWidthTwips(box.Font(), std::string(static_cast<size_t>(length), '0')) + 2 * box.TextInset();
    box.SetWidth(std::max({600, length * 300 + 60, digits + 60}));
    AnswerBoxes.push_back(&box);
  }
  const int lineWidth = std::max({LabelWidth(lblTuDA), LabelWidth(lblMauDA), 600, txtPS[0].Width(), txtPS[1].Width()});
  const int lineLeft = lblDauBang.Right() + 100;
  picLine.Move(lineLeft, kBarTop + 15, lineWidth, 50);
  for (int i = 0; i < 2; ++i) txtPS[i].SetLeft(lineLeft + (lineWidth - txtPS[i].Width()) / 2);
  AnswerKinds = {FractionTerm().WalkingToEnd(), FractionTerm().KeyReplacesSelection()};
  piclineDA.Move(lineLeft, kBarTop + 1300, lineWidth, 40);
  lblTuDA.Move(lineLeft + (lineWidth - LabelWidth(lblTuDA)) / 2, kNumTop + 1200);
  lblMauDA.Move(lineLeft + (lineWidth - LabelWidth(lblMauDA)) / 2, kDenTop + 1300);
  CurrentBox = 0;
  if (!least) {
    // Only a teacher's fraction can have no decimal fraction equal to it; no answer is right.
    ui::MsgBox("Phan so khong the bien doi sang phan so thap phan!");
  }
}

void frmChuyenDoiSTP::DrawKind3() {
  lblQuestion.SetCaption("Viết phân số thập phân sau dưới dạng số thập phân:");
  ui::Label& num = LblTuDB[1];
  ui::Label& den = LblMauDB[1];
  num.SetCaption(NumText(gProblem.Numerator));
  den.SetCaption(NumText(gProblem.Denominator));
  const int barLeft = 2400;
  const int w = std::max(LabelWidth(num), LabelWidth(den));
  lblGach[1].Move(barLeft, kBarTop, w, 40);
  num.Move(barLeft + (w - LabelWidth(num)) / 2, kNumTop);
  den.Move(barLeft + (w - LabelWidth(den)) / 2, kDenTop);
  lblDauBang.Move(lblGach[1].Right() + 100, kNumTop + 270);
  // Written plainly, never with an exponent; the box holds 6 characters, or the whole answer
  // of a teacher's longer fraction.
  const std::string expected = DecimalOfFraction(gProblem.Numerator, gProblem.Denominator);
  lblDADang3.SetCaption(expected);
  const int length = std::max<int>(6, static_cast<int>(expected.size()));
  txtKetQua.SetMaxLength(length);
  txtKetQua.SetWidth(std::max(1800, LabelWidth(lblDADang3) + 300));
  txtKetQua.SetText("");
  txtKetQua.SetForeColor(kWhiteText);
  txtKetQua.Move(lblDauBang.Right() + 100, lblDauBang.Top() - 90);
  lblDADang3.Move(txtKetQua.Left() + 150, txtKetQua.Top() + txtKetQua.Height() + 120);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&num, &den, &lblGach[1], &lblDauBang, &txtKetQua})
    c->SetVisible(true);
  ExpectedAnswers = {expected};
  AnswerBoxes = {&txtKetQua};
  AnswerKinds = {DecimalAnswer()};
}

// --- answering ----------------------------------------------------------------------------------

bool frmChuyenDoiSTP::IsAnswered() const {
  switch (kind_) {
    case 1: return ChoiceMade;
    case 2: return !txtPS[0].Text().empty() || !txtPS[1].Text().empty();
    case 3: return !txtKetQua.Text().empty();
    default: return false;
  }
}

void frmChuyenDoiSTP::SetTicked(int column, bool ticked) {
  ImgCheck[column].SetPicture(ImgLists.Picture(ticked ? 1 : 2));
  ImgCheck[column].SetTag(ImgCheck[column].Tag().substr(0, 1) + (ticked ? "+" : ""));
}

bool frmChuyenDoiSTP::Ticked(int column) const { return ImgCheck[column].Tag().size() > 1; }

void frmChuyenDoiSTP::Tick_Click(int column) {
  if (locked_ || FeedbackShown()) return;
  ChoiceMade = true;
  SetTicked(column, !Ticked(column));
  for (int i = 1; i <= lblNhay.UBound(); ++i)
    if (lblNhay.Exists(i)) lblNhay[i].SetVisible(false);
}

bool frmChuyenDoiSTP::CompareAnswers() {
  switch (kind_) {
    case 1: {
      bool right = true;
      for (int i = 0; i < 5; ++i) right = right && (ImgCheck[i].Tag()[0] == '1') == Ticked(i);
      return right;
    }
    case 2: {
      const bool digits = IsDigitsOnly(txtPS[0].Text()) && IsDigitsOnly(txtPS[1].Text());
      bool right = false;
      if (digits && txtPS[0].Text().size() <= 12 && txtPS[1].Text().size() <= 12)
        right = IsEqualDecimalFraction(std::stoll(txtPS[0].Text()), std::stoll(txtPS[1].Text()), gProblem.Numerator,
                                       gProblem.Denominator);
      for (int i = 0; i < 2; ++i)
        if (!right) txtPS[i].SetForeColor(kRed);
      return right;
    }
    case 3: {
      const std::optional<DecimalNumber> typed = IsDecimalText(txtKetQua.Text()) ? ParseDecimal(txtKetQua.Text()) : std::nullopt;
      const std::optional<DecimalNumber> expected = ParseDecimal(ExpectedAnswers.empty() ? "" : ExpectedAnswers[0]);
      const bool right = typed && expected && Compare(*typed, *expected) == 0;
      if (!right) txtKetQua.SetForeColor(kRed);
      return right;
    }
    default: return false;
  }
}

void frmChuyenDoiSTP::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  locked_ = true;
}

// Kind 1 ticks what was missed and empties what was ticked wrongly, greying its fraction.
void frmChuyenDoiSTP::ShowSolution() {
  switch (kind_) {
    case 1:
      RemoveMarks();
      for (int i = 0; i < 5; ++i) {
        const bool decimal = ImgCheck[i].Tag()[0] == '1';
        if (decimal && !Ticked(i)) SetTicked(i, true);
        if (!decimal && Ticked(i)) {
          SetTicked(i, false);
          LblTuDB[i].SetForeColor(kDarkGrey);
          LblMauDB[i].SetForeColor(kDarkGrey);
          lblGach[i].SetBackColor(kDarkGrey);
        }
      }
      break;
    case 2:
      lblTuDA.SetVisible(true);
      piclineDA.SetVisible(true);
      lblMauDA.SetVisible(true);
      break;
    case 3: lblDADang3.SetVisible(true); break;
    default: break;
  }
}

void frmChuyenDoiSTP::RevealHint() {
  switch (kind_) {
    case 1:
      for (int i = 0; i < 5; ++i) {
        if (ImgCheck[i].Tag()[0] != '1') continue;
        ui::Label& mark = lblNhay.Load(lblNhay.UBound() + 1);
        // Left of the answer's tick box, on the board: its yellow does not read on the white box.
        const ui::Image& tick = ImgCheck[i];
        mark.Move(tick.Left() - mark.Width() - 30, tick.Top() + (tick.Height() - mark.Height()) / 2);
        mark.ZOrder(0);
        mark.SetVisible(true);
      }
      Timer1.SetEnabled(true);
      break;
    case 2: {
      ui::TextBox& box = txtPS[CurrentBox == 1 ? 1 : 0];
      box.SetForeColor(kLightBlueText);
      box.SetText(box.Tag());
      if (CurrentBox == 0) CurrentBox = 1;
      txtPS[CurrentBox].SetFocus();
      CaretToEnd(txtPS[CurrentBox]);
      break;
    }
    case 3:
      txtKetQua.SetForeColor(kLightBlueText);
      txtKetQua.SetText(ExpectedAnswers.empty() ? "" : ExpectedAnswers[0]);
      txtKetQua.SetFocus();
      CaretToEnd(txtKetQua);
      break;
    default: break;
  }
}

// Blue and green by turns for three ticks; on the next the marks go and the timer stops.
void frmChuyenDoiSTP::Timer1_Tick() {
  if (BlinkTicks <= 2) {
    for (int i = 1; i <= lblNhay.UBound(); ++i)
      if (lblNhay.Exists(i)) lblNhay[i].SetForeColor(lblNhay[i].ForeColor() == kMarkBlue ? kMarkGreen : kMarkBlue);
    BlinkTicks += 1;
    return;
  }
  BlinkTicks = 0;
  RemoveMarks();
  Timer1.SetEnabled(false);
}

void frmChuyenDoiSTP::RemoveMarks() {
  for (int i = lblNhay.UBound(); i >= 1; --i)
    if (lblNhay.Exists(i)) lblNhay.Unload(i);
}

void frmChuyenDoiSTP::StopBlinking() {
  BlinkTicks = 0;
  lblNhay[0].SetVisible(false);
  Timer1.SetEnabled(false);
}

void frmChuyenDoiSTP::ButtonPress(int index) {
  StopBlinking();
  ExerciseForm::ButtonPress(index);
}

void frmChuyenDoiSTP::ClearScreen() {
  ExerciseForm::ClearScreen();
  RemoveMarks();
}

void frmChuyenDoiSTP::ResetScreen() {
  locked_ = false;
  switch (kind_) {
    case 1:
      RemoveMarks();
      for (int i = 0; i < 5; ++i) {
        lblGach[i].SetBackColor(kWhiteText);
        LblTuDB[i].SetForeColor(kWhiteText);
        LblMauDB[i].SetForeColor(kWhiteText);
        SetTicked(i, false);
      }
      break;
    case 2:
      swfdayso.SetVisible(true);
      lblTuDA.SetVisible(false);
      piclineDA.SetVisible(false);
      lblMauDA.SetVisible(false);
      for (int i = 0; i < 2; ++i) {
        txtPS[i].SetText("");
        txtPS[i].SetForeColor(kWhiteText);
      }
      CurrentBox = 0;
      break;
    case 3:
      swfdayso.SetVisible(true);
      txtKetQua.SetText("");
      txtKetQua.SetForeColor(kWhiteText);
      lblDADang3.SetVisible(false);
      break;
    default: break;
  }
  FocusAnswer();
}

void frmChuyenDoiSTP::FocusAnswer() {
  if (kind_ == 2) txtPS[0].SetFocus();
  if (kind_ == 3) txtKetQua.SetFocus();
}

}  // namespace ard
