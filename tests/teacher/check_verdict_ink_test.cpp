// The data check of every panel that says "Dữ liệu hợp lệ" writes that pass in green, and a
// refusal after it in the refusal red again: a teacher reads the colour before the words.
#include <functional>
#include <string>

#include "state/TeacherData.h"
#include "teacher/CalculatorPanels.h"
#include "teacher/DialogControls.h"
#include "teacher/ExpressionPanel.h"
#include "teacher/MapChartPanels.h"
#include "teacher/PanelDialog.h"
#include "teacher/PropertyPanels.h"
#include "teacher/ReductionPanels.h"
#include "teacher/TeacherDialogs.h"
#include "teacher/WordProblemPanels.h"
#include "tests/support/ScreenFixture.h"

namespace ard::teacher {
namespace {

// A Windows colour number (0x00BBGGRR) whose green outweighs its red and blue, and the reverse.
bool InkReadsGreen(uint32_t c) {
  // Red is the lowest byte and blue the third: 0x00008000 splits into 0, 128 and 0 and reads
  // green. The comparisons are strict, so black, white and greys, with equal parts, count as
  // neither green nor red.
  const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return g > r && g > b;
}
bool InkReadsRed(uint32_t c) {
  const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return r > g && r > b;
}

using VerdictStep = std::function<void(testing::TestDriver&, PanelDialog&)>;

// One row drives the whole test for one panel. The two steps run in order on the same open dialog:
// refuse spoils the data that pass left behind, so it does not work on its own.
struct VerdictCase {
  const char* dialog;
  // Goes into the global InputDataMode before the dialog opens. The same dialog name appears with
  // several modes, each showing a different panel.
  int mode;
  VerdictStep pass;    // fills in data that passes and runs the panel's own check
  VerdictStep refuse;  // spoils the data and runs the check again
  // A function rather than a pointer, because the label exists only once the dialog has been
  // built. The lambdas in the table spell out the reference return, since a plain lambda would try
  // to return a copy of the label.
  std::function<ui::Label&(PanelDialog&)> verdict;
  // The exact caption of a pass; the wording and punctuation differ between panels.
  const char* passed;
};

template <class P>
P& PanelOf(PanelDialog& d) {
  return d.PanelAs<P>();
}

const VerdictCase kVerdictCases[] = {
    {"frmInputData2", 1,
     [](testing::TestDriver& t, PanelDialog& d) {
       // The data must be filled in before the check is pressed, and most rows below follow the
       // same two steps.
       t.Click(PanelOf<MapScalePanel>(d).cmdSinhDLMapScale);
       t.Click(PanelOf<MapScalePanel>(d).CmdKiemTraDLMap);
     },
     [](testing::TestDriver& t, PanelDialog& d) {
       PanelOf<MapScalePanel>(d).TxtTyle.SetText("");
       t.Click(PanelOf<MapScalePanel>(d).CmdKiemTraDLMap);
     },
     [](PanelDialog& d) -> ui::Label& { return PanelOf<MapScalePanel>(d).LblLoiTQMap; }, "Dữ liệu hợp lệ!"},
    {"frmInputData2", 4,
     [](testing::TestDriver& t, PanelDialog& d) {
       ChartPanel& p = PanelOf<ChartPanel>(d);
       t.Click(p.CmdRnd);
       // Puts known values 10, 20, 30 and so on over whatever the boxes held. Count() is read
       // after CmdRnd, so the loop covers the boxes in use at that point.
       for (int i = 0; i < p.Count(); ++i) p.txtValueChart[i].SetText(std::to_string(10 * (i + 1)));
       t.Click(p.CmdCheckData);
     },
     [](testing::TestDriver& t, PanelDialog& d) {
       PanelOf<ChartPanel>(d).txtValueChart[0].SetText("");
       t.Click(PanelOf<ChartPanel>(d).CmdCheckData);
     },
     [](PanelDialog& d) -> ui::Label& { return PanelOf<ChartPanel>(d).LblErrInpChart; }, "Dữ liệu hợp lệ!"},
    {"frmInputData2", 5,
     [](testing::TestDriver& t, PanelDialog& d) {
       t.Click(PanelOf<ExpressionPanel>(d).Command7);
       t.Click(PanelOf<ExpressionPanel>(d).CmdMathExpresTestData);
     },
     [](testing::TestDriver& t, PanelDialog& d) {
       PanelOf<ExpressionPanel>(d).txtSoBT[0].SetText("");
       t.Click(PanelOf<ExpressionPanel>(d).CmdMathExpresTestData);
     },
     [](PanelDialog& d) -> ui::Label& { return PanelOf<ExpressionPanel>(d).LblErrMathExpres; }, "Dữ liệu hợp lệ!"},
    {"frmInputData2", 6,
     [](testing::TestDriver& t, PanelDialog& d) {
       t.Click(PanelOf<UnitReductionPanel>(d).CmdSinhDL);
       t.Click(PanelOf<UnitReductionPanel>(d).CmdKiemTraDL);
     },
     [](testing::TestDriver& t, PanelDialog& d) {
       PanelOf<UnitReductionPanel>(d).txtXPQ[0].SetText("");
       t.Click(PanelOf<UnitReductionPanel>(d).CmdKiemTraDL);
     },
     [](PanelDialog& d) -> ui::Label& { return PanelOf<UnitReductionPanel>(d).LblErrTQUnit; }, "Dữ liệu hợp lệ!"},
    {"frmInputData2", 10,
     [](testing::TestDriver& t, PanelDialog& d) {
       CommonDenominatorPanel& p = PanelOf<CommonDenominatorPanel>(d);
       t.Click(p.Check3);
       // The boxes hold numerator and denominator in turn, giving 3/4 and 5/6. Changing just the
       // last box later turns the second fraction into 5/5.
       const char* typed[4] = {"3", "4", "5", "6"};
       for (int i = 0; i < 4; ++i) p.txtInp[i].SetText(typed[i]);
       t.Click(p.cmdTestQdms);
     },
     [](testing::TestDriver& t, PanelDialog& d) {
       PanelOf<CommonDenominatorPanel>(d).txtInp[3].SetText("5");  // 5/5 is 1
       t.Click(PanelOf<CommonDenominatorPanel>(d).cmdTestQdms);
     },
     [](PanelDialog& d) -> ui::Label& { return PanelOf<CommonDenominatorPanel>(d).lblErrQdms; }, "Dữ liệu nhập hợp lệ!"},
    {"frmInputData2", 13,
     [](testing::TestDriver& t, PanelDialog& d) {
       DecimalFractionPanel& p = PanelOf<DecimalFractionPanel>(d);
       t.Click(p.chkNhapTTChuyendoiSTP);
       p.txtPs[0].SetText("3");
       // 3/10 is accepted. The refusal step changes only this denominator, to 3, so the refusal
       // comes from that one number.
       p.txtPs[1].SetText("10");
       t.Click(p.Command8);
     },
     [](testing::TestDriver& t, PanelDialog& d) {
       PanelOf<DecimalFractionPanel>(d).txtPs[1].SetText("3");
       t.Click(PanelOf<DecimalFractionPanel>(d).Command8);
     },
     [](PanelDialog& d) -> ui::Label& { return PanelOf<DecimalFractionPanel>(d).lblLoiChuyendoiSTP; },
     "Dữ liệu thỏa mãn điều kiện!"},
    {"frmInputDiemDt", 19,
     [](testing::TestDriver& t, PanelDialog& d) {
       t.Click(PanelOf<PercentPanel>(d).Command6);
       t.Click(PanelOf<PercentPanel>(d).Command5);
     },
     [](testing::TestDriver& t, PanelDialog& d) {
       PanelOf<PercentPanel>(d).TxtInvalue[0].SetText("");
       t.Click(PanelOf<PercentPanel>(d).Command5);
     },
     [](PanelDialog& d) -> ui::Label& { return PanelOf<PercentPanel>(d).Label18; }, "Dữ liệu hợp lệ"},
    {"frmInputDiemDt", 21,
     [](testing::TestDriver& t, PanelDialog& d) {
       t.Click(PanelOf<AdditionPanel>(d).OptTinhchat[1]);  // the associative law has a check of its own
       t.Click(PanelOf<AdditionPanel>(d).CmdAuto);
       t.Click(PanelOf<AdditionPanel>(d).CmdChk);
     },
     [](testing::TestDriver& t, PanelDialog& d) {
       PanelOf<AdditionPanel>(d).Text1[0].SetText("");
       t.Click(PanelOf<AdditionPanel>(d).CmdChk);
     },
     [](PanelDialog& d) -> ui::Label& { return PanelOf<AdditionPanel>(d).Lblloi21; }, "Dữ liệu hợp lệ!!!"},
    {"frmInputDiemDt", 22,
     [](testing::TestDriver& t, PanelDialog& d) {
       ProductPanel& p = PanelOf<ProductPanel>(d);
       p.Cbophamvi.SetListIndex(1);
       // The list length is read after the range has been set, so the index fits the list as it
       // stands then.
       p.CboDangtoan.SetListIndex(p.CboDangtoan.ListCount() - 1);  // one statement, not the mixed one
       t.Click(p.Command12);
       t.Click(p.CmdAutoOPR2);
       t.Click(p.CmdTestOPR2);
     },
     [](testing::TestDriver& t, PanelDialog& d) {
       // Clearing a single box is enough to spoil the data, and the rest stays as the pass left
       // it.
       PanelOf<ProductPanel>(d).TxtDOpr2[0].SetText("");
       t.Click(PanelOf<ProductPanel>(d).CmdTestOPR2);
     },
     [](PanelDialog& d) -> ui::Label& { return PanelOf<ProductPanel>(d).Lblloi22_1; }, "Dữ liệu hợp lệ"},
};

class CheckVerdictInk : public screentest::ScreenFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, then the screens, then the dialogs are registered, so that the
    // test can open them by name.
    ScreenFixture::SetUp();
    StartScreens(3, nullptr, {});
    RegisterTeacherDialogs();
  }
};

TEST_F(CheckVerdictInk, APassIsGreenAndARefusalAfterItRed) {
  for (const VerdictCase& c : kVerdictCases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + std::to_string(c.mode));
    // Must be set before the dialog opens, since it selects the panel that the row's steps then
    // ask for.
    gTeacherData.InputDataMode = static_cast<short>(c.mode);
    // Set only inside the handler. If the dialog never came up, none of the checks in there would
    // run, and without this flag the row would pass silently.
    bool shown = false;
    // The handler is registered ahead of OpenTeacherDialog because it runs while that call has the
    // dialog open. It captures the row and the flag by reference, and both outlive the call.
    driver.ExpectModal(c.dialog, [&](ui::Form& f) {
      shown = true;
      // An unchecked cast: every dialog named in the table has to be a PanelDialog, and a new row
      // must keep to that.
      auto& d = static_cast<PanelDialog&>(f);
      // Held by reference, so the same label is read after the pass and again after the refusal.
      ui::Label& verdict = c.verdict(d);
      c.pass(driver, d);
      EXPECT_TRUE(verdict.Visible());
      EXPECT_EQ(verdict.Caption(), c.passed);
      // The exact constant shows that the panel uses the shared ink, and the next check that this
      // ink really looks green, so changing the constant to another hue would fail too.
      EXPECT_EQ(verdict.ForeColor(), controls::kPassedInk);
      EXPECT_TRUE(InkReadsGreen(verdict.ForeColor())) << verdict.ForeColor();
      c.refuse(driver, d);
      EXPECT_TRUE(verdict.Visible());
      // The wording of a refusal varies by panel, so it is only required to differ from the pass
      // text and not be blank. Otherwise an emptied label could count as a refusal.
      EXPECT_NE(verdict.Caption(), c.passed);
      EXPECT_FALSE(verdict.Caption().empty());
      EXPECT_TRUE(InkReadsRed(verdict.ForeColor())) << verdict.Caption() << ": " << verdict.ForeColor();
      // Neither step closes the dialog by design, so it is unloaded here if still open, and the
      // next row starts with a new one.
      if (f.Loaded()) f.Unload();
    });
    EXPECT_TRUE(OpenTeacherDialog(c.dialog));
    EXPECT_TRUE(shown);
  }
}

}  // namespace
}  // namespace ard::teacher
