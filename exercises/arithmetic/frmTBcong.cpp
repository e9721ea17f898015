#include "exercises/arithmetic/frmTBcong.h"

#include <string>

#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/RandomData.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

namespace arith {
int32_t AverageOf(const std::vector<double>& values) {
  if (values.size() < 2) return 0;
  double sum = 0;
  for (size_t i = 1; i < values.size(); ++i) sum += values[i];
  return text::TryCLng(sum / static_cast<double>(values.size() - 1)).value_or(0);
}
}  // namespace arith

namespace {

constexpr uint32_t kTypedText = 0xFFFFFF;
constexpr uint32_t kPadText = 0xC0FFFF;    // &HC0FFFF
constexpr uint32_t kHintText = 0xFFFF80;   // &HFFFF80
constexpr uint32_t kResetText = 12640511;  // &HC0E0FF
constexpr uint32_t kWrongText = 33023;     // &H80FF
constexpr int kTwipsPerDigit = 300;

FrameConfig AverageConfig() {
  FrameConfig config;
  config.background = 0;
  config.padMovie = "mangso.swf";
  config.pictureSet = 1;
  config.wrongColor = kWrongText;
  return config;
}

int End(const ui::Control& c) { return c.Left() + c.Width(); }

}  // namespace

frmTBcong::frmTBcong() : ExerciseForm(std::string(kWindowName), AverageConfig()) {
  using namespace movie::palette;
  picTable.SetBorderStyle(0);
  picTable.SetBackColor(kNight);
  picTable.Move(600, 1320, 8760, 5880);

  const ui::FontSpec words{kScreenFace, 18, true};
  const ui::FontSpec numbers{kScreenFace, 20, true};
  ui::Label& question = lblCH.Add(0);
  ui::Label& answer = lblCH.Add(1);
  for (ui::Label* l : {&question, &answer}) {
    l->SetAutoSize(true);
    l->SetBackStyle(0);
    l->SetForeColor(kYellow);
    l->SetFont(words);
  }
  question.SetCaption("Tính trung bình cộng của các số sau:");
  question.Move(300, 360);
  answer.SetCaption("Đáp số:");
  answer.Move(1000, 2580);
  ui::Label& anchor = lbldayso.Add(0);  // the numbers follow it on its line
  anchor.SetAutoSize(true);
  anchor.SetBackStyle(0);
  anchor.SetForeColor(kWhite);
  anchor.SetFont(numbers);
  anchor.Move(1000, 1380);

  TxtKetQua.SetBorderStyle(0);
  TxtKetQua.SetBackColor(movie::Rgb(0x10, 0x22, 0x3B));
  TxtKetQua.SetForeColor(kResetText);
  TxtKetQua.SetFont(words);
  TxtKetQua.SetAlignment(ui::kAlignCenter);
  TxtKetQua.Move(2500, 2565, 900, 450);  // on the line of "Đáp số:"
  lblDapAnTK.SetAutoSize(true);
  lblDapAnTK.SetBackStyle(0);
  lblDapAnTK.SetForeColor(kGreen);
  lblDapAnTK.SetFont(words);
  lblDapAnTK.SetVisible(false);
  // The pad lies in the panel, under the answer.
  swfdayso.SetContainer(&picTable);
  swfdayso.Move(2580, 4260, 3600, 1260);

  AnswerBoxes = {&TxtKetQua};
  AnswerLabels = {&lblDapAnTK};
  AnswerForeColor = kResetText;
  TxtKetQua.KeyPress = [this](int, int& k) { TxtKetQua_KeyPress(k); };
}

void frmTBcong::MakeProblem() {
  if (gDispatch.CurrentSubCode.empty())
    gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(2, 7));
  else
    NewProblem(gDispatch.CurrentSubCode);
  gProblem.RealValue2 = 10;
  gProblem.RealValue3 = 999;
}

void frmTBcong::DrawProblem() {
  if (teacherList_)
    ShowNumbers(gProblem.ProblemSize, gProblem.RealValue2, gProblem.RealValue3, true);
  else
    ShowNumbers(gProblem.ProblemOption, 10, 999, false);
}

void frmTBcong::ShowNumbers(int count, double lowest, double highest, bool teacherList) {
  TxtKetQua.SetText("");
  lblDapAnTK.SetVisible(false);
  for (int i = lbldayso.UBound(); i > 0; --i) lbldayso.Unload(i);

  values_.assign(1, 0.0);
  if (teacherList) {
    const std::vector<double>& list = gProblem.ValueList;
    for (int i = 1; i <= count && static_cast<size_t>(i) < list.size(); ++i) values_.push_back(list[static_cast<size_t>(i)]);
  } else if (auto drawn = RandomWithAverage(static_cast<int32_t>(highest), static_cast<int32_t>(lowest), count)) {
    for (size_t i = 1; i < drawn->size(); ++i) values_.push_back((*drawn)[i]);
  }
  const int n = static_cast<int>(values_.size()) - 1;

  ui::Label& anchor = lbldayso[0];
  anchor.SetLeft(n < 5 ? 1000 : 500);
  for (int i = 1; i <= n; ++i) {
    ui::Label& number = lbldayso.Load(i);
    const std::string text = text::CStr(values_[static_cast<size_t>(i)]);
    number.SetCaption(i < n ? text + "; " : text);
    number.Move(End(lbldayso[i - 1]) + 20, anchor.Top());
    number.SetVisible(true);
  }

  // A list without numbers (a count the generator cannot serve) has no average to divide out.
  const int32_t average = arith::AverageOf(values_);
  gProblem.Result = average;
  const std::string expected = std::to_string(average);
  SetExpected(0, expected);
  const int digits = static_cast<int>(expected.size());
  TxtKetQua.SetVisible(true);
  TxtKetQua.Move(End(lblCH[1]) + 50, TxtKetQua.Top(), kTwipsPerDigit * digits, TxtKetQua.Height());
  TxtKetQua.SetMaxLength(digits);
}

void frmTBcong::TxtKetQua_KeyPress(int& keyAscii) {
  if (HoldKey(keyAscii, KeyWait::AfterCheck)) return;  // after a check
  if (keyAscii == ui::VK_BACK) return;
  const bool digit = keyAscii >= '0' && keyAscii <= '9';
  if (!digit || ui::CharCount(TxtKetQua.Text()) >= TxtKetQua.MaxLength()) {
    keyAscii = 0;
    return;
  }
  const char key = static_cast<char>(keyAscii);
  keyAscii = 0;
  TxtKetQua.SetForeColor(kTypedText);
  TxtKetQua.SetText(TxtKetQua.Text() + key);
  TxtKetQua.SetSelStart(ui::CharCount(TxtKetQua.Text()));
}

void frmTBcong::PadKey(const std::string& text) {
  // The pad is not held to the box's length: a digit too many makes the answer wrong.
  TxtKetQua.SetForeColor(kPadText);
  TxtKetQua.SetText(TxtKetQua.Text() + text);
  TxtKetQua.SetFocus();
  TxtKetQua.SetSelStart(ui::CharCount(TxtKetQua.Text()));
}

bool frmTBcong::IsRight(int, const std::string& typed) const {
  return text::Trim(typed) == text::Trim(lblDapAnTK.Caption());
}

void frmTBcong::ShowSolution() {
  lblDapAnTK.Move(TxtKetQua.Left() + (TxtKetQua.Width() - lblDapAnTK.Width()) / 2,
                  TxtKetQua.Top() + TxtKetQua.Height() + 100);
  lblDapAnTK.SetVisible(true);
}

void frmTBcong::RevealHint() {
  TxtKetQua.SetForeColor(kHintText);
  TxtKetQua.SetText(std::to_string(gProblem.Result));
  TxtKetQua.SetFocus();
  TxtKetQua.SetSelStart(ui::CharCount(TxtKetQua.Text()));
}

void frmTBcong::ResetScreen() {
  swfdayso.SetVisible(true);
  TxtKetQua.SetText("");
  TxtKetQua.SetForeColor(kResetText);
  lblDapAnTK.SetVisible(false);
  TxtKetQua.SetFocus();
}

void frmTBcong::InputTeacherData() {
  gTeacherData.InputDataMode = 11;
  gTeacherData.InputDataOk = false;
  if (!OpenTeacherDialog("frmInputData2") || !gTeacherData.InputDataOk) return;
  ClearProblem();
  teacherList_ = true;
  ShowProblem();  // from the teacher's list; the next Continue draws again
  teacherList_ = false;
  TxtKetQua.SetFocus();
}

}  // namespace ard
