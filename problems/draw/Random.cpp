#include "problems/draw/Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace ard {
namespace {

struct Source {
  std::mt19937 engine;
  bool seeded = false;
  RandomUnitSource replacement = nullptr;
};

Source& TheSource() {
  static Source s;
  return s;
}

}  // namespace

void SeedRandom(uint32_t seed) {
  Source& s = TheSource();
  s.engine.seed(seed);
  s.seeded = true;
}

void SetRandomUnitSource(RandomUnitSource source) { TheSource().replacement = source; }

double RandomUnit() {
  Source& s = TheSource();
  if (s.replacement) return s.replacement();
  if (!s.seeded) {
    // Seeded once: reseeding from the clock before each draw would repeat values within a tick.
    auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
               std::chrono::system_clock::now().time_since_epoch().count();
    s.engine.seed(static_cast<uint32_t>(now ^ (now >> 32)));
    s.seeded = true;
  }
  // 24 bits make every value a float exactly, as the single-precision draw requires.
  return static_cast<double>(s.engine() >> 8) * (1.0 / 16777216.0);
}

double RandomNumber(double min, double max) {
  double r = RandomUnit();
  return std::floor((max - min + 1) * r + min);
}

}  // namespace ard
