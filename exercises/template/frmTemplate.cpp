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

FrameConfig TemplateConfig() {
  FrameConfig config;
  config.background = 0;
  config.padMovie = "mangso.swf";
  config.pictureSet = 1;
  return config;
}

}  // namespace

frmTemplate::frmTemplate() : DigitBoxFrame(std::string(kWindowName), TemplateConfig(), BoxRules{}) {
  using namespace movie::palette;
  PicTable.SetBackColor(kNight);
  PicTable.Move(720, 1380, 8340, 3300);
  lblDeBai.SetBackStyle(0);
  lblDeBai.SetForeColor(kWhite);
  lblDeBai.SetFont({kScreenFace, 36, true});
  lblDeBai.SetAlignment(ui::kAlignRight);
  lblDeBai.Move(300, 1200, 4800, 900);
  ui::TextBox& box = txtKetQua[0];
  box.SetBackColor(kWhite);
  box.SetForeColor(kInk);
  box.SetFont({kScreenFace, 32, true});
  box.Move(5280, kBoxTop, kBoxWidth, kBoxHeight);
  lblKQ.SetBackStyle(0);
  lblKQ.SetForeColor(kGreen);
  lblKQ.SetFont({kScreenFace, 32, true});
  lblKQ.SetAlignment(ui::kAlignLeft);
  lblKQ.Move(5280, kBoxTop + kBoxHeight + 60, 2400, 900);
  lblKQ.SetVisible(false);
  PicCusor.SetPicture(arith::UnderlineCaret(24, 56, 5, kInk));
  imgAnimal.SetStretch(true);
  imgAnimal.Move(9360, 5160, 2040, 2040);
  swfdayso.Move(2880, 5100, 3600, 1260);

  AnswerForeColor = kInk;
  AnswerLabels = {&lblKQ};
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
