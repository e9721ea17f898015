#pragma once
// The two word-problem panels of the calculation data dialog: two-step problems from
// "debaitd2.gif" (mode 6) and one-step problems from "ContentQ.gif" (mode 8). The teacher picks
// an operation, pages through its templates, picks the solution style and types the numbers.
// Their check is CheckStoryData, what they write WriteStoryData.
#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shell/services/Records.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// What the two panels share: the templates of the chosen operation, the one shown, paging, the
// solution style and the check of OK.
class StoryTemplatePanel : public BoxPanel {
 public:
  int16_t Operation() const { return operation_; }
  int16_t Style() const { return style_; }
  int TemplateIndex() const { return templateIndex_; }
  const RecordList<Datastructure1>& Templates() const { return templates_; }

  void Load() final;
  void Activate() final;
  bool Check(ProblemRecord& record, std::string& message) final;
  void ShowRefusal(const std::string& message) final;

 protected:
  StoryTemplatePanel(ui::Form& dialog, std::string boxName, bool twoStep);

  virtual ui::Label& TemplateLabel() = 0;
  virtual ui::Label& Message() = 0;
  // The two numbers the teacher types (the two-step panel has a third, computed one).
  virtual ui::ControlArray<ui::TextBox>& Numbers() = 0;
  // The first operation, style and what follows them, as at Load.
  virtual void PickFirstChoices() = 0;
  // What the panel does when an operation is picked, before its templates are searched again.
  virtual void OperationPicked() = 0;
  virtual void TemplateShown(const Datastructure1&) {}

  // The operation options (numbered from `firstOperation`), the template shown in its box with
  // the paging buttons, and the solution style options at `top`.
  void BuildTemplateChoice(ui::ControlArray<ui::Label>& captions, ui::ControlArray<ui::Frame>& groups, int group,
                           ui::ControlArray<ui::OptionButton>& operations, int16_t firstOperation,
                           ui::Frame& templateBox, ui::Label& templateText, int boxHeight,
                           ui::CommandButton& previous, ui::CommandButton& next);
  void BuildStyleChoice(ui::ControlArray<ui::Label>& captions, int caption, ui::ControlArray<ui::Frame>& groups,
                        int group, ui::ControlArray<ui::OptionButton>& styles, int top);

  void PickOperation(int16_t operation);
  void StepTemplate(int by);
  // The template shown; null when there is none.
  const Datastructure1* CurrentTemplate() const;

  int16_t secondOperation_ = 0;

 private:
  void SearchTemplates();
  void ShowTemplate();

  bool twoStep_;
  int16_t operation_ = 0, style_ = 0;
  RecordList<Datastructure1> templates_;
  int templateIndex_ = -1;
};

class TwoStepStoryPanel : public StoryTemplatePanel {
 public:
  explicit TwoStepStoryPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblTQ2{&Pic, "lblTQ2"};
  ui::ControlArray<ui::Frame> Frame7{&Pic, "Frame7"};
  ui::ControlArray<ui::OptionButton> OptOp{&Pic, "OptOp"};
  ui::Frame DebaiRandom{&Pic, "DebaiRandom"};
  ui::Label Lblde{&DebaiRandom, "Lblde"};
  ui::CommandButton CmdPrevious{&Pic, "CmdPrevious"};
  ui::CommandButton CmdNext{&Pic, "CmdNext"};
  ui::Label LblPt2{&Pic, "LblPt2"};
  ui::ControlArray<ui::TextBox> Txtsh{&Pic, "Txtsh"};
  ui::ControlArray<ui::OptionButton> OptSolution{&Pic, "OptSolution"};
  ui::Label LblErrTQ2{&Pic, "LblErrTQ2"};
  ui::CommandButton CmdAuto{&Pic, "CmdAuto"};

 private:
  ui::Label& TemplateLabel() override { return Lblde; }
  ui::Label& Message() override { return LblErrTQ2; }
  ui::ControlArray<ui::TextBox>& Numbers() override { return Txtsh; }
  void PickFirstChoices() override;
  void OperationPicked() override;
  void TemplateShown(const Datastructure1& t) override;
  void ComputeThird();
  void Fill();
};

class OneStepStoryPanel : public StoryTemplatePanel {
 public:
  explicit OneStepStoryPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblTQ1{&Pic, "lblTQ1"};
  ui::ControlArray<ui::Frame> Frame7{&Pic, "Frame7"};
  ui::ControlArray<ui::OptionButton> OptOp_tq1{&Pic, "OptOp_tq1"};
  ui::Frame Frame12{&Pic, "Frame12"};
  ui::Label Lbldetq1{&Frame12, "Lbldetq1"};
  ui::CommandButton CmdPrevioustq1{&Pic, "CmdPrevioustq1"};
  ui::CommandButton CmdNextTq1{&Pic, "CmdNextTq1"};
  ui::ControlArray<ui::TextBox> Txtshtq1{&Pic, "Txtshtq1"};
  ui::ControlArray<ui::OptionButton> OptSolutiontq1{&Pic, "OptSolutiontq1"};
  ui::Label LblErrTQ1{&Pic, "LblErrTQ1"};
  ui::CommandButton Command9{&Pic, "Command9"};

 private:
  ui::Label& TemplateLabel() override { return Lbldetq1; }
  ui::Label& Message() override { return LblErrTQ1; }
  ui::ControlArray<ui::TextBox>& Numbers() override { return Txtshtq1; }
  void PickFirstChoices() override;
  void OperationPicked() override;
  void Fill();
};

}  // namespace ard::teacher
