#include "exercises/arithmetic/frmNgang3So.h"

#include <algorithm>

#include "exercises/arithmetic/RowLooks.h"
#include "platform/files/Paths.h"
#include "platform/ui/Picture.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"

namespace ard {
namespace {

using namespace arith;

// A digit of the line's size and the box's one-pixel margin on either side take 250 twips (the
// digits stand 217 wide: a 220 box lost the right edge of its digit).
constexpr int kBoxWidth = 250;
constexpr int kGap = 150;

// The design: on the black board the line "a + b + c = [ ]" (its lefts set when drawn, centred
// on the board) with the rule under the boxes and the expected answer below; the title picture;
// the feedback on the board under the line, clear of the movie's right edge (3,510 + 1,665); the
// pad on the board.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, 855, 1350, 10380, 5600, kBlackBoard},
    {"lblTH1", -1, 0, 1215, 0, 480, SerifDigits, 21.75, 0x80C0FF},
    {"lblTH2", -1, 0, 1215, 0, 480, SerifDigits, 21.75, 0xFFC0FF},
    {"lblTH3", -1, 0, 1215, 0, 480, SerifDigits, 21.75, 0xFFFF80},
    {"lblDau1", Indices(0, 1), 0, 1200, 315, 555, SansDigits, 24, kWhite},
    {"lblDau2", Indices(0, 1), 0, 1440, 260, 60, PaintedBar, 0, kWhite},
    {"lblDauBang", -1, 0, 1215, 255, 480, SerifDigits, 21.75, kWhite},
    {"txtKetQua", 0, 0, 1200, kBoxWidth, 465, BlackDigitBox, 21.75, kTypedYellow},
    {"shKe", -1, 0, 1665, kBoxWidth, 15, SilverRule},
    {"lblKQDung", -1, 0, 1935, 0, 480, SerifDigits, 20.25, kSolutionGreen},
    {"Image1", -1, 120, 120, 3690, 555, Look::Stretched},
    {"swfWR", -1, 3510, 3930, 1665, 1590},
    {"imgWR", -1, 5190, 4635, 1500, 600},
    {"swfdayso", -1, 6780, 4080, 3525, 1425},
};

}  // namespace

frmNgang3So::frmNgang3So()
    : DigitBoxFrame(std::string(kWindowName), {.background = 3, .padMovie = "Mangso.swf", .pictureSet = 2},
                    BoxRules{BoxOrder::LeftToRight, true, true}) {
  for (int i = 0; i < 2; ++i) {
    lblDau1.Add(i).SetCaption("+");  // before the table: the signs' rows fix their size
    lblDau2.Add(i);
  }
  lblDauBang.SetCaption("=");
  swfWR.SetContainer(&PicTable);
  imgWR.SetContainer(&PicTable);
  LayOut(kLayout);
  for (int i = 0; i < 2; ++i) lblDau2[i].SetVisible(false);
  lblKQDung.SetVisible(false);
  Image1.SetPicture(CommonPicture("Anh\\ThucHienPhepTinh.gif"));
  PicCusor.SetPicture(UnderlineCaret(16, 31, 4, kWhite));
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

  // The line is centred by its width, the answer label standing in for the boxes (or the boxes
  // themselves, where they are the wider: a long answer's boxes stay on the board).
  const int boxes = kBoxWidth * static_cast<int>(line_.expected.size());
  const int total = lblTH1.Width() + lblDau1[0].Width() + lblTH2.Width() + lblDau1[1].Width() + lblTH3.Width() +
                    lblDauBang.Width() + std::max(lblKQDung.Width(), boxes) + 900;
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
