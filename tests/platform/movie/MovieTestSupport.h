#pragma once
// Shared fixture of the movie tests: a loaded form holding movies, the program folder of the
// build (where data/Common lies), and a PNG of what a movie shows for looking at it.
#include "platform/ui/ImageCodec.h"
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/files/Paths.h"
#include "platform/movie/Movie.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/Color.h"
#include "platform/ui/Form.h"

namespace movie_test {

using ard::movie::Movie;

// The program's own way of naming a movie: AppPath & "\Common\Flash\" & folder & "\" & name.
inline std::string FlashPath(const std::string& folderAndName) {
  return ard::files::AppPath() + "\\Common\\Flash\\" + folderAndName;
}

struct Command {
  int index;
  std::string command, args;
  bool operator==(const Command&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Command& c) {
  return o << "(" << c.index << ", \"" << c.command << "\", \"" << c.args << "\")";
}

class TestForm : public ard::ui::Form {
 public:
  TestForm() : Form("frmMovieTest") {
    SetBorderStyle(0);
    Move(0, 0, 12000, 9000);
  }
};

class MovieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ard::files::SetAppPath(ARDELUNE_APP_DIR);
    form = std::make_shared<TestForm>();
    form->Show();
  }
  void TearDown() override {
    if (form->Loaded()) form->Unload();
  }

  // A movie on the form, recording its FSCommands.
  Movie& Add(const std::string& name, int left, int top, int width, int height, const std::string& movie = "") {
    movies.push_back(std::make_unique<Movie>(form.get(), name));
    Movie& m = *movies.back();
    m.Move(left, top, width, height);
    m.FSCommand = [this](int index, const std::string& c, const std::string& a) { commands.push_back({index, c, a}); };
    if (!movie.empty()) m.SetMovie(FlashPath(movie));
    return m;
  }

  // Presses and releases the left button at a point of the movie (its own twips).
  void ClickAt(Movie& m, float x, float y) {
    driver.MouseMove(m, 0, 0, x, y);
    driver.MouseDown(m, ard::ui::kLeftButton, 0, x, y);
    driver.MouseUp(m, ard::ui::kLeftButton, 0, x, y);
  }
  void ClickHotSpot(Movie& m, const std::string& name) {
    auto spot = m.FindHotSpot(name);
    ASSERT_TRUE(spot) << "no hot spot " << name << " in " << m.MovieName();
    ClickAt(m, spot->CenterX(), spot->CenterY());
  }

  // The colour (0x00BBGGRR) the movie shows at a point of its own twips, over black, at 100 %.
  static uint32_t ColorAt(Movie& m, float x, float y) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF000000);
    m.Surface().Replay(s, -std::floor(x / 15), -std::floor(y / 15), 1);
    const uint32_t v = *static_cast<const uint32_t*>(s->pixels);
    SDL_FreeSurface(s);
    return ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
  }

  // Writes what the movie shows, at twice the 100 % size over a light grey ground, to
  // ARDELUNE_TEST_TMP/<name>.png, and returns the path.
  static std::filesystem::path SavePng(Movie& m, const std::string& name, float scale = 2) {
    const std::filesystem::path dir = ARDELUNE_TEST_TMP;
    std::filesystem::create_directories(dir);
    const int w = static_cast<int>(static_cast<float>(m.Width()) / 15 * scale);
    const int h = static_cast<int>(static_cast<float>(m.Height()) / 15 * scale);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFEEEEEE);
    m.Surface().Replay(s, 0, 0, scale);
    const std::filesystem::path file = dir / (name + ".png");
    ard::ui::image::SavePng(s, file.c_str());
    SDL_FreeSurface(s);
    return file;
  }

  ard::testing::TestDriver driver;
  std::shared_ptr<TestForm> form;
  std::vector<std::unique_ptr<Movie>> movies;
  std::vector<Command> commands;
};

// Colours compare loosely: anti-aliasing and resampling move them a little.
inline bool Near(uint32_t a, uint32_t b, int tolerance = 40) {
  for (int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

}  // namespace movie_test
