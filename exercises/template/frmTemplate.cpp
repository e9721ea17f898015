#include "exercises/template/frmTemplate.h"

#include <string>

#include "platform/movie/Palette.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"
#include "shell/services/frmAnh.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"

namespace ard {
namespace {

constexpr int kBoxWidth = 600, kBoxHeight = 900, kBoxTop = 1170;

// The problem line: white text on the board that ends at its right edge, next to the boxes.
constexpr TextStyle kProblemLine{
    .face = kScreenFace, .size = 36, .fore = movie::palette::kWhite, .transparent = true, .alignment = ui::kAlignRight};
// The first digit box: white, the digit in ink.
constexpr TextStyle kDigitBox{.face = kScreenFace, .size = 32, .fore = movie::palette::kInk, .back = movie::palette::kWhite};

// The design: the board with the problem line and the first digit box (the others are loaded
// beside it per problem), the expected answer under the box, the animal and the pad below.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, 720, 1380, 8340, 3300, Look::DarkBoard},
    {"lblDeBai", -1, 300, 1200, 4800, 900, kProblemLine},
    {"txtKetQua", 0, 5280, kBoxTop, kBoxWidth, kBoxHeight, kDigitBox},
    {"lblKQ", -1, 5280, kBoxTop + kBoxHeight + 60, 2400, 900, Look::BoardLabel, 32, movie::palette::kGreen},
    {"imgAnimal", -1, 9360, 5160, 2040, 2040, Look::Stretched},
    {"swfdayso", -1, 2880, 5100, 3600, 1260},
};

}  // namespace

frmTemplate::frmTemplate()
    : DigitBoxFrame(std::string(kWindowName), {.background = 0, .padMovie = "mangso.swf"}, BoxRules{}) {
  LayOut(kLayout);
  PicCusor.SetPicture(arith::UnderlineCaret(24, 56, 5, movie::palette::kInk));
  // Box 0 types as the digit-box frame says; DrawProblem adds the others with LoadBoxes.
  DeclareAnswerBox(txtKetQua[0], movie::palette::kInk, &lblKQ);
}

void frmTemplate::DrawProblem() {
  ShowDecorationAnimal(imgAnimal);
  const TemplateProblem problem(gProblem.Operation, gProblem.Operand1, gProblem.Operand2, gProblem.Result);
  lblDeBai.SetCaption(problem.Line());
  // One box per digit of the result, from box 0 rightwards.
  LoadBoxes(problem.BoxCount());
  for (int i = 1; i < problem.BoxCount(); ++i) {
    txtKetQua[i].SetLeft(txtKetQua[i - 1].Left() + kBoxWidth + 60);
    txtKetQua[i].SetVisible(true);
  }
  ExpectedAnswers = problem.Digits();
  lblKQ.SetCaption(problem.Result());
}

}  // namespace ard
