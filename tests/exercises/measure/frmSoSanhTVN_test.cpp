// Comparing money: the money each side draws from, the sign, the screen played from its action
// code with the pad, a hint before the first check taking that check's points (and Continue's),
// coins, notes and goods laid out inside their frames with at most five a side, goods drawn from
// the whole list (its first good too) and a group without goods showing none, and every sub-code
// drawn many times giving a problem whose sign the pad can give.
#include "tests/exercises/measure/measure_support.h"

#include <set>

#include "exercises/measure/frmSoSanhTVN.h"
#include "state/DispatchState.h"

namespace ard::measuretest {
namespace {

void Compared(int kind, int level, int left, int right, int group = 0) {
  gProblem.PictureKind = static_cast<int16_t>(kind);
  gProblem.UnitLevel = static_cast<int16_t>(level);
  gProblem.ResultMajor = left;
  gProblem.ResultMinor = right;
  gProblem.ProblemSize = static_cast<int16_t>(group);
  gProblem.ValueList = {0, 300, 200, 100, 400, 500, 600};
  gProblem.ChoiceList = {0, 150, 250, 350, 450, 550, 650};
}

std::vector<const ui::Control*> BoardItems(const frmSoSanhTVN& s) {
  std::vector<const ui::Control*> v{&s.lblHoi[0], &s.lblHoi[1], &s.lblHoi[2], &s.txtda};
  for (const auto* imgs : {&s.ImgL, &s.ImgR})
    for (const ui::Image& i : *imgs) v.push_back(&i);
  return v;
}

int Shown(const ui::ControlArray<ui::Image>& imgs) {
  int n = 0;
  for (const ui::Image& i : imgs) n += i.Visible() ? 1 : 0;
  return n;
}

TEST(MoneyComparison, SidesAndSign) {
  EXPECT_EQ(money::ComparedMoney(1, true, 1), (std::vector<double>{200, 500, 1000}));
  EXPECT_EQ(money::ComparedMoney(1, false, 1), (std::vector<double>{200, 500, 1000, 2000, 5000}));
  EXPECT_EQ(money::ComparedMoney(2, true, 1).back(), 1000);
  EXPECT_EQ(money::ComparedMoney(2, true, 2).back(), 10000);
  EXPECT_EQ(money::ComparedMoney(2, false, 1).back(), 50000);
  EXPECT_EQ(money::CompareSign(100, 200), "<");
  EXPECT_EQ(money::CompareSign(700, 700), "=");
  EXPECT_EQ(money::CompareSign(900, 200), ">");
}

// The sign box key by key: only "<", "=" and ">" go in, one at a time; every key (a refused one
// too) leaves the caret at the end and the text blue; a sign for a full box is refused, so the
// sign changes by Backspace or the pad; after a check keys and the pad wait until Reset.
TEST_F(MeasureTest, ComparingSignBoxKeyByKey) {
  constexpr uint32_t kBlue = 0xFF0000;
  Play<frmSoSanhTVN>("TVN3203d", [&](frmSoSanhTVN& s) {
    ui::TextBox& box = s.txtda;
    box.SetFocus();
    Type("a1<");
    EXPECT_EQ(box.Text(), "<");
    EXPECT_EQ(box.ForeColor(), kBlue);
    box.SetSelStart(0);
    Type(">");
    EXPECT_EQ(box.Text(), "<") << "a full box refuses a second sign";
    EXPECT_EQ(box.SelStart(), 1);
    box.SetSelStart(0);
    Type("x");
    EXPECT_EQ(box.SelStart(), 1) << "a refused key leaves the caret at the end";
    box.SetSelStart(0);
    Type("\b=");
    EXPECT_EQ(box.Text(), "=") << "Backspace takes off the sign wherever the caret stood";
    box.SetForeColor(0);
    PadKey(s, ">");
    EXPECT_EQ(box.Text(), ">");
    EXPECT_EQ(box.ForeColor(), kBlue);
    Press(s, kCheck);
    box.SetFocus();
    Type("\b");
    EXPECT_FALSE(s.swfdayso.Visible());
    s.PadKey("<");
    EXPECT_EQ(box.Text(), ">") << "keys wait after a check";
    Press(s, kReset);
    Type("=");
    EXPECT_EQ(box.Text(), "=");
  });
}

TEST_F(MeasureTest, ComparingPlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmSoSanhTVN>("TVN3203d", [&](frmSoSanhTVN& s) {
    EXPECT_EQ(gProblem.PictureKind, 4);
    EXPECT_TRUE(s.lblvalueTien[0].Visible());
    const std::string sign = money::CompareSign(s.LeftTotal(), s.RightTotal());
    Type("a");
    EXPECT_EQ(s.txtda.Text(), "");
    PadKey(s, sign == "<" ? ">" : "<");
    PadKey(s, sign);
    EXPECT_EQ(s.txtda.Text(), sign) << "the pad replaces the sign";
    Type("=");
    EXPECT_EQ(s.txtda.Text(), sign) << "the box holds one sign";
    EXPECT_EQ(s.txtda.ForeColor(), 0xFF0000u);
    Png(s, "sosanh_TVN3203d");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(MeasureTest, ComparingHintTakesTheFirstCheckAndWrongSignIsRed) {
  gSettings.ShowSolutionFlag = true;
  Play<frmSoSanhTVN>("TVN2203d", [&](frmSoSanhTVN& s) {
    Give(s, [] { Compared(4, 1, 5000, 5000); });
    EXPECT_EQ(openedMode, 5);
    EXPECT_EQ(s.lblvalueTien[0].Caption(), "5000 đồng");
    gScore.Score = 10;
    Press(s, kHint);
    EXPECT_EQ(s.txtda.Text(), "=");
    EXPECT_EQ(gScore.Score, 9);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 9) << "the hint showed the sign: its check does not score";
    // Continue after a hint scores nothing either.
    Give(s, [] { Compared(4, 1, 300, 200); });
    Press(s, kHint);
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, 8);
    // A wrong sign turns red; the solution shows under the box.
    Give(s, [] { Compared(4, 1, 300, 200); });
    PadKey(s, "<");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtda.ForeColor(), 255u);
    EXPECT_TRUE(s.lblda.Visible());
    EXPECT_EQ(s.lblda.Caption(), ">");
    Type("=");
    EXPECT_EQ(s.txtda.Text(), "<");
    Png(s, "sosanh_wrong");
    Press(s, kReset);
    EXPECT_EQ(s.txtda.Text(), "");
    EXPECT_FALSE(s.lblda.Visible());
  });
}

// The question of each kind in the screen's own words, with the two persons its side labels
// name; the goods question keeps its two blanks after "sánh".
TEST_F(MeasureTest, ComparingAsksTheQuestionOfItsKind) {
  gFrame.LimitProblems = false;
  Play<frmSoSanhTVN>("TVN2203a", [&](frmSoSanhTVN& s) {
    const struct {
      int kind;
      const char* owns;  // what each side's label says its person has
      const char *before, *between, *after;
    } cases[] = {
        {1, " có các đồng tiền sau:", "Hãy so sánh số tiền của ", " và ", "?"},
        {2, " có các đồng tiền sau:", "Hãy so sánh số tiền của ", " và ", "?"},
        {3, " có các đồ vật sau:", "Hãy so sánh  giá trị các đồ vật của ", " và ", "?"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.kind);
      Give(s, [&] { Compared(c.kind, 1, 2, 3, 1); });
      auto person = [&](const ui::Label& l) {
        const std::string& caption = l.Caption();
        const size_t at = caption.rfind(c.owns);
        EXPECT_EQ(at + std::string(c.owns).size(), caption.size()) << caption;
        return caption.substr(0, at == std::string::npos ? 0 : at);
      };
      const std::string first = person(s.lblHoi[0]), second = person(s.lblHoi[1]);
      EXPECT_FALSE(first.empty());
      EXPECT_FALSE(second.empty());
      EXPECT_EQ(s.lblHoi[2].Caption(), c.before + first + c.between + second + c.after);
      EXPECT_TRUE(s.lblHoi[2].Visible());
    }
    Give(s, [] { Compared(4, 1, 1200, 900); });
    EXPECT_EQ(s.lblHoi[2].Caption(), "Hãy so sánh hai giá trị tiền sau?");
    EXPECT_FALSE(s.lblHoi[0].Visible());
  });
}

TEST_F(MeasureTest, ComparingCoinsNotesAndGoodsOnTheBoard) {
  gFrame.LimitProblems = false;
  Play<frmSoSanhTVN>("TVN2203a", [&](frmSoSanhTVN& s) {
    struct Case {
      int kind, left, right;
      int shownLeft, shownRight;
    };
    for (const Case& c : {Case{1, 6, 3, 5, 3}, Case{2, 3, 1, 3, 1}, Case{2, 2, 3, 2, 3}, Case{3, 5, 4, 5, 4},
                          Case{1, 1, 4, 1, 4}}) {
      Give(s, [&] { Compared(c.kind, 1, c.left, c.right, 1); });
      EXPECT_EQ(Shown(s.ImgL), c.shownLeft);
      EXPECT_EQ(Shown(s.ImgR), c.shownRight);
      EXPECT_EQ(FirstOverlap(BoardItems(s)), "") << "kind " << c.kind;
      for (const auto* imgs : {&s.ImgL, &s.ImgR})
        for (const ui::Image& i : *imgs)
          if (i.Visible()) {
            const ui::Shape& frame = imgs == &s.ImgL ? s.ShapeL : s.ShapeR;
            EXPECT_GE(i.Left(), frame.Left());
            EXPECT_LE(i.Left() + i.Width(), frame.Left() + frame.Width());
            EXPECT_LE(i.Top() + i.Height(), frame.Top() + frame.Height());
            EXPECT_TRUE(i.Picture()) << "a picture for every item";
          }
      Png(s, "sosanh_kind" + std::to_string(c.kind) + "_" + std::to_string(c.left));
    }
    // Goods prices: the left goods cost 300 + 200 + 100, the right ones 150 + 250 + 350 + 450.
    Give(s, [] { Compared(3, 1, 3, 4, 2); });
    EXPECT_EQ(s.LeftTotal(), 600);
    EXPECT_EQ(s.RightTotal(), 1200);
    EXPECT_EQ(s.LblGiaL[0].Caption(), "300đ");
    // Over many draws every good of the level and group shows, the first one too.
    std::set<std::string> seen;
    for (int round = 0; round < 60; ++round) {
      Give(s, [] { Compared(3, 1, 2, 2, 1); });
      for (const ui::Image& i : s.ImgL)
        if (i.Visible() && i.Picture()) seen.insert(i.Picture()->Path().stem().string());
    }
    EXPECT_TRUE(seen.count("keo")) << "the first good of the list is drawn too";
    EXPECT_EQ(seen.size(), 7u);
    // A group without goods shows none and the sides are equal.
    Give(s, [] { Compared(3, 1, 3, 3, 9); });
    EXPECT_EQ(Shown(s.ImgL), 0);
    Pad(s, {"="});
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

TEST_F(MeasureTest, ComparingEverySubCodeCanBeAnswered) {
  gFrame.LimitProblems = false;
  Play<frmSoSanhTVN>("TVN2203", [&](frmSoSanhTVN& s) {
    for (const char* code : {"TVN2203", "TVN2203a", "TVN2203b", "TVN2203c", "TVN2203d", "TVN3203a", "TVN3203b",
                             "TVN3203c", "TVN3203d", "TVN3212a", "TVN3212b", "TVN3212c", "TVN3212d", "TVNS5205a",
                             "TVNS5205b", "TVNS5205c", "TVNS5205d"}) {
      gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        ASSERT_GE(gProblem.PictureKind, 1);
        ASSERT_LE(gProblem.PictureKind, 4);
        if (gProblem.PictureKind != 4) {
          EXPECT_GT(Shown(s.ImgL), 0);
        }
        EXPECT_EQ(FirstOverlap(BoardItems(s)), "");
        Pad(s, {money::CompareSign(s.LeftTotal(), s.RightTotal())});
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      Png(s, std::string("sosanh_") + code);
    }
  });
}

}  // namespace
}  // namespace ard::measuretest
