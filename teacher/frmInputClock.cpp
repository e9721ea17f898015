#include "teacher/frmInputClock.h"

#include <algorithm>
#include <array>

#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/Keys.h"
#include "problems/arithmetic/Grade1.h"
#include "problems/arithmetic/Grade2.h"
#include "problems/calendar/Calendar.h"
#include "problems/draw/Random.h"
#include "problems/quantities/Units.h"
#include "shell/Layout.h"
#include "shell/Records.h"
#include "state/TeacherData.h"
#include "teacher/ClockChecks.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

namespace {

constexpr int kClientWidth = 7300, kClientHeight = 5600;
constexpr int kPanelLeft = 210, kPanelTop = 360, kPanelWidth = 6880, kPanelHeight = 4470;
constexpr uint32_t kWindowText = 0x000000;

void Panel(ui::PictureBox& p) { controls::Panel(p, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight); }

constexpr std::array<std::string_view, 5> kClockStyles = {"Hình tròn", "Hình hoa", "Đồng hồ đeo tay", "Hình ngôi nhà",
                                                          "Đồng hồ số"};
constexpr std::string_view kDigitalClock = "Đồng hồ số";
constexpr std::array<std::string_view, 5> kReadingHints = {
    "Xem giờ chẵn từ 1 đến 12 giờ", "Xem giờ chẵn từ 1 đến 24 giờ", "Xem giờ chẵn từ 1 đến 24 giờ, phút từ 1 đến 30",
    "Xem giờ chẵn từ 1 đến 24 giờ, phút từ 1 đến 60", "Xem giờ, phút bất kỳ"};
constexpr std::array<std::string_view, 5> kStoryHints = {
    "Xem giờ chẵn >=6, <=11, hoặc >=14, <=22", "Xem giờ chẵn  >=6, <=11, hoặc >=14, <=22",
    "Xem giờ chẵn  >=6, <=11, hoặc >=14, <=22, phút từ 1 đến 30",
    "Xem giờ chẵn  >=6, <=11, hoặc >=14, <=22, phút từ 1 đến 60", "Xem giờ  >=6, <=11, hoặc >=14, <=22, phút bất kỳ"};
constexpr std::array<std::string_view, 6> kPairNames = {"phút - giây", "giờ - phút", "ngày - giờ",
                                                        "tuần - ngày", "năm - tháng", "thế kỷ - năm"};
constexpr std::array<std::string_view, 5> kRelationForms = {
    "Dạng toán: Gấp một số lên nhiều lần (học bảng nhân)", "Dạng toán: Giảm một số đi nhiều lần (học bảng chia)",
    "Dạng toán: So sánh số lớn gấp mấy lần số bé",
    "Dạng toán: So sánh số bé bằng một phần mấy số lớn (dạng bài 1)",
    "Dạng toán: So sánh số bé bằng một phần mấy số lớn (dạng bài 2)"};

// The object kinds of each picture kind (1 animals, 2 toys, 3 school things, 4 food) and the
// category mask of its stories.
std::vector<int16_t> StoryObjects(int pictureKind) {
  switch (pictureKind) {
    case 1: return {60, 41, 42, 44, 68, 315, 219, 223};
    case 2: return {43, 57, 49, 410, 141, 142, 143, 144, 145, 146, 147, 148};
    case 3: return {412, 413, 414, 420, 321, 224, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135};
    case 4: return {46, 411, 217, 218, 222, 136, 137, 138, 139, 140, 255};
    default: return {};
  }
}

std::string StoryMask(int pictureKind) {
  static constexpr std::array<std::string_view, 4> kMasks = {"0001", "0010", "0100", "1000"};
  return pictureKind >= 1 && pictureKind <= 4 ? std::string(kMasks[static_cast<size_t>(pictureKind - 1)]) : "";
}

int RandomIndex(size_t count) { return static_cast<int>(RandomNumber(0, static_cast<double>(count) - 1)); }

int ListValue(const ui::ComboBox& c) { return c.ListIndex() < 0 ? 0 : c.ItemData(c.ListIndex()); }

}  // namespace

frmInputClock::frmInputClock()
    : DialogFrame(std::string(kWindowName), "Nhập dữ liệu", kClientWidth, kClientHeight) {
  BuildClockPanel();
  BuildTimePanel();
  BuildStoryPanel();
  BuildCountPanels();
  BuildChoicePanels();
}

void frmInputClock::BuildClockPanel() {
  Panel(picShowClock);
  PlainLabel(lblName.Add(1), 200, 260, 2300, 300, "Chọn loại bài:");
  List(Cmbisclock, 2500, 200, 2700, {"Xem đồng hồ", "Toán đố với thời gian"});
  PlainLabel(lblName.Add(2), 200, 760, 2300, 300, "Chọn loại câu hỏi");
  CmbLevel.Move(2500, 700, 1500, kRowHeight);
  CmbLevel.SetFontSize(11);
  CmbLevel.SetStyle(2);
  PlainLabel(lblName.Add(0), 200, 1260, 2300, 300, "Chọn kiểu đồng hồ:");
  cmbClock.Move(2500, 1200, 2700, kRowHeight);
  cmbClock.SetFontSize(11);
  cmbClock.SetStyle(2);
  PlainLabel(lblName.Add(3), 200, 1820, 2300, 300, "Nhập giờ:");
  Box(txtValue.Add(0), 2500, 1760, 900, 2);
  PlainLabel(lblName.Add(5), 3700, 1820, 1300, 300, "Nhập phút:");
  Box(txtValue.Add(1), 5000, 1760, 900, 2);
  swfClock.Move(5400, 150, 1350, 1350);
  PlainLabel(lblMessage, 200, 2400, 6400, 600);
  lblMessage.SetWordWrap(true);
  lblMessage.SetForeColor(0x800000);
  RefusalLabel(lblChuy, 200, 3200, 6400, 900);
  for (int i : {0, 1}) DigitsOnly(txtValue[i]);

  Cmbisclock.Click = [this](int) { ChooseQuestionKind(ListValue(Cmbisclock)); };
  cmbClock.Click = [this](int) {
    swfClock.SetMovie(CommonPath("Flash\\clock\\clock" + std::to_string(cmbClock.ListIndex() + 1) + ".swf"));
  };
  CmbLevel.Click = [this](int) { ChooseLevel(); };
}

void frmInputClock::BuildTimePanel() {
  Panel(picClockAdd);
  for (int i = 0; i < 6; ++i) {
    const int left = 200 + (i % 3) * 2200, top = 150 + (i / 3) * 420;
    Option(optTime.Add(i), left, top, 300, "");
    PlainLabel(lblTime.Add(i), left + 330, top + 30, 1800, 300, kPairNames[static_cast<size_t>(i)]);
  }
  optTime.On(&ui::OptionButton::Click, [this](int i) {
    if (optTime[i].Value()) ChoosePair(kTimePairs[i]);
  });
  PlainLabel(lblQuantity.Add(0), 200, 1100, 6400, 300, "Bộ dữ liệu thời gian thứ nhất:");
  PlainLabel(lblQuantity.Add(1), 200, 1960, 6400, 300, "Bộ dữ liệu thời gian thứ hai:");
  for (int i = 0; i < 4; ++i) {
    const int top = i < 2 ? 1460 : 2320, left = i % 2 == 0 ? 600 : 3300;
    Box(txtTimeAdd.Add(i), left, top, 1300, 4);
    DigitsOnly(txtTimeAdd[i]);
  }
  // Labels 0 and 1 name the larger unit (boxes 0 and 2), labels 2 and 3 the smaller (boxes 1, 3).
  static constexpr int kLabelBox[4] = {0, 2, 1, 3};
  for (int i = 0; i < 4; ++i) {
    const ui::TextBox& box = txtTimeAdd[kLabelBox[i]];
    PlainLabel(lblChu.Add(i), box.Left() + box.Width() + 100, box.Top() + 40, 1200, 300);
  }
  txtTimeAdd.On(&ui::TextBox::KeyDown, [this](int i, int& key, int) {
    ui::TextBox& box = txtTimeAdd[i];
    if (key == ui::VK_RIGHT && i < 3 && box.SelStart() == static_cast<int>(box.Text().size()) &&
        txtTimeAdd[i + 1].Visible()) {
      txtTimeAdd[i + 1].SetFocus();
      txtTimeAdd[i + 1].SetSelStart(0);
      key = 0;
    } else if (key == ui::VK_LEFT && i > 0 && box.SelStart() == 0) {
      txtTimeAdd[i - 1].SetFocus();
      txtTimeAdd[i - 1].SetSelStart(static_cast<int>(txtTimeAdd[i - 1].Text().size()));
      key = 0;
    }
  });

  picConAdd.Move(0, 2900, kPanelWidth, 500);
  picConAdd.SetBorderStyle(0);
  PlainLabel(lblPT, 200, 60, 2200, 300, "Chọn phép tính:");
  List(cmbPT, 2500, 0, 2400, {"Phép cộng (+) ", "Phép trừ (-) "});

  picconDiv.Move(0, 1900, kPanelWidth, 500);
  picconDiv.SetBorderStyle(0);
  PlainLabel(lblNhantu, 200, 60, 2600, 300);
  Box(txtNhantu, 2900, 0, 700, 1);
  DigitsOnly(txtNhantu);

  picConChange.Move(0, 1000, kPanelWidth, 2300);
  picConChange.SetBorderStyle(0);
  Option(OptNho.Add(0), 200, 0, 3300, "Từ đơn vị nhỏ sang lớn");
  Option(OptNho.Add(1), 3600, 0, 3200, "Từ đơn vị lớn sang nhỏ");
  Option(OptDongian.Add(0), 200, 480, 3300, "Đơn giản");
  Option(OptDongian.Add(1), 3600, 480, 3200, "Phức tạp");
  OptNho.On(&ui::OptionButton::Click, [this](int i) {
    if (!OptNho[i].Value()) return;
    direction_ = static_cast<int16_t>(i);
    ShowConversionUnits();
  });
  OptDongian.On(&ui::OptionButton::Click, [this](int i) {
    if (!OptDongian[i].Value()) return;
    shape_ = static_cast<int16_t>(i + 1);
    ShowConversionUnits();
  });
  PlainLabel(lblAmount, 200, 1100, 6400, 300, "Nhập số lượng thời gian cần đổi:");
  Box(txtinput1, 600, 1460, 1100, 4);
  PlainLabel(Label5, 0, 1500, 1000, 300);
  Label5.SetAutoSize(true);
  Box(txtinput2, 0, 1460, 700, 2);
  PlainLabel(Label7, 0, 1500, 1000, 300);
  Label7.SetAutoSize(true);
  // A digit goes to the end of the box; a full first box sends the focus on to the second.
  for (ui::TextBox* b : {&txtinput1, &txtinput2}) {
    b->KeyPress = [this, b](int, int& key) {
      if (key == ui::VK_BACK) return;
      const int typed = key;
      key = 0;
      if (!IsDigitKey(typed)) return;
      if (static_cast<int>(b->Text().size()) < b->MaxLength()) {
        b->SetText(b->Text() + static_cast<char>(typed));
        b->SetSelStart(static_cast<int>(b->Text().size()));
      } else if (b == &txtinput1 && txtinput2.Visible()) {
        txtinput2.SetFocus();
        txtinput2.SetSelStart(0);
      }
    };
  }
  txtinput1.KeyDown = [this](int, int& key, int) {
    if (key == ui::VK_RIGHT && txtinput1.SelStart() == static_cast<int>(txtinput1.Text().size()) &&
        txtinput2.Visible()) {
      txtinput2.SetFocus();
      txtinput2.SetSelStart(0);
      key = 0;
    }
  };
  txtinput2.KeyDown = [this](int, int& key, int) {
    if (key == ui::VK_LEFT && txtinput2.SelStart() == 0) {
      txtinput1.SetFocus();
      txtinput1.SetSelStart(static_cast<int>(txtinput1.Text().size()));
      key = 0;
    }
  };
  RefusalLabel(lblChuyAdd, 200, 3500, 6400, 900);
}

void frmInputClock::BuildStoryPanel() {
  PlainLabel(lblKieuAnh, 200, 260, 2300, 300, "Chọn loại hình ảnh:");
  List(CboKieuAnh, 2500, 200, 2700, {"Các con vật", "Đồ chơi", "Đồ dùng học tập", "Thực phẩm,đồ ăn"});
  Option(OptOp.Add(0), 2500, 700, 1300, "Cộng");
  Option(OptOp.Add(1), 4000, 700, 1300, "Trừ");
  PlainLabel(lblSoHang.Add(0), 200, 1260, 2300, 300);
  Box(TxtSoHang.Add(0), 2500, 1200, 900, 2);
  PlainLabel(lblSoHang.Add(1), 200, 1760, 2300, 300);
  Box(TxtSoHang.Add(1), 2500, 1700, 900, 2);
  for (int i : {0, 1}) DigitsOnly(TxtSoHang[i]);
  CmdSinhDL.Move(4000, 1200, 2500, 450);
  CmdSinhDL.SetCaption("Đề bài ngẫu nhiên");
  CmdSinhDL.SetFontSize(11);
  TxtDe.Move(200, 2250, 6400, 1300);
  TxtDe.SetMultiLine(true);
  TxtDe.SetLocked(true);
  TxtDe.SetFontSize(11);
  RefusalLabel(LblErrTQType1, 200, 3650, 6400, 700);

  OptOp.On(&ui::OptionButton::Click, [this](int i) {
    if (!OptOp[i].Value()) return;
    operation_ = static_cast<int16_t>(i);
    lblSoHang[0].SetCaption(i == 0 ? "Số hạng thứ nhất:" : "Số bị trừ:");
    lblSoHang[1].SetCaption(i == 0 ? "Số hạng thứ hai:" : "Số trừ:");
    ChooseStoryKind();
  });
  CboKieuAnh.Click = [this](int) { ChooseStoryKind(); };
  CmdSinhDL.Click = [this](int) { RandomStory(); };
}

void frmInputClock::BuildCountPanels() {
  PlainLabel(lblTheTich, 200, 460, 3000, 300, "Nhập thể tích (1 đến 15):");
  Box(txtTheTich, 3300, 400, 900, 2);
  CmdSinhTuDong.Move(4500, 360, 2000, 450);
  CmdSinhTuDong.SetCaption("Tự động sinh");
  CmdSinhTuDong.SetFontSize(11);
  RefusalLabel(lblErrTheTich, 200, 1200, 6400, 700);
  CmdSinhTuDong.Click = [this](int) {
    txtTheTich.SetText(std::to_string(static_cast<int>(RandomNumber(1, 15))));
    txtTheTich.SetForeColor(kWindowText);
    lblErrTheTich.SetVisible(false);
  };

  PlainLabel(lblHinhDT, 200, 260, 2300, 300, "Chọn hình:");
  List(CboDienTich, 2500, 200, 1800, {"Hình 1", "Hình 2"});
  PlainLabel(lblDienTich, 200, 760, 3000, 300, "Nhập diện tích (5 đến 20):");
  Box(txtDienTich, 3300, 700, 900, 2);
  PicHinhDT.Move(200, 1300, 3600, 2400);
  PicHinhDT.SetBorderStyle(1);
  RefusalLabel(lblErrDienTich, 200, 3800, 6400, 600);
  CboDienTich.Click = [this](int) {
    PicHinhDT.SetPicture({});
    // The figure is the screen's own picture under the dialog.
    for (ui::Form* f : ui::App::Get().Forms())
      if (f->Name() == "frmArea")
        if (const ui::Image* figure = f->Find<ui::Image>("imgAnh", CboDienTich.ListIndex())) PicHinhDT.SetPicture(figure->Picture());
  };

  // A digit shows in the window-text colour; any change hides the refusal.
  for (auto [box, label] : {std::pair{&txtTheTich, &lblErrTheTich}, std::pair{&txtDienTich, &lblErrDienTich}}) {
    ui::TextBox* b = box;
    b->KeyPress = [b](int, int& key) {
      if (key == ui::VK_BACK) return;
      if (!IsDigitKey(key)) {
        key = 0;
        return;
      }
      b->SetForeColor(kWindowText);
    };
    ui::Label* l = label;
    b->Change = [l](int) { l->SetVisible(false); };
  }
}

void frmInputClock::BuildChoicePanels() {
  PlainLabel(lblDangBai, 200, 260, 2300, 300, "Dạng bài:");
  List(CboDangBai, 2500, 200, 4000, {"Vẽ đoạn thẳng qua điểm", "Nối điểm tạo 2 đoạn thẳng"});
  PlainLabel(lblSSVG, 200, 760, 2300, 300, "Quan hệ:");
  List(CboSSVG, 2500, 700, 4000, {"Vuông góc", "Song song"});

  PlainLabel(lblKieuDvi, 200, 260, 2300, 300, "Đại lượng:");
  List(cboKieuDvi, 2500, 200, 2700, {"độ dài", "diện tích", "thể tích", "khối lượng"});
  chkChonDviDo.Move(200, 760, 4000, kRowHeight);
  chkChonDviDo.SetCaption("Chọn độ đo cụ thể");
  chkChonDviDo.SetFontSize(11);
  cboDviCuthe.Move(2500, 1200, 2700, kRowHeight);
  cboDviCuthe.SetFontSize(11);
  cboDviCuthe.SetStyle(2);
  cboKieuDvi.Click = [this](int) {
    if (chkChonDviDo.Value() == 1) FillUnits();
  };
  chkChonDviDo.Click = [this](int) {
    const bool ticked = chkChonDviDo.Value() == 1;
    cboDviCuthe.SetEnabled(ticked);
    if (ticked) FillUnits();
  };

  PlainLabel(lblChonDang, 200, 260, 2300, 300, "Chọn dạng toán:");
  List(cboDangTQheSo, 2500, 200, 1800, {"Dạng 1", "Dạng 2", "Dạng 3", "Dạng 4", "Dạng 5"});
  PlainLabel(lblDangTQheSo, 200, 760, 6400, 600);
  lblDangTQheSo.SetWordWrap(true);
  chkChonNtuQheSo.Move(200, 1500, 4300, kRowHeight);
  chkChonNtuQheSo.SetCaption("Chọn trực tiếp nhân tử và số chia:");
  chkChonNtuQheSo.SetFontSize(11);
  List(cboNhanTu, 4600, 1500, 900, {"2", "3", "4", "5", "6", "7", "8", "9"});
  for (int i = 0; i < cboNhanTu.ListCount(); ++i) cboNhanTu.SetItemData(i, i + 2);
  cboDangTQheSo.Click = [this](int) {
    const int form = ListValue(cboDangTQheSo);
    if (form >= 1 && form <= 5) lblDangTQheSo.SetCaption(kRelationForms[static_cast<size_t>(form - 1)]);
  };
  chkChonNtuQheSo.Click = [this](int) {
    const bool ticked = chkChonNtuQheSo.Value() == 1;
    cboNhanTu.SetEnabled(ticked);
    if (ticked) cboNhanTu.SetListIndex(0);
  };

  for (ui::PictureBox* p : {&PicTQType_HS, &PicTheTich, &PicDienTich, &PicVeDTVuongGocSongSong, &picDoluongSTP, &picQheSo})
    Panel(*p);
}

void frmInputClock::LoadPanel() {
  mode_ = gTeacherData.InputDataMode;
  switch (mode_) {
    case 1:
      LoadClock();
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      picClockAdd.SetVisible(true);
      picConChange.SetVisible(false);
      for (int i = 0; i < 4; ++i) txtTimeAdd[i].SetText("");
      optTime[0].SetValue(true);
      ChoosePair(1);
      picConAdd.SetVisible(mode_ == 2);
      picconDiv.SetVisible(mode_ != 2);
      if (mode_ == 2) {
        cmbPT.SetListIndex(0);
      } else {
        lblQuantity[0].SetCaption("Bộ dữ liệu thời gian:");
        lblNhantu.SetCaption(mode_ == 3 ? "Nhập thừa số nhân:" : "Nhập thừa số chia:");
        txtNhantu.SetText("");
        // The factor takes the place of the second quantity.
        lblQuantity[1].SetVisible(false);
        txtTimeAdd[2].SetVisible(false);
        txtTimeAdd[3].SetVisible(false);
        lblChu[1].SetVisible(false);
        lblChu[3].SetVisible(false);
      }
      break;
    case 6:
      picClockAdd.SetVisible(true);
      picConAdd.SetVisible(false);
      picconDiv.SetVisible(false);
      picConChange.SetVisible(true);
      for (ui::Control* c : std::initializer_list<ui::Control*>{&lblQuantity[0], &lblQuantity[1], &txtTimeAdd[0],
                                                                &txtTimeAdd[1], &txtTimeAdd[2], &txtTimeAdd[3],
                                                                &lblChu[0], &lblChu[1], &lblChu[2], &lblChu[3]})
        c->SetVisible(false);
      lblChuyAdd.SetVisible(false);
      optTime[0].SetValue(true);
      OptNho[0].SetValue(true);
      OptDongian[0].SetValue(true);
      unit_ = 1;
      direction_ = 0;
      shape_ = 1;
      ShowConversionUnits();
      break;
    case 7:
      PicTQType_HS.SetVisible(true);
      TxtSoHang[0].SetText("");
      TxtSoHang[1].SetText("");
      TxtDe.SetText("");
      TxtDe.SetVisible(false);
      LblErrTQType1.SetVisible(false);
      CboKieuAnh.SetListIndex(0);
      OptOp[0].SetValue(true);
      lblSoHang[0].SetCaption("Số hạng thứ nhất:");
      lblSoHang[1].SetCaption("Số hạng thứ hai:");
      storyShown_ = false;
      break;
    case 8:
      PicTheTich.SetVisible(true);
      txtTheTich.SetText("");
      lblErrTheTich.SetVisible(false);
      break;
    case 9:
      PicDienTich.SetVisible(true);
      txtDienTich.SetText("");
      CboDienTich.SetListIndex(0);
      lblErrDienTich.SetVisible(false);
      break;
    case 10:
      PicVeDTVuongGocSongSong.SetVisible(true);
      CboDangBai.SetListIndex(0);
      CboSSVG.SetListIndex(0);
      break;
    case 11:
      picDoluongSTP.SetVisible(true);
      cboKieuDvi.SetListIndex(0);
      cboDviCuthe.SetEnabled(false);
      break;
    case 12:
      picQheSo.SetVisible(true);
      chkChonNtuQheSo.SetValue(1);
      cboDangTQheSo.SetListIndex(0);
      break;
    default:
      break;  // a mode no screen passes: every panel stays hidden
  }
  Activate = [this] {
    if (mode_ == 1) txtValue[0].SetFocus();
  };
}

void frmInputClock::LoadClock() {
  picShowClock.SetVisible(true);
  for (std::string_view style : kClockStyles) cmbClock.AddItem(style);
  cmbClock.SetListIndex(1);
  txtValue[1].SetText("0");
  txtValue[1].SetVisible(false);
  lblName[5].SetVisible(false);
  questionKind_ = 1;
  lblName[2].SetCaption("Chọn loại câu hỏi");
  for (int i = 1; i <= 5; ++i) CmbLevel.AddItem("Mức " + std::to_string(i));
  CmbLevel.SetListIndex(0);
  lblMessage.SetVisible(false);
  lblChuy.SetVisible(false);
}

void frmInputClock::ChooseQuestionKind(int kind) {
  if (kind != 1 && kind != 2) return;
  questionKind_ = kind;
  if (kind == 1) {
    lblName[2].SetCaption("Chọn loại câu hỏi");
    cmbClock.SetVisible(true);
    lblMessage.SetVisible(false);
  } else {
    for (int i = 0; i < cmbClock.ListCount(); ++i)
      if (cmbClock.List(i) == kDigitalClock) cmbClock.RemoveItem(i);
    lblName[2].SetCaption("Chọn mức độ câu hỏi");
    txtValue[0].SetText("");
    txtValue[1].SetText("");
    txtValue[1].SetVisible(true);
    lblName[5].SetVisible(true);
    swfClock.SetMovie(CommonPath("Flash\\clock\\clock1.swf"));
  }
  // A style that left the list leaves the flower clock chosen.
  if (cmbClock.ListIndex() < 0) cmbClock.SetListIndex(1);
  CmbLevel.Clear();
  for (int i = 1; i <= 5; ++i) CmbLevel.AddItem("Mức " + std::to_string(i));
  CmbLevel.SetListIndex(0);
}

void frmInputClock::ChooseLevel() {
  const int level = CmbLevel.ListIndex() + 1;
  if (level < 1) return;
  const auto& hints = questionKind_ == 2 ? kStoryHints : kReadingHints;
  lblMessage.SetCaption(hints[static_cast<size_t>(level - 1)]);
  lblMessage.SetVisible(true);
  const bool minutes = level >= 3;
  txtValue[1].SetText(minutes ? "" : "0");
  txtValue[1].SetVisible(minutes);
  lblName[5].SetVisible(minutes);
  if (questionKind_ != 1) return;
  int digital = -1;
  for (int i = 0; i < cmbClock.ListCount(); ++i)
    if (cmbClock.List(i) == kDigitalClock) digital = i;
  if (level <= 3 && digital < 0) cmbClock.AddItem(kDigitalClock);
  if (level >= 4 && digital >= 0) {
    cmbClock.RemoveItem(digital);
    if (cmbClock.ListIndex() < 0) cmbClock.SetListIndex(1);
  }
}

void frmInputClock::ChoosePair(int16_t unit) {
  unit_ = unit;
  const std::string larger = TimeUnitName(unit), smaller = TimeUnitName(static_cast<int16_t>(unit - 1));
  lblChu[0].SetCaption(larger);
  lblChu[1].SetCaption(larger);
  lblChu[2].SetCaption(smaller);
  lblChu[3].SetCaption(smaller);
  if (mode_ == 6) ShowConversionUnits();
}

void frmInputClock::ShowConversionUnits() {
  std::string t1, t2, t3, t4;
  TimeUnitTexts(unit_, direction_, shape_, t1, t2, t3, t4);
  Label5.SetCaption(t1);
  Label5.SetLeft(txtinput1.Left() + txtinput1.Width() + 100);
  const bool second = !t2.empty();
  if (second) {
    Label7.SetCaption(t2);
    txtinput2.SetLeft(Label5.Left() + Label5.Width() + 100);
    Label7.SetLeft(txtinput2.Left() + txtinput2.Width() + 100);
  } else {
    txtinput2.SetText("");
  }
  txtinput2.SetVisible(second);
  Label7.SetVisible(second);
  if (mode_ == 6 && Loaded()) txtinput1.SetFocus();
}

void frmInputClock::ChooseStoryKind() {
  // A new kind or operation drops the drawn story: its object kind and template belong to the
  // choice it was drawn for, and the screen would look them up under the new one.
  if (!storyShown_) return;
  storyShown_ = false;
  TxtDe.SetVisible(false);
  for (int i : {0, 1}) {
    TxtSoHang[i].SetEnabled(true);
    TxtSoHang[i].SetText("");
  }
}

void frmInputClock::RandomStory() {
  const int kind = ListValue(CboKieuAnh);
  int32_t first = 0, second = 0, result = 0;
  const bool gradeOne = gProblem.ProblemType == 1;
  if (operation_ == 1)
    gradeOne ? Random1204(first, second, result) : Random2104(first, second, result);
  else
    gradeOne ? Random1203(first, second, result) : Random2103(first, second, result);
  const std::vector<int16_t> objects = StoryObjects(kind);
  if (objects.empty()) return;
  const int16_t object = objects[static_cast<size_t>(RandomIndex(objects.size()))];
  DataSource source;
  source.Init(files::AppPath() + std::string(templates::kOneStep), 1);
  const RecordList<Datastructure1> stories = source.SearchTQhs(operation_, StoryMask(kind));
  source.Init(files::AppPath() + std::string(templates::kObjects), 0);
  const RecordList<DataStructure> names = source.Search(object, static_cast<int16_t>(kind));
  if (stories.empty() || names.empty()) return;  // a damaged installation: the typed numbers stay
  const int index = RandomIndex(stories.size());
  const std::string name = text::Trim(names.front()->Name);
  std::string story = text::Replace(stories[static_cast<size_t>(index)]->Content, "+", ",");
  story = text::Replace(text::Replace(story, "<X>", std::to_string(first)), "<Y>", std::to_string(second));
  story = text::Replace(story, "<Ob>", name);

  story_ = ProblemRecord{};
  story_.ProblemVariant = object;
  story_.ProblemData.v = static_cast<double>(object);
  story_.ProblemSize = static_cast<int16_t>(index);
  story_.UnitText = name;
  storyShown_ = true;
  TxtDe.SetText(story);
  TxtDe.SetVisible(true);
  TxtSoHang[0].SetText(std::to_string(first));
  TxtSoHang[1].SetText(std::to_string(second));
  for (int i : {0, 1}) TxtSoHang[i].SetEnabled(false);
  LblErrTQType1.SetVisible(false);
}

void frmInputClock::FillUnits() {
  const int kind = ListValue(cboKieuDvi);
  cboDviCuthe.Clear();
  const int count = kind == 3 ? 3 : 6;
  for (int i = 1; i <= count; ++i) {
    std::string full;
    UnitName(static_cast<int16_t>(kind), static_cast<int16_t>(i), full, 0);
    cboDviCuthe.AddItem(full);
    cboDviCuthe.SetItemData(cboDviCuthe.NewIndex(), i);
  }
  cboDviCuthe.SetListIndex(0);
}

bool frmInputClock::CheckPanel(ProblemRecord& record, std::string& message) {
  switch (mode_) {
    case 1:
      return CheckClockData({questionKind_, CmbLevel.ListIndex() + 1, cmbClock.ListIndex() + 1, txtValue[0].Text(),
                             txtValue[1].Text()},
                            record, message);
    case 2:
      return CheckTimeAddData({unit_, static_cast<int16_t>(std::max(0, cmbPT.ListIndex())), txtTimeAdd[0].Text(),
                               txtTimeAdd[1].Text(), txtTimeAdd[2].Text(), txtTimeAdd[3].Text()},
                              record, message);
    case 3:
    case 4:
    case 5:
      return CheckTimeFactorData({mode_, unit_, txtTimeAdd[0].Text(), txtTimeAdd[1].Text(), txtNhantu.Text()}, record,
                                 message);
    case 6:
      return CheckConversionData({unit_, direction_, shape_, txtinput1.Text(), txtinput2.Text()}, record, message);
    case 7: {
      const int16_t kind = static_cast<int16_t>(ListValue(CboKieuAnh));
      if (!CheckWordProblemData({operation_, kind, TxtSoHang[0].Text(), TxtSoHang[1].Text()}, record, message))
        return false;
      record.AltUnitNames = storyShown_ ? 1 : 0;
      if (storyShown_) {
        record.ProblemVariant = story_.ProblemVariant;
        record.ProblemData = story_.ProblemData;
        record.ProblemSize = story_.ProblemSize;
        record.UnitText = story_.UnitText;
      }
      return true;
    }
    case 8:
      return CheckVolumeData(txtTheTich.Text(), record, message);
    case 9:
      if (!CheckAreaData(txtDienTich.Text(), record, message)) return false;
      record.ProblemMax = static_cast<int16_t>(std::max(0, CboDienTich.ListIndex()));
      return true;
    case 10:
      record.ProblemOption = static_cast<int16_t>(CboDangBai.ListIndex() + 1);
      record.ProblemVariant = static_cast<int16_t>(CboSSVG.ListIndex() + 1);
      return true;
    case 11: {
      const int kind = ListValue(cboKieuDvi);
      record.ProblemVariant = static_cast<int16_t>(kind);
      if (chkChonDviDo.Value() == 1 && cboDviCuthe.ListIndex() >= 0)
        record.UnitLevel = static_cast<int16_t>(ListValue(cboDviCuthe));
      else
        record.UnitLevel = static_cast<int16_t>(RandomNumber(1, kind == 3 ? 3 : 6));
      return true;
    }
    case 12:
      record.ProblemVariant = static_cast<int16_t>(ListValue(cboDangTQheSo));
      record.ProblemOption = static_cast<int16_t>(chkChonNtuQheSo.Value() == 1 ? ListValue(cboNhanTu) : 0);
      return true;
    default:
      message = "Chưa nhập đủ dữ liệu";
      return false;
  }
}

void frmInputClock::ShowRefusal(const std::string& message) {
  ui::Label* label = nullptr;
  std::string text = message;
  switch (mode_) {
    case 1:
      label = &lblChuy;
      text = "Lỗi: " + message;
      break;
    case 2:
      label = &lblChuyAdd;
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      label = &lblChuyAdd;
      text = "Lỗi: " + message;
      break;
    case 7:
      label = &LblErrTQType1;
      break;
    case 8:
      label = &lblErrTheTich;
      break;
    case 9:
      label = &lblErrDienTich;
      break;
    default:
      return;
  }
  label->SetCaption(text);
  label->SetVisible(true);
}

}  // namespace ard::teacher
