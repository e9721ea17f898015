/*
 * Builds the controls of the calculation row once, then shows or hides its solution according to
 * which answer boxes the current problem uses. The derived screen lays the row out and places it,
 * and PlaceSolutionRow then copies the final lefts.
 */
#include "exercises/fractions/FractionStepRow.h"

#include <initializer_list>

#include "shell/services/Layout.h"

namespace ard::fractions {

FractionStepRow::FractionStepRow(std::string name, std::string tableName)
    : FractionScreen(std::move(name), FractionConfig(3, "mangso.swf", 2), std::move(tableName)) {
  showAnimal_ = false;  // the wide table leaves no room for it
  for (ui::Control* c : std::initializer_list<ui::Control*>{&swfdayso, &swfWR, &imgWR}) c->SetContainer(&PicTable);
  imgText.SetPicture(CommonPicture("Anh\\ThucHienPhepTinh.gif"));
  for (int i = 0; i < 2; ++i) {
    lblTu.Add(i);
    lblMau.Add(i);
  }
  for (int i = 0; i < 6; ++i) lblGach.Add(i);
  for (int i = 0; i < 4; ++i) lblDauBang.Add(i).SetCaption("=");
  // Labels are pushed in box order, because SizeBox gives label i the width of box i.
  AnswerLabels.clear();
  for (int i = 0; i < 5; ++i) {
    ui::TextBox& box = txtSo.Add(i);
    BindBox(i, box);
    AnswerLabels.push_back(&lblKQ.Add(i));
  }
  // Named with its class because a constructor does not reach overrides of a derived screen.
  FractionStepRow::ClearScreen();
}

// Call it after the upper row is placed. The pairs cross: "=" 3 belongs to "=" 0, and "=" 2 to "="
// 1.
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
