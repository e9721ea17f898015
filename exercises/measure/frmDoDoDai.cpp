#include "exercises/measure/frmDoDoDai.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/RulerBoard.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "shell/services/WordLists.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace measure;

namespace {

constexpr int kSquare = 840;  // one square of the paper across; its rows are 795 twips apart
struct SegmentRow {
  int x, y, longest;
};
constexpr SegmentRow kRows[frmDoDoDai::kSegments] = {{3840, 1600, 5}, {3840, 2400, 5}, {490, 3240, 8},
                                                      {1350, 4000, 7}, {2160, 4800, 6}, {2160, 5520, 4}};
constexpr uint32_t kPaperLine = movie::Rgb(0xBD, 0xE0, 0xFE);

// The design: the squared paper with the task at its top; the example's and the segments' dots,
// names, boxes and bubbles take their places on the paper when drawn; the score, feedback and
// pad in the column right of the paper.
namespace pal = movie::palette;
template <int... Seg>
constexpr auto Design(std::integer_sequence<int, Seg...>) {
  return std::array<LayoutRow, 5 + 7 * sizeof...(Seg)>{{
      {"Pic", -1, 840, 1200, 8640, 6030, RulerBoardLook},
      {"LblYc", -1, 480, 150, kKeep, kKeep, Look::Label, 12, pal::kInk},
      {"shChamMau", Indices(0, 3), 0, 0, kDotSize, kDotSize, DotLook},
      {"Label3", Indices(0, 3), 0, 0, kKeep, kKeep, Look::Label, 11, pal::kInk},
      {"LblMau", Indices(0, 1), 0, 0, kKeep, kKeep, ReadableLabelLook, 14, kRulerTyped},
      SegmentEndDot(2 * Seg)...,
      SegmentEndDot(2 * Seg + 1)...,
      SegmentEndLetter(2 * Seg)...,
      SegmentEndLetter(2 * Seg + 1)...,
      // A box holds a digit at 14 points with room round it.
      LayoutRow{"TxtDo", Seg, 0, 0, 450, 450, kRulerBox}...,
      LayoutRow{"Imgdo", Seg, 0, 0, 540, 480}...,
      LayoutRow{"Lbldo", Seg, 0, 0, kKeep, kKeep, ReadableLabelLook, 12, kRulerSolution}...,
  }};
}
constexpr auto kLayout = Design(std::make_integer_sequence<int, frmDoDoDai::kSegments>());

void PlaceSegment(ui::Line& line, ui::Shape& start, ui::Shape& end, int x1, int x2, int y) {
  line.SetPoints(x1, y, x2, y);
  line.SetVisible(true);
  CentreDot(start, x1, y);
  CentreDot(end, x2, y);
}

}  // namespace

frmDoDoDai::frmDoDoDai() : ExerciseForm(std::string(kWindowName), RulerBoardConfig(1).Counting(ProblemCounting::AfterFirst)) {
  for (int i = 0; i < 2; ++i) {
    LineMau.Add(i);
    shChamMau.Add(2 * i);
    shChamMau.Add(2 * i + 1);
    for (int k : {2 * i, 2 * i + 1}) Label3.Add(k);
    LblMau.Add(i);
  }
  for (int i = 0; i < kSegments; ++i) {
    LineDo.Add(i);
    for (int k : {2 * i, 2 * i + 1}) {
      shChamDo.Add(k);
      LblName.Add(k);
    }
    AnswerBoxes.push_back(&TxtDo.Add(i));
    Imgdo.Add(i);
    Lbldo.Add(i);
  }
  LayOut(kLayout);
  // The points' letters stand on plain white over the squared paper's lines.
  std::vector<ui::Label*> onPaper;
  for (ui::Label& l : Label3) onPaper.push_back(&l);
  for (ui::Label& l : LblName) onPaper.push_back(&l);
  for (ui::Label* l : onPaper) {
    l->SetBackStyle(1);
    l->SetBackColor(movie::palette::kWhite);
  }
  LblYc.SetCaption("Ghi số thích hợp vào mỗi đoạn thẳng theo mẫu");
  // The example: one square and three squares.
  const int exampleEnd[] = {1290, 2950}, exampleY[] = {1600, 2400};
  const char* const exampleLetters[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 2; ++i) {
    StyleSegment(LineMau[i]);
    PlaceSegment(LineMau[i], shChamMau[2 * i], shChamMau[2 * i + 1], 490, exampleEnd[i], exampleY[i]);
    for (int k : {2 * i, 2 * i + 1}) {
      Label3[k].SetCaption(exampleLetters[k]);
      Label3[k].Move(k % 2 == 0 ? 490 - Label3[k].Width() - 60 : exampleEnd[i] + 60, exampleY[i] - Label3[k].Height() / 2);
    }
    LblMau[i].SetCaption(i == 0 ? "1" : "3");
    LblMau[i].Move((490 + exampleEnd[i]) / 2 - LblMau[i].Width() / 2, exampleY[i] - 500);
  }
  for (int i = 0; i < kSegments; ++i) {
    StyleSegment(LineDo[i]);
    TxtDo[i].SetMaxLength(1);
    ui::Image& bubble = Imgdo[i];
    bubble.SetStretch(true);
    bubble.SetPicture(CommonPicture("Khac\\Rulers\\bongnoi.gif"));
    bubble.SetVisible(false);
    Lbldo[i].SetVisible(false);
  }
  AnswerForeColor = RulerTypedInk();
  PlaceRulerSideControls(*this, 9600);

  TxtDo.On(&ui::TextBox::GotFocus, [this](int i) {
    CurrentBox = i;
    ClearQuestionMark(i);
  });
  // One digit a box; a digit typed into a full box is lost and the input goes on to the next
  // box's start, a pad key that fills one hands on to the next. A digit typed into a box that
  // still shows its "?" (the box had the focus when the "?" was written) takes its place.
  AnswerKinds.assign(kSegments, BoxKind::Digits(1, KeyWait::AfterCheck).Walking().PadMovesOnWhenFull().Only(
                                    [this](int box, int) {
                                      ClearQuestionMark(box);
                                      return true;
                                    }));
  TxtDo.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(i, k); });
}

void frmDoDoDai::DrawSquaredPaper() {
  Pic.Cls();
  ui::Canvas& paper = Pic.Surface();
  paper.DrawWidth = 1;
  const float w = static_cast<float>(Pic.Width()), h = static_cast<float>(Pic.Height());
  // The squares start under the question, which stands on the plain paper above them.
  constexpr int kFirstLine = 825;
  for (int x = 480; x < Pic.Width(); x += kSquare)
    paper.Line(static_cast<float>(x), kFirstLine, static_cast<float>(x), h, kPaperLine);
  for (int y = kFirstLine; y < Pic.Height(); y += 795) paper.Line(0, static_cast<float>(y), w, static_cast<float>(y), kPaperLine);
}

void frmDoDoDai::MakeProblem() {
  for (int i = 0; i < kSegments; ++i)
    gProblem.LengthList[static_cast<size_t>(i)] = static_cast<int16_t>(RandomNumber(1, kRows[i].longest));
}

void frmDoDoDai::DrawProblem() {
  DrawSquaredPaper();
  const std::vector<std::string> letters = PointLetters();
  for (int k = 0; k < 2 * kSegments; ++k) LblName[k].SetCaption(letters[static_cast<size_t>(k)]);
  for (int i = 0; i < kSegments; ++i) {
    const SegmentRow& row = kRows[i];
    const int length = gProblem.LengthList[static_cast<size_t>(i)];
    const int endX = row.x + length * kSquare;
    PlaceSegment(LineDo[i], shChamDo[2 * i], shChamDo[2 * i + 1], row.x, endX, row.y);
    // The letters beside the end points: the box of the segment below stands close under it.
    LblName[2 * i].Move(row.x - LblName[2 * i].Width() - 60, row.y - LblName[2 * i].Height() / 2);
    LblName[2 * i + 1].Move(endX + 60, row.y - LblName[2 * i + 1].Height() / 2);
    ui::TextBox& box = TxtDo[i];
    box.SetText("?");
    box.SetForeColor(RulerTypedInk());
    box.Move((row.x + endX) / 2 - box.Width() / 2, row.y - box.Height() - 100);
    Imgdo[i].Move(box.Right(), box.Bottom() - 600);
    Imgdo[i].SetVisible(false);
    SetExpected(i, std::to_string(length));
    Lbldo[i].SetCaption(ExpectedAnswers[static_cast<size_t>(i)]);
    Lbldo[i].Move(Imgdo[i].Left() + Imgdo[i].Width() / 3, Imgdo[i].Top() + 40);
    Lbldo[i].SetVisible(false);
  }
}

bool frmDoDoDai::IsAnswered() const {
  for (int i = 0; i < kSegments; ++i) {
    const ui::TextBox& box = TxtDo[i];
    if (box.Visible() && !box.Text().empty() && box.Text() != "?") return true;
  }
  return false;
}

// "?" and an empty box count as 0.
bool frmDoDoDai::IsRight(int box, const std::string& typed) const {
  return box >= 0 && box < kSegments && text::Val(typed == "?" ? "" : typed) == gProblem.LengthList[static_cast<size_t>(box)];
}

void frmDoDoDai::ShowSolution() {
  for (int i = 0; i < kSegments; ++i)
    if (!IsRight(i, TxtDo[i].Text())) {
      Imgdo[i].SetVisible(true);
      Lbldo[i].SetVisible(true);
      Lbldo[i].ZOrder(0);
    }
}

void frmDoDoDai::RevealHint() {
  ui::TextBox& box = TxtDo[CurrentBox];
  box.SetForeColor(RulerTypedInk());
  box.SetText(ExpectedAnswers[static_cast<size_t>(CurrentBox)]);
  if (CurrentBox < kSegments - 1) CurrentBox += 1;
  TxtDo[CurrentBox].SetFocus();
  TxtDo[CurrentBox].SetSelStart(1);
}

void frmDoDoDai::ResetScreen() {
  swfdayso.SetVisible(true);
  for (int i = 0; i < kSegments; ++i) {
    Imgdo[i].SetVisible(false);
    Lbldo[i].SetVisible(false);
    TxtDo[i].SetText("?");
    TxtDo[i].SetForeColor(RulerTypedInk());
  }
  CurrentBox = 0;
  TxtDo[0].SetFocus();
}

void frmDoDoDai::GoToBox(int box, bool caretAtEnd) {
  if (box < 0 || box >= kSegments) return;
  CurrentBox = box;
  FocusAt(TxtDo[box], caretAtEnd);
}

void frmDoDoDai::ClearQuestionMark(int box) {
  if (TxtDo[box].Text() == "?") TxtDo[box].SetText("");
}

void frmDoDoDai::BoxKeyDown(int box, int& keyCode) {
  const ui::TextBox& t = TxtDo[box];
  if (keyCode == ui::VK_DOWN && t.SelStart() == ui::CharCount(t.Text())) GoToBox(box + 1, false);
  else if (keyCode == ui::VK_UP && t.SelStart() == 0) GoToBox(box - 1, true);
}

void frmDoDoDai::PadKey(const std::string& text) {
  if (!KeysWait(KeyWait::AfterCheck)) ClearQuestionMark(CurrentBox);
  ExerciseForm::PadKey(text);
}

}  // namespace ard
