#include "teacher/frmInputData.h"

#include "platform/text/Strings.h"
#include "shell/Helpers.h"
#include "state/DispatchState.h"
#include "state/TeacherData.h"

namespace ard::teacher {

namespace {

constexpr int kClientWidth = 6900, kClientHeight = 5100;
constexpr int kRowArea = 3900;  // the rows and the hint are centred in this height
constexpr int kBoxWidth = 2400, kBoxHeight = 375;
constexpr int kMessageWidth = 5100;
constexpr uint32_t kRefusalInk = 0x0000C0;  // dark red

void PlainLabel(ui::Label& l, int left, int top, int width, int height) {
  l.SetBackStyle(0);
  l.SetFontSize(11);
  l.Move(left, top, width, height);
}

}  // namespace

frmInputData::frmInputData() : DialogFrame(std::string(kWindowName), "Nhập dữ liệu", kClientWidth, kClientHeight) {
  ui::TextBox& box = txtValue.Add(0);
  box.Move(0, 0, kBoxWidth, kBoxHeight);
  box.SetFontSize(14);
  ui::Label& name = lblName.Add(0);
  name.SetBackStyle(0);
  name.SetFontSize(11);
  name.SetAutoSize(true);

  PlainLabel(lblChuy, 300, 3300, 900, 300);
  lblChuy.SetCaption("Chú ý: ");
  lblChuy.SetAutoSize(true);
  PlainLabel(lblMessage, 1200, 3300, kMessageWidth, 300);
  lblMessage.SetWordWrap(true);
  lblMessage.SetAutoSize(true);

  picForm.Move(200, 405, kClientWidth - 400, 3600);
  picForm.SetBorderStyle(0);
  picForm.SetVisible(false);
  PlainLabel(lblNameCount, 200, 360, 3300, 300);
  lblNameCount.SetCaption("Nhập số ảnh để đếm:");
  txtValueCount.Move(3600, 300, 1500, kBoxHeight);
  txtValueCount.SetFontSize(14);
  PlainLabel(lblNamePV, 200, 1020, 3300, 300);
  lblNamePV.SetCaption("Chọn phạm vi:");
  cmbPhamVi.Move(3600, 960, 2100, 360);
  cmbPhamVi.SetFontSize(11);
  cmbPhamVi.SetStyle(2);
  PlainLabel(lblMessageCount, 200, 1800, kClientWidth - 800, 1200);
  lblMessageCount.SetWordWrap(true);
  lblMessageCount.SetForeColor(kRefusalInk);

  picPhantichCT.Move(200, 405, kClientWidth - 400, 3600);
  picPhantichCT.SetBorderStyle(0);
  picPhantichCT.SetVisible(false);
  PlainLabel(Label3, 200, 360, 2700, 300);
  Label3.SetCaption("Nhập số cần phân tích:");
  txtSoPtCt.Move(3000, 300, 2700, kBoxHeight);
  txtSoPtCt.SetFontSize(14);
  static const char* const kKinds[3] = {"Phân tích theo hàng", "Phân tích theo lớp", "Phân tích theo cả hàng và lớp"};
  for (int i = 0; i < 3; ++i) {
    ui::OptionButton& o = optKieuPhantich.Add(i);
    o.SetCaption(kKinds[i]);
    o.SetFontSize(11);
    o.Move(400, 960 + 480 * i, 5200, 360);
  }
  PlainLabel(lblLoiPtCt, 200, 2500, kClientWidth - 800, 900);
  lblLoiPtCt.SetWordWrap(true);
  lblLoiPtCt.SetForeColor(kRefusalInk);

  // Only what a number or an operator sign is made of reaches the row boxes.
  txtValue.On(&ui::TextBox::KeyPress, [](int, int& key) {
    static const std::string kPass = "0123456789,.+-x:";
    if (key == 8) return;
    if (key < 0 || key > 255 || kPass.find(static_cast<char>(key)) == std::string::npos) key = 0;
  });
  optKieuPhantich.On(&ui::OptionButton::Click, [this](int k) {
    if (optKieuPhantich[k].Value()) analysisKind_ = k + 1;
  });
}

void frmInputData::LoadPanel() {
  if (!InputDataLayoutFor(gTeacherData.InputDataCode, gProblem, gDispatch.VariantCounter, layout_)) {
    // A code no screen passes: every panel stays hidden and OK has nothing to accept.
    layout_ = {};
    layout_.captions.clear();
  }
  lblChuy.SetVisible(false);
  lblMessage.SetVisible(false);
  switch (layout_.panel) {
    case InputPanel::Counting:
      picForm.SetVisible(true);
      txtValue[0].SetVisible(false);
      lblName[0].SetVisible(false);
      lblNameCount.SetCaption(layout_.captions.front());
      for (const std::string& range : layout_.ranges) cmbPhamVi.AddItem(range);
      cmbPhamVi.SetListIndex(1);
      lblMessageCount.SetVisible(false);
      txtValueCount.SetText("");
      break;
    case InputPanel::Analysis:
      picPhantichCT.SetVisible(true);
      txtValue[0].SetVisible(false);
      lblName[0].SetVisible(false);
      optKieuPhantich[2].SetValue(true);
      lblLoiPtCt.SetVisible(false);
      txtSoPtCt.SetText("");
      break;
    case InputPanel::Rows:
      LoadRows();
      break;
  }
}

void frmInputData::LoadRows() {
  rows_ = static_cast<int>(layout_.captions.size());
  if (rows_ == 0) {
    txtValue[0].SetVisible(false);
    lblName[0].SetVisible(false);
    return;
  }
  txtValue[0].SetText("");
  lblName[0].SetCaption(layout_.captions[0]);
  lblMessage.SetCaption(layout_.hint);
  txtValue[0].SetHeight(kBoxHeight);
  const int boxHeight = txtValue[0].Height();
  const int firstTop = (kRowArea - ((boxHeight + 100) * (rows_ - 1) + lblMessage.Height() + 250)) / 2;
  lblName[0].SetTop(firstTop);
  txtValue[0].SetTop(firstTop - 100);
  int widest = 0;
  for (int i = 1; i < rows_; ++i) {
    ui::Label& above = lblName[i - 1];
    ui::Label& label = lblName.Load(i);
    ui::TextBox& box = txtValue.Load(i);
    label.SetTop(above.Top() + above.Height() + 200);
    label.SetCaption(layout_.captions[static_cast<size_t>(i)]);
    box.SetTop(label.Top() - 100);
    box.SetText("");
    label.SetVisible(true);
    if (label.Width() > lblName[widest].Width()) widest = i;
  }
  const int widestWidth = lblName[widest].Width();
  const int left = (kClientWidth - (widestWidth + 100 + txtValue[0].Width())) / 2;
  for (int i = 0; i < rows_; ++i) {
    ui::TextBox& box = txtValue[i];
    box.SetMaxLength(layout_.maxLength);
    box.SetPasswordChar(layout_.hidden ? "*" : "");
    lblName[i].SetLeft(left);
    box.SetLeft(left + widestWidth + 100);
    box.SetVisible(true);
    box.SetFontSize(14);
  }
  const ui::Label& last = lblName[rows_ - 1];
  lblChuy.SetTop(last.Top() + last.Height() + 250);
  lblMessage.SetTop(lblChuy.Top());
  lblChuy.SetLeft(left);
  lblMessage.SetLeft(left + lblChuy.Width());
  lblMessage.SetWidth(kClientWidth - lblMessage.Left() - 300);
  lblChuy.SetVisible(!layout_.hint.empty());
  lblMessage.SetVisible(!layout_.hint.empty());
}

bool frmInputData::CheckPanel(ProblemRecord& record, std::string& message) {
  if (layout_.panel == InputPanel::Counting) return CheckCount(record, message);
  if (layout_.panel == InputPanel::Analysis) {
    const std::string number = txtSoPtCt.Text();
    if (!layout_.check(std::span<const std::string>(&number, 1), record, message)) return false;
    record.ProblemVariant = static_cast<int16_t>(analysisKind_);
    return true;
  }
  if (rows_ == 0 || !layout_.check) {
    message = "Chưa nhập đủ dữ liệu";
    return false;
  }
  std::vector<std::string> texts;
  for (int i = 0; i < rows_; ++i) {
    // Both decimal marks are taken; the box shows the point that is read.
    const std::string text = text::Replace(text::Trim(txtValue[i].Text()), ",", ".");
    txtValue[i].SetText(text);
    if (text.empty()) {
      message = "Chưa nhập đủ dữ liệu";
      return false;
    }
    texts.push_back(text);
  }
  return layout_.check(texts, record, message);
}

bool frmInputData::CheckCount(ProblemRecord& record, std::string& message) {
  static const int kRanges[4] = {5, 10, 15, 20};
  const int index = cmbPhamVi.ListIndex();
  int range = index >= 0 && index < 4 ? kRanges[index] : 0;
  if (layout_.mostCount > 0 && range > layout_.mostCount) range = layout_.mostCount;
  const std::string count = txtValueCount.Text();
  if (count.empty()) {
    message = "Chưa nhập đủ dữ liệu!!";
    return false;
  }
  if (!IsDigitsOnly(count)) {
    message = "Nhập sai số đếm!!";
    return false;
  }
  if (count == "0" || count.size() > 2 || std::stoi(count) > range) {
    message = "Chỉ nhập số đếm từ 1 đến " + std::to_string(range) + "!!";
    return false;
  }
  record.ProblemOption = static_cast<int16_t>(std::stoi(count));
  record.ProblemMax = static_cast<int16_t>(range);
  return true;
}

void frmInputData::ShowRefusal(const std::string& message) {
  switch (layout_.panel) {
    case InputPanel::Counting:
      lblMessageCount.SetCaption(message);
      lblMessageCount.SetVisible(true);
      break;
    case InputPanel::Analysis:
      lblLoiPtCt.SetCaption("Lỗi: " + message);
      lblLoiPtCt.SetVisible(true);
      break;
    case InputPanel::Rows:
      lblChuy.SetCaption("Lỗi: ");
      lblMessage.SetLeft(lblChuy.Left() + lblChuy.Width());
      lblMessage.SetWidth(kClientWidth - lblMessage.Left() - 300);
      lblMessage.SetForeColor(kRefusalInk);
      lblChuy.SetForeColor(kRefusalInk);
      lblMessage.SetCaption(message);
      lblChuy.SetVisible(true);
      lblMessage.SetVisible(true);
      break;
  }
}

}  // namespace ard::teacher
