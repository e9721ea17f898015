// A key that fills its box moving the input on (KeyMovesOnWhenItFills), and a full box handing on
// any key, taken by its kind or not (FullBoxWalksOnAnyKey).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame_support.h"
#include "platform/ui/Keys.h"

namespace ard::frametest::moveson {
namespace {

// Each case types into box A, which starts in the wrong colour, and then checks which box has the
// focus, where its caret is and whether A got kCleared back. Two ways of leaving a box are told
// apart: the key that goes in and fills it, which also recolours it, and the key that finds it
// full, which is lost and leaves colour and text alone. The tests with a single box cover the end
// of the row, where there is nowhere to go.
constexpr uint32_t kCleared = 0x00C000;

// The kind is used for both boxes. A maxLength of 0 is given where the kind has its own length, as
// Digits(3) has.
struct MoveCase {
  const char* what;
  BoxKind kind;
  int maxLength;       // box A's
  const char* before;  // box A's text, the caret at its end
  const char* keys;    // typed into box A ("\b": Backspace)
  const char* textA;
  int focus;   // the box with the focus after the keys
  int caret;   // its caret
  bool typed;  // box A got the typed colour back
};

// Backspace goes out as a key code and the rest as characters. The string is sent byte by byte, so
// the keys of a case must be plain ASCII.
void TypeInto(testing::TestDriver& driver, const char* keys) {
  for (const char* k = keys; *k; ++k) {
    if (*k == '\b')
      driver.Key(ui::VK_BACK);
    else
      driver.TypeHere(std::string(1, *k));
  }
}

// Run takes the table by reference to an array, so its length N is deduced and a new case needs no
// count changed.
class FrameBoxMovesOnTest : public FrameTest {
 protected:
  // Each case in two boxes of its kind, box A of its MaxLength, box B holding "12".
  template <size_t N>
  void Run(const MoveCase (&cases)[N]) {
    for (const MoveCase& c : cases) {
      SCOPED_TRACE(c.what);
      auto s = std::make_shared<frmBoxes>("frmMoveOnBoxes", std::vector<BoxKind>{c.kind, c.kind}, kCleared);
      s->Show();
      s->txtA.SetMaxLength(c.maxLength);
      // With "12" in box B, a caret of 2 means the input arrived at the end of the text and 0 that
      // it arrived at the start; an empty box could not tell them apart.
      s->txtB.SetText("12");
      s->txtA.SetText(c.before);
      s->txtA.SetForeColor(s->Config.wrongColor);
      s->txtA.SetFocus();
      // The byte count serves as the caret position because the texts before the keys are ASCII.
      s->txtA.SetSelStart(static_cast<int>(std::string(c.before).size()));
      TypeInto(driver, c.keys);
      EXPECT_EQ(s->txtA.Text(), c.textA);
      ui::TextBox& focused = s->BoxAt(c.focus);
      EXPECT_TRUE(focused.HasFocus());
      EXPECT_EQ(s->CurrentBox, c.focus);
      EXPECT_EQ(focused.SelStart(), c.caret);
      EXPECT_EQ(s->txtA.ForeColor(), c.typed ? kCleared : s->Config.wrongColor);
      s->Unload();
    }
  }
};

TEST_F(FrameBoxMovesOnTest, AKeyThatFillsTheBoxMovesOn) {
  // The rule refuses the keys '0' to '9', which makes "5" the refused key of the third case.
  const BoxKind sign = BoxKind::Chars("+-").Only([](int, int key) { return key < '0' || key > '9'; });
  // In the Digits(3) case "1" takes 2 and stays, being two long, then takes 3, is full and moves
  // on. In the decimal case "." goes in as a comma, so "1,5" reaches its MaxLength of 3 with the
  // last key. The full box with walking moves too, but its "+" is lost, so typed is false.
  const MoveCase cases[] = {
      {"a sign fills an empty box of one", sign.KeyMovesOnWhenItFills(), 1, "", "+", "+", 1, 2, true},
      {"without the option the sign stays", sign, 1, "", "+", "+", 0, 1, true},
      {"a refused key does not move", sign.KeyMovesOnWhenItFills(), 1, "", "5", "", 0, 0, false},
      {"a full box with walking hands on", sign.KeyMovesOnWhenItFills().WalkingToEnd(), 1, "-", "+", "-", 1, 2, false},
      {"digits move on with the last one", BoxKind::Digits(3).KeyMovesOnWhenItFills(), 0, "1", "23", "123", 1, 2, true},
      {"digits of a box's MaxLength", BoxKind::Digits().KeyMovesOnWhenItFills(), 2, "", "12", "12", 1, 2, true},
      {"a decimal to its MaxLength", BoxKind::Decimal().KeyMovesOnWhenItFills(), 3, "1", ".5", "1,5", 1, 2, true},
      {"a key short of filling stays", BoxKind::Digits(3).KeyMovesOnWhenItFills(), 0, "", "1", "1", 0, 1, true},
  };
  Run(cases);
}

// The 7 fills the only box, and with no box after it the focus stays and the caret remains behind
// the digit.
TEST_F(FrameBoxMovesOnTest, TheLastBoxFilledKeepsTheInput) {
  auto s = std::make_shared<frmBoxes>("frmMoveOnBoxes", std::vector<BoxKind>{BoxKind::Digits(2).KeyMovesOnWhenItFills()},
                                      kCleared);
  s->Show();
  s->txtA.SetFocus();
  driver.TypeHere("47");
  EXPECT_EQ(s->txtA.Text(), "47");
  EXPECT_TRUE(s->txtA.HasFocus());
  EXPECT_EQ(s->txtA.SelStart(), 2);
  s->Unload();
}

TEST_F(FrameBoxMovesOnTest, AFullBoxHandsOnAnyKey) {
  const BoxKind digits = BoxKind::Digits(2);
  // WalkingToEnd decides only where the caret lands in box B: 2 with it, 0 without. A letter moves
  // the input only from a full box; at "1" there is still room, so it is refused in place.
  const MoveCase cases[] = {
      {"a letter in a full box moves on", digits.FullBoxWalksOnAnyKey(), 0, "12", "a", "12", 1, 0, false},
      {"the caret at the end when walking to the end", digits.WalkingToEnd().FullBoxWalksOnAnyKey(), 0, "12", "a",
       "12", 1, 2, false},
      {"a digit in a full box moves on", digits.FullBoxWalksOnAnyKey(), 0, "12", "3", "12", 1, 0, false},
      {"without the option a letter stays", digits.WalkingToEnd(), 0, "12", "a", "12", 0, 2, false},
      {"a letter in a box with room is refused", digits.FullBoxWalksOnAnyKey(), 0, "1", "a", "1", 0, 1, false},
      {"Backspace stays the box's editing", digits.FullBoxWalksOnAnyKey(), 0, "12", "\b", "1", 0, 1, false},
  };
  Run(cases);
}

TEST_F(FrameBoxMovesOnTest, AFullLastBoxKeepsTheInputAndWaitsAfterACheck) {
  const BoxKind kind = BoxKind::Digits(2, KeyWait::AfterCheck).WalkingToEnd().FullBoxWalksOnAnyKey();
  auto s = std::make_shared<frmBoxes>("frmMoveOnBoxes", std::vector<BoxKind>{kind}, kCleared);
  s->Show();
  // While swfdayso is visible the keys do not wait, so the "x" reaches the full box.
  s->swfdayso.SetVisible(true);
  s->txtA.SetText("12");
  s->txtA.SetFocus();
  // The caret is put at the start, away from where WalkingToEnd would place it, so a walk that
  // ended in the same box would show.
  s->txtA.SetSelStart(0);
  driver.TypeHere("x");
  EXPECT_EQ(s->txtA.Text(), "12");
  EXPECT_TRUE(s->txtA.HasFocus());
  EXPECT_EQ(s->txtA.SelStart(), 0) << "no box to go to: the caret stays";
  // Keys that wait are swallowed before the box is looked at.
  s->swfdayso.SetVisible(false);
  driver.Key(ui::VK_BACK);
  EXPECT_EQ(s->txtA.Text(), "12");
  s->Unload();
}

}  // namespace
}  // namespace ard::frametest::moveson
