#pragma once
// Set-up of the tests that play the template word-problem screens: the program folder, a seeded
// generator, the screens registered, their teacher dialogs, pictures of what they show, and the
// regular-expression-free helpers that read the numbers back out of a story.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/wordproblems/WordProblemScreens.h"
#include "tests/support/ScreenFixture.h"

namespace ard::wordtest {

using namespace screentest;

// The whole numbers of a text, in their order ("1/<D>" gives its D; "3A" gives 3).
inline std::vector<int64_t> NumbersIn(std::string_view text) {
  std::vector<int64_t> out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    int64_t v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0');
    out.push_back(v);
  }
  return out;
}

inline bool Contains(const std::vector<int64_t>& list, int64_t n) {
  for (int64_t v : list)
    if (v == n) return true;
  return false;
}

class WordTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(35, &RegisterWordProblemScreens, {"frmInputTinhtoanDL", "frmInputClock"});
    gSettings.GiftDisplay = false;
  }

  template <class Screen>
  void Play(std::function<void(Screen&)> play, int mode = 1) {
    gActivity.ExerciseMode = static_cast<short>(mode);
    ScreenFixture::Play<Screen>(Screen::kWindowName, std::move(play));
  }

  void Png(const ui::Form& f, const std::string& name) {
    EXPECT_TRUE(render::WriteFormPng(f, (Pictures() / (name + ".png")).string())) << name;
  }

  // Continue until the continue question, which No answers: the screen closes and hands the
  // activity back.
  void ContinueUntilTheQuestion(ExerciseForm& s) {
    for (int guard = 0; guard < 10 && s.Loaded() && gScore.ProblemCount <= gSettings.ProblemsBeforeAsk; ++guard) {
      Press(s, kContinue);
    }
    bool asked = false;
    driver.ExpectModal("Dialog", [&](ui::Form& d) {
      asked = true;
      driver.Click(d, "cmdKhong");
    });
    Press(s, kContinue);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(s.Loaded());
  }
};

}  // namespace ard::wordtest
