/*
 * Draws a written multiplication of two decimals as a worksheet of one-character boxes, with a
 * hidden solution panel left of it built from the same sheet_. DrawProblem replaces sheet_, lets
 * LayoutSolutionRows place the factors, rules and solution labels, then lets BuildAnswerGrid place
 * the boxes; the order matters because the grid reads positions and label indices left by the step
 * before. Typed keys, pad keys and hints all end in Fill, which writes one box and asks sheet_
 * where the input goes next. ShowSolution uncovers the panel, and clearing or resetting the screen
 * covers it again.
 */
#include "exercises/fractions/frmNhanTP.h"

#include <algorithm>

#include "exercises/fractions/DecimalLook.h"
#include "exercises/fractions/FractionScreen.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "shell/frame/Feedback.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"

namespace ard {

using namespace decimals;

namespace {

// The height is only a minimum: BuildAnswerGrid raises it for a tall worksheet.
constexpr int kBoardWidth = 8100, kBoardHeight = 5480;
constexpr int kBoxWidth = 220, kBoxHeight = 465;
// The units column: box 0 ends at 5505 + 220 = 5725, within 10 of kFactorsRight, so the boxes line
// up under the last digits of the factors. Change these together.
constexpr int kBox0Left = 5505, kBox0Top = 1770, kFactorsRight = 5715;

// The digits of a product are found from the units upwards, so the input runs from the right end
// of a row.
BoxRules ProductRules() {
  BoxRules r;
  r.order = BoxOrder::RightToLeft;
  return r;
}

using movie::palette::kYellow;

// The design: the board and its heading; the statement, the factors of the worksheet and of the
// solution panel with their signs and rules, "Kết quả là:" and the answer's row with its rule (all
// placed when drawn); the first answer box; the pad beside the worksheet (its keys take three
// columns there, its setting for a tall pad); the animal.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, 960, 1400, kBoardWidth, kBoardHeight},
    {"imgText", -1, 240, 150, kKeep, kKeep, Look::Label, 16, kYellow},
    {"lblNgang", Indices(0, 1), 0, 0, kKeep, kKeep, NumberText, 20, kWhiteText},
    {"lblPT", 0, 0, 0, kKeep, kKeep, Look::Label, 18, kWhiteText},
    {"lblPT", 1, 0, 0, kKeep, kKeep, Look::Label, 18, kSolutionGreen},
    {"lblPT", Indices(2, 3), 0, 0, kKeep, kKeep, Look::Label, 18, kWhiteText},
    {"lblTH1", 0, 0, 0, kKeep, kKeep, NumberText, 20, kWhiteText},
    {"lblTH2", 0, 0, 0, kKeep, kKeep, NumberText, 20, kWhiteText},
    {"lblGach", 0, 0, 0, kKeep, kKeep, Look::Board, 0, kWhiteText},
    {"lblGach1", 0, 0, 0, kKeep, kKeep, Look::Board, 0, kWhiteText},
    {"ImgKQ", 0, 0, 0, kKeep, kKeep, Look::Label, 14, kYellow},
    {"lblTH1", 1, 0, 0, kKeep, kKeep, NumberText, 20, kSolutionGreen},
    {"lblTH2", 1, 0, 0, kKeep, kKeep, NumberText, 20, kSolutionGreen},
    {"lblGach", 1, 0, 0, kKeep, kKeep, Look::Board, 0, kSolutionGreen},
    {"lblGach1", 1, 0, 0, kKeep, kKeep, Look::Board, 0, kSolutionGreen},
    {"ImgKQ", 1, 0, 0, kKeep, kKeep, Look::Label, 14, kSolutionGreen},
    {"lblKQDung", 0, 0, 0, kKeep, kKeep, NumberText, 20, kSolutionGreen},
    {"picUnder", -1, 0, 0, kKeep, kKeep, Look::Board, 0, 12632256},
    {"txtKetQua", 0, kBox0Left, kBox0Top, kBoxWidth, kBoxHeight},
    {"swfdayso", -1, 5925, 2685, 2100, 2700},
    {"imgAnimal", -1, 9600, 5160, 1800, 1800},
};

// Reads the label's width at the moment of the call, so the caption has to be set before.
void PlaceRight(ui::Label& l, int right, int top) { l.Move(right - l.Width(), top); }

}  // namespace

frmNhanTP::frmNhanTP()
    : DigitBoxFrame(std::string(kWindowName), DecimalConfig(1, "mangsophayBe.swf", SpanGap(7000)), ProductRules()) {
  // The array elements must exist before LayOut, whose rows address them by index. Box 0 of
  // txtKetQua is not added here.
  for (int i = 0; i < 2; ++i) lblNgang.Add(i);
  for (int i = 0; i < 4; ++i) lblPT.Add(i);
  for (int i = 0; i < 2; ++i) {
    lblTH1.Add(i);
    lblTH2.Add(i);
    lblGach.Add(i);
    lblGach1.Add(i);
    ImgKQ.Add(i);
  }
  lblKQDung.Add(0);
  swfdayso.SetContainer(&PicTable);
  LayOut(kLayout);
  PicTable.SetBackColor(0);
  imgText.SetCaption("Thực hiện phép tính sau:");
  for (int i = 0; i < 4; ++i) lblPT[i].SetCaption(i == 3 ? "=" : "x");
  for (int i = 0; i < 2; ++i) ImgKQ[i].SetCaption("Kết quả là:");
  ui::TextBox& box = txtKetQua[0];
  box.SetBackColor(0);
  box.SetForeColor(kWhiteText);
  box.SetFont(NumberFont());
  PicCusor.SetPicture(arith::UnderlineCaret(16, 31, 4, kWhiteText));
  imgAnimal.SetStretch(true);
  AnswerForeColor = kWhiteText;
}

void frmNhanTP::DrawProblem() {
  ShowDecorationAnimal(imgAnimal);
  // Everything below takes its texts and counts from sheet_, so it is replaced first.
  sheet_ = DecimalProductSheet({gProblem.Operand1, gProblem.Operand1Decimals}, {gProblem.Operand2, gProblem.Operand2Decimals});
  // The statement.
  lblNgang[0].SetCaption(sheet_.Statement(0));
  lblNgang[1].SetCaption(sheet_.Statement(1));
  // The statement starts at 3795, or further right if the heading reaches past 3555; each
  // following part is chained to the right edge of the one before, so captions come before moves.
  lblNgang[0].Move(std::max(3795, imgText.Right() + 240), 120);
  lblPT[2].Move(lblNgang[0].Right() + 100, 150);
  lblNgang[1].Move(lblPT[2].Right() + 100, 120);
  lblPT[3].Move(lblNgang[1].Right() + 100, 165);
  ShowSolutionPanel(false);
  LayoutSolutionRows();
  BuildAnswerGrid();
}

// The factors on both panels, and the solution's rows: each partial product one column further
// left, the product under its rule.
void frmNhanTP::LayoutSolutionRows() {
  for (int i = 0; i < 2; ++i) {
    lblTH1[i].SetCaption(sheet_.FirstText());
    lblTH2[i].SetCaption(sheet_.SecondText());
  }
  // Both factors end at the same right edge, whatever their lengths, as whole numbers written
  // under each other.
  PlaceRight(lblTH1[0], kFactorsRight, 795);
  PlaceRight(lblTH2[0], kFactorsRight, 1245);
  // The wider factor decides where the "x" and the rule begin; on equal widths the second one is
  // taken.
  const bool secondWider = lblTH1[0].Width() <= lblTH2[0].Width();
  const size_t d = sheet_.SecondText().size(), f = sheet_.FirstText().size();
  // Long factors halve the space between the panels. The limits count characters: 6 by 2 still
  // gets 2000, while 6 by 3 or 7 by 2 gets 1000.
  const int gap = ((d >= 3 && f >= 6) || (d <= 2 && f > 6)) ? 1000 : 2000;
  ui::Label& wider0 = secondWider ? lblTH2[0] : lblTH1[0];
  lblPT[0].Move(wider0.Left() - 50 - lblPT[0].Width(), 1020);
  // The solution panel: as far left of the worksheet as its widest row needs.
  int widest = std::max(lblTH1[0].Width(), lblTH2[0].Width());
  // Partial rows are shifted left by their index, so the shift adds to their width: 5 digits in
  // row 2 need (5 + 2) * 220 = 1540. Rows from Digits() on are not shifted.
  const int rows = static_cast<int>(sheet_.Rows().size());
  for (int i = 0; i < rows; ++i)
    widest = std::max(widest, static_cast<int>(sheet_.Rows()[static_cast<size_t>(i)].size()) * kBoxWidth +
                                  (i < sheet_.Digits() ? i * kBoxWidth : 0));
  // The second term is a floor: it keeps the widest row and the "x" inside the board's left edge,
  // even if the gap to the worksheet then shrinks.
  const int panelRight = std::max(lblPT[0].Left() - gap, widest + lblPT[1].Width() + 300);
  PlaceRight(lblTH1[1], panelRight, 795);
  PlaceRight(lblTH2[1], panelRight, 1245);
  ui::Label& wider1 = secondWider ? lblTH2[1] : lblTH1[1];
  lblPT[1].Move(wider1.Left() - 50 - lblPT[1].Width(), 1020);
  for (int i = 0; i < 2; ++i) {
    const int right = (i == 0 ? wider0 : wider1).Right();
    lblGach[i].Move(lblPT[i].Left(), 1710, right - lblPT[i].Left(), 50);
  }
  // Drops the labels of the previous problem, its product and result included, since their number
  // varies. Label 0 stays and is reused, and the Load calls below need the higher indices free.
  for (int i = lblKQDung.UBound(); i >= 1; --i) lblKQDung.Unload(i);
  int top = 1770;
  // After the loop, top is the foot of the last partial product: with two rows 1770 + 2 * 465 =
  // 2700, which puts the second rule at 2720 and the solution's product at 2770.
  for (int i = 0; i < sheet_.Digits(); ++i) {
    ui::Label& l = i == 0 ? lblKQDung[0] : lblKQDung.Load(i);
    l.SetCaption(sheet_.Rows()[static_cast<size_t>(i)]);
    PlaceRight(l, lblTH1[1].Right() - i * kBoxWidth, top);
    top += kBoxHeight;
  }
  lblGach1[0].SetVisible(sheet_.HasProductRow());
  // The solution's rule stays hidden until ShowSolutionPanel(true); the worksheet's own rule shows
  // from the start.
  lblGach1[1].SetVisible(false);
  // Without a product row the second rules keep their old places, which does no harm as they are
  // hidden and no cell uses them.
  if (!sheet_.HasProductRow()) return;
  const int width = static_cast<int>(sheet_.ProductText().size()) * kBoxWidth;
  lblGach1[1].Move(lblTH1[1].Right() - width, top + 20, width, 50);
  lblGach1[0].Move(kFactorsRight - width, top + 20, width, 50);
  // Takes the index right after the partial products, 0 to Digits() - 1, so UBound() now names the
  // last row above the result.
  ui::Label& product = lblKQDung.Load(sheet_.Digits());
  product.SetCaption(sheet_.ProductText());
  PlaceRight(product, lblTH1[1].Right(), top + 70);
}

// One box per cell: every row from its right end leftwards, each partial product one column
// further left, the product under the second rule, the result row under "Kết quả là:".
void frmNhanTP::BuildAnswerGrid() {
  const int n = sheet_.BoxCount();
  LoadBoxes(n);
  int lastBottom = kBox0Top;
  // Meaningful only with a product row, when LayoutSolutionRows has just moved this rule; the loop
  // uses it for product cells alone.
  int productTop = lblGach1[0].Top() + 70;
  int k = 0;
  // Position counts columns from the right. Row 1, position 2 stands at left 5505 - 220 * 3 = 4845
  // and top 1770 + 465 = 2235; the product row takes no shift. The loop relies on the result cells
  // coming last and leaves k at the first of them.
  for (; k < n && !sheet_.InResultRow(k); ++k) {
    const AnswerCell& c = sheet_.Cells()[static_cast<size_t>(k)];
    const bool product = sheet_.HasProductRow() && c.Row == sheet_.Digits();
    const int left = product ? kBox0Left - kBoxWidth * c.Position : kBox0Left - kBoxWidth * (c.Row + c.Position);
    const int top = product ? productTop : kBox0Top + kBoxHeight * c.Row;
    ui::TextBox& box = txtKetQua[k];
    box.Move(left, top, kBoxWidth, kBoxHeight);
    lastBottom = std::max(lastBottom, top + kBoxHeight);
  }
  const int lastLeft = k > 0 ? txtKetQua[k - 1].Left() : kBox0Left;
  // The heading starts at least one column left of the last worksheet box, and its right end never
  // passes the end of the first rule.
  ImgKQ[0].Move(std::min(lastLeft - kBoxWidth, lblGach[0].Right() - ImgKQ[0].Width()), lastBottom + 100);
  // Must be read before the result label is loaded below, while the highest index is still the
  // product or the last partial product.
  const ui::Label& lastLabel = lblKQDung[lblKQDung.UBound()];
  // Shares the worksheet heading's top, so both result rows stand at one height.
  ImgKQ[1].Move(std::min(lastLabel.Left() - kBoxWidth, lblGach[1].Right() - ImgKQ[1].Width()), ImgKQ[0].Top());
  const int resultTop = ImgKQ[0].Top() + ImgKQ[0].Height() + 40;
  const int length = static_cast<int>(sheet_.ResultText().size());
  // This row is laid out from its left end, so Position is turned round: in a result of 4
  // characters, position 0 falls in column 3, 660 right of the heading's left.
  for (int j = k; j < n; ++j) {
    const AnswerCell& c = sheet_.Cells()[static_cast<size_t>(j)];
    txtKetQua[j].Move(ImgKQ[0].Left() + (length - 1 - c.Position) * kBoxWidth, resultTop, kBoxWidth, kBoxHeight);
  }
  picUnder.Move(ImgKQ[0].Left(), resultTop + kBoxHeight + 70, length * kBoxWidth, 15);
  // The result takes the next free index, whether or not a product label was loaded.
  ui::Label& result = lblKQDung.Load(lblKQDung.UBound() + 1);
  result.SetCaption(sheet_.ResultText());
  result.Move(ImgKQ[1].Left(), resultTop);
  // Kept parallel to the boxes: entry j is the text for txtKetQua[j], which RevealHint relies on.
  ExpectedAnswers.clear();
  for (int j = 0; j < n; ++j) {
    ui::TextBox& box = txtKetQua[j];
    box.SetText("");
    box.SetForeColor(kWhiteText);
    box.SetTabIndex(j);
    box.SetVisible(true);
    ExpectedAnswers.push_back(sheet_.Cells()[static_cast<size_t>(j)].Expected);
  }
  // A long product lengthens the board rather than run off its foot.
  PicTable.SetHeight(std::max(kBoardHeight, picUnder.Top() + 200));
}

// Touches index 1 of the paired controls, as index 0 belongs to the worksheet, but every label of
// lblKQDung, as all of those are solution rows. The second rule also needs a product row.
void frmNhanTP::ShowSolutionPanel(bool shown) {
  for (int i : {1}) {
    lblTH1[i].SetVisible(shown);
    lblTH2[i].SetVisible(shown);
    lblPT[i].SetVisible(shown);
    lblGach[i].SetVisible(shown);
    lblGach1[i].SetVisible(shown && sheet_.HasProductRow());
    ImgKQ[i].SetVisible(shown);
  }
  for (ui::Label& l : lblKQDung) l.SetVisible(shown);
}

void frmNhanTP::ShowSolution() { ShowSolutionPanel(true); }

void frmNhanTP::ClearScreen() {
  DigitBoxFrame::ClearScreen();
  ShowSolutionPanel(false);
}

void frmNhanTP::ResetScreen() {
  DigitBoxFrame::ResetScreen();
  ShowSolutionPanel(false);
}

// An index with no box is ignored. Text moves the input on, passing sheet_ a test for empty boxes;
// an empty text clears the box and keeps the input there.
void frmNhanTP::Fill(int box, const std::string& text) {
  ui::TextBox* b = txtKetQua.Find(box);
  if (!b) return;
  CurrentBox = box;
  b->SetForeColor(kWhiteText);
  b->SetText(text);
  if (text == ",") b->SetAlignment(ui::kAlignCenter);
  if (text.empty())
    MoveTo(box);
  else
    MoveTo(sheet_.NextBox(box, [this](int i) { return IsEmpty(i); }));
}

// A digit in any box, the comma only in the result row; typing stops at the check until Reset
// or the next problem.
void frmNhanTP::BoxKeyPress(int box, int& keyAscii) {
  if (keyAscii == ui::VK_BACK) {
    BackspaceTyped(box);
    return;
  }
  const int key = keyAscii == '.' ? ',' : keyAscii;
  // The key is taken from the box, because Fill writes the character itself; Backspace has left
  // above with its code intact.
  keyAscii = 0;
  if (Locked()) return;
  const bool digit = key >= '0' && key <= '9';
  if (!digit && !(key == ',' && sheet_.InResultRow(box))) return;
  Fill(box, std::string(1, static_cast<char>(key)));
}

// Unlike a typed comma, which is dropped outside the result row, the pad's comma there empties the
// current box, as the clear key "thua" does.
void frmNhanTP::PadKey(const std::string& text) {
  if (Locked()) return;
  std::string t = text;
  if (t == "thua" || (t == "," && !sheet_.InResultRow(CurrentBox))) t.clear();
  Fill(CurrentBox, t);
}

void frmNhanTP::RevealHint() {
  // CurrentBox may be out of range for this problem's answers, so it is tested before it is used
  // as an index.
  if (CurrentBox < 0 || CurrentBox >= static_cast<int>(ExpectedAnswers.size())) return;
  Fill(CurrentBox, ExpectedAnswers[static_cast<size_t>(CurrentBox)]);
}

void frmNhanTP::BoxKeyDown(int box, int& keyCode, int) {
  CurrentBox = box;
  std::optional<int> target;
  using Key = DecimalProductSheet::Key;
  switch (keyCode) {
    case ui::VK_RIGHT: target = sheet_.KeyTarget(box, Key::Right); break;
    case ui::VK_LEFT: target = sheet_.KeyTarget(box, Key::Left); break;
    case ui::VK_UP: target = sheet_.KeyTarget(box, Key::Up); break;
    case ui::VK_DOWN: target = sheet_.KeyTarget(box, Key::Down); break;
    case ui::VK_HOME: target = sheet_.KeyTarget(box, Key::Home); break;
    case ui::VK_END: target = sheet_.KeyTarget(box, Key::End); break;
    case ui::VK_BACK:
      if (box + 1 < sheet_.BoxCount() && !IsEmpty(box + 1)) {
        txtKetQua[box + 1].SetText("");
        target = box + 1;
      }
      break;
    // Other keys leave with keyCode untouched, so digits and the comma still reach BoxKeyPress.
    default: return;
  }
  if (keyCode != ui::VK_BACK) keyCode = 0;  // the box's own caret never moves behind its character
  if (target) MoveTo(*target);
}

}  // namespace ard
