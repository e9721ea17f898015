// The two column-calculation screens of two-unit quantities played as a pupil: opened from their
// action codes, right answers typed box by box in the written order scoring at the first check,
// wrong ones marked with their solution, hints and the pad filling the current box, the division
// worksheets with the remainder converted, and every sub-code of both screens drawn many times
// giving boxes as long as their answers, nothing negative, nothing overlapping, and a problem the
// hint alone answers right.
#include "tests/exercises/units/units_support.h"

#include <set>

#include "exercises/units/QuantityColumnScreens.h"
#include "exercises/units/frmTQTimeOperation.h"
#include "exercises/units/frmTinhtoanDLdoc.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Shapes.h"
#include "state/DispatchState.h"
#include "tests/support/ColumnResultKeys.h"

namespace ard::unitstest {
namespace {

using units::DivBox;
using units::DivFamily;
using units::QuantityColumnScreen;

class ColumnsTest : public UnitsTest {
 protected:
  void SetUp() override {
    UnitsTest::SetUp();
    RegisterQuantityColumnScreens();
  }
};

void Quantity(int op, int kind, int level, int a1, int b1, int a2, int b2, int n = 0) {
  gProblem.Operation = static_cast<int16_t>(op);
  gProblem.ProblemVariant = static_cast<int16_t>(kind);
  gProblem.UnitLevel = static_cast<int16_t>(level);
  gProblem.CompoundUnits = 1;
  gProblem.Amount1Major = a1;
  gProblem.Amount1Minor = b1;
  gProblem.Amount2Major = a2;
  gProblem.Amount2Minor = b2;
  gProblem.ProblemOption = static_cast<int16_t>(n);
}

std::vector<std::string> Tags(const ui::ControlArray<ui::TextBox>& boxes) {
  std::vector<std::string> tags;
  for (int i = 0; i < 4; ++i) tags.push_back(boxes[i].Visible() ? boxes[i].Tag() : "-");
  return tags;
}

// The whole answer typed as a pupil does: column results from their units digit leftwards.
void TypeColumns(ScreenFixture& f, testing::TestDriver& driver, ui::ControlArray<ui::TextBox>& boxes) {
  for (int i = 0; i < 4; ++i) {
    if (!boxes[i].Visible()) continue;
    std::string tag = boxes[i].Tag();
    if (i < 2) std::reverse(tag.begin(), tag.end());
    driver.Type(boxes[i], tag);
  }
}

// Every division box typed in the order the focus leads, starting where the screen puts it.
void TypeDivision(testing::TestDriver& driver, QuantityColumnScreen& s) {
  for (const DivBox& b : s.Division()->FillingOrder()) {
    ui::TextBox* t = s.DivisionBox(b);
    ASSERT_TRUE(t && t->HasFocus()) << "box " << static_cast<int>(b.family) << "/" << b.index << " not reached";
    driver.TypeHere(s.Division()->Expected(b));
    if (b.family == DivFamily::Major && s.txtValue[3].Visible()) driver.Click(s.txtValue[3]);
  }
}

TEST_F(ColumnsTest, MeasurementPlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmTinhtoanDLdoc>("FTU4102", [&](frmTinhtoanDLdoc& s) {
    EXPECT_FALSE(s.btnFlash[kTeacherData].Visible());
    for (int problem = 1; problem <= 2; ++problem) {
      const int op = gProblem.Operation;
      if (op == 3)
        TypeDivision(driver, s);
      else
        TypeColumns(*this, driver, op == 2 ? s.txtValue1 : s.txtValue);
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight) << "operation " << op;
      EXPECT_EQ(gScore.Score, before + 5);
      EXPECT_FALSE(s.swfdayso.Visible());
      Press(s, kContinue);
      EXPECT_TRUE(s.swfdayso.Visible());
    }
    ContinueUntilTheQuestion(s, 3);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(ColumnsTest, TimePlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmTQTimeOperation>("T5205d", [&](frmTQTimeOperation& s) {
    EXPECT_EQ(gProblem.Operation, 3);
    EXPECT_FALSE(s.lblCH[0].Caption().empty());
    EXPECT_EQ(s.lblCH[0].Caption().find('<'), std::string::npos) << "every number of the story put in";
    TypeDivision(driver, s);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    Press(s, kContinue);
    EXPECT_EQ(gDispatch.CurrentSubCode, "T5205d") << "the screen keeps its sub-code";
    ContinueUntilTheQuestion(s, 2);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

// Three activities draw one of their two sub-codes afresh for every problem; others keep theirs.
TEST_F(ColumnsTest, SubCodesDrawnAfreshUnderThreeActivities) {
  gFrame.LimitProblems = false;
  const std::vector<std::vector<std::string>> cases = {
      {"FTU4203", "FTU4201", "FTU4202"}, {"M4103", "FTU4103", "FTU4104"}, {"FTU5203", "FTU5201", "FTU5202"},
      {"FTU4102", "FTU4102"}};
  for (const auto& c : cases) {
    gDispatch.CurrentAction = c[0];
    gDispatch.CurrentSubCode = c[1];
    Play<frmTinhtoanDLdoc>([&](frmTinhtoanDLdoc& s) {
      std::set<std::string> seen;
      for (int i = 0; i < 20; ++i) {
        Press(s, kContinue);
        seen.insert(gDispatch.CurrentSubCode);
      }
      EXPECT_EQ(seen, std::set<std::string>(c.begin() + 1, c.end())) << c[0];
    });
  }
}

TEST_F(ColumnsTest, AdditionAndSubtractionColumns) {
  gSettings.ShowSolutionFlag = true;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTU4102";
  Play<frmTinhtoanDLdoc>([&](frmTinhtoanDLdoc& s) {
    Give(s, [] { Quantity(0, 1, 3, 12, 5, 3, 7); });  // 12 m 5 dm + 3 m 7 dm
    EXPECT_EQ(openedMode, 0) << "the dialog is told the operation";
    EXPECT_EQ(s.lblCH[0].Caption(), "12 m");
    EXPECT_EQ(s.lblCH[1].Caption(), "5 dm");
    EXPECT_EQ(s.lblCH[4].Caption(), "7 dm");
    EXPECT_EQ(Tags(s.txtValue), (std::vector<std::string>{"15", "12", "16", "2"}));
    Png(s, "tinhtoandldoc_add");
    // A check with nothing typed only puts the focus back on the first box.
    driver.Click(s.txtValue[2]);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_TRUE(s.swfdayso.Visible());
    // Column results are typed from the units digit leftwards, the answer line rightwards.
    EXPECT_TRUE(s.txtValue[0].HasFocus());
    Type("51");
    EXPECT_EQ(s.txtValue[0].Text(), "15");
    Type("9");
    EXPECT_TRUE(s.txtValue[1].HasFocus()) << "a full box hands over";
    Type("21");
    Type("1");
    EXPECT_TRUE(s.txtValue[2].HasFocus());
    Type("16");
    Type("0");
    EXPECT_TRUE(s.txtValue[3].HasFocus());
    Type("3");  // wrong
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtValue[3].ForeColor(), 0xFF80FFu);
    EXPECT_TRUE(s.lblDA[0].Visible());
    EXPECT_EQ(s.lblDA[1].Caption(), "2 dm");
    EXPECT_FALSE(s.lblValue[0].Visible()) << "a right column result needs no correction";
    Type("2");
    EXPECT_EQ(s.txtValue[3].Text(), "3") << "keys are swallowed after a check";
    Png(s, "tinhtoandldoc_add_wrong");

    // A smaller part above the factor borrows exactly what it needs: 12 m 3 dm - 5 m 13 dm.
    Give(s, [] { Quantity(1, 1, 3, 12, 3, 5, 13); });
    EXPECT_EQ(s.lblSo[0].Caption(), "11");
    EXPECT_EQ(s.lblSo[2].Caption(), "13");
    EXPECT_EQ(Tags(s.txtValue), (std::vector<std::string>{"6", "-", "6", "-"}));
    // The hint fills the current box and costs its penalty while there are points.
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(s.txtValue[0].Text(), "6");
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_TRUE(s.txtValue[2].HasFocus()) << "box 1 is not asked";
    Press(s, kHint);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 6) << "two hints, then the points of a right answer";

    // The smaller quantity first: written the other way round, never negative.
    Give(s, [] { Quantity(1, 4, 3, 2, 3, 5, 1); });
    EXPECT_EQ(s.lblCH[0].Caption(), "5 kg");
    EXPECT_EQ(Tags(s.txtValue), (std::vector<std::string>{"2", "8", "2", "8"}));
    // Area marks after every unit of the question and the panel.
    Give(s, [] { Quantity(0, 2, 3, 5, 40, 2, 75); });
    EXPECT_EQ(Tags(s.txtValue), (std::vector<std::string>{"7", "115", "8", "15"}));
    EXPECT_TRUE(s.lblMu[10].Visible());
    EXPECT_EQ(s.lblMu[10].Caption(), "2");
    EXPECT_TRUE(s.lblMu[0].Visible());
    Png(s, "tinhtoandldoc_area");
  });
}

TEST_F(ColumnsTest, MultiplicationJudgedOnEveryBoxOnBothScreens) {
  gSettings.ShowSolutionFlag = true;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "T5205c";
  Play<frmTQTimeOperation>([&](frmTQTimeOperation& s) {
    Give(s, [] {
      Quantity(2, 0, 2, 1, 25, 0, 0, 3);  // 1 giờ 25 phút x 3
      gProblem.ProblemSize = 1;
    });
    EXPECT_EQ(openedMode, 4);
    EXPECT_EQ(Tags(s.txtValue1), (std::vector<std::string>{"3", "75", "4", "15"}));
    EXPECT_NE(s.lblCH[0].Caption().find("1 giờ 25 phút"), std::string::npos);
    EXPECT_NE(s.lblCH[0].Caption().find("sản xuất 3 xe đạp"), std::string::npos);
    EXPECT_TRUE(s.ShapeValue1[0].Visible());
    Png(s, "tqtimeoperation_multiply");
    driver.Type(s.txtValue1[0], "4");  // a wrong column result
    driver.Type(s.txtValue1[1], "57");
    driver.Type(s.txtValue1[2], "4");
    driver.Type(s.txtValue1[3], "15");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight) << "the column result counts as on the measurement screen";
    EXPECT_EQ(s.txtValue1[0].ForeColor(), 0xFF80FFu);
    EXPECT_TRUE(s.lblDAPicOP[1].Visible());
    EXPECT_FALSE(s.lblDA[0].Visible());
    Png(s, "tqtimeoperation_multiply_wrong");
    // The time screen leaves out an answer part of 0: 2 giờ 5 phút - 1 giờ 50 phút.
    Give(s, [] {
      Quantity(1, 0, 2, 2, 5, 1, 50);
      gProblem.ProblemSize = 2;
    });
    EXPECT_EQ(s.lblSo[0].Caption(), "1");
    EXPECT_EQ(s.lblSo[2].Caption(), "65");
    EXPECT_EQ(Tags(s.txtValue), (std::vector<std::string>{"0", "15", "-", "15"}));
    EXPECT_FALSE(s.ShapeValue[2].Visible());
  });
}

// The column boxes' key rules on both screens: the addition of the measurement screen and the
// multiplication of the time screen.
TEST_F(ColumnsTest, ColumnResultsTypedFromTheRightOnBothScreens) {
  auto boxes = [](ui::ControlArray<ui::TextBox>& a) {
    return std::vector<ui::TextBox*>{&a[0], &a[1], &a[2], &a[3]};
  };
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTU4102";
  Play<frmTinhtoanDLdoc>([&](frmTinhtoanDLdoc& s) {
    Give(s, [] { Quantity(0, 2, 3, 12, 40, 13, 35); });  // 12 m2 40 dm2 + 13 m2 35 dm2
    ASSERT_EQ(Tags(s.txtValue), (std::vector<std::string>{"25", "75", "25", "75"}));
    ExpectColumnResultRows(driver, s, boxes(s.txtValue));
    // A digit gives a box marked wrong the entry colour back, even in a full box.
    for (const char* before : {"", "25"}) {
      s.txtValue[0].SetText(before);
      s.txtValue[0].SetForeColor(0xFF80FF);
      driver.Type(s.txtValue[0], "5");
      EXPECT_EQ(s.txtValue[0].ForeColor(), 0xC0FFFFu) << before;
    }
  });
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "T5205c";
  Play<frmTQTimeOperation>([&](frmTQTimeOperation& s) {
    Give(s, [] {
      Quantity(2, 0, 2, 12, 25, 0, 0, 3);  // 12 giờ 25 phút x 3
      gProblem.ProblemSize = 1;
    });
    ASSERT_EQ(Tags(s.txtValue1), (std::vector<std::string>{"36", "75", "37", "15"}));
    ExpectColumnResultRows(driver, s, boxes(s.txtValue1));
    // Keys wait from the check until the next problem.
    s.txtValue1[3].SetText("");
    driver.Type(s.txtValue1[3], "1");
    Press(s, kCheck);
    driver.Type(s.txtValue1[3], "5");
    EXPECT_EQ(s.txtValue1[3].Text(), "1");
  });
}

TEST_F(ColumnsTest, DivisionWithTheRemainderConverted) {
  gSettings.ShowSolutionFlag = true;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTU4102";
  Play<frmTinhtoanDLdoc>([&](frmTinhtoanDLdoc& s) {
    Give(s, [] { Quantity(3, 1, 2, 32, 5, 0, 0, 5); });  // 32 dm 5 cm : 5
    EXPECT_FALSE(s.ExactDivision);
    EXPECT_EQ(gProblem.Amount2Major, 20);
    EXPECT_EQ(gProblem.Amount2Minor, 25);
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    EXPECT_TRUE(s.PicNgang[1].Visible());
    Png(s, "tinhtoandldoc_divide_remainder");
    // Typed in the written order: 6, 2, then 2 0 and 5 2 in the conversion column, 5, 0, 6, 5.
    TypeDivision(driver, s);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtChia1[0].ForeColor(), 0xFFFFFFu) << "a right cell turns white";
    Press(s, kReset);
    EXPECT_EQ(s.txtChia1[2].Text(), "") << "reset empties the second worksheet";
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    EXPECT_EQ(s.EntryState, 3);
    Give(s, [] { Quantity(3, 1, 2, 32, 5, 0, 0, 5); });
    // The pad fills the current box and moves as a typed digit; the hint reveals the next one.
    PadKey(s, "6");
    EXPECT_EQ(s.txtKetQua[0].Text(), "6");
    EXPECT_TRUE(s.txtChia[0].HasFocus());
    EXPECT_EQ(s.EntryState, 1);
    Press(s, kHint);
    EXPECT_EQ(s.txtChia[0].Text(), "2");
    EXPECT_EQ(s.EntryState, 2);
    // A wrong cell is marked in its colour and the answer shows.
    PadKey(s, "9");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtChia1[0].ForeColor(), 0x8080FFu);
    EXPECT_EQ(s.lblDA[0].Caption(), "6 dm");
    Png(s, "tinhtoandldoc_divide_wrong");
    // Arrows: Left from the first quotient box stays put with the remainder converted.
    Press(s, kReset);
    driver.Key(ui::VK_LEFT);
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    driver.Key(ui::VK_RIGHT);
    EXPECT_TRUE(s.txtKetQua1[0].HasFocus());
  });
}

TEST_F(ColumnsTest, DivisionExactAndTheAnswerLine) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTU4102";
  Play<frmTinhtoanDLdoc>([&](frmTinhtoanDLdoc& s) {
    Give(s, [] { Quantity(3, 1, 2, 36, 15, 0, 0, 3); });  // 36 dm 15 cm : 3
    EXPECT_TRUE(s.ExactDivision);
    EXPECT_TRUE(s.lblTH4.Visible());
    EXPECT_EQ(s.txtValue[2].Tag(), "12");
    EXPECT_EQ(s.txtValue[3].Tag(), "5");
    Png(s, "tinhtoandldoc_divide_exact");
    // Hints through the whole worksheet, then the answer line: box 2 whole, box 3 next.
    const size_t boxes = s.Division()->FillingOrder().size();
    for (size_t i = 0; i < boxes; ++i) Press(s, kHint);
    EXPECT_EQ(s.txtValue[2].Text(), "12");
    EXPECT_EQ(s.txtValue[3].Text(), "5");
    EXPECT_EQ(s.EntryState, 6);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // A smaller part below the divisor: its remainder stays in worksheet 2 and 0 is asked.
    Give(s, [] { Quantity(3, 1, 2, 6, 2, 0, 0, 3); });
    EXPECT_TRUE(s.txtValue[3].Visible());
    EXPECT_EQ(s.txtValue[3].Tag(), "0");
    // No smaller part: 84 m : 4, after the last working box the focus goes to the answer line.
    Give(s, [] { Quantity(3, 1, 3, 84, 0, 0, 0, 4); });
    EXPECT_FALSE(s.txtChia1[0].Visible());
    EXPECT_FALSE(s.txtValue[3].Visible());
    EXPECT_EQ(s.txtChia.Count(), 3) << "no box of the problem before survives";
    TypeDivision(driver, s);
    EXPECT_TRUE(s.txtValue[2].HasFocus());
    // Pad keys on the answer line: a full box 2 drops the key when there is no box 3.
    PadKey(s, "7");
    EXPECT_EQ(s.txtValue[2].Text(), "21");
  });
}

// The converted remainder is typed straight on: on the measurement screen whatever the next box
// holds, on the time screen only into an empty next box.
TEST_F(ColumnsTest, ConversionBoxesTypedStraightOn) {
  struct Case {
    bool time;
    bool movesOn;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    auto play = [&](QuantityColumnScreen& s) {
      Give(s, [] {
        Quantity(3, 1, 2, 1, 50, 0, 0, 4);  // 1 U 50 u : 4, 60 converted
        gProblem.ProblemSize = 1;
      });
      driver.Type(s.txtChia1[1], "0");
      driver.Type(s.txtChia1[0], "6");
      EXPECT_EQ(s.txtChia1[1].HasFocus(), c.movesOn) << "the next box already holds text";
      if (c.movesOn) return;
      driver.TypeHere("5");
      EXPECT_EQ(s.txtChia1[0].Text(), "6") << "a filled box keeps its digit";
      EXPECT_TRUE(s.txtChia1[0].HasFocus());
    };
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = c.time ? "T5205d" : "FTU4102";
    if (c.time)
      Play<frmTQTimeOperation>([&](frmTQTimeOperation& s) { play(s); });
    else
      Play<frmTinhtoanDLdoc>([&](frmTinhtoanDLdoc& s) { play(s); });
  }
}

// Every sub-code that opens one of the two screens.
std::vector<std::string> SubCodesOf(std::string_view window) {
  std::set<std::string> codes;
  auto opens = [&](std::string_view screen, const Alternator* alt) {
    return screen == window || (alt && (alt->first == window || alt->second == window));
  };
  for (const ActionRow& row : ActionTable()) {
    const std::string code(row.subCode.empty() ? row.code : row.subCode);
    if (row.kind == LaunchKind::Single && row.target == window) codes.insert(code);
    if (row.kind == LaunchKind::Alternating && opens("", FindAlternator(row.target))) codes.insert(code);
  }
  for (const VariantList& list : VariantLists())
    for (std::string_view c : list.cases) {
      std::vector<Outcome> outcomes;
      std::string error;
      if (!ListOutcomes(c, outcomes, error)) continue;
      for (const Outcome& o : outcomes)
        if (opens(o.screen, o.alternator)) codes.insert(o.subCode);
    }
  return {codes.begin(), codes.end()};
}

struct Rect {
  int l, t, r, b;
  bool Meets(const Rect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

// No two shown controls overlap, and what lies on the board lies inside it.
void ExpectTidy(const ui::Form& f, const ui::PictureBox& board) {
  std::vector<const ui::Control*> shown;
  for (const ui::Control* c : f.AllControls()) {
    if (!c->IsShown() || c->IsContainer() || c->Width() <= 0 || c->Height() <= 0) continue;
    if (ui::As<ui::Shape>(const_cast<ui::Control*>(c))) continue;
    const auto* label = ui::As<ui::Label>(const_cast<ui::Control*>(c));
    if (label && label->Caption().empty()) continue;
    shown.push_back(c);
  }
  auto rect = [](const ui::Control& c) {
    return Rect{c.ScreenLeft(), c.ScreenTop(), c.ScreenLeft() + c.Width(), c.ScreenTop() + c.Height()};
  };
  auto name = [](const ui::Control& c) { return c.Name() + "(" + std::to_string(c.Index()) + ")"; };
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(rect(*shown[i]).Meets(rect(*shown[j]))) << name(*shown[i]) << " overlaps " << name(*shown[j]);
  const Rect inner{board.ClientScreenLeft(), board.ClientScreenTop(), board.ClientScreenLeft() + board.ScaleWidth(),
                   board.ClientScreenTop() + board.ScaleHeight()};
  for (const ui::Control* c : shown) {
    bool on = false;
    for (const ui::Container* p = c->Parent(); p; p = p->Parent()) on = on || p == &board;
    if (!on) continue;
    const Rect r = rect(*c);
    EXPECT_TRUE(r.l >= inner.l && r.t >= inner.t && r.r <= inner.r && r.b <= inner.b) << name(*c) << " runs off the board";
  }
}

template <class Screen>
void EverySubCode(ColumnsTest& t, testing::TestDriver& driver, std::function<void(ScreenFrame&, int)> press,
                  std::function<void(ScreenFrame&, const std::string&)> png) {
  const std::vector<std::string> codes = SubCodesOf(Screen::kWindowName);
  // The FTU measurement codes of grades 2 to 5, or the four time stories.
  ASSERT_GE(codes.size(), Screen::kWindowName == "frmTQTimeOperation" ? 4u : 35u);
  gFrame.LimitProblems = false;
  std::set<int> drawn;
  for (const std::string& code : codes) {
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
    driver.ExpectModal(std::string(Screen::kWindowName), [&](ui::Form& f) {
      auto& s = static_cast<Screen&>(f);
      for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE(code + " round " + std::to_string(round));
        if (round > 0) press(s, kContinue);
        const int op = gProblem.Operation;
        std::vector<ui::TextBox*> boxes;
        for (auto* a : {&s.txtValue, &s.txtValue1, &s.txtChia, &s.txtChia1, &s.txtKetQua, &s.txtKetQua1})
          for (ui::TextBox& b : *a)
            if (b.IsShown()) boxes.push_back(&b);
        for (ui::TextBox* b : boxes) {
          ASSERT_EQ(b->Tag().find('-'), std::string::npos) << "nothing negative";
          if (b->Index() >= 0 && (b->Name() == "txtValue" || b->Name() == "txtValue1")) {
            ASSERT_FALSE(b->Tag().empty());
            ASSERT_EQ(b->MaxLength(), static_cast<int>(b->Tag().size())) << "a box as long as its answer";
            ASSERT_EQ(b->Width(), 210 * b->MaxLength());
          }
        }
        ExpectTidy(s, s.pic);
        if (::testing::Test::HasFailure()) {
          png(s, "failed_" + code);
          f.Unload();
          return;
        }
        // The hints alone fill every asked box right.
        size_t hints = op == 3 ? s.Division()->FillingOrder().size() : 4;
        for (size_t i = 0; i < hints; ++i) press(s, kHint);
        press(s, kCheck);
        ASSERT_TRUE(gScore.LastCheckRight) << "operation " << op;
        if (drawn.insert(op).second) png(s, std::string(Screen::kWindowName) + "_" + code);
      }
      f.Unload();
    });
    EXPECT_TRUE(OpenScreen(Screen::kWindowName));
  }
}

TEST_F(ColumnsTest, EverySubCodeFitsAndCanBeAnswered) {
  auto press = [this](ScreenFrame& s, int b) { Press(s, b); };
  auto png = [this](ScreenFrame& s, const std::string& n) { Png(s, n); };
  EverySubCode<frmTinhtoanDLdoc>(*this, driver, press, png);
  EverySubCode<frmTQTimeOperation>(*this, driver, press, png);
}

}  // namespace
}  // namespace ard::unitstest
