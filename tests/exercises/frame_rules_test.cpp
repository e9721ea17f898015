// The frame's rules, held on every registered exercise screen as a pupil plays it: a check is
// counted once and scores only when right, its feedback shows with the pad hidden, Check and Help
// rest after it, keys typed into the answer boxes are lost while the feedback picture shows, the
// feedback goes with Reset and with the next problem, a right answer brings the reward when it is
// due, the hint costs what the screen says it costs and nothing else does, Continue scores an
// answer that was never checked without showing anything, and the continue question comes after
// ProblemsBeforeAsk problems.
//
// Each screen is answered as any screen is (tests/support/ScreenAnswers.h): its hint and its
// expected answers fill the boxes, one mistake makes the answer wrong. A screen whose answer is
// not typed into boxes (drawn, dragged, chosen) is not reached that way and is left to its own
// tests; the screens reached are printed.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "tests/support/ScreenAnswers.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest::framerules {
namespace {

constexpr uint32_t kSeed = 11;
constexpr int kStartScore = 20;
constexpr int kMostHints = 60;

// What an exercise screen keeps to itself, asked the way the frame asks it.
struct FormInside : ExerciseForm {
  static int HintCostOf(const ExerciseForm& s) { return (s.*(&FormInside::HintCost))(); }
};

bool FeedbackShows(const ScreenFrame& s) { return s.imgWR.Visible() || s.swfWR.Visible(); }

// Check and Help out of use: their buttons hidden, their inert pictures shown.
bool CheckAndHelpRest(ScreenFrame& s) {
  for (int j = 1; j <= 2; ++j) {
    const movie::Movie* button = s.btnFlash.Find(j + 1);
    const ui::Image* picture = s.imgButton.Find(j);
    if ((button && button->Visible()) || (picture && !picture->Visible())) return false;
  }
  return true;
}

class FrameRules : public ScreenFixture {
 protected:
  // Opens every registered exercise screen in pupil practice and runs `play` on it while it is
  // shown; the reward window is counted (rewards) and closed whenever it opens. With `only`, the
  // screens named there.
  void OnEveryScreen(const std::function<void(ExerciseForm&)>& play, const std::vector<std::string>* only = nullptr) {
    StartScreens(kSeed, &RegisterExerciseScreens);
    const std::vector<std::string> names = RegisteredExerciseScreens();
    ASSERT_FALSE(names.empty());
    driver.SetIdleHandler([this](ui::Form& f) {
      if (f.Name() != "frmThuong") return false;
      rewards += 1;
      f.Unload();
      return true;
    });
    for (const std::string& name : names) {
      if (only && std::find(only->begin(), only->end(), name) == only->end()) continue;
      SCOPED_TRACE(name);
      StartScreens(kSeed, &RegisterExerciseScreens);
      gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
      gSettings.GiftDisplay = true;
      gSettings.RewardPoints = 1000;
      gSettings.ShowSolutionFlag = true;
      gSettings.FeedbackStyle = 1;
      gSettings.ProblemsBeforeAsk = 1000;
      gFrame = FrameFlags{};
      gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
      current = name;
      driver.ExpectModal(name, [&](ui::Form& f) {
        if (auto* s = dynamic_cast<ExerciseForm*>(&f)) {
          rewards = 0;
          padAtOpen = s->swfdayso.Visible();
          play(*s);
        }
        if (f.Loaded()) f.Unload();
      });
      OpenScreen(name);
    }
    driver.SetIdleHandler(nullptr);
  }

  // The open screen with its right answer in its boxes and the score at kStartScore; false when
  // the screen is not answered through its boxes. The answer comes from the expected answers, or
  // with `hints` from the hint first (a hinted answer scores nothing on some screens).
  bool AnswerRight(ExerciseForm& s, int hints = 0) {
    if (!FillRightAnswers(driver, s, hints) || !s.Loaded()) return false;
    gScore.Score = kStartScore;
    gScore.ScoreAtLastReward = 0;
    return true;
  }
  bool AnswerWrong(ExerciseForm& s) { return AnswerRight(s) && (wrongBox = MistypeOne(s)) != nullptr; }
  // A right answer (through the hint when `hinted`) or a wrong one (never through the hint).
  bool Answer(ExerciseForm& s, bool right, bool hinted) {
    return right ? AnswerRight(s, hinted ? kMostHints : 0) : !hinted && AnswerWrong(s);
  }

  void PressFace(ExerciseForm& s, std::string_view face, int index) {
    if (movie::Movie* b = ButtonWithFace(s, face))
      driver.Click(*b);
    else
      s.ButtonPress(index);
  }
  void Check(ExerciseForm& s) { PressFace(s, "btncheck.swf", kCheck); }
  void Continue(ExerciseForm& s) { PressFace(s, "btncontinue.swf", kContinue); }

  // The reward is due at the next right answer.
  static void RewardDueAtNextRight() {
    gSettings.RewardPoints = 30;
    gScore.ScoreAtLastReward = gScore.Score + gScore.PointsPerRight - gSettings.RewardPoints;
  }

  void Reached(bool reached) { (reached ? reachedScreens : unreachedScreens).push_back(current); }
  // Plays `play` on every screen answered from its expected answers (hinted = false), then once
  // more on the screens it did not reach, answered through their hints (hinted = true).
  void WithoutThenWithHints(const std::function<void(ExerciseForm&, bool hinted)>& play) {
    OnEveryScreen([&](ExerciseForm& s) { play(s, false); });
    const std::vector<std::string> left = unreachedScreens;
    unreachedScreens.clear();
    OnEveryScreen([&](ExerciseForm& s) { play(s, true); }, &left);
  }
  // WithoutThenWithHints once with a right answer and once with a wrong one, each printed as `what`.
  void RightAndWrong(const std::string& what, const std::function<void(ExerciseForm&, bool right, bool hinted)>& play) {
    for (bool right : {true, false}) {
      reachedScreens.clear();
      unreachedScreens.clear();
      WithoutThenWithHints([&](ExerciseForm& s, bool hinted) { play(s, right, hinted); });
      PrintReached((what + (right ? ", right" : ", wrong")).c_str());
    }
  }
  void PrintReached(const char* what) const {
    std::printf("%s: %zu screens reached, %zu not:", what, reachedScreens.size(), unreachedScreens.size());
    for (const std::string& name : unreachedScreens) std::printf(" %s", name.c_str());
    std::printf("\n");
  }

  int rewards = 0;
  int keysTried = 0;
  ui::TextBox* wrongBox = nullptr;  // the box AnswerWrong put its mistake in
  bool padAtOpen = false;  // the screen showed its pad on its first problem
  std::string current;
  std::vector<std::string> reachedScreens, unreachedScreens;
};

// A wrong check: counted, no points, the solution of the wrong box shown with the wrong feedback,
// the pad hidden, Check and Help at rest, keys typed into an answer box lost while the picture
// shows; Reset takes the feedback away and gives the boxes their keys back.
TEST_F(FrameRules, WrongCheckIsCountedWithoutPointsAndItsFeedbackHoldsTheKeys) {
  OnEveryScreen([&](ExerciseForm& s) {
    const bool reached = AnswerWrong(s);
    Reached(reached);
    if (!reached) return;
    const auto& boxes = FrameInside::Boxes(s);
    const size_t mistyped = static_cast<size_t>(std::find(boxes.begin(), boxes.end(), wrongBox) - boxes.begin());
    // A box that took keys before the check (a screen may lock boxes that are not to be typed).
    auto freeBox =
        std::find_if(boxes.begin(), boxes.end(), [](const ui::TextBox* b) { return OpenBox(b) && !b->Locked(); });
    ui::TextBox* typedInto = freeBox == boxes.end() ? nullptr : *freeBox;
    RewardDueAtNextRight();
    Check(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at a wrong check";
    EXPECT_EQ(gScore.Score, kStartScore) << "a wrong check changed the score";
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(FeedbackShows(s)) << "no feedback after a wrong check with the solution shown";
    const auto& labels = FrameInside::SolutionLabels(s);
    if (mistyped < labels.size() && labels[mistyped] && !labels[mistyped]->Caption().empty()) {
      EXPECT_TRUE(labels[mistyped]->Visible()) << "the solution of the wrong box is not shown";
    }
    EXPECT_FALSE(s.swfdayso.Visible()) << "the pad shows beside the feedback";
    EXPECT_TRUE(CheckAndHelpRest(s)) << "Check and Help still in use after the check";
    EXPECT_EQ(rewards, 0) << "a reward for a wrong answer";
    if (!s.imgWR.Visible() || !OpenBox(typedInto)) typedInto = nullptr;
    if (typedInto) {
      const std::string before = typedInto->Text();
      driver.Type(*typedInto, "7");
      EXPECT_EQ(typedInto->Text(), before) << typedInto->Name() << "(" << typedInto->Index()
                                           << ") took a key under the feedback";
      keysTried += 1;
    }
    PressFace(s, "btnreset.swf", kReset);
    EXPECT_FALSE(FeedbackShows(s)) << "the feedback stays after Reset";
    if (typedInto) {
      EXPECT_FALSE(typedInto->Locked()) << "the box still holds its keys after Reset";
    }
    EXPECT_EQ(gScore.Score, kStartScore) << "Reset changed the score";
  });
  PrintReached("wrong check");
  std::printf("a key typed under the feedback picture on %d screens\n", keysTried);
}

// A right check: counted, the points once, the right feedback with the pad hidden, Check and Help
// at rest and the reward when it is due (unless the screen's reward waits for Continue); the next
// problem takes the feedback away and starts a new count.
TEST_F(FrameRules, RightCheckScoresOnceWithFeedbackAndRewardAndTheNextProblemClearsIt) {
  WithoutThenWithHints([&](ExerciseForm& s, bool hinted) {
    if (!Answer(s, true, hinted)) return Reached(false);
    RewardDueAtNextRight();
    Check(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at a right check";
    if (!gScore.LastCheckRight) return Reached(false);  // the boxes alone do not hold its answer
    Reached(true);
    // A screen may give nothing for an answer its hint gave; the frame gives the points once or not.
    const bool scored = gScore.Score == kStartScore + gScore.PointsPerRight;
    if (!hinted || !scored) {
      EXPECT_EQ(gScore.Score, kStartScore + (hinted ? 0 : gScore.PointsPerRight));
    }
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_TRUE(FeedbackShows(s)) << "no feedback after a right check";
    EXPECT_FALSE(s.swfdayso.Visible()) << "the pad shows beside the feedback";
    EXPECT_TRUE(CheckAndHelpRest(s)) << "Check and Help still in use after the check";
    EXPECT_EQ(rewards, s.Config.rewardAtCheck && scored ? 1 : 0) << "the reward due at a right check";
    const int score = gScore.Score;
    Continue(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at Continue";
    EXPECT_EQ(gScore.Score, score) << "Continue after a check changed the score";
    EXPECT_EQ(gScore.CheckCount, 0) << "the next problem kept the check count";
    EXPECT_FALSE(FeedbackShows(s)) << "the feedback stays on the next problem";
    if (padAtOpen) {
      EXPECT_TRUE(s.swfdayso.Visible()) << "the pad stays hidden on the next problem";
    }
  });
  PrintReached("right check");
}

// Without LockButtonsAfterCheck, Check and Help stay in use after a check, right or wrong.
TEST_F(FrameRules, CheckAndHelpStayInUseWithoutTheLock) {
  RightAndWrong("no lock", [&](ExerciseForm& s, bool right, bool hinted) {
    gFrame.LockButtonsAfterCheck = false;
    const movie::Movie* check = ButtonWithFace(s, "btncheck.swf");
    const movie::Movie* help = ButtonWithFace(s, "btnhelp.swf");
    if (!check || !help || !Answer(s, right, hinted)) return Reached(false);
    Check(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at a check";
    if (gScore.LastCheckRight != right) return Reached(false);
    Reached(true);
    EXPECT_TRUE(check->Visible()) << "Check out of use after the check";
    EXPECT_TRUE(help->Visible()) << "Help out of use after the check";
  });
}

// The hint costs HintCost points while there are any, charged once by the frame: pressing Help
// takes exactly that, and at a score of 0 nothing.
TEST_F(FrameRules, HintCostsWhatTheScreenSaysOnce) {
  OnEveryScreen([&](ExerciseForm& s) {
    const bool reached = ButtonWithFace(s, "btnhelp.swf") != nullptr;
    Reached(reached);
    if (!reached) return;
    gScore.HintPenalty = 3;
    gScore.Score = kStartScore;
    const int cost = FormInside::HintCostOf(s);
    PressFace(s, "btnhelp.swf", kHint);
    EXPECT_EQ(gScore.Score, kStartScore - cost) << "the hint's charge is not its HintCost";
    if (!s.Loaded() || !ButtonWithFace(s, "btnhelp.swf")) return;
    gScore.Score = 0;
    PressFace(s, "btnhelp.swf", kHint);
    EXPECT_EQ(gScore.Score, 0) << "the hint charged a score of 0";
  });
  PrintReached("hint");
}

// Continue finds an answer that was never checked and scores it silently: the points for a right
// one (with the reward when due), none for a wrong one, no feedback either way.
TEST_F(FrameRules, ContinueScoresAnUncheckedAnswerSilently) {
  RightAndWrong("continue", [&](ExerciseForm& s, bool right, bool hinted) {
    if (!Answer(s, right, hinted)) return Reached(false);
    RewardDueAtNextRight();
    Continue(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at Continue";
    if (right && !gScore.LastCheckRight) return Reached(false);  // not judged right from its boxes
    Reached(true);
    const bool scored = gScore.Score == kStartScore + gScore.PointsPerRight;
    if (!(right && hinted && !scored)) {
      EXPECT_EQ(gScore.Score, kStartScore + (right ? gScore.PointsPerRight : 0));
    }
    EXPECT_EQ(rewards, scored ? 1 : 0) << "the reward due at Continue";
    EXPECT_FALSE(FeedbackShows(s)) << "feedback at Continue";
    EXPECT_EQ(gScore.CheckCount, 0);
  });
}

// The continue question comes at the Continue press that finds more than ProblemsBeforeAsk
// problems; No closes the screen.
TEST_F(FrameRules, ContinueQuestionAfterProblemsBeforeAsk) {
  OnEveryScreen([&](ExerciseForm& s) {
    const movie::Movie* next = ButtonWithFace(s, "btncontinue.swf");
    Reached(next != nullptr);
    if (!next) return;
    gSettings.ProblemsBeforeAsk = 3;
    ContinueUntilTheQuestion(s, next->Index());
  });
  PrintReached("continue question");
}

}  // namespace
}  // namespace ard::screentest::framerules
