#pragma once
// Set-up of the tests that play the template word-problem screens: the program folder, a seeded
// generator, the screens registered, their teacher dialogs, pictures of what they show, where the
// problem area of their background ends, and the regular-expression-free helpers that read the
// numbers back out of a story.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/wordproblems/PictureAnswers.h"
#include "exercises/wordproblems/WordProblemScreens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "tests/support/ScreenFixture.h"

namespace ard::wordtest {

using namespace screentest;

// The whole numbers of a text, in their order ("1/<D>" gives its D; "3A" gives 3).
inline std::vector<int64_t> NumbersIn(std::string_view text) {
  std::vector<int64_t> out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    int64_t v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0');
    out.push_back(v);
  }
  return out;
}

// No two shown controls overlap. Shapes (hover frames) and empty transparent labels show nothing
// of their own; `over` names the controls meant to lie on others (the counting marks on their
// pictures).
inline void ExpectTidy(const ui::Form& f, const std::set<std::string>& over = {}) {
  struct Rect {
    int l, t, r, b;
  };
  std::vector<std::pair<const ui::Control*, Rect>> shown;
  for (const ui::Control* c : f.AllControls()) {
    if (!c->IsShown() || c->IsContainer() || c->Width() <= 0 || c->Height() <= 0 || over.count(c->Name())) continue;
    if (ui::As<ui::Shape>(const_cast<ui::Control*>(c))) continue;
    const auto* label = ui::As<ui::Label>(const_cast<ui::Control*>(c));
    if (label && label->Caption().empty() && label->BackStyle() == 0) continue;
    shown.push_back({c, {c->ScreenLeft(), c->ScreenTop(), c->ScreenLeft() + c->Width(), c->ScreenTop() + c->Height()}});
  }
  const auto name = [](const ui::Control& c) { return c.Name() + "(" + std::to_string(c.Index()) + ")"; };
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Rect &a = shown[i].second, &b = shown[j].second;
      EXPECT_FALSE(a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b)
          << f.Name() << ": " << name(*shown[i].first) << " overlaps " << name(*shown[j].first);
    }
}

// Background 1 closes the problem area with a line 470 of its 600 pixels down, 3 pixels wide
// (7,050 twips, 22 either side). The shown panels, whole and with all they show, and the pad,
// whenever it shows, stand above it.
constexpr int kAreaLineTop = 7027;
inline void ExpectAboveTheAreaLine(const ScreenFrame& s, std::initializer_list<const ui::PictureBox*> panels) {
  for (const ui::PictureBox* panel : panels) {
    if (!panel->IsShown()) continue;
    EXPECT_LE(panel->Top() + panel->Height(), kAreaLineTop) << panel->Name();
    for (const ui::Control* c : panel->Children())
      if (c->Visible()) {
        EXPECT_GE(c->Left(), 0) << c->Name() << "(" << c->Index() << ")";
        EXPECT_LE(c->Left() + c->Width(), panel->Width()) << c->Name() << "(" << c->Index() << ")";
        EXPECT_LE(c->Top() + c->Height(), panel->Height()) << c->Name() << "(" << c->Index() << ")";
      }
  }
  EXPECT_LE(s.swfdayso.Top() + s.swfdayso.Height(), kAreaLineTop) << "the pad's last row";
}

inline bool Contains(const std::vector<int64_t>& list, int64_t n) {
  for (int64_t v : list)
    if (v == n) return true;
  return false;
}

// A key case of a story screen: box `box` holding `before`, clicked and its caret at the end,
// takes the typed keys or one pad key; then its text, the box with the focus (its caret at
// `caret`, -1: after its text) and the box's colour.
struct StoryKeyCase {
  const char* what;
  int box;
  const char* before;
  bool pad;
  const char* keys;
  const char* text;
  int focus;
  uint32_t colour;
  int caret = -1;
};

class WordTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(35, &RegisterWordProblemScreens, {"frmInputTinhtoanDL", "frmInputClock"});
    gSettings.GiftDisplay = false;
  }

  template <class Screen>
  void Play(std::function<void(Screen&)> play, int mode = 1) {
    gActivity.ExerciseMode = static_cast<short>(mode);
    ScreenFixture::Play<Screen>(Screen::kWindowName, std::move(play));
  }

  // The picture of what the screen shows, after the overlap check.
  std::filesystem::path Png(const ui::Form& f, const std::string& name,
                            const std::set<std::string>& over = {"imgDem", "imgDem2"}) {
    ExpectTidy(f, over);
    return ScreenFixture::Png(f, name);
  }

  // A press on a face of the choice movie ("D", "N").
  void Choose(movie::Movie& choice, const std::string& face) {
    auto spot = choice.FindHotSpot(face);
    ASSERT_TRUE(spot) << face;
    driver.MouseDown(choice, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
    driver.MouseUp(choice, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
  }
  // A key case pressed into a story screen (in colour `colourBefore`) and its text, focus, caret
  // and colour checked.
  // `boxes` numbers the screen's boxes (BoxAt) as its CurrentBox counts them.
  template <class Boxes>
  void PressStoryKey(ScreenFrame& s, const Boxes& boxes, const StoryKeyCase& c, uint32_t colourBefore) {
    SCOPED_TRACE(c.what);
    ui::TextBox& box = boxes.BoxAt(c.box);
    driver.Click(box);
    box.SetText(c.before);
    box.SetForeColor(colourBefore);
    box.SetSelStart(static_cast<int>(std::string_view(c.before).size()));
    if (c.pad)
      PadKey(s, c.keys);
    else
      driver.TypeHere(c.keys);
    EXPECT_EQ(box.Text(), c.text);
    ui::TextBox& focus = boxes.BoxAt(c.focus);
    EXPECT_TRUE(focus.HasFocus());
    EXPECT_EQ(s.CurrentBox, c.focus);
    EXPECT_EQ(focus.SelStart(), c.caret >= 0 ? c.caret : ui::CharCount(focus.Text())) << "the caret";
    EXPECT_EQ(box.ForeColor(), c.colour);
  }
  // The picture panels' boxes 0..6 in their order; "" leaves a box empty.
  void Fill(PictureAnswers& answers, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i)
      if (!texts[i].empty()) driver.Type(answers.BoxAt(static_cast<int>(i)), texts[i]);
  }
};

}  // namespace ard::wordtest
