// The Chars kind's pad keys and the caret of a refused key (the keys it takes are rows of the
// kinds test's table).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame_support.h"
#include "platform/ui/App.h"

namespace ard::frametest {
namespace {

constexpr uint32_t kCharsTypedColour = 0x00C000;

class FrameCharBoxesTest : public FrameTest {
 protected:
  // Three boxes, the first of the kinds given.
  std::shared_ptr<frmBoxes> OpenBoxes(std::vector<BoxKind> kinds) {
    auto screen = std::make_shared<frmBoxes>("frmCharBoxes", std::move(kinds), kCharsTypedColour,
                                             std::vector<std::string>{}, FrameConfig{}, 3);
    screen->Show();
    return screen;
  }
  static void Pad(frmBoxes& s, int box, const std::vector<std::string>& keys) { s.Pad(box, keys); }
};

TEST_F(FrameCharBoxesTest, ARefusedKeyPutsTheCaretAtTheEndWithTheOption) {
  for (const bool option : {false, true}) {
    SCOPED_TRACE(option);
    const BoxKind plain = BoxKind::Chars("+");
    const BoxKind kind = option ? plain.RefusedKeyCaretToEnd() : plain;
    auto s = OpenBoxes({kind, kind});
    s->txtA.SetText("123");
    s->txtA.SetForeColor(s->Config.wrongColor);
    s->txtA.SetFocus();
    s->txtA.SetSelStart(1);
    driver.TypeHere("a");
    EXPECT_EQ(s->txtA.Text(), "123");
    EXPECT_EQ(s->txtA.SelStart(), option ? 3 : 1);
    EXPECT_EQ(s->txtA.ForeColor(), s->Config.wrongColor) << "a refused key leaves the colour";
    EXPECT_TRUE(s->txtA.HasFocus());
    EXPECT_EQ(s->CurrentBox, 0);
    // A key the box takes still goes in where the caret stands.
    s->txtA.SetSelStart(1);
    driver.TypeHere("+");
    EXPECT_EQ(s->txtA.Text(), "1+23");
    EXPECT_EQ(s->txtA.ForeColor(), kCharsTypedColour);
    s->Unload();
  }
}

TEST_F(FrameCharBoxesTest, ACharsBoxsPadKeysGoInWhileTheyFit) {
  const struct {
    const char* what;
    BoxKind kind;
    const char* before;  // box 0's text, its MaxLength 3
    std::vector<std::string> keys;
    const char* textA;
    int current;
  } cases[] = {
      {"characters while they fit", BoxKind::Chars("x"), "", {"1", "x", "2", "3"}, "1x2", 0},
      {"a unit's name only whole", BoxKind::Chars("km"), "12", {"km"}, "12", 0},
      {"a unit's name that fits", BoxKind::Chars("km"), "1", {"km"}, "1km", 0},
      {"the erase key empties the box", BoxKind::Chars(","), "1,5", {"thua"}, "", 0},
      {"the erase key in capitals", BoxKind::Chars(","), "1,5", {"THUA"}, "", 0},
      {"a full box without the walk keeps the input", BoxKind::Chars(""), "123", {"4"}, "123", 0},
      {"a walking box full before the key hands on", BoxKind::Chars("").Walking(), "123", {"4"}, "123", 1},
      {"a walking box the key fills stays", BoxKind::Chars("").Walking(), "12", {"3"}, "123", 0},
      {"moving on when full: the key that fills it", BoxKind::Chars("").PadMovesOnWhenFull(), "12", {"3"}, "123", 1},
      {"moving on when full: a key that does not fill it", BoxKind::Chars("").PadMovesOnWhenFull(), "1", {"2"},
       "12", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = OpenBoxes({c.kind, c.kind});
    s->txtA.SetMaxLength(3);
    s->txtA.SetText(c.before);
    s->txtB.SetText("9");
    Pad(*s, 0, c.keys);
    EXPECT_EQ(s->txtA.Text(), c.textA);
    EXPECT_EQ(s->txtB.Text(), "9");
    EXPECT_EQ(s->CurrentBox, c.current);
    ui::TextBox& now = c.current == 0 ? s->txtA : s->txtB;
    EXPECT_TRUE(now.HasFocus());
    EXPECT_EQ(now.SelStart(), ui::CharCount(now.Text()));
    s->Unload();
  }
  // A pad key that goes in gives the box its colour back; one that does not fit leaves it.
  auto s = OpenBoxes({BoxKind::Chars("")});
  s->txtA.SetMaxLength(2);
  s->txtA.SetText("12");
  s->txtA.SetForeColor(s->Config.wrongColor);
  Pad(*s, 0, {"3"});
  EXPECT_EQ(s->txtA.ForeColor(), s->Config.wrongColor);
  s->txtA.SetText("1");
  Pad(*s, 0, {"3"});
  EXPECT_EQ(s->txtA.Text(), "13");
  EXPECT_EQ(s->txtA.ForeColor(), kCharsTypedColour);
}

TEST_F(FrameCharBoxesTest, AFullBoxLosesAPadKeyWithTheOption) {
  for (const BoxKind& kind : {BoxKind::Chars(",").FullBoxLosesPadKey(),
                              BoxKind::Chars(",").PadMovesOnWhenFull().FullBoxLosesPadKey()}) {
    SCOPED_TRACE(kind.padMovesOnWhenFull);
    auto s = OpenBoxes({kind, kind});
    s->txtA.SetMaxLength(3);
    s->txtA.SetText("1,5");
    s->txtA.SetForeColor(s->Config.wrongColor);
    s->txtA.SetFocus();
    s->txtA.SetSelStart(1);
    Pad(*s, 0, {"7"});
    EXPECT_EQ(s->txtA.Text(), "1,5");
    EXPECT_EQ(s->txtA.SelStart(), 1) << "the caret stays";
    EXPECT_EQ(s->txtA.ForeColor(), s->Config.wrongColor);
    EXPECT_EQ(s->CurrentBox, 0);
    s->txtA.SetText("1,");  // a key that fills the box still goes in, and on with PadMovesOnWhenFull
    Pad(*s, 0, {"2"});
    EXPECT_EQ(s->txtA.Text(), "1,2");
    EXPECT_EQ(s->CurrentBox, kind.padMovesOnWhenFull ? 1 : 0);
    Pad(*s, 0, {"thua"});  // the erase key empties a full box all the same
    EXPECT_EQ(s->txtA.Text(), "");
    s->Unload();
  }
}

TEST_F(FrameCharBoxesTest, AFullCharsBoxHandsATypedKeyOnAndWaitsAfterACheck) {
  const BoxKind kind = BoxKind::Chars("+", KeyWait::AfterCheck).WalkingToEnd();
  auto s = OpenBoxes({kind, kind});
  s->txtA.SetMaxLength(2);
  s->txtB.SetText("45");
  driver.Type(*s, "txtA", "1+2");  // "2" finds box 0 full: lost, the input at the end of box 1
  EXPECT_EQ(s->txtA.Text(), "1+");
  EXPECT_EQ(s->txtB.Text(), "45");
  EXPECT_EQ(s->CurrentBox, 1);
  EXPECT_EQ(s->txtB.SelStart(), 2);
  s->swfdayso.SetVisible(false);  // after a check, until Reset
  driver.Type(*s, "txtB", "6");
  Pad(*s, 1, {"7"});
  EXPECT_EQ(s->txtB.Text(), "45");
}

}  // namespace
}  // namespace ard::frametest
