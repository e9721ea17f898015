/*
 * Lays out the count boxes of one money-changing problem, judges the counts and handles hints and
 * arrow keys. DrawProblem sets rowNotes_ and secondColumn_, and the other methods take the number
 * of rows and the column split from these two. Rows count from 1 with the largest note first,
 * while the money functions get the notes smallest first and CurrentBox counts from 0, so indexes
 * are converted at each crossing. The expected count also sits in each box's Tag, where the hint
 * and the solution label find it.
 */
#include "exercises/measure/frmDoiTienTVN.h"

#include <algorithm>
#include <array>
#include <utility>

#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/MoneyChange.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace measure;

namespace {
constexpr uint32_t kTypedText = 12648447;  // &HC0FFFF: typed on the keyboard, or a hint
constexpr uint32_t kPadText = 16777215;    // white
constexpr uint32_t kWrongText = 8438015;   // &H80C0FF
constexpr int kMaxDigits = 5, kBoxWidth = 915;

// The design: the dark board with the question at its top and the pad at its bottom right; a row
// of box, note and answer for each note (rows 1 to 9, the first box a little taller), placed when
// the problem is drawn.
namespace pal = movie::palette;
// Each line ending in "..." expands to one entry per Row, so nine rows give 4 + 3 * 9 = 31
// entries. The 4 counts the single entries: raise it when adding one, or the initializer no longer
// fits the array.
template <int... Row>
constexpr auto Design(std::integer_sequence<int, Row...>) {
  return std::array<LayoutRow, 4 + 3 * sizeof...(Row)>{{
      {"picTable", -1, 360, 1260, 9000, 5960, Look::DarkBoard},
      {"lblHoi", 0, 240, 150, 8500, 1200, Look::Label, 14, pal::kWhite},
      {"lblHoi", 1, 0, 0, kKeep, kKeep, Look::Label, 14, pal::kYellow},
      {"txtda", Row + 1, 0, 0, kBoxWidth, Row == 0 ? 480 : 420, LightBox(16)}...,
      {"LblAnser", Row + 1, 0, 0, kKeep, kKeep, Look::Label, 14, pal::kWhite}...,
      {"lblDA", Row + 1, 0, 0, kKeep, kKeep, Look::Label, 14, pal::kGreen}...,
      {"swfdayso", -1, 5520, 5880, 3600, 1260},
  }};
}
constexpr auto kLayout = Design(std::make_integer_sequence<int, 9>());
}  // namespace

frmDoiTienTVN::frmDoiTienTVN() : ExerciseForm(std::string(kWindowName), MeasureConfig("mangsobe.swf", kWrongText)) {
  for (int i = 0; i < 2; ++i) lblHoi.Add(i);
  for (int r = 1; r <= 9; ++r) {
    txtda.Add(r);
    LblAnser.Add(r);
    lblDA.Add(r);
  }
  // The table addresses array elements by index, so they are added first.
  LayOut(kLayout);
  lblHoi[0].SetWordWrap(true);
  for (int r = 1; r <= 9; ++r) {
    ui::TextBox& box = txtda[r];
    box.SetBackColor(movie::Rgb(0x10, 0x22, 0x3B));
    box.SetBorderStyle(1);
    box.SetMaxLength(kMaxDigits);
    box.SetVisible(false);
    LblAnser[r].SetVisible(false);
    lblDA[r].SetVisible(false);
  }
  swfdayso.ZOrder(0);  // the pad stands on the board
  txtda.On(&ui::TextBox::KeyDown, [this](int r, int& k, int) { Box_KeyDown(r, k); });
  // Clicking or tabbing into a box must move CurrentBox too, because RevealHint fills the box it
  // points to.
  txtda.On(&ui::TextBox::GotFocus, [this](int r) { CurrentBox = r - 1; });
  for (int r = 1; r <= 9; ++r) {
    AnswerBoxes.push_back(&txtda[r]);
    AnswerLabels.push_back(&lblDA[r]);
  }
  AnswerForeColor = kNormalText;
  AnswerKinds.assign(9, BoxKind::Chars("", KeyWait::AfterCheck)
                            .WalkingToEnd()
                            .PadMovesOnWhenItFills()
                            .TypedIn(kTypedText)
                            .PadKeysIn(kPadText));
}

void frmDoiTienTVN::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  gProblem.PictureKind = 0;  // any change; only the teacher asks for the fewest notes
}

void frmDoiTienTVN::DrawProblem() {
  const int16_t set = gProblem.QuestionKind;
  const std::vector<int32_t> notes = money::NoteValues(gProblem.UnitLevel, set);
  const int32_t amount = gProblem.Result;
  // Rows() is the size of this vector, so it is filled before anything below asks for the row
  // count.
  rowNotes_.assign(notes.rbegin(), notes.rend());
  // All nine rows are reset, as the last problem may have used more rows than this one.
  for (int r = 1; r <= 9; ++r) {
    txtda[r].SetVisible(false);
    txtda[r].SetText("");
    txtda[r].SetForeColor(kNormalText);
    LblAnser[r].SetVisible(false);
    lblDA[r].SetVisible(false);
    SetExpected(r - 1, "");
  }
  lblHoi[0].SetCaption(money::ChangeQuestion(amount, notes, gProblem.PictureKind == 1));
  lblHoi[1].SetCaption(std::to_string(amount) + " đồng sẽ đổi được thành: ");
  const std::vector<int32_t> greedy = money::GreedyCounts(notes, amount);
  const int n = Rows();
  for (int r = 1; r <= n; ++r) {
    LblAnser[r].SetCaption("tờ tiền " + std::to_string(rowNotes_[static_cast<size_t>(r - 1)]) + "đ");
    // The counts run from the smallest note up, the rows from the largest down: with three notes,
    // row 1 takes greedy[2] and row 3 takes greedy[0].
    SetExpected(r - 1, std::to_string(greedy[static_cast<size_t>(n - r)]));
    txtda[r].SetTag(ExpectedAnswers[static_cast<size_t>(r - 1)]);
    txtda[r].SetVisible(true);
    LblAnser[r].SetVisible(true);
  }
  // Two columns for six and nine notes: the second holds rows 4 to 6, or 6 to 9.
  secondColumn_ = set == 2 ? 4 : set == 3 ? 6 : 0;
  const int questionBottom = lblHoi[0].Bottom();
  // A long question pushes this line down; a short one leaves it at its usual height. In set 3 a
  // question ending at 1200 gives 1350, so 1450 wins.
  lblHoi[1].Move(240, std::max(questionBottom + 150, set == 3 ? 1450 : 1550));
  const int firstTop = lblHoi[1].Bottom() + (set == 3 ? 150 : 250);
  const int firstLeft = set == 1 ? 2400 : 1350;
  int top = firstTop;
  for (int r = 1; r <= n && (secondColumn_ == 0 || r < secondColumn_); ++r) {
    txtda[r].Move(firstLeft, top);
    top = txtda[r].Bottom() + 100;
  }
  // Each row takes the height of its neighbour in the first column: with a split at 6, row 6 lines
  // up with row 1 and row 9 with row 4.
  for (int r = secondColumn_; secondColumn_ > 0 && r <= n; ++r) txtda[r].SetTop(txtda[r - secondColumn_ + 1].Top());
  for (int r = 1; r <= n; ++r) {
    LblAnser[r].Move(txtda[r].Right() + 80, txtda[r].Top() + 90);
    lblDA[r].SetCaption(txtda[r].Tag());
    lblDA[r].Move(txtda[r].Left() - 90 - lblDA[r].Width(), LblAnser[r].Top());
  }
  // The second column stands right of the widest note text of the first, its counts before it.
  if (secondColumn_ > 0) {
    int widest = 0;
    for (int r = 1; r < secondColumn_; ++r) widest = std::max(widest, LblAnser[r].Right());
    for (int r = secondColumn_; r <= n; ++r) {
      // Room is left for the count before the box: with the widest text ending at 4000 and a count
      // 200 wide, the box starts at 4590 and the count at 4300.
      txtda[r].SetLeft(widest + 300 + lblDA[r].Width() + 90);
      LblAnser[r].SetLeft(txtda[r].Right() + 80);
      lblDA[r].SetLeft(txtda[r].Left() - 90 - lblDA[r].Width());
    }
  }
}

bool frmDoiTienTVN::CompareAnswers() {
  std::vector<std::string> typed;
  const std::vector<int32_t> ascending(rowNotes_.rbegin(), rowNotes_.rend());
  // Walks the rows backwards so that typed[k] belongs to ascending[k]; the marks come back in that
  // order, hence Rows() - r below.
  for (int i = Rows(); i >= 1; --i) typed.push_back(txtda[i].Text());
  const money::ChangeJudgement j = money::JudgeChange(ascending, gProblem.Result, typed, gProblem.PictureKind == 1);
  for (int r = 1; r <= Rows(); ++r)
    if (j.marked[static_cast<size_t>(Rows() - r)]) txtda[r].SetForeColor(kWrongText);
  return j.verdict == money::ChangeVerdict::Right;
}

void frmDoiTienTVN::RevealHint() {
  const int row = CurrentBox + 1;
  if (!RowShown(row)) return;
  txtda[row].SetForeColor(kTypedText);
  txtda[row].SetText(txtda[row].Tag());
  // On the last row the focus stays where it is.
  MoveToRow(RowShown(row + 1) ? row + 1 : row);
}

void frmDoiTienTVN::MoveToRow(int row) {
  CurrentBox = row - 1;
  txtda[row].SetFocus();
  CaretToEnd(txtda[row]);
}

int frmDoiTienTVN::OtherColumn(int row) const {
  if (secondColumn_ == 0) return 0;
  // With a split at 6, row 2 leads to 7 and back. Row 5 would lead to 10, which does not exist, so
  // the result is 0.
  const int other = row < secondColumn_ ? row + secondColumn_ - 1 : row - secondColumn_ + 1;
  return RowShown(other) ? other : 0;
}

void frmDoiTienTVN::Box_KeyDown(int row, int& keyCode) {
  ui::TextBox& box = txtda[row];
  // Left and Right change columns only with the caret behind the text, so that they can still move
  // within a number. An empty box counts as at its end.
  const bool atEnd = box.SelStart() == ui::CharCount(box.Text());
  int target = 0;
  if (keyCode == ui::VK_DOWN && RowShown(row + 1)) target = row + 1;
  if (keyCode == ui::VK_UP && RowShown(row - 1)) target = row - 1;
  if (keyCode == ui::VK_RIGHT && atEnd && secondColumn_ > 0 && row < secondColumn_) target = OtherColumn(row);
  if (keyCode == ui::VK_LEFT && atEnd && secondColumn_ > 0 && row >= secondColumn_) target = OtherColumn(row);
  // Without a target the key code stays untouched, as for Up in the first row.
  if (target > 0) {
    MoveToRow(target);
    keyCode = 0;
  }
}

}  // namespace ard
