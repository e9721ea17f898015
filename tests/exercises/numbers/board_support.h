#pragma once
// What the tests of the teacher's picture boards share: the screens registered, the speech
// folder kept in the test's own place, and drags of a pupil's (or a teacher's) mouse.
#include <filesystem>
#include <string>

#include "exercises/numbers/BoardScreen.h"
#include "exercises/numbers/BoardScreens.h"
#include "shell/services/Speech.h"
#include "state/AppState.h"
#include "tests/support/ScreenFixture.h"

namespace ard::boardtest {

using namespace screentest;

// The boards' bar: 0 close, 1 reset, 2 check, 3 continue, 4 recycle, 5 sound.
constexpr int kNext = 3;

class BoardTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(23, &RegisterBoardScreens);
    std::filesystem::create_directories(Pictures() / "speech");
    SetSpeechFolderForTesting(Pictures() / "speech");
  }
  void TearDown() override {
    SetSpeechFolderForTesting({});
    ScreenFixture::TearDown();
  }

  // Drags palette picture `from` onto cell (column, row) of a board of cells w x h twips.
  void DropFromPalette(PictureBoardScreen& s, int from, ui::Control& board, int column, int row, int w, int h) {
    driver.DragTo(s.ImgSelect[from], board, static_cast<float>(column * w + w / 2),
                  static_cast<float>(row * h + h / 2));
  }
  // Drags board picture `index` of board `b` onto a cell of the board `onto`.
  void MovePicture(PictureBoardScreen& s, int b, int index, ui::Control& onto, int column, int row, int w, int h) {
    driver.DragTo(s.BoardPicture(b, index), onto, static_cast<float>(column * w + w / 2),
                  static_cast<float>(row * h + h / 2));
  }
  // The pictures shown on a board's control array.
  template <class Array>
  static int Shown(const Array& pictures) {
    int n = 0;
    for (const auto& p : pictures) n += p.Visible();
    return n;
  }
  static std::string PictureStem(const ui::Image& image) {
    return image.Picture() ? image.Picture()->Path().stem().string() : std::string();
  }
};

}  // namespace ard::boardtest
