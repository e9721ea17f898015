// The box options TypedFromTheRight (a number written from its units digit leftwards: a key at
// the start goes in front and the caret stays there, a pad key goes in front) and
// KeyKeepsSelection (a key goes in at the start of a selection, the selected characters staying).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame_support.h"
#include "platform/ui/App.h"

namespace ard::frametest::fromright {
namespace {

// Box A starts in kWrong and the form's own colour is kCleared, so a key that goes in shows by its
// colour as well as by the text. Each test sets a caret in box A, sends typed or pad keys, and
// checks the text, the box the input ends in, and that box's focus and caret. The caret matters
// most here, because it decides whether the next key lands in front of the last one or behind it.
constexpr uint32_t kCleared = 0x00C000, kWrong = 0xFF80FF;

class FrameBoxFromTheRightTest : public FrameTest {
 protected:
  // Two boxes of four characters of the kind holding `first` (marked wrong) and `second`.
  std::shared_ptr<frmBoxes> Open(BoxKind kind, const char* first, const char* second) {
    // Four characters at most, so "1234" is the full box of the cases. Only box A is marked wrong,
    // since only its colour is checked.
    auto s = std::make_shared<frmBoxes>("frmFromTheRight", std::vector<BoxKind>{kind, kind}, kCleared);
    s->txtA.SetMaxLength(4);
    s->txtB.SetMaxLength(4);
    s->Show();
    s->txtA.SetText(first);
    s->txtA.SetForeColor(kWrong);
    s->txtB.SetText(second);
    return s;
  }
};

// Walking is what sends the input to box B when A is full; the pad test also has a kind without
// it, which keeps the input.
const BoxKind kFromTheRight = BoxKind::Digits().Walking().TypedFromTheRight();

TEST_F(FrameBoxFromTheRightTest, TypedKeysGoInFrontFromTheStartAndAtTheCaretElsewhere) {
  // For "57" in an empty box, 5 goes in and the caret stays at 0, so 7 lands in front of it and
  // the text reads "75". caretAfter belongs to the box named by current, which is box B in the
  // walking case.
  const struct {
    const char* what;
    BoxKind kind;
    const char* before;
    int caret, selected;
    const char* typed;
    const char* text;
    int caretAfter;
    int current;
  } cases[] = {
      {"keys typed at the start read from the right", kFromTheRight, "", 0, 0, "57", "75", 0, 0},
      {"a key at the start of a text goes in front", kFromTheRight, "12", 0, 0, "3", "312", 0, 0},
      {"a key elsewhere goes in at the caret, which moves past it", kFromTheRight, "12", 1, 0, "9", "192", 2, 0},
      {"a key at the end is appended", kFromTheRight, "12", 2, 0, "9", "129", 3, 0},
      {"a selection from the start stays, the key in front", kFromTheRight, "12", 0, 1, "9", "912", 0, 0},
      {"a refused key changes nothing", kFromTheRight, "12", 0, 0, "x", "12", 0, 0},
      {"Backspace is the box's own editing", kFromTheRight, "12", 1, 0, "\b", "2", 0, 0},
      {"a full box loses the key and the input walks on", kFromTheRight, "1234", 2, 0, "5", "1234", 0, 1},
      {"a selection elsewhere stays with KeyKeepsSelection", BoxKind::Digits().KeyKeepsSelection(), "123", 1, 1, "9",
       "1923", 2, 0},
      {"KeyKeepsSelection at the start moves the caret past the key", BoxKind::Digits().KeyKeepsSelection(), "12", 0, 0,
       "9", "912", 1, 0},
      {"without it a key replaces the selection", BoxKind::Digits(), "123", 1, 1, "9", "193", 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Open(c.kind, c.before, "");
    s->txtA.SetFocus();
    s->txtA.SetSelStart(c.caret);
    s->txtA.SetSelLength(c.selected);
    // Typing must leave the caret and selection set above as they are: "9" at caret 1 of "12" is
    // expected to give "192".
    driver.Type(*s, "txtA", c.typed);
    EXPECT_EQ(s->txtA.Text(), c.text);
    EXPECT_EQ(s->CurrentBox, c.current);
    ui::TextBox& now = s->BoxAt(c.current);
    EXPECT_TRUE(now.HasFocus());
    EXPECT_EQ(now.SelStart(), c.caretAfter);
    // A changed text stands for a key that went in, except for Backspace, which changes "12" to
    // "2" and leaves the wrong colour. A new case whose key replaces a character by the same one
    // would need its own column, as the text would not change.
    const bool tookKey = std::string(c.text) != c.before && c.typed[0] != '\b';
    EXPECT_EQ(s->txtA.ForeColor(), tookKey ? kCleared : kWrong) << "only a key that goes in gives the box its colour";
    s->Unload();
  }
}

TEST_F(FrameBoxFromTheRightTest, PadKeysGoInFrontAndAFullBoxHandsOnWithTheCaretAtTheStart) {
  const struct {
    const char* what;
    BoxKind kind;
    const char* before;
    const char* text;
    int current;
  } cases[] = {
      {"a pad key goes in front whatever the caret", kFromTheRight, "12", "312", 0},
      {"a full box loses the key and the input walks on", kFromTheRight, "1234", "1234", 1},
      {"a full box that does not walk keeps the input", BoxKind::Digits().TypedFromTheRight(), "1234", "1234", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Open(c.kind, c.before, "56");
    s->txtA.SetFocus();
    // The caret stands at 2, the end of "12", where a typed 9 would give "129". The pad's "312"
    // therefore shows that the caret is not looked at.
    s->txtA.SetSelStart(2);
    s->Pad(0, {"3"});
    EXPECT_EQ(s->txtA.Text(), c.text);
    // The digit lost in the full box A is not passed on to box B.
    EXPECT_EQ(s->txtB.Text(), "56");
    EXPECT_EQ(s->CurrentBox, c.current);
    ui::TextBox& now = s->BoxAt(c.current);
    EXPECT_TRUE(now.HasFocus());
    // Box A began with its caret at 2, so 0 means the pad key moved it, even in the full box that
    // keeps the input.
    EXPECT_EQ(now.SelStart(), 0) << "the caret at the start of the box the input is in";
    EXPECT_EQ(s->txtA.ForeColor(), std::string(c.text) != c.before ? kCleared : kWrong);
    s->Unload();
  }
}

}  // namespace
}  // namespace ard::frametest::fromright
