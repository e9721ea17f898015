// Measuring segments on squared paper: six segments as long as their lengths say, boxes that
// start with "?", the moves between them, and the screen played from its action codes.
#include "tests/exercises/measure/measure_support.h"

#include "exercises/measure/frmDoDoDai.h"
#include "tests/support/KeyRows.h"
#include "tests/support/Readability.h"

namespace ard::measuretest {
namespace {

class SquaredPaperTest : public MeasureTest {
 protected:
  void Lengths(frmDoDoDai& s, std::array<int, 6> lengths) {
    Give(s, [=] {
      for (size_t i = 0; i < 6; ++i) gProblem.LengthList[i] = static_cast<int16_t>(lengths[i]);
    });
  }
  std::vector<const ui::Control*> BoardItems(const frmDoDoDai& s) {
    std::vector<const ui::Control*> items = {&s.LblYc, &s.Label3[0], &s.Label3[1], &s.Label3[2], &s.Label3[3],
                                             &s.LblMau[0], &s.LblMau[1]};
    for (int i = 0; i < 6; ++i) items.insert(items.end(), {&s.TxtDo[i], &s.LblName[2 * i], &s.LblName[2 * i + 1]});
    return items;
  }
};

TEST_F(SquaredPaperTest, PlayedFromItsActionCodes) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  for (const char* code : {"1241", "M2103", "M2206"})
    PlayCode<frmDoDoDai>(code, [&](frmDoDoDai& s) {
      for (int i = 0; i < 6; ++i) {
        const int length = gProblem.LengthList[static_cast<size_t>(i)];
        EXPECT_EQ(s.LineDo[i].X2() - s.LineDo[i].X1(), 840 * length) << i;
        EXPECT_EQ(s.TxtDo[i].Text(), i == 0 ? "" : "?") << "box 0 has the focus";
      }
      EXPECT_EQ(FirstOverlap(BoardItems(s)), "") << code;
      // Boxes, pad and texts as the default window shows them.
      EXPECT_EQ(SmallBoxes(s), std::vector<std::string>{});
      EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});
      EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
      if (std::string(code) == "1241") Png(s, "DoDoDai_1241");
      // The right lengths by the pad: each full box hands over to the next.
      for (int i = 0; i < 6; ++i) PadKey(s, std::to_string(gProblem.LengthList[static_cast<size_t>(i)]));
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight) << code;
      EXPECT_EQ(gScore.Score, 5);
      gScore.Score = 0;
    });
}

TEST_F(SquaredPaperTest, BoxesMovesChecksAndHints) {
  gSettings.ShowSolutionFlag = true;
  gFrame.LockButtonsAfterCheck = false;
  Play<frmDoDoDai>("1241", [&](frmDoDoDai& s) {
    Lengths(s, {1, 5, 8, 7, 6, 4});
    EXPECT_EQ(s.LineDo[2].X2(), 7210) << "eight squares from 490";
    Png(s, "DoDoDai_longest");
    EXPECT_EQ(FirstOverlap(BoardItems(s)), "");
    // Every box still "?": not answered, nothing happens.
    s.TxtDo[0].SetText("?");
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    // A second digit in a full box moves on without being typed there.
    s.TxtDo[0].SetFocus();
    Type("1x3");
    EXPECT_EQ(s.TxtDo[0].Text(), "1");
    EXPECT_EQ(s.TxtDo[1].Text(), "") << "the focus cleared its \"?\"";
    EXPECT_EQ(s.CurrentBox, 1);
    driver.Key(ui::VK_DOWN);
    EXPECT_EQ(s.CurrentBox, 2);
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, 1);
    Type("5");
    // A wrong check marks the boxes that differ ("?" counts as 0) and shows their numbers.
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_NE(s.TxtDo[0].ForeColor(), 0x8000u);
    EXPECT_EQ(s.TxtDo[2].ForeColor(), 0x8000u);
    EXPECT_FALSE(s.Imgdo[1].Visible());
    EXPECT_TRUE(s.Imgdo[2].Visible());
    EXPECT_EQ(s.Lbldo[5].Caption(), "4");
    EXPECT_TRUE(s.Lbldo[5].Visible());
    Png(s, "DoDoDai_wrong");
    // Reset: "?" everywhere, and the check after it does not score.
    Press(s, kReset);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(s.TxtDo[i].Text(), "?");
    EXPECT_FALSE(s.Imgdo[2].Visible());
    PadChars(s, "158764");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 0);
    // The hint fills the current box and moves on, but not past box 5; each costs a point.
    Lengths(s, {2, 2, 2, 2, 2, 3});
    gScore.Score = 10;
    for (int i = 0; i < 7; ++i) Press(s, kHint);
    EXPECT_EQ(gScore.Score, 3);
    EXPECT_EQ(s.CurrentBox, 5);
    EXPECT_EQ(s.TxtDo[5].Text(), "3");
    EXPECT_EQ(openedMode, 5);
  });
}

// The boxes' keys and pad keys, row by row: one digit a box, a digit on a full box lost and the
// input on to the next box's start (not past box 5), the pad's digit filling the box and handing
// on; a digit in the box that still shows its "?" takes its place.
TEST_F(SquaredPaperTest, BoxKeysAndPadKeys) {
  Play<frmDoDoDai>("1241", [&](frmDoDoDai& s) {
    std::vector<ui::TextBox*> boxes;
    for (int i = 0; i < 6; ++i) boxes.push_back(&s.TxtDo[i]);
    ExpectKeyRows(driver, s, boxes,
                  {
                      {"only a digit goes in", {}, 0, 0, "a,\n3", false, {"3"}, 0, 1},
                      {"a digit on a full box is lost, the next box's start", {"3", "4"}, 0, 1, "5", false, {"3", "4"}, 1, 0},
                      {"a digit on full box 5 is lost there", {"", "", "", "", "", "2"}, 5, 1, "7", false,
                       {"", "", "", "", "", "2"}, 5, 1},
                      {"Backspace edits", {"3"}, 0, 1, "\b", false, {}, 0, 0},
                      {"pad keys fill the boxes one after the other", {}, 0, 0, "1234", true, {"1", "2", "3", "4"}, 4, 0},
                      {"the pad on a full box hands on", {"3"}, 0, 1, "4", true, {"3"}, 1, 0},
                      {"the pad on full box 5 writes nothing", {"", "", "", "", "", "2"}, 5, 0, "7", true,
                       {"", "", "", "", "", "2"}, 5, 1},
                  });
    for (bool pad : {false, true}) {
      SCOPED_TRACE(pad ? "pad" : "key");
      s.TxtDo[0].SetFocus();
      s.TxtDo[0].SetText("?");
      s.TxtDo[0].SetForeColor(0x8000);
      if (pad)
        s.PadKey("4");
      else
        driver.TypeHere("4");
      EXPECT_EQ(s.TxtDo[0].Text(), "4");
      EXPECT_EQ(s.TxtDo[0].ForeColor(), measure::RulerTypedInk());
    }
  });
}

}  // namespace
}  // namespace ard::measuretest
