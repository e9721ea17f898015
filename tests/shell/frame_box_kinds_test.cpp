// The answer-box kinds the frame types: keys and pad keys by kind, the walk of a full box, the
// wait after a check, clearing and colouring.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame_support.h"
#include "platform/ui/App.h"

namespace ard::frametest {
namespace {

constexpr uint32_t kTypedColour = 0x00C000;

class FrameBoxKindsTest : public FrameTest {
 protected:
  // Three boxes of the kinds, expecting "12", "3,5" and "<".
  std::shared_ptr<frmBoxes> OpenKinds(std::vector<BoxKind> kinds, FrameConfig config = {}) {
    auto screen = std::make_shared<frmBoxes>("frmKinds", std::move(kinds), kTypedColour,
                                             std::vector<std::string>{"12", "3,5", "<"}, std::move(config), 3);
    screen->Show();
    return screen;
  }
  static void Pad(frmBoxes& s, int box, const std::vector<std::string>& keys) { s.Pad(box, keys); }
  static ui::TextBox& BoxAt(frmBoxes& s, int box) { return s.BoxAt(box); }
};

TEST_F(FrameBoxKindsTest, KeysGoInOnlyWhenTheKindTakesThem) {
  const struct {
    const char* what;
    BoxKind kind;
    int maxLength;
    const char* typed;
    const char* text;
  } cases[] = {
      {"digits up to the kind's length", BoxKind::Digits(2), 0, "1a2.3", "12"},
      {"digits up to the box's MaxLength", BoxKind::Digits(), 3, "98-765", "987"},
      {"backspace is the box's own editing", BoxKind::Digits(2), 0, "12\b3", "13"},
      {"a decimal: '.' is the comma", BoxKind::Decimal(), 0, "3.5x", "3,5"},
      {"a decimal held to the box's MaxLength", BoxKind::Decimal(), 4, "12,345", "12,3"},
      {"one sign of three", BoxKind::Sign(), 1, "a7>=", ">"},
      {"letters: no digit, no Enter", BoxKind::Letters(), 0, "ba3 m\nươi", "ba mươi"},
      {"words: no mark digit 1 to 8, but 0 and 9", BoxKind::Words(), 0, "S1a8i9 0", "Sai9 0"},
      // Chars: the digits and the keys it lists, written as its remap says.
      {"signs written as the remap says", BoxKind::Chars("+-*/").Remap("*x/:"), 0, "1*2/3+4-5", "1x2:3+4-5"},
      {"a key written by the remap is not taken when typed itself", BoxKind::Chars("*/").Remap("*x/:"), 0, "x:7",
       "7"},
      {"listed keys the remap leaves alone", BoxKind::Chars("x.,/").Remap("/:.,"), 0, "2x3.5/", "2x3,5:"},
      {"letters and brackets", BoxKind::Chars("kmd()"), 0, "(km)2Ma", "(km)2"},
      {"held to the box's MaxLength", BoxKind::Chars(":,"), 4, "1:2,34", "1:2,"},
      {"held to the kind's length", [] {
         BoxKind kind = BoxKind::Chars(",");
         kind.length = 3;
         return kind;
       }(),
       0, "1,234", "1,2"},
      {"chars: backspace is the box's own editing", BoxKind::Chars("+"), 0, "1+\b2", "12"},
      {"chars: no Enter", BoxKind::Chars("+"), 0, "1\n2", "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = OpenKinds({c.kind});
    s->txtA.SetMaxLength(c.maxLength);
    s->txtA.SetMultiLine(true);  // Enter would go in but for the kind
    driver.Type(*s, "txtA", c.typed);
    EXPECT_EQ(s->txtA.Text(), c.text);
    s->Unload();
  }
}

TEST_F(FrameBoxKindsTest, AScreensRuleRefusesKeysTheKindWouldTake) {
  // Box 0: one comma at most; box 1: a sign only in an empty box.
  std::shared_ptr<frmBoxes> s;
  const auto has = [&](int box, char c) { return s->BoxAt(box).Text().find(c) != std::string::npos; };
  const BoxKind oneComma = BoxKind::Decimal().Only([&](int box, int key) { return key != ',' || !has(box, ','); });
  const BoxKind signWhenEmpty = BoxKind::Sign().Only([&](int box, int) { return s->BoxAt(box).Text().empty(); });
  s = OpenKinds({oneComma.RefusedKeyCaretToEnd(), signWhenEmpty});
  s->txtA.SetMaxLength(6);
  driver.Type(*s, "txtA", "1.5,7x");
  EXPECT_EQ(s->txtA.Text(), "1,57");
  s->txtA.SetSelStart(1);
  driver.Type(*s, "txtA", ",");
  EXPECT_EQ(s->txtA.Text(), "1,57");
  EXPECT_EQ(s->txtA.SelStart(), 4);  // refused by the rule as a key the kind does not take
  driver.Type(*s, "txtB", "<>=");
  EXPECT_EQ(s->txtB.Text(), "<");
  s->Unload();
}

TEST_F(FrameBoxKindsTest, PadKeysGoInByKind) {
  const struct {
    const char* what;
    BoxKind kind;
    int maxLength;
    std::vector<std::string> keys;
    const char* text;
  } cases[] = {
      {"digits while they fit", BoxKind::Digits(2), 0, {"1", "2", "3"}, "12"},
      {"a decimal while it fits", BoxKind::Decimal(), 4, {"3", ",", "5", "7", "8"}, "3,57"},
      {"the erase key empties a decimal", BoxKind::Decimal(), 4, {"3", ",", "thua"}, ""},
      {"a sign key replaces the sign", BoxKind::Sign(), 1, {"<", ">"}, ">"},
      {"the last key wins in a one-digit box", BoxKind::Digits(1).LastKeyWins(), 0, {"1", "2"}, "2"},
      {"the last key wins only in a one-digit box", BoxKind::Digits(2).LastKeyWins(), 0, {"1", "2", "3"}, "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = OpenKinds({BoxKind::Digits(2), c.kind});
    s->txtB.SetMaxLength(c.maxLength);
    Pad(*s, 1, c.keys);
    EXPECT_EQ(s->txtB.Text(), c.text);
    EXPECT_TRUE(s->txtB.HasFocus());
    EXPECT_EQ(s->txtB.SelStart(), ui::CharCount(s->txtB.Text()));
    EXPECT_EQ(s->txtA.Text(), "");
    s->Unload();
  }
}

TEST_F(FrameBoxKindsTest, ALettersOrWordsBoxTakesNoPadKey) {
  for (const BoxKind& kind : {BoxKind::Letters(), BoxKind::Words()}) {
    SCOPED_TRACE(static_cast<int>(kind.type));
    auto s = OpenKinds({kind, kind});
    s->txtA.SetText("ba");
    Pad(*s, 0, {"1", "a"});
    EXPECT_EQ(s->txtA.Text(), "ba");
    EXPECT_EQ(s->txtB.Text(), "");
    EXPECT_EQ(s->CurrentBox, 0);
    s->Unload();
  }
}

TEST_F(FrameBoxKindsTest, AWordsBoxTakesEnterAsAnyOtherKey) {
  auto s = OpenKinds({BoxKind::Words(), BoxKind::Words()});
  s->txtA.SetText("ab");
  s->txtA.SetForeColor(s->Config.wrongColor);
  driver.Type(*s, "txtA", "\n");  // a one-line box writes nothing, but the key was taken
  EXPECT_EQ(s->txtA.Text(), "ab");
  EXPECT_EQ(s->txtA.ForeColor(), kTypedColour);
  EXPECT_EQ(s->CurrentBox, 0);
}

// Where the input goes when a key or pad key meets a full box, by the options of the walk.
TEST_F(FrameBoxKindsTest, TheWalksOptionsSayWhereTheInputGoes) {
  const struct {
    const char* what;
    BoxKind kind;
    const char* textB;  // box 1's text before the keys
    const char* typed;  // into box 0, which holds "1" (full for a one-digit box)
    const char* textA;
    int current;
    int caret;  // in the current box
  } cases[] = {
      {"a key's walk: the caret at the start", BoxKind::Digits(1).Walking(), "78", "2", "1", 1, 0},
      {"walking to the end: the caret at the end", BoxKind::Digits(1).WalkingToEnd(), "78", "2", "1", 1, 2},
      {"Enter goes on from a box that has room", BoxKind::Letters().EnterMovesOn(), "xy", "a\n", "1a", 1, 0},
      {"Enter goes on to the end", BoxKind::Letters().WalkingToEnd().EnterMovesOn(), "xy", "\n", "1", 1, 2},
      {"without the option Enter stays", BoxKind::Letters().Walking(), "xy", "\n", "1", 0, 1},
      {"Enter with Words goes on", BoxKind::Words().Walking().EnterMovesOn(), "xy", "\n", "1", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = OpenKinds({c.kind, c.kind, c.kind});
    for (ui::TextBox* box : {&s->txtA, &s->txtB, &s->txtC}) box->SetMaxLength(c.kind.type == BoxType::Digits ? 0 : 4);
    s->txtA.SetText("1");
    s->txtB.SetText(c.textB);
    s->txtA.SetFocus();
    s->txtA.SetSelStart(1);
    driver.TypeHere(c.typed);
    EXPECT_EQ(s->txtA.Text(), c.textA);
    EXPECT_EQ(s->txtB.Text(), c.textB);
    EXPECT_EQ(s->CurrentBox, c.current);
    ui::TextBox& now = BoxAt(*s, c.current);
    EXPECT_TRUE(now.HasFocus());
    EXPECT_EQ(now.SelStart(), c.caret);
    s->Unload();
  }
  // Enter in the last box has nowhere to go: it is lost.
  const BoxKind enter = BoxKind::Letters().EnterMovesOn();
  auto last = OpenKinds({enter, enter, enter});
  last->txtC.SetMultiLine(true);
  driver.Type(*last, "txtC", "a\nb");
  EXPECT_EQ(last->txtC.Text(), "ab");
  EXPECT_EQ(last->CurrentBox, 2);
}

TEST_F(FrameBoxKindsTest, AKeyOverASelectionOfAFullBoxReplacesItWithTheOption) {
  for (const bool option : {false, true}) {
    SCOPED_TRACE(option);
    const BoxKind kind = option ? BoxKind::Digits(2).KeyReplacesSelection() : BoxKind::Digits(2);
    auto s = OpenKinds({kind, kind});
    s->txtA.SetText("12");
    s->txtA.SetForeColor(s->Config.wrongColor);
    s->txtA.SetFocus();
    s->txtA.SetSelStart(0);
    s->txtA.SetSelLength(1);
    driver.TypeHere("5");
    EXPECT_EQ(s->txtA.Text(), option ? "52" : "12");
    EXPECT_EQ(s->txtA.ForeColor(), s->Config.wrongColor) << "a full box keeps its colour";
    s->txtA.SetSelStart(2);  // no selection: the full box loses the key
    driver.TypeHere("6");
    EXPECT_EQ(s->txtA.Text(), option ? "52" : "12");
    EXPECT_EQ(s->CurrentBox, 0);
    s->txtA.SetText("1");  // with room the key goes in where the caret is and gives the colour back
    s->txtA.SetSelStart(0);
    driver.TypeHere("7");
    EXPECT_EQ(s->txtA.Text(), "71");
    EXPECT_EQ(s->txtA.ForeColor(), kTypedColour);
    s->Unload();
  }
}

TEST_F(FrameBoxKindsTest, APadKeyThatFillsTheBoxMovesOnWithTheOption) {
  const BoxKind kind = BoxKind::Digits(2).PadMovesOnWhenFull();
  auto s = OpenKinds({kind, kind, kind});
  s->txtB.SetText("9");
  Pad(*s, 0, {"1"});
  EXPECT_EQ(s->txtA.Text(), "1");
  EXPECT_EQ(s->CurrentBox, 0);
  EXPECT_EQ(s->txtA.SelStart(), 1);
  s->PadKey("2");  // fills box 0: on to box 1, the caret at its end
  EXPECT_EQ(s->txtA.Text(), "12");
  EXPECT_EQ(s->CurrentBox, 1);
  EXPECT_TRUE(s->txtB.HasFocus());
  EXPECT_EQ(s->txtB.SelStart(), 1);
  Pad(*s, 0, {"3"});  // a full box hands the key on untyped
  EXPECT_EQ(s->txtA.Text(), "12");
  EXPECT_EQ(s->txtB.Text(), "9");
  EXPECT_EQ(s->CurrentBox, 1);
  s->txtC.SetText("45");
  s->txtA.SetFocus();
  Pad(*s, 2, {"6"});  // the last box full: the key is lost, the input there with the caret at its end
  EXPECT_EQ(s->txtC.Text(), "45");
  EXPECT_EQ(s->CurrentBox, 2);
  EXPECT_TRUE(s->txtC.HasFocus());
  EXPECT_EQ(s->txtC.SelStart(), 2);

  // Without the option a pad key that fills the box stays there.
  auto still = OpenKinds({BoxKind::Digits(2), BoxKind::Digits(2)});
  Pad(*still, 0, {"1", "2"});
  EXPECT_EQ(still->CurrentBox, 0);
  EXPECT_TRUE(still->txtA.HasFocus());
}

TEST_F(FrameBoxKindsTest, AWalkingBoxHandsAFullBoxsInputOn) {
  const BoxKind walking = BoxKind::Digits(1).Walking();
  auto s = OpenKinds({walking, walking, walking});
  driver.Type(*s, "txtA", "123");  // "2" finds box 0 full: lost, the input in box 1
  EXPECT_EQ(s->txtA.Text(), "1");
  EXPECT_EQ(s->txtB.Text(), "3");
  EXPECT_EQ(s->CurrentBox, 1);

  Pad(*s, 0, {"4"});  // the full box 0 hands the pad key's input on, untyped
  EXPECT_EQ(s->txtA.Text(), "1");
  EXPECT_EQ(s->txtB.Text(), "3");
  EXPECT_EQ(s->CurrentBox, 1);
  EXPECT_TRUE(s->txtB.HasFocus());

  s->txtC.SetVisible(false);  // a hidden box is no step of the walk
  driver.Type(*s, "txtB", "5");
  EXPECT_EQ(s->CurrentBox, 1);
  EXPECT_EQ(s->txtB.Text(), "3");
  Pad(*s, 2, {"6"});  // nor does it take a pad key
  EXPECT_EQ(s->txtC.Text(), "");

  // A walking sign box is full at its MaxLength.
  const BoxKind sign = BoxKind::Sign().Walking();
  auto signs = OpenKinds({sign, sign});
  for (ui::TextBox* box : {&signs->txtA, &signs->txtB}) box->SetMaxLength(1);
  driver.Type(*signs, "txtA", "<>=");
  EXPECT_EQ(signs->txtA.Text(), "<");
  EXPECT_EQ(signs->txtB.Text(), "=");

  // Without the walk a full box only swallows the key.
  auto still = OpenKinds({BoxKind::Digits(1), BoxKind::Digits(1)});
  driver.Type(*still, "txtA", "12");
  EXPECT_EQ(still->txtA.Text(), "1");
  EXPECT_EQ(still->txtB.Text(), "");
  EXPECT_EQ(still->CurrentBox, 0);
}

TEST_F(FrameBoxKindsTest, AToAnswerBoxTakesKeysAtTheEndAndMovesOnAtItsAnswersLength) {
  const BoxKind toAnswer = BoxKind::Digits().ToAnswer();
  auto s = OpenKinds({toAnswer, toAnswer, toAnswer});
  driver.Type(*s, "txtA", "1");
  EXPECT_EQ(s->txtA.SelStart(), 1);
  s->txtA.SetSelStart(0);
  driver.TypeHere("2");  // at the end whatever the caret; "12" is the answer's length
  EXPECT_EQ(s->txtA.Text(), "12");
  EXPECT_EQ(s->CurrentBox, 1);
  EXPECT_TRUE(s->txtB.HasFocus());
  EXPECT_EQ(s->txtB.SelStart(), 0);

  driver.Type(*s, "txtC", "x");  // a key the box does not take leaves the current box
  EXPECT_EQ(s->CurrentBox, 1);
  driver.TypeHere("78");  // the last box has nowhere to go: it grows, the caret at its end
  EXPECT_EQ(s->txtC.Text(), "78");
  EXPECT_EQ(s->CurrentBox, 2);
  EXPECT_EQ(s->txtC.SelStart(), 2);

  s->txtB.SetText(" 3");  // the length is counted on the trimmed text
  driver.Type(*s, "txtB", "4");
  EXPECT_EQ(s->txtB.Text(), " 34");
  EXPECT_EQ(s->CurrentBox, 1);
  driver.TypeHere("5");
  EXPECT_EQ(s->CurrentBox, 2);

  // The box's MaxLength still holds it (the key is lost, no move).
  auto held = OpenKinds({toAnswer, toAnswer});
  held->txtA.SetMaxLength(1);
  driver.Type(*held, "txtA", "12");
  EXPECT_EQ(held->txtA.Text(), "1");
  EXPECT_EQ(held->CurrentBox, 0);
}

TEST_F(FrameBoxKindsTest, AToAnswerBoxTakesPadKeysUpToItsAnswersLength) {
  const BoxKind toAnswer = BoxKind::Digits().ToAnswer();
  auto s = OpenKinds({toAnswer, toAnswer, toAnswer});
  s->txtA.SetText(" 1");
  Pad(*s, 0, {"2"});  // onto the trimmed text; holding the answer's length it stays
  EXPECT_EQ(s->txtA.Text(), "12");
  EXPECT_EQ(s->CurrentBox, 0);
  EXPECT_EQ(s->txtA.SelStart(), 2);
  Pad(*s, 0, {"3"});  // a box that holds its answer loses the key, the input goes on
  EXPECT_EQ(s->txtA.Text(), "12");
  EXPECT_EQ(s->CurrentBox, 1);
  EXPECT_TRUE(s->txtB.HasFocus());
  EXPECT_EQ(s->txtB.SelStart(), 0);

  Pad(*s, 2, {"<", "9"});  // the last box: the key is lost, the caret at its end
  EXPECT_EQ(s->txtC.Text(), "<");
  EXPECT_EQ(s->CurrentBox, 2);
  EXPECT_EQ(s->txtC.SelStart(), 1);
}

TEST_F(FrameBoxKindsTest, KeysWaitAfterACheckAsTheKindSays) {
  const struct {
    const char* what;
    KeyWait wait;
    bool heldAfterFeedbackHides;
  } cases[] = {
      {"while the feedback picture shows", KeyWait::Feedback, false},
      {"from the check until Reset", KeyWait::AfterCheck, true},
  };
  // The frame's own hold of the boxes while the feedback shows is off: the kind's wait alone.
  FrameConfig config;
  config.swallowKeysDuringFeedback = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = OpenKinds({BoxKind::Digits(2, c.wait), BoxKind::Decimal(c.wait), BoxKind::Sign(c.wait)}, config);
    driver.Type(*s, "txtA", "1");
    s->CheckAnswer();  // wrong: the feedback shows, the pad hides
    ASSERT_TRUE(s->imgWR.Visible());
    driver.Type(*s, "txtA", "2");
    Pad(*s, 0, {"2"});
    EXPECT_EQ(s->txtA.Text(), "1");

    s->imgWR.SetVisible(false);
    driver.Type(*s, "txtA", "2");
    EXPECT_EQ(s->txtA.Text(), c.heldAfterFeedbackHides ? "1" : "12");

    s->ResetAnswers();
    driver.Type(*s, "txtA", "2");
    EXPECT_EQ(s->txtA.Text(), "2");
    s->Unload();
  }
}

TEST_F(FrameBoxKindsTest, AFeedbackWaitHoldsWhileItsPartOfTheFeedbackShows) {
  const struct {
    KeyWait wait;
    bool heldByMovie, heldByPicture;
  } cases[] = {
      {KeyWait::Feedback, false, true},
      {KeyWait::AnyFeedback, true, true},
      {KeyWait::FeedbackMovie, true, false},
      {KeyWait::Never, false, false},
  };
  FrameConfig config;
  config.swallowKeysDuringFeedback = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.wait));
    auto s = OpenKinds({BoxKind::Digits(3, c.wait), BoxKind::Decimal(c.wait), BoxKind::Sign(c.wait)}, config);
    for (const bool movie : {true, false}) {
      s->txtA.SetText("1");
      s->txtA.SetSelStart(1);
      s->swfWR.SetVisible(movie);
      s->imgWR.SetVisible(!movie);
      driver.Type(*s, "txtA", "2");
      EXPECT_EQ(s->txtA.Text(), (movie ? c.heldByMovie : c.heldByPicture) ? "1" : "12") << (movie ? "movie" : "picture");
    }
    s->Unload();
  }
}

TEST_F(FrameBoxKindsTest, AKeyTheBoxTakesGivesItsColourBackAndClearingEmptiesIt) {
  // Once the feedback has gone, the keys are free while the boxes are still marked.
  FrameConfig config;
  config.swallowKeysDuringFeedback = false;
  for (const BoxKind& kind : {BoxKind::Digits(2), BoxKind::Decimal(), BoxKind::Sign(), BoxKind::Letters()}) {
    SCOPED_TRACE(static_cast<int>(kind.type));
    auto s = OpenKinds({kind, kind, kind}, config);
    const bool letters = kind.type == BoxType::Letters;
    for (int i = 0; i < 3; ++i) BoxAt(*s, i).SetMaxLength(2);
    for (int box = 0; box < 3; ++box) {
      if (letters)
        BoxAt(*s, box).SetText("x");
      else
        Pad(*s, box, {"9"});
    }
    s->CheckAnswer();
    s->imgWR.SetVisible(false);
    for (int box = 0; box < 3; ++box) EXPECT_EQ(BoxAt(*s, box).ForeColor(), s->Config.wrongColor) << box;

    const char* taken = kind.type == BoxType::Sign ? "<" : letters ? "a" : "1";
    ui::TextBox& box = BoxAt(*s, 2);
    box.SetText("");
    driver.Type(*s, "txtC", letters ? "5" : "x");  // a key it does not take leaves the mark
    EXPECT_EQ(box.ForeColor(), s->Config.wrongColor);
    driver.Type(*s, "txtC", taken);
    EXPECT_EQ(box.ForeColor(), kTypedColour);
    EXPECT_EQ(box.Text(), taken);

    Pad(*s, 0, {"1"});  // a pad key gives its box the colour back too, but a letters box takes none
    EXPECT_EQ(s->txtA.ForeColor(), letters ? s->Config.wrongColor : kTypedColour);

    s->ResetAnswers();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(BoxAt(*s, i).Text(), "") << i;
      EXPECT_EQ(BoxAt(*s, i).ForeColor(), kTypedColour) << i;
    }
    s->Unload();
  }
}

}  // namespace
}  // namespace ard::frametest
