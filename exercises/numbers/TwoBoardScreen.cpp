/*
 * Sets up two boards with the same cell size and limit, and calls NewProblem at most once per
 * screen object.
 */
#include "exercises/numbers/TwoBoardScreen.h"

#include <utility>

#include "problems/NewProblem.h"
#include "state/DispatchState.h"

namespace ard {
namespace {
constexpr int kCellWidth = 850, kCellHeight = 900, kLimit = 20;
}  // namespace

TwoBoardScreen::TwoBoardScreen(std::string name, FrameConfig config, Behaviour behaviour)
    : PictureBoardScreen(std::move(name), config.Counting(ProblemCounting::EveryDrawn), behaviour) {
  // The controls are members, constructed after the base class, so the base constructor could not
  // take them.
  AddBoard(PicDem, imgDem, shOver, kCellWidth, kCellHeight, kLimit);
  AddBoard(picDem1, imgDem1, shOver1, kCellWidth, kCellHeight, kLimit);
}

bool TwoBoardScreen::CountFirstBoard() {
  if (counted_) return false;
  // Set before NewProblem runs, so a nested call returns false.
  counted_ = true;
  NewProblem(gDispatch.CurrentSubCode);
  return true;
}

}  // namespace ard
