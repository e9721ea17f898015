#pragma once
// A small screen made on the exercise frame, and the frame tests' fixture (the shared screen
// fixture with the probe's activity).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dispatch/DispatchHost.h"
#include "dispatch/ScreenRegistry.h"
#include "platform/files/Paths.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/PictureBox.h"
#include "problems/draw/Random.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/TestMode.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/ProgramState.h"
#include "state/TeacherData.h"
#include "tests/support/ScreenFixture.h"

namespace ard::frametest {

// Two answer boxes expecting "12" and "7", each with its solution label.
class frmProbe : public ExerciseForm {
 public:
  explicit frmProbe(std::string name = "frmProbe", FrameConfig config = {}) : ExerciseForm(std::move(name), std::move(config)) {
    txtA.Move(2000, 3000, 900, 500);
    txtB.Move(3200, 3000, 900, 500);
    lblA.Move(2000, 3600, 900, 400);
    lblB.Move(3200, 3600, 900, 400);
    lblA.SetVisible(false);
    lblB.SetVisible(false);
    AnswerBoxes = {&txtA, &txtB};
    AnswerLabels = {&lblA, &lblB};
  }
  ui::TextBox txtA{this, "txtA"};
  ui::TextBox txtB{this, "txtB"};
  ui::Label lblA{this, "lblA"};
  ui::Label lblB{this, "lblB"};
  int draws = 0;
  int hints = 0;

  using ExerciseForm::AnswerForeColor;
  using ExerciseForm::CurrentBox;

 protected:
  void DrawProblem() override {
    ++draws;
    SetExpected(0, "12");
    SetExpected(1, "7");
  }
  void RevealHint() override {
    ++hints;
    ExerciseForm::RevealHint();
  }
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "44"); }
};

// `boxes` answer boxes (two or three; 0: one for each kind), the first of the kinds a test gives
// them, cleared in `cleared`, expecting `expected`: the screen of the box-kind tests.
class frmBoxes : public ExerciseForm {
 public:
  frmBoxes(std::string name, std::vector<BoxKind> kinds, uint32_t cleared, std::vector<std::string> expected = {},
           FrameConfig config = {}, size_t boxes = 0)
      : ExerciseForm(std::move(name), std::move(config)), expected_(std::move(expected)) {
    int left = 2000;
    for (ui::TextBox* box : {&txtA, &txtB, &txtC}) {
      box->Move(left, 3000, 900, 500);
      left += 1200;
    }
    AnswerBoxes = {&txtA, &txtB, &txtC};
    AnswerBoxes.resize(boxes > 0 ? boxes : kinds.size());
    txtC.SetVisible(AnswerBoxes.size() > 2);
    AnswerKinds = std::move(kinds);
    AnswerForeColor = cleared;
  }
  ui::TextBox txtA{this, "txtA"};
  ui::TextBox txtB{this, "txtB"};
  ui::TextBox txtC{this, "txtC"};

  using ExerciseForm::AnswerForeColor;
  using ExerciseForm::CurrentBox;

  // Pad keys into box `box`, one after another.
  void Pad(int box, const std::vector<std::string>& keys) {
    CurrentBox = box;
    for (const std::string& key : keys) PadKey(key);
  }
  ui::TextBox& BoxAt(int box) { return box == 0 ? txtA : box == 1 ? txtB : txtC; }

 protected:
  void DrawProblem() override {
    for (size_t i = 0; i < expected_.size(); ++i) SetExpected(static_cast<int>(i), expected_[i]);
  }

 private:
  std::vector<std::string> expected_;
};

class FrameTest : public screentest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SeedRandom(7);
    gDispatch.CurrentAction = "1103";
    gDispatch.CurrentSubCode = "1103";
  }

  // A probe screen shown modeless, loaded and ready.
  std::shared_ptr<frmProbe> Open(FrameConfig config = {}) {
    auto screen = std::make_shared<frmProbe>("frmProbe", std::move(config));
    screen->Show();
    return screen;
  }

  static std::string PictureStem(const ui::Image& image) {
    return image.Picture() ? image.Picture()->Path().stem().string() : std::string();
  }
  static std::string MovieFile(const movie::Movie& m) {
    std::string name = m.MovieName();
    const size_t at = name.find_last_of("\\/");
    return at == std::string::npos ? name : name.substr(at + 1);
  }
};

}  // namespace ard::frametest
