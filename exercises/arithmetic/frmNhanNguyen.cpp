#include "exercises/arithmetic/frmNhanNguyen.h"

#include <algorithm>
#include <string>

#include "exercises/arithmetic/RowLooks.h"
#include "platform/movie/Palette.h"
#include "platform/ui/App.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Keys.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/frmAnh.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"

namespace ard {

// --- the worksheet ------------------------------------------------------------------------------

ProductSheet::ProductSheet(int32_t a, int32_t b) {
  const std::string bText = std::to_string(b);
  product_ = static_cast<int64_t>(a) * b;
  m_ = static_cast<int>(bText.size());
  rows_ = PartialProducts(a, bText);
  if (m_ >= 2) rows_.push_back(std::to_string(product_));
  for (size_t row = 0; row < rows_.size(); ++row) AddRowCells(rows_[row], static_cast<int>(row));
}

ProductSheet::Spot ProductSheet::BoxSpot(int k, int box0Left, int box0Top, int boxWidth, int boxHeight) const {
  if (k < 0 || k >= BoxCount()) return {box0Left, box0Top};
  const AnswerCell& c = cells_[static_cast<size_t>(k)];
  if (HasProductRow() && c.Row == m_) return {box0Left - boxWidth * c.Position, SecondBarTop(box0Top, boxHeight) + 50};
  return {box0Left - boxWidth * (c.Row + c.Position), box0Top + boxHeight * c.Row};
}

int ProductSheet::LeftmostOfRow(int row) const {
  int k = FindCell(0, row, -1);
  while (k >= 0 && cells_[static_cast<size_t>(k)].Next != -1) {
    const int next = FindCell(cells_[static_cast<size_t>(k)].Position + 1, row, -1);
    if (next < 0) break;
    k = next;
  }
  return k;
}

std::optional<int> ProductSheet::KeyTarget(int k, Key key) const {
  if (k < 0 || k >= BoxCount()) return std::nullopt;
  const AnswerCell& c = cells_[static_cast<size_t>(k)];
  const int column = c.Position, row = c.Row, n = m_;
  const bool productRow = HasProductRow() && row == n;
  const int lastRow = HasProductRow() ? n : n - 1;
  auto found = [](int box) -> std::optional<int> {
    if (box < 0) return std::nullopt;
    return box;
  };
  switch (key) {
    case Key::Right:
      if (column > 0) return k - 1;
      if (row >= n) return std::nullopt;  // the product row
      return found(LeftmostOfRow(row + 1 <= lastRow ? row + 1 : row));
    case Key::Left:
      if (c.Next == -1) {
        if (row == 0) return std::nullopt;
        return found(FindCell(0, row - 1, -1));
      }
      return k + 1;
    case Key::Down:
      if (productRow || row + 1 > lastRow) return std::nullopt;
      if (row + 1 < n) {  // the next row is a partial product: the same place is one column in
        if (column == 0) return std::nullopt;
        return found(FindCell(column - 1, row + 1, -1));
      }
      return found(FindCell(column + n - 1, row + 1, -1));
    case Key::Up:
      if (row == 0) return std::nullopt;
      if (productRow) return found(FindCell(std::max(0, column - n + 1), n - 1, -1));
      return found(FindCell(column + 1, row - 1, -1));
    case Key::Home: return BoxCount() - 1;
    case Key::End: return 0;
  }
  return std::nullopt;
}

// --- the screen ---------------------------------------------------------------------------------

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGreen = 0x00C000;
constexpr uint32_t kWrong = 8421631;  // &H8080FF
constexpr int kBoxWidth = 220, kBoxHeight = 465;
constexpr int kBox0Left = 5455, kBox0Top = 1745;
// The right edges of a and b: the pupil's copy, then the worked solution.
constexpr int kRightA[2] = {5650, 2500};
constexpr int kRightB[2] = {5665, 2515};

// 210 twips per digit, what the designed face's digits measure on the screen at 20.25 pt.
const ui::FontSpec& BoardFont() {
  static const ui::FontSpec font = arith::DigitFont(kDigitFace, 21);
  return font;
}

void PlaceRight(ui::Label& l, int right, int top, const std::string& text) {
  l.SetCaption(text);
  const int w = ui::TextWidthTwips(l.Font(), text);
  l.Move(right - w, top, w, kBoxHeight);
}

// A number of the worksheet: right-aligned digits of the board's font in the row's colour.
void NumberLook(ui::Control& c, const LayoutRow& row) {
  auto& l = dynamic_cast<ui::Label&>(c);
  l.SetBackStyle(0);
  l.SetForeColor(row.colour);
  l.SetFont(BoardFont());
  l.SetAlignment(ui::kAlignRight);
}
// A digit box of the worksheet: white on black, no border.
void BoardBox(ui::Control& c, const LayoutRow& row) {
  auto& box = dynamic_cast<ui::TextBox&>(c);
  box.SetBorderStyle(0);
  box.SetBackColor(0);
  box.SetForeColor(row.colour);
  box.SetFont(arith::BoxDigitFont());
}

// The pupil's copy of a x b (i = 0, white) and the worked solution left of it (i = 1, green):
// a and b right-aligned at their right edges, the sign, the bar under b and the bar over the
// product.
constexpr uint32_t CopyColour(int i) { return i == 0 ? kWhite : kGreen; }
constexpr LayoutRow A(int i) { return {"lblTH1", i, kRightA[i] - 210, 705, 210, kBoxHeight, NumberLook, 0, CopyColour(i)}; }
constexpr LayoutRow B(int i) { return {"lblTH2", i, kRightB[i] - 210, 1185, 210, kBoxHeight, NumberLook, 0, CopyColour(i)}; }
constexpr LayoutRow Times(int i) {
  return {"lblPT", i, kRightA[i] - 700, 930, 225, 435, arith::CentredText(18, CopyColour(i))};
}
constexpr LayoutRow Bar(int i) { return {"lblGach", i, kRightA[i] - 700, 1665, 700, 50, arith::PaintedBar, 0, CopyColour(i)}; }
constexpr LayoutRow ProductBar(int i) {
  return {"lblGach1", i, kRightA[i] - 700, 2700, 700, 50, arith::PaintedBar, 0, CopyColour(i)};
}

// The design: the black board with its instruction, the two copies of the worksheet, the first
// expected digit and the first box (the others placed per problem); the pad across the board's
// lower right corner (its keys in two rows of five); the feedback, the animal below it and above
// the logo, and the strip around the icons.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, 960, 1400, 8100, 5480, Look::Board, 0, 0},
    {"imgText", -1, 120, 100, 4755, 495, Look::BoardLabel, 13, movie::palette::kYellow},
    A(0), B(0), Times(0), Bar(0), ProductBar(0),
    A(1), B(1), Times(1), Bar(1), ProductBar(1),
    {"lblKQDung", 0, kRightB[1] - 210, 1740, 210, kBoxHeight, NumberLook, 0, kGreen},
    {"txtKetQua", 0, kBox0Left, kBox0Top, kBoxWidth, kBoxHeight, BoardBox, 0, kWhite},
    {"swfdayso", -1, 5760, 4340, 2280, 1000},
    {"swfWR", -1, 9480, 1440, 2000, 2000},
    {"imgWR", -1, 9480, 3720, 2220, 1425},
    {"imgAnimal", -1, 9400, 5200, 1700, 2150, Look::Stretched},
    {"imgbtnOut", -1, 8520, 0, 3495, 1575},
};

}  // namespace

frmNhanNguyen::frmNhanNguyen()
    : ExerciseForm(std::string(kWindowName), {.background = 1, .padMovie = "mangsoBe.swf"}) {
  for (int i = 0; i < 2; ++i) {
    lblTH1.Add(i);
    lblTH2.Add(i);
    lblPT.Add(i);
    lblGach.Add(i);
    lblGach1.Add(i);
  }
  lblKQDung.Add(0);
  ui::TextBox& box = txtKetQua.Add(0);
  swfdayso.SetContainer(&PicTable);
  LayOut(kLayout);
  imgText.SetCaption("Thực hiện phép nhân sau:");
  for (int i = 0; i < 2; ++i) {
    lblPT[i].SetCaption("x");
    lblGach1[i].SetVisible(false);
  }
  lblKQDung[0].SetVisible(false);
  box.SetMaxLength(1);
  imgbtnOut.ZOrder(1);  // under the icons it surrounds
  imgbtnOut.MouseMove = [this](int, int, int, float, float) { SetToolTipVisible(*this, false); };

  PicCusor.SetVisible(false);
  PicCusor.SetBorderStyle(0);
  PicCusor.SetAutoSize(true);
  PicCusor.SetPicture(arith::UnderlineCaret(16, 31, 4, kWhite));

  AnswerForeColor = kWhite;
  AnswerBoxes = {&box};
  txtKetQua.On(&ui::TextBox::KeyPress, [this](int k, int& key) { Box_KeyPress(k, key); });
  txtKetQua.On(&ui::TextBox::KeyDown, [this](int k, int& key, int) { Box_KeyDown(k, key); });
  txtKetQua.On(&ui::TextBox::GotFocus, [this](int k) { PlaceCaret(k); });
  txtKetQua.On(&ui::TextBox::MouseUp, [this](int k, int, int, float, float) {
    CurrentBox = k;
    if (ui::TextBox* b = txtKetQua.Find(k)) b->SetSelStart(0);
  });
  PicTable.MouseUp = [this](int, int, int, float, float) { MoveTo(CurrentBox); };
  Paint = [this] {
    ui::TextBox* b = txtKetQua.Find(CurrentBox);
    if (!b || !b->HasFocus()) return;
    const ui::CaretState& caret = ui::App::Get().Caret();
    if (caret.owner != b || caret.bitmap != PicCusor.Picture() || !caret.visible) PlaceCaret(CurrentBox);
  };
}

void frmNhanNguyen::DrawProblem() {
  ShowDecorationAnimal(imgAnimal);
  swfdayso.SetVisible(true);
  ShowSolutionSet(false);
  ClearRows();
  sheet_ = ProductSheet(gProblem.Operand1, gProblem.Operand2);
  lblGach1[0].SetVisible(sheet_.MultiplierDigits() > 1);
  LayoutProduct();
  MakeProductCells();
}

void frmNhanNguyen::ShowSolutionSet(bool visible) {
  lblGach[1].SetVisible(visible);
  lblGach1[1].SetVisible(visible);
  lblPT[1].SetVisible(visible);
  lblTH1[1].SetVisible(visible);
  lblTH2[1].SetVisible(visible);
  lblKQDung[0].SetVisible(visible);
}

void frmNhanNguyen::ClearRows() {
  for (int k = txtKetQua.UBound(); k >= 1; --k) txtKetQua.Unload(k);
  for (int i = lblKQDung.UBound(); i >= 1; --i) lblKQDung.Unload(i);
  AnswerBoxes = {&txtKetQua[0]};
}

// Both copies of a x b, the sign and the bar before the longer number, the worked rows and, for
// a b of two digits or more, the second bar and the product.
void frmNhanNguyen::LayoutProduct() {
  const std::string a = std::to_string(gProblem.Operand1), b = std::to_string(gProblem.Operand2);
  for (int i = 0; i < 2; ++i) {
    PlaceRight(lblTH1[i], kRightA[i], lblTH1[i].Top(), a);
    PlaceRight(lblTH2[i], kRightB[i], lblTH2[i].Top(), b);
    lblPT[i].SetCaption("x");
  }
  ui::ControlArray<ui::Label>& longer = lblTH1[0].Width() > lblTH2[0].Width() ? lblTH1 : lblTH2;
  for (int i = 0; i < 2; ++i) {
    const ui::Label& number = longer[i];
    lblPT[i].SetLeft(number.Left() - lblPT[i].Width() - 50);
    lblGach[i].Move(lblPT[i].Left(), lblGach[i].Top(), number.Right() - lblPT[i].Left(), lblGach[i].Height());
  }

  const int m = sheet_.MultiplierDigits();
  const std::vector<std::string>& rows = sheet_.Rows();
  PlaceRight(lblKQDung[0], kRightB[1], 1740, rows[0]);
  for (int i = 1; i < m; ++i) {
    ui::Label& row = lblKQDung.Load(i);
    const ui::Label& above = lblKQDung[i - 1];
    PlaceRight(row, lblTH1[1].Right() - i * kBoxWidth, above.Top() + above.Height(), rows[static_cast<size_t>(i)]);
  }
  if (!sheet_.HasProductRow()) return;
  const int barWidth = kBoxWidth * static_cast<int>(rows.back().size());
  const int barTop = sheet_.SecondBarTop(kBox0Top, kBoxHeight);
  lblGach1[0].Move(kBox0Left + kBoxWidth - barWidth, barTop, barWidth, lblGach1[0].Height());
  lblGach1[0].SetVisible(true);
  lblGach1[1].Move(lblTH1[1].Right() - barWidth, barTop, barWidth, lblGach1[1].Height());
  // The product ends under the units, as the bar over it does.
  ui::Label& product = lblKQDung.Load(m);
  PlaceRight(product, lblTH1[1].Right(), barTop + lblGach1[1].Height(), rows.back());
}

void frmNhanNguyen::MakeProductCells() {
  ui::TextBox& box0 = txtKetQua[0];
  box0.SetTabIndex(0);
  box0.SetText("");
  box0.SetForeColor(kWhite);
  AnswerBoxes = {&box0};
  ExpectedAnswers.clear();
  for (int k = 0; k < sheet_.BoxCount(); ++k) {
    if (k > 0) {
      ui::TextBox& box = txtKetQua.Load(k);
      const ProductSheet::Spot spot = sheet_.BoxSpot(k, kBox0Left, kBox0Top, kBoxWidth, kBoxHeight);
      box.Move(spot.left, spot.top, kBoxWidth, kBoxHeight);
      box.SetForeColor(kWhite);
      box.SetVisible(true);
      AnswerBoxes.push_back(&box);
    }
    SetExpected(k, sheet_.Cells()[static_cast<size_t>(k)].Expected);
  }
}

bool frmNhanNguyen::IsEmpty(int k) const {
  const ui::TextBox* b = txtKetQua.Find(k);
  return !b || b->Text().empty();
}

void frmNhanNguyen::NextBox(int k) {
  CurrentBox = sheet_.NextBox(k, [this](int i) { return IsEmpty(i); });
  MoveTo(CurrentBox);
}

void frmNhanNguyen::MoveTo(int k) {
  ui::TextBox* b = txtKetQua.Find(k);
  if (!b) return;
  CurrentBox = k;
  const bool had = b->HasFocus();
  b->SetFocus();  // a focus that cannot be taken now is ignored
  b->SetSelStart(0);
  if (had) PlaceCaret(k);
}

void frmNhanNguyen::PlaceCaret(int k) {
  ui::TextBox* b = txtKetQua.Find(k);
  if (!b || !b->HasFocus()) return;
  ui::App& app = ui::App::Get();
  app.CreateCaret(*b, PicCusor.Picture(), 20, 13);
  int x = 0, y = 0;
  b->CaretPoint(x, y);
  app.SetCaretPos(x, y);
  if (!b->Locked()) app.ShowCaret();  // a box locked after a check takes no digit: no caret
}

bool frmNhanNguyen::CompareAnswers() {
  bool all = true;
  for (int k = 0; k < sheet_.BoxCount(); ++k) {
    ui::TextBox* b = txtKetQua.Find(k);
    if (!b) continue;
    const bool right = b->Text() == sheet_.Cells()[static_cast<size_t>(k)].Expected;
    b->SetForeColor(right ? kWhite : kWrong);
    all = all && right;
  }
  return all;
}

void frmNhanNguyen::ShowSolution() {
  const int m = sheet_.MultiplierDigits();
  ShowSolutionSet(true);
  if (m == 1) lblGach1[1].SetVisible(false);
  for (int i = 1; i <= m && m > 1; ++i)
    if (ui::Label* row = lblKQDung.Find(i)) row->SetVisible(true);
}

void frmNhanNguyen::ResetScreen() {
  ExerciseForm::ResetScreen();
  for (ui::Label& row : lblKQDung) row.SetVisible(false);
  ShowSolutionSet(false);
}

void frmNhanNguyen::RevealHint() {
  ui::TextBox* b = txtKetQua.Find(CurrentBox);
  if (!b || CurrentBox >= sheet_.BoxCount()) return;
  b->SetForeColor(kWhite);
  b->SetText(sheet_.Cells()[static_cast<size_t>(CurrentBox)].Expected);
  MoveTo(CurrentBox);
  NextBox(CurrentBox);
}

void frmNhanNguyen::PadKey(const std::string& text) {
  ui::TextBox* b = txtKetQua.Find(CurrentBox);
  if (!b) return;
  b->SetForeColor(kWhite);
  b->SetText(text);
  NextBox(CurrentBox);
}

void frmNhanNguyen::Box_KeyPress(int k, int& keyAscii) {
  if (HoldKey(keyAscii)) return;
  if (keyAscii == 8) {
    MoveTo(k);  // the box's own editing, and the input stays in it
    return;
  }
  if (keyAscii == 0) return;
  CurrentBox = k;
  if (keyAscii < '0' || keyAscii > '9') {
    keyAscii = 0;
    return;
  }
  const char digit = static_cast<char>(keyAscii);
  keyAscii = 0;
  if (ui::TextBox* b = txtKetQua.Find(k)) {
    b->SetForeColor(kWhite);
    b->SetText(std::string(1, digit));
  }
  NextBox(k);
}

void frmNhanNguyen::Box_KeyDown(int k, int& keyCode) {
  CurrentBox = k;
  std::optional<int> target;
  switch (keyCode) {
    case ui::VK_RIGHT: target = sheet_.KeyTarget(k, ProductSheet::Key::Right); break;
    case ui::VK_LEFT: target = sheet_.KeyTarget(k, ProductSheet::Key::Left); break;
    case ui::VK_UP: target = sheet_.KeyTarget(k, ProductSheet::Key::Up); break;
    case ui::VK_DOWN: target = sheet_.KeyTarget(k, ProductSheet::Key::Down); break;
    case ui::VK_HOME: target = sheet_.KeyTarget(k, ProductSheet::Key::Home); break;
    case ui::VK_END: target = sheet_.KeyTarget(k, ProductSheet::Key::End); break;
    case ui::VK_BACK:
      // Backspace takes back the digit typed last: the box after this one, when it holds one.
      if (k + 1 < sheet_.BoxCount() && !IsEmpty(k + 1)) {
        txtKetQua[k + 1].SetText("");
        MoveTo(k + 1);
      }
      return;
    default: return;
  }
  keyCode = 0;  // the box's own caret never moves behind its one character
  if (target) MoveTo(*target);
}

}  // namespace ard
