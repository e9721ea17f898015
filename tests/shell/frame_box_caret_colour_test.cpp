// Options of the answer-box kinds: the caret moved to the end before a key, a typed colour other
// than the one a box is cleared in, and a pad's own colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame_support.h"
#include "platform/ui/App.h"

namespace ard::frametest {
namespace {

constexpr uint32_t kOptionsCleared = 0xFFFFFF;
constexpr uint32_t kOptionsTyped = 0x00C0FF;
constexpr uint32_t kOptionsOther = 0x123456;

class FrameCaretAndColourTest : public FrameTest {
 protected:
  // Two boxes of the kind, cleared in white, expecting "12" and "34".
  std::shared_ptr<frmBoxes> OpenCaretColour(BoxKind kind) {
    auto screen = std::make_shared<frmBoxes>("frmCaretColour", std::vector<BoxKind>{kind, kind}, kOptionsCleared,
                                             std::vector<std::string>{"12", "34"});
    screen->Show();
    return screen;
  }
};

TEST_F(FrameCaretAndColourTest, TheCaretGoesToTheEndBeforeAKeyThatGoesIn) {
  const BoxKind plain = BoxKind::Digits(3);
  const BoxKind atEnd = plain.CaretToEndBeforeKey();
  const struct {
    const char* what;
    BoxKind kind;
    const char* before;
    const char* typed;
    const char* text;
    int caret;
  } cases[] = {
      {"a digit is added at the end", atEnd, "12", "5", "125", 3},
      {"without the option it goes in at the caret", plain, "12", "5", "512", 1},
      {"backspace takes off the last digit", atEnd, "12", "\b", "1", 1},
      {"without the option backspace at the start takes nothing", plain, "12", "\b", "12", 0},
      {"a refused key leaves the caret where it was", atEnd, "12", "a", "12", 0},
      {"a key lost in a full box leaves the caret too", atEnd, "123", "4", "123", 0},
      {"two digits both at the end", atEnd, "1", "23", "123", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = OpenCaretColour(c.kind);
    s->txtA.SetText(c.before);
    s->txtA.SetFocus();
    s->txtA.SetSelStart(0);
    driver.TypeHere(c.typed);
    EXPECT_EQ(s->txtA.Text(), c.text);
    EXPECT_EQ(s->txtA.SelStart(), c.caret);
    EXPECT_EQ(s->txtB.Text(), "");
    s->Unload();
  }
}

// Keys and pad keys colour the box in its typed colour, pad keys in the pad's own colour where the
// kind has one (typed keys then keep theirs: the typed one, or without it the one the box is
// cleared in); keys that keep the box's colour leave it as the box had it; clearing gives the box
// back its own.
TEST_F(FrameCaretAndColourTest, KeysAndPadKeysColourTheBoxInTheirColoursAndClearingInItsOwn) {
  constexpr uint32_t kPadOwn = 0x80FF80;
  constexpr uint32_t kKept = 0xFFFFFFFF;  // a typed key leaves the colour the box has
  const struct {
    const char* what;
    BoxKind kind;
    int maxLength;
    const char* typed;
    const char* pad;
    uint32_t typedColour, padColour;
  } cases[] = {
      {"digits", BoxKind::Digits(2).TypedIn(kOptionsTyped), 0, "1", "2", kOptionsTyped, kOptionsTyped},
      {"one digit, the last key wins", BoxKind::Digits(1).LastKeyWins().TypedIn(kOptionsTyped), 0, "1", "2",
       kOptionsTyped, kOptionsTyped},
      {"a decimal", BoxKind::Decimal().TypedIn(kOptionsTyped), 4, ".", "5", kOptionsTyped, kOptionsTyped},
      {"a sign", BoxKind::Sign().TypedIn(kOptionsTyped), 1, "<", ">", kOptionsTyped, kOptionsTyped},
      {"a pad that moves on when full", BoxKind::Digits(3).PadMovesOnWhenFull().TypedIn(kOptionsTyped), 0, "1", "2",
       kOptionsTyped, kOptionsTyped},
      {"typed to its answer", BoxKind::Digits().ToAnswer().TypedIn(kOptionsTyped), 0, "1", "2", kOptionsTyped,
       kOptionsTyped},
      {"characters of a list", BoxKind::Chars("+-").TypedIn(kOptionsTyped), 4, "+", "-", kOptionsTyped,
       kOptionsTyped},
      {"digits, the pad's own colour", BoxKind::Digits(2).PadKeysIn(kPadOwn), 0, "1", "2", kOptionsCleared, kPadOwn},
      {"digits, both colours", BoxKind::Digits(2).TypedIn(kOptionsTyped).PadKeysIn(kPadOwn), 0, "1", "2",
       kOptionsTyped, kPadOwn},
      {"one digit, the pad's own colour", BoxKind::Digits(1).LastKeyWins().PadKeysIn(kPadOwn), 0, "1", "2",
       kOptionsCleared, kPadOwn},
      {"a decimal, both colours", BoxKind::Decimal().TypedIn(kOptionsTyped).PadKeysIn(kPadOwn), 4, ".", "5",
       kOptionsTyped, kPadOwn},
      {"a sign, the pad's own colour", BoxKind::Sign().PadKeysIn(kPadOwn), 1, "<", ">", kOptionsCleared, kPadOwn},
      {"a pad moving on when full, its own colour", BoxKind::Digits(3).PadMovesOnWhenFull().PadKeysIn(kPadOwn), 0,
       "1", "2", kOptionsCleared, kPadOwn},
      {"typed to its answer, the pad's own colour", BoxKind::Digits().ToAnswer().PadKeysIn(kPadOwn), 0, "1", "2",
       kOptionsCleared, kPadOwn},
      {"characters, both colours", BoxKind::Chars("+-").TypedIn(kOptionsTyped).PadKeysIn(kPadOwn), 4, "+", "-",
       kOptionsTyped, kPadOwn},
      {"digits as characters, the pad moving on as it fills",
       BoxKind::Chars("").PadMovesOnWhenItFills().PadKeysIn(kPadOwn), 3, "1", "2", kOptionsCleared, kPadOwn},
      {"digits keeping their colour", BoxKind::Digits(2).KeysKeepColour(), 0, "1", "2", kKept, kOptionsCleared},
      {"a decimal keeping its colour", BoxKind::Decimal().KeysKeepColour(), 4, ".", "5", kKept, kOptionsCleared},
      {"a sign keeping its colour, the pad's own", BoxKind::Sign().KeysKeepColour().PadKeysIn(kPadOwn), 1, "<", ">",
       kKept, kPadOwn},
      {"characters keeping their colour, the pad's own", BoxKind::Chars("+-").KeysKeepColour().PadKeysIn(kPadOwn), 4,
       "+", "-", kKept, kPadOwn},
      {"a caret at the end, keeping the colour", BoxKind::Sign().CaretToEndBeforeKey().KeysKeepColour(), 1, "<", ">",
       kKept, kOptionsCleared},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = OpenCaretColour(c.kind);
    s->txtA.SetMaxLength(c.maxLength);
    s->txtA.SetForeColor(kOptionsOther);
    driver.Type(*s, "txtA", "a");  // a refused key gives no colour
    EXPECT_EQ(s->txtA.ForeColor(), kOptionsOther);
    driver.Type(*s, "txtA", c.typed);
    EXPECT_NE(s->txtA.Text(), "");
    EXPECT_EQ(s->txtA.ForeColor(), c.typedColour == kKept ? kOptionsOther : c.typedColour);

    s->txtA.SetForeColor(kOptionsOther);
    s->CurrentBox = 0;
    s->PadKey(c.pad);
    EXPECT_EQ(s->txtA.ForeColor(), c.padColour);
    driver.Type(*s, "txtA", "\b");
    driver.Type(*s, "txtA", c.typed);
    EXPECT_EQ(s->txtA.ForeColor(), c.typedColour == kKept ? c.padColour : c.typedColour) << "a typed key after the pad";

    s->ClearProblem();
    EXPECT_EQ(s->txtA.Text(), "");
    EXPECT_EQ(s->txtA.ForeColor(), kOptionsCleared);
    s->Unload();
  }

  // Without the options a key gives the box back the colour it is cleared in.
  auto plain = OpenCaretColour(BoxKind::Digits(2));
  plain->txtA.SetForeColor(kOptionsOther);
  driver.Type(*plain, "txtA", "1");
  EXPECT_EQ(plain->txtA.ForeColor(), kOptionsCleared);
}

}  // namespace
}  // namespace ard::frametest
