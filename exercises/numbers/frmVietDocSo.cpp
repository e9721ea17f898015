#include "exercises/numbers/frmVietDocSo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "exercises/numbers/RowLooks.h"
#include "exercises/numbers/TensAndUnits.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "shell/services/Speech.h"
#include "shell/services/TypingHook.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kReadingYellow = 65535;  // hex FFFF: the pupil's reading
constexpr uint32_t kDarkBlue = 8388608;   // hex 800000: behind it
constexpr uint32_t kBlack = 0;
constexpr int kPanelLeft = 600, kPanelTop = 1260, kPanelWidth = 8700, kPanelHeight = 5400;
constexpr int kReadingWidth = 5655;

// The number's boxes: locked, white on black.
void Locked(ui::Control& c, const LayoutRow&) { dynamic_cast<ui::TextBox&>(c).SetLocked(true); }
constexpr TextStyle kNumberBox{
    .face = kScreenFace, .size = 20, .fore = movie::palette::kWhite, .back = kBlack, .alignment = ui::kAlignCenter};

void ReadingBox(ui::TextBox& box, bool answer) {
  box.SetMultiLine(true);
  box.SetLocked(!answer);
  box.SetBackColor(answer ? kDarkBlue : kBlack);
  box.SetForeColor(kReadingYellow);
  box.SetFont({kScreenFace, 14, true});
}
// The box the pupil writes the reading in; the one that shows the right reading.
void AnswerReading(ui::Control& c, const LayoutRow&) { ReadingBox(dynamic_cast<ui::TextBox&>(c), true); }
void ShownReading(ui::Control& c, const LayoutRow&) { ReadingBox(dynamic_cast<ui::TextBox&>(c), false); }

void StyleFrame(ui::Shape& frame) {
  frame.SetShape(ui::kShapeRectangle);
  frame.SetBorderColor(movie::palette::kYellow);
  frame.SetBorderWidth(2);
}

constexpr uint32_t kCaption = movie::palette::kWhite;
using Look::Stretched;

// The design: two night panels in the same place, one for whole numbers and one for fractions
// (the frames round the readings placed when drawn). Whole numbers: "Viết số:" with the number,
// "Đọc số:" with the reading box and the right reading under it; the rods stand below the
// reading, the cubes after the widest row of rods. Fractions: "Viết phân số:" with the
// numerator's and the denominator's boxes, "Đọc phân số:" with the reading and the right one.
// The animal stands between the feedback and the spare place of "Viết số"; the inert image that
// covers "Viết số" after a check is placed over it then.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, numbers::kNightPanel},
    {"Pic_ReadPs", -1, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, numbers::kNightPanel},
    {"Label1", 1, 300, 420, kKeep, kKeep, Look::Label, 16, kCaption},
    {"Label1", 0, 300, 1160, kKeep, kKeep, Look::Label, 16, kCaption},
    {"NumberText", -1, 1830, 360, 3225, 540, Locked, kNumberBox},
    {"txtVietSo", -1, 1800, 1080, kReadingWidth, 600, AnswerReading},
    {"EditText", -1, 1800, 1780, kReadingWidth, 600, ShownReading},
    {"imgChuc", 0, 360, 2560, 240, 1995, Look::Stretched},
    {"imgDonVi", 0, 3800, 4315, 240, 240, Look::Stretched},
    {"Label1", 3, 300, 560, kKeep, kKeep, Look::Label, 16, kCaption},
    {"Label1", 2, 300, 1840, kKeep, kKeep, Look::Label, 16, kCaption},
    {"txtps", 0, 3150, 240, 1200, 495, Locked, kNumberBox},
    {"txtps", 1, 3150, 240 + 660, 1200, 495, Locked, kNumberBox},
    {"txtdocps", -1, 3000, 1760, 5400, 600, AnswerReading},
    {"txtHelpRPs", -1, 3000, 2460, 5400, 600, ShownReading},
    {"imgAnimal", -1, 9700, 5060, 1500, 1500, Look::Stretched},
    {"imgButton", 3, 0, 7450, 750, 750, Look::Stretched},
};

// The height of a reading box: its design height, or more when the reading in the box or the
// expected one beside it takes more lines than that height shows.
int ReadingHeight(int designed, const ui::TextBox& answer, const ui::TextBox& expected) {
  const auto lines = std::max(answer.Lines().size(), expected.Lines().size());
  const int needed = static_cast<int>(lines) * ui::TextHeightTwips(answer.Font()) + 2 * answer.TextInset();
  return std::max(designed, needed);
}

}  // namespace

frmVietDocSo::frmVietDocSo()
    : ExerciseForm(std::string(kWindowName), {.background = 1, .padMovie = "mangso.swf", .buttonVariant = 1}) {
  Label1.Add(1, &PicTable);
  Label1.Add(0, &PicTable);
  StyleFrame(Shape1.Add(1, &PicTable));
  imgChuc.Add(0);
  imgDonVi.Add(0);
  Label1.Add(3, &Pic_ReadPs);
  Label1.Add(2, &Pic_ReadPs);
  for (int i = 0; i < 2; ++i) txtps.Add(i);
  linPs.SetBorderColor(movie::palette::kWhite);
  linPs.SetBorderWidth(3);
  StyleFrame(Shape1.Add(2, &Pic_ReadPs));
  // Teacher mode has a seventh button; an inert image covers "Viết số" after a check.
  movie::Movie& teacher = btnFlash.Add(6);
  imgButton.Add(3);
  LayOut(kLayout);
  Label1[1].SetCaption("Viết số:");
  Label1[0].SetCaption("Đọc số:");
  EditText.SetVisible(false);
  imgChuc[0].SetVisible(false);
  imgDonVi[0].SetVisible(false);
  Label1[3].SetCaption("Viết phân số:");
  Label1[2].SetCaption("Đọc phân số:");
  txtHelpRPs.SetVisible(false);
  Pic_ReadPs.SetVisible(false);
  // Imitating what is read needs no pad: the reading is written in words.
  swfdayso.SetVisible(false);
  teacher.Move(btnFlash[5].Left() + 1250, 7450, 750, 750);
  teacher.SetVisible(false);
  imgButton[3].SetPicture(CommonPicture("Anh\\imgButton2.gif"));
  imgButton[3].SetVisible(false);

  DeclareAnswerBox(txtVietSo, BoxKind::Letters(KeyWait::AnyFeedback), kReadingYellow);
  // A reading box grows with a reading longer than its design height shows.
  txtVietSo.Change = txtdocps.Change = [this](int) { SizeBoxes(); };
  // Typing goes off and the hooks go when the screen closes; the library stays loaded.
  Unloading = [](int&) { UnloadTypingHooks(); };
}

const std::string& frmVietDocSo::ExpectedReading() const { return Fraction() ? txtHelpRPs.Text() : EditText.Text(); }

void frmVietDocSo::Form_Load() {
  // Vietnamese typing (Telex, TCVN3) for the reading; without the library keys arrive as typed.
  LoadTypingLibrary();
  ExerciseForm::Form_Load();
}

void frmVietDocSo::PrepareScreen() {
  if (movie::Movie* write = btnFlash.Find(4)) imgButton[3].Move(write->Left(), write->Top(), write->Width(), write->Height());
}

void frmVietDocSo::Form_Activate() { AnswerBox().SetFocus(); }

void frmVietDocSo::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  numbers::SetUpNumberToRead(gProblem);
}

void frmVietDocSo::DrawProblem() {
  LockWriteButton(false);
  swfdayso.SetVisible(false);
  number_ = numbers::NumberToRead::FromRecord(gProblem);
  ShowDecorationAnimal(imgAnimal);
  numbers::ClearTensAndUnits(imgChuc, imgDonVi);
  if (number_.Kind() == numbers::NumberKind::Whole) {
    const int64_t x = std::llround(gProblem.RealValue1);
    if (x >= 10 && x <= 100) {
      const int set = static_cast<int>(RandomNumber(1, 2));
      const int tens = static_cast<int>(x / 10);
      numbers::DrawTensAndUnits(imgChuc, imgDonVi, tens, static_cast<int>(x % 10), set, tens == 10 ? 100 : 360);
    }
  }
  PicTable.SetVisible(!Fraction());
  Pic_ReadPs.SetVisible(Fraction());
  AnswerBoxes = {&AnswerBox()};
  const std::string reading = number_.Reading();
  if (Fraction()) {
    txtps[0].SetText(" " + number_.Numerator() + " ");
    txtps[1].SetText(number_.Denominator());
    txtHelpRPs.SetText(reading);
    txtHelpRPs.SetTag(number_.Spoken());
    EditText.SetText("");
  } else {
    NumberText.SetText(number_.Text());
    EditText.SetText(reading);
  }
  SizeBoxes();
  ui::TextBox& answer = AnswerBox();
  answer.SetText("");
  answer.SetForeColor(kReadingYellow);
  EditText.SetVisible(false);
  txtHelpRPs.SetVisible(false);
  const int fits = static_cast<int>(std::lround(txtVietSo.Width() / 150.0));
  const int length = static_cast<int>(text::Len(reading));
  txtVietSo.SetMaxLength(fits >= length ? fits : length + 3);
}

void frmVietDocSo::SizeBoxes() {
  if (Fraction()) {
    const bool small = number_.Numerator().size() < 3 || number_.Denominator().size() < 3;
    const int designed = small ? 600 : 1635;
    const int height = ReadingHeight(designed, txtdocps, txtHelpRPs);
    txtdocps.SetHeight(height);
    Shape1[2].Move(txtdocps.Left() - 20, txtdocps.Top() - 20, txtdocps.Width() + 40,
                   (small ? 640 : 1700) + height - designed);
    txtHelpRPs.Move(txtdocps.Left(), txtdocps.Top() + txtdocps.Height() + 100, txtdocps.Width(), txtdocps.Height());
    // The denominator's centre under the numerator's; the bar between them.
    ui::TextBox& top = txtps[0];
    ui::TextBox& bottom = txtps[1];
    bottom.SetLeft(top.Left() + top.Width() / 2 - bottom.Width() / 2);
    const int barY = (top.Top() + top.Height() + bottom.Top()) / 2;
    linPs.SetPoints(top.Left(), barY, top.Left() + top.Width(), barY);
    return;
  }
  const bool decimal = number_.Kind() == numbers::NumberKind::Decimal;
  const bool small = decimal ? text::Len(number_.Text()) < 5 : number_.Text().size() < 4;
  const int designed = small ? 600 : (decimal ? 1540 : 1635);
  const int height = ReadingHeight(designed, txtVietSo, EditText);
  const int frameHeight = (small ? 640 : (decimal ? 1580 : 1700)) + height - designed;
  txtVietSo.SetHeight(height);
  Shape1[1].Move(txtVietSo.Left() - 20, txtVietSo.Top() - 20, txtVietSo.Width() + 40, frameHeight);
  const int below = decimal ? Shape1[1].Top() + Shape1[1].Height() : txtVietSo.Top() + txtVietSo.Height();
  EditText.Move(txtVietSo.Left(), below + 100, txtVietSo.Width(), height);
}

void frmVietDocSo::ButtonPress(int index) {
  // The test's bar is close, reset, speak, continue; the others close, reset, check, speak,
  // write, continue and, for the teacher, the data.
  if (Mode() == ExerciseMode::Test) {
    switch (index) {
      case 2: SpeakReading(); return;
      case 3: NextProblem(); return;
      default: break;
    }
    if (index > 1) return;
  }
  switch (index) {
    case 3: SpeakReading(); break;
    case 4: ShowHint(); break;
    case 5: NextProblem(); break;
    case 6: InputTeacherData(); break;
    default: ExerciseForm::ButtonPress(index); break;
  }
}

void frmVietDocSo::SpeakReading() {
  const bool blank = Fraction() ? text::Trim(txtps[0].Text()).empty() || text::Trim(txtps[1].Text()).empty()
                                : text::Trim(NumberText.Text()).empty();
  if (blank) {
    (Fraction() ? txtps[0] : NumberText).SetFocus();
    return;
  }
  SpeakText(Fraction() ? txtHelpRPs.Tag() : EditText.Text());
}

void frmVietDocSo::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  if (gFrame.LockButtonsAfterCheck) LockWriteButton(true);
  AnswerBox().SetFocus();
}

bool frmVietDocSo::CompareAnswers() {
  ui::TextBox& answer = AnswerBox();
  if (numbers::ReadingMatches(answer.Text(), ExpectedReading())) return true;
  answer.SetForeColor(Config.wrongColor);
  return false;
}

void frmVietDocSo::ShowSolution() { (Fraction() ? txtHelpRPs : EditText).SetVisible(true); }

// "Viết số": the reading written into the box, at the hint's price.
void frmVietDocSo::RevealHint() {
  ui::TextBox& answer = AnswerBox();
  answer.SetText(ExpectedReading());
  answer.SetForeColor(kReadingYellow);
  answer.SetFocus();
  answer.SetSelStart(static_cast<int>(text::Len(answer.Text())));
}

void frmVietDocSo::ClearScreen() {
  ExerciseForm::ClearScreen();
  EditText.SetVisible(false);
  txtHelpRPs.SetVisible(false);
}

void frmVietDocSo::ResetScreen() {
  gSpeech.MediaControl.reset();
  ClearScreen();
  AnswerBox().SetFocus();
}

void frmVietDocSo::NextProblem() {
  gSpeech.MediaControl.reset();
  ExerciseForm::NextProblem();
  if (Loaded()) AnswerBox().SetFocus();
}

void frmVietDocSo::LockWriteButton(bool locked) {
  // The test's bar has no "Viết số".
  if (!gFrame.LockButtonsAfterCheck || Mode() == ExerciseMode::Test) return;
  imgButton[3].SetVisible(locked);
  if (movie::Movie* write = btnFlash.Find(4)) write->SetVisible(!locked);
}

}  // namespace ard
