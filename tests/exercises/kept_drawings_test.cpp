// The store of rasters spares the image library every picture it holds: every registered screen,
// opened on the same problems a second time as a later run opens it (nothing of the first kept
// in memory), shown at the program's window sizes, reads each of its drawings and bitmaps back
// from the store and neither rasterises a drawing nor decodes a file.
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "platform/render/Png.h"
#include "platform/ui/ImageCodec.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RasterStore.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {
namespace {

constexpr uint32_t kSeed = 11;
// The window as the program opens it, and maximised on a 1280 x 1024 screen.
constexpr SDL_Point kWindows[] = {{1024, 768}, {1280, 1024}};

class KeptDrawings : public ScreenFixture {
 protected:
  // Opens every screen on its first problem, shows it in each window and closes it; the pictures
  // the image library made for each screen, by name.
  std::map<std::string, uint64_t> OpenEvery(const std::vector<std::string>& names) {
    std::map<std::string, uint64_t> drawn;
    for (const std::string& name : names) {
      StartScreens(kSeed, &RegisterExerciseScreens);
      gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
      gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
      const uint64_t before = ui::image::Decodes();
      driver.ExpectModal(name, [&](ui::Form& f) {
        for (const SDL_Point& w : kWindows) SDL_FreeSurface(render::RenderWorkAreaInWindow(w.x, w.y));
        if (f.Loaded()) f.Unload();
      });
      OpenScreen(name);
      drawn[name] = ui::image::Decodes() - before;
      ui::ClearPictureCache();
    }
    return drawn;
  }
};

size_t StoreEntries() {
  size_t n = 0;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(ui::raster_store::Folder(), ec)) n += e.path().extension() == ".raster";
  return n;
}

TEST_F(KeptDrawings, ASecondOpeningMakesNoPictureTheStoreHolds) {
  StartScreens(kSeed, &RegisterExerciseScreens);
  const std::vector<std::string> names = RegisteredExerciseScreens();
  ASSERT_FALSE(names.empty());
  const std::map<std::string, uint64_t> first = OpenEvery(names);
  uint64_t madeFirst = 0;
  for (const auto& [name, n] : first) madeFirst += n;
  ASSERT_GT(madeFirst, 0u) << "the first opening made no picture: the store was not empty";
  const size_t entries = StoreEntries();
  const std::map<std::string, uint64_t> second = OpenEvery(names);
  std::ostringstream again;
  for (const auto& [name, n] : second)
    if (n) again << " " << name << " (" << n << ")";
  EXPECT_EQ(again.str(), "") << "made again with the store holding them";
  EXPECT_EQ(StoreEntries(), entries) << "the second opening kept rasters the first did not";
}

}  // namespace
}  // namespace ard::screentest
