// The pictures the program ships: every picture a record file or a screen names is found under
// the name the screen asks for (a .gif/.jpg name served by our drawing of the same stem), has
// the size its folder implies and actually draws something.
#include <gtest/gtest.h>

#include <SDL2/SDL_surface.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "platform/ui/Picture.h"
#include "services_support.h"
#include "shell/services/Records.h"

namespace ard {
namespace {

using testsupport::AppPathScope;
using testsupport::MessageCatcher;

struct Drawn {
  double coverage = 0;         // share of the pixels that are opaque
  std::array<double, 3> mean;  // mean colour of the opaque pixels
};

// Rasterises a picture at its own size and measures what it draws.
Drawn Measure(const ui::Picture& pic) {
  Drawn d{};
  SDL_Surface* s = pic.Raster(pic.WidthPixels(), pic.HeightPixels());
  if (!s) return d;
  long opaque = 0;
  std::array<double, 3> sum{};
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) < 128) continue;
      ++opaque;
      sum[0] += (row[x] >> 16) & 0xFF;
      sum[1] += (row[x] >> 8) & 0xFF;
      sum[2] += row[x] & 0xFF;
    }
  }
  d.coverage = static_cast<double>(opaque) / (s->w * s->h);
  for (int i = 0; i < 3; ++i) d.mean[i] = opaque ? static_cast<double>(sum[i]) / static_cast<double>(opaque) : 0;
  return d;
}

class ArtPictures : public ::testing::Test {
 protected:
  ArtPictures() : scope_(ARDELUNE_APP_DIR) { ui::ClearPictureCache(); }
  void TearDown() override {
    gCurrentDataSet.clear();
    ui::ClearPictureCache();
  }

  // The picture a screen asks for as AppPath & relative: found, drawn in our own vector art,
  // w x h pixels, and covering at least `minCoverage` of its area.
  void ExpectPicture(const std::string& relative, int w, int h, double minCoverage = 0.08) {
    const ui::PicturePtr pic = ui::LoadPicture(files::AppPath() + relative);
    ASSERT_NE(pic, nullptr) << relative;
    EXPECT_TRUE(pic->IsVector()) << relative;
    EXPECT_EQ(pic->WidthPixels(), w) << relative;
    EXPECT_EQ(pic->HeightPixels(), h) << relative;
    EXPECT_GE(Measure(*pic).coverage, minCoverage) << relative;
  }

  std::vector<std::string> PictureNames(std::string_view recordFile) {
    MessageCatcher catcher;
    ds_.Init(files::AppFile(recordFile).string(), 0);
    EXPECT_TRUE(catcher.messages.empty()) << recordFile;
    std::vector<std::string> names;
    for (const auto& r : ds_.GetALL()) names.push_back(text::Trim(r->FileAnh));
    return names;
  }

  AppPathScope scope_;
  DataSource ds_;
};

TEST_F(ArtPictures, EveryPictureOfTheRecordFilesIsDrawn) {
  struct RecordFile {
    std::string_view file;
    std::string folder;  // where the screens look for the record's FileAnh
    size_t count;
    int size;
  };
  const RecordFile files[] = {
      {templates::kObjects, "\\Common\\AnhDem\\50x50\\", 59, 50},
      {templates::kGoods, "\\Common\\Khac\\TienVN\\", 63, 100},
      {templates::kSolids, "\\common\\khac\\hinh\\", 26, 100},
  };
  for (const RecordFile& f : files) {
    const std::vector<std::string> names = PictureNames(f.file);
    EXPECT_EQ(names.size(), f.count) << f.file;
    for (const std::string& name : names) ExpectPicture(f.folder + name, f.size, f.size);
  }
}

TEST_F(ArtPictures, MoneyPicturesOfEveryValueInEveryFolderSpelling) {
  const int notes[] = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};
  const int coins[] = {200, 500, 1000, 2000, 5000};
  for (const char* folder : {"\\Common\\Khac\\TienVN\\", "\\common\\khac\\TienVN\\", "\\common\\khac\\tienvn\\"}) {
    for (int v : notes) ExpectPicture(folder + std::to_string(v) + "t.gif", 200, 96, 0.8);
    for (int v : coins) {
      ExpectPicture(folder + std::to_string(v) + "vx.gif", 100, 100, 0.4);
      ExpectPicture(folder + std::to_string(v) + "xx.gif", 100, 100, 0.4);
    }
  }
}

TEST_F(ArtPictures, NotesOfDifferentValuesDifferInColour) {
  const int notes[] = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};
  std::vector<Drawn> drawn;
  for (int v : notes) {
    const ui::PicturePtr pic = ui::LoadPicture(files::AppPath() + "\\Common\\Khac\\TienVN\\" + std::to_string(v) + "t.gif");
    ASSERT_NE(pic, nullptr) << v;
    drawn.push_back(Measure(*pic));
  }
  for (size_t i = 0; i < drawn.size(); ++i) {
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      double distance = 0;
      for (int c = 0; c < 3; ++c) distance += std::abs(drawn[i].mean[c] - drawn[j].mean[c]);
      EXPECT_GT(distance, 20.0) << notes[i] << " and " << notes[j] << " look alike";
    }
  }
}

TEST_F(ArtPictures, CountingPicturesOfEveryKindVariantAndSize) {
  for (int kind = 0; kind <= 14; ++kind) {
    for (int variant = 1; variant <= 4; ++variant) {
      const std::string stem = std::to_string(kind) + std::to_string(variant) + ".gif";
      ExpectPicture("\\Common\\AnhDem\\50x50\\" + stem, 50, 50);
      ExpectPicture("\\Common\\AnhDem\\100x100\\" + stem, 100, 100);
    }
  }
  // Tens rods and unit cubes of two colours, at their natural size: a rod is ten cubes high.
  for (const char* set : {"1", "2"}) {
    ExpectPicture(std::string("\\Common\\AnhDem\\100x100\\") + set + "chuc.gif", 16, 133, 0.8);
    ExpectPicture(std::string("\\Common\\AnhDem\\100x100\\") + set + "donvi.gif", 16, 16, 0.8);
  }
}

TEST_F(ArtPictures, BadgesNumberCardsAndMultiplicationColumns) {
  // Every badge the counting hints can show (up to 6 x 6 objects), all of one size.
  const ui::PicturePtr first = ui::LoadPicture(files::AppPath() + "\\Common\\AnhDem\\Number\\1.gif");
  ASSERT_NE(first, nullptr);
  for (int n = 0; n <= 36; ++n)
    ExpectPicture("\\Common\\AnhDem\\Number\\" + std::to_string(n) + ".gif", first->WidthPixels(), first->HeightPixels(), 0.5);
  for (int n = 1; n <= 20; ++n) ExpectPicture("\\common\\Anhdem\\Number\\so" + std::to_string(n) + ".gif", 145, 105);
  for (int set = 1; set <= 2; ++set) {
    for (int e = 1; e <= 6; ++e) {
      const ui::PicturePtr pic = ui::LoadPicture(files::AppPath() + "\\Common\\AnhDem\\DivMult\\" + std::to_string(set) +
                                                 std::to_string(e) + ".jpg");
      ASSERT_NE(pic, nullptr) << set << e;
      // A column of e objects: e cells of the picture of one object, one above the other.
      const ui::PicturePtr one = ui::LoadPicture(files::AppPath() + "\\Common\\AnhDem\\DivMult\\" + std::to_string(set) + "1.jpg");
      ASSERT_NE(one, nullptr);
      EXPECT_EQ(pic->WidthPixels(), one->WidthPixels());
      EXPECT_EQ(pic->HeightPixels(), e * one->HeightPixels());
      EXPECT_GE(Measure(*pic).coverage, 0.2) << set << e;
    }
  }
}

TEST_F(ArtPictures, SolidDrawingsOfTheCylinderAndSphereScreen) {
  for (int k = 1; k <= 14; ++k) ExpectPicture("\\common\\khac\\hinh\\TruCau" + std::to_string(k) + ".gif", 100, 100, 0.2);
}

}  // namespace
}  // namespace ard
