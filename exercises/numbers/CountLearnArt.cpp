/*
 * Loads the counting screens' GIF pictures by names built from a candle design or a picture's
 * look, and puts them on images and mouse pointers.
 */
#include "exercises/numbers/CountLearnArt.h"

#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "shell/services/Layout.h"

namespace ard::countlearn {
namespace {

std::string ArtPath(const std::string& name) { return CommonPath("AnhDem\\CountLearn\\" + name + ".gif"); }
ui::PicturePtr Art(const std::string& name) { return ui::LoadPicture(ArtPath(name)); }

// The number ends a file name in ChickOrFlower, so it is tied to the picture files: chicks with
// Missing load TR1_2.gif.
int LookIndex(numbers::DoingLook look) {
  switch (look) {
    case numbers::DoingLook::Plain: return 0;
    case numbers::DoingLook::Done: return 1;
    case numbers::DoingLook::Missing: return 2;
    case numbers::DoingLook::TooMany: return 3;
  }
  return 0;
}

}  // namespace

ui::PicturePtr CandleBody(int design) {
  // A design out of range falls back to design 0, so the name built below is always one of the
  // five.
  if (design < 0 || design >= kCandleDesigns) design = 0;
  return Art("Caynen" + std::to_string(design));
}

void SetCandleBody(ui::Image& body, int design) {
  body.SetPicture(CandleBody(design));
  // The list is handed over only while the image has none; otherwise a call just changes the
  // picture.
  if (!body.PicturesToCome().empty()) return;
  std::vector<std::string> designs;
  for (int d = 0; d < kCandleDesigns; ++d) designs.push_back(ArtPath("Caynen" + std::to_string(d)));
  body.SetPicturesToCome(std::move(designs));
}

ui::PicturePtr Flame(numbers::DoingLook look) {
  switch (look) {
    case numbers::DoingLook::Missing: return Art("nenchay1");
    case numbers::DoingLook::TooMany: return Art("nenchay2");
    default: return Art("nenchay");
  }
}

ui::PicturePtr ChickOrFlower(bool chicks, numbers::DoingLook look) {
  return Art((chicks ? "TR1_" : "Hoa") + std::to_string(LookIndex(look)));
}

void SetPointer(ui::Control& control, Pointer pointer) {
  // The arrow is a stock pointer and needs no icon; the others load a picture and then select the
  // custom pointer.
  if (pointer == Pointer::Arrow) {
    control.SetMousePointer(ui::kPointerArrow);
    return;
  }
  control.SetMouseIcon(Art(pointer == Pointer::Fire ? "Lua" : pointer == Pointer::Hand ? "Bantay" : "binhnuoc"));
  control.SetMousePointer(ui::kPointerCustom);
}

}  // namespace ard::countlearn
