/*
 * Builds two panels that only offer choices and so have nothing to refuse, along with helpers that
 * style frames, buttons and number boxes. Both panels create their options, apply a layout table
 * that places the controls, and hook Click handlers that copy a choice into members. Load then
 * selects the first entries, and Check writes the choices into the problem record and returns
 * true. The angles panel keeps only its question kind and reads the number of angles from its list
 * at check time.
 */
#include "teacher/CalendarDialogParts.h"

#include "platform/ui/Form.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

// The handler refuses a key by setting it to 0 and leaves an accepted one unchanged for the box to
// handle. It holds the box by reference, so the box must outlive the handler.
void CalendarNumberKeys(ui::TextBox& box, uint32_t ink) {
  box.KeyPress = [&box, ink](int, int& key) {
    if (key == ui::VK_BACK) return;
    if (!IsDigitKey(key) && key != ',' && key != '.') {
      key = 0;
      return;
    }
    // A MaxLength of 0 counts as no limit. Once the text has reached its limit the colour stays as
    // it was, even for an accepted key.
    if (box.MaxLength() == 0 || ui::CharCount(box.Text()) < box.MaxLength()) box.SetForeColor(ink);
  };
}

void CaptionedFrame(ui::Frame& frame, int left, int top, int width, int height, std::string_view caption) {
  frame.Move(left, top, width, height);
  frame.SetCaption(caption);
  frame.SetFontSize(11);
}

void PanelButton(ui::CommandButton& button, int left, int top, int width, std::string_view caption) {
  button.Move(left, top, width, 420);
  button.SetFontSize(10);
  button.SetCaption(caption);
}

// --- line pairs --------------------------------------------------------------------------------

namespace {

// The line pairs panel: where its two labels, two options and list stand.
constexpr LayoutRow kLinePairsPanelLayout[] = {
    {"lblChon", -1, 400, 400, 4000, kLabelHeight, PlainText},
    {"OptChon", 0, 800, 850, 4500, kRowHeight, DialogFont},
    {"OptChon", 1, 800, 1300, 4500, kRowHeight, DialogFont},
    {"lblSoCap", -1, 400, 2000, 3000, kLabelHeight, PlainText},
    {"Cmbchon", -1, 3600, 1950, 1000, kRowHeight, DropList},
};

}  // namespace

LinePairsPanel::LinePairsPanel(ui::Form& dialog) : BoxPanel(dialog, "PicDtss_vv") {
  lblChon.SetCaption("Chọn bài toán thể hiện:");
  OptChon.Add(0).SetCaption("Cặp đường thẳng song song");
  OptChon.Add(1).SetCaption("Cặp đường thẳng vuông góc");
  ApplyLayout(dialog, kLinePairsPanelLayout);
  lblSoCap.SetCaption("Chọn số cặp thể hiện:");
  AddNumbered(Cmbchon, {"1", "2"});
  // The Value test lets only an option that is switched on set the kind, which here is the plain
  // index, 0 or 1.
  OptChon.On(&ui::OptionButton::Click, [this](int i) {
    if (OptChon[i].Value()) kind_ = static_cast<int16_t>(i);
  });
  // The guard keeps the last number of pairs when nothing is selected, since ItemData needs a
  // valid index.
  Cmbchon.Click = [this](int) {
    if (Cmbchon.ListIndex() >= 0) pairs_ = static_cast<int16_t>(Cmbchon.ItemData(Cmbchon.ListIndex()));
  };
}

void LinePairsPanel::Load() {
  OptChon[0].SetValue(true);
  Cmbchon.SetListIndex(0);
}

bool LinePairsPanel::Check(ProblemRecord& record, std::string&) {
  record.QuestionKind = kind_;
  record.ProblemType = pairs_;
  return true;
}

// --- angles ------------------------------------------------------------------------------------

namespace {

// The angles panel: where its two labels, three options and list stand.
constexpr LayoutRow kAnglesPanelLayout[] = {
    {"lblDang", -1, 400, 400, 4000, kLabelHeight, PlainText},
    {"OptHoiGoc", 0, 800, 850, 5800, kRowHeight, DialogFont},
    {"OptHoiGoc", 1, 800, 1300, 5800, kRowHeight, DialogFont},
    {"OptHoiGoc", 2, 800, 1750, 5800, kRowHeight, DialogFont},
    {"lblSoGoc", -1, 400, 2450, 2000, kLabelHeight, PlainText},
    {"CboSoGoc", -1, 2500, 2400, 1000, kRowHeight, DropList},
};

}  // namespace

AnglesPanel::AnglesPanel(ui::Form& dialog) : BoxPanel(dialog, "Picgoc") {
  lblDang.SetCaption("Chọn dạng bài:");
  OptHoiGoc.Add(0).SetCaption("Nhận biết góc vuông, góc không vuông");
  OptHoiGoc.Add(1).SetCaption("Kể tên góc vuông, góc không vuông");
  OptHoiGoc.Add(2).SetCaption("Nhận biết góc vuông, góc nhọn, góc tù, góc bẹt");
  ApplyLayout(dialog, kAnglesPanelLayout);
  lblSoGoc.SetCaption("Số góc đo:");
  AddNumbered(CboSoGoc, {"1", "2", "3"});
  // Kinds count from 1 here, unlike the line pairs: option index 2 is stored as kind 3.
  OptHoiGoc.On(&ui::OptionButton::Click, [this](int i) {
    if (OptHoiGoc[i].Value()) kind_ = static_cast<int16_t>(i + 1);
  });
}

void AnglesPanel::Load() {
  OptHoiGoc[0].SetValue(true);
  CboSoGoc.SetListIndex(0);
}

bool AnglesPanel::Check(ProblemRecord& record, std::string&) {
  record.QuestionKind = kind_;
  // With nothing selected the record gets 1 angle.
  const int i = CboSoGoc.ListIndex();
  record.ProblemOption = static_cast<int16_t>(i >= 0 ? CboSoGoc.ItemData(i) : 1);
  return true;
}

}  // namespace ard::teacher
