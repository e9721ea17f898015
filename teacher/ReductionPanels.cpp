/*
 * Runs two data pages of a dialog, one for sharing problems solved through the unit and one for
 * motion problems with distance, speed and time. On each page, choosing a kind loads its problem
 * templates and empties the boxes; the teacher then types numbers or has them drawn to suit the
 * shown template. The free functions CheckUnitData, CompletedMotionText and CheckMotionData work
 * on plain entry structures, so the rules stay apart from the controls. A panel's Check writes to
 * the record once its data has passed. The motion page keeps its template index in the global
 * gProblem, the unit page in its own index_.
 */
#include "teacher/ReductionPanels.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/files/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Form.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/WordAndTime.h"
#include "problems/wordproblems/WordProblems.h"
#include "shell/services/Helpers.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"
#include "teacher/frmInputData2.h"

namespace ard::teacher {

using namespace controls;

namespace {

const char* const kPassed = "Dữ liệu hợp lệ!";

// A natural number of at most nine digits (no leading zero); nothing otherwise.
std::optional<int32_t> Natural(const std::string& text) {
  // Nine digits end at 999999999, below the 32-bit limit of 2147483647; a tenth digit could
  // overflow the cast.
  if (!IsDigitsOnly(text) || text.size() > 9) return std::nullopt;
  return static_cast<int32_t>(NaturalValue(text));
}

// x in tenths when it is above 0 with at most one decimal.
std::optional<int64_t> Tenths(double x) {
  // The upper bound keeps ten times x well inside 64 bits, so the cast at the end cannot overflow.
  if (!std::isfinite(x) || x <= 0 || x > 1e12) return std::nullopt;
  const double whole = std::nearbyint(x * 10);
  // Decimals such as 0.1 have no exact binary form, so a small difference, scaled to the number,
  // is let through. 12.5 gives 125; 12.25 gives 122.5, which lies 0.5 from a whole number and
  // returns nothing.
  if (std::fabs(x * 10 - whole) > 1e-6 * std::max(1.0, whole)) return std::nullopt;
  return static_cast<int64_t>(whole);
}

// A template index from first to last drawn at random.
int DrawIndex(size_t count) { return static_cast<int>(RandomNumber(0, static_cast<double>(count) - 1)); }


void TemplateLabel(ui::Label& l, int left, int top, int width, int height) {
  PlainLabel(l, left, top, width, height);
  l.SetWordWrap(true);
  l.SetFontSize(10);
}

}  // namespace

// --- reduction to the unit ---------------------------------------------------------------------

bool CheckUnitData(const UnitEntry& e, UnitValues& v, std::string& message) {
  // Cleared first, so a refusal leaves zeros and not the values of an earlier check.
  v = {};
  auto fail = [&](const char* text) {
    message = text;
    return false;
  };
  const bool first = e.kind == 1;
  // Missing boxes are reported before wrong ones. Kind 1 needs q and kind 2 needs Y; the box that
  // the kind does not use is never looked at.
  if (e.X.empty() || e.p.empty() || (first ? e.q.empty() : e.Y.empty())) return fail("Nhập thiếu dữ liệu!");
  const auto X = Natural(e.X);
  if (!X || *X == 0) return fail("Nhập sai dữ liệu. x phải là số tự nhiên khác 0!");
  const auto p = Natural(e.p);
  if (!p || *p < 2 || *p > 9) return fail("Nhập sai dữ liệu. p phải là số tự nhiên, 2<=p<=9!");
  // No can holds 0 litres: the screen has no problem to build on a Y of 0.
  const auto other = Natural(first ? e.q : e.Y);
  if (!other || (!first && *other == 0)) return fail("Nhập sai dữ liệu. q phải là số tự nhiên!");
  // X : p is what one can holds: 42 litres in 6 cans make 7 each. This rule also protects the
  // division further down, because once p divides a nonzero X the quotient is at least 1. With X =
  // 3 and p = 5 it would be 0, and the remainder by it undefined.
  if (*X % *p != 0) return fail("Nhập sai dữ liệu. ĐK: X phải chia hết cho p");
  if (first && (*other < 2 || *other > 99)) return fail("Nhập sai dữ liệu. ĐK: 2<= q <= 99");
  // Y has to fill whole cans: at 7 litres a can, Y = 35 passes as 5 cans and Y = 36 is refused.
  if (!first && *other % (*X / *p) != 0) return fail("Nhập sai dữ liệu. ĐK: Y phải chia hết cho (X : p)");
  // The value that the kind does not use is stored as 0, and Check copies it to the record that
  // way.
  v = {*X, *p, first ? *other : 0, first ? 0 : *other};
  message = kPassed;
  return true;
}

namespace {

// The unit reduction panel: where its two frames, five options, two labels, five buttons and refusal label
// stand.
constexpr LayoutRow kUnitReductionPanelLayout[] = {
    {"fraDangBai", -1, 100, 0, 7850, 1060},
    {"OptDangBai", 0, 120, 300, 7650, kRowHeight},
    {"OptDangBai", 1, 120, 660, 7650, kRowHeight},
    {"lblChonDe", -1, 150, 1180, 1500, kLabelHeight, PlainText},
    {"cmdDeTruocSau", 0, 2600, 1120, 1600, 400, DialogFont},
    {"cmdDeTruocSau", 1, 4300, 1120, 1600, 400, DialogFont},
    {"cmdDeNgauNhienTQUnit", -1, 6000, 1120, 1900, 400, DialogFont},
    {"fraTrinhB", -1, 100, 2480, 7850, 1180},
    {"OptTrinhB", 0, 120, 270, 7650, kRowHeight},
    {"OptTrinhB", 1, 120, 560, 7650, kRowHeight},
    {"OptTrinhB", 2, 120, 850, 7650, kRowHeight},
    {"lblNhapBo", -1, 150, 3820, 1900, kLabelHeight, PlainText},
    {"CmdSinhDL", -1, 150, 4260, 2500, 400, DialogFont},
    {"CmdKiemTraDL", -1, 2800, 4260, 2500, 400, DialogFont},
    {"LblErrTQUnit", -1, 150, 4740, 7750, 320, RefusalText},
};

}  // namespace

// Makes the controls under their containers, gives them captions and places, and wires the clicks
// last. No template is read here; that waits until Load turns on the first kind and ChooseKind
// runs.
UnitReductionPanel::UnitReductionPanel(ui::Form& dialog)
    : PicTQUnitRe(&dialog, "PicTQUnitRe"),
      fraDangBai(&PicTQUnitRe, "fraDangBai"),
      OptDangBai(&fraDangBai, "OptDangBai"),
      lblChonDe(&PicTQUnitRe, "lblChonDe"),
      LblDeTQUnitRe(&PicTQUnitRe, "LblDeTQUnitRe"),
      cmdDeTruocSau(&PicTQUnitRe, "cmdDeTruocSau"),
      cmdDeNgauNhienTQUnit(&PicTQUnitRe, "cmdDeNgauNhienTQUnit"),
      fraTrinhB(&PicTQUnitRe, "fraTrinhB"),
      OptTrinhB(&fraTrinhB, "OptTrinhB"),
      lblNhapBo(&PicTQUnitRe, "lblNhapBo"),
      lblXPQ(&PicTQUnitRe, "lblXPQ"),
      txtXPQ(&PicTQUnitRe, "txtXPQ"),
      CmdSinhDL(&PicTQUnitRe, "CmdSinhDL"),
      CmdKiemTraDL(&PicTQUnitRe, "CmdKiemTraDL"),
      LblErrTQUnit(&PicTQUnitRe, "LblErrTQUnit") {
  Panel(PicTQUnitRe, kData2PanelLeft, kData2PanelTop, kData2PanelWidth, kData2PanelHeight);
  fraDangBai.SetCaption("Chọn dạng toán cho bài toán rút về đơn vị:");
  fraDangBai.SetFontSize(11);
  static constexpr std::string_view kKinds[2] = {
      "Dạng 1: X lít nước chia đều vào p can. Hỏi q can chứa bao nhiêu lít nước.",
      "Dạng 2: X lít nước chia đều vào p can. Hỏi Y lít chứa vào bao nhiêu can."};
  for (int i = 0; i < 2; ++i) {
    OptDangBai.Add(i).SetCaption(kKinds[i]);
    OptDangBai[i].SetFontSize(10);
  }
  lblChonDe.SetCaption("Chọn đề bài:");
  cmdDeTruocSau.Add(0).SetCaption("Đề trước");
  cmdDeTruocSau.Add(1).SetCaption("Đề sau");
  cmdDeNgauNhienTQUnit.SetCaption("Ngẫu nhiên đề");
  TemplateLabel(LblDeTQUnitRe, 150, 1580, 7750, 820);
  LblDeTQUnitRe.SetBorderStyle(1);
  fraTrinhB.SetCaption("Chọn cách giải:");
  fraTrinhB.SetFontSize(11);
  static constexpr std::string_view kLayouts[3] = {"Đầy đủ (3 phần: tóm tắt, lời giải, đáp số)",
                                                   "Ngắn gọn (2 phần: lời giải, đáp số)",
                                                   "Ngắn nhất: (1 phần: đáp số)"};
  for (int i = 0; i < 3; ++i) {
    OptTrinhB.Add(i).SetCaption(kLayouts[i]);
    OptTrinhB[i].SetFontSize(10);
  }
  // The table addresses array elements by index, so the options and buttons it places are added
  // before this.
  ApplyLayout(dialog, kUnitReductionPanelLayout);
  lblNhapBo.SetCaption("Nhập bộ dữ liệu:");
  // X, p and then q or Y at one place: only one of them is shown.
  static constexpr std::string_view kNames[4] = {"X:", "p :", "q :", "Y :"};
  static constexpr int kLefts[4] = {2100, 3700, 5300, 5300}, kLengths[4] = {4, 5, 4, 5};
  for (int i = 0; i < 4; ++i) {
    PlainLabel(lblXPQ.Add(i), kLefts[i], 3820, 450, kNames[i]);
    Box(txtXPQ.Add(i), kLefts[i] + 450, 3760, 950, kLengths[i]);
    NumberFilter(txtXPQ[i], ",.");  // a mark stays for the check to refuse, never dropped
  }
  CmdSinhDL.SetCaption("Tự động sinh DL");
  CmdKiemTraDL.SetCaption("Kiểm tra DL");
  LblErrTQUnit.SetCaption("Chú ý");

  // Only the option now on acts, so moving from one kind to the other loads the templates once.
  OptDangBai.On(&ui::OptionButton::Click, [this](int i) {
    if (OptDangBai[i].Value()) ChooseKind(i);
  });
  OptTrinhB.On(&ui::OptionButton::Click, [this](int i) {
    if (OptTrinhB[i].Value()) layout_ = i;
  });
  // Button 0 steps back and button 1 forward, and each goes grey at its end of the list. With
  // three templates, a step from index 1 to 2 disables the forward button and enables the other. A
  // click that cannot step leaves index_ alone.
  cmdDeTruocSau.On(&ui::CommandButton::Click, [this](int i) {
    const int last = static_cast<int>(templates_.size()) - 1;
    if (i == 1 && index_ < last) {
      ++index_;
      cmdDeTruocSau[0].SetEnabled(true);
      cmdDeTruocSau[1].SetEnabled(index_ < last);
    } else if (i == 0 && index_ > 0) {
      --index_;
      cmdDeTruocSau[1].SetEnabled(true);
      cmdDeTruocSau[0].SetEnabled(index_ > 0);
    }
    ShowTemplate();
  });
  cmdDeNgauNhienTQUnit.Click = [this](int) {
    // DrawIndex needs at least one template: a count of 0 would ask for a number from 0 to -1.
    if (templates_.empty()) return;
    index_ = DrawIndex(templates_.size());
    cmdDeTruocSau[0].SetEnabled(index_ != 0);
    cmdDeTruocSau[1].SetEnabled(index_ == 0 || index_ != static_cast<int>(templates_.size()) - 1);
    ShowTemplate();
  };
  CmdSinhDL.Click = [this](int) { Generate(); };
  CmdKiemTraDL.Click = [this](int) { RunCheck(); };
}

void UnitReductionPanel::Load() {
  PicTQUnitRe.SetVisible(true);
  passed_ = false;
  // Turned off first so that turning it on counts as a change. Its click then runs ChooseKind,
  // which reads the templates and empties the boxes, even if the option was still on from an
  // earlier showing.
  OptDangBai[0].SetValue(false);
  OptDangBai[0].SetValue(true);
  OptTrinhB[0].SetValue(true);
  layout_ = 0;
  LblErrTQUnit.SetVisible(false);
}

// Takes the option's index from 0 and keeps the kind from 1, as the template search and the record
// use it. Everything that depends on the kind is renewed here: templates, third box, step buttons,
// shown text and typed numbers.
void UnitReductionPanel::ChooseKind(int index) {
  kind_ = index + 1;
  DataSource source;
  source.Init(files::AppPath() + std::string(templates::kUnitRate), 3);
  // source ends with this method, while ShowTemplate and Generate read the entries later, so
  // templates_ must hold entries that outlive it.
  templates_ = source.Search3(static_cast<int16_t>(kind_), 3);
  lblXPQ[2].SetVisible(kind_ == 1);
  txtXPQ[2].SetVisible(kind_ == 1);
  lblXPQ[3].SetVisible(kind_ == 2);
  txtXPQ[3].SetVisible(kind_ == 2);
  // An index into the previous list may lie beyond the new one, so it goes back to 0 before
  // ShowTemplate reads it.
  index_ = 0;
  cmdDeTruocSau[0].SetEnabled(false);
  cmdDeTruocSau[1].SetEnabled(templates_.size() > 1);
  cmdDeNgauNhienTQUnit.SetEnabled(!templates_.empty());
  ShowTemplate();
  for (ui::TextBox& b : txtXPQ) b.SetText("");
  LblErrTQUnit.SetVisible(false);
}

void UnitReductionPanel::ShowTemplate() {
  // An empty list leaves index_ at 0, which is then out of range; the text box goes blank instead
  // of reading past the end.
  const bool shown = index_ >= 0 && index_ < static_cast<int>(templates_.size());
  LblDeTQUnitRe.SetCaption(shown ? TrimTabs(templates_[static_cast<size_t>(index_)]->Content) : "");
}

// Draws numbers that suit the shown template, through its datatype, and writes them as text.
// Nothing is checked or stored here: the numbers go through RunCheck like typed ones.
void UnitReductionPanel::Generate() {
  if (index_ < 0 || index_ >= static_cast<int>(templates_.size())) return;  // no template to draw for
  const int16_t datatype = templates_[static_cast<size_t>(index_)]->datatype;
  double X = 0, Y = 0;
  int16_t p = 0, q = 0;
  if (kind_ == 1) {
    RandomTQUnitReduction1(datatype, X, p, q);
    txtXPQ[2].SetText(std::to_string(q));
  } else {
    RandomTQUnitReduction2(datatype, X, p, Y);
    txtXPQ[3].SetText(text::CStr(Y));
  }
  txtXPQ[0].SetText(text::CStr(X));
  txtXPQ[1].SetText(std::to_string(p));
  // A verdict still on show would belong to the numbers just replaced.
  LblErrTQUnit.SetVisible(false);
}

// Serves both the check button and Check. It reads the boxes afresh, leaves the parsed values in
// checked_ and shows the verdict itself, whether good or bad.
bool UnitReductionPanel::RunCheck() {
  const UnitEntry e{kind_, txtXPQ[0].Text(), txtXPQ[1].Text(), txtXPQ[2].Text(), txtXPQ[3].Text()};
  std::string message;
  passed_ = CheckUnitData(e, checked_, message);
  ShowVerdict(LblErrTQUnit, passed_, message);
  return passed_;
}

// Runs the whole check again, so an edit made after the check button was pressed is seen. The
// record stays untouched until both the numbers and the template have passed.
bool UnitReductionPanel::Check(ProblemRecord& record, std::string& message) {
  message.clear();
  if (!RunCheck()) return false;  // the label shows the refusal already
  if (index_ < 0 || index_ >= static_cast<int>(templates_.size())) {
    message = "Nhập thiếu dữ liệu!";  // no template of the kind to build the problem on
    return false;
  }
  record.ProblemType = static_cast<int16_t>(kind_);
  record.QuestionKind = static_cast<int16_t>(layout_);
  // For X = 42, p = 6, q = 5 the record gets RealValue2 = 42, ProblemOption = 6, ProblemMax = 5
  // and RealValue3 = 0. The casts cannot cut anything off, since p is at most 9 and q at most 99.
  record.RealValue2 = checked_.X;
  record.ProblemOption = static_cast<int16_t>(checked_.p);
  record.ProblemVariant = static_cast<int16_t>(index_);
  record.ProblemMax = static_cast<int16_t>(checked_.q);
  record.RealValue3 = checked_.Y;
  return true;
}

void UnitReductionPanel::ShowRefusal(const std::string& message) {
  // An empty message means that RunCheck has already put its own refusal on the label, which must
  // not be overwritten.
  if (message.empty()) return;
  ShowVerdict(LblErrTQUnit, false, message);
}

// --- motion ------------------------------------------------------------------------------------

std::string CompletedMotionText(const MotionEntry& e) {
  // Only numbers that OK takes are completed: a box with no number empties the locked one.
  const std::string& a = e.kind == 2 ? e.V : e.S;
  // Together a and b are the two boxes the teacher types: S and t for kind 1, V and t for kind 2,
  // S and V for kind 3.
  const std::string& b = e.kind == 3 ? e.V : e.t;
  if (!IsDecimalText(a) || !IsDecimalText(b)) return {};
  const double S = text::Val(e.S), V = text::Val(e.V), t = text::Val(e.t);
  // Speed from distance and time: 120 and 3 give 40. A time of 0 gives an empty text instead of a
  // division by zero.
  if (e.kind == 1) return t != 0 ? text::CStr(S / t) : std::string();
  if (e.kind == 2) return text::CStr(V * t);
  if (V == 0) return {};
  // Minutes over 60: the screen reads the time in minutes of the hour its template names.
  return text::CStr(e.timeKind == 2 ? S * 60 / V : S / V);
}

bool CheckMotionData(const MotionEntry& e, std::string& message) {
  message.clear();
  // The two typed boxes first, in their order, then the one worked out from them: a typed box
  // with no number is told so, not that the worked-out one is empty.
  const std::string* locked = e.kind == 1 ? &e.V : e.kind == 2 ? &e.S : &e.t;
  std::vector<const std::string*> order;
  // Kind 1 locks V, so the order becomes S, t, V.
  for (const std::string* box : {&e.S, &e.V, &e.t})
    if (box != locked) order.push_back(box);
  order.push_back(locked);
  for (const std::string* box : order) {
    if (box->empty()) {
      message = "Bạn chưa nhập đủ dữ liệu!";
      return false;
    }
    // Zero is refused for all three values. A comma is read as the decimal mark here, because Val
    // stops at it.
    if (!IsDecimalText(*box) || text::Val(text::Replace(*box, ",", ".")) == 0) {
      message = "Dữ liệu không hợp lệ!";
      return false;
    }
  }
  // Mostly concerns a time that was worked out: 100 at a speed of 40 gives 2.5, which is a proper
  // decimal but no whole number.
  if (!IsDigitsOnly(e.t)) {
    message = "Thời gian chỉ được phép nhập số nguyên";
    return false;
  }
  const auto t = Natural(e.t);
  if (!t) {
    message = "Dữ liệu không hợp lệ!";  // beyond any whole number the screen holds
    return false;
  }
  const double S = text::Val(e.S), V = text::Val(e.V);
  // True when the time is in minutes while the speed is per hour, so the relation needs a factor
  // of 60.
  const bool minutes = e.kind == 3 && e.timeKind == 2;
  if (e.kind == 3) {
    // Every rule of the time kind runs; the last that fails gives the message.
    bool ok = true;
    // Records the refusal without leaving, so a later rule can replace the message of an earlier
    // one.
    auto refuse = [&](const char* text) {
      ok = false;
      message = text;
    };
    if (*t >= 100000) refuse("Giá trị thời gian lớn quá. Cần nhập lại!");
    if (e.timeKind == 1 && *t < 60) refuse("Giá trị thời gian phải nguyên >=60. Bạn cần sinh lại bộ dữ liệu!");
    if (minutes) {
      // Distance in terms of minutes: V = 60 and t = 70 give 60 x 70 / 60 = 70. The margin allows
      // for rounding in the floating-point division.
      if (std::fabs(S - V * *t / 60) > 1e-9 * std::max(1.0, S)) refuse("Dữ liệu không hợp lệ. Cần nhập lại!");
      if (std::llround(V * *t) % 6 != 0)
        refuse("Dữ liệu không hợp lệ cho dạng toán (nhập V*t sao cho không chia hết cho 6)!");
    }
    if (!ok) return false;
    // The hours-and-minutes kinds keep the time in a 16-bit field.
    if (e.timeKind != 0 && *t > 32767) {
      message = "Giá trị thời gian lớn quá. Cần nhập lại!";
      return false;
    }
  }
  // The screen shows S and V with at most one decimal, and S = V x t in its units (S x 60 =
  // V x t for minutes over 60): other numbers are no problem it can show.
  const auto S10 = Tenths(S), V10 = Tenths(V);
  // Compared in whole tenths, so rounding cannot spoil the equality. S = 62.5, V = 12.5, t = 5
  // gives 625 = 125 x 5. In minutes, S = 70, V = 60, t = 70 gives 700 x 60 = 600 x 70. A speed
  // worked out as 100 / 3 fails earlier, because Tenths returns nothing for it.
  if (!S10 || !V10 || (minutes ? *S10 * 60 != *V10 * *t : *S10 != *V10 * *t)) {
    message = "Dữ liệu không hợp lệ. Cần nhập lại!";
    return false;
  }
  return true;
}

namespace {

// The motion panel: where its three frames, six options, three buttons, label and refusal label stand.
constexpr LayoutRow kMotionPanelLayout[] = {
    {"fraDang", -1, 100, 0, 7850, 700},
    {"OptTphysic", 0, 150, 300, 2400, kRowHeight, DialogFont},
    {"OptTphysic", 1, 2750, 300, 2400, kRowHeight, DialogFont},
    {"OptTphysic", 2, 5350, 300, 2400, kRowHeight, DialogFont},
    {"fraTime", -1, 100, 760, 7850, 1140},
    {"OptType", 0, 150, 260, 7550, kRowHeight},
    {"OptType", 1, 150, 540, 7550, kRowHeight},
    {"OptType", 2, 150, 820, 7550, kRowHeight},
    {"fraMau", -1, 100, 1960, 7850, 1240},
    {"cmdRD", -1, 4950, 3260, 3000, 400, DialogFont},
    {"lblNhap", -1, 150, 3320, 2000, kLabelHeight, PlainText},
    {"CmdTest", -1, 150, 4240, 2900, 400, DialogFont},
    {"CmdTestPhysic", -1, 3200, 4240, 2500, 400, DialogFont},
    {"LblErrPhysic", -1, 150, 4730, 7750, 330, RefusalText},
};

}  // namespace

// Sets up the page in the same order as the unit page: controls, captions, places, then events.
// The boxes are numbered 0 for distance, 1 for speed and 2 for time, and the other methods count
// on that order.
MotionPanel::MotionPanel(ui::Form& dialog)
    : PicPhysic(&dialog, "PicPhysic"),
      fraDang(&PicPhysic, "fraDang"),
      OptTphysic(&fraDang, "OptTphysic"),
      fraTime(&PicPhysic, "fraTime"),
      OptType(&fraTime, "OptType"),
      fraMau(&PicPhysic, "fraMau"),
      LblContent(&fraMau, "LblContent"),
      cmdRD(&PicPhysic, "cmdRD"),
      lblNhap(&PicPhysic, "lblNhap"),
      lblInp(&PicPhysic, "lblInp"),
      TxtInpPhysic(&PicPhysic, "TxtInpPhysic"),
      CmdTest(&PicPhysic, "CmdTest"),
      CmdTestPhysic(&PicPhysic, "CmdTestPhysic"),
      LblErrPhysic(&PicPhysic, "LblErrPhysic") {
  Panel(PicPhysic, kData2PanelLeft, kData2PanelTop, kData2PanelWidth, kData2PanelHeight);
  fraDang.SetCaption("Chọn dạng toán");
  fraDang.SetFontSize(11);
  static constexpr std::string_view kKinds[3] = {"tính vận tốc", "tính quãng đường", "tính thời gian"};
  for (int i = 0; i < 3; ++i) OptTphysic.Add(i).SetCaption(kKinds[i]);
  fraTime.SetCaption("Thời gian được tính theo:");
  fraTime.SetFontSize(11);
  static constexpr std::string_view kTimes[3] = {"Số nguyên (ví dụ: 120 phút)",
                                                 "Quy đổi (ví dụ 100 phút=1giờ 40 phút)",
                                                 "Số thập phân (ví dụ 7/6 giờ = 1giờ 10 phút)"};
  for (int i = 0; i < 3; ++i) {
    OptType.Add(i).SetCaption(kTimes[i]);
    OptType[i].SetFontSize(10);
  }
  ApplyLayout(dialog, kMotionPanelLayout);
  fraMau.SetCaption("Mẫu bài toán:");
  fraMau.SetFontSize(11);
  TemplateLabel(LblContent, 120, 290, 7600, 900);
  cmdRD.SetCaption("Chuyển mẫu bài toán-->");
  lblNhap.SetCaption("Nhập dữ liệu:");
  static constexpr std::string_view kBoxes[3] = {"Quãng đường:", "Vận tốc:", "Thời gian:"};
  static constexpr int kLabelLefts[3] = {150, 2950, 5150}, kLabelWidths[3] = {1700, 1000, 1200};
  for (int i = 0; i < 3; ++i) {
    PlainLabel(lblInp.Add(i), kLabelLefts[i], 3800, kLabelWidths[i], kBoxes[i]);
    Box(TxtInpPhysic.Add(i), kLabelLefts[i] + kLabelWidths[i], 3740, 1050, 9);
    NumberFilter(TxtInpPhysic[i], ":,.");  // either decimal mark stays for the check, never dropped
  }
  CmdTest.SetCaption("Sinh dữ liệu tự động");
  CmdTestPhysic.SetCaption("Kiểm tra dữ liệu");
  LblErrPhysic.SetCaption("Lỗi");

  OptTphysic.On(&ui::OptionButton::Click, [this](int i) {
    if (OptTphysic[i].Value()) ChooseKind(i);
  });
  OptType.On(&ui::OptionButton::Click, [this](int i) {
    if (OptType[i].Value()) ChooseTimeKind(i);
  });
  cmdRD.Click = [this](int) { DrawTemplate(); };
  // Leaving any of the boxes works out the locked one again, so it follows the typed pair without
  // a button.
  TxtInpPhysic.On(&ui::TextBox::LostFocus, [this](int) { Complete(); });
  CmdTest.Click = [this](int) { Generate(); };
  CmdTestPhysic.Click = [this](int) {
    // Brings the locked box up to date first, so the verdict is about the numbers now on the page.
    Complete();
    std::string message;
    const bool passed = CheckEntry(message);
    ShowVerdict(LblErrPhysic, passed, passed ? "Dữ liệu hợp lệ" : message);
  };
}

void MotionPanel::Load() {
  PicPhysic.SetVisible(true);
  // Off and then on, so that the click runs ChooseKind and loads the templates even when this
  // option was already chosen.
  OptTphysic[0].SetValue(false);
  OptTphysic[0].SetValue(true);
  OptType[0].SetValue(true);
  LblErrPhysic.SetVisible(false);
  EmptyEntry();
}

// Tags go together with the texts, because a tag holds the same number as its box, written with a
// decimal point.
void MotionPanel::EmptyEntry() {
  for (ui::TextBox& b : TxtInpPhysic) {
    b.SetText("");
    b.SetTag("");
  }
  LblErrPhysic.SetCaption("");
  LblErrPhysic.SetVisible(false);
}

void MotionPanel::ChooseKind(int index) {
  kind_ = index + 1;
  DataSource source;
  source.Init(files::AppPath() + std::string(templates::kMotion), 7);
  // Only the third kind has templates that differ by time kind; for the others -1 is passed in its
  // place.
  templates_ = source.Search7(static_cast<int16_t>(kind_), static_cast<int16_t>(kind_ == 3 ? timeKind_ : -1));
  fraTime.SetVisible(kind_ == 3);
  // The sought value is worked out by Complete and not typed: distance for kind 2, speed for kind
  // 1, time for kind 3.
  TxtInpPhysic[0].SetLocked(kind_ == 2);
  TxtInpPhysic[1].SetLocked(kind_ == 1);
  TxtInpPhysic[2].SetLocked(kind_ == 3);
  if (kind_ == 2) {
    TxtInpPhysic[1].SetMaxLength(3);
    TxtInpPhysic[2].SetMaxLength(5);
  }
  // Has to follow the search, since it draws from templates_ and stores an index that is valid for
  // that list only.
  DrawTemplate();
  EmptyEntry();
}

void MotionPanel::ChooseTimeKind(int index) {
  // Kept even while another kind is chosen; ChooseKind reads it when the teacher turns to the
  // third kind.
  timeKind_ = index;
  if (kind_ == 3) {
    DataSource source;
    source.Init(files::AppPath() + std::string(templates::kMotion), 7);
    templates_ = source.Search7(3, static_cast<int16_t>(timeKind_));
    DrawTemplate();
    TxtInpPhysic[0].SetLocked(false);
    TxtInpPhysic[1].SetLocked(false);
  }
  EmptyEntry();
}

// Picks one template at random and shows it. The index goes into gProblem.ProblemSize, where
// Generate and CheckEntry find it, so whatever changes that field in between changes the template
// they use.
void MotionPanel::DrawTemplate() {
  if (templates_.empty()) {
    // With an empty list even index 0 is out of range, so the bounds tests in Generate and
    // CheckEntry still stop.
    gProblem.ProblemSize = 0;
    LblContent.SetCaption("");
    return;
  }
  gProblem.ProblemSize = static_cast<int16_t>(DrawIndex(templates_.size()));
  LblContent.SetCaption(TrimTabs(templates_[static_cast<size_t>(gProblem.ProblemSize)]->Content));
}

// Gives the checks distance and speed with a decimal point, so "62,5" arrives as "62.5". The time
// goes over as typed.
MotionEntry MotionPanel::Entry() const {
  // The tags follow the texts with "." for ",", however the teacher left the boxes.
  return {kind_, timeKind_, text::Replace(TxtInpPhysic[0].Text(), ",", "."),
          text::Replace(TxtInpPhysic[1].Text(), ",", "."), TxtInpPhysic[2].Text()};
}

// Works out the locked box from the other two and renews the tags. If a typed box holds no usable
// number, the computed text is empty and so the locked box is emptied, leaving no stale result
// behind.
void MotionPanel::Complete() {
  const MotionEntry e = Entry();
  TxtInpPhysic[0].SetTag(e.S);
  TxtInpPhysic[1].SetTag(e.V);
  const std::string computed = CompletedMotionText(e);
  const int locked = kind_ == 1 ? 1 : kind_ == 2 ? 0 : 2;
  TxtInpPhysic[locked].SetText(computed);
  if (locked != 2) TxtInpPhysic[locked].SetTag(computed);
  // Read last, because for kind 3 the time box has only just received its computed value.
  TxtInpPhysic[2].SetTag(TxtInpPhysic[2].Text());
}

// Draws values within the limits of the current template, with one routine for each kind and, for
// kind 3, each time kind. The results go straight into gProblem and from there into the boxes, so
// gProblem changes here before any check has run.
void MotionPanel::Generate() {
  const int size = gProblem.ProblemSize;
  if (size < 0 || size >= static_cast<int>(templates_.size())) return;  // no template to draw for
  const TQphysics& t = *templates_[static_cast<size_t>(size)];
  ProblemRecord& r = gProblem;
  const double maxS = t.MaxS, minS = t.minS, minV = t.Minv, maxV = t.MaxV;
  if (kind_ == 1) {
    RandomTQphysics1(maxS, minS, minV, maxV, r.RealValue1, r.RealValue2, r.ResultMajor);
  } else if (kind_ == 2) {
    RandomTQphysics2(maxS, minS, minV, maxV, r.RealValue1, r.RealValue2, r.ResultMajor);
  } else if (timeKind_ == 0) {
    RandomTQphysics3(maxS, minS, minV, maxV, r.RealValue1, r.RealValue2, r.ResultMajor);
  } else if (timeKind_ == 1) {
    RandomTQphysics4(t.MaxS, t.minS, t.Minv, t.MaxV, t.t_level, r.RealValue1, r.RealValue2, r.Operation, r.Operator1,
                     r.Operator2);
    // This routine delivers the time in Operation; it is copied because the box below is filled
    // from ResultMajor.
    r.ResultMajor = r.Operation;
  } else {
    RandomTQphysics5(maxS, minS, minV, maxV, t.t_level, r.RealValue1, r.RealValue2, r.ResultMajor, r.Operator1,
                     r.Operator2);
  }
  for (int i = 0; i < 2; ++i) {
    // A drawn 62.5 is kept as "62.5" in the tag and shown as "62,5" in the box; Entry turns the
    // comma back.
    const std::string value = text::CStr(i == 0 ? r.RealValue1 : r.RealValue2);
    TxtInpPhysic[i].SetTag(value);
    TxtInpPhysic[i].SetText(text::Replace(value, ".", ","));
  }
  TxtInpPhysic[2].SetText(std::to_string(r.ResultMajor));
  TxtInpPhysic[2].SetTag(TxtInpPhysic[2].Text());
  LblErrPhysic.SetCaption("");
  LblErrPhysic.SetVisible(false);
}

// Tests the template first, then the numbers. It does not call Complete, so its callers do that
// beforehand.
bool MotionPanel::CheckEntry(std::string& message) const {
  const int size = gProblem.ProblemSize;
  if (size < 0 || size >= static_cast<int>(templates_.size())) {
    message = "Dữ liệu không hợp lệ!";  // no template of the kind to build the problem on
    return false;
  }
  return CheckMotionData(Entry(), message);
}

bool MotionPanel::Check(ProblemRecord& record, std::string& message) {
  Complete();  // from what the typed boxes hold now, whichever box had the focus
  if (!CheckEntry(message)) return false;
  const MotionEntry e = Entry();
  // Cannot overflow: CheckEntry has let through a time of at most nine digits.
  const int32_t t = static_cast<int32_t>(NaturalValue(e.t));
  record.ProblemType = static_cast<int16_t>(kind_);
  record.UnitLevel = static_cast<int16_t>(timeKind_);
  record.RealValue1 = text::Val(e.S);
  record.RealValue2 = text::Val(e.V);
  record.ResultMajor = t;
  if (timeKind_ == 1 || timeKind_ == 2) {
    record.Operation = static_cast<int16_t>(t);
    // Splits minutes into hours and the rest: 100 gives 1 and 40.
    record.Operator1 = static_cast<int16_t>(t / 60);
    record.Operator2 = static_cast<int16_t>(t % 60);
  }
  return true;
}

void MotionPanel::ShowRefusal(const std::string& message) {
  // Unlike on the unit page, there is a message for each refusal, because CheckEntry fills it in
  // and shows nothing itself.
  ShowVerdict(LblErrPhysic, false, message);
}

}  // namespace ard::teacher
