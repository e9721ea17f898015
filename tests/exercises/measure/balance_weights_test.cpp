// The weights of the two-pan balance carry their values as written digits: the white marks on
// each weight, cropped and laid on a grid, cover what the program's own font writes for the value.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/measure/Balance.h"
#include "exercises/measure/Litres.h"
#include "platform/files/Paths.h"
#include "platform/render/Png.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Ui.h"

namespace ard::measuretest {
namespace {

// A mask of marks, cropped to what it covers and spread over a square grid of kWeightCells a side.
constexpr int kWeightCells = 24;
struct WeightMarks {
  std::vector<bool> cells;
  double shape = 0;  // width / height of what is marked
};

template <class IsMark>
WeightMarks WeightMarksOf(const SDL_Surface* s, IsMark isMark) {
  auto at = [&](int x, int y) {
    const uint32_t v = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
    return isMark((v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  };
  int l = s->w, t = s->h, r = -1, b = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (at(x, y)) {
        l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
      }
  WeightMarks m;
  if (r < 0) return m;
  m.shape = static_cast<double>(r - l + 1) / (b - t + 1);
  for (int cy = 0; cy < kWeightCells; ++cy)
    for (int cx = 0; cx < kWeightCells; ++cx) {
      const int w = r - l + 1, h = b - t + 1;
      const int x0 = l + w * cx / kWeightCells, x1 = std::max(x0 + 1, l + w * (cx + 1) / kWeightCells);
      const int y0 = t + h * cy / kWeightCells, y1 = std::max(y0 + 1, t + h * (cy + 1) / kWeightCells);
      int on = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) on += at(x, y) ? 1 : 0;
      m.cells.push_back(2 * on >= (x1 - x0) * (y1 - y0));
    }
  return m;
}

// The part of the cells marked in both that are marked in either.
double WeightMarksOverlap(const WeightMarks& a, const WeightMarks& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.cells.size() && i < b.cells.size(); ++i) {
    both += a.cells[i] && b.cells[i];
    either += a.cells[i] || b.cells[i];
  }
  return either == 0 ? 0 : static_cast<double>(both) / either;
}

TEST(BalanceWeights, EachWeightShowsItsValueInWrittenDigits) {
  ui::App::Get().Reset();
  files::SetAppPath(ARDELUNE_APP_DIR);
  for (int unit : {0, 1}) {
    const std::vector<int> values = balance::WeightValues(unit);
    for (int i = 0; i < 3; ++i) {
      const std::string value = std::to_string(values[static_cast<size_t>(i)]);
      SCOPED_TRACE(value);
      const std::string file = "quacan" + std::to_string(i) + (unit == 1 ? "g.gif" : ".gif");
      const ui::PicturePtr weight = ui::LoadPicture(litres::PicturePath(file));
      ASSERT_NE(weight, nullptr) << file;
      // The white marks on the weight's dark body.
      const WeightMarks drawn = WeightMarksOf(weight->Raster(300, 300), [](int a, int r, int g, int b) {
        return a > 200 && r > 200 && g > 200 && b > 200;
      });
      // The value as the program's bold face writes it, white on black.
      ui::Form sheet("frmDigits");
      sheet.SetBorderStyle(0);
      sheet.SetBackColor(0x000000);
      sheet.Move(0, 0, 6000, 2400);
      ui::Label digits(&sheet, "lblDigits");
      digits.SetFont({"Kestrova Sans Serif", 72, true});
      digits.SetForeColor(0xFFFFFF);
      digits.SetBackStyle(0);
      digits.SetAutoSize(true);
      digits.Move(300, 300);
      digits.SetCaption(value);
      SDL_Surface* written = render::RenderForm(sheet);
      ASSERT_NE(written, nullptr);
      const WeightMarks font = WeightMarksOf(written, [](int, int r, int, int) { return r > 128; });
      SDL_FreeSurface(written);
      ASSERT_FALSE(drawn.cells.empty()) << "no digits on " << file;
      EXPECT_NEAR(drawn.shape, font.shape, 0.12 * font.shape) << "the digits' proportions";
      EXPECT_GT(WeightMarksOverlap(drawn, font), 0.8) << "the marks are not the digits of " << value;
    }
  }
}

}  // namespace
}  // namespace ard::measuretest
