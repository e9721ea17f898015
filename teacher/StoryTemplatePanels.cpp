#include "teacher/StoryTemplatePanels.h"

#include <array>
#include <string_view>

#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/WordAndTime.h"
#include "problems/wordproblems/WordProblems.h"
#include "teacher/CalculationChecks.h"
#include "teacher/CalculationPanelParts.h"

namespace ard::teacher {

using namespace controls;
using namespace calculation;

namespace {

constexpr std::array<std::string_view, 4> kOps = {"Cộng", "Trừ", "Nhân", "Chia"};
constexpr std::array<std::string_view, 3> kStyles = {"Đầy đủ", "Ngắn gọn", "Đáp số"};

std::string TemplateText(const Datastructure1& t) { return "   " + text::Replace(t.Content, "+", ","); }

}  // namespace

// --- what both panels share --------------------------------------------------------------------

StoryTemplatePanel::StoryTemplatePanel(ui::Form& dialog, std::string boxName, bool twoStep)
    : BoxPanel(dialog, std::move(boxName)), twoStep_(twoStep) {}

void StoryTemplatePanel::Load() {
  templateIndex_ = -1;
  templates_.clear();
  style_ = 0;
  PickFirstChoices();
  Message().SetVisible(false);
  SearchTemplates();
}

void StoryTemplatePanel::Activate() { Numbers()[0].SetFocus(); }

void StoryTemplatePanel::BuildTemplateChoice(ui::ControlArray<ui::Label>& captions, ui::ControlArray<ui::Frame>& groups,
                                             int group, ui::ControlArray<ui::OptionButton>& operations,
                                             int16_t firstOperation, ui::Frame& templateBox, ui::Label& templateText,
                                             int boxHeight, ui::CommandButton& previous, ui::CommandButton& next) {
  PlainLabel(captions.Add(0), 200, 60, 2900, "Chọn phép toán thứ nhất:");
  Group(groups.Add(group), 3100, 0, 3700, 400);
  for (int i = 0; i < 4; ++i) Option(operations.Add(i, &groups[group]), i * 920, 0, 920, kOps[static_cast<size_t>(i)]);
  PlainLabel(captions.Add(1), 200, 460, 2600, "Chọn dạng toán:");
  Group(templateBox, 200, 760, 5600, boxHeight);
  templateBox.SetBorderStyle(1);
  PlainLabel(templateText, 100, 60, 5400, boxHeight - 100);
  templateText.SetWordWrap(true);
  Button(previous, 5900, 800, 800, "<--");
  Button(next, 5900, 1350, 800, "-->");
  operations.On(&ui::OptionButton::Click, [this, &operations, firstOperation](int i) {
    if (operations[i].Value()) PickOperation(static_cast<int16_t>(firstOperation + i));
  });
  previous.Click = [this](int) { StepTemplate(-1); };
  next.Click = [this](int) { StepTemplate(1); };
}

void StoryTemplatePanel::BuildStyleChoice(ui::ControlArray<ui::Label>& captions, int caption,
                                          ui::ControlArray<ui::Frame>& groups, int group,
                                          ui::ControlArray<ui::OptionButton>& styles, int top) {
  PlainLabel(captions.Add(caption), 200, top + 60, 1800, "Cách giải toán");
  Group(groups.Add(group), 2000, top, 4700, 400);
  for (int i = 0; i < 3; ++i) Option(styles.Add(i, &groups[group]), i * 1450, 0, 1450, kStyles[static_cast<size_t>(i)]);
  styles.On(&ui::OptionButton::Click, [this, &styles](int i) {
    if (styles[i].Value()) style_ = static_cast<int16_t>(i);
  });
}

void StoryTemplatePanel::PickOperation(int16_t operation) {
  operation_ = operation;
  OperationPicked();
  if (templateIndex_ != -1) SearchTemplates();
}

void StoryTemplatePanel::SearchTemplates() {
  DataSource source;
  const std::string path = files::AppPath() + std::string(twoStep_ ? templates::kTwoStep : templates::kOneStep);
  source.Init(path, twoStep_ ? 2 : 1);
  templates_ = source.Search1(operation_, -1);
  if (templates_.empty()) {
    // A damaged installation: the dialog says so and refuses OK; the program goes on.
    templateIndex_ = -1;
    ui::Label& message = Message();
    message.SetCaption(twoStep_ ? "Du lieu da bi loi, ban co the cho dia vao cai dat lai de sua chua loi nay!"
                                : "Lỗi file ContentQ.gif. Bạn hãy gỡ chương trình đi rồi cài lại.");
    message.SetVisible(true);
    TemplateLabel().SetCaption("");
    return;
  }
  templateIndex_ = static_cast<int>(RandomNumber(0, static_cast<double>(templates_.size()) - 1));
  ShowTemplate();
}

void StoryTemplatePanel::ShowTemplate() {
  if (templateIndex_ < 0 || templateIndex_ >= static_cast<int>(templates_.size())) return;
  const Datastructure1& t = *templates_[static_cast<size_t>(templateIndex_)];
  TemplateLabel().SetCaption(TemplateText(t));
  TemplateShown(t);
}

void StoryTemplatePanel::StepTemplate(int by) {
  const int next = templateIndex_ + by;
  if (templateIndex_ < 0 || next < 0 || next >= static_cast<int>(templates_.size())) return;
  templateIndex_ = next;
  ShowTemplate();
}

const Datastructure1* StoryTemplatePanel::CurrentTemplate() const {
  return templateIndex_ < 0 ? nullptr : templates_[static_cast<size_t>(templateIndex_)].get();
}

bool StoryTemplatePanel::Check(ProblemRecord& record, std::string& message) {
  if (templateIndex_ < 0) {
    message = Message().Caption();
    return false;
  }
  const ui::ControlArray<ui::TextBox>& boxes = Numbers();
  const StoryEntry e{twoStep_, operation_, boxes[0].Text(), boxes[1].Text()};
  if (!CheckStoryData(e, message)) return false;
  WriteStoryData(e, style_, templateIndex_, secondOperation_, record);
  return true;
}

void StoryTemplatePanel::ShowRefusal(const std::string& message) { ShowVerdict(Message(), false, message); }

// --- two steps ---------------------------------------------------------------------------------

namespace {

// The two step story panel: where its three labels and button stand.
constexpr LayoutRow kTwoStepStoryPanelLayout[] = {
    {"lblTQ2", 2, 200, 1990, 2000, kLabelHeight, PlainText},
    {"LblPt2", -1, 2200, 1990, 1500, kLabelHeight, PlainText},
    {"lblTQ2", 3, 200, 2380, 6400, kLabelHeight, PlainText},
    {"CmdAuto", -1, 4000, 3960, 2700, 450, DialogFont},
};

}  // namespace

TwoStepStoryPanel::TwoStepStoryPanel(ui::Form& dialog) : StoryTemplatePanel(dialog, "PicTQType2_Gen", true) {
  BuildTemplateChoice(lblTQ2, Frame7, 0, OptOp, 1, DebaiRandom, Lblde, 1150, CmdPrevious, CmdNext);
  lblTQ2.Add(2).SetCaption("Phép toán thứ 2:");
  lblTQ2.Add(3).SetCaption("Nhập bộ dữ liệu: (số thứ 2 sẽ được tự động tính)");
  static constexpr std::array<std::string_view, 3> kNumbers = {"Số thứ nhất:", "Số hạng/thừa số:", "Số thứ hai:"};
  for (int i = 0; i < 3; ++i) {
    PlainLabel(lblTQ2.Add(4 + i), 200 + i * 2250, 2740, 2150, kNumbers[static_cast<size_t>(i)]);
    Box(Txtsh.Add(i), 200 + i * 2250, 3060, 1000, 3);
    GuardedDigits(Txtsh[i]);
  }
  ApplyLayout(dialog, kTwoStepStoryPanelLayout);
  Txtsh[2].SetMaxLength(8);
  Txtsh[2].SetLocked(true);
  BuildStyleChoice(lblTQ2, 7, Frame7, 1, OptSolution, 3480);
  MessageLabel(LblErrTQ2, 200, 3920, 3700, 540);
  CmdAuto.SetCaption("Tự động sinh dữ liệu");

  Txtsh.On(&ui::TextBox::Change, [this](int) { ComputeThird(); });
  Txtsh.On(&ui::TextBox::GotFocus, [this](int) { ComputeThird(); });
  CmdAuto.Click = [this](int) { Fill(); };
}

void TwoStepStoryPanel::PickFirstChoices() {
  OptOp[0].SetValue(true);
  PickOperation(1);
  OptSolution[0].SetValue(true);
}

void TwoStepStoryPanel::OperationPicked() {
  for (int i = 0; i < 3; ++i) Txtsh[i].SetText("");
}

void TwoStepStoryPanel::TemplateShown(const Datastructure1& t) {
  secondOperation_ = t.vType2;
  if (t.vType2 == 1) LblPt2.SetCaption("Cộng");
  if (t.vType2 == 2) LblPt2.SetCaption("Trừ");
}

void TwoStepStoryPanel::ComputeThird() {
  // Emptied too when the two numbers give none, so that it never shows the third of numbers gone.
  Txtsh[2].SetText(TwoStepThirdNumber(Operation(), Txtsh[0].Text(), Txtsh[1].Text()));
}

void TwoStepStoryPanel::Fill() {
  const Datastructure1* shown = CurrentTemplate();
  if (!shown) return;
  const int16_t dataType = shown->datatype;
  int32_t first = 0, result = 0;
  int16_t second = 0;
  RandomTQType1_General2_3(Operation(), dataType, first, result, second);
  Txtsh[0].SetText(std::to_string(first));
  Txtsh[1].SetText(std::to_string(second));
  Txtsh[2].SetText(std::to_string(result));
}

// --- one step ----------------------------------------------------------------------------------

namespace {

// The one step story panel: where its three labels, two boxes and button stand.
constexpr LayoutRow kOneStepStoryPanelLayout[] = {
    {"lblTQ1", 2, 200, 2250, 6400, kLabelHeight, PlainText},
    {"lblTQ1", 3, 200, 2640, 2000, kLabelHeight, PlainText},
    {"Txtshtq1", 0, 2200, 2580, 1000, kBoxHeight, NumberBox},
    {"lblTQ1", 4, 3500, 2640, 1900, kLabelHeight, PlainText},
    {"Txtshtq1", 1, 5400, 2580, 1000, kBoxHeight, NumberBox},
    {"Command9", -1, 4000, 3640, 2700, 450, DialogFont},
};

}  // namespace

OneStepStoryPanel::OneStepStoryPanel(ui::Form& dialog) : StoryTemplatePanel(dialog, "PicTQType1_Gen", false) {
  BuildTemplateChoice(lblTQ1, Frame7, 3, OptOp_tq1, 0, Frame12, Lbldetq1, 1350, CmdPrevioustq1, CmdNextTq1);
  lblTQ1.Add(2).SetCaption("Nhập bộ dữ liệu:");
  lblTQ1.Add(3).SetCaption("Số thứ nhất:(X)");
  Txtshtq1.Add(0).SetMaxLength(3);
  lblTQ1.Add(4).SetCaption("Số thứ 2:(Y)");
  Txtshtq1.Add(1).SetMaxLength(3);
  ApplyLayout(dialog, kOneStepStoryPanelLayout);
  for (int i : {0, 1}) GuardedDigits(Txtshtq1[i]);
  BuildStyleChoice(lblTQ1, 5, Frame7, 2, OptSolutiontq1, 3080);
  MessageLabel(LblErrTQ1, 200, 3600, 3700, 800);
  Command9.SetCaption("Tự động sinh dữ liệu");
  Command9.Click = [this](int) { Fill(); };
}

void OneStepStoryPanel::PickFirstChoices() {
  OptOp_tq1[0].SetValue(true);
  PickOperation(0);
  OptSolutiontq1[0].SetValue(true);
}

void OneStepStoryPanel::OperationPicked() {
  for (int i : {0, 1}) Txtshtq1[i].SetText("");
  lblTQ1[4].SetCaption(Operation() >= 2 ? "Nhân tử:(p)" : "Số thứ 2:(Y)");
  LblErrTQ1.SetVisible(false);
}

void OneStepStoryPanel::Fill() {
  const Datastructure1* shown = CurrentTemplate();
  if (!shown) return;
  const int16_t dataType = shown->datatype;
  int32_t x = 0, y = 0;
  int16_t factor = 0;
  RandomTQType1_General7(static_cast<int16_t>(Operation() + 1), dataType, x, y, factor);
  Txtshtq1[0].SetText(std::to_string(x));
  Txtshtq1[1].SetText(std::to_string(Operation() >= 2 ? factor : y));
  LblErrTQ1.SetVisible(false);
}

}  // namespace ard::teacher
