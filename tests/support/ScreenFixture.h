#pragma once
// What every test that plays a screen starts from: the process-wide state reset in one place, the
// program folder of the build, a seeded generator, the screens under test registered by name,
// teacher-data dialogs that write the problem a test asks for (the screens build a problem from
// the record when a dialog says OK), the presses of a pupil, and the two ways a screen opens:
// by its window name and from an action code, as the lesson player runs it; the pictures of what
// a screen shows and the continue question at the end of a run of problems.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "dispatch/ActionTable.h"
#include "dispatch/DispatchHost.h"
#include "dispatch/RunAction.h"
#include "dispatch/ScreenRegistry.h"
#include "platform/files/Paths.h"
#include "platform/render/Png.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/App.h"
#include "problems/draw/Random.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/TestMode.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/ProgramState.h"
#include "state/TeacherData.h"
#include "tests/support/PictureFile.h"

namespace ard::screentest {

// Button indices of the bar.
constexpr int kClose = 0, kReset = 1, kCheck = 2, kHint = 3, kContinue = 4, kTeacherData = 5;

// A row of a table of answer-box keys: the box holds `before` with the caret at `caret`, then the
// pad's key (pad) or the typed keys go in; the box then holds `text` in `colour`.
struct BoxKeyCase {
  const char* what;
  const char* before;
  int caret;
  bool pad;
  const char* keys;
  const char* text;
  uint32_t colour;
};

// Every piece of process-wide state a screen reads or writes, back to its start, and the program
// folder of the build: the one place to change when that state moves.
inline void ResetScreenState() {
  ResetProgramState();
  ResetTestMode();
  ResetScreenRegistry();
  ForgetRegisteredExerciseScreens();
  ResetTeacherDialogs();
  SetDispatchHost({});
  SetFrameHost({});
  files::SetAppPath(ARDELUNE_APP_DIR);
}

// A sub-code that runs the screen, so that it opens on a problem of its own.
inline std::string_view SubCodeFor(std::string_view window) {
  for (const ActionRow& row : ActionTable())
    if (row.kind == LaunchKind::Single && row.target == window) return row.subCode.empty() ? row.code : row.subCode;
  return {};
}

// A sub-code that runs the screen, alone (SubCodeFor) or, for a screen that only comes in turn
// with another, through the alternator that names it.
inline std::string_view LaunchSubCodeFor(std::string_view window) {
  if (const std::string_view code = SubCodeFor(window); !code.empty()) return code;
  for (const ActionRow& row : ActionTable()) {
    if (row.kind != LaunchKind::Alternating) continue;
    const Alternator* turn = FindAlternator(row.target);
    if (turn && (turn->first == window || turn->second == window)) return row.subCode.empty() ? row.code : row.subCode;
  }
  return {};
}

// Every sub-code that runs the screen, in the table's order, each once: the first is SubCodeFor's.
// A screen that only comes in turn with another runs on the sub-codes of the alternators that
// name it (the first is LaunchSubCodeFor's).
inline std::vector<std::string_view> SubCodesFor(std::string_view window) {
  std::vector<std::string_view> codes;
  const auto add = [&](const ActionRow& row) {
    const std::string_view code = row.subCode.empty() ? row.code : row.subCode;
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  };
  for (const ActionRow& row : ActionTable())
    if (row.kind == LaunchKind::Single && row.target == window) add(row);
  if (!codes.empty()) return codes;
  for (const ActionRow& row : ActionTable()) {
    if (row.kind != LaunchKind::Alternating) continue;
    const Alternator* turn = FindAlternator(row.target);
    if (turn && (turn->first == window || turn->second == window)) add(row);
  }
  return codes;
}

class ScreenFixture : public ::testing::Test {
 public:
  static std::filesystem::path Pictures() { return std::filesystem::path(ARDELUNE_TEST_TMP) / "screens"; }

  // A picture of the form as the pupil sees it, frame and title strip included, written among
  // the test pictures as `name` (".png" added when it is missing): scale 1 is 100 %, 1.8 as a
  // 1920 x 1080 window shows the screen. Returns the file written.
  static std::filesystem::path Png(const ui::Form& f, const std::string& name, double scale = 1) {
    const std::filesystem::path path = PicturePath(name);
    EXPECT_TRUE(render::WriteFormPng(f, path.string(), scale)) << name;
    return path;
  }
  // The same of the whole work area: every shown form and what lies on top of it, the caret
  // included.
  static std::filesystem::path Png(const std::string& name, double scale = 1) {
    const std::filesystem::path path = PicturePath(name);
    EXPECT_TRUE(render::WriteWorkAreaPng(path.string(), scale)) << name;
    return path;
  }
  static std::filesystem::path PicturePath(const std::string& name) {
    return Pictures() / (name.ends_with(".png") ? name : name + ".png");
  }

 protected:
  void SetUp() override { ResetScreenState(); }
  void TearDown() override {
    ResetScreenRegistry();
    ResetTeacherDialogs();
  }

  // The state reset, the generator seeded, the screens registered and the teacher dialogs bound.
  void StartScreens(uint32_t seed, void (*registerScreens)(),
                    std::initializer_list<const char*> dialogs = {"frmInputData"}) {
    ResetScreenState();
    std::filesystem::create_directories(Pictures());
    SeedRandom(seed);
    if (registerScreens) registerScreens();
    for (const char* dialog : dialogs)
      RegisterTeacherDialog(dialog, [this, dialog] {
        opened = dialog;
        openedCode = gTeacherData.InputDataCode;
        openedMode = gTeacherData.InputDataMode;
        dialogCodes.push_back(gTeacherData.InputDataCode);
        if (!teacherProblem) return;
        teacherProblem();
        gTeacherData.InputDataOk = true;
      });
  }

  // The frame asks whether to go on at the Continue press that finds more than ProblemsBeforeAsk
  // problems made since the screen opened or last asked (when the activity limits them); every
  // press before it makes the next problem and counts it. Presses Continue up to that press, the
  // screen staying open, and answers No: the screen closes and hands the activity back. The
  // teacher's board has Continue on a button of its own.
  void ContinueUntilTheQuestion(ScreenFrame& s, int continueButton = kContinue) {
    ASSERT_TRUE(gFrame.LimitProblems) << "the activity does not limit its problems: no question comes";
    while (gScore.ProblemCount <= gSettings.ProblemsBeforeAsk) {
      const int made = gScore.ProblemCount;
      Press(s, continueButton);
      ASSERT_TRUE(s.Loaded()) << "the screen closed after " << made << " problems, before the question";
      ASSERT_EQ(gScore.ProblemCount, made + 1) << "Continue did not count the next problem";
    }
    bool asked = false;
    driver.ExpectModal("Dialog", [&](ui::Form& d) {
      asked = true;
      driver.Click(d, "cmdKhong");
    });
    Press(s, continueButton);
    EXPECT_TRUE(asked) << "no question after " << gSettings.ProblemsBeforeAsk + 1 << " problems";
    EXPECT_FALSE(s.Loaded());
  }

  // Presses a pad key on its face, as a pupil does.
  void PadKey(ScreenFrame& s, const std::string& key) {
    auto spot = s.swfdayso.FindHotSpot(key);
    ASSERT_TRUE(spot) << "no pad key " << key;
    driver.MouseDown(s.swfdayso, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
    driver.MouseUp(s.swfdayso, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
  }
  // Pad keys by their faces ("thua" is the pad's clear key), and one key per character.
  void Pad(ScreenFrame& s, const std::vector<std::string>& keys) {
    for (const std::string& k : keys) PadKey(s, k);
  }
  void PadChars(ScreenFrame& s, std::string_view keys) {
    for (char k : keys) PadKey(s, std::string(1, k));
  }
  void Press(ScreenFrame& s, int button) { driver.Click(s.btnFlash[button]); }
  // A key case pressed into `box` (in colour `colourBefore`, with the focus), and the text and
  // colour it leaves checked.
  void PressBoxKey(ScreenFrame& s, ui::TextBox& box, const BoxKeyCase& c, uint32_t colourBefore) {
    box.SetText(c.before);
    box.SetForeColor(colourBefore);
    box.SetFocus();
    box.SetSelStart(c.caret);
    if (c.pad)
      PadKey(s, c.keys);
    else
      driver.TypeHere(c.keys);
    EXPECT_EQ(box.Text(), c.text);
    EXPECT_EQ(box.ForeColor(), c.colour);
  }

  // Puts a problem on the open screen as the teacher's dialog does (no NewProblem): the record
  // is cleared, `fill` writes it, the dialog says OK.
  void Give(ExerciseForm& s, std::function<void()> fill) {
    teacherProblem = [fill] {
      gProblem = ProblemRecord{};
      fill();
    };
    s.InputTeacherData();
    teacherProblem = nullptr;
  }

  // The same through the screen's data button, as the teacher does it.
  void GiveByDataButton(ExerciseForm& s, std::function<void()> fill) {
    teacherProblem = [fill] {
      gProblem = ProblemRecord{};
      fill();
    };
    driver.Click(s.btnFlash[kTeacherData]);
    teacherProblem = nullptr;
  }

  // Opens a screen by its window name and runs `play` on it while it is shown.
  template <class Screen>
  void Play(std::string_view window, std::function<void(Screen&)> play) {
    bool played = false;
    driver.ExpectModal(std::string(window), [&](ui::Form& f) {
      played = true;
      play(static_cast<Screen&>(f));
      if (f.Loaded()) f.Unload();
    });
    EXPECT_TRUE(OpenScreen(window));
    EXPECT_TRUE(played) << window << " did not open";
  }

  // Starts action code `code` as the lesson player does (StartActivity, through RunAction) and
  // runs `play` on the screen it opens, which must be `window` (by default the Screen's own).
  template <class Screen>
  void PlayCode(std::string_view code, std::string_view window, std::function<void(Screen&)> play) {
    bool played = false;
    driver.ExpectModal(std::string(window), [&](ui::Form& f) {
      played = true;
      play(static_cast<Screen&>(f));
      if (f.Loaded()) f.Unload();
    });
    StartActivity(code);
    EXPECT_TRUE(played) << code << " did not open " << window;
  }
  template <class Screen>
  void PlayCode(std::string_view code, std::function<void(Screen&)> play) {
    PlayCode<Screen>(code, Screen::kWindowName, std::move(play));
  }

  testing::TestDriver driver;
  std::function<void()> teacherProblem;
  std::vector<std::string> dialogCodes;
  std::string opened, openedCode;
  int openedMode = 0;
};

}  // namespace ard::screentest
