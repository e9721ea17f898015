#include "teacher/PhysicsPanel.h"

#include "platform/files/Paths.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "state/ProblemRecord.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

using namespace controls;

namespace {

constexpr uint32_t kTypedPhysicsInk = 0xC0FFFF;


// The physics panel: where its two frames, three options, two labels, three buttons and refusal label stand.
constexpr LayoutRow kPhysicsPanelLayout[] = {
    {"fraDang", -1, 100, 0, 6680, 1250},
    {"OptTphysic", 0, 150, 280, 6300, kRowHeight, DialogFont},
    {"OptTphysic", 1, 150, 590, 6300, kRowHeight, DialogFont},
    {"OptTphysic", 2, 150, 900, 6300, kRowHeight, DialogFont},
    {"fraMau", -1, 100, 1320, 6680, 1300},
    {"LblContent", -1, 120, 290, 6440, 950, PlainText},
    {"CmdNext", -1, 3580, 2680, 3200, 400, DialogFont},
    {"lblNhap", -1, 150, 3180, 2000, kLabelHeight, PlainText},
    {"CmdTestPhysic", -1, 150, 3990, 2500, 400, DialogFont},
    {"CmdTest", -1, 2800, 3990, 2900, 400, DialogFont},
    {"LblErrPhysic", -1, 150, 4420, 6600, 330, RefusalText},
};

}  // namespace

PhysicsPanel::PhysicsPanel(ui::Form& dialog) : BoxPanel(dialog, "PicPhysic") {
  fraDang.SetCaption("Chọn dạng toán");
  fraDang.SetFontSize(11);
  static constexpr std::string_view kKinds[3] = {"Dạng toán tính vận tốc", "Dạng toán tính quãng đường",
                                                 "Dạng toán tính thời gian"};
  for (int i = 0; i < 3; ++i) OptTphysic.Add(i).SetCaption(kKinds[i]);
  ApplyLayout(dialog, kPhysicsPanelLayout);
  fraMau.SetCaption("Mẫu bài toán:");
  fraMau.SetFontSize(11);
  LblContent.SetWordWrap(true);
  LblContent.SetFontSize(10);
  CmdNext.SetCaption("Chuyển mẫu bài toán-->");
  lblNhap.SetCaption("Nhập dữ liệu:");
  static constexpr std::string_view kBoxes[3] = {"Quãng đường:", "Vận tốc:", "Thời gian:"};
  static constexpr int kLefts[3] = {150, 2450, 4500}, kLabelWidths[3] = {1350, 900, 1000};
  for (int i = 0; i < 3; ++i) {
    PlainLabel(lblInp.Add(i), kLefts[i], 3600, kLabelWidths[i], kBoxes[i]);
    Box(TxtInpPhysic.Add(i), kLefts[i] + kLabelWidths[i], 3540, 850, 6);
  }
  CmdTestPhysic.SetCaption("Kiểm tra dữ liệu");
  CmdTest.SetCaption("Sinh dữ liệu tự động");
  LblErrPhysic.SetVisible(false);

  OptTphysic.On(&ui::OptionButton::Click, [this](int i) {
    if (OptTphysic[i].Value()) ChooseKind(i);
  });
  CmdNext.Click = [this](int) { DrawTemplate(); };
  // Digits, ":", "," and "."; a full box or Enter moves on to the next box. A "." stays for the
  // check to refuse or read, never dropped so that 2.5 reads 25.
  TxtInpPhysic.On(&ui::TextBox::KeyPress, [this](int i, int& key) {
    if (key == ui::VK_BACK) return;
    ui::TextBox& b = TxtInpPhysic[i];
    if (key == ui::VK_RETURN || static_cast<int>(b.Text().size()) >= b.MaxLength()) {
      key = 0;
      if (i < 2) TxtInpPhysic[i + 1].SetFocus();
      return;
    }
    if (!(IsDigitKey(key) || key == ':' || key == ',' || key == '.')) {
      key = 0;
      return;
    }
    b.SetForeColor(kTypedPhysicsInk);
  });
}

void PhysicsPanel::Load() {
  OptTphysic[0].SetValue(false);
  OptTphysic[0].SetValue(true);
}

bool PhysicsPanel::Check(ProblemRecord&, std::string& message) {
  // Nothing is written from the boxes, but a box that holds text must hold one decimal number:
  // what no reading can take is refused naming the box rather than passed by in silence.
  return ReadNamedBoxes({{TxtInpPhysic[0].Text(), "Quãng đường", 999999},
                         {TxtInpPhysic[1].Text(), "Vận tốc", 999999},
                         {TxtInpPhysic[2].Text(), "Thời gian", 999999}},
                        BoxKind::Decimal, message);
}

void PhysicsPanel::ShowRefusal(const std::string& message) { ShowVerdict(LblErrPhysic, false, message); }

void PhysicsPanel::ChooseKind(int index) {
  kind_ = index + 1;
  DataSource source;
  source.Init(files::AppPath() + std::string(templates::kMotion), 7);
  templates_ = source.Search7(static_cast<int16_t>(kind_), -1);
  DrawTemplate();
  for (ui::TextBox& b : TxtInpPhysic) b.SetText("");
}

void PhysicsPanel::DrawTemplate() {
  // A file without a template of the kind leaves nothing to show and the first index.
  if (templates_.empty()) {
    gProblem.ProblemSize = 0;
    LblContent.SetCaption("");
    return;
  }
  gProblem.ProblemSize =
      static_cast<int16_t>(RandomNumber(0, static_cast<double>(templates_.size()) - 1));
  LblContent.SetCaption(TrimTabs(templates_[static_cast<size_t>(gProblem.ProblemSize)]->Content));
}

}  // namespace ard::teacher
