// Two options of the answer-box kinds: the caret moved to the end before a key, and a typed
// colour other than the one a box is cleared in.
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

TEST_F(FrameCaretAndColourTest, KeysAndPadKeysColourTheBoxInItsTypedColourAndClearingInItsOwn) {
  const struct {
    const char* what;
    BoxKind kind;
    int maxLength;
    const char* typed;
    const char* pad;
  } cases[] = {
      {"digits", BoxKind::Digits(2), 0, "1", "2"},
      {"one digit, the last key wins", BoxKind::Digits(1).LastKeyWins(), 0, "1", "2"},
      {"a decimal", BoxKind::Decimal(), 4, ".", "5"},
      {"a sign", BoxKind::Sign(), 1, "<", ">"},
      {"a pad that moves on when full", BoxKind::Digits(3).PadMovesOnWhenFull(), 0, "1", "2"},
      {"typed to its answer", BoxKind::Digits().ToAnswer(), 0, "1", "2"},
      {"characters of a list", BoxKind::Chars("+-"), 4, "+", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = OpenCaretColour(c.kind.TypedIn(kOptionsTyped));
    s->txtA.SetMaxLength(c.maxLength);
    s->txtA.SetForeColor(kOptionsOther);
    driver.Type(*s, "txtA", "a");  // a refused key gives no colour
    EXPECT_EQ(s->txtA.ForeColor(), kOptionsOther);
    driver.Type(*s, "txtA", c.typed);
    EXPECT_NE(s->txtA.Text(), "");
    EXPECT_EQ(s->txtA.ForeColor(), kOptionsTyped);

    s->txtA.SetForeColor(kOptionsOther);
    s->CurrentBox = 0;
    s->PadKey(c.pad);
    EXPECT_EQ(s->txtA.ForeColor(), kOptionsTyped);

    s->ClearProblem();
    EXPECT_EQ(s->txtA.Text(), "");
    EXPECT_EQ(s->txtA.ForeColor(), kOptionsCleared);
    s->Unload();
  }

  // Without the option a key gives the box back the colour it is cleared in.
  auto plain = OpenCaretColour(BoxKind::Digits(2));
  plain->txtA.SetForeColor(kOptionsOther);
  driver.Type(*plain, "txtA", "1");
  EXPECT_EQ(plain->txtA.ForeColor(), kOptionsCleared);
}

}  // namespace
}  // namespace ard::frametest
