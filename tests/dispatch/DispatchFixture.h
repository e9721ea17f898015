#pragma once
// A pupil stand-in for the dispatcher's tests: every exercise screen opens through the fallback
// opener, which records what the screen would see, then either answers No to the continue
// question (the screen unloads and re-dispatches, as the frame does) or closes the screen with
// its close button. Draws come from a script, so every random choice is named by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/DispatchHost.h"
#include "dispatch/Random.h"
#include "dispatch/RunAction.h"
#include "dispatch/ScreenRegistry.h"
#include "state/DispatchState.h"
#include "state/ProgramState.h"

namespace ard::testing_dispatch {

struct Seen {
  std::string screen, subCode, action;
  int counter;
  bool operator==(const Seen&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << s.screen << "(" << s.subCode << ", " << s.action << ", " << s.counter << ")";
}

struct DrawScript {
  std::deque<int> values;
  std::vector<std::pair<int, int>> calls;  // the bounds asked, in order
};

inline DrawScript& Script() {
  static DrawScript script;
  return script;
}

inline int ScriptedRandom(int low, int high) {
  DrawScript& s = Script();
  s.calls.emplace_back(low, high);
  if (s.values.empty()) {
    ADD_FAILURE() << "unscripted draw RandomNumber(" << low << ", " << high << ")";
    return low;
  }
  int v = s.values.front();
  s.values.pop_front();
  EXPECT_TRUE(v >= low && v <= high) << v << " outside [" << low << ", " << high << "]";
  return v;
}

// Real draws from a seeded generator of the test's own, for tests that play many activities rather
// than script each draw (the program binds its one generator instead).
inline std::mt19937& SeededEngine() {
  static std::mt19937 engine;
  return engine;
}
inline int SeededDraw(int low, int high) {
  return high < low ? low : std::uniform_int_distribution<int>(low, high)(SeededEngine());
}
inline void BindSeededDraws(uint32_t seed) {
  SeededEngine().seed(seed);
  SetDispatchRandomSource(&SeededDraw);
}

class DispatchTest : public ::testing::Test {
 protected:
  std::vector<Seen> seen;
  std::vector<std::string> events;  // "open X" / "close X", in order
  std::vector<std::pair<std::string, std::string>> messages;
  int scoreResets = 0;
  int nosLeft = 0;  // No answers still to give; then the pupil closes the screen
  int depth = 0, maxDepth = 0;
  std::function<void()> onLoad;  // what a screen does when it loads, after the record is taken

  void SetUp() override {
    ResetProgramState();
    ResetScreenRegistry();
    Script() = DrawScript{};
    SetDispatchRandomSource(&ScriptedRandom);
    SetDispatchHost(DispatchHost{
        .ResetScore = [this] { ++scoreResets; },
        .ShowMessage = [this](const std::string& text, const std::string& title) {
          messages.emplace_back(text, title);
        },
    });
    SetFallbackScreenOpener([this](std::string_view name) { Screen(std::string(name)); });
  }

  void TearDown() override {
    EXPECT_TRUE(Script().values.empty()) << Script().values.size() << " scripted draws left over";
    SetDispatchRandomSource(nullptr);
    SetDispatchHost({});
    ResetScreenRegistry();
  }

  void Screen(const std::string& name) {
    maxDepth = std::max(maxDepth, ++depth);
    events.push_back("open " + name);
    seen.push_back({name, gDispatch.CurrentSubCode, gDispatch.CurrentAction, gDispatch.VariantCounter});
    gDispatch.StayInForm = true;  // every screen's load
    if (onLoad) onLoad();
    if (nosLeft > 0) {
      --nosLeft;
      gDispatch.StayInForm = false;  // the pupil's No to the continue question
      events.push_back("close " + name);
      RunAction(gDispatch.CurrentAction, true);  // the frame unloads the screen and re-dispatches
    } else {
      events.push_back("close " + name);  // the close button: no re-dispatch
    }
    --depth;
  }

  void Draws(const std::vector<int>& values) {
    Script().values.insert(Script().values.end(), values.begin(), values.end());
  }

  // Starts the activity as the lesson player does and answers No `nos` times.
  void Play(const std::string& code, int nos, const std::vector<int>& draws = {}) {
    Draws(draws);
    nosLeft = nos;
    StartActivity(code);
  }

  std::vector<std::string> Screens() const {
    std::vector<std::string> out;
    for (const Seen& s : seen) out.push_back(s.screen);
    return out;
  }
  std::vector<std::string> SubCodes() const {
    std::vector<std::string> out;
    for (const Seen& s : seen) out.push_back(s.subCode);
    return out;
  }
};

}  // namespace ard::testing_dispatch
