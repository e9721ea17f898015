// Sheets of every stand-in as a pupil sees it, written to PNG for looking at: each sheet written
// at the size its rows take, each cell drawn (pixels of its own on the sheet's grey) and no two
// cells drawn alike, as distinct movies and frames are meant to look distinct.
#include <cstdint>
#include <functional>
#include <map>

#include "MovieTestSupport.h"
#include "tests/support/PictureFile.h"

namespace movie_test {
namespace {

struct Cell {
  std::string movie;
  int width, height;
  int frame = -1;  // a frame to show; -1: after 3 s of playing
  std::vector<std::pair<std::string, std::string>> variables = {};
};

class Gallery : public MovieTest {
 protected:
  // Lays the movies out in rows and writes one sheet; each cell must show something of its own.
  void Sheet(const std::string& name, const std::vector<Cell>& cells, int perRow, float scale = 2) {
    std::vector<Movie*> shown;
    int x = 0, y = 0, rowH = 0, sheetW = 0, count = 0;
    const int gap = 150;
    for (const Cell& c : cells) {
      if (count++ % perRow == 0 && count > 1) {
        x = 0;
        y += rowH + gap;
        rowH = 0;
      }
      Movie& m = Add("swf" + std::to_string(count), x, y, c.width, c.height, c.movie);
      for (const auto& [k, v] : c.variables) m.SetVariable(k, v);
      shown.push_back(&m);
      x += c.width + gap;
      rowH = std::max(rowH, c.height);
      sheetW = std::max(sheetW, x);
    }
    driver.AdvanceClock(3000);
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i].frame >= 0) shown[i]->GotoFrame(cells[i].frame);
    const int sheetH = y + rowH;
    const int width = Pixels(sheetW, scale), height = Pixels(sheetH, scale);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, kSheet);
    std::vector<SDL_Rect> clips;
    for (Movie* m : shown) {
      EXPECT_TRUE(m->HasStandIn()) << m->MovieName();
      EXPECT_FALSE(m->Surface().Empty()) << m->MovieName();
      // Clipped to the movie, as the renderer shows it.
      const SDL_Rect clip{Pixels(m->Left(), scale), Pixels(m->Top(), scale), Pixels(m->Width(), scale), Pixels(m->Height(), scale)};
      SDL_SetClipRect(s, &clip);
      m->Surface().Replay(s, static_cast<float>(clip.x), static_cast<float>(clip.y), scale);
      clips.push_back(clip);
    }
    SDL_SetClipRect(s, nullptr);
    // What each cell drew: how many of its pixels left the sheet's grey, and a digest of them.
    std::map<size_t, std::string> drawnBy;
    for (size_t i = 0; i < shown.size(); ++i) {
      const std::string what = cells[i].movie + (cells[i].frame >= 0 ? " frame " + std::to_string(cells[i].frame) : "");
      const auto [inked, digest] = Drawn(s, clips[i]);
      EXPECT_GT(inked, 0) << what << " drew nothing";
      const auto [at, fresh] = drawnBy.emplace(digest, what);
      EXPECT_TRUE(fresh) << what << " draws the same as " << at->second;
    }
    std::filesystem::create_directories(ARDELUNE_TEST_TMP);
    const std::filesystem::path path = std::filesystem::path(ARDELUNE_TEST_TMP) / ("gallery_" + name + ".png");
    EXPECT_EQ(ard::ui::image::SavePng(s, path.c_str()), 0) << path;
    SDL_FreeSurface(s);
    EXPECT_EQ(ard::testing::PngSize(path), (ard::testing::PictureSize{width, height})) << path;
  }

 private:
  static constexpr uint32_t kSheet = 0xFFEEEEEE;
  static int Pixels(int twips, float scale) { return static_cast<int>(static_cast<float>(twips) / 15 * scale); }
  // The pixels of `r` that are not the sheet's grey, and a digest of all its pixels.
  static std::pair<int, size_t> Drawn(SDL_Surface* s, const SDL_Rect& r) {
    int inked = 0;
    size_t digest = 0;
    for (int py = std::max(0, r.y); py < std::min(s->h, r.y + r.h); ++py) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + py * s->pitch);
      for (int px = std::max(0, r.x); px < std::min(s->w, r.x + r.w); ++px) {
        if (row[px] != kSheet) ++inked;
        digest = digest * 1099511628211u ^ std::hash<uint32_t>{}(row[px]);
      }
    }
    return {inked, digest};
  }
};

TEST_F(Gallery, Buttons) {
  std::vector<Cell> cells;
  for (const char* b : {"btnClose", "btnReset", "btnCheck", "btnHelp", "btnContinue", "btnInputData", "btnSpeak", "btnWriteN",
                        "btnRecycle", "btnSoundOnOff", "btnTay", "btnNew", "btnOpen", "btnSave", "btnEdit", "btnPlay"})
    cells.push_back({std::string("Button\\") + b + ".swf", 750, 750});
  cells.push_back({"Button\\btnPlay.swf", 750, 750, 1});
  Sheet("buttons", cells, 9, 3);
}


TEST_F(Gallery, Pads) {
  Sheet("pads",
        {{"Number\\mangso.swf", 2880, 1215},       {"Number\\mangsophay.swf", 3300, 1215}, {"Number\\SoSanh.swf", 2100, 700},
         {"Number\\SoDauNgang.swf", 4200, 1215},   {"Number\\SoNhanChiaPhay.swf", 2100, 2400},
         {"Number\\daysodonvi.swf", 2520, 2400},   {"Number\\solama3.swf", 2400, 1215},  {"Number\\DSNgang.swf", 2400, 700},
         {"Number\\YN.swf", 2400, 700},            {"Number\\button.swf", 3480, 1320},   {"Number\\DaydunganDoc.swf", 2600, 1500},
         {"Number\\daysodoc.swf", 1200, 4200},     {"Number\\mangsobe.swf", 2000, 800},  {"Khac\\maytinh2.swf", 2400, 3300}},
        3);
}

TEST_F(Gallery, Feedback) {
  std::vector<Cell> cells;
  for (int k = 1; k <= 8; ++k) cells.push_back({"Right\\R" + std::to_string(k) + ".swf", 2000, 1600});
  for (int k = 1; k <= 8; ++k) cells.push_back({"Wrong\\W" + std::to_string(k) + ".swf", 2000, 1600});
  Sheet("feedback", cells, 8);
}

TEST_F(Gallery, FeedbackOnTheWay) {
  std::vector<Cell> cells;
  for (int k = 1; k <= 8; ++k) cells.push_back({"Right\\R" + std::to_string(k) + ".swf", 2000, 1600, 9});
  for (int k = 1; k <= 8; ++k) cells.push_back({"Wrong\\W" + std::to_string(k) + ".swf", 2000, 1600, 5});
  Sheet("feedback_mid", cells, 8);
}

TEST_F(Gallery, TitlesAndDecorations) {
  std::vector<Cell> cells = {{"Khac\\congty.swf", 3000, 800},      {"Khac\\Kestrova.swf", 3000, 800},
                             {"Khac\\Ardelune.swf", 4000, 900},    {"Khac\\HocToan3.swf", 4000, 800},
                             {"Khac\\dayToan5.swf", 4000, 800},    {"Khac\\HocToan0.swf", 4000, 800},
                             {"Khac\\star.swf", 600, 600},         {"Khac\\starxanh.swf", 600, 600},
                             {"Khac\\Chuot hoa.swf", 1800, 1500},  {"Sound\\sound1.swf", 1500, 1200},
                             {"Sound\\sound2.swf", 1500, 1200}};
  Sheet("titles", cells, 3);
}

TEST_F(Gallery, Clocks) {
  std::vector<Cell> cells;
  for (int n = 1; n <= 5; ++n)
    cells.push_back({"clock\\clock" + std::to_string(n) + ".swf", 4515, 3915, -1, {{"OnNext", "0"}, {"gio1", "15"}, {"phut1", "40"}}});
  for (int f = 0; f < 6; ++f) cells.push_back({"clock\\window.swf", 3615, 2415, f});
  Sheet("clocks", cells, 3, 1.5);
}

TEST_F(Gallery, Games) {
  std::vector<Cell> cells;
  for (int g = 1; g <= 7; ++g) cells.push_back({"Game\\" + std::to_string(g) + ".swf", 6900, 5505});
  cells.push_back({"Number\\Sound.dll", 10590, 6090});
  Sheet("games", cells, 4, 1);
}

}  // namespace
}  // namespace movie_test
