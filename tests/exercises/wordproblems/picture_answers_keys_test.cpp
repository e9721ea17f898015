// The keys and pad keys of the picture word problems' answer panels, on the pupil's screen with
// both panels shown: boxes of two digits and the sign box of one.
#include "tests/exercises/wordproblems/wordproblems_support.h"

#include "exercises/wordproblems/WordLook.h"
#include "exercises/wordproblems/frmTQType1_HS.h"
#include "platform/ui/Keys.h"
#include "state/DispatchState.h"

namespace ard::wordtest {
namespace {

using wordproblems::kMagenta;
using wordproblems::kPadText;

// Typed keys leave a box's colour as it is (here the judge's magenta); a full box hands a digit on
// with the caret at the start of the next box; the sign box takes "+" and "-" and moves on at once.
const StoryKeyCase kPictureTyped[] = {
    {"a digit into room", 0, "1", false, "2", "12", 0, kMagenta},
    {"a digit into a full box moves on, lost", 0, "12", false, "3", "12", 1, kMagenta, 0},
    {"a letter is dropped", 0, "1", false, "a", "1", 0, kMagenta},
    {"the summary goes on to the equation", 1, "12", false, "3", "12", 2, kMagenta, 0},
    {"the first number goes on to the sign", 2, "12", false, "3", "12", 3, kMagenta, 0},
    {"plus fills the sign box and moves on", 3, "", false, "+", "+", 4, kMagenta},
    {"minus too", 3, "", false, "-", "-", 4, kMagenta},
    {"times is not typed", 3, "", false, "x", "", 3, kMagenta},
    {"a digit is not a sign", 3, "", false, "5", "", 3, kMagenta},
    {"a full sign box drops the sign and keeps the focus", 3, "+", false, "-", "+", 3, kMagenta},
    {"the second number goes on to the result", 4, "12", false, "3", "12", 5, kMagenta, 0},
    {"the result goes on to the answer", 5, "12", false, "3", "12", 6, kMagenta, 0},
    {"a full answer keeps the focus", 6, "12", false, "3", "12", 6, kMagenta},
};

// The pad writes white (every box is white while the pad shows), numbers into the number boxes
// and any sign into the sign box, and moves on as soon as a box is full or when it was full.
const StoryKeyCase kPicturePadded[] = {
    {"a pad digit that fills a box moves on", 0, "1", true, "2", "12", 1, kPadText},
    {"a pad digit into a full box moves on, lost", 0, "12", true, "3", "12", 1, kPadText},
    {"a pad sign is refused in a number box", 0, "1", true, "+", "1", 0, kPadText},
    {"and moves on from a full one", 0, "12", true, "x", "12", 1, kPadText},
    {"any pad sign fills the sign box", 3, "", true, ":", ":", 4, kPadText},
    {"a pad digit is refused in the sign box", 3, "", true, "5", "", 3, kPadText},
    {"a pad sign into the full sign box moves on", 3, "+", true, "-", "+", 4, kPadText},
    {"the answer filled keeps the focus", 6, "1", true, "2", "12", 6, kPadText},
    {"and keeps it when full", 6, "12", true, "3", "12", 6, kPadText},
};

TEST_F(WordTest, PictureAnswerBoxKeysTable) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ1_2101";
  Play<frmTQType1_HS>(
      [&](frmTQType1_HS& s) {
        Give(s, [] {
          gProblem.Operation = 0;
          gProblem.Operand1 = 12;
          gProblem.Operand2 = 7;
          gProblem.ObjectGroup = 1;
        });
        Choose(s.SwfExe, "D");
        for (const StoryKeyCase& c : kPictureTyped) PressStoryKey(s, s.answers, c, kMagenta);
        for (const StoryKeyCase& c : kPicturePadded) PressStoryKey(s, s.answers, c, kPadText);
        // A refused key puts the caret back at the end of the box's text, in the sign box too.
        for (int box : {0, 3}) {
          ui::TextBox& b = s.answers.BoxAt(box);
          driver.Click(b);
          b.SetText(box == 0 ? "12" : "+");
          b.SetSelStart(0);
          driver.TypeHere("a");
          EXPECT_EQ(b.SelStart(), ui::CharCount(b.Text())) << box;
        }
        // While the feedback movie shows, every key is dropped, Backspace too.
        ui::TextBox& first = s.answers.BoxAt(0);
        driver.Click(first);
        first.SetText("1");
        first.SetSelStart(1);
        s.swfWR.SetVisible(true);
        driver.TypeHere("2\b");
        EXPECT_EQ(first.Text(), "1");
        s.swfWR.SetVisible(false);
        driver.TypeHere("2");
        EXPECT_EQ(first.Text(), "12");
      },
      3);
}

}  // namespace
}  // namespace ard::wordtest
