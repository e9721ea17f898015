#include "worksheets/DivisionBoard.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/movie/Palette.h"
#include "platform/ui/App.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"

namespace ard::arith {
namespace {

FrameConfig BoardFrameConfig(const DivisionBoardConfig& c) {
  return {.background = 3, .padMovie = c.padMovie, .pictureSet = 2, .wrongColor = kWrongBox};
}

// Our board draws 210 twips per digit, what the designed face's digits measure on the screen
// (14 pixels at 20.25 pt): every box of the worksheet then stands under its digit.
const ui::FontSpec& BoardFont() {
  static const ui::FontSpec font = DigitFont(kDigitFace, 21);
  return font;
}

int TextWidth(const ui::Label& l) { return ui::TextWidthTwips(l.Font(), l.Caption()); }

// A right-aligned row of digits inks a few pixels wider at some scales than it measures at
// 100 %; its label reaches this far left of its text so that the first digit stays whole.
constexpr int kInkRoom = 60;

// The struck zeros stand this far right of the number they end, so that they read apart from it.
constexpr int kZeroGap = 45;

// The lines of the full form stand this far above the remainder row they head, midway between the
// product's digits and the remainder's, which they would touch at the top of the row.
constexpr int kLineLift = 80;

// Labels of the board are as wide as their text and one box high.
void PlaceLeft(ui::Label& l, int left, int top, const std::string& text) {
  l.SetCaption(text);
  l.Move(left, top, TextWidth(l), kBoxHeight);
}
void PlaceRight(ui::Label& l, int right, int top, const std::string& text) {
  l.SetCaption(text);
  const int w = TextWidth(l);
  l.Move(right - w - kInkRoom, top, w + kInkRoom, kBoxHeight);
}
// Where the text of a label placed by PlaceRight begins.
int TextLeft(const ui::Label& l) { return l.Right() - TextWidth(l); }
// A right-aligned label of its own top and height whose text begins at `textLeft`.
void PlaceFrom(ui::Label& l, int textLeft) {
  l.Move(textLeft - kInkRoom, l.Top(), TextWidth(l) + kInkRoom, l.Height());
}

// The board's looks: right-aligned digits of a fixed box in the row's colour, a line in the row's
// colour, an answer box of one digit.
void BoardDigits(ui::Control& c, const LayoutRow& row) {
  auto& l = RowAs<ui::Label>(c, row);
  l.SetBackStyle(0);
  l.SetForeColor(row.colour);
  l.SetFont(BoardFont());
  l.SetAlignment(ui::kAlignRight);
  l.SetAutoSize(false);
}

void BoardLine(ui::Control& c, const LayoutRow& row) {
  auto& p = RowAs<ui::PictureBox>(c, row);
  p.SetBorderStyle(0);
  p.SetBackColor(row.colour);
  p.SetTabStop(false);
}

void AnswerDigit(ui::Control& c, const LayoutRow& row) {
  auto& t = RowAs<ui::TextBox>(c, row);
  t.SetBorderStyle(0);
  t.SetBackColor(0);
  t.SetForeColor(kBoardWhite);
  t.SetFont(BoxDigitFont());
  t.SetMaxLength(1);
}

// The board's design, the same on every division screen but for what its form, its instruction
// and its pad change. The digit labels and boxes are placed again when a problem is drawn.
std::vector<LayoutRow> BoardDesign(const DivisionBoardConfig& c) {
  const bool full = c.form == DivisionForm::Full;
  // The comma pad has six keys a row against the digit pad's five: it is wider, so that its keys
  // have room for the erase key's word.
  const int padWidth = c.commaKeys ? 3660 : 2880;
  constexpr uint32_t kGreen = kPanelGreen, kWhite = kBoardWhite;
  return {
      //  name       index  left                         top            width              height        look
      {"PicTable", -1, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight, Look::Board, 0, 0},
      {"imgText", -1, 240, 150, c.instructionWidth, 555, Look::BoardLabel, 13, movie::palette::kYellow},
      {"picKq", -1, kBoardWidth / 2, kPanelTop, 3000, kPanelHeight, Look::Board, 0, 0},
      {"picPT", -1, kBoardWidth / 2, kPanelTop, 3000, kPanelHeight, Look::Board, 0, 0},
      // The solution panel.
      {"lblTH1DA", -1, 0, 0, kKeep, kKeep, BoardDigits, 0, kGreen},
      {"lblTH2DA", -1, 0, 0, kKeep, kKeep, BoardDigits, 0, kGreen},
      {"lblKQDA", -1, 0, kQuotientTop, kKeep, kKeep, BoardDigits, 0, kGreen},
      {"lblCHIA", 0, 0, full ? 915 : 480, 1260, kBoxHeight, BoardDigits, 0, kGreen},
      {"lblXX", 0, 0, 405, 1260, kBoxHeight, BoardDigits, 0, kGreen},
      {"PicGach", 0, 0, 885, 420, 40, BoardLine, 0, kGreen},
      {"PicDoc", 1, 0, 90, 40, 930, BoardLine, 0, kGreen},
      {"PicNgang", 1, 0, 450, 420, 40, BoardLine, 0, kGreen},
      // The worksheet.
      {"lblTH1", -1, 0, 0, kKeep, kKeep, BoardDigits, 0, kWhite},
      {"lblTH2", -1, 0, 0, kKeep, kKeep, BoardDigits, 0, kWhite},
      {"PicDoc", 0, 0, 90, 40, 930, BoardLine, 0, kWhite},
      {"PicNgang", 0, 0, 450, 420, 40, BoardLine, 0, kWhite},
      {"PicGachT", 0, 0, kOneDigitLineTop, 440, 40, BoardLine, 0, kWhite},
      {"txtKetQua", 0, 0, kQuotientTop, kBoxWidth, kBoxHeight, AnswerDigit},
      {"txtChia", 0, 0, full ? kFullFirstTop : kShortFirstTop, kBoxWidth, kBoxHeight, AnswerDigit},
      // The feedback and the pad take turns in the board's lower strip: the feedback on the left
      // (between the two panels when the solution shows), the pad on the right.
      {"picWR", -1, 0, 4000, 2900, 1500, BoardLine, 0, 0},
      {"swfWR", -1, 0, 50, 1400, 1400},
      {"imgWR", -1, 1450, 285, 1450, 930},
      {"picDayso", -1, kBoardWidth - padWidth - 200, 4100, padWidth + 120, 1380, BoardLine, 0, 0},
      {"swfdayso", -1, 60, 80, padWidth, 1215},
  };
}

bool IsDigit(int k) { return k >= '0' && k <= '9'; }

}  // namespace

DivisionBoard::DivisionBoard(std::string name, DivisionBoardConfig config)
    : ExerciseForm(std::move(name), BoardFrameConfig(config)), config_(std::move(config)) {
  const bool full = config_.form == DivisionForm::Full;
  lblCHIA.Add(0);
  lblXX.Add(0);
  PicGach.Add(0);
  PicDoc.Add(0);
  PicDoc.Add(1, &picKq);
  PicNgang.Add(0);
  PicNgang.Add(1, &picKq);
  PicGachT.Add(0);
  txtKetQua.Add(0);
  txtChia.Add(0);
  swfWR.SetContainer(&picWR);
  imgWR.SetContainer(&picWR);
  swfdayso.SetContainer(&picDayso);
  LayOut(BoardDesign(config_));
  imgText.SetCaption(config_.instruction);
  picKq.SetVisible(false);
  lblXX[0].SetVisible(full);
  PicGach[0].SetVisible(full);
  PicGachT[0].SetVisible(full);

  PicCusor.SetVisible(false);
  PicCusor.SetBorderStyle(0);
  PicCusor.SetAutoSize(true);
  PicCusor.SetPicture(UnderlineCaret(16, 31, 4, kBoardWhite));

  AnswerForeColor = kBoardWhite;
  AnswerBoxes = {&txtKetQua[0], &txtChia[0]};

  txtKetQua.On(&ui::TextBox::KeyPress, [this](int i, int& k) { Box_KeyPress(QuotientBox(i), k); });
  txtChia.On(&ui::TextBox::KeyPress, [this](int i, int& k) { Box_KeyPress(WorksheetBox(i), k); });
  txtKetQua.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { Box_KeyDown(QuotientBox(i), k); });
  txtChia.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { Box_KeyDown(WorksheetBox(i), k); });
  txtKetQua.On(&ui::TextBox::GotFocus, [this](int i) { Box_GotFocus(QuotientBox(i)); });
  txtChia.On(&ui::TextBox::GotFocus, [this](int i) { Box_GotFocus(WorksheetBox(i)); });
  txtKetQua.On(&ui::TextBox::LostFocus, [this](int i) { Box_LostFocus(QuotientBox(i)); });
  txtKetQua.On(&ui::TextBox::MouseUp, [this](int i, int, int, float, float) { Box_MouseUp(QuotientBox(i)); });
  txtChia.On(&ui::TextBox::MouseUp, [this](int i, int, int, float, float) { Box_MouseUp(WorksheetBox(i)); });
  PicTable.MouseUp = [this](int, int, int, float, float) { Board_MouseUp(); };
  picPT.MouseUp = [this](int, int, int, float, float) { Board_MouseUp(); };
  Paint = [this] { Form_Paint(); };
}

void DivisionBoard::PrepareScreen() { SetDivisionColours(*this); }

TeacherDialog DivisionBoard::TeacherDataDialog() const {
  if (config_.teacherCode.empty()) return {};
  return TeacherDialog::ByCode("frmInputData", config_.teacherCode);
}

DivisionSheet DivisionBoard::MakeSheet() const {
  return DivisionSheet::Whole(config_.form, gProblem.Operand1, gProblem.Operand2);
}

// --- building a problem -------------------------------------------------------------------------

void DivisionBoard::DrawProblem() {
  picPT.SetVisible(false);
  RemoveAnswerBoxes();
  ShowSolutionPanel(false, false);
  sheet_ = MakeSheet();
  if (sheet_.Empty()) return;  // nothing to divide: the board stays hidden, the buttons work
  LayoutBoard();
  BuildBoxes(lblTH1.Right());
  FitBoard();
  picPT.SetVisible(true);
}

void DivisionBoard::RemoveAnswerBoxes() {
  txtKetQua[0].SetTabIndex(0);
  for (int i = txtKetQua.UBound(); i >= 1; --i) txtKetQua.Unload(i);
  for (int i = txtChia.UBound(); i >= 1; --i) txtChia.Unload(i);
  CurrentQuotientBox = 0;
  CurrentWorkBox = 0;
  CaretInWorksheet = false;
  AnswerBoxes = {&txtKetQua[0], &txtChia[0]};
}

void DivisionBoard::ClearPanelRows() {
  for (int i = lblCHIA.UBound(); i >= 1; --i) lblCHIA.Unload(i);
  for (int i = lblXX.UBound(); i >= 1; --i) lblXX.Unload(i);
  for (int i = PicGach.UBound(); i >= 1; --i) PicGach.Unload(i);
  for (int i = PicGachT.UBound(); i >= 1; --i) PicGachT.Unload(i);
  lblCHIA[0].SetCaption("");
  lblXX[0].SetCaption("");
}

ui::Label& DivisionBoard::PanelLabel(ui::ControlArray<ui::Label>& array, int i) {
  if (i == 0) return array[0];
  ui::Label& l = array.Load(i);
  l.SetVisible(true);
  return l;
}

ui::PictureBox& DivisionBoard::PanelLine(ui::ControlArray<ui::PictureBox>& array, int i) {
  if (i == 0) return array[0];
  ui::PictureBox& p = array.Load(i);
  p.SetVisible(true);
  return p;
}

// The dividend, the divisor, the bars and the quotient on both panels; then the panel's rows.
void DivisionBoard::LayoutBoard() {
  const DivisionSheet& s = sheet_;
  const int n = s.TopPlace();
  const int d = s.Decimals();
  const std::string dividend = s.DividendText();
  const std::string divisor = std::to_string(s.Divisor());
  const int shift = s.ColumnShift() * kDigitWidth;  // room for the places appended to the dividend
  const bool decimal = s.Form() == DivisionForm::Decimal || s.Form() == DivisionForm::DecimalDividend;
  ui::Label* const zeros = zeroLabels_[0];
  const int z = zeros ? TextWidth(*zeros) : 0;

  int barHeight = 0;
  switch (s.Form()) {
    case DivisionForm::Full: barHeight = 930 * n + 1395; break;
    case DivisionForm::Short: barHeight = 465 * n + 930; break;
    case DivisionForm::Decimal:
    case DivisionForm::DecimalDividend: barHeight = 465 * (n + d) + 930; break;
  }
  const int divisorSpan = static_cast<int>(divisor.size()) + 1;
  const int barWidth = decimal
                           ? kDigitWidth * std::max(n + d + 3, divisorSpan)
                           : kDigitWidth * std::max(static_cast<int>(std::to_string(s.Quotient()).size()) + 1, divisorSpan) + z;

  // The worksheet panel. Boxes are a little wider than digits: a long dividend moves right so
  // that the box under its first digit stays on the panel.
  lblTH1.SetCaption(dividend);
  const int lead = std::max(0, kBoxWidth * static_cast<int>(dividend.size()) - TextWidth(lblTH1) - 100);
  PlaceLeft(lblTH1, 100 + lead, 0, dividend);
  int docLeft = lblTH1.Right() + 50 + shift;
  if (zeros) {
    PlaceFrom(*zeros, lblTH1.Right() + kZeroGap);
    docLeft = zeros->Right() + 50;
  }
  PicDoc[0].Move(docLeft, 90, 40, barHeight);
  PlaceLeft(lblTH2, PicDoc[0].Right() + 50, 0, divisor);
  if (zeroLabels_[1]) PlaceFrom(*zeroLabels_[1], lblTH2.Right() + kZeroGap);
  txtKetQua[0].SetLeft(lblTH2.Left());
  PicNgang[0].Move(PicDoc[0].Right(), 450, barWidth, 40);
  const int zeroGaps = zeros ? 2 * kZeroGap : 0;
  const int width = lead + lblTH1.Width() + 50 + PicDoc[0].Width() + barWidth + 100 + shift + 2 * z + zeroGaps;
  picPT.Move(kBoardWidth / 2 - width / 2, kPanelTop, width, kPanelHeight);

  // The solution panel, laid out from its right edge.
  picKq.Move(picKq.Left(), kPanelTop, width, kPanelHeight);
  PicNgang[1].Move(width - barWidth, 450, barWidth, 40);
  PicDoc[1].Move(PicNgang[1].Left() - PicDoc[1].Width(), 90, PicDoc[1].Width(), barHeight);
  PlaceLeft(lblTH2DA, PicNgang[1].Left() + 50, 0, divisor);
  if (zeroLabels_[3]) PlaceFrom(*zeroLabels_[3], lblTH2DA.Right() + kZeroGap);
  int dividendRight = PicDoc[1].Left() - 50;
  if (zeroLabels_[2]) {
    PlaceFrom(*zeroLabels_[2], dividendRight - z);
    dividendRight = TextLeft(*zeroLabels_[2]) - kZeroGap;
  }
  PlaceRight(lblTH1DA, dividendRight - shift, 0, dividend);
  PlaceLeft(lblKQDA, lblTH2DA.Left(), kQuotientTop, s.QuotientText());

  ClearPanelRows();
  switch (s.Form()) {
    case DivisionForm::Full: FillFullPanel(lblTH1DA.Right()); break;
    case DivisionForm::Short: FillShortPanel(lblTH1DA.Right()); break;
    case DivisionForm::Decimal: FillDecimalPanel(PicDoc[1].Left()); break;
    case DivisionForm::DecimalDividend: FillDecimalDividendPanel(lblTH1DA.Right()); break;
  }
}

// Each row ends under the digit it brought down (the final remainder under the last one); the
// whole part's rows stand left of the dividend's comma, and the decimal rows leave a blank where
// they cross it.
void DivisionBoard::FillDecimalDividendPanel(int j) {
  const DivisionSheet& s = sheet_;
  const int e = s.TopPlace(), p = s.Decimals(), x = s.ColumnShift();
  const int comma = ui::TextWidthTwips(lblTH1DA.Font(), ",");
  const std::vector<std::string>& rows = s.RowTexts();
  int top = lblCHIA[0].Top();
  for (size_t t = 0; t < rows.size(); ++t) {
    const int row = static_cast<int>(t);
    ui::Label& l = PanelLabel(lblCHIA, row);
    if (row > 0) top = lblCHIA[row - 1].Top() + lblCHIA[row - 1].Height();
    std::string text = rows[t];
    int column = 0;
    if (row < e) {
      column = p + e - row - 1;
    } else if (row < e + p) {
      const int k = row - e;
      column = p - k - 1;
      const size_t right = static_cast<size_t>(k) + 1;
      if (text.size() > right) text.insert(text.size() - right, " ");
    }
    PlaceRight(l, j - (column - x) * kDigitWidth - (column >= p ? comma : 0), top, text);
  }
}

// Each product under the partial it came from, a line reaching the digit brought down, and the
// remainder with that digit.
void DivisionBoard::FillFullPanel(int j) {
  const DivisionSheet& s = sheet_;
  const int n = s.TopPlace();
  if (n == 0) {
    PlaceRight(lblXX[0], j, 405, std::to_string(s.Products()[0]));
    PlaceRight(lblCHIA[0], j, 915, s.PartialTexts()[0]);
    const int digits = static_cast<int>(std::to_string(s.Dividend()).size());
    PicGach[0].Move(TextLeft(lblTH1DA), 885, kDigitWidth * digits, 40);
    return;
  }
  for (int step = 0; step <= n; ++step) {
    const int k = n - step;
    ui::Label& product = PanelLabel(lblXX, step);
    ui::PictureBox& line = PanelLine(PicGach, step);
    ui::Label& partial = PanelLabel(lblCHIA, step);
    int productTop = 405, lineTop = 885, partialTop = 915;
    if (step > 0) {
      const ui::Label& above = lblCHIA[step - 1];
      productTop = above.Top() + above.Height() - 40;
      lineTop = productTop + kBoxHeight;
      partialTop = lineTop + 60;
    }
    PlaceRight(product, j - kDigitWidth * k, productTop, std::to_string(s.Products()[static_cast<size_t>(k)]));
    PlaceRight(partial, product.Right() + (k >= 1 ? kDigitWidth : 0), partialTop,
               s.PartialTexts()[static_cast<size_t>(k)]);
    const int lineLeft = step == 0 ? TextLeft(product) : TextLeft(lblCHIA[step - 1]);
    line.Move(lineLeft, lineTop, kDigitWidth * s.Lines()[static_cast<size_t>(step)].digits, 40);
  }
}

// Each remainder with its digit brought down, ending under that digit of the dividend.
void DivisionBoard::FillShortPanel(int j) {
  const DivisionSheet& s = sheet_;
  const int n = s.TopPlace();
  int top = lblCHIA[0].Top();
  for (int step = 0; step <= n; ++step) {
    const int k = n - step;
    ui::Label& l = PanelLabel(lblCHIA, step);
    if (step > 0) top = lblCHIA[step - 1].Top() + lblCHIA[step - 1].Height();
    PlaceRight(l, j - kDigitWidth * std::max(k - 1, 0), top, s.PartialTexts()[static_cast<size_t>(k)]);
  }
}

// The whole rows, then the decimal rows, each ending one place further right, the final
// remainder under the last appended 0.
void DivisionBoard::FillDecimalPanel(int barLeft) {
  const DivisionSheet& s = sheet_;
  const int n = s.TopPlace(), d = s.Decimals();
  int top = lblCHIA[0].Top();
  for (int i = n + d; i >= 0; --i) {
    const int row = n + d - i;
    ui::Label& l = PanelLabel(lblCHIA, row);
    if (row > 0) top = lblCHIA[row - 1].Top() + lblCHIA[row - 1].Height();
    const std::string& text = i > d ? s.PartialTexts()[static_cast<size_t>(i - d)]
                                    : s.DecimalTexts()[static_cast<size_t>(d - i)];
    const int right = i >= 1 ? barLeft - 50 - (i - 1) * kDigitWidth : barLeft - 50;
    PlaceRight(l, right, top, text);
  }
}

// One box per cell of the sheet: the quotient boxes in a row from box 0, the worksheet boxes
// under the dividend digit of their column.
void DivisionBoard::BuildBoxes(int dividendRight) {
  const DivisionSheet& s = sheet_;
  txtKetQua[0].SetText("");
  txtChia[0].SetText("");
  AnswerBoxes.clear();
  const int left = txtKetQua[0].Left();
  for (int i = 0; i < s.QuotientCount(); ++i) {
    ui::TextBox& box = i == 0 ? txtKetQua[0] : txtKetQua.Load(i);
    box.SetForeColor(kBoardWhite);
    box.SetAlignment(ui::kAlignLeft);
    box.Move(left + kBoxWidth * i, kQuotientTop, kBoxWidth, kBoxHeight);
    box.SetVisible(true);
    AnswerBoxes.push_back(&box);
  }
  for (int b = 0; b < s.WorksheetCount(); ++b) {
    ui::TextBox& box = b == 0 ? txtChia[0] : txtChia.Load(b);
    box.SetForeColor(kBoardWhite);
    box.Move(s.BoxLeft(b, dividendRight), s.Boxes()[static_cast<size_t>(b)].top, kBoxWidth, kBoxHeight);
    box.SetVisible(true);
    AnswerBoxes.push_back(&box);
  }
  if (s.WorksheetCount() == 0) AnswerBoxes.push_back(&txtChia[0]);

  if (s.Form() != DivisionForm::Full) return;
  // The lines under the products: at the top of the remainder row, ending at the digit brought
  // down; over the boxes, which would hide them.
  if (s.TopPlace() == 0) {
    const int digits = static_cast<int>(std::to_string(s.Dividend()).size());
    const int productDigits = static_cast<int>(std::to_string(s.Products()[0]).size());
    const int lineLeft = std::min(s.ColumnLeft(productDigits - 1, dividendRight), lblTH1.Left());
    PicGachT[0].Move(lineLeft, kOneDigitLineTop, kBoxWidth * digits, 40);
    PicGachT[0].ZOrder(0);
    return;
  }
  for (size_t i = 0; i < s.Lines().size(); ++i) {
    const StepLine& line = s.Lines()[i];
    ui::PictureBox& p = PanelLine(PicGachT, static_cast<int>(i));
    const int right = s.ColumnLeft(line.rightColumn, dividendRight) + kBoxWidth;
    p.Move(right - kBoxWidth * line.digits, line.top - kLineLift, kBoxWidth * line.digits, 40);
    p.ZOrder(0);
  }
}

// Numbers longer than the designed board (a nine-digit quotient, many decimals) lengthen the
// panels and the board rather than run off their bottom.
void DivisionBoard::FitBoard() {
  int bottom = PicDoc[0].Top() + PicDoc[0].Height();
  for (const ui::TextBox& box : txtChia) bottom = std::max(bottom, box.Top() + box.Height());
  for (const ui::Label& l : lblCHIA) bottom = std::max(bottom, l.Top() + l.Height());
  const int height = std::max(kPanelHeight, bottom + 60);
  picPT.SetHeight(height);
  picKq.SetHeight(height);
  PicTable.SetHeight(std::max(kBoardHeight, std::min(kPanelTop + height + 60, 6000)));
}

// --- the board's rules --------------------------------------------------------------------------

void DivisionBoard::ShowSolutionPanel(bool showPanel, bool showFeedback) {
  const int board = PicTable.Width();
  if (showPanel) {
    const int gap = (board - (picKq.Width() + picPT.Width())) / 3;
    picKq.SetLeft(gap);
    picPT.SetLeft(picKq.Width() + 2 * gap);
  } else {
    picPT.SetLeft(board / 2 - picPT.Width() / 2);
  }
  picKq.SetVisible(showPanel);
  swfWR.SetVisible(showFeedback);
  imgWR.SetVisible(showFeedback);
  swfdayso.SetVisible(!showFeedback);
  picWR.SetLeft(showPanel ? (board - picWR.Width()) / 2 : 0);
  ShowHolders();
}

// The black boxes that hold the feedback and the pad show only with what they hold, so that
// they never cover a panel that has moved under them.
void DivisionBoard::ShowHolders() {
  picWR.SetVisible(swfWR.Visible() || imgWR.Visible());
  picDayso.SetVisible(swfdayso.Visible());
}

bool DivisionBoard::HasAnswer() const {
  for (const ui::TextBox& box : txtKetQua)
    if (!box.Text().empty()) return true;
  for (const ui::TextBox& box : txtChia)
    if (!box.Text().empty()) return true;
  return false;
}

bool DivisionBoard::IsEmpty(BoardBox b) const {
  const ui::TextBox* box = BoxOf(b);
  return !box || box->Text().empty();
}

// Every box against its cell, the wrong ones coloured; empty boxes are wrong.
bool DivisionBoard::CompareAnswers() {
  bool all = true;
  for (int i = 0; i < sheet_.QuotientCount(); ++i) {
    ui::TextBox& box = txtKetQua[i];
    const bool right = box.Text() == sheet_.QuotientCells()[static_cast<size_t>(i)].Expected;
    box.SetForeColor(right ? kBoardWhite : kWrongBox);
    all = all && right;
  }
  const AnswerGrid& grid = sheet_.WorkGrid();
  for (int j = 0; j < sheet_.WorksheetCount(); ++j) {
    ui::TextBox& box = txtChia[j];
    const std::optional<GridSpot> spot = grid.FindCellOfBox(j);
    const bool right = spot && box.Text() == grid.At(spot->column, spot->row).Expected;
    box.SetForeColor(right ? kBoardWhite : kWrongBox);
    all = all && right;
  }
  return all;
}

void DivisionBoard::CheckRefused() {
  if (config_.focusAfterEmptyCheck) FocusCurrentQuotientBox();
}

// The boxes are not held after a check.
void DivisionBoard::CheckFinished(bool) {
  // The solution panel brings the pad back; after a check it stays hidden.
  swfdayso.SetVisible(false);
  ShowHolders();
  FocusCurrentQuotientBox();
}

void DivisionBoard::ShowSolution() { ShowSolutionPanel(true, false); }

// After a check the focus goes to the current quotient box, even when the pupil was in the
// worksheet; the current box (what the pad and the hint fill) stays.
void DivisionBoard::FocusCurrentQuotientBox() {
  if (ui::TextBox* box = txtKetQua.Find(CurrentQuotientBox)) {
    box->SetFocus();
    box->SetSelStart(0);
  }
}

void DivisionBoard::ResetScreen() {
  CurrentQuotientBox = 0;
  CurrentWorkBox = 0;
  CaretInWorksheet = false;
  for (ui::TextBox& box : txtKetQua) {
    box.SetText("");
    box.SetForeColor(kBoardWhite);
  }
  for (ui::TextBox& box : txtChia) {
    box.SetText("");
    box.SetForeColor(kBoardWhite);
  }
  FocusOn(QuotientBox(0));
  ShowSolutionPanel(false, false);
}

void DivisionBoard::RevealHint() { FillCurrentBox(true, ""); }

void DivisionBoard::PadKey(const std::string& text) {
  if (config_.commaKeys && text == "thua") {
    // The pad's clear key empties the current box and leaves the input there.
    if (ui::TextBox* box = BoxOf(Current())) box->SetText("");
    FocusOn(Current());
    return;
  }
  FillCurrentBox(false, text);
}

void DivisionBoard::FillCurrentBox(bool hint, std::string text) {
  const BoardBox current = Current();
  if (config_.commaKeys) {
    if (text == "thua" || (text == "," && current.worksheet)) text.clear();
    if (text.empty() && !hint) {
      FocusOn(current);
      return;
    }
  }
  ui::TextBox* box = BoxOf(current);
  if (!box) return;
  if (hint || text.empty()) text = sheet_.Expected(current);
  box->SetForeColor(kBoardWhite);
  box->SetText(text);
  if (config_.commaKeys && !current.worksheet && current.index != 0 && sheet_.Expected(current) == ",")
    box->SetAlignment(ui::kAlignCenter);
  MoveOn(current);
}

void DivisionBoard::SetCurrent(BoardBox b) {
  CaretInWorksheet = b.worksheet;
  if (b.worksheet)
    CurrentWorkBox = b.index;
  else
    CurrentQuotientBox = b.index;
}

void DivisionBoard::FocusOn(BoardBox b) {
  ui::TextBox* box = BoxOf(b);
  if (!box) return;
  SetCurrent(b);
  const bool had = box->HasFocus();
  box->SetFocus();  // a focus that cannot be taken now is ignored
  box->SetSelStart(0);
  if (had) PlaceCaret(b);
}

void DivisionBoard::MoveOn(BoardBox filled) {
  FocusOn(sheet_.AfterFilled(filled, [this](BoardBox b) { return IsEmpty(b); }));
}

void DivisionBoard::PlaceCaret(BoardBox b) {
  ui::TextBox* box = BoxOf(b);
  if (!box || !box->HasFocus()) return;
  ui::App& app = ui::App::Get();
  app.CreateCaret(*box, PicCusor.Picture(), 20, 13);  // the picture's own size wins
  int x = 0, y = 0;
  box->CaretPoint(x, y);
  app.SetCaretPos(x, y);
  app.ShowCaret();
}

void DivisionBoard::Box_KeyPress(BoardBox b, int& keyAscii) {
  if (HoldKey(keyAscii) || (config_.lockKeysAfterCheck && HoldKey(keyAscii, KeyWait::AfterCheck))) return;
  if (keyAscii == 8) return;  // the box's own editing
  if (keyAscii == 0) return;
  SetCurrent(b);
  const bool comma = config_.commaKeys && !b.worksheet && keyAscii == ',';
  if (!IsDigit(keyAscii) && !comma) {
    keyAscii = 0;
    return;
  }
  ui::TextBox* box = BoxOf(b);
  const char typed = static_cast<char>(keyAscii);
  keyAscii = 0;
  if (!box) return;
  box->SetForeColor(kBoardWhite);
  box->SetText(std::string(1, typed));
  if (comma) box->SetAlignment(ui::kAlignCenter);
  MoveOn(b);
}

void DivisionBoard::Box_KeyDown(BoardBox b, int& keyCode) {
  BoardKey key;
  switch (keyCode) {
    case ui::VK_LEFT: key = BoardKey::Left; break;
    case ui::VK_RIGHT: key = BoardKey::Right; break;
    case ui::VK_UP: key = BoardKey::Up; break;
    case ui::VK_DOWN: key = BoardKey::Down; break;
    default: return;
  }
  keyCode = 0;  // the box's own caret never moves behind its one character
  if (b.worksheet) SetCurrent(b);
  if (const std::optional<BoardBox> to = sheet_.Move(b, key)) FocusOn(*to);
}

void DivisionBoard::Box_GotFocus(BoardBox b) {
  if (config_.commaKeys && !b.worksheet)
    if (ui::TextBox* box = BoxOf(b)) box->SetAlignment(ui::kAlignLeft);
  PlaceCaret(b);
}

void DivisionBoard::Box_LostFocus(BoardBox b) {
  if (!config_.commaKeys || b.worksheet) return;
  if (ui::TextBox* box = BoxOf(b); box && box->Text() == ",") box->SetAlignment(ui::kAlignCenter);
}

void DivisionBoard::Box_MouseUp(BoardBox b) {
  SetCurrent(b);
  if (ui::TextBox* box = BoxOf(b)) box->SetSelStart(0);
}

// A press on the board would leave the keys with the board: the current box takes them back,
// caret and all.
void DivisionBoard::Board_MouseUp() { FocusOn(Current()); }

void DivisionBoard::Form_Paint() {
  ui::TextBox* box = BoxOf(Current());
  if (!box || !box->HasFocus()) return;
  const ui::CaretState& caret = ui::App::Get().Caret();
  if (caret.owner == box && caret.bitmap == PicCusor.Picture() && caret.visible) return;
  PlaceCaret(Current());
}

}  // namespace ard::arith
