#include "exercises/drawing/frmNhanBietGoc.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/RandomData.h"
#include "shell/services/WordLists.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace drawing;

namespace {

constexpr uint32_t kMagenta = 16711935;  // the drawn angles and the pupil's answers
constexpr uint32_t kWrongRed = 255;
constexpr uint32_t kDotRed = 255;
// Magenta and red words never reach a readable contrast on the white board: the pupil's answers,
// the marks of wrong ones and the solutions take the nearest shades that do.
uint32_t TypedText() { return ReadableOn(kMagenta, movie::palette::kWhite); }
uint32_t WrongText() { return ReadableOn(kWrongRed, movie::palette::kWhite); }
// The board stands under the score and ends above the button bar, its left edge near the
// screen's so that the feedback has a column beside it.
constexpr int kBoardLeft = 150, kBoardTop = 1470, kBoardWidth = 10320, kBoardHeight = 5790;
constexpr int kScreenWidth = 12000;
constexpr int kToolWidth = 1740, kToolHeight = 1380;
constexpr int kLastToolPicture = 5;

// The answer rows of kinds 1 and 3: question, answer box, solution label.
constexpr int kQuestionTop[] = {4380, 4830, 5265};
// The answer boxes step 15 twips right and 435 down a row; the solution labels 420 down; the
// buttons stand 480 apart upwards from the lowest.
constexpr int kAnswerLeft = 7290, kAnswerTop = 4350, kAnswerStepX = 15, kAnswerStepY = 435;
constexpr int kSolutionTop = 4440, kSolutionStep = 420;
constexpr int kButtonTop = 5280, kButtonStep = -480;
// The questions end where the answer boxes begin; they run leftwards as far as they need.
constexpr int kQuestionRight = 7185, kQuestionWidth = 4300;
// The name rows of kind 2 and the set squares' home keep clear of the board's foot; the second
// set square ends left of where the questions may begin. A name row's boxes stand 720 apart.
constexpr int kNameLeft = 6600, kNameStep = 720, kNameTop[] = {4260, 4980}, kNameSolutionTop[] = {4680, 5400};
constexpr int kToolHomeLeft[] = {150, kQuestionRight - kQuestionWidth - 60 - kToolWidth};
constexpr int kToolHomeTop[] = {4230, 4350};
constexpr const char* kNoName = "0";  // a name label without a name: never shown, matches nothing

// Where a point's letter stands: off the point, on the side away from the arms that meet there
// (beyond an arm's end, outside the angle at its vertex), its box a blank of `clear` twips from
// the point's dot.
void PlaceLetter(ui::Label& letter, BoardPoint at, double ux, double uy) {
  constexpr double clear = 110;  // the dot's half width, the arm's, and two pixels
  const double halfW = letter.Width() / 2.0, halfH = letter.Height() / 2.0;
  const double reach = std::min(std::abs(ux) > 1e-9 ? halfW / std::abs(ux) : 1e9, std::abs(uy) > 1e-9 ? halfH / std::abs(uy) : 1e9);
  const double cx = at.x + ux * (reach + clear), cy = at.y + uy * (reach + clear);
  letter.Move(static_cast<int>(std::lround(cx - halfW)), static_cast<int>(std::lround(cy - halfH)));
}

// Whether an arm of the angle runs through the letter's box or within 30 twips of it.
bool CrossesArms(const ui::Label& letter, const DrawnAngle& angle) {
  const double left = letter.Left() - 30, top = letter.Top() - 30, right = letter.Left() + letter.Width() + 30,
               bottom = letter.Top() + letter.Height() + 30;
  for (const BoardPoint& end : {angle.first, angle.second}) {
    const double run = std::hypot(end.x - angle.vertex.x, end.y - angle.vertex.y);
    for (double d = 0; d <= run; d += 15) {
      const double x = angle.vertex.x + (end.x - angle.vertex.x) * d / run, y = angle.vertex.y + (end.y - angle.vertex.y) * d / run;
      if (x >= left && x <= right && y >= top && y <= bottom) return true;
    }
  }
  return false;
}

// The unit step from `from` towards `to`.
std::pair<double, double> Towards(BoardPoint from, BoardPoint to) {
  const double dx = to.x - from.x, dy = to.y - from.y, run = std::hypot(dx, dy);
  return run > 0 ? std::pair{dx / run, dy / run} : std::pair{0.0, -1.0};
}

const char* const kKindOneButtons[] = {"Có", "Không"};
const char* const kKindThreeButtons[] = {"Vuông", "Nhọn", "Tù", "Bẹt"};

void StyleText(ui::Control& c, double size, bool bold) {
  c.SetFontName(kScreenFace);
  c.SetFontSize(size);
  c.SetFontBold(bold);
}

// A bold label of the board on a clear ground in the row's size and colour, hidden until the
// problem shows it, its words to the left, the right or centred.
void NameLook(ui::Label& l, const LayoutRow& row, int alignment) {
  l.SetBackStyle(0);
  l.SetAlignment(alignment);
  StyleText(l, row.size, true);
  l.SetForeColor(row.colour);
  l.SetVisible(false);
}
void BoardName(ui::Control& c, const LayoutRow& row) { NameLook(dynamic_cast<ui::Label&>(c), row, ui::kAlignLeft); }
void RightName(ui::Control& c, const LayoutRow& row) { NameLook(dynamic_cast<ui::Label&>(c), row, ui::kAlignRight); }
void CentredName(ui::Control& c, const LayoutRow& row) { NameLook(dynamic_cast<ui::Label&>(c), row, ui::kAlignCenter); }

// An answer box of `length` characters, its text centred in the pupil's magenta, hidden: the
// angles' answers take five, the names three.
void BoxLook(ui::TextBox& box, int length) {
  box.SetMaxLength(length);
  box.SetAlignment(ui::kAlignCenter);
  StyleText(box, 12, true);
  box.SetForeColor(TypedText());
  box.SetVisible(false);
}
void AngleBox(ui::Control& c, const LayoutRow&) { BoxLook(dynamic_cast<ui::TextBox&>(c), 5); }
void NameBox(ui::Control& c, const LayoutRow&) { BoxLook(dynamic_cast<ui::TextBox&>(c), 3); }

using movie::palette::kInk;

// The board and its title; the points and their letters (placed when the angles are drawn); the
// answer rows of kinds 1 and 3 (question, answer box, solution label) and the answer buttons; the
// name rows of kind 2 with their titles and solutions.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight},
    {"Label2", -1, 600, 240, 8000, 360, BoardName, 13, kInk},
    {"shCham", Indices(0, 8), 0, 0, 100, 80},  // a point at (x, y) stands at x - 50, y - 40
    {"lblPoint", Indices(0, 8), 0, 0, 300, 300, BoardName, 13, kInk},
    {"LblYc", 0, kQuestionRight - kQuestionWidth, kQuestionTop[0], kQuestionWidth, 360, RightName, 11, kInk},
    {"LblYc", 1, kQuestionRight - kQuestionWidth, kQuestionTop[1], kQuestionWidth, 360, RightName, 11, kInk},
    {"LblYc", 2, kQuestionRight - kQuestionWidth, kQuestionTop[2], kQuestionWidth, 360, RightName, 11, kInk},
    {"txtDA", Indices(0, 2, kAnswerStepX, kAnswerStepY), kAnswerLeft, kAnswerTop, 1110, 405, AngleBox},
    {"lblda", Indices(0, 2, 0, kSolutionStep), 8505, kSolutionTop, 1100, 300, BoardName, 11, kWrongRed},
    {"CmdGoc", Indices(0, 3, 0, kButtonStep), 9000, kButtonTop, 1140, 420},
    {"LblHoi3", 0, 4500, kNameTop[0] + 40, 2900, 360, BoardName, 12, kInk},
    {"LblHoi3", 1, 3660, kNameTop[1] + 40, 2900, 360, BoardName, 12, kInk},
    {"txtHoi3", Indices(0, 2, kNameStep), kNameLeft, kNameTop[0], 700, 420, NameBox},
    {"txtHoi3", Indices(3, 5, kNameStep), kNameLeft, kNameTop[1], 700, 420, NameBox},
    {"lblDA3", Indices(0, 2, kNameStep), kNameLeft, kNameSolutionTop[0], 700, 300, CentredName, 11, kWrongRed},
    {"lblDA3", Indices(3, 5, kNameStep), kNameLeft, kNameSolutionTop[1], 700, 300, CentredName, 11, kWrongRed},
};

}  // namespace

frmNhanBietGoc::frmNhanBietGoc()
    : ExerciseForm(std::string(kWindowName), {.background = 0, .padMovie = "DSNgang.swf", .wrongColor = WrongText()}) {
  using movie::palette::kWhite;
  for (int i = 0; i < 18; ++i)
    for (ui::ControlArray<ui::Line>* lines : {&Line1, &Line2}) lines->Add(i, &Pic);
  for (int t = 0; t < 9; ++t) {
    shCham.Add(t, &Pic);
    lblPoint.Add(t, &Pic);
  }
  for (int i = 0; i < 3; ++i) {
    LblYc.Add(i, &Pic);
    txtDA.Add(i, &Pic);
    lblda.Add(i, &Pic);
  }
  for (int b = 0; b < 4; ++b) CmdGoc.Add(b, &Pic);
  for (int r = 0; r < 2; ++r) LblHoi3.Add(r, &Pic);
  for (int i = 0; i < 6; ++i) {
    txtHoi3.Add(i, &Pic);
    lblDA3.Add(i, &Pic);
  }
  LayOut(kLayout);
  for (int i = 0; i < 3; ++i) lblda[i].SetForeColor(WrongText());
  for (int i = 0; i < 6; ++i) lblDA3[i].SetForeColor(WrongText());
  Pic.SetBackColor(kWhite);
  Pic.SetBorderStyle(1);

  Label2.SetCaption("Dùng thước kiểm tra các góc dưới đây:");
  Label2.SetVisible(true);

  for (int i = 0; i < 18; ++i)
    for (ui::ControlArray<ui::Line>* lines : {&Line1, &Line2}) {
      ui::Line& line = (*lines)[i];
      line.SetBorderColor(kMagenta);
      line.SetBorderWidth(2);
      line.SetVisible(false);
    }
  for (int t = 0; t < 9; ++t) {
    ui::Shape& dot = shCham[t];
    dot.SetShape(ui::kShapeCircle);
    dot.SetFillStyle(0);
    dot.SetFillColor(kDotRed);
    dot.SetBorderColor(kDotRed);
    dot.SetVisible(false);
    lblPoint[t].SetAutoSize(true);
  }
  for (int b = 0; b < 4; ++b) {
    StyleText(CmdGoc[b], 11, true);
    CmdGoc[b].SetVisible(false);
  }
  static const char* const kRowTitles[] = {"Các góc vuông:", "Các góc không vuông:"};
  for (int r = 0; r < 2; ++r) {
    LblHoi3[r].SetAutoSize(true);
    LblHoi3[r].SetCaption(kRowTitles[r]);
    // Each title ends just before its row's first box, whatever its width in the font.
    LblHoi3[r].SetLeft(kNameLeft - 90 - LblHoi3[r].Width());
  }
  for (int i = 0; i < 6; ++i) lblDA3[i].SetCaption(kNoName);
  for (int i = 0; i < 2; ++i) {
    ui::Image& tool = ImgEke.Add(i, &Pic);
    tool.SetPicture(SetSquarePicture(kToolWidth, kToolHeight, i == 0 ? 0 : 4));
  }
  ImgEke.On(&ui::Control::MouseDown, [this](int i, int, int, float x, float y) { Tools.Start(ImgEke[i], x, y); });
  ImgEke.On(&ui::Control::MouseMove, [this](int i, int, int, float x, float y) { Tools.Move(ImgEke[i], x, y); });
  ImgEke.On(&ui::Control::MouseUp, [this](int i, int, int, float, float) { Tools.Drop(ImgEke[i]); });
  ImgEke.On(&ui::Control::DblClick, [this](int i) { NextToolPicture(i); });

  CmdGoc.On(&ui::Control::Click, [this](int b) {
    ui::TextBox* box = txtDA.Find(CurrentBox);
    if (!box) return;
    box->SetText(CmdGoc[b].Caption());
    if (CurrentBox < count_ - 1) CurrentBox += 1;
    FocusAt(txtDA[CurrentBox], true);
  });
  txtDA.On(&ui::Control::GotFocus, [this](int i) { CurrentBox = i; });
  txtDA.On(&ui::Control::KeyDown, [this](int i, int& k, int) { AnswerKeyDown(i, k); });
  txtHoi3.On(&ui::Control::GotFocus, [this](int i) { CurrentBox = i; });
  txtHoi3.On(&ui::Control::Change, [this](int i) {
    ui::TextBox& box = txtHoi3[i];
    box.SetText(TCVNUcaseStr(box.Text()));
    box.SetForeColor(TypedText());
    box.SetSelStart(ui::CharCount(box.Text()));
  });
  txtHoi3.On(&ui::Control::KeyDown, [this](int i, int& k, int) { NameKeyDown(i, k); });

  AnswerForeColor = TypedText();
  // The feedback stands in the column right of the board, under the score.
  const int column = kBoardLeft + kBoardWidth;
  swfWR.Move(column + (kScreenWidth - column - 1400) / 2, kBoardTop + 60, 1400, 1400);
  imgWR.Move(column + (kScreenWidth - column - 1440) / 2, swfWR.Top() + swfWR.Height() + 120, 1440, 920);
}

ui::Line& frmNhanBietGoc::AngleLine(int set, int i) { return set == 2 ? Line2[i] : Line1[i]; }

void frmNhanBietGoc::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 2));
  gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, 3));
}

void frmNhanBietGoc::DrawProblem() {
  // The teacher chooses the question and the number of angles; the set is drawn at random.
  if (Round().FromTeacher()) gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 2));
  ShowAngles(gProblem.ProblemType, gProblem.QuestionKind, gProblem.ProblemOption);
}

void frmNhanBietGoc::ShowAngles(int set, int kind, int count) {
  set_ = std::clamp(set, 1, 2);
  kind_ = std::clamp(kind, 1, 3);
  count_ = std::clamp(count, 1, 3);
  swfdayso.SetVisible(false);

  gProblem.ChoiceList.assign(static_cast<size_t>(count_), 0);
  ToolPictureNumber = 2;
  ImgEke[0].Move(kToolHomeLeft[0], kToolHomeTop[0]);
  ImgEke[0].SetVisible(true);
  ImgEke[1].Move(kToolHomeLeft[1], kToolHomeTop[1]);
  ImgEke[1].SetVisible(false);
  Tools.Dragging = false;

  for (int i = 0; i < 3; ++i) {
    txtDA[i].SetText("");
    txtDA[i].SetForeColor(TypedText());
    txtDA[i].SetVisible(false);
    lblda[i].SetVisible(false);
    LblYc[i].SetVisible(false);
  }
  for (int i = 0; i < 6; ++i) {
    txtHoi3[i].SetText("");
    txtHoi3[i].SetForeColor(TypedText());
    txtHoi3[i].SetVisible(false);
    lblDA3[i].SetCaption(kNoName);
    lblDA3[i].SetVisible(false);
  }
  for (int r = 0; r < 2; ++r) LblHoi3[r].SetVisible(false);
  for (int i = 0; i < 18; ++i) Line1[i].SetVisible(false), Line2[i].SetVisible(false);
  for (int b = 0; b < 4; ++b) CmdGoc[b].SetVisible(false);
  for (int t = 0; t < 9; ++t) shCham[t].SetVisible(false), lblPoint[t].SetVisible(false);

  // Slot i shows one angle of its third of the board.
  for (int i = 0; i < count_; ++i)
    gProblem.ChoiceList[static_cast<size_t>(i)] = RandomNumber(3 * i, 3 * i + 2);

  const std::vector<std::string> letters = PointLetters();
  const std::vector<int32_t> picks = PickDistinct(24, 0, 3 * count_, true).value_or(std::vector<int32_t>{});
  names_.assign(static_cast<size_t>(count_), {});
  for (int i = 0; i < count_; ++i) {
    const int k = static_cast<int>(gProblem.ChoiceList[static_cast<size_t>(i)]);
    const DrawnAngle& angle = AngleOf(set_, k);
    AngleLine(set_, 2 * k).SetPoints(angle.first.x, angle.first.y, angle.vertex.x, angle.vertex.y);
    AngleLine(set_, 2 * k + 1).SetPoints(angle.vertex.x, angle.vertex.y, angle.second.x, angle.second.y);
    AngleLine(set_, 2 * k).SetVisible(true);
    AngleLine(set_, 2 * k + 1).SetVisible(true);
    const BoardPoint points[] = {angle.first, angle.vertex, angle.second};
    for (int p = 0; p < 3; ++p) {
      const int t = 3 * i + p;
      shCham[t].Move(points[p].x - 50, points[p].y - 40);
      shCham[t].SetVisible(true);
      const size_t pick = static_cast<size_t>(t) < picks.size() ? static_cast<size_t>(picks[static_cast<size_t>(t)]) : static_cast<size_t>(t);
      const std::string& letter = letters[std::min(pick, letters.size() - 1)];
      lblPoint[t].SetCaption(letter);
      const auto [ax, ay] = Towards(angle.vertex, angle.first);
      const auto [bx, by] = Towards(angle.vertex, angle.second);
      // An arm's end takes its letter beyond it, the vertex away from both arms (a straight
      // angle's beside its line); where that would reach the title or an arm, the next way round.
      double ux = p == 0 ? ax : bx, uy = p == 0 ? ay : by;
      if (p == 1) {
        const double sx = -(ax + bx), sy = -(ay + by), run = std::hypot(sx, sy);
        if (run > 1e-6) ux = sx / run, uy = sy / run;
        else ux = -ay, uy = ax;
      }
      const int titleBottom = Label2.Top() + Label2.Height() + 45;
      for (double turn : {0.0, 0.785, -0.785, 1.571, -1.571, 2.356, -2.356, 3.142}) {
        const double c = std::cos(turn), sn = std::sin(turn);
        PlaceLetter(lblPoint[t], points[p], ux * c - uy * sn, ux * sn + uy * c);
        if (lblPoint[t].Top() >= titleBottom && !CrossesArms(lblPoint[t], angle)) break;
      }
      lblPoint[t].SetVisible(true);
      names_[static_cast<size_t>(i)].name += letter;
    }
    if (IsStraightAngle(set_, k)) ImgEke[1].SetVisible(true);
  }

  rightNames_.clear();
  otherNames_.clear();
  AnswerBoxes.clear();
  AnswerKinds.clear();
  if (kind_ == 2) {
    for (int r = 0; r < 2; ++r) LblHoi3[r].SetVisible(true);
    for (int i = 0; i < count_; ++i) {
      txtHoi3[i].SetVisible(true);
      txtHoi3[i + 3].SetVisible(true);
    }
    for (int i = 0; i < count_; ++i) {
      const bool right = IsRightAngle(set_, static_cast<int>(gProblem.ChoiceList[static_cast<size_t>(i)]));
      std::vector<NamedAngle>& row = right ? rightNames_ : otherNames_;
      lblDA3[(right ? 0 : 3) + static_cast<int>(row.size())].SetCaption(names_[static_cast<size_t>(i)].name);
      row.push_back(names_[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < 6; ++i) AnswerBoxes.push_back(&txtHoi3[i]);
    // An angle's letters: no digit and no space; typed at the end of the name, Enter and a key
    // that finds a name full go on along the rows (NextInputBox), the caret at the end.
    AnswerKinds.assign(6, BoxKind::Letters(KeyWait::AnyFeedback)
                              .TypedAtEnd()
                              .WalkingToEnd()
                              .EnterMovesOn()
                              .Only([](int, int keyAscii) { return keyAscii != ui::VK_SPACE; }));
  } else {
    for (int i = 0; i < count_; ++i) {
      const int k = static_cast<int>(gProblem.ChoiceList[static_cast<size_t>(i)]);
      const std::string& name = names_[static_cast<size_t>(i)].name;
      LblYc[i].SetCaption(kind_ == 1 ? name + " có là góc vuông hay không?" : "Góc " + name + " là góc");
      LblYc[i].SetVisible(true);
      txtDA[i].SetVisible(true);
      lblda[i].SetCaption(kind_ == 1 ? (IsRightAngle(set_, k) ? "Có" : "Không") : AngleOf(set_, k).kind);
    }
    ShowAnswerButtons();
    for (int i = 0; i < 3; ++i) AnswerBoxes.push_back(&txtDA[i]);
    // No digits; Enter, and a key that finds a box full, go on to the next shown box
    // (caret at its end).
    AnswerKinds.assign(3, BoxKind::Letters(KeyWait::AnyFeedback).WalkingToEnd().EnterMovesOn());
  }
  CurrentBox = 0;
}

void frmNhanBietGoc::ShowAnswerButtons() {
  const int n = kind_ == 1 ? 2 : 4;
  for (int b = 0; b < n; ++b) {
    CmdGoc[b].SetCaption(kind_ == 1 ? kKindOneButtons[b] : kKindThreeButtons[b]);
    CmdGoc[b].SetVisible(true);
  }
}

void frmNhanBietGoc::Form_Activate() { FocusBox(kind_ == 2 ? CurrentBox : 0); }

void frmNhanBietGoc::FocusAt(ui::TextBox& box, bool atEnd) {
  box.SetSelStart(atEnd ? ui::CharCount(box.Text()) : 0);
  box.SetFocus();
}

bool frmNhanBietGoc::NameBoxShown(int index) const {
  const ui::TextBox* box = txtHoi3.Find(index);
  return box && box->Visible();
}

void frmNhanBietGoc::AnswerKeyDown(int, int& keyCode) {
  if (keyCode == ui::VK_DOWN) {
    if (CurrentBox < count_ - 1 && txtDA[CurrentBox + 1].Visible()) CurrentBox += 1;
  } else if (keyCode == ui::VK_UP) {
    if (CurrentBox > 0) CurrentBox -= 1;
  } else {
    return;
  }
  keyCode = 0;
  FocusAt(txtDA[CurrentBox], true);
}

// From a full name (or on Enter): the next shown name of its row; from the end of the right
// angles' row the start of the other row; the last name of the other row keeps the input.
int frmNhanBietGoc::NextInputBox(int box) const {
  if (kind_ != 2) return ExerciseForm::NextInputBox(box);
  if (box > 4) return -1;
  if (NameBoxShown(box + 1)) return box + 1;
  return box + 1 == count_ ? 3 : box;
}

void frmNhanBietGoc::NameKeyDown(int, int& keyCode) {
  ui::TextBox& box = txtHoi3[CurrentBox];
  const int caret = box.SelStart();
  bool atEnd = true;
  switch (keyCode) {
    case ui::VK_LEFT:
      if (caret != 0 || CurrentBox == 0) return;
      if (NameBoxShown(CurrentBox - 1)) CurrentBox -= 1;
      else if (CurrentBox == 3) CurrentBox = count_ - 1;
      break;
    case ui::VK_RIGHT:
      if (caret != ui::CharCount(box.Text()) || CurrentBox >= 5) return;
      atEnd = false;
      if (NameBoxShown(CurrentBox + 1)) CurrentBox += 1;
      else if (CurrentBox != count_ + 2) CurrentBox = 3;
      break;
    case ui::VK_UP:
      if (CurrentBox > 2) CurrentBox -= 3;
      break;
    case ui::VK_DOWN:
      if (CurrentBox < 3) CurrentBox += 3;
      break;
    default: return;
  }
  keyCode = 0;
  FocusAt(txtHoi3[CurrentBox], atEnd);
}

bool frmNhanBietGoc::CompareAnswers() {
  if (kind_ == 2) {
    std::vector<std::string> rightRow, otherRow;
    for (int i = 0; i < 3; ++i) {
      rightRow.push_back(txtHoi3[i].Text());
      otherRow.push_back(txtHoi3[i + 3].Text());
    }
    const bool rightRowOk = JudgeNameRow(rightRow, rightNames_);
    return JudgeNameRow(otherRow, otherNames_) && rightRowOk;
  }
  bool allRight = true;
  for (int i = 0; i < count_; ++i) {
    if (FoldedAngleAnswer(txtDA[i].Text()) == TCVNUcaseStr(lblda[i].Caption())) continue;
    txtDA[i].SetForeColor(WrongText());
    allRight = false;
  }
  return allRight;
}

// A check puts the set squares aside.
void frmNhanBietGoc::CheckJudged(bool) {
  ImgEke[0].Move(7200, 3000);
  ImgEke[1].Move(5520, 3000);
}

void frmNhanBietGoc::ShowSolution() {
  if (kind_ == 2) {
    for (int i = 0; i < 6; ++i)
      if (lblDA3[i].Caption() != kNoName) lblDA3[i].SetVisible(true);
    return;
  }
  for (int i = 0; i < count_; ++i) lblda[i].SetVisible(true);
  for (int b = 0; b < 4; ++b) CmdGoc[b].SetVisible(false);
}

void frmNhanBietGoc::RevealHint() {
  if (kind_ == 2) {
    for (int i = 0; i < 6; ++i)
      if (lblDA3[i].Caption() != kNoName) txtHoi3[i].SetText(lblDA3[i].Caption());
    return;
  }
  txtDA[CurrentBox].SetText(lblda[CurrentBox].Caption());
  if (CurrentBox < count_ - 1) CurrentBox += 1;
  FocusAt(txtDA[CurrentBox], true);
}

void frmNhanBietGoc::ResetScreen() {
  if (kind_ == 2) {
    for (int i = 0; i < 6; ++i) {
      txtHoi3[i].SetText("");
      txtHoi3[i].SetForeColor(TypedText());
      lblDA3[i].SetVisible(false);
    }
    FocusBox(CurrentBox);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    txtDA[i].SetText("");
    txtDA[i].SetForeColor(TypedText());
    lblda[i].SetVisible(false);
  }
  ShowAnswerButtons();
  FocusBox(0);
}

void frmNhanBietGoc::NextToolPicture(int index) {
  ui::Image* tool = ImgEke.Find(index);
  if (!tool) return;
  // A picture that cannot be read leaves the set square as it is.
  if (ui::PicturePtr picture = CommonPicture("Khac\\Rulers\\eke" + std::to_string(static_cast<int>(ToolPictureNumber)) + ".gif"))
    tool->SetPicture(picture);
  tool->SetVisible(true);
  ToolPictureNumber += 1;
  if (ToolPictureNumber > kLastToolPicture) ToolPictureNumber = 1;
}

}  // namespace ard
