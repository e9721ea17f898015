#include "exercises/drawing/frmsongsong_vuonggoc.h"

#include <string>

#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/TypingHook.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace drawing;

namespace {

constexpr uint32_t kLineBlue = 16711680;  // the lines, and a box filled by a button
constexpr uint32_t kTypedMagenta = 16711935;
constexpr uint32_t kWrongGrey = 8421504;
// Magenta and red words never reach a readable contrast on the white board: the pupil's answers
// and the solutions take the nearest shades that do, and the grey of a wrong answer a darker grey.
uint32_t TypedText() { return ReadableOn(kTypedMagenta, movie::palette::kWhite); }
uint32_t WrongText() { return ReadableOn(kWrongGrey, movie::palette::kWhite); }
// The board stands under the score and ends above the button bar, its left edge near the
// screen's so that the feedback has a column beside it.
constexpr int kBoardLeft = 150, kBoardTop = 1470, kBoardWidth = 10320, kBoardHeight = 5790;
constexpr int kScreenWidth = 12000;
constexpr int kToolWidth = 1605, kToolHeight = 1290;
constexpr int kLastToolPicture = 6;
constexpr int kAnswerLength = 15;

const int kLeftParallel[] = {1, 4, 7, 10, 13, 16};
const int kRightParallel[] = {19, 22, 25, 28, 31, 34};

// A name or a sentence of the board stands on a plain piece of the white board: a line or a set
// square that reaches it passes under its words.
void StyleLabel(ui::Label& l, int left, int top, int width, int height, double size, uint32_t color) {
  l.Move(left, top, width, height);
  l.SetBackStyle(1);
  l.SetBackColor(movie::palette::kWhite);
  l.SetFontName(kScreenFace);
  l.SetFontSize(size);
  l.SetFontBold(true);
  l.SetForeColor(color);
  l.SetVisible(false);
}

using movie::palette::kInk;

// The board and its question; each sentence runs up to its box from the left (room for the whole
// first half) and on from it to the right; the boxes with their solutions above them; the answer
// buttons.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight},
    {"Lblcauhoi", -1, 300, 300, 9345, 400, Look::BoardLabel, 10.5, kInk},
    {"Label3", 0, 900, 4020, 3870 - 90 - 900, 360, Look::BoardLabel, 11, kInk},
    {"Label3", 1, 6120, 4050, 3000, 360, Look::BoardLabel, 11, kInk},
    {"Label3", 2, 900, 4800, 3870 - 90 - 900, 360, Look::BoardLabel, 11, kInk},
    {"Label3", 3, 6150, 4740, 3000, 360, Look::BoardLabel, 11, kInk},
    {"Txtda", Indices(0, 1, 0, 720), 3870, 3990, 2205, 375},
    {"Lblda", Indices(0, 1, 0, 720), 3870, 3690, 2295, 270, Look::BoardLabel, 10.5, 255},
    {"Cmdda", 0, 2580, 5220, 2205, 435},
    {"Cmdda", 1, 5010, 5220, 2295, 435},
};

void PlaceLine(ui::Line& l, const BoardLine& at) {
  l.SetPoints(at.x1, at.y1, at.x2, at.y2);
  l.SetVisible(true);
}

// A name stands above every line and tool of the board.
void PlaceName(ui::Label& label, const NamedLine& named) {
  label.SetCaption(named.name);
  label.Move(named.labelLeft, named.labelTop);
  label.SetVisible(true);
  label.ZOrder(0);
}

}  // namespace

frmsongsong_vuonggoc::frmsongsong_vuonggoc()
    : ExerciseForm(std::string(kWindowName), {.background = 0, .padMovie = "DSNgang.swf", .wrongColor = WrongText()}) {
  using movie::palette::kWhite;
  // The lines and their names, placed when a problem is drawn.
  for (int i = 0; i < 36; ++i) {
    ui::Line& l = Lines.Add(i, &Pic);
    l.SetBorderColor(kLineBlue);
    l.SetBorderWidth(2);
    l.SetVisible(false);
    if (i < 32) {
      ui::Line& v = Linev.Add(i, &Pic);
      v.SetBorderColor(kLineBlue);
      v.SetBorderWidth(2);
      v.SetVisible(false);
      StyleLabel(LblNamev.Add(i, &Pic), 0, 0, 345, 300, 12, kInk);
    }
    if (i < 24) StyleLabel(LblNames.Add(i, &Pic), 0, 0, 345, 300, 12, kInk);
  }
  for (int i = 0; i < 4; ++i) Label3.Add(i, &Pic);
  for (int i = 0; i < 2; ++i) {
    Txtda.Add(i, &Pic);
    Lblda.Add(i, &Pic);
  }
  for (int b = 0; b < 2; ++b) Cmdda.Add(b, &Pic);
  LayOut(kLayout);
  Pic.SetBackColor(kWhite);
  Pic.SetBorderStyle(1);

  for (int i = 0; i < 4; ++i) {
    Label3[i].SetBackStyle(1);
    Label3[i].SetBackColor(kWhite);
    Label3[i].SetVisible(false);
    if (i % 2 == 0) Label3[i].SetAlignment(ui::kAlignRight);
  }
  for (int i = 0; i < 2; ++i) {
    ui::TextBox& box = Txtda[i];
    box.SetMaxLength(kAnswerLength);
    box.SetAlignment(ui::kAlignCenter);
    box.SetFontName(kScreenFace);
    box.SetFontSize(11);
    box.SetFontBold(true);
    box.SetForeColor(TypedText());
    box.SetVisible(false);
    Lblda[i].SetForeColor(ReadableOn(255, kWhite));
    Lblda[i].SetVisible(false);
    Lblda[i].SetAlignment(ui::kAlignCenter);
  }
  for (ui::CommandButton& button : Cmdda) {
    button.SetFontName(kScreenFace);
    button.SetFontSize(11);
    button.SetFontBold(true);
  }
  for (int i = 0; i < 2; ++i) ImgRulers.Add(i, &Pic).SetPicture(SetSquarePicture(kToolWidth, kToolHeight, i == 0 ? 0 : 2));

  ImgRulers.On(&ui::Control::MouseDown, [this](int i, int, int, float x, float y) {
    ImgRulers[i].ZOrder(0);
    Tools.Start(ImgRulers[i], x, y);
  });
  ImgRulers.On(&ui::Control::MouseMove, [this](int i, int, int, float x, float y) { Tools.Move(ImgRulers[i], x, y); });
  ImgRulers.On(&ui::Control::MouseUp, [this](int i, int, int, float, float) { Tools.Drop(ImgRulers[i]); });
  ImgRulers.On(&ui::Control::DblClick, [this](int i) { NextToolPicture(i); });

  Cmdda.On(&ui::Control::Click, [this](int b) {
    ui::TextBox* box = Txtda.Find(CurrentBox);
    if (!box) return;
    box->SetForeColor(kLineBlue);
    if (KeysWait()) return;
    box->SetText(Cmdda[b].Caption());
    if (figures_ == 2) {
      if (CurrentBox == 0) {
        CurrentBox = 1;
        Txtda[1].SetFocus();
      }
    } else {
      CurrentBox = Txtda[0].Visible() ? 0 : 1;
    }
  });
  Txtda.On(&ui::Control::GotFocus, [this](int i) { CurrentBox = i; });
  Txtda.On(&ui::Control::KeyDown, [this](int i, int& k, int) { BoxKeyDown(i, k); });

  AnswerBoxes = {&Txtda[0], &Txtda[1]};
  // No digits; Enter, and a key that finds box 0 full, go on to box 1 (caret at its start).
  AnswerKinds.assign(2, BoxKind::Letters().Walking().EnterMovesOn());
  AnswerForeColor = TypedText();
  // Typing goes off with the screen, however it closes (the program's quit included).
  Unloading = [](int&) { UnloadTypingHooks(); };
  // The feedback stands in the column right of the board, under the score.
  const int column = kBoardLeft + kBoardWidth;
  swfWR.Move(column + (kScreenWidth - column - 1400) / 2, kBoardTop + 60, 1400, 1400);
  imgWR.Move(column + (kScreenWidth - column - 1440) / 2, swfWR.Top() + swfWR.Height() + 120, 1440, 920);
}

void frmsongsong_vuonggoc::PrepareScreen() {
  LoadTypingLibrary();  // without it the boxes take the keys as typed
  ToolPictureNumber = 4;
}

void frmsongsong_vuonggoc::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 2));
}

void frmsongsong_vuonggoc::DrawProblem() {
  // The teacher's relation holds for the one problem the teacher's data makes.
  if (Round().FromTeacher()) gProblem.ProblemVariant = gProblem.QuestionKind;
  ShowLinePairs(gProblem.ProblemVariant, gProblem.ProblemType);
}

void frmsongsong_vuonggoc::ShowLinePairs(int mode, int figures) {
  mode_ = mode;
  figures_ = figures == 2 ? 2 : 1;
  swfdayso.SetVisible(false);
  ImgRulers[0].Move(4320, 840);
  ImgRulers[1].Move(4320, 2280);
  for (int i = 0; i < 2; ++i) ImgRulers[i].SetVisible(true);
  Tools.Dragging = false;

  for (int i = 0; i < 36; ++i) Lines[i].SetVisible(false);
  for (int i = 0; i < 32; ++i) Linev[i].SetVisible(false), LblNamev[i].SetVisible(false);
  for (int i = 0; i < 24; ++i) LblNames[i].SetVisible(false);
  for (int i = 0; i < 4; ++i) Label3[i].SetCaption(""), Label3[i].SetVisible(false);
  for (int i = 0; i < 2; ++i) {
    Txtda[i].SetText("");
    Txtda[i].SetVisible(false);
    Lblda[i].SetVisible(false);
  }

  const bool perpendicular = mode_ != 0;
  Cmdda[0].SetCaption(perpendicular ? "vuông góc" : "song song");
  Cmdda[1].SetCaption(perpendicular ? "không vuông góc" : "không song song");
  Lblcauhoi.SetCaption(perpendicular ? "Dùng eke để kiểm tra hai đường thẳng có vuông góc với nhau hay không?"
                                     : "Dùng eke để kiểm tra hai đường thẳng có song song với nhau hay không?");
  if (perpendicular) {
    LeftFigure = static_cast<int>(RandomNumber(0, 7));
    RightFigure = static_cast<int>(RandomNumber(8, 15));
  } else {
    LeftFigure = kLeftParallel[static_cast<int>(RandomNumber(0, 5))];
    RightFigure = kRightParallel[static_cast<int>(RandomNumber(0, 5))];
  }
  const auto showFigure = [&](int figure) {
    if (perpendicular) {
      const PerpendicularFigure& f = PerpendicularFigureOf(figure);
      PlaceLine(Linev[2 * figure], f.first.line);
      PlaceLine(Linev[2 * figure + 1], f.second.line);
      PlaceName(LblNamev[2 * figure], f.first);
      PlaceName(LblNamev[2 * figure + 1], f.second);
    } else {
      const ParallelFigure& f = ParallelFigureOf(figure);
      const int j = (figure - 1) / 3;
      PlaceLine(Lines[figure - 1], f.first.line);
      PlaceLine(Lines[figure], f.second.line);
      PlaceLine(Lines[figure + 1], f.crossing);
      PlaceName(LblNames[2 * j], f.first);
      PlaceName(LblNames[2 * j + 1], f.second);
    }
  };
  const auto showRow = [&](int row) {
    Txtda[row].SetVisible(true);
    Label3[2 * row].SetVisible(true);
    Label3[2 * row + 1].SetVisible(true);
  };
  if (figures_ == 2) {
    showFigure(LeftFigure);
    showFigure(RightFigure);
    showRow(0);
    showRow(1);
  } else if (RandomNumber(0, 1) == 1) {
    showFigure(RightFigure);
    showRow(1);
  } else {
    showFigure(LeftFigure);
    showRow(0);
  }
  const char* const sentence[] = {"Đường thẳng d1", "với đường thẳng d2", "Đường thẳng d3", "với đường thẳng d4"};
  for (int i = 0; i < 4; ++i) Label3[i].SetCaption(sentence[i]);
  SetExpected(0, showAnser(mode_, LeftFigure));
  SetExpected(1, showAnser(mode_, RightFigure));
  Lblda[0].SetCaption(ExpectedAnswers[0]);
  Lblda[1].SetCaption(ExpectedAnswers[1]);
  CurrentBox = Txtda[0].Visible() ? 0 : 1;
}

void frmsongsong_vuonggoc::FocusVisibleBox() {
  CurrentBox = Txtda[0].Visible() ? 0 : 1;
  Txtda[CurrentBox].SetFocus();
}

void frmsongsong_vuonggoc::Form_Activate() { FocusVisibleBox(); }

void frmsongsong_vuonggoc::BoxKeyDown(int index, int& keyCode) {
  if (figures_ != 2) return;
  int to = index;
  if (keyCode == ui::VK_DOWN && index == 0) to = 1;
  else if (keyCode == ui::VK_UP && index == 1) to = 0;
  else return;
  keyCode = 0;
  CurrentBox = to;
  Txtda[to].SetSelStart(ui::CharCount(Txtda[to].Text()));
  Txtda[to].SetFocus();
}

bool frmsongsong_vuonggoc::BoxRight(int box) const {
  return NormalizeAnswerText(Txtda[box].Text()) == NormalizeAnswerText(ExpectedAnswers[static_cast<size_t>(box)]);
}

bool frmsongsong_vuonggoc::CompareAnswers() {
  // Only the shown boxes count; colours change only with the solution.
  for (int i = 0; i < 2; ++i)
    if (Txtda[i].Visible() && !BoxRight(i)) return false;
  return true;
}

void frmsongsong_vuonggoc::CheckStarting() {
  for (int i = 0; i < 2; ++i) ImgRulers[i].SetVisible(false);
}

void frmsongsong_vuonggoc::ShowSolution() {
  for (int i = 0; i < 2; ++i)
    if (Txtda[i].Visible() && !BoxRight(i)) {
      Lblda[i].SetVisible(true);
      Txtda[i].SetForeColor(WrongText());
    }
}

void frmsongsong_vuonggoc::RevealHint() {
  ui::TextBox& box = Txtda[CurrentBox];
  box.SetForeColor(TypedText());
  box.SetText(ExpectedAnswers[static_cast<size_t>(CurrentBox)]);
  if (figures_ == 2 && CurrentBox == 0) CurrentBox = 1;
  Txtda[CurrentBox].SetSelStart(ui::CharCount(Txtda[CurrentBox].Text()));
  Txtda[CurrentBox].SetFocus();
}

void frmsongsong_vuonggoc::ResetScreen() {
  for (int i = 0; i < 2; ++i) ImgRulers[i].SetVisible(true);
  // Check and Help come back: the pupil may check again (only the first check scores).
  if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, false, false);
  for (int i = 0; i < 2; ++i) {
    Lblda[i].SetVisible(false);
    Txtda[i].SetText("");
  }
  FocusVisibleBox();
}

void frmsongsong_vuonggoc::NextProblem() {
  ExerciseForm::NextProblem();
  if (Loaded()) FocusVisibleBox();
}

void frmsongsong_vuonggoc::FocusTeacherProblem() {
  ExerciseForm::FocusTeacherProblem();
  FocusVisibleBox();
}

void frmsongsong_vuonggoc::NextToolPicture(int index) {
  ui::Image* tool = ImgRulers.Find(index);
  if (!tool) return;
  ToolPictureNumber = ToolPictureNumber >= kLastToolPicture ? 1 : ToolPictureNumber + 1;
  // A picture that cannot be read leaves the set square as it is.
  if (ui::PicturePtr picture = CommonPicture("Khac\\Rulers\\eke" + std::to_string(ToolPictureNumber) + ".gif"))
    tool->SetPicture(picture);
  tool->SetVisible(true);
}

}  // namespace ard
