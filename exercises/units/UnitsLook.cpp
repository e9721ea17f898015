#include "exercises/units/UnitsLook.h"

namespace ard::units {

FrameConfig UnitsConfig(int background, const std::string& pad, uint32_t wrongColor) {
  FrameConfig config;
  config.background = background;
  config.padMovie = pad;
  config.pictureSet = 1;
  config.wrongColor = wrongColor;
  return config;
}

}  // namespace ard::units
