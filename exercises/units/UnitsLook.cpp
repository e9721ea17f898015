/*
 * Bundles a background index, a pad movie and a wrong-answer colour into frame settings.
 */
#include "exercises/units/UnitsLook.h"

namespace ard::units {

FrameConfig UnitsConfig(int background, const std::string& pad, uint32_t wrongColor) {
  return {.background = background, .padMovie = pad, .wrongColor = wrongColor};
}

}  // namespace ard::units
