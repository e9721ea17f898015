#include "dispatch/Random.h"

#include <stdexcept>

namespace ard {
namespace {

RandomSource gSource = nullptr;

}  // namespace

int DispatchRandom(int low, int high) {
  if (!gSource) throw std::logic_error("DispatchRandom: no random source bound (BindProgram binds the program's)");
  return gSource(low, high);
}

void SetDispatchRandomSource(RandomSource source) { gSource = source; }

}  // namespace ard
