#include "exercises/template/frmTemplate.h"

#include <string>

#include "platform/movie/Palette.h"
#include "shell/Helpers.h"
#include "shell/frmAnh.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

FrameConfig TemplateConfig() {
  FrameConfig config;
  config.background = 0;
  config.padMovie = "mangso.swf";
  config.pictureSet = 1;
  return config;
}

const char* OperatorText(int operation) {
  switch (operation) {
    case 1: return " − ";
    case 2: return " × ";
    case 3: return " : ";
    default: return " + ";
  }
}

}  // namespace

frmTemplate::frmTemplate() : ExerciseForm("frmTemplate", TemplateConfig()) {
  using namespace movie::palette;
  PicTable.SetBorderStyle(0);
  PicTable.SetBackColor(kNight);
  PicTable.Move(720, 1380, 8340, 3300);
  lblDeBai.SetBackStyle(0);
  lblDeBai.SetForeColor(kWhite);
  lblDeBai.SetFont({"Kestrova Sans Serif", 36, true});
  lblDeBai.SetAlignment(ui::kAlignRight);
  lblDeBai.Move(300, 1200, 4800, 900);
  txtKetQua.SetBackColor(kWhite);
  txtKetQua.SetForeColor(kInk);
  txtKetQua.SetFont({"Kestrova Sans Serif", 32, true});
  txtKetQua.SetAlignment(ui::kAlignCenter);
  txtKetQua.SetMaxLength(3);
  txtKetQua.Move(5280, 1170, 1500, 960);
  lblKQ.SetBackStyle(0);
  lblKQ.SetForeColor(kGreen);
  lblKQ.SetFont({"Kestrova Sans Serif", 32, true});
  lblKQ.SetAlignment(ui::kAlignCenter);
  lblKQ.Move(6840, 1200, 1400, 900);
  lblKQ.SetVisible(false);
  imgAnimal.SetStretch(true);
  imgAnimal.Move(9360, 5160, 2040, 2040);
  swfdayso.Move(2880, 5100, 3600, 1260);

  AnswerBoxes = {&txtKetQua};
  AnswerForeColor = kInk;
  AnswerLabels = {&lblKQ};
  txtKetQua.KeyPress = [this](int, int& k) { txtKetQua_KeyPress(k); };
}

void frmTemplate::DrawProblem() {
  imgAnimal.SetPicture(Anh().picAnimal[static_cast<int>(RandomBetween(9, 0))].Picture());
  lblDeBai.SetCaption(std::to_string(gProblem.Operand1) + OperatorText(gProblem.Operation) +
                      std::to_string(gProblem.Operand2) + " =");
  SetExpected(0, std::to_string(gProblem.Result));
}

// Digits only, at most three; typing after a wrong check turns the box back to its colour.
void frmTemplate::txtKetQua_KeyPress(int& keyAscii) {
  if (keyAscii == 8) return;
  txtKetQua.SetForeColor(AnswerForeColor.value_or(0));
  if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

}  // namespace ard
