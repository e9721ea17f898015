#include "teacher/TimeOperationPanel.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "problems/time/ClockTime.h"
#include "problems/wordproblems/WordAndTime.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"
#include "teacher/TimerDialogParts.h"

namespace ard::teacher {

using namespace controls;

namespace {

struct RangeTest {
  int64_t value, lo, hi;
  std::string message;
};

std::string Num(int64_t v) { return std::to_string(v); }

// The message on the smaller part of a quantity: "thứ nhất", "thứ hai" or "thời gian".
std::string SmallPartMessage(bool hours, const std::string& which) {
  return std::string(hours ? "Phút" : "Giây") + " trong bộ dữ liệu " + which + " phải > 0 và < 60";
}

// The range tests of one operation, unit pair and story, in their order. Every bound is worked
// out before any test runs, so none may divide by a value not yet tested.
std::vector<RangeTest> AddTests(bool hours, int story, int64_t A, int64_t a, int64_t B, int64_t b) {
  const std::string aMsg = SmallPartMessage(hours, "thứ nhất"), bMsg = SmallPartMessage(hours, "thứ hai");
  if (!hours) {
    switch (story) {
      case 1:
        return {{A, 5, 30, "Phút trong bộ dữ liệu thứ nhất phải >=5 và <= 30"}, {a, 1, 59, aMsg},
                {B, 5, 120, "Phút trong bộ dữ liệu thứ hai phải >=5 và <= 120"}, {b, 1, 59, bMsg}};
      case 2:
        return {{A, 15, 120, "Phút trong bộ dữ liệu thứ nhất phải > 14 và <121"}, {a, 1, 59, aMsg},
                {B, 15, 120, "Phút trong bộ dữ liệu thứ hai phải > 14 và < 121"}, {b, 1, 59, bMsg}};
      case 3:
        return {{A, 1, 20, "Phút trong bộ dữ liệu thứ nhất phải > 0 và < 21"}, {a, 1, 59, aMsg},
                {B, 1, 20, "Phút trong bộ dữ liệu thứ hai phải > 0 và < 21"}, {b, 1, 59, bMsg}};
      default: return {};
    }
  }
  switch (story) {
    case 1:
      return {{A, 1, 21, "Giờ trong bộ dữ liệu thứ nhất phải > 0 và < 22"}, {a, 1, 59, aMsg},
              {B, 1, 23 - A, "Giờ trong bộ dữ liệu thứ hai phải > 0 và <" + Num(24 - A)}, {b, 1, 59, bMsg}};
    case 2:
      return {{A, 1, 100, "Giờ trong bộ dữ liệu thứ nhất phải > 0 và < 101"}, {a, 1, 59, aMsg},
              {B, 1, 100, "Giờ trong bộ dữ liệu thứ hai phải > 0 và < 101"}, {b, 1, 59, bMsg}};
    case 3:
      return {{A, 5, 25, "Giờ trong bộ dữ liệu thứ nhất phải > 4 và < 26"}, {a, 1, 59, aMsg},
              {B, 5, 40, "Giờ trong bộ dữ liệu thứ hai phải > 4 và < 41"}, {b, 1, 59, bMsg}};
    default: return {};
  }
}

// Hours and minutes test the second hours first.
std::vector<RangeTest> SubtractTests(bool hours, int story, int64_t A, int64_t a, int64_t B, int64_t b) {
  const std::string aMsg = SmallPartMessage(hours, "thứ nhất"), bMsg = SmallPartMessage(hours, "thứ hai");
  if (!hours) {
    switch (story) {
      case 1: {
        const int64_t m = std::min<int64_t>(30, A - 3);
        return {{A, 10, 120, "Phút trong bộ dữ liệu thứ nhất phải > 9 và < 121"}, {a, 1, 59, aMsg},
                {B, 5, m, "Phút trong bộ dữ liệu thứ hai phải > 4 và <" + Num(m + 1)}, {b, 1, 59, bMsg}};
      }
      case 2:
        return {{A, 15, 120, "Phút trong bộ dữ liệu thứ nhất phải > 14 và < 121"}, {a, 1, 59, aMsg},
                {B, 10, A - 2, "Phút trong bộ dữ liệu thứ hai phải > 9 và <" + Num(A - 1)}, {b, 1, 59, bMsg}};
      case 3:
        return {{A, 3, 30, "Phút trong bộ dữ liệu thứ nhất phải > 2 và < 31"}, {a, 1, 59, aMsg},
                {B, 1, A - 2, "Phút trong bộ dữ liệu thứ hai phải > 0 và <" + Num(A - 1)}, {b, 1, 59, bMsg}};
      default: return {};
    }
  }
  switch (story) {
    case 1:
      return {{B, 1, 21, "Giờ trong bộ dữ liệu thứ hai phải > 0 và < 22"},
              {A, B + 1, 23, "Giờ trong bộ dữ liệu thứ nhất phải >" + Num(B) + " và < 24"}, {a, 1, 59, aMsg},
              {b, 1, 59, bMsg}};
    case 2:
      return {{B, 1, 99, "Giờ trong bộ dữ liệu thứ hai phải > 0 và < 100"},
              {A, B + 1, 100, "Giờ trong bộ dữ liệu thứ nhất phải >" + Num(B) + " và < 101"}, {a, 1, 59, aMsg},
              {b, 1, 59, bMsg}};
    case 3:
      return {{B, 2, 25, "Giờ trong bộ dữ liệu thứ hai phải > 1 và < 26"},
              {A, B + 4, 50, "Giờ trong bộ dữ liệu thứ nhất phải >" + Num(B + 3) + "  và < 51"}, {a, 1, 59, aMsg},
              {b, 1, 59, bMsg}};
    default: return {};
  }
}

std::vector<RangeTest> MultiplyTests(bool hours, int story, int64_t A, int64_t a, int64_t k) {
  if (hours) {
    const std::string aMsg = SmallPartMessage(true, "thời gian");
    switch (story) {
      case 1:
        return {{A, 10, 100, "Giờ trong bộ dữ liệu thời gian phải > 9 và < 101"}, {a, 1, 59, aMsg},
                {k, 2, 200, "Thừa số phải > 1 và < 201"}};
      case 2:
        return {{A, 3, 50, "Giờ trong bộ dữ liệu thời gian phải > 2 và < 51"}, {a, 1, 59, aMsg},
                {k, 2, 100, "Thừa số phải > 1 và < 101"}};
      case 3:
        return {{A, 1, 4, "Giờ trong bộ dữ liệu thời gian phải > 0 và < 5"}, {a, 1, 59, aMsg},
                {k, 10, 30, "Thừa số phải > 9 và < 31"}};
      default: return {};
    }
  }
  const std::string aMsg = SmallPartMessage(false, "thời gian");
  switch (story) {
    case 1: {
      const int64_t q = A > 0 ? 300 / A : 0;  // A is tested before k
      return {{A, 1, 100, "Phút trong bộ dữ liệu thời gian phải > 0 và < 101"}, {a, 1, 59, aMsg},
              {k, 2, q, "Thừa số phải > 1 và < " + Num(q + 1)}};
    }
    case 2:
      return {{A, 10, 60, "Phút trong bộ dữ liệu thời gian phải > 9 và < 61"}, {a, 1, 59, aMsg},
              {k, 2, 50, "Thừa số phải > 1 và < 51"}};
    case 3:
      return {{A, 3, 40, "Phút trong bộ dữ liệu thời gian phải > 2 và < 41"}, {a, 1, 59, aMsg},
              {k, 2, 10, "Thừa số phải > 1 và < 11"}};
    default: return {};
  }
}

// The divisor by story, then the smaller part; the divisibility follows them.
std::vector<RangeTest> DivideTests(bool hours, int story, int64_t a, int64_t k) {
  static constexpr int64_t kLo[2][3] = {{2, 2, 2}, {2, 2, 10}}, kHi[2][3] = {{300, 50, 10}, {200, 100, 30}};
  std::vector<RangeTest> tests;
  if (story >= 1 && story <= 3) {
    const int64_t lo = kLo[hours][story - 1], hi = kHi[hours][story - 1];
    tests.push_back({k, lo, hi, "Số chia phải > " + Num(lo - 1) + " và < " + Num(hi + 1)});
  }
  tests.push_back({a, 1, 59, SmallPartMessage(hours, "thời gian")});
  return tests;
}

int16_t Clamp16(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool CheckTimeOperation(const TimeOperationEntry& e, ProblemRecord& r, std::string& message) {
  message.clear();
  const bool twoQuantities = e.operation == 0 || e.operation == 1;
  std::vector<const std::string*> shown = {&e.big1, &e.small1};
  if (twoQuantities) {
    shown.push_back(&e.big2);
    shown.push_back(&e.small2);
  } else {
    shown.push_back(&e.factor);
  }
  if (std::any_of(shown.begin(), shown.end(), [](const std::string* t) { return t->empty(); })) {
    message = "Bạn chưa nhập đủ dữ liệu!";
    return false;
  }
  if (!std::all_of(shown.begin(), shown.end(), [](const std::string* t) { return IsNumberText(*t); })) {
    message = "Sai kiểu dữ liệu. Bạn chỉ được nhập số";
    return false;
  }
  // Every shown box holds a whole number of at most its 5 digits: a decimal is refused naming its
  // box, never rounded ("2,5" is not 2 minutes).
  const bool hours = e.unit == 2;
  const std::string big = hours ? "Giờ" : "Phút", small = hours ? "Phút" : "Giây",
                    first = twoQuantities ? " trong bộ dữ liệu thứ nhất" : " trong bộ dữ liệu thời gian",
                    second = " trong bộ dữ liệu thứ hai";
  if (!ReadNamedBoxes({{e.big1, big + first, 99999},
                       {e.small1, small + first, 99999},
                       {e.big2, big + second, 99999, twoQuantities},
                       {e.small2, small + second, 99999, twoQuantities},
                       {e.factor, e.operation == 2 ? "Thừa số" : "Số chia", 99999, !twoQuantities}},
                      BoxKind::Whole, message))
    return false;
  const int64_t A = ReadWhole(e.big1), a = ReadWhole(e.small1), B = ReadWhole(e.big2), b = ReadWhole(e.small2),
                k = ReadWhole(e.factor);
  std::vector<RangeTest> tests;
  switch (e.operation) {
    case 0: tests = AddTests(hours, e.story, A, a, B, b); break;
    case 1: tests = SubtractTests(hours, e.story, A, a, B, b); break;
    case 2: tests = MultiplyTests(hours, e.story, A, a, k); break;
    case 3: tests = DivideTests(hours, e.story, a, k); break;
    default: break;
  }
  for (const RangeTest& t : tests)
    if (t.value < t.lo || t.value > t.hi) {
      message = t.message;
      return false;
    }
  // The divisor has passed its range, so it is not 0.
  if (e.operation == 3 && k != 0 && (A * 60 + a) % k != 0) {
    message = (hours ? "Giờ x 60 + Phút phải chia hết cho " : "Phút x 60 + Giây phải chia hết cho ") + Num(k);
    return false;
  }
  r.UnitLevel = static_cast<int16_t>(e.unit);
  r.Operation = static_cast<int16_t>(e.operation);
  r.ProblemSize = static_cast<int16_t>(e.story);
  r.Amount1Major = Clamp32(A);
  r.Amount1Minor = Clamp32(a);
  r.Amount2Major = Clamp32(B);
  r.Amount2Minor = Clamp32(b);
  r.ProblemOption = Clamp16(k);
  return true;
}

namespace {

// The time operation panel: where its ten labels, two frames, six options, list, five boxes, button and
// refusal label stand.
constexpr LayoutRow kTimeOperationPanelLayout[] = {
    {"lblNhan", 0, 0, 60, 3600, kLabelHeight, PlainText},
    {"fraDonVi", -1, 3700, 0, 3150, kRowHeight + 40},
    {"OptDonViTG", 0, 0, 0, 1500, kRowHeight, DialogFont},
    {"OptDonViTG", 1, 1550, 0, 1600, kRowHeight, DialogFont},
    {"lblNhan", 1, 0, 560, 1300, kLabelHeight, PlainText},
    {"fraPhep", -1, 1300, 500, 5580, kRowHeight + 40},
    {"OptPhepToan", 0, 0, 0, 1380, kRowHeight, DialogFont},
    {"OptPhepToan", 1, 1390, 0, 1380, kRowHeight, DialogFont},
    {"OptPhepToan", 2, 2780, 0, 1380, kRowHeight, DialogFont},
    {"OptPhepToan", 3, 4170, 0, 1380, kRowHeight, DialogFont},
    {"lblName", 4, 0, 1060, 3300, kLabelHeight, PlainText},
    {"CboLVan", -1, 3400, 1000, 3000, kRowHeight},
    {"LblDuLieu", 0, 0, 1610, 3300, kLabelHeight, PlainText},
    {"TxtGio", 0, 3400, 1550, 900, kBoxHeight, NumberBox},
    {"Lblgio", 0, 4380, 1610, 620, kLabelHeight, PlainText},
    {"TxtPhut", 0, 5050, 1550, 900, kBoxHeight, NumberBox},
    {"LblPhut", 0, 6030, 1610, 820, kLabelHeight, PlainText},
    {"LblDuLieu", 1, 0, 2160, 3300, kLabelHeight, PlainText},
    {"TxtGio", 1, 3400, 2100, 900, kBoxHeight, NumberBox},
    {"Lblgio", 1, 4380, 2160, 620, kLabelHeight, PlainText},
    {"TxtPhut", 1, 5050, 2100, 900, kBoxHeight, NumberBox},
    {"LblPhut", 1, 6030, 2160, 820, kLabelHeight, PlainText},
    {"LblDuLieu", 2, 0, 2160, 3300, kLabelHeight, PlainText},
    {"TxtSoNC", -1, 3400, 2100, 900, kBoxHeight, NumberBox},
    {"CmdSinhDL", -1, 4700, 2750, 2150, 450},
    {"LblLoi", -1, 0, 3400, 6850, 700, RefusalText},
};

}  // namespace

TimeOperationPanel::TimeOperationPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicTimeOperation"),
      lblName(&Pic, "lblName"),
      CboLVan(&Pic, "CboLVan"),
      lblNhan(&Pic, "lblNhan"),
      fraDonVi(&Pic, "fraDonVi"),
      fraPhep(&Pic, "fraPhep"),
      OptDonViTG(&fraDonVi, "OptDonViTG"),
      OptPhepToan(&fraPhep, "OptPhepToan"),
      LblDuLieu(&Pic, "LblDuLieu"),
      Lblgio(&Pic, "Lblgio"),
      LblPhut(&Pic, "LblPhut"),
      TxtGio(&Pic, "TxtGio"),
      TxtPhut(&Pic, "TxtPhut"),
      TxtSoNC(&Pic, "TxtSoNC"),
      CmdSinhDL(&Pic, "CmdSinhDL"),
      LblLoi(&Pic, "LblLoi") {
  lblNhan.Add(0).SetCaption("Lựa chọn kiểu đơn vị thời gian:");
  fraDonVi.SetBorderStyle(0);
  OptDonViTG.Add(0).SetCaption("Giờ - Phút");
  OptDonViTG.Add(1).SetCaption("Phút - Giây");
  lblNhan.Add(1).SetCaption("Phép toán:");
  fraPhep.SetBorderStyle(0);
  const char* const ops[] = {"Cộng (+)", "Trừ (-)", "Nhân (x)", "Chia (:)"};
  for (int i = 0; i < 4; ++i) OptPhepToan.Add(i).SetCaption(ops[i]);
  lblName.Add(4).SetCaption("Chọn dạng toán có lời văn:");
  CboLVan.SetFontSize(11);
  CboLVan.SetStyle(2);
  for (int row = 0; row < 2; ++row) {
    LblDuLieu.Add(row).SetCaption(row == 0 ? "Bộ dữ liệu thời gian thứ nhất:" : "Bộ dữ liệu thời gian thứ hai");
    TxtGio.Add(row).SetMaxLength(5);
    Lblgio.Add(row);
    TxtPhut.Add(row).SetMaxLength(5);
    LblPhut.Add(row);
    AcceptDigitKey(TxtGio[row], true);  // a mark stays for the check to refuse, never dropped
    AcceptDigitKey(TxtPhut[row], true);
  }
  // The factor or divisor stands where the second quantity stands for the other operations.
  LblDuLieu.Add(2).SetCaption("Số nhân/chia:");
  ApplyLayout(dialog, kTimeOperationPanelLayout);
  TxtSoNC.SetMaxLength(5);
  AcceptDigitKey(TxtSoNC, true);
  CmdSinhDL.SetCaption("Sinh tự động");
  CmdSinhDL.SetFontSize(11);

  OptDonViTG.On(&ui::OptionButton::Click, [this](int i) {
    unit_ = i == 0 ? 2 : 1;
    for (int row = 0; row < 2; ++row) {
      Lblgio[row].SetCaption(unit_ == 2 ? "giờ" : "phút");
      LblPhut[row].SetCaption(unit_ == 2 ? "phút" : "giây");
    }
    ShowTimeOperationRows();
  });
  OptPhepToan.On(&ui::OptionButton::Click, [this](int i) {
    operation_ = i;
    ShowTimeOperationRows();
  });
  CboLVan.Click = [this](int) { story_ = CboLVan.ListIndex() < 0 ? 0 : CboLVan.ItemData(CboLVan.ListIndex()); };
  CmdSinhDL.Click = [this](int) { Draw(); };
}

void TimeOperationPanel::Load() {
  LblLoi.SetVisible(false);
  for (int row = 0; row < 2; ++row) {
    TxtGio[row].SetText("");
    TxtPhut[row].SetText("");
  }
  TxtSoNC.SetText("");
  OptDonViTG[0].SetValue(true);
  OptPhepToan[0].SetValue(true);
}

void TimeOperationPanel::ShowTimeOperationRows() {
  static const char* const kStories[2][2][3] = {
      {{"Chương trình ti vi", "Đua xe đạp", "Làm toán"}, {"Lao động trồng cây", "Chạy maratong", "Học bài"}},
      {{"Về quê", "Sản xuất", "Giao thông"}, {"Sản xuất", "Tàu vũ trụ", "Giai thông"}}};
  const bool twoQuantities = operation_ <= 1;
  CboLVan.Clear();
  for (int i = 0; i < 3; ++i) {
    CboLVan.AddItem(kStories[unit_ == 2 ? 1 : 0][twoQuantities ? 0 : 1][i]);
    CboLVan.SetItemData(CboLVan.NewIndex(), i + 1);
  }
  CboLVan.SetListIndex(0);
  story_ = 1;
  LblDuLieu[1].SetVisible(twoQuantities);
  TxtGio[1].SetVisible(twoQuantities);
  TxtPhut[1].SetVisible(twoQuantities);
  Lblgio[1].SetVisible(twoQuantities);
  LblPhut[1].SetVisible(twoQuantities);
  LblDuLieu[2].SetVisible(!twoQuantities);
  TxtSoNC.SetVisible(!twoQuantities);
  if (unit_ == 1 && operation_ == 2) LblDuLieu[2].SetCaption("Thừa số nhân:");
  if (unit_ == 1 && operation_ == 3) LblDuLieu[2].SetCaption("Số chia:");
}

void TimeOperationPanel::Draw() {
  const auto kind = static_cast<int16_t>(unit_), story = static_cast<int16_t>(story_);
  int32_t A = 0, a = 0, B = 0, b = 0;
  int16_t k = 0;
  switch (operation_) {
    case 0: RandomT5205a(kind, story, A, a, B, b); break;
    case 1: RandomT5205b(kind, story, A, a, B, b); break;
    case 2: RandomT5205c(kind, story, A, a, k); break;
    case 3: RandomT5205d(kind, story, A, a, k); break;
    default: return;
  }
  TxtGio[0].SetText(std::to_string(A));
  TxtPhut[0].SetText(std::to_string(a));
  if (operation_ <= 1) {
    TxtGio[1].SetText(std::to_string(B));
    TxtPhut[1].SetText(std::to_string(b));
  } else {
    TxtSoNC.SetText(std::to_string(k));
  }
}

TimeOperationEntry TimeOperationPanel::Entry() const {
  return {unit_, operation_, story_, TxtGio[0].Text(), TxtPhut[0].Text(), TxtGio[1].Text(), TxtPhut[1].Text(),
          TxtSoNC.Text()};
}

bool TimeOperationPanel::Check(ProblemRecord& record, std::string& message) {
  return CheckTimeOperation(Entry(), record, message);
}

void TimeOperationPanel::ShowRefusal(const std::string& message) {
  LblLoi.SetCaption(message);
  LblLoi.SetVisible(true);
}

}  // namespace ard::teacher
