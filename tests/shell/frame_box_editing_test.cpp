// The box options TypedAtEnd (a key goes in at the end, Backspace where the caret stands),
// PadMovesOnWhenItFills (the pad hands on only from the box its key fills) and BackspaceAsKey
// (Backspace in a box with room is taken as a typed key: its colour, the caret at the end).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame_support.h"
#include "platform/ui/App.h"

namespace ard::frametest {
namespace {

// Opens a fresh two-box screen for each row of a table, puts text, caret and sometimes colour into
// the first box, sends one typed key or pad key, and checks what is left. The rows pair an option
// with its absence or with a full box, so that a change in one path shows up beside the case that
// must stay the same. Text and caret are set before the key because the expected results depend on
// both. The three colours differ, so a colour check tells a cleared, a typed and an untouched box
// apart.
constexpr uint32_t kCleared = 0x00C000, kTyped = 0xFF0000, kHinted = 0x0040C0;

class FrameBoxEditingTest : public FrameTest {
 protected:
  // Two boxes of four characters of the kind, the first expecting "1234".
  std::shared_ptr<frmBoxes> Open(BoxKind kind) {
    auto s = std::make_shared<frmBoxes>("frmBackspace", std::vector<BoxKind>{kind, kind}, kCleared,
                                        std::vector<std::string>{"1234"});
    // Four characters is what counts as full in these tests: "123" has room, "1234" has none.
    s->txtA.SetMaxLength(4);
    s->txtB.SetMaxLength(4);
    s->Show();
    return s;
  }
};

// With "12" and the caret at 0, "9" gives "129" under the option and "912" without it. Backspace
// with the caret at 1 takes the "1" and leaves "2", so the option does not move the caret for it.
TEST_F(FrameBoxEditingTest, TypedAtEndPutsKeysAtTheEndButNotBackspace) {
  const struct {
    const char* what;
    BoxKind kind;
    int caret;
    const char* typed;
    const char* text;
  } cases[] = {
      {"a digit goes in at the end", BoxKind::Digits().TypedAtEnd(), 0, "9", "129"},
      {"a listed key too", BoxKind::Chars(",").TypedAtEnd(), 1, ",", "12,"},
      {"Backspace takes off the character before the caret", BoxKind::Digits().TypedAtEnd(), 1, "\b", "2"},
      {"a refused key changes nothing", BoxKind::Digits().TypedAtEnd(), 0, "x", "12"},
      {"without the option a key goes in at the caret", BoxKind::Digits(), 0, "9", "912"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Open(c.kind);
    s->txtA.SetText("12");
    s->txtA.SetFocus();
    s->txtA.SetSelStart(c.caret);
    driver.Type(*s, "txtA", c.typed);
    EXPECT_EQ(s->txtA.Text(), c.text);
    s->Unload();
  }
}

// The kind also has Walking(), which by itself hands the input on from a box already full. The
// "1234" row holds that PadMovesOnWhenItFills overrides this: "5" is lost and the input stays in
// box 0.
TEST_F(FrameBoxEditingTest, PadMovesOnOnlyFromTheBoxItsKeyFills) {
  const struct {
    const char* what;
    const char* before;
    const char* key;
    const char* after;
    int current;
  } cases[] = {
      {"a key with room left stays", "1", "2", "12", 0},
      {"the key that fills the box goes on", "123", "4", "1234", 1},
      {"a key for a full box is lost and stays", "1234", "5", "1234", 0},
      {"the erase key empties the box and stays", "1234", "thua", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Open(BoxKind::Chars(",").Walking().PadMovesOnWhenItFills());
    s->txtA.SetText(c.before);
    // PadKey names no box, so the current one has to be set first.
    s->CurrentBox = 0;
    s->PadKey(c.key);
    EXPECT_EQ(s->txtA.Text(), c.after);
    EXPECT_EQ(s->CurrentBox, c.current);
    ui::TextBox& now = c.current == 0 ? s->txtA : s->txtB;
    EXPECT_TRUE(now.HasFocus());
    EXPECT_EQ(now.SelStart(), ui::CharCount(now.Text()));
    EXPECT_EQ(s->txtB.Text(), "");
    s->Unload();
  }
}

// Room is judged before the character goes: "1234" counts as full although Backspace leaves three.
// There the caret stays at 1 and "234" remains, while "123" with the same kind loses its last
// character.
TEST_F(FrameBoxEditingTest, BackspaceAsKeyInABoxWithRoom) {
  const BoxKind digits = BoxKind::Digits();
  const struct {
    const char* what;
    BoxKind kind;
    const char* text;  // in the hint's colour
    int caret;
    const char* after;
    uint32_t colour;
  } cases[] = {
      {"a box with room takes the cleared colour", digits.BackspaceAsKey(), "123", 3, "12", kCleared},
      {"a box with room takes the typed colour", digits.TypedIn(kTyped).BackspaceAsKey(), "123", 3, "12", kTyped},
      {"it takes off the character before the caret", digits.BackspaceAsKey(), "123", 1, "23", kCleared},
      {"with TypedAtEnd it takes off the last one", digits.TypedAtEnd().BackspaceAsKey(), "123", 1, "12", kCleared},
      {"a full box keeps its colour and caret", digits.TypedAtEnd().BackspaceAsKey(), "1234", 1, "234", kHinted},
      {"without the option the colour stays", digits.TypedAtEnd(), "123", 1, "23", kHinted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Open(c.kind);
    // A colour no key gives, so finding it afterwards means the key left the colour alone.
    s->txtA.SetForeColor(kHinted);
    s->txtA.SetText(c.text);
    s->txtA.SetFocus();
    s->txtA.SetSelStart(c.caret);
    driver.Type(*s, "txtA", "\b");
    EXPECT_EQ(s->txtA.Text(), c.after);
    EXPECT_EQ(s->txtA.ForeColor(), c.colour);
    s->Unload();
  }
}

// Two of four characters leave room, so without the wait this Backspace would give "1" in the
// cleared colour. Both checks together show that a held key changes neither text nor colour.
TEST_F(FrameBoxEditingTest, BackspaceWaitsAfterACheckAsTheKindSays) {
  auto s = Open(BoxKind::Digits(0, KeyWait::AfterCheck).BackspaceAsKey());
  s->txtA.SetForeColor(kHinted);
  s->txtA.SetText("12");
  s->swfdayso.SetVisible(false);  // after a check
  driver.Type(*s, "txtA", "\b");
  EXPECT_EQ(s->txtA.Text(), "12");
  EXPECT_EQ(s->txtA.ForeColor(), kHinted);
  s->Unload();
}

}  // namespace
}  // namespace ard::frametest
