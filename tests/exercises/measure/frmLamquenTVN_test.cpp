// Getting to know money: the wallet's slot rules (covering, refusing, taking out, freeing), the
// counting draw over many seeds (every note and coin shown and counted), the screen played from
// its action code, the wallet game with real drags (the half-width bound, the lower index first,
// the arrows), the check with an empty wallet, and the problem of the sub-code without a kind.
#include "tests/exercises/measure/measure_support.h"

#include <utility>

#include "exercises/measure/MoneyPictures.h"
#include "exercises/measure/Wallet.h"
#include "exercises/measure/frmLamquenTVN.h"
#include "platform/ui/Fonts.h"
#include "problems/draw/Random.h"
#include "state/DispatchState.h"

namespace ard::measuretest {
namespace {

using money::Wallet;

TEST(Wallet, SlotsCoverRefuseAndFree) {
  Wallet w;
  w.Empty();
  // A note in the right half of row 0 covers coin slots 3 and 6; coin slot 0 stays free.
  EXPECT_EQ(w.DropNote({0}, 500), 0);
  EXPECT_EQ(w.DropCoin({3}, 200), -1);
  EXPECT_EQ(w.DropCoin({6, 0}, 200), 0) << "a covered slot is passed over";
  EXPECT_EQ(w.DropNote({5}, 100), -1) << "the row's other note slot is excluded";
  EXPECT_EQ(w.Total(), 700);
  // A note refused where a coin lies under it; taking the coin out frees that note slot only.
  EXPECT_EQ(w.DropCoin({4}, 1000), 4);
  EXPECT_EQ(w.DropNote({1}, 200), -1);
  EXPECT_EQ(w.DropNote({4}, 200), -1);
  EXPECT_TRUE(w.TakeCoin(4));
  EXPECT_EQ(w.NoteTag(1), 0);
  EXPECT_EQ(w.DropNote({1}, 200), 1);
  EXPECT_TRUE(w.TakeCoin(0));
  EXPECT_EQ(w.NoteTag(1), 1) << "a coin of another row leaves the note alone";
  // Taking a note out frees its row.
  EXPECT_TRUE(w.TakeNote(0));
  EXPECT_EQ(w.DropCoin({3}, 500), 3);
  EXPECT_FALSE(w.TakeNote(0)) << "an empty slot gives nothing back";
  EXPECT_EQ(w.Total(), 700);
  EXPECT_EQ(w.DropCoin({7, 8}, 200), 8) << "slot 7 is covered by the note of row 1";
}

TEST(Wallet, CountingShowsEveryPieceOverManySeeds) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SeedRandom(seed);
    Wallet w;
    w.FreeForCounting();
    double drawn = 0;
    for (double note : {500.0, 20000.0, 100.0}) {
      EXPECT_GE(w.PlaceNote(note), 0) << "seed " << seed;
      drawn += note;
    }
    for (double coin : {200.0, 5000.0, 1000.0}) {
      EXPECT_GE(w.PlaceCoin(coin), 0) << "seed " << seed;
      drawn += coin;
    }
    int notes = 0, coins = 0;
    double shown = 0;
    bool rows[3] = {false, false, false};
    for (int n = 0; n < Wallet::kNoteSlots; ++n)
      if (w.NoteShown(n)) {
        ++notes;
        shown += w.NoteValue(n);
        EXPECT_FALSE(rows[Wallet::RowOfNote(n)]) << "one note a row";
        rows[Wallet::RowOfNote(n)] = true;
      }
    for (int c = 0; c < Wallet::kCoinSlots; ++c)
      if (w.CoinShown(c)) {
        ++coins;
        shown += w.CoinValue(c);
      }
    EXPECT_EQ(notes, 3);
    EXPECT_EQ(coins, 3);
    EXPECT_EQ(shown, drawn);
    EXPECT_EQ(w.Total(), drawn);
  }
}

int ShownSlots(const frmLamquenTVN& s) {
  int n = 0;
  for (const ui::Image& i : s.Imgvx) n += i.Picture() ? 1 : 0;
  for (const ui::Image& i : s.Imgvg) n += i.Picture() ? 1 : 0;
  return n;
}

TEST_F(MeasureTest, GettingToKnowPlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmLamquenTVN>("MO2216", [&](frmLamquenTVN& s) {
    EXPECT_EQ(gProblem.ProblemType, 2);
    EXPECT_FALSE(s.ImgNextg.Visible());
    const int size = gProblem.ProblemSize;
    EXPECT_EQ(ShownSlots(s), size == 1 ? 6 : size == 2 ? 3 : 9);
    const std::string total = money::Digits(s.MoneyTotal());
    Type(total + "1");
    EXPECT_EQ(s.txtda[0].Text(), total);
    Png(s, "lamquen_MO2216");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(MeasureTest, GettingToKnowWalletGameWithDrags) {
  gSettings.ShowSolutionFlag = true;
  Play<frmLamquenTVN>("MO2217", [&](frmLamquenTVN& s) {
    ASSERT_EQ(gProblem.ProblemType, 1);
    ASSERT_TRUE(s.ImgDragx[0].Visible());
    // An empty wallet and an empty box: Check does nothing.
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    // Drags a picture by (dx, dy) twips from its home.
    auto drag = [&](ui::Image& img, int dx, int dy) {
      const float x = static_cast<float>(img.Left() + 100 + dx), y = static_cast<float>(img.Top() + 100 + dy);
      driver.MouseDown(img, ui::kLeftButton, 0, 100, 100);
      driver.MouseMove(s.Pic, ui::kLeftButton, 0, x, y);  // the picture holds the mouse
      driver.MouseUp(s.Pic, ui::kLeftButton, 0, x, y);
    };
    const double coin = s.OfferedCoins()[0];
    ui::Image& home = s.ImgDragx[0];
    const int h = home.Width() / 2;
    // Exactly half a width from slot 0 still lands; one twip further does not.
    drag(home, s.Imgvx[0].Left() - home.Left() + h + 1, s.Imgvx[0].Top() - home.Top());
    EXPECT_EQ(s.MoneyTotal(), 0);
    drag(home, s.Imgvx[0].Left() - home.Left() + h, s.Imgvx[0].Top() - home.Top());
    EXPECT_EQ(s.MoneyTotal(), coin);
    EXPECT_EQ(s.Imgvx[0].Tag(), "1");
    EXPECT_EQ(home.Left(), s.ShDragX[0].Left() + 30) << "the picture goes home";
    // A note on row 0's right half; then the coin in the middle of row 0 is refused.
    const double note = s.OfferedNotes()[0];
    drag(s.ImgDragG[0], s.Imgvg[0].Left() - s.ImgDragG[0].Left(), s.Imgvg[0].Top() - s.ImgDragG[0].Top());
    EXPECT_EQ(s.MoneyTotal(), coin + note);
    drag(home, s.Imgvx[3].Left() - home.Left(), s.Imgvx[3].Top() - home.Top());
    EXPECT_EQ(s.MoneyTotal(), coin + note);
    EXPECT_EQ(s.txtda[0].MaxLength(), static_cast<int>(money::Digits(coin + note).size()));
    Png(s, "lamquen_game");
    // Taking the note out by a click.
    driver.Click(s.Imgvg[0]);
    EXPECT_EQ(s.MoneyTotal(), coin);
    Type(money::Digits(coin + 5));
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblda[5].Visible());
    EXPECT_EQ(s.lblda[5].Caption(), money::Digits(coin));
    // "đồng" stands a blank apart from the amount and from the box, as written ("1200 đồng").
    for (const auto& [before, unit] : {std::pair<const ui::Control*, const ui::Label*>{&s.lblda[5], &s.lblda[6]},
                                       std::pair<const ui::Control*, const ui::Label*>{&s.txtda[0], &s.lblda[0]}}) {
      EXPECT_GE(unit->Left() - (before->Left() + before->Width()), ui::TextWidthTwips(unit->Font(), " "))
          << unit->Name() << unit->Index();
    }
    Png(s, "lamquen_solution");
    // While the feedback shows, nothing moves in or out.
    drag(home, s.Imgvx[1].Left() - home.Left(), s.Imgvx[1].Top() - home.Top());
    driver.Click(s.Imgvx[0]);
    EXPECT_EQ(s.MoneyTotal(), coin);
    Press(s, kReset);
    EXPECT_EQ(s.MoneyTotal(), coin) << "Reset keeps the wallet";
  });
}

TEST_F(MeasureTest, GettingToKnowArrowsAndEmptyWalletAnswerZero) {
  Play<frmLamquenTVN>("MO2217", [&](frmLamquenTVN& s) {
    Give(s, [] {
      gProblem.ProblemType = 1;
      gProblem.ProblemSize = 1;
      gProblem.MonthNumber = 1;
      gProblem.ValueList = {200, 500, 500};
      gProblem.YearNumber = 1;
      gProblem.ChoiceList = {100, 200, 500, 1000};
    });
    EXPECT_EQ(openedCode, "08");
    using A = std::array<double, 3>;
    EXPECT_EQ(s.OfferedCoins(), (A{200, 500, 500}));
    driver.Click(s.ImgNextx);
    EXPECT_EQ(s.OfferedCoins(), (A{500, 500, 200}));
    driver.Click(s.ImgNextx);
    EXPECT_EQ(s.OfferedCoins(), (A{500, 200, 500}));
    driver.Click(s.ImgNextx);
    EXPECT_EQ(s.OfferedCoins(), (A{200, 500, 200}));
    driver.Click(s.ImgNextg);
    EXPECT_EQ(s.OfferedNotes(), (A{200, 500, 1000}));
    Type("0");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "an empty wallet holds 0 đồng";
    // Teacher data without coins hides them.
    Give(s, [] {
      gProblem.ProblemType = 1;
      gProblem.MonthNumber = 0;
      gProblem.YearNumber = 1;
      gProblem.ChoiceList = {100, 200, 500};
    });
    EXPECT_FALSE(s.ImgDragx[0].Visible());
    EXPECT_TRUE(s.ImgDragG[0].Visible());
  });
}

TEST_F(MeasureTest, GettingToKnowEverySubCodeShowsAProblem) {
  gFrame.LimitProblems = false;
  Play<frmLamquenTVN>("TVN2201", [&](frmLamquenTVN& s) {
    for (const char* code : {"TVN2201", "TVN3201", "TVN3210", "MO2215", "MO2216", "MO2217", "TVNS5203"}) {
      gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        if (s.ImgNextg.Visible()) {  // the game: the offered money shows
          EXPECT_TRUE(s.ImgDragx[0].Visible());
          EXPECT_TRUE(s.ImgDragG[2].Visible());
          EXPECT_EQ(ShownSlots(s), 0);
          continue;
        }
        const int size = gProblem.ProblemSize;
        EXPECT_EQ(ShownSlots(s), size == 1 ? 6 : size == 2 ? 3 : 9) << "no piece is dropped";
        double shown = 0;
        for (const ui::Image& i : s.Imgvx) shown += i.Picture() ? s.WalletState().CoinValue(i.Index()) : 0;
        for (const ui::Image& i : s.Imgvg) shown += i.Picture() ? s.WalletState().NoteValue(i.Index()) : 0;
        EXPECT_EQ(shown, s.MoneyTotal());
        EXPECT_GT(s.MoneyTotal(), 0);
        EXPECT_EQ(s.txtda[0].MaxLength(), static_cast<int>(money::Digits(s.MoneyTotal()).size()));
        EXPECT_EQ(FirstOverlap({&s.lblCauhoi[0], &s.txtda[0], &s.lblda[0], &s.Shape1}), "");
        Press(s, kHint);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      Png(s, std::string("lamquen_") + code);
    }
  });
}

}  // namespace
}  // namespace ard::measuretest
