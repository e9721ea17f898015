// The one-amount answer box of the money and balance screens, key by key: digits only, as many as
// the box holds; a digit over a selection in a full box replaces it; Backspace in a box with room
// gives it the typed colour where the screen says so; the pad appends in the typed colour while
// there is room; after a check keys and the pad wait until Reset.
#include "tests/exercises/measure/measure_support.h"

#include "exercises/measure/frmCan.h"
#include "exercises/measure/frmLamquenTVN.h"
#include "exercises/measure/frmPhepToanTVN.h"
#include "exercises/measure/frmTinhtoanTVN.h"

namespace ard::measuretest {
namespace {

class AmountBoxKeys : public MeasureTest {
 protected:
  void Drive(ScreenFrame& s, ui::TextBox& box, uint32_t typed, bool backspaceAsKey) {
    const int room = box.MaxLength();
    ASSERT_GT(room, 0);
    const std::string full(static_cast<size_t>(room), '3');
    box.SetText("");
    box.SetFocus();
    Type("a" + full + "4x");
    EXPECT_EQ(box.Text(), full) << "digits only, no more than the box holds";
    EXPECT_EQ(box.ForeColor(), typed);
    box.SetSelStart(0);
    box.SetSelLength(room);
    Type("5");
    EXPECT_EQ(box.Text(), "5") << "a digit replaces the selection of a full box";

    constexpr uint32_t kOther = 0x123456;
    box.SetText(full);
    box.SetForeColor(kOther);
    box.SetSelStart(room);
    Type("\b");
    EXPECT_EQ(box.ForeColor(), kOther) << "Backspace in a full box keeps the colour";
    if (room > 1) {
      Type("\b");
      EXPECT_EQ(box.ForeColor(), backspaceAsKey ? typed : kOther);
    }

    box.SetText("");
    box.SetForeColor(0);
    PadChars(s, full + "6");
    EXPECT_EQ(box.Text(), full) << "the pad stops at the box's length";
    EXPECT_EQ(box.ForeColor(), typed);
    EXPECT_TRUE(box.HasFocus());
    EXPECT_EQ(box.SelStart(), room);

    Press(s, kCheck);
    EXPECT_FALSE(s.swfdayso.Visible());
    box.SetFocus();
    Type("\b7");
    EXPECT_EQ(box.Text(), full) << "keys wait after a check";
    Press(s, kReset);
    box.SetFocus();
    Type("8");
    EXPECT_EQ(box.Text(), "8");
  }
};

TEST_F(AmountBoxKeys, BalanceMoneyCountingAndMoneySums) {
  Play<frmCan>("M2140", [&](frmCan& s) { Drive(s, s.txtDA, 12648447u, false); });
  Play<frmLamquenTVN>("TVN2201", [&](frmLamquenTVN& s) { Drive(s, s.txtda[0], 0xFFFF00u, true); });
  Play<frmTinhtoanTVN>("TVN2202", [&](frmTinhtoanTVN& s) { Drive(s, s.txtda[0], 0xFF0000u, true); });
  Play<frmPhepToanTVN>("TVN3206", [&](frmPhepToanTVN& s) { Drive(s, s.txtKetQua, kNormalText, false); });
}

}  // namespace
}  // namespace ard::measuretest
