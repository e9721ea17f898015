/*
 * Builds the frame settings, number style and button spacing that the decimal screens have in
 * common.
 */
#include "exercises/fractions/DecimalLook.h"

#include "platform/ui/Label.h"
#include "shell/services/Layout.h"
#include "worksheets/WorksheetLook.h"
#include "shell/frame/ScreenLook.h"

namespace ard::decimals {

FrameConfig DecimalConfig(int background, const std::string& pad, std::optional<int> gap) {
  return {.background = background, .padMovie = pad, .gap = gap, .wrongColor = kWrongText};
}

ui::FontSpec NumberFont() { return arith::DigitFont(kDigitFace, 20.25); }

void NumberText(ui::Control& c, const LayoutRow& row) {
  // A reference cast, so a control that is not a Label throws std::bad_cast.
  auto& label = dynamic_cast<ui::Label&>(c);
  StyleLabel(label, row.size, row.colour);
  label.SetFont(NumberFont());
}

int SpanGap(int span) {
  const int n = UpperBound(GetButtonMovies(static_cast<int>(CurrentExerciseMode()), 0));
  // n buttons have n - 1 gaps, so fewer than two would divide by zero: span 5000 with 4 buttons
  // gives 2000 / 3 = 666.
  return n > 1 ? (span - n * 750) / (n - 1) : 0;
}

}  // namespace ard::decimals
