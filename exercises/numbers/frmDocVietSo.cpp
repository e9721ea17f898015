#include "exercises/numbers/frmDocVietSo.h"

#include <algorithm>
#include <string>

#include "exercises/numbers/RowLooks.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "problems/NewProblem.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "shell/services/Speech.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kBlack = 0;
constexpr uint32_t kFractionBack = 4210752;  // hex 404040
constexpr uint32_t kReadingYellow = 65535;   // hex FFFF
constexpr int kPanelLeft = 600, kPanelTop = 1260;
constexpr int kDigitWidth = 250;  // an answer box is this much wider for every character it takes

// The reading to write, in yellow on black.
void ReadingBox(ui::Control& box, const LayoutRow&) {
  auto& b = dynamic_cast<ui::TextBox&>(box);
  b.SetLocked(true);
  b.SetMultiLine(true);
  b.SetBackColor(kBlack);
  b.SetForeColor(kReadingYellow);
  b.SetFont({kScreenFace, 14, true});
}

// An answer box: white digits on black.
constexpr TextStyle kAnswerBox{
    .face = kScreenFace, .size = 18, .fore = movie::palette::kWhite, .back = kBlack, .alignment = ui::kAlignCenter};

// The fraction's line, white.
constexpr TextStyle kWhiteLine{.back = movie::palette::kWhite, .border = 0};

// The design: the panel (the pad stands below it) with the captions, the reading and the
// number's box (a fraction's denominator box and line under it, sized when drawn) and the
// solution below them; the speak button, the animal, the pad wide enough that the comma pad's
// six keys a row show their erase key's word readably.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, kPanelLeft, kPanelTop, 8700, 4100, numbers::kNightPanel},
    {"Label1", 0, 300, 300, kKeep, kKeep, Look::Label, 16, movie::palette::kWhite},
    {"Label1", 1, 300, 1740, kKeep, kKeep, Look::Label, 16, movie::palette::kWhite},
    {"EditText", -1, 2040, 240, 5655, 1335, ReadingBox},
    {"NumberText", -1, 2040, 1680, 1000, 495, kAnswerBox},
    {"txtMS", -1, 2040, 2125, 1000, 495, kAnswerBox},
    {"picLine", -1, 2040, 2125, 1000, 45, kWhiteLine},
    {"lblKQDung", -1, 2040, 2300, kKeep, kKeep, Look::Label, 18, movie::palette::kGreen},
    {"swfRead", -1, 960, 840, 615, 615},
    {"imgAnimal", -1, 9480, 5160, 1900, 1900, Look::Stretched},
    {"swfdayso", -1, kPanelLeft + 4410, kPanelTop + 4215, 3480, 1200},
};

}  // namespace

frmDocVietSo::frmDocVietSo() : ExerciseForm(std::string(kWindowName), {.background = 1, .padMovie = "mangso.swf"}) {
  using namespace movie::palette;
  Label1.Add(0);
  Label1.Add(1);
  LayOut(kLayout);
  Label1[0].SetCaption("Đọc số:");
  Label1[1].SetCaption("Viết số:");
  StyleLabel(lblKQDungMS, 18, kGreen);  // placed under the line when a fraction is drawn
  for (ui::Control* hidden : std::initializer_list<ui::Control*>{&txtMS, &picLine, &lblKQDung, &lblKQDungMS})
    hidden->SetVisible(false);

  AnswerBoxes = {&NumberText, &txtMS};
  AnswerLabels = {&lblKQDung, &lblKQDungMS};
  AnswerForeColor = kWhite;
  // Digits and the comma while the box has room; every key but Backspace whitens the box first.
  const BoxKind number = BoxKind::Decimal().RefusedKeyColours().Only([this](int box, int) {
    const ui::TextBox* b = Box(box);
    return b && ui::CharCount(b->Text()) < b->MaxLength();
  });
  AnswerKinds = {number, number};
  NumberText.GotFocus = [this](int) { MarkPadTarget(NumberText); };
  txtMS.GotFocus = [this](int) { MarkPadTarget(txtMS); };
  swfRead.FSCommand = [this](int, const std::string& command, const std::string&) {
    if (command != "1") return;
    SpeakReading();
    NumberText.SetFocus();
  };
}

void frmDocVietSo::PrepareScreen() { swfRead.SetMovie(CommonPath("Flash\\Button\\btnSpeak.swf")); }

void frmDocVietSo::Form_Activate() { NumberText.SetFocus(); }

void frmDocVietSo::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  numbers::SetUpNumberToRead(gProblem);
}

void frmDocVietSo::DrawProblem() {
  // Decimals on this screen always read their opening zeros one by one; a kind the record leaves
  // at 0 is a whole number.
  if (gProblem.ProblemSize > 1 && gProblem.ProblemSize != 3) gProblem.QuestionKind = 1;
  number_ = numbers::NumberToRead::FromRecord(gProblem);
  ShowDecorationAnimal(imgAnimal);
  NumberText.SetTag("0");
  txtMS.SetTag("0");
  const bool fraction = Fraction();
  const std::string shown = fraction ? number_.Numerator() : number_.Text();
  lblKQDung.SetCaption(fraction ? " " + shown + " " : shown);
  lblKQDung.SetFontUnderline(fraction);
  lblKQDungMS.SetCaption(fraction ? number_.Denominator() : "");
  const int numeratorLength = static_cast<int>(shown.size()) + 1;
  const int denominatorLength = static_cast<int>(number_.Denominator().size()) + 1;
  NumberText.SetMaxLength(numeratorLength);
  // Both terms of a fraction take the width of the longer one, so that 7/100 shows in full.
  const int width = kDigitWidth * (fraction ? std::max(numeratorLength, denominatorLength) : numeratorLength);
  NumberText.SetWidth(width);
  NumberText.SetBackColor(fraction ? kFractionBack : kBlack);
  picLine.SetWidth(width);
  txtMS.SetVisible(fraction);
  picLine.SetVisible(fraction);
  if (fraction) {
    txtMS.SetBackColor(kFractionBack);
    txtMS.SetMaxLength(denominatorLength);
    txtMS.Move(NumberText.Left(), NumberText.Top() + NumberText.Height() - 50, width, NumberText.Height());
    picLine.Move(NumberText.Left(), txtMS.Top(), width, picLine.Height());
    picLine.ZOrder(0);
  }
  lblKQDung.Move(NumberText.Left(), NumberText.Top() + NumberText.Height() + 120);
  swfdayso.SetMovie(CommonPath(std::string("Flash\\Number\\") +
                               (number_.Kind() == numbers::NumberKind::Decimal ? "mangsophay.swf" : "mangso.swf")));
  EditText.SetText(number_.Reading());
  EditText.SetTag(fraction ? number_.Spoken() : "");
  for (ui::TextBox* box : {&NumberText, &txtMS}) {
    box->SetText("");
    box->SetForeColor(movie::palette::kWhite);
  }
  // The mark follows the focus; a box that keeps the focus into the new problem gets no new
  // focus event, so it is marked here.
  if (NumberText.HasFocus()) MarkPadTarget(NumberText);
  SpeakReading();
}

void frmDocVietSo::SpeakReading() { SpeakText(Fraction() ? EditText.Tag() : EditText.Text()); }

void frmDocVietSo::MarkPadTarget(ui::TextBox& box) {
  NumberText.SetTag(&box == &NumberText ? "1" : "0");
  txtMS.SetTag(&box == &txtMS ? "1" : "0");
}

void frmDocVietSo::Append(ui::TextBox& box, const std::string& text) {
  box.SetForeColor(movie::palette::kWhite);
  if (ui::CharCount(box.Text()) < box.MaxLength()) box.SetText(box.Text() + text);
  box.SetSelStart(ui::CharCount(box.Text()));
  box.SetFocus();
}

// The pad types into the box that had the focus last; its erase key adds nothing.
void frmDocVietSo::PadKey(const std::string& text) {
  const int box = NumberText.Tag() == "1" ? 0 : txtMS.Tag() == "1" ? 1 : -1;
  if (box >= 0) PadIntoBox(box, text == "thua" ? "" : text);
}

bool frmDocVietSo::IsAnswered() const { return !NumberText.Text().empty(); }

bool frmDocVietSo::CompareAnswers() {
  bool right = false;
  if (Fraction())
    right = text::Trim(lblKQDung.Caption()) == text::Trim(NumberText.Text()) &&
            text::Trim(lblKQDungMS.Caption()) == text::Trim(txtMS.Text());
  else
    right = lblKQDung.Caption() == text::Trim(NumberText.Text());
  if (!right) {
    NumberText.SetForeColor(Config.wrongColor);
    if (Fraction()) txtMS.SetForeColor(Config.wrongColor);
  }
  return right;
}

void frmDocVietSo::CheckFinished(bool right) {
  CurrentBox = 0;
  ExerciseForm::CheckFinished(right);
}

void frmDocVietSo::ShowSolution() {
  if (Fraction()) {
    lblKQDung.Move(txtMS.Left() + txtMS.Width() / 2 - lblKQDung.Width() / 2, txtMS.Top() + txtMS.Height() + 50);
    lblKQDungMS.Move(lblKQDung.Left() + lblKQDung.Width() / 2 - lblKQDungMS.Width() / 2,
                     lblKQDung.Top() + lblKQDung.Height() - 80);
    lblKQDungMS.SetVisible(true);
  }
  lblKQDung.SetVisible(true);
}

void frmDocVietSo::RevealHint() {
  if (Fraction() && txtMS.Tag() == "1") {
    txtMS.SetText(lblKQDungMS.Caption());
    Append(txtMS, "");
    return;
  }
  NumberText.SetText(text::Trim(lblKQDung.Caption()));
  Append(NumberText, "");
}

}  // namespace ard
