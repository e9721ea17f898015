#include "exercises/geometry/frmDiemTrongNgoaiDS.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "exercises/geometry/FigureLook.h"
#include "exercises/geometry/MeasureBoard.h"
#include "exercises/geometry/PointFigures.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "shell/services/RandomData.h"
#include "shell/services/TypingHook.h"
#include "shell/services/WordLists.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

namespace {

using geometry::FigureLayout;

constexpr uint32_t kBoxBack = movie::Rgb(0xFF, 0xC0, 0xC0);
// Magenta typing and the green of a wrong box, each in its nearest shade that reads on the box's
// pink.
const uint32_t kTyping = ReadableOn(movie::Rgb(255, 0, 255), kBoxBack);
const uint32_t kWrong = ReadableOn(movie::Rgb(0, 128, 0), kBoxBack);
constexpr int kBoxLength = 4;
// Wide enough for "Đúng" in the boxes' type; the marks and the revealed answers follow them.
constexpr int kBoxLeft = 8010, kBoxWidth = 960, kMarkLeft = kBoxLeft + kBoxWidth + 45, kAnswerLeft = kMarkLeft + 375;
constexpr int kPadTop = 6360;
constexpr int kBoxTops[] = {1215, 1995, 2790, 3600, 4395};
constexpr int kStatementTops[] = {1215, 2025, 2835, 3600, 4395};
constexpr uint32_t kStatementText = movie::Rgb(0xC0, 0x40, 0x00);

// The heading; each statement with its box, its mark and its answer; the feedback on the board
// under the figure, clear of the statements (the face beside the picture); the pad under the
// board.
const LayoutRow kLayout[] = {
    {"Label2", -1, 1320, 360, kKeep, kKeep, Look::Label, 14, movie::Rgb(255, 0, 0)},
    {"LblYc", 0, 4425, kStatementTops[0], kKeep, kKeep, Look::Label, 11, kStatementText},
    {"LblYc", 1, 4410, kStatementTops[1], kKeep, kKeep, Look::Label, 11, kStatementText},
    {"LblYc", 2, 4425, kStatementTops[2], kKeep, kKeep, Look::Label, 11, kStatementText},
    {"LblYc", 3, 4425, kStatementTops[3], kKeep, kKeep, Look::Label, 11, kStatementText},
    {"LblYc", 4, 4425, kStatementTops[4], kKeep, kKeep, Look::Label, 11, kStatementText},
    {"txtDA", 0, kBoxLeft, kBoxTops[0], kBoxWidth, 420},
    {"txtDA", 1, kBoxLeft, kBoxTops[1], kBoxWidth, 420},
    {"txtDA", 2, kBoxLeft, kBoxTops[2], kBoxWidth, 420},
    {"txtDA", 3, kBoxLeft, kBoxTops[3], kBoxWidth, 420},
    {"txtDA", 4, kBoxLeft, kBoxTops[4], kBoxWidth, 420},
    // The mark keeps its drawing's shape (120 x 100), centred where a square mark stood.
    {"ImgDA", 0, kMarkLeft, kBoxTops[0] + 72, 330, 275},
    {"ImgDA", 1, kMarkLeft, kBoxTops[1] + 72, 330, 275},
    {"ImgDA", 2, kMarkLeft, kBoxTops[2] + 72, 330, 275},
    {"ImgDA", 3, kMarkLeft, kBoxTops[3] + 72, 330, 275},
    {"ImgDA", 4, kMarkLeft, kBoxTops[4] + 72, 330, 275},
    {"lblda", 0, kAnswerLeft, kBoxTops[0] + 30, kKeep, kKeep, Look::Label, 13, movie::Rgb(0, 0, 255)},
    {"lblda", 1, kAnswerLeft, kBoxTops[1] + 30, kKeep, kKeep, Look::Label, 13, movie::Rgb(0, 0, 255)},
    {"lblda", 2, kAnswerLeft, kBoxTops[2] + 30, kKeep, kKeep, Look::Label, 13, movie::Rgb(0, 0, 255)},
    {"lblda", 3, kAnswerLeft, kBoxTops[3] + 30, kKeep, kKeep, Look::Label, 13, movie::Rgb(0, 0, 255)},
    {"lblda", 4, kAnswerLeft, kBoxTops[4] + 30, kKeep, kKeep, Look::Label, 13, movie::Rgb(0, 0, 255)},
    {"swfWR", -1, 300, 3400, 1400, 1400},
    {"imgWR", -1, 1800, 3400, 2220, 1425},
    {"swfdayso", -1, 4200, kPadTop, 3000, 900},
};

// Spaces off both ends.
std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Equal when only the case of the letters a to z differs.
bool SameWord(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// Whether the box from (left, top), `width` by `height`, keeps `gap` twips from the side.
bool ClearOf(const ui::Line& side, int left, int top, int width, int height, int gap) {
  const int x0 = std::min(side.X1(), side.X2()), x1 = std::max(side.X1(), side.X2());
  if (left + width + gap < x0 || left - gap > x1) return true;
  const double slope = static_cast<double>(side.Y2() - side.Y1()) / (side.X2() - side.X1());
  const auto lineAt = [&](int x) { return side.Y1() + slope * (std::clamp(x, x0, x1) - side.X1()); };
  const double a = lineAt(left - gap), b = lineAt(left + width + gap);
  return std::min(a, b) >= top + height + gap || std::max(a, b) <= top - gap;
}

// Which side of the line (x, y) lies on.
bool BelowLine(const ui::Line& side, int x, int y) {
  const double slope = static_cast<double>(side.Y2() - side.Y1()) / (side.X2() - side.X1());
  return y > side.Y1() + slope * (x - side.X1());
}

}  // namespace

frmDiemTrongNgoaiDS::frmDiemTrongNgoaiDS()
    : ExerciseForm(std::string(kWindowName), geometry::BoardConfig("DSNgang.swf", 1, kWrong).Counting(ProblemCounting::AfterFirst)) {
  for (int j = 0; j < kStatements; ++j) {
    LblYc.Add(j);
    txtDA.Add(j);
    ImgDA.Add(j);
    lblda.Add(j);
  }
  geometry::FeedbackOnBoard(*this, Pic);
  LayOut(kLayout);
  // Under the score; it ends where the pad below it starts.
  geometry::SpanUnderScore(*this, Pic, 855, 10320, kPadTop);
  geometry::SetUpBoard(Pic, 2);
  ui::Line& top = Line1.Add(0);
  top.SetBorderColor(geometry::OutlineColour(FigureLayout::Small));
  top.SetBorderWidth(2);
  top.SetVisible(false);
  shpTron.SetShape(ui::kShapeCircle);
  shpTron.SetBorderWidth(2);
  shpTron.SetVisible(false);
  Label2.SetCaption("Điền đúng hoặc sai bên cạnh các câu hỏi :");
  for (int j = 0; j < kStatements; ++j) {
    geometry::AnswerBox(txtDA[j], kBoxLength, kBoxBack);
    txtDA[j].SetForeColor(kTyping);
    ImgDA[j].SetStretch(true);
    ImgDA[j].SetPicture(CommonPicture("HinhHoc\\DauSai.gif"));
    ImgDA[j].SetVisible(false);
    lblda[j].SetVisible(false);
  }
  for (int i = 0; i < geometry::kCandidateCount; ++i) {
    const geometry::Candidate& c = geometry::CandidatePoint(i);
    geometry::StyleDot(shCham.Add(i), movie::Rgb(255, 0, 0), c.dot.left, c.dot.top, 75, 135);
    geometry::TextLabel(lblPoint.Add(i), c.letter.left, c.letter.top, 11, movie::Rgb(0, 0, 255));
    lblPoint[i].SetVisible(false);
  }
  txtDA.On(&ui::Control::KeyDown, [this](int i, int& k, int) { Box_KeyDown(i, k); });
  txtDA.On(&ui::Control::GotFocus, [this](int i) { CurrentBox = i; });
  Unloading = [](int&) { UnloadTypingHooks(); };

  AnswerBoxes.clear();
  AnswerLabels.clear();
  for (int j = 0; j < kStatements; ++j) {
    AnswerBoxes.push_back(&txtDA[j]);
    AnswerLabels.push_back(&lblda[j]);
  }
  // The words typed until the check; Enter, and a key that finds a box full, go on to the next
  // box (caret at its start).
  AnswerKinds.assign(kStatements, BoxKind::Words(KeyWait::AfterCheck).Walking().EnterMovesOn());
  AnswerForeColor = kTyping;
  geometry::WriteOnGridPaper(Pic);
}

void frmDiemTrongNgoaiDS::PrepareScreen() { LoadTypingLibrary(); }

void frmDiemTrongNgoaiDS::MakeProblem() {
  gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 3));
}

// Figure ProblemType, drawn here or chosen by the teacher; the five points and the statements
// are drawn afresh either way.
void frmDiemTrongNgoaiDS::DrawProblem() {
  const int kind = gProblem.ProblemType;
  for (ui::Shape& dot : shCham) dot.SetVisible(false);
  for (ui::Label& l : lblPoint) l.SetVisible(false);
  for (ui::Image& m : ImgDA) m.SetVisible(false);
  const auto picked = PickDistinct(geometry::kCandidateCount - 1, 0, kStatements, true);
  gProblem.ChoiceList.assign(kStatements, 0);
  const std::vector<std::string> letters = PointLetters();
  static const char* const kEnding[] = {"", "tam giác?", "hình vuông?", "hình tròn?"};
  const char* ending = kind >= 1 && kind <= 3 ? kEnding[kind] : "";
  for (int j = 0; j < kStatements; ++j) {
    const int c = picked ? (*picked)[static_cast<size_t>(j)] : j;
    chosen_[static_cast<size_t>(j)] = c;
    gProblem.ChoiceList[static_cast<size_t>(j)] = c;
    shCham[c].SetVisible(true);
    lblPoint[c].SetCaption(letters[static_cast<size_t>(j)]);
    lblPoint[c].Move(geometry::CandidatePoint(c).letter.left, geometry::CandidatePoint(c).letter.top);
    lblPoint[c].SetVisible(true);
    lblPoint[c].ZOrder(0);  // its patch over a side it meets
    const bool saysInside = RandomNumber(0, 1) == 0;
    const bool truth = geometry::CandidateInside(kind, c);
    geometry::SetCaptionWithMarksUnder(LblYc[j], "Điểm " + letters[static_cast<size_t>(j)] + " ở" + (saysInside ? " trong " : " ngoài ") + ending);
    SetExpected(j, saysInside == truth ? "Đúng" : "Sai");
  }
  Line1[0].SetVisible(false);
  for (int i = Line1.UBound(); i >= 1; --i) Line1.Unload(i);
  shpTron.SetVisible(false);
  geometry::DrawFigure(Line1, shpTron, kind, FigureLayout::Small);
  // A letter that starts on an upright side of the figure (its dot lies right of it) steps
  // clear of the side's stroke.
  for (int j = 0; j < kStatements; ++j) {
    ui::Label& letter = lblPoint[chosen_[static_cast<size_t>(j)]];
    for (const ui::Line& side : Line1) {
      if (!side.Visible() || side.X1() != side.X2()) continue;
      const int stroke = side.BorderWidth() * ui::kTwipsPerPixel;
      const bool meets = letter.Top() < std::max(side.Y1(), side.Y2()) && letter.Bottom() > std::min(side.Y1(), side.Y2());
      if (meets && letter.Left() > side.X1() - stroke && letter.Left() < side.X1() + stroke)
        letter.SetLeft(side.X1() + stroke);
    }
    // A letter the slanted side passes through, or comes within two pixels of, steps up, down,
    // left or right to the nearest place that stands clear on its dot's side of the line, keeping off
    // the other letters where it can.
    const ui::Shape& dot = shCham[chosen_[static_cast<size_t>(j)]];
    for (const ui::Line& side : Line1) {
      if (side.Visible() && side.X1() != side.X2() && side.Y1() != side.Y2()) StepClearOf(side, letter, dot, j);
    }
  }
}

void frmDiemTrongNgoaiDS::StepClearOf(const ui::Line& side, ui::Label& letter, const ui::Shape& dot, int statement) {
  const int gap = 2 * ui::kTwipsPerPixel + side.BorderWidth() * ui::kTwipsPerPixel / 2;
  const int w = letter.Width(), h = letter.Height();
  if (ClearOf(side, letter.Left(), letter.Top(), w, h, gap)) return;
  const bool below = BelowLine(side, dot.Left() + dot.Width() / 2, dot.Top() + dot.Height() / 2);
  // How much of the box from (left, top) the other letters' boxes cover.
  const auto covered = [&](int left, int top) {
    long area = 0;
    for (int k = 0; k < kStatements; ++k) {
      if (k == statement) continue;
      const ui::Label& other = lblPoint[chosen_[static_cast<size_t>(k)]];
      const int dx = std::min(left + w, other.Right()) - std::max(left, other.Left());
      const int dy = std::min(top + h, other.Bottom()) - std::max(top, other.Top());
      if (dx > 0 && dy > 0) area += static_cast<long>(dx) * dy;
    }
    return area;
  };
  constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  int bestLeft = letter.Left(), bestTop = letter.Top(), bestStep = -1;
  long bestCover = 0;
  for (const auto& step : kSteps) {
    for (int n = 1; n <= 60; ++n) {
      const int left = letter.Left() + step[0] * n * ui::kTwipsPerPixel, top = letter.Top() + step[1] * n * ui::kTwipsPerPixel;
      if (!ClearOf(side, left, top, w, h, gap)) continue;
      if (BelowLine(side, left + w / 2, top + h / 2) != below) break;
      const long cover = covered(left, top);
      if (bestStep < 0 || cover < bestCover || (cover == bestCover && n < bestStep))
        bestLeft = left, bestTop = top, bestStep = n, bestCover = cover;
      break;
    }
  }
  letter.Move(bestLeft, bestTop);
}

bool frmDiemTrongNgoaiDS::IsRight(int box, const std::string& typed) const {
  if (box < 0 || box >= static_cast<int>(ExpectedAnswers.size())) return false;
  const std::string& expected = ExpectedAnswers[static_cast<size_t>(box)];
  const std::string word = Trimmed(typed);
  return SameWord(word, expected) || SameWord(word, expected == "Đúng" ? "đúng" : "sai");
}

void frmDiemTrongNgoaiDS::ShowSolution() {
  for (int j = 0; j < kStatements; ++j) {
    if (IsRight(j, txtDA[j].Text())) continue;
    ImgDA[j].SetVisible(true);
    lblda[j].SetVisible(true);
  }
}

void frmDiemTrongNgoaiDS::ClearScreen() {
  ExerciseForm::ClearScreen();
  for (ui::Image& m : ImgDA) m.SetVisible(false);
}

void frmDiemTrongNgoaiDS::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  FocusBox(0);
}

void frmDiemTrongNgoaiDS::FocusWithCaret(int box, int caret) {
  CurrentBox = box;
  txtDA[box].SetFocus();
  txtDA[box].SetSelStart(caret);
}

// The current box (box 0 while none has had the focus) gets its answer; the next box the focus.
void frmDiemTrongNgoaiDS::RevealHint() {
  const int box = CurrentBox >= 0 && CurrentBox < kStatements ? CurrentBox : 0;
  txtDA[box].SetForeColor(kTyping);
  txtDA[box].SetText(ExpectedAnswers[static_cast<size_t>(box)]);
  const int next = box < kStatements - 1 ? box + 1 : box;
  FocusWithCaret(next, ui::CharCount(ExpectedAnswers[static_cast<size_t>(next)]));
}

void frmDiemTrongNgoaiDS::PadKey(const std::string& text) {
  if (KeysWait(KeyWait::AfterCheck)) return;
  const int box = CurrentBox >= 0 && CurrentBox < kStatements ? CurrentBox : 0;
  if (text == "1" || text == "0") {
    txtDA[box].SetText(text == "1" ? "Đúng" : "Sai");
    txtDA[box].SetForeColor(kTyping);
  }
  const int next = box < kStatements - 1 ? box + 1 : box;
  CurrentBox = next;
  txtDA[next].SetFocus();
}

void frmDiemTrongNgoaiDS::Box_KeyDown(int box, int& keyCode) {
  int target = box;
  if (keyCode == ui::VK_DOWN) target = box < kStatements - 1 ? box + 1 : box;
  else if (keyCode == ui::VK_UP) target = box > 0 ? box - 1 : 0;
  else return;
  keyCode = 0;
  FocusWithCaret(target, ui::CharCount(ExpectedAnswers[static_cast<size_t>(target)]));
}

}  // namespace ard
