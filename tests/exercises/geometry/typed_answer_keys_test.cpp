// The key rules of the point, line, segment and solid screens' typed answers, row by row as
// their descriptions give them: which keys go in, where a full box sends the input and with the
// caret where, and what the pad does.
#include <string>
#include <vector>

#include "exercises/geometry/frmDemDiemDT.h"
#include "exercises/geometry/frmDiemTrenDuongDoan.h"
#include "exercises/geometry/frmDiemTrongNgoaiDS.h"
#include "exercises/geometry/frmHTruCau.h"
#include "exercises/geometry/frmToMauDT.h"
#include "platform/movie/Palette.h"
#include "shell/frame/ScreenLook.h"
#include "state/ProblemRecord.h"
#include "tests/exercises/geometry/figure_support.h"
#include "tests/support/KeyRows.h"

namespace ard::measuretest {
namespace {

// Each test opens one screen by its code and hands its answer boxes to ExpectKeyRows with a table.
// A row gives the boxes' texts, the focused box and the caret at the start, then the keys and
// whether they come from the pad, then the texts, box and caret expected afterwards. What a row
// can't express, such as a colour or a selection, is checked after the table on the same open
// screen, from a state set by hand.
class TypedAnswerKeysTest : public FigureTest {};

// Pad and keyboard leave a full box at different moments. The pad moves on with the key that fills
// it: from "1", the keys 2 and 3 make "123" and the 4 already lands in box 1. A typed digit moves
// the focus only when it finds box 0 full, and is itself lost.
TEST_F(TypedAnswerKeysTest, PointsAndSegmentsCounts) {
  PlayCode<frmDemDiemDT>("G2105", [&](frmDemDiemDT& s) {
    ExpectKeyRows(driver, s, {&s.Txtdiem[0], &s.Txtdiem[1]},
         {
             {"digits while the box holds fewer than 3", {"", ""}, 0, 0, "1x2", false, {"12", ""}, 0, 2},
             {"a digit on full box 0: dropped, on to box 1's end", {"123", "45"}, 0, 3, "6", false, {"123", "45"}, 1, 2},
             {"a digit on full box 1 is dropped there", {"1", "456"}, 1, 3, "7", false, {"1", "456"}, 1, 3},
             {"the pad key that fills box 0 moves on", {"1", ""}, 0, 1, "234", true, {"123", "4"}, 1, 1},
             {"the pad on full box 1 adds nothing", {"", "999"}, 1, 3, "1", true, {"", "999"}, 1, 3},
         });
    // A digit turns the text magenta (in the shade that reads on the box); a key it drops leaves
    // a wrong mark.
    const uint32_t wrong = movie::Rgb(0, 128, 0), typing = ReadableOn(movie::Rgb(255, 0, 255), s.Txtdiem[0].BackColor());
    // Emptied so that the 3 below has room; a full box would drop it and keep its colour.
    s.Txtdiem[0].SetText("");
    s.Txtdiem[0].SetForeColor(wrong);
    // The refused key has to come first, while the wrong mark still stands: after the 3 the text
    // is magenta anyway.
    driver.Type(s.Txtdiem[0], "x");
    EXPECT_EQ(s.Txtdiem[0].ForeColor(), wrong);
    driver.TypeHere("3");
    EXPECT_EQ(s.Txtdiem[0].ForeColor(), typing);
  });
}

// In the first row the 1 goes in, the a is refused, Backspace removes the 1, and 2 and 3 fill the
// box around a refused dash, leaving "23".
TEST_F(TypedAnswerKeysTest, DotsOnALineCount) {
  PlayCode<frmDiemTrenDuongDoan>("G3201", [&](frmDiemTrenDuongDoan& s) {
    ExpectKeyRows(driver, s, {&s.txtDa},
         {
             {"digits and Backspace, nothing else", {""}, 0, 0, "1a\b2-3", false, {"23"}, 0, 2},
             {"a full box drops the digit", {"12"}, 0, 2, "3", false, {"12"}, 0, 2},
             {"the pad appends while the box has room", {"1"}, 0, 1, "23", true, {"12"}, 0, 2},
         });
    // Over a selection of the full box a digit replaces what is selected.
    s.txtDa.SetText("12");
    s.txtDa.SetFocus();
    // Selects just the "2" of "12", so the 7 gives "17": a full box must still take a digit when
    // the selection makes room for it.
    s.txtDa.SetSelStart(1);
    s.txtDa.SetSelLength(1);
    driver.TypeHere("7");
    EXPECT_EQ(s.txtDa.Text(), "17");
  });
}

TEST_F(TypedAnswerKeysTest, CylindersAndSpheresCounts) {
  PlayCode<frmHTruCau>("G5212", [&](frmHTruCau& s) {
    Give(s, [] {
      gProblem.ProblemType = 3;
      gProblem.ProblemOption = 5;
    });
    // Stops here if the screen isn't counting, as the rows below hold for that mode only.
    ASSERT_TRUE(s.Counting());
    ExpectKeyRows(driver, s, {&s.txtTraLoi[0], &s.txtTraLoi[1]},
         {
             {"one digit a box, nothing else", {"", ""}, 0, 0, "x4", false, {"4", ""}, 0, 1},
             {"a key into full box 0 is lost, the focus on box 1", {"4", "2"}, 0, 1, "5", false, {"4", "2"}, 1, 1},
             {"a key into full box 1 is lost", {"4", "2"}, 1, 1, "3", false, {"4", "2"}, 1, 1},
             {"the pad appends without a length test, then box 1", {"4", ""}, 0, 1, "5", true, {"45", ""}, 1, 0},
         });
  });
}

// Lengths and carets count characters, not bytes: "Đúng" is full at 4, though it takes 6 bytes in
// UTF-8.
TEST_F(TypedAnswerKeysTest, TrueFalseWords) {
  PlayCode<frmDiemTrongNgoaiDS>("G2104", [&](frmDiemTrongNgoaiDS& s) {
    std::vector<ui::TextBox*> boxes;
    // By reference, so that the pointers lead to the screen's own boxes and not to a loop copy.
    for (ui::TextBox& b : s.txtDA) boxes.push_back(&b);
    ExpectKeyRows(driver, s, boxes,
         {
             {"the keys 1 to 8 never reach a box, 9 and 0 do", {}, 0, 0, "1S2a90", false, {"Sa90"}, 0, 4},
             {"Enter moves to the next box's start", {"Sai", "Sai"}, 0, 3, "\n", false, {"Sai", "Sai"}, 1, 0},
             {"a fifth key is lost, the focus on the next box", {"Đúng", "Sai"}, 0, 4, "k", false, {"Đúng", "Sai"}, 1, 0},
             {"Enter in the last box is lost", {"", "", "", "", "Sai"}, 4, 3, "\n", false, {"", "", "", "", "Sai"}, 4, 3},
         });
  });
}

// A box is full at two characters. A key lost on a full box 0 puts the caret at the end of box 1,
// after its "C", where the true/false words screen goes to the next box's start.
TEST_F(TypedAnswerKeysTest, SegmentNames) {
  PlayCode<frmToMauDT>("1231", [&](frmToMauDT& s) {
    Give(s, [] {
      gProblem.QuestionKind = 3;
      gProblem.ProblemType = 1;
    });
    std::vector<ui::TextBox*> boxes;
    for (ui::TextBox& b : s.txtDA) boxes.push_back(&b);
    ExpectKeyRows(driver, s, boxes,
         {
             {"the keys 1 to 8 are refused, 0 and 9 are not", {}, 0, 0, "1a8", false, {"a"}, 0, 1},
             {"0 and 9 go in", {}, 1, 0, "90", false, {"", "90"}, 1, 2},
             {"a key on a full box is lost, the focus on the next box", {"AB", "C"}, 0, 2, "x", false, {"AB", "C"}, 1, 1},
             {"box 3 keeps the input", {"", "", "", "CD"}, 3, 2, "x", false, {"", "", "", "CD"}, 3, 2},
         });
  });
}

}  // namespace
}  // namespace ard::measuretest
