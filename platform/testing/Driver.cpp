#include "platform/testing/Driver.h"

#include <algorithm>

#include "platform/text/Tcvn3.h"
#include "platform/text/Utf8.h"
#include "platform/ui/MsgBox.h"

namespace ard::testing {

using ui::App;
using ui::Control;
using ui::Form;

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string Describe(const Control& c) {
  std::string s = c.Name();
  if (c.Index() >= 0) s += "(" + std::to_string(c.Index()) + ")";
  if (c.ParentForm() && c.ParentForm() != &c) s = c.ParentForm()->Name() + "." + s;
  return s;
}

// The character a key types by itself, or 0.
int CharOfKey(int vk, int shift) {
  using namespace ui;
  if (shift & (kCtrlMask | kAltMask)) return 0;
  if (vk == VK_RETURN || vk == VK_BACK || vk == VK_ESCAPE || vk == VK_SPACE) return vk;
  if (vk >= VK_0 && vk <= VK_9 && !(shift & kShiftMask)) return vk;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return '0' + (vk - VK_NUMPAD0);
  if (vk >= VK_A && vk <= VK_Z) return (shift & kShiftMask) ? vk : vk - 'A' + 'a';
  return 0;
}

// Timers of one instant fired in a row before the clock is taken to be stuck.
constexpr int kMostFiringsAtOneInstant = 100000;

}  // namespace

Driver::Driver() {
  App& app = App::Get();
  app.Reset();
  app.SetClock(&clock_);
  app.SetEventSource(this);
}

Driver::~Driver() {
  if (!steps_.empty() && reporter_) {
    std::string names;
    for (const Step& s : steps_) names += (names.empty() ? "" : ", ") + s.form;
    reporter_("scripted steps never ran, for: " + names);
  }
  App::Get().Reset();
}

void Driver::Fail(const std::string& message) {
  if (reporter_) reporter_(message);
  throw DriverFailure(message);
}

Control& Driver::Find(Form& form, std::string_view name, int index) {
  Control* c = form.FindControl(name, index);
  if (!c) {
    std::string n(name);
    if (index >= 0) n += "(" + std::to_string(index) + ")";
    Fail("form " + form.Name() + " has no control " + n);
  }
  return *c;
}

void Driver::PointOf(Control& c, float x, float y, float& sx, float& sy) {
  float left, top;
  if (c.IsContainer()) {
    auto& k = static_cast<ui::Container&>(c);
    left = static_cast<float>(k.ClientScreenLeft());
    top = static_cast<float>(k.ClientScreenTop());
    if (x < 0) x = static_cast<float>(k.ScaleWidth()) / 2;
    if (y < 0) y = static_cast<float>(k.ScaleHeight()) / 2;
  } else {
    left = static_cast<float>(c.ScreenLeft());
    top = static_cast<float>(c.ScreenTop());
    if (x < 0) x = static_cast<float>(c.Width()) / 2;
    if (y < 0) y = static_cast<float>(c.Height()) / 2;
  }
  sx = left + x;
  sy = top + y;
}

void Driver::CheckReachable(Control& c, float sx, float sy) {
  if (!c.IsShown()) Fail("control " + Describe(c) + " is not shown");
  if (!c.IsEnabledChain()) Fail("control " + Describe(c) + " is disabled");
  Control* hit = App::Get().HitTest(sx, sy);
  if (hit != &c) {
    if (Form* modal = App::Get().ModalForm(); modal && modal != c.ParentForm())
      Fail("control " + Describe(c) + " is blocked by the modal window " + modal->Name());
    Fail("control " + Describe(c) + " is covered by " + (hit ? Describe(*hit) : std::string("nothing")));
  }
}

void Driver::Settle() { App::Get().CollectGarbage(); }

void Driver::Click(Control& c) {
  float x, y;
  PointOf(c, -1, -1, x, y);
  CheckReachable(c, x, y);
  ClickAt(x, y);
}

void Driver::DblClick(Control& c) {
  float x, y;
  PointOf(c, -1, -1, x, y);
  CheckReachable(c, x, y);
  ClickAt(x, y, true);
}

void Driver::ClickAt(float x, float y, bool twice) {
  App& app = App::Get();
  app.MouseMove(x, y, 0, 0);
  app.MouseDown(x, y, ui::kLeftButton, 0);
  app.MouseUp(x, y, ui::kLeftButton, 0);
  if (twice) {
    app.MouseDown(x, y, ui::kLeftButton, 0, true);
    app.MouseUp(x, y, ui::kLeftButton, 0);
  }
  Settle();
}

void Driver::MouseDown(Control& c, int button, int shift, float x, float y) {
  float sx, sy;
  PointOf(c, x, y, sx, sy);
  CheckReachable(c, sx, sy);
  App::Get().MouseDown(sx, sy, button, shift);
  Settle();
}

void Driver::MouseMove(Control& c, int buttons, int shift, float x, float y) {
  float sx, sy;
  PointOf(c, x, y, sx, sy);
  App::Get().MouseMove(sx, sy, buttons, shift);
  Settle();
}

void Driver::Wheel(Control& c, int steps, float x, float y) {
  float sx, sy;
  PointOf(c, x, y, sx, sy);
  App::Get().MouseMove(sx, sy, 0, 0);
  App::Get().MouseWheel(sx, sy, steps);
  Settle();
}

void Driver::MouseUp(Control& c, int button, int shift, float x, float y) {
  float sx, sy;
  PointOf(c, x, y, sx, sy);
  App::Get().MouseUp(sx, sy, button, shift);
  Settle();
}

void Driver::Drag(Form& form, std::string_view from, int fromIndex, std::string_view to, int toIndex) {
  Drag(Find(form, from, fromIndex), Find(form, to, toIndex));
}

void Driver::Drag(Control& from, Control& to) { DragTo(from, to, -1, -1); }

void Driver::DragTo(Control& from, Control& onto, float x, float y) {
  float ax, ay, bx, by;
  PointOf(from, -1, -1, ax, ay);
  CheckReachable(from, ax, ay);
  PointOf(onto, x, y, bx, by);
  DragAt(ax, ay, bx, by);
}

void Driver::DragAt(float ax, float ay, float bx, float by) {
  App& app = App::Get();
  app.MouseMove(ax, ay, 0, 0);
  app.MouseDown(ax, ay, ui::kLeftButton, 0);
  // Through the middle, so the controls on the way see the pointer pass.
  app.MouseMove((ax + bx) / 2, (ay + by) / 2, ui::kLeftButton, 0);
  app.MouseMove(bx, by, ui::kLeftButton, 0);
  app.MouseUp(bx, by, ui::kLeftButton, 0);
  Settle();
}

void Driver::Type(Control& c, std::string_view utf8) {
  if (!c.SetFocus()) Fail("control " + Describe(c) + " cannot take the focus");
  TypeHere(utf8);
}

void Driver::TypeHere(std::string_view utf8) {
  App& app = App::Get();
  size_t pos = 0;
  while (pos < utf8.size()) {
    size_t start = pos;
    char32_t cp = ard::text::NextCodePoint(utf8, pos);
    if (cp < 0x80) {
      char ch = static_cast<char>(cp);
      ui::KeyStroke ks = ui::KeyForChar(ch);
      int shift = ks.shift ? ui::kShiftMask : 0;
      int code = ch == '\n' ? 13 : ch == '\t' ? 0 : static_cast<unsigned char>(ch);
      if (ks.vk) app.KeyDown(ks.vk, shift);
      if (code) app.Char(code);
      if (ks.vk) app.KeyUp(ks.vk, shift);
    } else {
      // A letter with its marks arrives as characters only, as from the typing library.
      app.Text(utf8.substr(start, pos - start));
    }
  }
  Settle();
}

void Driver::Key(int vk, int shift) {
  App& app = App::Get();
  app.KeyDown(vk, shift);
  if (int ch = CharOfKey(vk, shift)) app.Char(ch);
  app.KeyUp(vk, shift);
  Settle();
}

void Driver::AdvanceClock(int64_t ms) {
  App& app = App::Get();
  int64_t target = clock_.Get() + std::max<int64_t>(ms, 0);
  // A timer that re-arms itself already due would keep this loop at one instant for ever.
  int firedAtNow = 0;
  for (;;) {
    int64_t due = app.NextTimerDue();
    if (due < 0 || due > target) break;
    firedAtNow = due > clock_.Get() ? 0 : firedAtNow + 1;
    if (firedAtNow > kMostFiringsAtOneInstant)
      Fail("timers keep falling due at " + std::to_string(clock_.Get()) + " ms: the virtual clock cannot move on");
    if (due > clock_.Get()) clock_.Set(due);
    app.FireDueTimers();
    app.CollectGarbage();
  }
  if (clock_.Get() < target) clock_.Set(target);
  Settle();
}

void Driver::ExpectModal(std::string formName, std::function<void(Form&)> step) {
  steps_.push_back({std::move(formName), std::move(step)});
}

void Driver::AnswerMsgBox(int result) {
  ExpectModal(ui::MsgBoxForm::kName, [this, result](Form& f) {
    auto& box = static_cast<ui::MsgBoxForm&>(f);
    boxes_.push_back({box.Prompt(), box.Caption(), box.Flags(), result});
    ui::CommandButton* b = box.ButtonFor(result);
    if (!b) Fail("message box \"" + box.Prompt() + "\" has no button for the answer " + std::to_string(result));
    Click(*b);
  });
}

void Driver::LetRun(std::string formName, int64_t ms) {
  ExpectModal(std::move(formName), [this, ms](Form&) { AdvanceClock(ms); });
}

bool Driver::Pump(Form* waiting, int64_t timeoutMs) {
  // DoEvents asks without waiting: nothing is queued. The top-level loop would wait for ever:
  // under the driver it ends.
  if (!waiting) return timeoutMs == 0;
  for (auto it = steps_.begin(); it != steps_.end(); ++it) {
    if (!SameName(it->form, waiting->Name())) continue;
    auto run = std::move(it->run);
    steps_.erase(it);
    run(*waiting);
    return true;
  }
  if (idle_ && idle_(*waiting)) return true;
  std::string message = "modal window " + waiting->Name() + " is waiting and nothing is scripted for it";
  if (auto* box = dynamic_cast<ui::MsgBoxForm*>(waiting)) message += " (message \"" + box->Prompt() + "\")";
  if (reporter_) reporter_(message);
  throw ModalLeftWaiting(waiting->Name(), message);
}

}  // namespace ard::testing
