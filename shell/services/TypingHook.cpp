#include "shell/services/TypingHook.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "keyhook/Sowentra.h"
#include "platform/system/Library.h"
#include "platform/text/Tcvn3.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Keys.h"

namespace ard {

namespace {

// The library reads the chain's key data as its own event structure and uses the chain's
// numbers: both sides must agree field by field.
static_assert(std::is_standard_layout_v<ui::KeyHookData> && sizeof(ui::KeyHookData) == sizeof(SowentraKeyEvent));
static_assert(offsetof(ui::KeyHookData, virtualKey) == offsetof(SowentraKeyEvent, virtualKey));
static_assert(offsetof(ui::KeyHookData, scanCode) == offsetof(SowentraKeyEvent, scanCode));
static_assert(offsetof(ui::KeyHookData, flags) == offsetof(SowentraKeyEvent, flags));
static_assert(offsetof(ui::KeyHookData, character) == offsetof(SowentraKeyEvent, character));
static_assert(offsetof(ui::KeyHookData, modifiers) == offsetof(SowentraKeyEvent, modifiers));
static_assert(ui::kKeyReleased == SOWENTRA_KEY_RELEASED && ui::kKeyExtended == SOWENTRA_KEY_EXTENDED);
static_assert(ui::kModShift == SOWENTRA_MOD_SHIFT && ui::kModControl == SOWENTRA_MOD_CONTROL &&
              ui::kModAlt == SOWENTRA_MOD_ALT && ui::kModCapsLock == SOWENTRA_MOD_CAPSLOCK);
static_assert(ui::kNoCharacter == SOWENTRA_NO_CHARACTER && ui::HC_ACTION == SOWENTRA_HC_ACTION);
static_assert(ui::WM_LBUTTONDOWN == SOWENTRA_WM_LBUTTONDOWN);
static_assert(ui::VK_BACK == SOWENTRA_VK_BACK && ui::VK_SHIFT == SOWENTRA_VK_SHIFT &&
              ui::VK_PAUSE == SOWENTRA_VK_PAUSE && ui::VK_INSERT == SOWENTRA_VK_INSERT);

struct TypingLibrary {
  decltype(&RegisterHookHost) registerHookHost = nullptr;
  decltype(&MyKeyHook) myKeyHook = nullptr;
  decltype(&MyMouseHook) myMouseHook = nullptr;
  decltype(&InitKeyHook) initKeyHook = nullptr;
  decltype(&ChangeTypeMode) changeTypeMode = nullptr;
};

struct InstalledHooks {
  ui::HookHandle keyHook;
  ui::HookHandle mouseHook;
  decltype(&ChangeTypeMode) changeTypeMode;
};

std::vector<InstalledHooks> g_installed;

template <class F>
F Procedure(sys::LibraryHandle library, const char* name) {
  return reinterpret_cast<F>(sys::GetProcAddress(library, name));
}

// The host side of the library: its callbacks go to the chain and the input queue.
intptr_t HostCallNextHook(void*, uint32_t hook, int32_t code, uintptr_t wParam, intptr_t lParam) {
  return ui::CallNextHookEx(hook, code, wParam, lParam);
}

void HostInjectKey(void*, const SowentraKeyEvent* event) {
  if (event == nullptr) return;
  ui::KeyHookData key;
  key.virtualKey = event->virtualKey;
  key.scanCode = event->scanCode;
  key.flags = event->flags;
  key.character = event->character;
  key.modifiers = event->modifiers;
  ui::InjectKey(key);
}

void HostPostKeyUp(void*, uint32_t virtualKey, uint32_t) { ui::PostKeyUp(static_cast<int>(virtualKey)); }

void HostPostText(void*, const uint16_t* units, uint32_t count, uint32_t charset) {
  if (units == nullptr) return;
  if (charset != SOWENTRA_CHARSET_UNICODE) {
    // Bytes of the charset, given to the text box as its KeyAscii codes.
    for (uint32_t i = 0; i < count; ++i) ui::PostChar(units[i] & 0xFF);
    return;
  }
  // The text boxes take TCVN3 key codes: UTF-16 is converted, a letter TCVN3 lacks gives '?'.
  std::string utf8;
  for (uint32_t i = 0; i < count; ++i) {
    char32_t cp = units[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    }
    text::AppendUtf8(utf8, cp);
  }
  for (char b : text::Utf8ToTcvn3(utf8)) ui::PostChar(static_cast<unsigned char>(b));
}

const SowentraHost kHost = {
    sizeof(SowentraHost), nullptr, HostCallNextHook, HostInjectKey, HostPostKeyUp, HostPostText,
};

}  // namespace

bool LoadTypingLibrary(std::string_view fileName) {
  sys::LibraryHandle library = sys::LoadLibrary(fileName);
  if (library == nullptr) return false;
  TypingLibrary lib;
  lib.registerHookHost = Procedure<decltype(lib.registerHookHost)>(library, "RegisterHookHost");
  lib.myKeyHook = Procedure<decltype(lib.myKeyHook)>(library, "MyKeyHook");
  lib.myMouseHook = Procedure<decltype(lib.myMouseHook)>(library, "MyMouseHook");
  lib.initKeyHook = Procedure<decltype(lib.initKeyHook)>(library, "InitKeyHook");
  lib.changeTypeMode = Procedure<decltype(lib.changeTypeMode)>(library, "ChangeTypeMode");
  // Without every procedure the library could swallow keys it cannot replace, or never let go.
  if (!lib.registerHookHost || !lib.myKeyHook || !lib.myMouseHook || !lib.initKeyHook || !lib.changeTypeMode) {
    return false;
  }
  lib.registerHookHost(&kHost);
  InstalledHooks hooks{ui::SetWindowsHookEx(ui::WH_KEYBOARD, lib.myKeyHook),
                       ui::SetWindowsHookEx(ui::WH_MOUSE, lib.myMouseHook), lib.changeTypeMode};
  g_installed.push_back(hooks);
  return lib.initKeyHook(hooks.keyHook, hooks.mouseHook) != nullptr;
}

void UnloadTypingHooks() {
  if (g_installed.empty()) return;
  const InstalledHooks hooks = g_installed.back();
  g_installed.pop_back();
  hooks.changeTypeMode(-1);
  ui::UnhookWindowsHookEx(hooks.keyHook);
  ui::UnhookWindowsHookEx(hooks.mouseHook);
}

}  // namespace ard
