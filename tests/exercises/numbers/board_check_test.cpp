// The check the picture boards with a typed answer share: each marks a wrong answer its own way
// (the counting and comparison boards keep the typed colour, the addition board colours the
// result), and a check waits while the last check's feedback shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "board_support.h"
#include "exercises/numbers/frmCongHinhGV.h"
#include "exercises/numbers/frmDemGV.h"
#include "exercises/numbers/frmSoSanhGV.h"

namespace ard::boardtest {
namespace {

class BoardCheckTest : public BoardTest {};

TEST_F(BoardCheckTest, WrongAnswerMarkedAsTheBoardSaysAndACheckWaitsForTheFeedback) {
  // On empty boards: the answer that is wrong and the one that is right.
  const auto play = [&](auto screen, const char* code, const char* wrong, const char* right, uint32_t wrongColour) {
    using Screen = typename decltype(screen)::type;
    SCOPED_TRACE(code);
    StartScreens(23, &RegisterBoardScreens);
    PlayCode<Screen>(code, [&](Screen& s) {
      s.txtKetQua.SetText(wrong);
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "wrongAnser");
      EXPECT_EQ(s.txtKetQua.ForeColor(), wrongColour);
      s.txtKetQua.SetText(right);
      Press(s, kCheck);  // the wrong feedback still shows: nothing is judged
      EXPECT_EQ(PictureStem(s.imgWR), "wrongAnser");
      Press(s, kReset);
      s.txtKetQua.SetText(right);
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "rightAnser");
      Press(s, kClose);
    });
  };
  play(std::type_identity<frmDemGV>{}, "1101g", "4", "0", 16777215u);
  play(std::type_identity<frmSoSanhGV>{}, "1102g", "<", "=", 16777215u);
  play(std::type_identity<frmCongHinhGV>{}, "1103g", "8", "0", 12632319u);
}

}  // namespace
}  // namespace ard::boardtest
