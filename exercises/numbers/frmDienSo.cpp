#include "exercises/numbers/frmDienSo.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercises/numbers/NumberSequence.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Color.h"
#include "problems/NewProblem.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr int kBoxWidth = 735, kBoxHeight = 420;
constexpr uint32_t kWrong = 32768;  // hex 8000
// The darker middle of each rosette (as their pictures paint it), where the light numbers read.
constexpr uint32_t kRosetteHeart = movie::Rgb(0xB9, 0x1E, 0x46);
// What a wrong number stands on where its cell's own ground cannot carry the wrong colour.
constexpr uint32_t kWrongPlate = movie::palette::kWhite;

struct PanelDesign {
  const char* art;
  int left, top, width, height;
};

struct LayoutDesign {
  PanelDesign panel[2];
  std::string_view panels, boxes, labels;  // the control arrays
};

// Layouts 1 to 3 hold one row of ten cells, 4 and 5 two rows of six.
constexpr LayoutDesign kLayouts[5] = {
    {{{"SoBong", 720, 2190, 8580, 1725}, {"SoBong", 720, 4200, 8580, 1725}}, "PicSoBong", "TxtSoBong", "LblSoBong"},
    {{{"SoSao", 720, 2100, 8580, 2535}, {"SoSao", 720, 4700, 8580, 2535}}, "PicSoSao", "TxtSoSao", "LblSoSao"},
    {{{"CanhCut", 720, 2100, 8580, 2520}, {"CanhCut", 720, 4700, 8580, 2520}}, "Pic3", "txtSo", "lblso"},
    {{{"Pic2Row0", 2880, 1380, 6360, 3375}, {"Pic2Row1", 2880, 4850, 6360, 2205}}, "Pic2Row", "TxtArr2", "LblArr2"},
    {{{"Pic2Row20", 2670, 1380, 6720, 3150}, {"Pic2Row21", 2670, 4650, 6720, 2295}}, "Pic2Row2", "TxtArr3", "LblArr3"},
};

struct Point {
  int x, y;
};

// The centre of cell i on a panel, where the picture has its ball, star, belly, rosette or frame.
constexpr Point CellCentre(int layout, int panel, int i) {
  switch (layout) {
    case 1: return {429 + 858 * i, 930};
    case 2: return {630 + 813 * i, i % 2 ? 1710 : 915};
    case 3: return {429 + 858 * i, 1560};
    case 4: return {530 + 1060 * (i % 6), panel == 0 ? (i < 6 ? 1500 : 2775) : (i < 6 ? 570 : 1650)};
    default: return {560 + 1120 * (i % 6), panel == 0 ? (i < 6 ? 1380 : 2550) : (i < 6 ? 600 : 1695)};
  }
}

// Box backgrounds matching the ball or star each box sits in, the rosette's dark heart; white
// where the picture is white.
constexpr uint32_t kBalls[10] = {2480552, 15908708, 189438, 2480552, 15908708,
                                 2480552, 15908708, 189438, 2480552, movie::palette::kPink};
constexpr uint32_t kStars[10] = {12817150, 118950, 16505603, 117228, 12817150,
                                 16505603, 118950, 117228,   16505603, 118950};
constexpr uint32_t BoxBackground(int layout, int i) {
  switch (layout) {
    case 1: return kBalls[i];
    case 2: return kStars[i];
    case 4: return kRosetteHeart;
    default: return movie::palette::kWhite;
  }
}

// Row k of the design: each layout's two panels (the boxes on panel 0, the solution labels on
// panel 1; the screen shows one layout at a time) and its cells, the instruction above the
// one-row layouts, the pad.
constexpr int kPanelRows = 5 * 2;
constexpr int CellRows() {
  int rows = 0;
  for (int layout = 1; layout <= 5; ++layout) rows += 2 * numbers::SequenceTerms(layout);
  return rows;
}
constexpr LayoutRow DesignRow(int k) {
  if (k < kPanelRows) {
    const LayoutDesign& l = kLayouts[k / 2];
    const PanelDesign& d = l.panel[k % 2];
    return {l.panels, k % 2, d.left, d.top, d.width, d.height, Look::Board, 0, movie::palette::kCream};
  }
  k -= kPanelRows;
  for (int layout = 1; layout <= 5; ++layout) {
    const int terms = numbers::SequenceTerms(layout);
    if (k < 2 * terms) {
      const LayoutDesign& l = kLayouts[layout - 1];
      const int i = k / 2;
      if (k % 2 == 0) {
        const Point c = CellCentre(layout, 0, i);
        return numbers::CellBoxRow(l.boxes, i, c.x, c.y, kBoxWidth, kBoxHeight, BoxBackground(layout, i));
      }
      const Point c = CellCentre(layout, 1, i);
      return numbers::CellLabelRow(l.labels, i, c.x, c.y, kBoxWidth, kBoxHeight);
    }
    k -= 2 * terms;
  }
  switch (k) {
    case 0: return numbers::InstructionBoardRow(720, 1380, 6600);
    case 1: return numbers::InstructionRow(6600);
    default: return {"swfdayso", -1, 3210, 6000, 3600, 1260};
  }
}

template <int... K>
constexpr auto Design(std::integer_sequence<int, K...>) {
  return std::array{DesignRow(K)...};
}
constexpr auto kLayout = Design(std::make_integer_sequence<int, kPanelRows + CellRows() + 3>());

}  // namespace

// No reward after a check: Continue offers it for an answer never checked.
frmDienSo::frmDienSo()
    : BlankCellScreen(std::string(kWindowName), {.background = 3, .padMovie = "mangso.swf", .pictureSet = 2,
                                                 .wrongColor = kWrong, .rewardAtCheck = false}) {
  for (int layout = 1; layout <= 5; ++layout) {
    const Cells cells = LayoutCells(layout);
    for (int p = 0; p < 2; ++p) cells.panels->Add(p);
    for (int i = 0; i < numbers::SequenceTerms(layout); ++i) {
      cells.boxes->Add(i, &(*cells.panels)[0]);
      cells.labels->Add(i, &(*cells.panels)[1]);
    }
  }
  LayOut(kLayout);
  numbers::WriteInstruction(lblHuongDan);
  for (int layout = 1; layout <= 5; ++layout) {
    const Cells cells = LayoutCells(layout);
    for (int p = 0; p < 2; ++p) {
      ui::PictureBox& panel = (*cells.panels)[p];
      panel.SetPicture(CommonPicture(std::string("AnhDem\\DaySo\\") + kLayouts[layout - 1].panel[p].art + ".gif"));
      panel.SetVisible(false);
    }
    WireCells(*cells.boxes);
  }
  // The numbers of the stars and of the penguins are wider than a star's middle or a belly: each
  // solution number stands on a plain patch of its box's colour, as its box does, clear of the
  // outline.
  for (int layout : {2, 3})
    for (int i = 0; i < numbers::SequenceTerms(layout); ++i) {
      ui::Label& label = (*LayoutCells(layout).labels)[i];
      label.SetBackStyle(1);
      label.SetBackColor(BoxBackground(layout, i));
    }
  TxtSoBong.On(&ui::Control::MouseUp, [this](int i, int, int, float, float) { CurrentBox = i; });
}

frmDienSo::Cells frmDienSo::LayoutCells(int layout) {
  switch (layout) {
    case 1: return {&PicSoBong, &TxtSoBong, &LblSoBong};
    case 2: return {&PicSoSao, &TxtSoSao, &LblSoSao};
    case 3: return {&Pic3, &txtSo, &lblso};
    case 4: return {&Pic2Row, &TxtArr2, &LblArr2};
    default: return {&Pic2Row2, &TxtArr3, &LblArr3};
  }
}

ui::PictureBox& frmDienSo::Panel(int layout, int panel) const {
  return (*const_cast<frmDienSo*>(this)->LayoutCells(layout).panels)[panel];
}

BlankCellScreen::CellColours frmDienSo::Colours() const {
  switch (layout_) {
    case 1: return {16711680, ui::kColorWindowText, 12583104};
    case 2: return {16711680, ui::kColorWindowText, 16711680};
    case 3: return {16711680, ui::kColorWindowText, 16711935};
    case 4: return {12648447, 16777088, 12648447};
    default: return {16711680, 16711935, 16744576};
  }
}

void frmDienSo::PlainCells() {
  for (int i = 0; i < numbers::SequenceTerms(layout_); ++i)
    if (ui::TextBox* box = Cell(i)) box->SetBackColor(BoxBackground(layout_, i));
}

void frmDienSo::PlateWrongCells() {
  const uint32_t wrong = CellInk(kWrong);
  for (int i = 0; i < numbers::SequenceTerms(layout_); ++i)
    if (ui::TextBox* box = Cell(i);
        box && box->ForeColor() == wrong && movie::ContrastRatio(ui::ResolveColor(wrong), box->BackColor()) < 4.5)
      box->SetBackColor(kWrongPlate);
}

bool frmDienSo::CompareAnswers() {
  const bool right = BlankCellScreen::CompareAnswers();
  PlateWrongCells();
  return right;
}

void frmDienSo::ResetScreen() {
  PlainCells();
  BlankCellScreen::ResetScreen();
}

// The hinted number goes back onto its cell's own ground in the typing colour; the numbers still
// wrong keep their plates.
void frmDienSo::RevealHint() {
  PlainCells();
  BlankCellScreen::RevealHint();
  PlateWrongCells();
}

void frmDienSo::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  // A sub-code that sets no range kind (the review's "1215") leaves 0: the maker reads it as
  // kind 1 and draws every field, the first term included.
  const numbers::SequenceProblem p = numbers::MakeSequenceProblem(gProblem.QuestionKind);
  gProblem.ProblemVariant = static_cast<int16_t>(p.step);
  gProblem.PictureKind = static_cast<int16_t>(p.layout);
  gProblem.ProblemOption = static_cast<int16_t>(p.blanks);
  gProblem.ProblemMax = static_cast<int16_t>(p.first);
  gProblem.ValueList.assign(p.blankList.begin(), p.blankList.end());
}

void frmDienSo::DrawProblem() {
  layout_ = std::clamp<int>(gProblem.PictureKind, 1, 5);
  const int terms = numbers::SequenceTerms(layout_);
  std::vector<int> blanks;
  for (size_t k = 0; k < gProblem.ValueList.size() && static_cast<int>(k) < gProblem.ProblemOption; ++k) {
    const int b = static_cast<int>(gProblem.ValueList[k]);
    if (b >= 0 && b < terms && std::find(blanks.begin(), blanks.end(), b) == blanks.end()) blanks.push_back(b);
  }
  std::sort(blanks.begin(), blanks.end());
  for (int l = 1; l <= 5; ++l)
    for (int p = 0; p < 2; ++p) Panel(l, p).SetVisible(l == layout_ && p == 0);
  Picture1.SetVisible(layout_ <= 3);

  const Cells cells = LayoutCells(layout_);
  std::vector<ui::TextBox*> boxes;
  std::vector<ui::Label*> labels;
  std::vector<int64_t> values;
  for (int i = 0; i < terms; ++i) {
    boxes.push_back(&(*cells.boxes)[i]);
    labels.push_back(&(*cells.labels)[i]);
    (*cells.boxes)[i].SetBackColor(BoxBackground(layout_, i));
    values.push_back(static_cast<int64_t>(gProblem.ProblemMax) + static_cast<int64_t>(i) * gProblem.ProblemVariant);
  }
  FillCells(std::move(boxes), std::move(labels), &(*cells.panels)[1], std::move(blanks), values);
}

}  // namespace ard
