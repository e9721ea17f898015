#include "exercises/numbers/frmDienSo3chieu.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercises/numbers/CountingLooks.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Color.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kDrawn = 16711680;  // hex FF0000
constexpr int kBoxWidth = 1000, kBoxHeight = 420;

struct TableDesign {
  const char* art;
  int width, height;   // of each panel, in twips
  int firstColumn;     // the width of the row names' column
  uint32_t boxBack;
  uint32_t oval;       // the picture under each solution number
};

constexpr TableDesign kTables[2] = {
    {"BangHoa", 7110, 2220, 1425, 10289151, movie::Rgb(0x7F, 0xE3, 0xF0)},  // red 255, green 255, blue 156
    {"BangCong", 6885, 2100, 1380, 12637437, movie::Rgb(0xF7, 0xA3, 0x5C)},  // red 253, green 212, blue 192
};

// Inside picTable: panel 0 under the instruction, panel 1 under panel 0.
constexpr int kPanelLeft = 735, kPanel0Top = 840, kPanel1Top = 3300;
constexpr int kCells = 15, kNames = 6;

struct Point {
  int x, y;
};

// The centre of a table's cell; column -1 is the row names' column.
constexpr Point CellCentre(const TableDesign& t, int column, int row) {
  const int cw = (t.width - t.firstColumn) / 5;
  return {column < 0 ? t.firstColumn / 2 : t.firstColumn + cw * column + cw / 2, t.height * (2 * row + 1) / 6};
}

// A row name ("a", "b", "a + b", ...) in the names' column of a table.
constexpr LayoutRow NameRow(std::string_view names, int i, const TableDesign& t, int row) {
  const Point c = CellCentre(t, -1, row);
  return {names, i, c.x - t.firstColumn / 2, c.y - 230, t.firstColumn, 460,
          numbers::CentredText(16, movie::palette::kInk)};
}

// Row k of the design: the board with the instruction, each table's two panels (the boxes on
// panel 0, the solution labels on panel 1; the screen shows one table at a time), five columns
// of three cells, the names of the rows, the pad on the table's board.
constexpr int kPanelRows = 2 * 2, kCellRows = 2 * 2 * kCells, kNameRows = kNames + 3 * 2;
constexpr LayoutRow DesignRow(int k) {
  if (k < kPanelRows) {
    const TableDesign& t = kTables[k / 2];
    return {k < 2 ? "Pichoa" : "PICong", k % 2, kPanelLeft, k % 2 == 0 ? kPanel0Top : kPanel1Top, t.width, t.height,
            Look::Board, 0, movie::palette::kCream};
  }
  k -= kPanelRows;
  if (k < kCellRows) {
    const int table = k / (2 * kCells), cell = k % (2 * kCells) / 2;
    const TableDesign& t = kTables[table];
    const Point c = CellCentre(t, cell / 3, cell % 3);
    if (k % 2 == 0)
      return numbers::CellBoxRow(table == 0 ? "Txtsohoa" : "txtSo", cell, c.x, c.y, kBoxWidth, kBoxHeight, t.boxBack);
    return numbers::CellLabelRow(table == 0 ? "lblDAhoa" : "lblDA", cell, c.x, c.y, kBoxWidth, kBoxHeight,
                                 kDrawn);  // a solution label in the drawn colour
  }
  k -= kCellRows;
  if (k < kNames) return NameRow("lblchuhoa", k, kTables[0], k % 3);
  k -= kNames;
  if (k < 3 * 2) {
    constexpr std::string_view kNamesOfB[3] = {"LblsoA", "lblsoB", "lblAvaB"};
    return NameRow(kNamesOfB[k % 3], k / 3, kTables[1], k % 3);
  }
  switch (k - 3 * 2) {
    case 0: return {"picTable", -1, 840, 1200, 8580, 5985, Look::Board, 0, movie::palette::kCream};
    case 1: return numbers::InstructionBoardRow(600, 240, 5955);
    case 2: return numbers::InstructionRow(5955);
    default: return {"swfdayso", -1, 840 + 2190, 1200 + 3600, 4200, 1635};
  }
}

template <int... K>
constexpr auto Design(std::integer_sequence<int, K...>) {
  return std::array{DesignRow(K)...};
}
constexpr auto kLayout = Design(std::make_integer_sequence<int, kPanelRows + kCellRows + kNameRows + 4>());

}  // namespace

// A wrong box's text turns green (hex 8000).
frmDienSo3chieu::frmDienSo3chieu()
    : BlankCellScreen(std::string(kWindowName), {.background = 0, .padMovie = "mangso.swf", .wrongColor = 32768}) {
  for (int layout = 1; layout <= 2; ++layout) {
    auto& panels = layout == 1 ? Pichoa : PICong;
    auto& boxes = layout == 1 ? Txtsohoa : txtSo;
    auto& labels = layout == 1 ? lblDAhoa : lblDA;
    for (int p = 0; p < 2; ++p) panels.Add(p);
    for (int cell = 0; cell < kCells; ++cell) {
      labels.Add(cell, &panels[1]);
      boxes.Add(cell, &panels[0]);
    }
  }
  for (int i = 0; i < kNames; ++i) lblchuhoa.Add(i, &Pichoa[i < 3 ? 1 : 0]);
  for (int p = 0; p < 2; ++p) {
    LblsoA.Add(p, &PICong[p]);
    lblsoB.Add(p, &PICong[p]);
    lblAvaB.Add(p, &PICong[p]);
  }
  LayOut(kLayout);
  numbers::WriteInstruction(lblHuongDan);
  for (int layout = 1; layout <= 2; ++layout) {
    auto& panels = layout == 1 ? Pichoa : PICong;
    for (ui::PictureBox& panel : panels) {
      panel.SetPicture(CommonPicture(std::string("AnhDem\\DaySo\\") + kTables[layout - 1].art + ".gif"));
      panel.SetVisible(false);
    }
    WireCells(layout == 1 ? Txtsohoa : txtSo);
  }
  for (int i = 0; i < kNames; ++i)
    if (i % 3 < 2) lblchuhoa[i].SetCaption(i % 3 == 0 ? "a" : "b");
  for (int p = 0; p < 2; ++p) {
    LblsoA[p].SetCaption("a");
    lblsoB[p].SetCaption("b");
  }
  swfdayso.ZOrder(0);
}

BlankCellScreen::CellColours frmDienSo3chieu::Colours() const { return {kDrawn, ui::kColorWindowFrame, kDrawn}; }

std::vector<uint32_t> frmDienSo3chieu::SolutionGrounds() const { return {kTables[layout_ == 1 ? 0 : 1].oval}; }

void frmDienSo3chieu::MakeProblem() {
  // The mixed activity draws its sub-code again for every problem after the first.
  if (drawn_ && gDispatch.CurrentAction == "C2203")
    gDispatch.CurrentSubCode = RandomNumber(1, 2) == 1 ? "C2201" : "C2202";
  drawn_ = true;
  NewProblem(gDispatch.CurrentSubCode);
}

void frmDienSo3chieu::SetOperationLabels(int operation) {
  const std::string name = numbers::OperationName(operation);
  if (name.empty()) return;
  lblchuhoa[2].SetCaption(name);
  lblchuhoa[5].SetCaption(name);
  lblAvaB[0].SetCaption(name);
  lblAvaB[1].SetCaption(name);
}

void frmDienSo3chieu::DrawProblem() {
  // A sub-code that sets no operation (the review's "1215") leaves 0: addition, said so here
  // rather than read from whatever the slot holds.
  operation_ = gProblem.ProblemOption >= 0 && gProblem.ProblemOption <= 3 ? gProblem.ProblemOption : 0;
  const std::vector<int> blanks = numbers::PickBlankCells();
  layout_ = RandomNumber(1, 2) == 1 ? 1 : 2;
  SetOperationLabels(operation_);
  for (int l = 1; l <= 2; ++l)
    for (int p = 0; p < 2; ++p) Panel(l, p).SetVisible(l == layout_ && p == 0);

  if (Round().FromTeacher() && gProblem.NumberTriples.size() >= 5) {
    triples_.clear();
    for (int k = 0; k < 5; ++k) {
      const NumberTriple& t = gProblem.NumberTriples[static_cast<size_t>(k)];
      triples_.push_back({t.First, t.Second, t.Third});
    }
  } else {
    triples_ = numbers::MakeTriples(gDispatch.CurrentSubCode, operation_);
  }
  auto& boxArray = layout_ == 1 ? Txtsohoa : txtSo;
  auto& labelArray = layout_ == 1 ? lblDAhoa : lblDA;
  std::vector<ui::TextBox*> boxes;
  std::vector<ui::Label*> labels;
  std::vector<int64_t> values;
  for (int cell = 0; cell < 15; ++cell) {
    boxes.push_back(&boxArray[cell]);
    labels.push_back(&labelArray[cell]);
    const numbers::Triple& t = triples_[static_cast<size_t>(cell / 3)];
    values.push_back(cell % 3 == 0 ? t.a : cell % 3 == 1 ? t.b : t.c);
  }
  FillCells(std::move(boxes), std::move(labels), &Panel(layout_, 1), blanks, values);
}

// With no feedback at all the pad stays, and the pupil may type and check again.
void frmDienSo3chieu::CheckFinished(bool right) {
  BlankCellScreen::CheckFinished(right);
  if (gSettings.FeedbackStyle == 0) swfdayso.SetVisible(true);
}

}  // namespace ard
