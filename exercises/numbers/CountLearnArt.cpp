#include "exercises/numbers/CountLearnArt.h"

#include "platform/ui/Control.h"
#include "shell/services/Layout.h"

namespace ard::countlearn {
namespace {

ui::PicturePtr Art(const std::string& name) { return CommonPicture("AnhDem\\CountLearn\\" + name + ".gif"); }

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
  if (design < 0 || design >= kCandleDesigns) design = 0;
  return Art("Caynen" + std::to_string(design));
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
  if (pointer == Pointer::Arrow) {
    control.SetMousePointer(ui::kPointerArrow);
    return;
  }
  control.SetMouseIcon(Art(pointer == Pointer::Fire ? "Lua" : pointer == Pointer::Hand ? "Bantay" : "binhnuoc"));
  control.SetMousePointer(ui::kPointerCustom);
}

}  // namespace ard::countlearn
