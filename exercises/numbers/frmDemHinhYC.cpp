#include "exercises/numbers/frmDemHinhYC.h"

#include "exercises/numbers/LetteredDrawings.h"
#include "exercises/numbers/ShapeScreens.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

namespace n = numbers;
using movie::Rgb;

constexpr uint32_t kTyping = Rgb(255, 0, 255);
constexpr uint32_t kWrong = Rgb(0, 128, 0);
constexpr uint32_t kShown = Rgb(128, 64, 0);  // a wrong answer beside its solution
constexpr uint32_t kBoxBack = Rgb(192, 255, 192);
constexpr int kPixel = 15;
constexpr int kBoardWidth = 576, kBoardHeight = 402;
constexpr int kPicLeft = 600, kPicTop = 1020;
constexpr int kImageLeft = 480, kImageTop = 825;
constexpr int kListLeft = 10170, kListTop = 2340, kListStep = 350;
// The most points a drawing has.
constexpr int kLetters = 24;

FrameConfig CountingConfig() {
  FrameConfig config = NarrowBarConfig("mangsobe.swf");
  config.wrongColor = kWrong;
  return config;
}

}  // namespace

frmDemHinhYC::frmDemHinhYC() : ExerciseForm(std::string(kWindowName), CountingConfig()) {
  using namespace movie::palette;
  Pic.SetBorderStyle(0);
  Pic.SetBackColor(kBrown);  // the frame's wood under any edge the picture leaves
  Pic.SetPicture(ui::Picture::FromMemory(n::SquaredBoardSvg(kBoardWidth, kBoardHeight)));
  Pic.Move(kPicLeft, kPicTop, kBoardWidth * kPixel, kBoardHeight * kPixel);

  LblYc.SetBackStyle(0);
  LblYc.SetForeColor(kBlue);
  LblYc.SetFont({kScreenFace, 14, true});
  LblYc.SetAutoSize(true);
  LblYc.Move(480, 420);
  txtda.SetFont({"Arial", 16, true});
  txtda.SetAlignment(ui::kAlignCenter);
  txtda.SetForeColor(kTyping);
  txtda.SetBackColor(kBoxBack);
  txtda.SetMaxLength(2);
  txtda.Move(6000, 300, 720, 480);
  lbldaCheck.SetBackStyle(0);
  lbldaCheck.SetForeColor(kRed);
  lbldaCheck.SetFont({kScreenFace, 16, true});
  lbldaCheck.SetAutoSize(true);
  lbldaCheck.Move(6800, 380);
  lbldaCheck.SetVisible(false);
  Imghinh.SetStretch(true);
  Imghinh.Move(kImageLeft, kImageTop, n::kLetteredWidth * kPixel, n::kLetteredHeight * kPixel);
  for (int i = 0; i < kLetters; ++i) {
    ui::Label& letter = LblChu.Add(i);
    letter.SetBackStyle(0);
    letter.SetForeColor(kInk);
    letter.SetFont({kScreenFace, 11, true});
    letter.SetAutoSize(true);
    letter.SetVisible(false);
  }

  // The feedback and the pad stand on the board, right of the drawing. The column is too narrow
  // for five keys a finger hits in a row: the pad stands upright there, five rows of two; a
  // check hides it, so it may share the feedback's place.
  swfWR.Move(kPicLeft + 6560, kPicTop + 900, 1600, 1600);
  imgWR.Move(kPicLeft + 6580, kPicTop + 2650, 1560, 1000);
  swfdayso.Move(kPicLeft + 6660, kPicTop + 2400, 1400, 2900);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&swfdayso, &swfWR, &imgWR}) c->ZOrder(0);

  Shape1.SetShape(ui::kShapeRectangle);
  Shape1.SetFillStyle(0);
  Shape1.SetFillColor(kNight);
  Shape1.SetBorderColor(kLeaf);
  Shape1.SetBorderWidth(3);
  Shape1.Move(9900, kListTop, 1365, 1000);
  Shape1.SetVisible(false);
  ui::Label& model = LblDaHelp.Add(0);
  model.SetBackStyle(0);
  model.SetForeColor(kYellow);
  model.SetFont({kScreenFace, 12, true});
  // One step high, so that the names of the list follow each other without overlapping.
  model.Move(kListLeft, kListTop, 840, kListStep);
  model.SetVisible(false);

  AnswerBoxes = {&txtda};
  AnswerLabels = {&lbldaCheck};
  AnswerForeColor = kTyping;
  txtda.KeyPress = [this](int, int& k) {
    if (HoldKey(k, KeyWait::AnyFeedback)) return;
    DigitBoxKey(txtda, 2, k);
    if (k != 0) txtda.SetSelStart(ui::CharCount(txtda.Text()));
  };
}

void frmDemHinhYC::MakeProblem() {
  // The first problem of the window is not counted.
  if (made_) gScore.ProblemCount += 1;
  made_ = true;
  gProblem.Denominator = static_cast<int32_t>(RandomNumber(1, 4));
}

void frmDemHinhYC::DrawProblem() {
  RemoveList();
  hintUsed_ = false;
  // A kind outside the four (from the teacher's data) is drawn anew.
  if (gProblem.Denominator < n::kAskRectangles || gProblem.Denominator > n::kAskCircles)
    gProblem.Denominator = static_cast<int32_t>(RandomNumber(1, 4));
  kind_ = gProblem.Denominator;
  drawing_ = n::ChooseDrawing(kind_, drawing_);
  LblYc.SetCaption(n::CountQuestion(kind_));
  Imghinh.SetPicture(ui::Picture::FromMemory(n::LetteredSvg(drawing_)));
  Imghinh.SetVisible(true);
  PlaceLetters();
  txtda.Move(LblYc.Left() + LblYc.Width() + 50, txtda.Top());
  lbldaCheck.Move(txtda.Left() + txtda.Width() + 50, lbldaCheck.Top());
  txtda.SetText("");
  txtda.SetForeColor(kTyping);
  names_ = n::FigureNames(drawing_, kind_);
  if (kind_ == n::kAskCircles) gProblem.ProblemData.v = static_cast<double>(n::CircleCount(drawing_));
  SetExpected(0, std::to_string(Expected()));
  lbldaCheck.SetVisible(false);
}

void frmDemHinhYC::PlaceLetters() {
  const n::LetteredDrawing& d = n::GetLetteredDrawing(drawing_);
  for (int i = 0; i < kLetters; ++i) {
    ui::Label& letter = LblChu[i];
    const size_t k = static_cast<size_t>(i);
    if (k >= d.points.size()) {
      letter.SetVisible(false);
      continue;
    }
    int dx = 0, dy = 0;
    n::LetterOffset(d, k, dx, dy);
    letter.SetCaption(std::string(1, d.points[k].letter));
    const int x = Imghinh.Left() + (d.points[k].x + dx) * kPixel;
    const int y = Imghinh.Top() + (d.points[k].y + dy) * kPixel;
    letter.Move(x - letter.Width() / 2, y - letter.Height() / 2);
    letter.SetVisible(true);
  }
}

int frmDemHinhYC::Expected() const {
  return kind_ == n::kAskCircles ? n::CircleCount(drawing_) : FigureCount();
}

bool frmDemHinhYC::IsRight(int, const std::string& typed) const {
  return IsDigitsOnly(typed) && std::stoi(typed) == Expected();
}

void frmDemHinhYC::ShowList() {
  if (ListShown() || names_.empty()) return;
  for (int i = 1; i <= FigureCount(); ++i) {
    ui::Label& label = LblDaHelp.Load(i);
    label.Move(LblDaHelp[i - 1].Left(), LblDaHelp[i - 1].Top() + kListStep);
    label.SetCaption(names_[static_cast<size_t>(i - 1)]);
    label.SetVisible(true);
  }
  Shape1.Move(Shape1.Left(), LblDaHelp[1].Top() - 100, Shape1.Width(), LblDaHelp[1].Height() * FigureCount() + 290);
  Shape1.SetVisible(true);
}

void frmDemHinhYC::RemoveList() {
  for (int i = LblDaHelp.UBound(); i >= 1; --i) LblDaHelp.Unload(i);
  Shape1.SetVisible(false);
}

void frmDemHinhYC::RevealHint() {
  // Every press costs; only the first of a problem shows something.
  const bool first = !hintUsed_;
  hintUsed_ = true;
  if (!first) return;
  if (kind_ == n::kAskCircles || n::HintWritesNumber(drawing_)) {
    txtda.SetForeColor(kTyping);
    txtda.SetText(std::to_string(Expected()));
  } else {
    ShowList();
  }
  FocusBox(0);
}

void frmDemHinhYC::ShowSolution() {
  txtda.SetForeColor(kShown);
  lbldaCheck.SetVisible(true);
  if (kind_ != n::kAskCircles && !n::HintWritesNumber(drawing_)) ShowList();
}

void frmDemHinhYC::ClearScreen() {
  ExerciseForm::ClearScreen();
  RemoveList();
  hintUsed_ = false;
}

void frmDemHinhYC::PadKey(const std::string& text) {
  if (!IsDigitsOnly(text)) return;
  DigitBoxPad(txtda, 2, text, false);
}

}  // namespace ard
