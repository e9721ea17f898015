#include "platform/testing/Monkey.h"

#include <cstdio>
#include <string_view>

#include "platform/ui/App.h"
#include "platform/ui/Keys.h"

namespace ard::testing {

using ui::App;
using ui::Control;
using ui::Form;

namespace {

constexpr size_t kLogLength = 40;

std::string Describe(const Control& c) {
  std::string s = c.Name();
  if (c.Index() >= 0) s += "(" + std::to_string(c.Index()) + ")";
  if (c.ParentForm() && c.ParentForm() != &c) s = c.ParentForm()->Name() + "." + s;
  return s;
}

std::string Point(float x, float y) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", static_cast<double>(x), static_cast<double>(y));
  return buf;
}

void Centre(const Control& c, float& x, float& y) {
  x = static_cast<float>(c.ScreenLeft()) + static_cast<float>(c.Width()) / 2;
  y = static_cast<float>(c.ScreenTop()) + static_cast<float>(c.Height()) / 2;
}

void Collect(const ui::Container& k, std::vector<Control*>& out) {
  App& app = App::Get();
  for (Control* c : k.Children()) {
    if (!c->IsShown()) continue;
    if (c->IsEnabledChain()) {
      float x, y;
      Centre(*c, x, y);
      if (app.HitTest(x, y) == c) out.push_back(c);
    }
    if (c->IsContainer()) Collect(static_cast<const ui::Container&>(*c), out);
  }
}

// What a pupil may press on the keyboard: the keys that edit, move and answer, and F1.
constexpr int kKeys[] = {ui::VK_BACK, ui::VK_DELETE, ui::VK_RETURN, ui::VK_TAB,  ui::VK_ESCAPE, ui::VK_LEFT,
                         ui::VK_RIGHT, ui::VK_UP,    ui::VK_DOWN,   ui::VK_HOME, ui::VK_END,    ui::VK_F1};
constexpr const char* kKeyNames[] = {"Backspace", "Delete", "Enter", "Tab",  "Escape", "Left",
                                     "Right",     "Up",     "Down",  "Home", "End",    "F1"};
constexpr std::string_view kTyped[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b",  "c",  "x",
                                       "A", "Z", " ", ",", ".", "-", "+", "=", "<", ">", "/", "12", "305"};
// Letters with their marks, as the typing library hands them over.
constexpr std::string_view kVietnamese[] = {"ă", "â", "đ", "ê", "ô", "ơ", "ư", "á", "à", "ả", "ã", "ạ",
                                            "ế", "ộ", "ừ", "Đ", "Ă", "Ư", "mười", "năm"};

}  // namespace

std::vector<Control*> ReachableControls(Form& form) {
  std::vector<Control*> out;
  Collect(form, out);
  return out;
}

Monkey::Monkey(Driver& driver, uint32_t seed) : driver_(driver), random_(seed) {}

uint32_t Monkey::Below(uint32_t n) {
  if (n <= 1) return 0;
  return std::uniform_int_distribution<uint32_t>(0, n - 1)(random_);
}

void Monkey::Note(std::string line) {
  ++count_;
  log_.push_back(std::to_string(count_) + " " + std::move(line));
  if (log_.size() > kLogLength) log_.pop_front();
}

std::string Monkey::LastEvents() const {
  std::string s;
  for (const std::string& line : log_) s += "  " + line + "\n";
  return s;
}

void Monkey::PointIn(const Control& c, float& x, float& y) {
  x = static_cast<float>(c.ScreenLeft()) + static_cast<float>(Below(static_cast<uint32_t>(std::max(c.Width(), 1))));
  y = static_cast<float>(c.ScreenTop()) + static_cast<float>(Below(static_cast<uint32_t>(std::max(c.Height(), 1))));
}

void Monkey::PointInForm(const Form& form, float& x, float& y) { PointIn(form, x, y); }

bool Monkey::ClickIfReachable(Control& c) {
  if (!c.IsShown() || !c.IsEnabledChain()) return false;
  float x, y;
  Centre(c, x, y);
  if (App::Get().HitTest(x, y) != &c) return false;
  Note("click " + Describe(c));
  driver_.ClickAt(x, y);
  return true;
}

void Monkey::DragFrom(Control& c, float x, float y) {
  float ax, ay;
  Centre(c, ax, ay);
  driver_.DragAt(ax, ay, x, y);
}

void Monkey::RandomKey() {
  const uint32_t pick = Below(10);
  if (pick < 4) {
    const size_t i = Below(std::size(kKeys));
    const int shift = Below(8) == 0 ? ui::kShiftMask : 0;
    Note(std::string("key ") + (shift ? "Shift+" : "") + kKeyNames[i]);
    driver_.Key(kKeys[i], shift);
  } else if (pick < 8) {
    const std::string_view text = kTyped[Below(std::size(kTyped))];
    Note("type \"" + std::string(text) + "\"");
    driver_.TypeHere(text);
  } else {
    const std::string_view text = kVietnamese[Below(std::size(kVietnamese))];
    Note("type \"" + std::string(text) + "\"");
    driver_.TypeHere(text);
  }
}

void Monkey::Event(Form& form, const Spare& spare) {
  std::vector<Control*> targets = ReachableControls(form);
  if (spare) std::erase_if(targets, [&](const Control* c) { return spare(*c); });
  const uint32_t kind = Below(100);
  float x, y;
  if (kind < 35 && !targets.empty()) {
    Control& c = *targets[Below(static_cast<uint32_t>(targets.size()))];
    // Anywhere on it: the pads and button movies answer where they are pressed.
    PointIn(c, x, y);
    if (App::Get().HitTest(x, y) != &c) Centre(c, x, y);
    Note("click " + Describe(c) + " at " + Point(x, y));
    driver_.ClickAt(x, y);
  } else if (kind < 40 && !targets.empty()) {
    Control& c = *targets[Below(static_cast<uint32_t>(targets.size()))];
    Centre(c, x, y);
    Note("double-click " + Describe(c));
    driver_.ClickAt(x, y, true);
  } else if (kind < 52) {
    PointInForm(form, x, y);
    const Control* hit = App::Get().HitTest(x, y);
    if (spare && hit && spare(*hit)) {
      Note("move to " + Point(x, y));
      App::Get().MouseMove(x, y, 0, 0);
    } else {
      Note("click the board at " + Point(x, y));
      driver_.ClickAt(x, y);
    }
  } else if (kind < 62 && !targets.empty()) {
    Control& c = *targets[Below(static_cast<uint32_t>(targets.size()))];
    PointInForm(form, x, y);
    Note("drag " + Describe(c) + " to " + Point(x, y));
    DragFrom(c, x, y);
  } else if (kind < 66) {
    PointInForm(form, x, y);
    Note("move to " + Point(x, y));
    App::Get().MouseMove(x, y, 0, 0);
  } else if (kind < 70) {
    const int64_t ms = 500 + Below(2000);
    Note("wait " + std::to_string(ms) + " ms");
    driver_.AdvanceClock(ms);
  } else {
    RandomKey();
  }
  // The pupil's next action comes a moment later: the timers and movies of that moment run.
  if (form.Loaded()) driver_.AdvanceClock(Below(250));
}

}  // namespace ard::testing
