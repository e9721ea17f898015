/*
 * Registers the shape exercise screens and supplies two frame configurations and a test whether an
 * object picture can be loaded. The narrow bar's configuration depends on the exercise mode
 * current at the moment of the call.
 */
#include "exercises/numbers/ShapeScreens.h"

#include "exercises/numbers/ShapeSorting.h"
#include "exercises/numbers/frmClickIMG.h"
#include "exercises/numbers/frmDemHinhYC.h"
#include "exercises/numbers/frmGroupIMG.h"
#include "exercises/numbers/frmNhanbietHinh.h"
#include "exercises/numbers/frmPhanLoai.h"
#include "exercises/numbers/frmToMau.h"
#include "exercises/numbers/frmXepHinh.h"
#include "shell/services/Layout.h"

namespace ard {

void RegisterShapeScreens() {
  RegisterExerciseScreen<frmNhanbietHinh>();
  RegisterExerciseScreen<frmPhanLoai>();
  RegisterExerciseScreen<frmClickIMG>();
  RegisterExerciseScreen<frmXepHinh>();
  RegisterExerciseScreen<frmToMau>();
  RegisterExerciseScreen<frmGroupIMG>();
  RegisterExerciseScreen<frmDemHinhYC>();
}

FrameConfig NarrowBarConfig(std::string padMovie) {
  FrameConfig config;
  config.background = 0;
  config.padMovie = std::move(padMovie);
  config.pictureSet = 1;
  const int n = UpperBound(GetButtonMovies(static_cast<int>(CurrentExerciseMode()), 0));
  // With 5 buttons the gap is (7000 - 3750) / 4 = 812 after integer division; a count of 1 or less
  // takes 0, which avoids dividing by zero.
  config.gap = n > 1 ? (7000 - n * 750) / (n - 1) : 0;
  return config;
}

FrameConfig ShapeFrameConfig(int background, std::string padMovie) {
  return {.background = background, .padMovie = std::move(padMovie)};
}

bool ShapePictureShown(int group, int picture) {
  return CommonPicture(numbers::ShapePicturePath(group, picture)) != nullptr;
}

}  // namespace ard
