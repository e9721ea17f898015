/*
 * Takes one typed whole number per panel, a volume or an area, and passes it to the matching
 * check, which fills the record. CountBox gives both boxes the same behaviour: it filters keys and
 * hides the old refusal as soon as the text changes. The volume can also come from a button that
 * draws it at random. The area panel adds a choice of figure, previewed from the open screen and
 * stored in the record after the number has passed.
 */
#include "teacher/CountedMeasurePanels.h"

#include <algorithm>

#include "platform/ui/App.h"
#include "problems/draw/Random.h"
#include "teacher/ClockChecks.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

namespace {

constexpr uint32_t kWindowText = 0x000000;

// A digit shows in the window-text colour; any change hides the refusal. A typed decimal mark
// stays for the check to refuse, never dropped so that 2,5 reads 25.
void CountBox(ui::TextBox& box, ui::Label& refusal) {
  // Both handlers hold references to the controls, so the box and its refusal label must live
  // equally long; here they are members of one panel.
  box.KeyPress = [&box](int, int& key) {
    if (key == ui::VK_BACK) return;
    if (!IsDigitKey(key) && key != ',' && key != '.') {
      key = 0;
      return;
    }
    box.SetForeColor(kWindowText);
  };
  box.Change = [&refusal](int) { refusal.SetVisible(false); };
}

void ShowIn(ui::Label& label, const std::string& message) {
  label.SetCaption(message);
  label.SetVisible(true);
}


// The volume panel: where its label, box, button and refusal label stand.
constexpr LayoutRow kVolumePanelLayout[] = {
    {"lblTheTich", -1, 200, 460, 3000, 300, PlainText},
    {"txtTheTich", -1, 3300, 400, 900, kBoxHeight, NumberBox},
    {"CmdSinhTuDong", -1, 4500, 360, 2000, 450, DialogFont},
    {"lblErrTheTich", -1, 200, 1200, 6400, 700, RefusalText},
};

}  // namespace

VolumePanel::VolumePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicTheTich"),
      lblTheTich(&Pic, "lblTheTich"),
      txtTheTich(&Pic, "txtTheTich"),
      CmdSinhTuDong(&Pic, "CmdSinhTuDong"),
      lblErrTheTich(&Pic, "lblErrTheTich") {
  ApplyLayout(dialog, kVolumePanelLayout);
  lblTheTich.SetCaption("Nhập thể tích (1 đến 15):");
  txtTheTich.SetMaxLength(2);
  CmdSinhTuDong.SetCaption("Tự động sinh");
  // The drawn number is set as text and never passes through KeyPress, so the colour is set here
  // as well. It still goes through Check like a typed one.
  CmdSinhTuDong.Click = [this](int) {
    txtTheTich.SetText(std::to_string(static_cast<int>(RandomNumber(1, 15))));
    txtTheTich.SetForeColor(kWindowText);
    lblErrTheTich.SetVisible(false);
  };
  CountBox(txtTheTich, lblErrTheTich);
}

void VolumePanel::Load() {
  txtTheTich.SetText("");
  lblErrTheTich.SetVisible(false);
}

bool VolumePanel::Check(ProblemRecord& record, std::string& message) {
  return CheckVolumeData(txtTheTich.Text(), record, message);
}

void VolumePanel::ShowRefusal(const std::string& message) { ShowIn(lblErrTheTich, message); }

namespace {

// The area panel: where its two labels, list, box, picture box and refusal label stand.
constexpr LayoutRow kAreaPanelLayout[] = {
    {"lblHinhDT", -1, 200, 260, 2300, 300, PlainText},
    {"CboDienTich", -1, 2500, 200, 1800, kRowHeight, DropList},
    {"lblDienTich", -1, 200, 760, 3000, 300, PlainText},
    {"txtDienTich", -1, 3300, 700, 900, kBoxHeight, NumberBox},
    {"PicHinhDT", -1, 200, 1300, 3600, 2400},
    {"lblErrDienTich", -1, 200, 3800, 6400, 600, RefusalText},
};

}  // namespace

AreaPanel::AreaPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicDienTich"),
      lblHinhDT(&Pic, "lblHinhDT"),
      CboDienTich(&Pic, "CboDienTich"),
      lblDienTich(&Pic, "lblDienTich"),
      txtDienTich(&Pic, "txtDienTich"),
      PicHinhDT(&Pic, "PicHinhDT"),
      lblErrDienTich(&Pic, "lblErrDienTich") {
  ApplyLayout(dialog, kAreaPanelLayout);
  lblHinhDT.SetCaption("Chọn hình:");
  AddNumbered(CboDienTich, {"Hình 1", "Hình 2"});
  lblDienTich.SetCaption("Nhập diện tích (5 đến 20):");
  txtDienTich.SetMaxLength(2);
  PicHinhDT.SetBorderStyle(1);
  CboDienTich.Click = [this](int) {
    // Emptied first, so that the preview stays blank when no frmArea form is open or it has no
    // imgAnh at the chosen index, instead of showing the figure picked before.
    PicHinhDT.SetPicture({});
    // The figure is the screen's own picture under the dialog.
    for (ui::Form* f : ui::App::Get().Forms())
      if (f->Name() == "frmArea")
        if (const ui::Image* figure = f->Find<ui::Image>("imgAnh", CboDienTich.ListIndex())) PicHinhDT.SetPicture(figure->Picture());
  };
  CountBox(txtDienTich, lblErrDienTich);
}

void AreaPanel::Load() {
  txtDienTich.SetText("");
  CboDienTich.SetListIndex(0);
  lblErrDienTich.SetVisible(false);
}

bool AreaPanel::Check(ProblemRecord& record, std::string& message) {
  if (!CheckAreaData(txtDienTich.Text(), record, message)) return false;
  // Here ProblemMax carries the figure's index and not a limit: "Hình 1" gives 0 and "Hình 2"
  // gives 1. With nothing chosen the list index is negative and is raised to 0. It is written
  // after CheckAreaData, so a refused number leaves the figure out of the record.
  record.ProblemMax = static_cast<int16_t>(std::max(0, CboDienTich.ListIndex()));
  return true;
}

void AreaPanel::ShowRefusal(const std::string& message) { ShowIn(lblErrDienTich, message); }

}  // namespace ard::teacher
