#pragma once
// What the dispatcher needs of the shell, bound at start-up by BindProgram (tests bind fakes).
// The dispatcher owns no window and no score: it reaches them only through these hooks. A hook
// left empty is skipped.
#include <functional>
#include <string>

namespace ard {

struct DispatchHost {
  // Score := 0 and ScoreAtLastReward := 0; the three score-resetting activities call it on their
  // first dispatch only.
  std::function<void()> ResetScore;
  // A message box with an OK button only. An empty title stands for the program's own title.
  std::function<void(const std::string& text, const std::string& title)> ShowMessage;
};

void SetDispatchHost(DispatchHost host);
const DispatchHost& GetDispatchHost();

}  // namespace ard
