#pragma once
// Set-up of the tests that play the conversion and money screens: the program folder, a seeded
// generator, the screens registered with the teacher dialogs they open, pictures of what they
// show, the check that no two shown controls of a board cover each other, and whether a line is
// drawn through a label's words.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/Random.h"
#include "exercises/measure/CapacityScreens.h"
#include "exercises/measure/MoneyScreens.h"
#include "exercises/measure/RulerScreens.h"
#include "platform/ui/Control.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "tests/support/ScreenFixture.h"

namespace ard::measuretest {

using namespace screentest;

class MeasureTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(17, [] {
                   RegisterMoneyScreens();
                   RegisterCapacityScreens();
                   RegisterRulerScreens();
                 },
                 {"frmInputCalenders", "frmInputClock", "frmInputDiemDt", "frmInputTQTimer", "frmInputTinhtoanDL"});
    gSettings.GiftDisplay = false;
    SetDispatchRandomSource([](int low, int high) { return static_cast<int>(RandomNumber(low, high)); });
  }
  void TearDown() override {
    SetDispatchRandomSource(nullptr);
    ScreenFixture::TearDown();
  }

  // The screen builds one problem from what `fill` writes on the cleared record, as after the
  // teacher's OK (the data button pressed).
  void Give(ExerciseForm& s, std::function<void()> fill) { GiveByDataButton(s, std::move(fill)); }

  // Opens the screen in the teacher's mode (the data button present) on sub-code `code`.
  template <class Screen>
  void Play(const std::string& code, std::function<void(Screen&)> play) {
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
    ScreenFixture::Play<Screen>(Screen::kWindowName, std::move(play));
  }

  void Type(const std::string& text) { driver.TypeHere(text); }

};

// Drops `tool` with its top-left corner at (left, top) of its board: the press, the pointer held
// by the tool wherever it goes (also far off the window), the release.
inline void DropToolAt(ui::Control& tool, int left, int top) {
  tool.MouseDown(0, ui::kLeftButton, 0, 60, 60);
  tool.MouseMove(0, ui::kLeftButton, 0, static_cast<float>(left - tool.Left() + 60), static_cast<float>(top - tool.Top() + 60));
  tool.MouseUp(0, ui::kLeftButton, 0, 60, 60);
}

// Dropped at a grid of places over and far beyond its board, the tool always ends wholly on it.
inline void ExpectEveryDropEndsOnBoard(ui::Control& tool, const ui::Control& board) {
  for (int left = -16000; left <= 26000; left += 1400)
    for (int top = -14000; top <= 20000; top += 1400) {
      DropToolAt(tool, left, top);
      ASSERT_GE(tool.Left(), 0) << left << ", " << top;
      ASSERT_GE(tool.Top(), 0) << left << ", " << top;
      ASSERT_LE(tool.Left() + tool.Width(), board.Width()) << left << ", " << top;
      ASSERT_LE(tool.Top() + tool.Height(), board.Height()) << left << ", " << top;
    }
}

// The first two shown controls of one container whose rectangles meet, "" when none do; a
// control that leaves its container counts as well.
inline std::string FirstOverlap(const std::vector<const ui::Control*>& controls) {
  auto name = [](const ui::Control* c) { return c->Name() + "(" + std::to_string(c->Index()) + ")"; };
  for (size_t i = 0; i < controls.size(); ++i) {
    const ui::Control* a = controls[i];
    if (!a || !a->Visible()) continue;
    if (const auto* parent = dynamic_cast<const ui::Control*>(a->Parent())) {
      if (a->Left() < 0 || a->Top() < 0 || a->Left() + a->Width() > parent->Width() ||
          a->Top() + a->Height() > parent->Height())
        return name(a) + " leaves " + parent->Name();
    }
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const ui::Control* b = controls[j];
      if (!b || !b->Visible() || a->Parent() != b->Parent()) continue;
      const bool apart = a->Left() + a->Width() <= b->Left() || b->Left() + b->Width() <= a->Left() ||
                         a->Top() + a->Height() <= b->Top() || b->Top() + b->Height() <= a->Top();
      if (!apart) return name(a) + " / " + name(b);
    }
  }
  return {};
}

// Whether a line's stroke runs through the words of a one-line label (both in one container's
// twips). The words stand as wide as the font draws them, where the label's alignment puts them,
// from its top down to the font's baseline (a comma's tail below it aside); a stroke w pixels
// wide reaches w / 2 on each side of the line. The line is clipped to that rectangle's four
// sides: what is left of it crosses the words.
inline bool StrokeCrossesWords(const ui::Line& line, const ui::Label& words) {
  TTF_Font* font = ui::OpenFont(words.Font(), 1.0);
  const double reach = line.BorderWidth() * ui::kTwipsPerPixel / 2.0;
  const int wide = std::min(words.Width(), ui::TextWidthTwips(words.Font(), words.Caption()));
  const int start = words.Alignment() == ui::kAlignCenter  ? words.Left() + (words.Width() - wide) / 2
                    : words.Alignment() == ui::kAlignRight ? words.Left() + words.Width() - wide
                                                           : words.Left();
  const double left = start - reach, right = start + wide + reach;
  const double top = words.Top() - reach;
  const double bottom = words.Top() + (font ? TTF_FontAscent(font) * ui::kTwipsPerPixel : words.Height()) + reach;
  const double x = line.X1(), y = line.Y1(), dx = line.X2() - x, dy = line.Y2() - y;
  const double p[] = {-dx, dx, -dy, dy}, q[] = {x - left, right - x, y - top, bottom - y};
  double from = 0, to = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double at = q[i] / p[i];
    if (p[i] < 0) from = std::max(from, at);
    else to = std::min(to, at);
    if (from > to) return false;
  }
  return true;
}

}  // namespace ard::measuretest
