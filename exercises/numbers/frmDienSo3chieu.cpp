#include "exercises/numbers/frmDienSo3chieu.h"

#include <string>
#include <vector>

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
};

const TableDesign kTables[2] = {
    {"BangHoa", 7110, 2220, 1425, 10289151},  // red 255, green 255, blue 156
    {"BangCong", 6885, 2100, 1380, 12637437},  // red 253, green 212, blue 192
};

// Inside picTable: panel 0 under the instruction, panel 1 under panel 0.
constexpr int kPanelLeft = 735, kPanel0Top = 840, kPanel1Top = 3300;

void CellCentre(const TableDesign& t, int column, int row, int& x, int& y) {
  const int cw = (t.width - t.firstColumn) / 5;
  x = column < 0 ? t.firstColumn / 2 : t.firstColumn + cw * column + cw / 2;
  y = t.height * (2 * row + 1) / 6;
}

void StyleName(ui::Label& l, const TableDesign& t, int row) {
  using namespace movie::palette;
  int x = 0, y = 0;
  CellCentre(t, -1, row, x, y);
  l.SetBackStyle(0);
  l.SetAlignment(ui::kAlignCenter);
  l.SetForeColor(kInk);
  l.SetFont({kScreenFace, 16, true});
  l.Move(x - t.firstColumn / 2, y - 230, t.firstColumn, 460);
  if (row < 2) l.SetCaption(row == 0 ? "a" : "b");
}

FrameConfig TripleConfig() {
  FrameConfig config;
  config.background = 0;
  config.padMovie = "mangso.swf";
  config.pictureSet = 1;
  config.wrongColor = 32768;  // hex 8000
  return config;
}

}  // namespace

frmDienSo3chieu::frmDienSo3chieu() : BlankCellScreen(std::string(kWindowName), TripleConfig()) {
  using namespace movie::palette;
  picTable.SetBorderStyle(0);
  picTable.SetBackColor(kCream);
  picTable.Move(840, 1200, 8580, 5985);
  DesignInstruction(Picture1, lblHuongDan, 600, 240, 5955);

  for (int layout = 1; layout <= 2; ++layout) {
    const TableDesign& t = kTables[layout - 1];
    auto& panels = layout == 1 ? Pichoa : PICong;
    auto& boxes = layout == 1 ? Txtsohoa : txtSo;
    auto& labels = layout == 1 ? lblDAhoa : lblDA;
    for (int p = 0; p < 2; ++p) {
      ui::PictureBox& panel = panels.Add(p);
      panel.SetBorderStyle(0);
      panel.SetBackColor(kCream);
      panel.SetPicture(CommonPicture(std::string("AnhDem\\DaySo\\") + t.art + ".gif"));
      panel.Move(kPanelLeft, p == 0 ? kPanel0Top : kPanel1Top, t.width, t.height);
      panel.SetVisible(false);
    }
    for (int cell = 0; cell < 15; ++cell) {
      int x = 0, y = 0;
      CellCentre(t, cell / 3, cell % 3, x, y);
      ui::Label& label = labels.Add(cell, &panels[1]);
      DesignCell(boxes.Add(cell, &panels[0]), label, x, y, kBoxWidth, kBoxHeight, t.boxBack);
      label.SetForeColor(kDrawn);
    }
    WireCells(boxes);
  }
  for (int i = 0; i < 6; ++i) StyleName(lblchuhoa.Add(i, &Pichoa[i < 3 ? 1 : 0]), kTables[0], i % 3);
  for (int p = 0; p < 2; ++p) {
    StyleName(LblsoA.Add(p, &PICong[p]), kTables[1], 0);
    StyleName(lblsoB.Add(p, &PICong[p]), kTables[1], 1);
    StyleName(lblAvaB.Add(p, &PICong[p]), kTables[1], 2);
  }
  // The pad lies on the table's board, in front of it.
  swfdayso.Move(840 + 2190, 1200 + 3600, 4200, 1635);
  swfdayso.ZOrder(0);
}

BlankCellScreen::CellColours frmDienSo3chieu::Colours() const { return {kDrawn, ui::kColorWindowFrame, kDrawn}; }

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

  if (teacherData_ && gProblem.NumberTriples.size() >= 5) {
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

void frmDienSo3chieu::InputTeacherData() {
  teacherData_ = true;
  BlankCellScreen::InputTeacherData();
  teacherData_ = false;
}

}  // namespace ard
