#include "dispatch/RunAction.h"

#include <string>
#include <utility>
#include <vector>

#include "dispatch/ActionTable.h"
#include "dispatch/DispatchHost.h"
#include "dispatch/Random.h"
#include "dispatch/ScreenRegistry.h"
#include "state/DispatchState.h"

namespace ard {
namespace {

struct Request {
  std::string code;
  bool stay;
  std::string screen;  // a hand-over: this screen opens, no launcher runs
};

struct Run {
  bool active = false;  // an outermost RunAction is running its loop
  int depth = 0;
  std::vector<Request> raised;  // calls made by the screens of the launcher now running
};

Run gRun;

void ShowScreen(std::string_view name) {
  ++gRun.depth;
  OpenScreen(name);
  --gRun.depth;
}

void Store(std::string_view subCode, std::string_view action) {
  gDispatch.CurrentSubCode.assign(subCode);
  gDispatch.CurrentAction.assign(action);
}

// VariantCounter + 1, back to 1 past the period.
size_t Advance(size_t period) {
  int next = gDispatch.VariantCounter + 1;
  if (next > static_cast<int>(period) || next < 1) next = 1;
  gDispatch.VariantCounter = static_cast<int16_t>(next);
  return static_cast<size_t>(next);
}

void Alternate(const Alternator& alternator) {
  ShowScreen(Advance(2) == 1 ? alternator.first : alternator.second);
}

void Perform(std::string_view caseText, int earlyCoin) {
  Outcome outcome;
  if (!DrawOutcome(caseText, earlyCoin, outcome)) return;
  gDispatch.CurrentSubCode = std::move(outcome.subCode);
  if (outcome.alternator)
    Alternate(*outcome.alternator);
  else
    ShowScreen(outcome.screen);
}

void Draw(const VariantList& list) {
  size_t n = list.cases.size();
  size_t c = n > 1 ? static_cast<size_t>(DispatchRandom(1, static_cast<int>(n))) : 1;
  if (c < 1 || c > n) c = 1;
  Perform(list.cases[c - 1], 0);
}

void Review(const VariantList& list) {
  size_t n = list.cases.size();
  size_t c;
  int coin = 0;
  if (list.flags & kTurnRule) {
    c = Advance(n);
  } else {
    c = static_cast<size_t>(DispatchRandom(1, static_cast<int>(n)));
    if (c < 1 || c > n) c = 1;
    if (list.flags & kEarlyCoin) coin = DispatchRandom(1, 2) == 2 ? 2 : 1;
    if (list.flags & kStoresCase) gDispatch.VariantCounter = static_cast<int16_t>(c);
  }
  Perform(list.cases[c - 1], coin);
}

void Launch(const ActionRow& row, bool stay) {
  const VariantList* list = nullptr;
  if (row.kind != LaunchKind::Single && row.kind != LaunchKind::Alternating) {
    list = FindVariantList(row.code);
    if (!list || list->cases.empty()) return;
  }
  switch (row.kind) {
    case LaunchKind::Single:
      if (!stay) return;
      // A run launcher stores its stem followed by its digit: the row's own code.
      Store(row.subCode.empty() ? row.code : row.subCode, row.code);
      ShowScreen(row.target);
      break;
    case LaunchKind::Alternating: {
      const Alternator* alternator = FindAlternator(row.target);
      if (!alternator) return;
      if (stay) {
        Store(row.subCode.empty() ? row.code : row.subCode, row.code);
        if (row.flags & kResetsScore) {
          const DispatchHost& host = GetDispatchHost();
          if (host.ResetScore) host.ResetScore();
        }
      }
      Alternate(*alternator);
      break;
    }
    case LaunchKind::Rotating:
      if (stay) gDispatch.CurrentAction.assign(row.code);
      Perform(list->cases[Advance(list->cases.size()) - 1], 0);
      break;
    case LaunchKind::RandomAgain:
      if (stay) gDispatch.CurrentAction.assign(row.code);
      Draw(*list);
      break;
    case LaunchKind::RandomOnce:
      if (!stay) return;
      gDispatch.CurrentAction.assign(row.code);
      Draw(*list);
      break;
    case LaunchKind::Review:
      if (stay) gDispatch.CurrentAction.assign(row.code);
      Review(*list);
      break;
  }
}

void Unknown(const std::string& code) {
  const DispatchHost& host = GetDispatchHost();
  if (host.ShowMessage) host.ShowMessage("Action = " + code + " chua co trong danh sach.", "");
}

}  // namespace

namespace {

// The outermost call's loop: runs `first` and everything its screens raise, each at the level of
// the screen that raised it.
void RunRequests(Request first) {
  struct Guard {
    ~Guard() {
      gRun.active = false;
      gRun.depth = 0;
      gRun.raised.clear();
    }
  } guard;
  gRun.active = true;

  // Last element runs next; what a launcher's screens raised goes on top, first call topmost.
  std::vector<Request> pending;
  pending.push_back(std::move(first));
  while (!pending.empty()) {
    Request next = std::move(pending.back());
    pending.pop_back();
    gRun.raised.clear();
    if (!next.screen.empty()) {
      ShowScreen(next.screen);
    } else {
      const ActionRow* row = FindAction(next.code);
      if (!row) {
        Unknown(next.code);
        continue;
      }
      Launch(*row, next.stay);
    }
    for (auto it = gRun.raised.rbegin(); it != gRun.raised.rend(); ++it) pending.push_back(std::move(*it));
    gRun.raised.clear();
  }
}

void Raise(Request request) {
  if (gRun.active) {
    gRun.raised.push_back(std::move(request));
    return;
  }
  RunRequests(std::move(request));
}

}  // namespace

void RunAction(std::string_view code, bool /*flag*/) {
  // The code may be CurrentAction itself, which the launcher overwrites: take a copy first.
  Raise(Request{std::string(code), gDispatch.StayInForm, {}});
}

void HandOverScreen(std::string_view windowName) {
  if (windowName.empty()) return;
  Raise(Request{{}, gDispatch.StayInForm, std::string(windowName)});
}

void StartActivity(std::string_view code) {
  // Trim as the starters do: blanks only.
  while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
  while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
  gDispatch.StayInForm = true;
  gDispatch.VariantCounter = 0;
  RunAction(code, true);
}

int DispatchDepth() { return gRun.depth; }

}  // namespace ard
