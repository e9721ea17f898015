// Keys that colour a box although it does not take them: a key the kind refuses, and a key that
// finds the box full (lost, walking on or replacing a selection).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame_support.h"

namespace ard::frametest {
namespace {

// The tests open a form with two boxes of one kind, paint both boxes in kColourMarked and type
// into the first. They then read back its text, its colour and the index of the box the input is
// in. No two of the three colours are alike, so the colour found tells what the key did: the mark
// means the box was left alone, white is the form's own colour, and kColourTyped comes from a kind
// with TypedIn. The text beside it shows whether the key went in.
constexpr uint32_t kColourCleared = 0xFFFFFF;
constexpr uint32_t kColourTyped = 0x00C0FF;
constexpr uint32_t kColourMarked = 0x123456;  // a hint's or a wrong check's colour, before the key

class FrameKeyColourTest : public FrameTest {
 protected:
  // Two boxes of the kind, cleared in white, each at most four characters long.
  std::shared_ptr<frmBoxes> OpenKeyColour(const BoxKind& kind) {
    // Both boxes get the same kind, so a walking kind has a second box to go to. MaxLength makes
    // "1234" a full box for a kind without a length of its own; Digits(2) is already full at "12".
    auto screen = std::make_shared<frmBoxes>("frmKeyColour", std::vector<BoxKind>{kind, kind}, kColourCleared);
    screen->Show();
    screen->txtA.SetMaxLength(4);
    screen->txtB.SetMaxLength(4);
    return screen;
  }
};

TEST_F(FrameKeyColourTest, RefusedAndFullBoxKeysColourTheBoxOnlyWithTheirOption) {
  const auto refusedColours = [](BoxKind kind) { return kind.RefusedKeyColours(); };
  const auto fullColours = [](BoxKind kind) { return kind.FullBoxKeyColours(); };
  // The rule gets the key as its second argument and returns true to let it through, so the space
  // is the one key it refuses.
  const auto noSpace = [](int, int key) { return key != ' '; };
  // A box holding its maximum counts as full even when a selection would make room. With "1234",
  // caret 1 and two characters selected, "9" takes the place of "23" and gives "194", and
  // FullBoxKeyColours still colours the box.
  const struct {
    const char* what;
    BoxKind kind;
    const char* before;
    int caret, selection;
    const char* keys;
    const char* text;    // box 0 after the keys
    uint32_t colour;     // box 0's colour after them
    int current;         // where the input is then
  } cases[] = {
      {"a letter refused by digits", refusedColours(BoxKind::Digits()), "12", 2, 0, "a", "12", kColourCleared, 0},
      {"without the option it leaves the colour", BoxKind::Digits(), "12", 2, 0, "a", "12", kColourMarked, 0},
      {"a letter refused by a decimal", refusedColours(BoxKind::Decimal()), "1,", 2, 0, "x", "1,", kColourCleared, 0},
      {"a digit refused by letters", refusedColours(BoxKind::Letters()), "có", 2, 0, "7", "có", kColourCleared, 0},
      {"a key the screen's rule refuses", refusedColours(BoxKind::Letters().Only(noSpace)), "có", 2, 0, " ", "có",
       kColourCleared, 0},
      {"in the typed colour", refusedColours(BoxKind::Digits().TypedIn(kColourTyped)), "12", 2, 0, "a", "12",
       kColourTyped, 0},
      {"backspace is the box's own editing and colours nothing", refusedColours(fullColours(BoxKind::Digits())), "12",
       2, 0, "\b", "1", kColourMarked, 0},
      {"a refused key is no full box's key", fullColours(BoxKind::Digits()), "1234", 4, 0, "a", "1234", kColourMarked, 0},
      {"a digit lost in a full box", fullColours(BoxKind::Digits()), "1234", 4, 0, "5", "1234", kColourCleared, 0},
      {"without the option the lost digit leaves the colour", BoxKind::Digits(), "1234", 4, 0, "5", "1234", kColourMarked,
       0},
      {"a full box of given length", fullColours(BoxKind::Digits(2)), "12", 2, 0, "3", "12", kColourCleared, 0},
      {"a digit walking on from a full box colours the full one", fullColours(BoxKind::Digits().WalkingToEnd()),
       "1234", 4, 0, "5", "1234", kColourCleared, 1},
      {"a digit replacing a selection of a full box", fullColours(BoxKind::Digits().KeyReplacesSelection()), "1234", 1,
       2, "9", "194", kColourCleared, 0},
      {"without the option the selection is replaced in the old colour", BoxKind::Digits().KeyReplacesSelection(),
       "1234", 1, 2, "9", "194", kColourMarked, 0},
      {"a remapped key in a full box of characters", fullColours(BoxKind::Chars(".,").Remap(".,").TypedIn(kColourTyped)),
       "1,25", 4, 0, ".", "1,25", kColourTyped, 0},
      {"a box with room colours as always", fullColours(BoxKind::Digits()), "12", 2, 0, "3", "123", kColourCleared, 0},
  };
  // Each case builds and unloads its own form, so neither colour nor focus carries over to the
  // next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = OpenKeyColour(c.kind);
    s->txtA.SetText(c.before);
    // The mark goes on after the text, so it is the last colour set before the keys arrive.
    s->txtA.SetForeColor(kColourMarked);
    s->txtB.SetForeColor(kColourMarked);
    s->txtA.SetFocus();
    s->txtA.SetSelStart(c.caret);
    s->txtA.SetSelLength(c.selection);
    // The keys go to the box with the focus, at the caret and selection set just above.
    driver.TypeHere(c.keys);
    EXPECT_EQ(s->txtA.Text(), c.text);
    EXPECT_EQ(s->txtA.ForeColor(), c.colour);
    EXPECT_EQ(s->CurrentBox, c.current);
    EXPECT_EQ(s->txtB.Text(), "") << "the key that found the box full goes nowhere";
    EXPECT_EQ(s->txtB.ForeColor(), kColourMarked) << "the box the input goes on to keeps its colour";
    s->Unload();
  }
}

// The options colour only where the kind would type: keys still wait after a check.
TEST_F(FrameKeyColourTest, KeysThatWaitColourNothing) {
  // Both options are on, so any colouring would show; only the waiting may hold it back.
  auto s = OpenKeyColour(BoxKind::Digits(0, KeyWait::AfterCheck).RefusedKeyColours().FullBoxKeyColours());
  // With swfdayso hidden a kind with KeyWait::AfterCheck swallows its keys.
  s->swfdayso.SetVisible(false);
  // If keys did not wait, "a" would be refused and colour the box in both rounds, while "5" would
  // turn "12" into "125" and be lost in the full "1234".
  for (const char* before : {"12", "1234"}) {
    SCOPED_TRACE(before);
    s->txtA.SetText(before);
    s->txtA.SetForeColor(kColourMarked);
    s->txtA.SetFocus();
    driver.TypeHere("a5");
    EXPECT_EQ(s->txtA.Text(), before);
    EXPECT_EQ(s->txtA.ForeColor(), kColourMarked);
  }
}

}  // namespace
}  // namespace ard::frametest
