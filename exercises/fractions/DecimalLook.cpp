#include "exercises/fractions/DecimalLook.h"

#include "shell/services/Layout.h"

namespace ard::decimals {

FrameConfig DecimalConfig(int background, const std::string& pad, int gapSpan) {
  FrameConfig config;
  config.background = background;
  config.padMovie = pad;
  config.pictureSet = 1;
  config.wrongColor = kWrongText;
  config.gapSpan = gapSpan;
  return config;
}

int SpanGap(int span) {
  const int n = UpperBound(GetButtonMovies(static_cast<int>(CurrentExerciseMode()), 0));
  return n > 1 ? (span - n * 750) / (n - 1) : 0;
}

}  // namespace ard::decimals
