/*
 * Builds a column of caption-and-box rows from a layout and hands the typed texts to that layout's
 * check. The constructor makes row 0 and the two labels under the rows; Load fills row 0, hangs
 * each further row under the one above, and sets the left edges once the widest caption is known.
 * Check reads back as many boxes as Load counted in rows_. The two labels that carry the hint also
 * carry a refusal, which replaces it.
 */
#include "teacher/CodeRowsPanel.h"

#include <vector>

#include "platform/text/Strings.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

namespace {

constexpr int kRowArea = 3900;  // the rows and the hint are centred in this height
constexpr int kBoxWidth = 2400;
constexpr int kMessageWidth = 5100;


// The code rows panel: where its two labels stand.
constexpr LayoutRow kCodeRowsPanelLayout[] = {
    {"lblChuy", -1, 300, 3300, 900, 300, PlainText},
    {"lblMessage", -1, 1200, 3300, kMessageWidth, 300, PlainText},
};

}  // namespace

CodeRowsPanel::CodeRowsPanel(ui::Form& dialog, InputDataLayout layout)
    : txtValue(&dialog, "txtValue"),
      lblName(&dialog, "lblName"),
      lblChuy(&dialog, "lblChuy"),
      lblMessage(&dialog, "lblMessage"),
      layout_(std::move(layout)) {
  ApplyLayout(dialog, kCodeRowsPanelLayout);
  ui::TextBox& box = txtValue.Add(0);
  box.Move(0, 0, kBoxWidth, kBoxHeight);
  box.SetFontSize(14);
  ui::Label& name = lblName.Add(0);
  name.SetBackStyle(0);
  name.SetFontSize(11);
  name.SetAutoSize(true);

  lblChuy.SetCaption("Chú ý: ");
  lblChuy.SetAutoSize(true);
  lblMessage.SetWordWrap(true);
  lblMessage.SetAutoSize(true);

  // Only what a number or an operator sign is made of reaches the row boxes.
  txtValue.On(&ui::TextBox::KeyPress, [](int, int& key) {
    static const std::string kPass = "0123456789,.+-x:";
    if (key == 8) return;
    // The range test stands before the cast to char, so a large code cannot wrap round to an
    // accepted one: 304 would turn into 48, the digit 0. A key of 0 drops the keystroke.
    if (key < 0 || key > 255 || kPass.find(static_cast<char>(key)) == std::string::npos) key = 0;
  });
}

void CodeRowsPanel::Load() {
  lblChuy.SetVisible(false);
  lblMessage.SetVisible(false);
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
  // The hint's caption is set before this, because its wrapped height counts in the block. With 3
  // rows, boxes 375 high and a hint 300 high, the block takes 475 * 2 + 300 + 250 = 1500, so the
  // first caption stands at (3900 - 1500) / 2 = 1200.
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
    // Keeps the row's index, not its width; on a tie the earlier row stays.
    if (label.Width() > lblName[widest].Width()) widest = i;
  }
  const int widestWidth = lblName[widest].Width();
  // All boxes share one left edge, set by the widest caption. At 1500 wide, captions start at
  // (6900 - 4000) / 2 = 1450 and boxes at 1450 + 1500 + 100 = 3050.
  const int left = (kInputDataWidth - (widestWidth + 100 + txtValue[0].Width())) / 2;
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
  lblMessage.SetWidth(kInputDataWidth - lblMessage.Left() - 300);
  lblChuy.SetVisible(!layout_.hint.empty());
  lblMessage.SetVisible(!layout_.hint.empty());
}

bool CodeRowsPanel::Check(ProblemRecord& record, std::string& message) {
  if (rows_ == 0 || !layout_.check) {
    message = "Chưa nhập đủ dữ liệu";
    return false;
  }
  std::vector<std::string> texts;
  for (int i = 0; i < rows_; ++i) {
    // Both decimal marks are taken; the box shows the point that is read.
    const std::string text = text::Replace(text::Trim(txtValue[i].Text()), ",", ".");
    txtValue[i].SetText(text);
    // The first empty box ends the check: later boxes keep their text as typed, and the layout's
    // check does not run.
    if (text.empty()) {
      message = "Chưa nhập đủ dữ liệu";
      return false;
    }
    texts.push_back(text);
  }
  return layout_.check(texts, record, message);
}

void CodeRowsPanel::ShowRefusal(const std::string& message) {
  lblChuy.SetCaption("Lỗi: ");
  // Placed only after lblChuy has its new caption, since that label sizes itself to its text.
  lblMessage.SetLeft(lblChuy.Left() + lblChuy.Width());
  lblMessage.SetWidth(kInputDataWidth - lblMessage.Left() - 300);
  lblMessage.SetForeColor(kRefusalInk);
  lblChuy.SetForeColor(kRefusalInk);
  lblMessage.SetCaption(message);
  lblChuy.SetVisible(true);
  lblMessage.SetVisible(true);
}

}  // namespace ard::teacher
