/*
 * Runs two fixed panels, one for a count of pictures within a range and one for a number to be
 * analysed. Each constructor places its controls in a picture box that stays hidden until Load
 * shows it and sets the defaults. The count is judged by CheckCountData, which needs no controls;
 * the number goes to the check held in the layout, and the chosen kind of analysis is added once
 * it passes. Refusals go to a label inside the same picture box.
 */
#include "teacher/CountingPanels.h"

#include <span>

#include "shell/services/Helpers.h"
#include "teacher/CodeRowsPanel.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

namespace {

// Both panels stand in the dialog's row area.
void Place(ui::PictureBox& p) {
  // The width of 6900 - 400 = 6500 leaves 200 free on either side of the dialog.
  p.Move(200, 405, kInputDataWidth - 400, 3600);
  p.SetBorderStyle(0);
  p.SetVisible(false);
}

void Refusal(ui::Label& l, int top, int height) {
  PlainLabel(l, 200, top, kInputDataWidth - 800, height);
  l.SetWordWrap(true);
  l.SetForeColor(kRefusalInk);
}

}  // namespace

bool CheckCountData(const std::string& count, int rangeIndex, int mostCount, ProblemRecord& r, std::string& message) {
  static const int kRanges[4] = {5, 10, 15, 20};
  // An index outside the list gives a range of 0. Otherwise mostCount can only lower the range,
  // and 0 or less means no cap: index 1 with mostCount 8 turns 10 into 8, so "9" is refused and
  // the message names 8 as the limit.
  int range = rangeIndex >= 0 && rangeIndex < 4 ? kRanges[rangeIndex] : 0;
  if (mostCount > 0 && range > mostCount) range = mostCount;
  if (count.empty()) {
    message = "Chưa nhập đủ dữ liệu!!";
    return false;
  }
  if (!IsDigitsOnly(count)) {
    message = "Nhập sai số đếm!!";
    return false;
  }
  // The length is tested before std::stoi, so a long row of digits cannot overflow it; the digit
  // test above must also come first, as std::stoi throws on text without a number. "012" is
  // refused for its length alone.
  if (count == "0" || count.size() > 2 || std::stoi(count) > range) {
    message = "Chỉ nhập số đếm từ 1 đến " + std::to_string(range) + "!!";
    return false;
  }
  r.ProblemOption = static_cast<int16_t>(std::stoi(count));
  r.ProblemMax = static_cast<int16_t>(range);
  return true;
}

namespace {

// The counting panel: where its two labels, box and list stand.
constexpr LayoutRow kCountingPanelLayout[] = {
    {"lblNameCount", -1, 200, 360, 3300, 300, PlainText},
    {"txtValueCount", -1, 3600, 300, 1500, kBoxHeight},
    {"lblNamePV", -1, 200, 1020, 3300, 300, PlainText},
    {"cmbPhamVi", -1, 3600, 960, 2100, 360},
};

}  // namespace

CountingPanel::CountingPanel(ui::Form& dialog, InputDataLayout layout)
    : picForm(&dialog, "picForm"),
      lblNameCount(&picForm, "lblNameCount"),
      txtValueCount(&picForm, "txtValueCount"),
      lblNamePV(&picForm, "lblNamePV"),
      cmbPhamVi(&picForm, "cmbPhamVi"),
      lblMessageCount(&picForm, "lblMessageCount"),
      layout_(std::move(layout)) {
  ApplyLayout(dialog, kCountingPanelLayout);
  Place(picForm);
  lblNameCount.SetCaption("Nhập số ảnh để đếm:");
  txtValueCount.SetFontSize(14);
  lblNamePV.SetCaption("Chọn phạm vi:");
  cmbPhamVi.SetFontSize(11);
  cmbPhamVi.SetStyle(2);
  Refusal(lblMessageCount, 1800, 1200);
}

void CountingPanel::Load() {
  picForm.SetVisible(true);
  // The layout must bring at least one caption, as front() on an empty list is undefined.
  lblNameCount.SetCaption(layout_.captions.front());
  for (const std::string& range : layout_.ranges) cmbPhamVi.AddItem(range);
  // Index 1 stands for a range of 10 in CheckCountData. That function sees only the index, so
  // layout_.ranges must keep the order 5, 10, 15, 20.
  cmbPhamVi.SetListIndex(1);
  lblMessageCount.SetVisible(false);
  txtValueCount.SetText("");
}

bool CountingPanel::Check(ProblemRecord& record, std::string& message) {
  return CheckCountData(txtValueCount.Text(), cmbPhamVi.ListIndex(), layout_.mostCount, record, message);
}

void CountingPanel::ShowRefusal(const std::string& message) {
  lblMessageCount.SetCaption(message);
  lblMessageCount.SetVisible(true);
}

namespace {

// The analysis panel: where its label and box stand.
constexpr LayoutRow kAnalysisPanelLayout[] = {
    {"Label3", -1, 200, 360, 2700, 300, PlainText},
    {"txtSoPtCt", -1, 3000, 300, 2700, kBoxHeight},
};

}  // namespace

AnalysisPanel::AnalysisPanel(ui::Form& dialog, InputDataLayout layout)
    : picPhantichCT(&dialog, "picPhantichCT"),
      Label3(&picPhantichCT, "Label3"),
      txtSoPtCt(&picPhantichCT, "txtSoPtCt"),
      optKieuPhantich(&picPhantichCT, "optKieuPhantich"),
      lblLoiPtCt(&picPhantichCT, "lblLoiPtCt"),
      layout_(std::move(layout)) {
  ApplyLayout(dialog, kAnalysisPanelLayout);
  Place(picPhantichCT);
  Label3.SetCaption("Nhập số cần phân tích:");
  txtSoPtCt.SetFontSize(14);
  static const char* const kKinds[3] = {"Phân tích theo hàng", "Phân tích theo lớp", "Phân tích theo cả hàng và lớp"};
  for (int i = 0; i < 3; ++i) {
    ui::OptionButton& o = optKieuPhantich.Add(i);
    o.SetCaption(kKinds[i]);
    o.SetFontSize(11);
    o.Move(400, 960 + 480 * i, 5200, 360);
  }
  Refusal(lblLoiPtCt, 2500, 900);
  optKieuPhantich.On(&ui::OptionButton::Click, [this](int k) {
    // Only an option that is switched on sets the kind, as its index plus 1: option 0 gives 1,
    // analysis by places.
    if (optKieuPhantich[k].Value()) analysisKind_ = k + 1;
  });
}

void AnalysisPanel::Load() {
  picPhantichCT.SetVisible(true);
  // Option 2 is kind 3, the value analysisKind_ starts with.
  optKieuPhantich[2].SetValue(true);
  lblLoiPtCt.SetVisible(false);
  txtSoPtCt.SetText("");
}

bool AnalysisPanel::Check(ProblemRecord& record, std::string& message) {
  const std::string number = txtSoPtCt.Text();
  // The span points at the local string, so it is valid only during this call.
  if (!layout_.check(std::span<const std::string>(&number, 1), record, message)) return false;
  record.ProblemVariant = static_cast<int16_t>(analysisKind_);
  return true;
}

void AnalysisPanel::ShowRefusal(const std::string& message) {
  lblLoiPtCt.SetCaption("Lỗi: " + message);
  lblLoiPtCt.SetVisible(true);
}

}  // namespace ard::teacher
