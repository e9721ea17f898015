// The pads with an erase key ("Xóa": the comma pads and the Roman pad) on every screen that
// shows one, those that show it only after a step of their own too: the column screens when the
// first problem has decimals, the writing screen for a decimal, the Roman screen towards Roman
// numerals, the conversion screen for its kinds 2 and 3, the calculator's pages of sums. There
// the pad shows whole inside what holds it, each key takes a finger and each label, the erase
// key's word too, reads at the default window (the sizes measured from the keys and the labels
// the pad draws).
#include <functional>
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "tests/support/Readability.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {
namespace {

struct ErasePad {
  const char* window;
  const char* subCode;           // the problem it opens on ("": the first the dispatcher gives it)
  std::function<void()> record;  // a problem given by the teacher's dialog after opening, or none
  const char* movie;             // the pad it then shows
};

void Decimal(double mantissa, int places) {
  gProblem.ProblemSize = 2;
  gProblem.RealValue1 = mantissa;
  gProblem.ResultDecimals = static_cast<int16_t>(places);
}

class ErasePads : public ScreenFixture, public ::testing::WithParamInterface<ErasePad> {};

TEST_P(ErasePads, EveryKeyTakesAFingerAndEveryLabelReads) {
  const ErasePad& c = GetParam();
  StartScreens(7, &RegisterExerciseScreens, {"frmInputData", "frmInputClock", "frmInputDiemDt"});
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = *c.subCode ? std::string(c.subCode) : std::string(SubCodeFor(c.window));
  Play<ExerciseForm>(c.window, [&](ExerciseForm& s) {
    if (c.record) Give(s, [&] { c.record(); });
    ASSERT_NE(s.swfdayso.MovieName().find(c.movie), std::string::npos) << s.swfdayso.MovieName();
    ASSERT_TRUE(Showing(s.swfdayso));
    // Whole inside what holds it (a board, or the window).
    const ui::Control& holder = *s.swfdayso.Parent();
    EXPECT_GE(s.swfdayso.Left(), 0);
    EXPECT_GE(s.swfdayso.Top(), 0);
    EXPECT_LE(s.swfdayso.Left() + s.swfdayso.Width(), holder.Width()) << holder.Name();
    EXPECT_LE(s.swfdayso.Top() + s.swfdayso.Height(), holder.Height()) << holder.Name();
    ASSERT_TRUE(s.swfdayso.FindHotSpot(std::string(c.movie) == "solama3.swf" ? "xoa" : "thua"));
    EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});
  });
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ErasePads,
    ::testing::Values(ErasePad{"frmGeomCube", "", nullptr, "mangsophay.swf"},
                      ErasePad{"frmGeomCircle", "", nullptr, "mangsophay.swf"},
                      ErasePad{"frmchangeUnit", "", nullptr, "mangsophay.swf"},
                      ErasePad{"frmDoLuongSTP", "", nullptr, "mangsophay.swf"},
                      ErasePad{"frmNgangChiaTP", "", nullptr, "mangsophay.swf"},
                      ErasePad{"frmNhanTP", "5107", nullptr, "mangsophayBe.swf"},
                      ErasePad{"frmChiaRuRG", "", nullptr, "mangsophayBe.swf"},
                      ErasePad{"frmChiaNgTpRG", "", nullptr, "mangsophayBe.swf"},
                      ErasePad{"frmChiaTpNgRG", "", nullptr, "mangsophayBe.swf"},
                      ErasePad{"frmChiaTPTPRG", "", nullptr, "mangsophayBe.swf"},
                      ErasePad{"frmAddSub2Row", "5104", nullptr, "mangsophay.swf"},
                      ErasePad{"frmAddSub3Row", "5103a", nullptr, "mangsophay.swf"},
                      ErasePad{"frmNgang3So", "5103a", nullptr, "mangsophay.swf"},
                      ErasePad{"frmDocVietSo", "", [] { Decimal(125, 1); }, "mangsophay.swf"},
                      ErasePad{"frmdoiLama", "C3105", nullptr, "solama3.swf"},
                      ErasePad{"frmChuyenDoiSTP", "P51103", nullptr, "mangsophay.swf"},  // kind 2
                      ErasePad{"frmChuyenDoiSTP", "P51106", nullptr, "mangsophay.swf"},  // kind 3
                      ErasePad{"frmCalculate", "C5102", nullptr, "Mangsophay.swf"},
                      ErasePad{"frmCalculate", "C5103", nullptr, "Mangsophay.swf"}),
    [](const ::testing::TestParamInfo<ErasePad>& param) {
      return std::string(param.param.window) + "_" + std::to_string(param.index);
    });

}  // namespace
}  // namespace ard::screentest
