#include "exercises/numbers/frmDemHinhYC.h"

#include <algorithm>
#include <cmath>

#include "exercises/numbers/LetteredDrawings.h"
#include "exercises/numbers/RowLooks.h"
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

constexpr uint32_t kMagenta = Rgb(255, 0, 255);
constexpr uint32_t kWrong = Rgb(0, 128, 0);
constexpr uint32_t kShown = Rgb(128, 64, 0);  // a wrong answer beside its solution
constexpr uint32_t kBoxBack = Rgb(192, 255, 192);
// The typed digits: magenta as dark as reads on the box's light green.
uint32_t Typing() {
  static const uint32_t typing = ReadableOn(kMagenta, kBoxBack);
  return typing;
}
constexpr int kPixel = 15;
constexpr int kBoardWidth = 576, kBoardHeight = 402;
constexpr int kPicLeft = 600, kPicTop = 1020;
constexpr int kImageLeft = 480, kImageTop = 825;
constexpr int kListLeft = 10170, kListTop = 2340, kListStep = 350;
// The most points a drawing has.
constexpr int kLetters = 24;

// The answer box: magenta digits on light green.
constexpr TextStyle kAnswerBox{
    .face = kPlainFace, .size = 16, .fore = kMagenta, .back = kBoxBack, .alignment = ui::kAlignCenter};

// The frame around the list of the solution's names.
void ListFrame(ui::Control& shape, const LayoutRow&) {
  auto& frame = dynamic_cast<ui::Shape&>(shape);
  frame.SetShape(ui::kShapeRectangle);
  frame.SetFillStyle(0);
  frame.SetFillColor(movie::palette::kNight);
  frame.SetBorderColor(movie::palette::kLeaf);
  frame.SetBorderWidth(3);
}

// The design: the squared board, the request above it with the box and its solution, the
// lettered drawing. The feedback and the pad stand on the board, right of the drawing: the
// column is too narrow for five keys a finger hits in a row, so the pad stands upright there,
// five rows of two; a check hides it, so it may share the feedback's place. Right of the board
// the solution's list in its frame: its first name one step high, so that the names follow each
// other without overlapping.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, kPicLeft, kPicTop, kBoardWidth * kPixel, kBoardHeight * kPixel, Look::Board, 0, movie::palette::kBrown},
    {"LblYc", -1, 480, 420, kKeep, kKeep, Look::Label, 14, movie::palette::kBlue},
    {"txtda", -1, 6000, 300, 720, 420, kAnswerBox},
    {"lbldaCheck", -1, 6800, 380, kKeep, kKeep, Look::Label, 16, movie::palette::kRed},
    {"Imghinh", -1, kImageLeft, kImageTop, n::kLetteredWidth * kPixel, n::kLetteredHeight * kPixel,
     Look::Stretched},
    {"swfWR", -1, kPicLeft + 6560, kPicTop + 900, 1600, 1600},
    {"imgWR", -1, 6580, 2650, 1560, 1000},  // on the board: a picture on the form lies under it
    {"swfdayso", -1, kPicLeft + 6660, kPicTop + 2400, 1400, 2900},
    {"Shape1", -1, 9900, kListTop, 1365, 1000, ListFrame},
    {"LblDaHelp", 0, kListLeft, kListTop, 840, kListStep, Look::BoardLabel, 12, movie::palette::kYellow},
};

void OnPaper(ui::Label& label) {
  label.SetBackStyle(1);
  label.SetBackColor(movie::palette::kCream);
}

FrameConfig CountingConfig() {
  FrameConfig config = NarrowBarConfig("mangsobe.swf");
  config.wrongColor = kWrong;
  return config;
}

}  // namespace

frmDemHinhYC::frmDemHinhYC() : ExerciseForm(std::string(kWindowName), CountingConfig().Counting(ProblemCounting::AfterFirst)) {
  using namespace movie::palette;
  // The letters are placed on their points when a drawing is shown.
  // The letters, the question and the count on plain backings of the paper: its squares do not
  // run through their words. The question and the count a shade darker than the palette's blue
  // and red, to read on the paper.
  for (int i = 0; i < kLetters; ++i) {
    ui::Label& letter = LblChu.Add(i);
    StyleLabel(letter, 11, kInk);
    OnPaper(letter);
    letter.SetVisible(false);
  }
  LblDaHelp.Add(0);
  imgWR.SetContainer(&Pic);
  LayOut(kLayout);
  OnPaper(lbldaCheck);
  for (ui::Label* label : {&LblYc, &lbldaCheck}) label->SetForeColor(ReadableOn(label->ForeColor(), kCream));
  txtda.SetForeColor(Typing());
  Pic.SetPicture(ui::Picture::FromMemory(n::SquaredBoardSvg(kBoardWidth, kBoardHeight)));
  // Every drawing a problem may show, drawn ahead while the screen idles.
  std::vector<ui::PicturePtr> drawings;
  for (int d = 1; d <= n::kLetteredDrawings; ++d) drawings.push_back(ui::Picture::FromMemory(n::LetteredSvg(d)));
  Imghinh.SetDrawingsToCome(std::move(drawings));
  txtda.SetMaxLength(2);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&swfdayso, &swfWR}) c->ZOrder(0);
  Shape1.SetVisible(false);
  LblDaHelp[0].SetVisible(false);
  DeclareAnswerBox(txtda, BoxKind::Digits(2, KeyWait::FeedbackMovie).CaretToEndBeforeKey(), Typing(), &lbldaCheck);
}

void frmDemHinhYC::MakeProblem() {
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
  n::FitOnBacking(LblYc, movie::palette::kCream);
  const std::vector<ui::PicturePtr>& drawings = Imghinh.DrawingsToCome();
  Imghinh.SetPicture(drawing_ >= 1 && drawing_ <= static_cast<int>(drawings.size())
                         ? drawings[static_cast<size_t>(drawing_ - 1)]
                         : ui::Picture::FromMemory(n::LetteredSvg(drawing_)));
  Imghinh.SetVisible(true);
  PlaceLetters();
  // The box and the count after it stand on the question's line, centred on it: clear of the
  // paper's edge above.
  txtda.Move(LblYc.Left() + LblYc.Width() + 50, LblYc.Top() + (LblYc.Height() - txtda.Height()) / 2);
  lbldaCheck.Move(txtda.Left() + txtda.Width() + 50, LblYc.Top() + (LblYc.Height() - lbldaCheck.Height()) / 2);
  txtda.SetText("");
  txtda.SetForeColor(Typing());
  names_ = n::FigureNames(drawing_, kind_);
  if (kind_ == n::kAskCircles) gProblem.ProblemData.v = static_cast<double>(n::CircleCount(drawing_));
  SetExpected(0, std::to_string(Expected()));
  lbldaCheck.SetVisible(false);
}

void frmDemHinhYC::PlaceLetters() {
  const n::LetteredDrawing& d = n::GetLetteredDrawing(drawing_);
  const size_t shown = std::min(d.points.size(), static_cast<size_t>(kLetters));
  std::vector<n::LetterPlace> sizes;
  for (size_t k = 0; k < shown; ++k) {
    ui::Label& letter = LblChu[static_cast<int>(k)];
    letter.SetCaption(std::string(1, d.points[k].letter));
    sizes.push_back({static_cast<double>(letter.Width()) / kPixel, static_cast<double>(letter.Height()) / kPixel});
  }
  const std::vector<n::LetterPlace> places = n::PlaceLetters(d, sizes);
  for (int i = 0; i < kLetters; ++i) {
    ui::Label& letter = LblChu[i];
    const size_t k = static_cast<size_t>(i);
    if (k >= shown) {
      letter.SetVisible(false);
      continue;
    }
    const int x = Imghinh.Left() + static_cast<int>(std::lround(places[k].x * kPixel));
    const int y = Imghinh.Top() + static_cast<int>(std::lround(places[k].y * kPixel));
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
    txtda.SetForeColor(Typing());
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

}  // namespace ard
