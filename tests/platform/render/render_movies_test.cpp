// Every movie stand-in of the program data, painted by the renderer: each draws inside its
// control; a missing movie leaves the control empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/movie/Movie.h"
#include "platform/movie/MovieTable.h"
#include "platform/render/Painter.h"
#include "platform/render/Png.h"
#include "platform/render/View.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/Ui.h"
#include "tests/platform/render/RenderSupport.h"

using namespace ard::ui;
using namespace rendertest;
namespace fs = std::filesystem;

namespace {

constexpr int P(int px) { return px * kTwipsPerPixel; }
// At five columns a full row is 5 * 160 = 800 pixels wide, and a form grows only downwards with
// the number of movies.
constexpr int kCellW = 160, kCellH = 120, kColumns = 5;
const Rgb kMagenta{255, 0, 255};  // a form colour no stand-in draws

struct MovieFolder {
  std::string folder;
  std::vector<std::string> movies;
};

// Yields one entry per folder that holds a movies.txt, even when its table parses to no movies.
// Only the folder's last path component is kept, so callers rebuild the full path themselves.
std::vector<MovieFolder> AllMovies() {
  std::vector<MovieFolder> out;
  const fs::path flash = fs::path(ARDELUNE_APP_DIR) / "Common" / "Flash";
  std::vector<fs::path> tables;
  for (const auto& entry : fs::directory_iterator(flash))
    if (fs::exists(entry.path() / "movies.txt")) tables.push_back(entry.path());
  // Directory iteration has no defined order; sorting keeps the order of the forms and failures
  // the same between runs.
  std::sort(tables.begin(), tables.end());
  for (const fs::path& dir : tables) {
    std::ifstream in(dir / "movies.txt");
    std::stringstream text;
    text << in.rdbuf();
    MovieFolder f{dir.filename().string(), {}};
    for (const auto& spec : ard::movie::ParseMovieTable(text.str(), dir)) f.movies.push_back(spec.name);
    out.push_back(std::move(f));
  }
  return out;
}

}  // namespace

TEST(RenderMovies, EveryStandInDrawsInsideItsControl) {
  ard::testing::TestDriver driver;
  const auto folders = AllMovies();
  ASSERT_FALSE(folders.empty());
  int total = 0;
  for (const MovieFolder& mf : folders) {
    SCOPED_TRACE(mf.folder);
    // Rounds up so that a part-filled last row gets its space: 11 movies give (11 + 4) / 5 = 3
    // rows.
    const int rows = (static_cast<int>(mf.movies.size()) + kColumns - 1) / kColumns;
    auto form = std::make_shared<Form>("frm" + mf.folder);
    form->SetBorderStyle(0);
    // The value reads the same with red or blue in the low byte, so it matches kMagenta either
    // way.
    form->SetBackColor(0xFF00FF);
    form->Move(0, 0, P(kColumns * kCellW), P(rows * kCellH));
    // Declared after the form, so the controls, which were given a raw pointer to it, are
    // destroyed first.
    std::vector<std::unique_ptr<ard::movie::Movie>> movies;
    for (size_t i = 0; i < mf.movies.size(); ++i) {
      auto m = std::make_unique<ard::movie::Movie>(form.get(), "swf" + std::to_string(i));
      const int x = static_cast<int>(i % kColumns) * kCellW, y = static_cast<int>(i / kColumns) * kCellH;
      // The inset of 5 pixels a side leaves a 150 x 110 control and a band of bare form colour
      // around it, which the spill check below relies on.
      m->Move(P(x + 5), P(y + 5), P(kCellW - 10), P(kCellH - 10));
      m->SetMovie(std::string(ARDELUNE_APP_DIR) + "\\Common\\Flash\\" + mf.folder + "\\" + mf.movies[i]);
      EXPECT_TRUE(m->HasStandIn()) << mf.movies[i];
      movies.push_back(std::move(m));
    }
    form->Show();
    // Let the animations play on: feedback movies come to rest on their last frame.
    driver.AdvanceClock(4000);
    SurfacePtr s(ard::render::RenderForm(*form));
    ASSERT_TRUE(s);
    Save(s.get(), "movies_" + mf.folder + ".png");
    for (size_t i = 0; i < mf.movies.size(); ++i) {
      const int x = static_cast<int>(i % kColumns) * kCellW, y = static_cast<int>(i / kColumns) * kCellH;
      // At least 2 % of the control must differ from the form colour: 150 * 110 / 50 = 330, so 331
      // pixels pass and 330 fail.
      const int drawn = CountNot(s.get(), x + 5, y + 5, kCellW - 10, kCellH - 10, kMagenta, 30);
      EXPECT_GT(drawn, (kCellW - 10) * (kCellH - 10) / 50) << mf.movies[i];
      // Nothing spills out of the control into the gap around it.
      EXPECT_EQ(CountNot(s.get(), x, y, kCellW, 4, kMagenta, 30), 0) << mf.movies[i];
      ++total;
    }
  }
  // The loops above check nothing for a table that parses to no movies; this total keeps the test
  // from passing that way.
  EXPECT_GT(total, 50);
}

TEST(RenderMovies, AMissingMovieLeavesItsControlEmpty) {
  ard::testing::TestDriver driver;
  auto form = std::make_shared<Form>("frmMissing");
  form->SetBorderStyle(0);
  form->SetBackColor(0xFF00FF);
  form->Move(0, 0, P(200), P(150));
  ard::movie::Movie m(form.get(), "swfNone");
  m.Move(P(10), P(10), P(180), P(130));
  EXPECT_NO_THROW(m.SetMovie(std::string(ARDELUNE_APP_DIR) + "\\Common\\Flash\\Khac\\khong_co_phim.swf"));
  EXPECT_FALSE(m.HasStandIn());
  form->Show();
  SurfacePtr s(ard::render::RenderForm(*form));
  ASSERT_TRUE(s);
  // Counts over the whole 200 x 150 form, not just the control's 180 x 130, so a frame or a mark
  // drawn anywhere fails.
  EXPECT_EQ(CountNot(s.get(), 0, 0, 200, 150, kMagenta, 0), 0);
}

// Decorations as the main window shows them, ticking for three seconds under a painter that
// keeps what it drew: every frame is exactly what a painter drawing everything afresh shows,
// and a tick whose figures moved by less than a pixel draws nothing.
TEST(RenderMovies, DecorationsShowEachFrameAsAFreshDrawingWould) {
  ard::testing::TestDriver driver;
  App::Get().SetWorkArea(P(400), P(200));
  auto form = std::make_shared<Form>("frmDecorations");
  form->SetBorderStyle(0);
  form->Move(0, 0, P(400), P(200));
  const std::string khac = std::string(ARDELUNE_APP_DIR) + "\\Common\\Flash\\Khac\\";
  std::vector<std::unique_ptr<ard::movie::Movie>> movies;
  auto add = [&](const std::string& movie, int x, int y, int w, int h) {
    movies.push_back(std::make_unique<ard::movie::Movie>(form.get(), "swf" + std::to_string(movies.size())));
    movies.back()->Move(P(x), P(y), P(w), P(h));
    movies.back()->SetMovie(khac + movie);
  };
  for (int i = 0; i < 4; ++i) add("star.swf", 10 + 40 * i, 10, 28, 28);
  add("Kestrova.swf", 10, 60, 200, 60);
  add("Chuot hoa.swf", 260, 40, 120, 120);
  form->Show();
  // At 1.8 a 28 pixel star spans 50.4 pixels, so edges fall between whole pixels, which scale 1.0
  // does not exercise.
  for (const double scale : {1.0, 1.8}) {
    SCOPED_TRACE(scale);
    const ard::render::View view = ard::render::ScaledView(P(400), P(200), scale);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, view.sceneWidth, view.sceneHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.get());
    {
      ard::render::Painter painter(r, true);
      painter.SetView(view);
      // The first full picture is painted before the loop, so that a tick's result reflects only
      // what that tick changed.
      painter.PaintWorkArea({}, true);
      int ticks = 0, moved = 0, undrawn = 0, differing = 0;
      for (; ticks < 36; ++ticks) {
        std::vector<uint64_t> before;
        // Versions are read before the clock moves; a different number afterwards tells that a
        // movie's surface changed, whether or not any pixel did.
        for (const auto& m : movies) before.push_back(m->Surface().Version());
        driver.AdvanceClock(80);
        bool changed = false;
        for (size_t i = 0; i < movies.size(); ++i) changed = changed || movies[i]->Surface().Version() != before[i];
        const bool drew = !painter.PaintWorkArea({}).empty();
        // SDL may queue drawing commands; without the flush the target's pixels could lag behind
        // the comparison below.
        SDL_RenderFlush(r);
        moved += changed;
        // Counts ticks on which a surface changed but the painter returned no rectangles.
        undrawn += changed && !drew;
        // Compared after every tick, undrawn ones included, so a change wrongly skipped shows up
        // as differing pixels.
        SurfacePtr fresh(ard::render::RenderWorkArea(scale));
        ASSERT_TRUE(fresh);
        for (int y = 0; y < view.sceneHeight; ++y)
          for (int x = 0; x < view.sceneWidth; ++x) differing += !Near(At(target.get(), x, y), At(fresh.get(), x, y), 0);
      }
      EXPECT_EQ(differing, 0);
      // After the loop ticks is 36, so at least 19 ticks must have changed a surface; otherwise
      // equal pictures would prove little.
      EXPECT_GT(moved, ticks / 2);
      EXPECT_GT(undrawn, 0);
    }
    // The inner block has already destroyed the painter, which uses this renderer; the target
    // surface outlives both.
    SDL_DestroyRenderer(r);
  }
}
