#include "exercises/geometry/frmVeDiemTrongNgoai.h"

#include <cmath>
#include <string>

#include "exercises/geometry/FigureLook.h"
#include "exercises/geometry/PointFigures.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "shell/services/WordLists.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

namespace {

using geometry::FigureLayout;

constexpr uint32_t kPointRed = movie::Rgb(255, 0, 0);
// The example points stand out from the pupil's red ones; a light yellow would vanish on the
// white board.
constexpr uint32_t kExample = movie::palette::kOrange;
// A point's letter stands above it and to its left, clear of the dot.
constexpr int kLetterLeft = 130, kLetterAbove = 270;
// &H808080; a greyed letter in the nearest shade of it that reads on the board's white.
constexpr uint32_t kGreyed = 8421504;
const uint32_t kGreyedLetter = ReadableOn(kGreyed, geometry::kGridPaper);

// The board with the question; the tools (draw a point, take one away), each with the still
// picture that stands in for it.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 840, 1200, 8640, 6030},
    {"lblcauhoi", -1, 240, 240, kKeep, kKeep, Look::Label, 11, movie::Rgb(0xC0, 0x40, 0x00)},
    {"Imgtron", 0, 0, 0, 375, 345},
    {"OptChon", Indices(0, 1, 960), 9840, 5280, 750, 750},
    {"imgChon", Indices(0, 1, 960), 9840, 5280, 750, 750},
};

void StyleLetter(ui::Label& letter, uint32_t colour) {
  geometry::TextLabel(letter, 0, 0, 11, colour);
  letter.SetVisible(false);
}

// Unloads every element above 0 of the arrays.
template <class... Arrays>
void UnloadAll(Arrays&... arrays) {
  (
      [&] {
        for (int i = arrays.UBound(); i >= 1; --i) arrays.Unload(i);
      }(),
      ...);
}

}  // namespace

frmVeDiemTrongNgoai::frmVeDiemTrongNgoai()
    : ExerciseForm(std::string(kWindowName), {.background = 0, .padMovie = "mangso.swf", .counting = ProblemCounting::AfterFirst}) {
  Imgtron.Add(0);
  for (int i = 0; i < 2; ++i) {
    OptChon.Add(i);
    imgChon.Add(i);
  }
  LayOut(kLayout);
  geometry::SetUpBoard(Pic, 2);
  ui::Line& top = Line1.Add(0);
  const geometry::LineEnds t = geometry::TemplateSide(FigureLayout::Large);
  top.SetPoints(t.x1, t.y1, t.x2, t.y2);
  top.SetBorderColor(geometry::OutlineColour(FigureLayout::Large));
  top.SetBorderWidth(2);
  top.SetVisible(false);
  shpTron.SetShape(ui::kShapeCircle);
  shpTron.SetBorderWidth(2);
  shpTron.SetVisible(false);

  // The points, their letters and their hit areas, placed when they are drawn.
  geometry::StyleDot(shCham.Add(0), kPointRed, 0, 0, 75, 135);
  StyleLetter(lblPoint.Add(0), kPointRed);
  Imgtron[0].SetVisible(false);
  geometry::StyleDot(shChamCheck.Add(0), kExample, 0, 0, 75, 135);
  StyleLetter(lblPointCheck.Add(0), kExample);
  geometry::StyleDot(shChamOut.Add(0), kExample, 0, 0, 75, 135);
  StyleLetter(lblPointOut.Add(0), kExample);
  Imgtron.On(&ui::Control::Click, [this](int i) { Point_Click(i); });
  Pic.MouseMove = [this](int, int, int, float x, float y) {
    pointerX_ = x - 20;
    pointerY_ = y - 50;
  };
  Pic.Click = [this](int) { Pic_Click(); };

  static const char* const kMovies[] = {"btnWriteN.swf", "btnTay.swf"};
  static const char* const kStills[] = {"HinhHoc\\Diem\\chonve.gif", "HinhHoc\\Diem\\chontay.gif"};
  for (int i = 0; i < 2; ++i) {
    OptChon[i].SetMovie(CommonPath(std::string("Flash\\Button\\") + kMovies[i]));
    imgChon[i].SetStretch(true);
    imgChon[i].SetPicture(CommonPicture(kStills[i]));
  }
  imgChon.On(&ui::Control::Click, [this](int i) {
    if (!drawing_.HintShown()) ChooseTool(i);
  });
  OptChon.On(&movie::Movie::FSCommand, [this](int i, const std::string& command, const std::string&) {
    if (command == "2") {
      ShowToolTip(*this, OptChon[i], i == 0 ? "Vẽ điểm" : "Xoá điểm", 0, true, false);
      SetToolTipVisible(*this, true);
    } else {
      SetToolTipVisible(*this, false);
    }
  });
  geometry::WriteOnGridPaper(Pic);
}

void frmVeDiemTrongNgoai::MakeProblem() {
  if (opened_) drawing_.RestartLetters();
  opened_ = true;
  gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 3));
  gProblem.Operator1 = static_cast<int16_t>(RandomNumber(1, 5));
  gProblem.Operator2 = static_cast<int16_t>(RandomNumber(1, 5));
}

// Figure ProblemType with Operator1 points asked inside and Operator2 outside, drawn here or set
// by the teacher (whose problem keeps the running letters).
void frmVeDiemTrongNgoai::DrawProblem() {
  swfdayso.SetVisible(false);  // no typed answer here
  const int kind = gProblem.ProblemType;
  drawing_.Start(kind, gProblem.Operator1, gProblem.Operator2);
  ChooseTool(0);
  ShowTools(true);
  ShowPoints();
  geometry::DrawFigure(Line1, shpTron, kind, FigureLayout::Large);
  static const char* const kFigure[] = {"", "tam giác", "hình vuông", "hình tròn"};
  const char* figure = kind >= 1 && kind <= 3 ? kFigure[kind] : "";
  geometry::SetCaptionWithRoom(lblcauhoi, "Hãy vẽ " + std::to_string(gProblem.Operator1) + " điểm ở trong " + figure +
                                              " và " + std::to_string(gProblem.Operator2) + " điểm ở ngoài " + figure + "?");
}

void frmVeDiemTrongNgoai::ChooseTool(int tool) {
  drawOn_ = tool == 0;
  eraseOn_ = tool == 1;
  for (int i = 0; i < 2; ++i) {
    OptChon[i].SetVisible(i == tool);
    imgChon[i].SetVisible(i != tool);
  }
}

void frmVeDiemTrongNgoai::ShowTools(bool shown) {
  if (shown) return ChooseTool(drawOn_ ? 0 : 1);
  for (int i = 0; i < 2; ++i) {
    OptChon[i].SetVisible(false);
    imgChon[i].SetVisible(false);
  }
}

// The controls follow the drawing: one dot, letter and hit image per pupil's point (its id the
// element index), one dot and letter per example.
void frmVeDiemTrongNgoai::ShowPoints() {
  UnloadAll(shCham, lblPoint, Imgtron);
  UnloadAll(shChamCheck, lblPointCheck, shChamOut, lblPointOut);
  const std::vector<std::string> letters = PointLetters();
  auto letterOf = [&letters](int n) { return letters[static_cast<size_t>(n) % letters.size()]; };
  for (const geometry::DrawnPoint& p : drawing_.Points()) {
    ui::Shape& dot = shCham.Load(p.id);
    dot.Move(p.left, p.top);
    ui::Label& letter = lblPoint.Load(p.id);
    letter.SetCaption(letterOf(p.letter));
    letter.Move(p.left - kLetterLeft, p.top - kLetterAbove);
    if (p.grey) {
      dot.SetFillColor(kGreyed);
      dot.SetBorderColor(kGreyed);
      letter.SetForeColor(kGreyedLetter);
    }
    ui::Image& hit = Imgtron.Load(p.id);
    hit.Move(p.left - 100, p.top - 100);
    for (ui::Control* c : {static_cast<ui::Control*>(&dot), static_cast<ui::Control*>(&letter),
                           static_cast<ui::Control*>(&hit)})
      c->SetVisible(true);
    hit.ZOrder(0);
  }
  int inside = 0, outside = 0;
  for (const geometry::ExamplePoint& e : drawing_.Examples()) {
    const int k = e.inside ? ++inside : ++outside;
    ui::Shape& dot = (e.inside ? shChamCheck : shChamOut).Load(k);
    ui::Label& letter = (e.inside ? lblPointCheck : lblPointOut).Load(k);
    dot.Move(e.left, e.top);
    letter.Move(e.left - kLetterLeft, e.top - kLetterAbove);
    letter.SetCaption(letterOf(e.letter));
    dot.SetVisible(true);
    letter.SetVisible(true);
  }
}

void frmVeDiemTrongNgoai::Pic_Click() {
  if (!drawOn_) return;
  if (drawing_.Place(static_cast<int>(std::lround(pointerX_)), static_cast<int>(std::lround(pointerY_))) > 0)
    ShowPoints();
}

void frmVeDiemTrongNgoai::Point_Click(int id) {
  if (FeedbackShown() || !eraseOn_) return;
  if (drawing_.Erase(id)) ShowPoints();
}

void frmVeDiemTrongNgoai::CheckStarting() { drawOn_ = false; }

void frmVeDiemTrongNgoai::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  ShowTools(false);
}

void frmVeDiemTrongNgoai::ShowSolution() {
  drawing_.ShowSolution();
  ShowPoints();
}

void frmVeDiemTrongNgoai::RevealHint() {
  if (drawing_.HintShown()) return;
  ChooseTool(1);
  drawing_.GiveHint();
  ShowPoints();
}

void frmVeDiemTrongNgoai::ResetScreen() {
  drawing_.Clear();
  ChooseTool(0);
  ShowTools(true);
  ShowPoints();
}

}  // namespace ard
