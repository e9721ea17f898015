#include "exercises/arithmetic/frmNgang3So.h"

#include "platform/files/Paths.h"
#include "platform/ui/Picture.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"

namespace ard {
namespace {

using namespace arith;

constexpr const char* kDigitFace = "Times New Roman";
constexpr int kBoxWidth = 220;
constexpr int kGap = 150;

FrameConfig Ngang3SoFrame() {
  FrameConfig c;
  c.background = 3;
  c.padMovie = "Mangso.swf";
  c.pictureSet = 2;
  return c;
}

}  // namespace

frmNgang3So::frmNgang3So()
    : DigitBoxFrame(std::string(kWindowName), Ngang3SoFrame(), BoxRules{BoxOrder::LeftToRight, true, true}) {
  PicTable.SetBackColor(kBoardBlack);
  PicTable.Move(855, 1350, 10380, 5600);

  const ui::FontSpec digits = DigitFont(kDigitFace, 21.75);
  struct Number {
    ui::Label& label;
    uint32_t colour;
  };
  for (const Number& n : {Number{lblTH1, 0x80C0FF}, Number{lblTH2, 0xFFC0FF}, Number{lblTH3, 0xFFFF80}}) {
    n.label.SetBackStyle(0);
    n.label.SetForeColor(n.colour);
    n.label.SetFont(digits);
    n.label.SetAutoSize(true);
    n.label.Move(0, 1215, 0, 480);
  }
  for (int i = 0; i < 2; ++i) {
    ui::Label& plus = lblDau1.Add(i);
    plus.SetBackStyle(0);
    plus.SetForeColor(kWhite);
    plus.SetFont(DigitFont(kScreenFace, 24));
    plus.SetAutoSize(true);
    plus.SetCaption("+");
    plus.Move(0, 1200, 315, 555);
    ui::Label& minus = lblDau2.Add(i);
    minus.SetBackStyle(1);
    minus.SetBackColor(kWhite);
    minus.Move(0, 1440, 260, 60);
    minus.SetVisible(false);
  }
  lblDauBang.SetBackStyle(0);
  lblDauBang.SetForeColor(kWhite);
  lblDauBang.SetFont(digits);
  lblDauBang.SetAutoSize(true);
  lblDauBang.SetCaption("=");
  lblDauBang.Move(0, 1215, 255, 480);

  ui::TextBox& box = txtKetQua[0];
  box.SetBackColor(kBoardBlack);
  box.SetForeColor(kTypedYellow);
  box.SetFont(digits);
  box.Move(0, 1200, kBoxWidth, 465);

  shKe.SetFillStyle(ui::kFillSolid);
  shKe.SetFillColor(0xC0C0C0);
  shKe.SetBorderColor(0xC0C0C0);
  shKe.Move(0, 1665, kBoxWidth, 15);

  lblKQDung.SetBackStyle(0);
  lblKQDung.SetForeColor(kSolutionGreen);
  lblKQDung.SetFont(DigitFont(kDigitFace, 20.25));
  lblKQDung.SetAutoSize(true);
  lblKQDung.Move(0, 1935, 0, 480);
  lblKQDung.SetVisible(false);

  Image1.SetStretch(true);
  Image1.Move(120, 120, 3690, 555);
  Image1.SetPicture(CommonPicture("Anh\\ThucHienPhepTinh.gif"));

  PicCusor.SetPicture(UnderlineCaret(16, 31, 4, kWhite));

  // The feedback lies on the board, under the line.
  swfWR.SetContainer(&PicTable);
  swfWR.Move(3510, 3930, 1665, 1590);
  imgWR.SetContainer(&PicTable);
  imgWR.Move(5190, 4635, 1500, 600);  // clear of the movie's right edge (3,510 + 1,665)
  swfdayso.Move(6780, 4080, 3525, 1425);
  swfdayso.ZOrder(0);  // on the board
}

void frmNgang3So::Form_Load() {
  ExerciseForm::Form_Load();
  // The pad with a comma key when the first problem has decimals; it stays for later problems.
  if (gProblem.Operand1Decimals > 0 || gProblem.Operand2Decimals > 0 || gProblem.Operand3Decimals > 0) {
    swfdayso.SetMovie(CommonPath("Flash\\Number\\mangsophay.swf"));
    swfdayso.Move(4245, 3915, 3900, 1695);
  }
}

void frmNgang3So::DrawProblem() {
  const ScaledNumber numbers[3] = {{gProblem.Operand1, gProblem.Operand1Decimals},
                                   {gProblem.Operand2, gProblem.Operand2Decimals},
                                   {gProblem.Operand3, gProblem.Operand3Decimals}};
  line_ = MakeThreeTermLine(numbers, gProblem.Operator1, gProblem.Operator2);
  lblTH1.SetCaption(line_.text[0]);
  lblTH2.SetCaption(line_.text[1]);
  lblTH3.SetCaption(line_.text[2]);
  lblKQDung.SetCaption(line_.answer);

  // The line is centred by its width, the answer label standing in for the boxes.
  const int total = lblTH1.Width() + lblDau1[0].Width() + lblTH2.Width() + lblDau1[1].Width() + lblTH3.Width() +
                    lblDauBang.Width() + lblKQDung.Width() + 900;
  lblTH1.SetLeft((PicTable.ScaleWidth() - total) / 2);

  ui::Control* sign[2];
  // The bars stand at the middle of the digits (the fonts here are not the screen's first ones).
  const int barTop = lblTH1.Top() + DigitMiddle(lblTH1.Font()) - lblDau2[0].Height() / 2;
  for (int i = 0; i < 2; ++i) {
    lblDau1[i].SetVisible(!line_.minus[i]);
    lblDau2[i].SetVisible(line_.minus[i]);
    lblDau2[i].SetTop(barTop);
    sign[i] = line_.minus[i] ? static_cast<ui::Control*>(&lblDau2[i]) : &lblDau1[i];
  }
  auto after = [](const ui::Control& c) { return c.Left() + c.Width() + kGap; };
  sign[0]->SetLeft(after(lblTH1));
  lblTH2.SetLeft(after(*sign[0]));
  sign[1]->SetLeft(after(lblTH2));
  lblTH3.SetLeft(after(*sign[1]));
  lblDauBang.SetLeft(after(lblTH3));
  ui::TextBox& box0 = txtKetQua[0];
  box0.SetLeft(after(lblDauBang));
  box0.SetAlignment(ui::kAlignLeft);
  shKe.SetLeft(box0.Left());
  lblKQDung.SetLeft(box0.Left());

  const int n = static_cast<int>(line_.expected.size());
  ExpectedAnswers = line_.expected;
  LoadBoxes(n);
  for (int i = 1; i < n; ++i) {
    ui::TextBox& b = txtKetQua[i];
    b.SetLeft(txtKetQua[i - 1].Left() + box0.Width());
    b.SetVisible(true);
  }
  shKe.SetWidth(box0.Width() * n);
}

bool frmNgang3So::CompareAnswers() {
  bool all = true;
  for (int i = 0; i < BoxCount(); ++i) {
    ui::TextBox& b = txtKetQua[i];
    const bool right = static_cast<size_t>(i) < ExpectedAnswers.size() && b.Text() == ExpectedAnswers[static_cast<size_t>(i)];
    b.SetForeColor(right ? kTypedYellow : kWrongText);
    all = all && right;
  }
  return all;
}

void frmNgang3So::ClearScreen() {
  RemoveBoxes();
  txtKetQua[0].SetText("");
  txtKetQua[0].SetForeColor(kTypedYellow);
  lblKQDung.SetVisible(false);
}

void frmNgang3So::ResetScreen() {
  for (ui::TextBox& b : txtKetQua) {
    b.SetText("");
    b.SetForeColor(kTypedYellow);
  }
  MoveTo(0);
  lblKQDung.SetVisible(false);
  swfdayso.SetVisible(true);
}

void frmNgang3So::SetBoxText(int box, const std::string& text) {
  ui::TextBox& b = txtKetQua[box];
  b.SetForeColor(kTypedYellow);
  b.SetText(text);
  if (text == ",") b.SetAlignment(ui::kAlignCenter);
}

void frmNgang3So::PadKey(const std::string& command) {
  if (!txtKetQua.Exists(CurrentBox)) return;
  std::string text = command;
  if (text == "thua" || (text == "," && !CommaAllowed())) text.clear();
  SetBoxText(CurrentBox, text);
  if (!text.empty()) CurrentBox = NextBox(CurrentBox);
  MoveTo(CurrentBox);
}

void frmNgang3So::RevealHint() {
  if (!txtKetQua.Exists(CurrentBox) || static_cast<size_t>(CurrentBox) >= ExpectedAnswers.size()) return;
  SetBoxText(CurrentBox, ExpectedAnswers[static_cast<size_t>(CurrentBox)]);
  MoveTo(NextBox(CurrentBox));
}

void frmNgang3So::BoxKeyPress(int box, int& keyAscii) {
  if (keyAscii == 8) {
    BackspaceTyped(box);
    return;
  }
  if ((keyAscii >= '0' && keyAscii <= '9') || (keyAscii == ',' && CommaAllowed())) {
    txtKetQua[CurrentBox].SetForeColor(kTypedYellow);
    txtKetQua[CurrentBox].SetText(std::string(1, static_cast<char>(keyAscii)));
    MoveTo(NextBox(CurrentBox));
  }
  keyAscii = 0;
}

}  // namespace ard
