#include "exercises/fractions/FractionStepRow.h"

#include "shell/services/Layout.h"

namespace ard::fractions {

FractionStepRow::FractionStepRow(std::string name, std::string tableName, int tableLeft, int tableTop,
                                 int tableHeight, const StepRowTops& tops)
    : FractionScreen(std::move(name), FractionConfig(3, "mangso.swf", 2), std::move(tableName)) {
  showAnimal_ = false;  // the wide table leaves no room for it
  PicTable.Move(tableLeft, tableTop, 10380, tableHeight);
  imgText.SetPicture(CommonPicture("Anh\\ThucHienPhepTinh.gif"));
  imgText.Move(0, 20, 3690, 555);
  for (int i = 0; i < 2; ++i) {
    StyleNumber(lblTu.Add(i));
    lblTu[i].SetTop(tops.numerator);
    StyleNumber(lblMau.Add(i));
    lblMau[i].SetTop(tops.denominator);
  }
  const int barTops[] = {tops.bar, tops.bar, tops.bar, tops.bar, tops.answerBar4, tops.answerBar5};
  for (int i = 0; i < 6; ++i) StyleBar(lblGach.Add(i), barTops[i], 40, i < 4 ? kBoxText : kAnswerGreen);
  for (int i = 0; i < 4; ++i) {
    StyleSign(lblDauBang.Add(i), "=", i < 2 ? kBoxText : kAnswerGreen);
    lblDauBang[i].SetFontBold(false);
    lblDauBang[i].SetWidth(kEquals);
    lblDauBang[i].SetTop(i < 2 ? tops.equals : tops.answerEquals);
  }
  AnswerLabels.clear();
  for (int i = 0; i < 5; ++i) {
    ui::TextBox& box = txtSo.Add(i);
    box.Move(0, tops.box[static_cast<size_t>(i)], kBoxPerDigit, 450);
    BindBox(i, box);
    StyleNumber(lblKQ.Add(i), kAnswerGreen);
    lblKQ[i].SetTop(tops.answer[static_cast<size_t>(i)]);
    AnswerLabels.push_back(&lblKQ[i]);
  }
  FractionStepRow::ClearScreen();
  swfWR.Move(tableLeft + 3195, tableTop + 3915, 1740, 1635);
  imgWR.Move(tableLeft + 4905, tableTop + 4530, 1500, 600);
  swfdayso.Move(tableLeft + 6705, tableTop + 4275, 3615, 1275);
}

void FractionStepRow::PlaceSolutionRow() {
  for (int i = 0; i < 5; ++i) lblKQ[i].SetLeft(txtSo[i].Left());
  lblGach[4].SetLeft(lblGach[2].Left());
  lblGach[5].SetLeft(lblGach[3].Left());
  lblDauBang[3].SetLeft(lblDauBang[0].Left());
  lblDauBang[2].SetLeft(lblDauBang[1].Left());
}

void FractionStepRow::ShowSolution() {
  if (txtSo[0].Visible()) {
    for (int i : {0, 3}) lblKQ[i].SetVisible(true);
    lblGach[4].SetVisible(true);
    lblDauBang[3].SetVisible(true);
  }
  if (txtSo[4].Visible()) {
    lblDauBang[2].SetVisible(true);
    lblKQ[4].SetVisible(true);
  }
  if (txtSo[1].Visible()) {
    lblDauBang[2].SetVisible(true);
    for (int i : {1, 2}) lblKQ[i].SetVisible(true);
    lblGach[5].SetVisible(true);
  }
}

void FractionStepRow::ClearScreen() {
  FractionScreen::ClearScreen();
  for (ui::Label* label : AnswerLabels) label->SetVisible(false);
  lblGach[4].SetVisible(false);
  lblGach[5].SetVisible(false);
  lblDauBang[2].SetVisible(false);
  lblDauBang[3].SetVisible(false);
}

}  // namespace ard::fractions
