// A screen whose problems show pictures chosen from a set names the whole set to be drawn ahead:
// every registered screen, opened on one problem, then on other problems in later runs, shows
// no picture file that it did not show or name ahead on the first (so a warm store holds each,
// drawn while the screen idled, and opening on any problem rasterises none of them).
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {
namespace {

// The problem the screen first opens on, then the problems of later runs.
constexpr uint32_t kIdledSeed = 3;
constexpr uint32_t kLaterSeeds[] = {5, 8, 13, 21, 34, 55, 89, 144};
// The picture files the control and those inside it show (an image, a picture box, a form).
void Shown(ui::Control& c, std::set<std::string>& files) {
  ui::PicturePtr p;
  if (const auto* img = ui::As<ui::Image>(&c)) p = img->Picture();
  else if (const auto* box = ui::As<ui::PictureBox>(&c)) p = box->Picture();
  else if (const auto* form = ui::As<ui::Form>(&c)) p = form->Picture();
  if (p && !p->Path().empty()) files.insert(p->Path().string());
  if (auto* k = dynamic_cast<ui::Container*>(&c))
    for (ui::Control* child : k->Children()) Shown(*child, files);
}

// The files the images inside the control are to show (Image::PicturesToCome and
// PlacedPicturesToCome), as found.
void ToCome(ui::Control& c, std::set<std::string>& files) {
  if (const auto* img = ui::As<ui::Image>(&c)) {
    for (const std::string& file : img->PicturesToCome()) files.insert(ui::ResolvePicturePath(file).string());
    for (const ui::PlacedPicture& placed : img->PlacedPicturesToCome())
      files.insert(ui::ResolvePicturePath(placed.file).string());
  }
  if (auto* k = dynamic_cast<ui::Container*>(&c))
    for (ui::Control* child : k->Children()) ToCome(*child, files);
}

class DrawnAhead : public ScreenFixture {
 protected:
  // Opens the screen on the problem of `seed` and adds the picture files it shows (and, with
  // `named`, those it names to be drawn ahead) once it waits for the pupil.
  void Open(const std::string& name, uint32_t seed, std::set<std::string>& shown, std::set<std::string>* named) {
    StartScreens(seed, &RegisterExerciseScreens);
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
    driver.ExpectModal(name, [&](ui::Form& f) {
      for (ui::Form* form : ui::App::Get().Forms()) {
        Shown(*form, shown);
        if (named) ToCome(*form, *named);
      }
      if (f.Loaded()) f.Unload();
    });
    OpenScreen(name);
  }
};

TEST_F(DrawnAhead, AScreenShowsOnLaterProblemsOnlyPicturesItShowedOrNamedAhead) {
  StartScreens(kIdledSeed, &RegisterExerciseScreens);
  const std::vector<std::string> names = RegisteredExerciseScreens();
  ASSERT_FALSE(names.empty());
  std::ostringstream missing;
  for (const std::string& name : names) {
    std::set<std::string> known, later;
    Open(name, kIdledSeed, known, &known);
    for (uint32_t seed : kLaterSeeds) Open(name, seed, later, nullptr);
    std::string files;
    int n = 0;
    for (const std::string& file : later)
      if (!known.contains(file) && ++n <= 3) files += " " + file.substr(file.rfind("Common/") + 7);
    if (n) missing << "\n  " << name << " (" << n << "):" << files;
  }
  EXPECT_EQ(missing.str(), "") << "pictures of later problems neither shown nor named ahead on the first";
}

}  // namespace
}  // namespace ard::screentest
