#pragma once
// The one source of random whole numbers for every generator, launcher and screen.
#include <cstdint>

namespace ard {

// A whole number drawn uniformly from [min, max] by floor((max - min + 1) * r + min), with r a
// single-precision uniform value in [0, 1). Crossed and fractional bounds follow that formula as
// it stands (RandomNumber(3, 1) gives 2 or 3; RandomNumber(1, 2.5) can give 3).
double RandomNumber(double min, double max);

// Seeds the process-wide generator. Without a call it is seeded once from the clock at first use.
void SeedRandom(uint32_t seed);

// The next single-precision uniform value in [0, 1) (24 random bits), widened to double.
double RandomUnit();

// Tests replace the generator's values with their own sequence (nullptr restores it), to check a
// draw against the exact value of r it was made with.
using RandomUnitSource = double (*)();
void SetRandomUnitSource(RandomUnitSource source);

}  // namespace ard
