#pragma once
// What the geometry screens' tests check of a board as the pupil sees it: the frame's score,
// title, icons and buttons left clear of it, nothing painted over the feedback, the words and
// boxes inside the frame its picture draws, and pad keys big enough for a child's finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/movie/Movie.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "shell/frame/ExerciseForm.h"
#include "tests/exercises/measure/measure_support.h"

namespace ard::measuretest {

// The plate under the button bar on the frame's background: 486 of its 600 pixels down.
constexpr int kBarPlateTop = 486 * 9000 / 600;

// A picture at 180 %, as a 1920 x 1080 window shows the screen.
inline void PngLarge(const ui::Form& f, const std::string& name) { screentest::ScreenFixture::Png(f, name, 1.8); }

// The first part of the frame the board covers: the score, the title, the icons, a button of the
// bar or the bar's plate; "" when it leaves them all clear.
inline std::string BoardCoversTheFrame(const ScreenFrame& s, const ui::Control& board) {
  std::vector<const ui::Control*> frame = {&board, &s.lblMark, &s.swfTitle, &s.imgHelp, &s.imgInfor, &s.ImgClose};
  for (const movie::Movie& b : s.btnFlash) frame.push_back(&b);
  if (std::string overlap = FirstOverlap(frame); !overlap.empty()) return overlap;
  if (board.Top() + board.Height() > kBarPlateTop) return board.Name() + " / the bar's plate";
  return {};
}

// The shown controls of the form in the order they are painted, back to front: a container
// before its children, its children in their stacking order.
inline void PaintOrder(const ui::Control& c, std::vector<const ui::Control*>& out) {
  if (!c.Visible()) return;
  out.push_back(&c);
  if (c.IsContainer())
    for (const ui::Control* child : static_cast<const ui::Container&>(c).Children()) PaintOrder(*child, out);
}

// The first shown control painted after `c` over its place (its own children aside), "" when
// nothing covers it. Shapes and lines count: they would be drawn across it.
inline std::string CoveredBy(const ui::Form& f, const ui::Control& c) {
  std::vector<const ui::Control*> order;
  PaintOrder(f, order);
  size_t at = 0;
  while (at < order.size() && order[at] != &c) ++at;
  if (at == order.size()) return c.Name() + " is not shown";
  const int l = c.ScreenLeft(), t = c.ScreenTop(), r = l + c.Width(), b = t + c.Height();
  for (size_t i = at + 1; i < order.size(); ++i) {
    const ui::Control* o = order[i];
    bool inside = false;
    for (const ui::Control* up = o->Parent(); up && !inside; up = up->Parent()) inside = up == &c;
    if (inside || o->Width() <= 0 || o->Height() <= 0) continue;
    const int ol = o->ScreenLeft(), ot = o->ScreenTop();
    if (ol < r && l < ol + o->Width() && ot < b && t < ot + o->Height())
      return o->Name() + "(" + std::to_string(o->Index()) + ")";
  }
  return {};
}

// The feedback after a check: both pieces shown, neither covered by anything (the other piece
// included), both inside the window and inside the border of the board that holds them.
inline void ExpectFeedbackSeen(const ScreenFrame& s) {
  for (const ui::Control* piece : {static_cast<const ui::Control*>(&s.swfWR), static_cast<const ui::Control*>(&s.imgWR)}) {
    SCOPED_TRACE(piece->Name());
    EXPECT_TRUE(piece->IsShown());
    EXPECT_EQ(CoveredBy(s, *piece), "");
    EXPECT_GE(piece->ScreenLeft(), s.Left());
    EXPECT_GE(piece->ScreenTop(), s.Top());
    EXPECT_LE(piece->ScreenLeft() + piece->Width(), s.Left() + s.Width());
    EXPECT_LE(piece->ScreenTop() + piece->Height(), s.Top() + s.Height());
    if (const auto* board = dynamic_cast<const ui::Container*>(piece->Parent()); board && board != &s) {
      EXPECT_GE(piece->Left(), 0);
      EXPECT_GE(piece->Top(), 0);
      EXPECT_LE(piece->Left() + piece->Width(), board->ScaleWidth()) << "inside " << board->Name() << "'s border";
      EXPECT_LE(piece->Top() + piece->Height(), board->ScaleHeight()) << "inside " << board->Name() << "'s border";
    }
  }
  EXPECT_EQ(FirstOverlap({&s.swfWR, &s.imgWR}), "");
  // Smaller than the frame's own, the movie's words stay at least 12 points.
  for (const movie::MovieCaption& c : s.swfWR.Captions()) EXPECT_GE(c.points, 12) << c.text;
}

// Where a control paints: a one-line label only where its words stand, anything else over its
// whole place.
inline std::pair<int, int> PaintedSpan(const ui::Control& c) {
  const auto* label = dynamic_cast<const ui::Label*>(&c);
  if (!label || label->WordWrap() || label->AutoSize()) return {c.Left(), c.Width()};
  const int words = std::min(c.Width(), ui::TextWidthTwips(c.Font(), c.Caption()));
  const int left = label->Alignment() == ui::kAlignCenter  ? c.Left() + (c.Width() - words) / 2
                   : label->Alignment() == ui::kAlignRight ? c.Left() + c.Width() - words
                                                            : c.Left();
  return {left, words};
}

// The shown controls among `controls` that reach into the frame the board's picture draws
// around its green: `across` of `width` units in from the sides and `down` of `height` from top
// and bottom (picbang0: its green starts 24 of its 707 x 392 units in).
inline std::string FirstOnTheFrame(const ui::Control& board, const std::vector<const ui::Control*>& controls,
                                   int across = 24, int width = 707, int down = 24, int height = 392) {
  const int inX = board.Width() * across / width, inY = board.Height() * down / height;
  for (const ui::Control* c : controls) {
    if (!c->Visible()) continue;
    const auto [left, painted] = PaintedSpan(*c);
    if (left < inX || c->Top() < inY || left + painted > board.Width() - inX ||
        c->Top() + c->Height() > board.Height() - inY)
      return c->Name() + "(" + std::to_string(c->Index()) + ")";
  }
  return {};
}

// Every key of a shown pad at least 28 pixels on each side at 100 %: a child hits it.
inline void ExpectPressableKeys(const movie::Movie& pad) {
  ASSERT_TRUE(pad.Visible());
  const std::vector<movie::HotSpot> keys = pad.HotSpots();
  ASSERT_FALSE(keys.empty());
  for (const movie::HotSpot& k : keys) {
    EXPECT_GE(k.width, 28 * ui::kTwipsPerPixel) << k.name;
    EXPECT_GE(k.height, 28 * ui::kTwipsPerPixel) << k.name;
  }
}

}  // namespace ard::measuretest
