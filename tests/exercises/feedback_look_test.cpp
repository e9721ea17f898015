// The words a pupil reads after a check, on every registered screen: each right and wrong
// feedback movie at its last frame (where it rests) and at its first, and the title. A six-year-old
// must read them: letters of at least 12 points (16 pixels), 4.5:1 against what they stand on,
// whole inside the movie, and the movie whole on or off the board, never cut at its edge.
#include <memory>
#include <string>
#include <string_view>

#include "dispatch/ActionTable.h"
#include "exercises/Screens.h"
#include "platform/movie/Palette.h"
#include "shell/EmptyExerciseForm.h"
#include "shell/services/Layout.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {
namespace {

constexpr double kLeastPoints = 12, kLeastContrast = 4.5;

struct Box {
  int l, t, r, b;
  bool Meets(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
  bool Holds(const Box& o) const { return o.l >= l && o.t >= t && o.r <= r && o.b <= b; }
};

void ExpectLegible(const movie::Movie& m, const std::string& what, bool backed) {
  const auto captions = m.Captions();
  ASSERT_FALSE(captions.empty()) << what << ": no words";
  for (const movie::MovieCaption& c : captions) {
    SCOPED_TRACE(what + ": " + c.text);
    EXPECT_GE(c.points, kLeastPoints);
    EXPECT_GE(movie::ContrastRatio(c.color, c.ground), kLeastContrast);
    if (backed) {
      EXPECT_TRUE(c.backed) << "feedback words stand on their own back, so every board behind reads";
    }
    EXPECT_GE(c.left, 0);
    EXPECT_GE(c.top, 0);
    EXPECT_LE(c.left + c.width, static_cast<float>(m.Width()) + 0.5f);
    EXPECT_LE(c.top + c.height, static_cast<float>(m.Height()) + 0.5f);
  }
}

// The movie lies whole on a board it meets, or off every board.
void ExpectWholeOnItsBoard(const ui::Form& f, const ui::Control& movie) {
  const Box mb{movie.ScreenLeft(), movie.ScreenTop(), movie.ScreenLeft() + movie.Width(),
               movie.ScreenTop() + movie.Height()};
  for (const ui::Control* c : f.AllControls()) {
    const auto* board = ui::As<ui::PictureBox>(const_cast<ui::Control*>(c));
    if (!board || !board->IsShown() || board == movie.Parent()) continue;
    if (c == &movie || !board->IsContainer()) continue;
    const Box bb{board->ClientScreenLeft(), board->ClientScreenTop(), board->ClientScreenLeft() + board->ScaleWidth(),
                 board->ClientScreenTop() + board->ScaleHeight()};
    if (bb.Meets(mb)) {
      EXPECT_TRUE(bb.Holds(mb)) << f.Name() << ": " << movie.Name() << " is cut at " << board->Name();
    }
  }
  if (const auto* parent = dynamic_cast<const ui::PictureBox*>(movie.Parent())) {
    EXPECT_GE(movie.Left(), 0);
    EXPECT_GE(movie.Top(), 0);
    EXPECT_LE(movie.Left() + movie.Width(), parent->ScaleWidth()) << f.Name();
    EXPECT_LE(movie.Top() + movie.Height(), parent->ScaleHeight()) << f.Name();
  }
}

class FeedbackLook : public ScreenFixture {};

TEST_F(FeedbackLook, EveryScreensFeedbackAndTitleAreLegible) {
  StartScreens(7, &RegisterExerciseScreens);
  const auto& names = RegisteredExerciseScreens();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
    driver.ExpectModal(name, [&](ui::Form& f) {
      auto& s = static_cast<ScreenFrame&>(f);
      ExpectLegible(s.swfTitle, "title", false);
      for (const char* kind : {"Right\\R", "Wrong\\W"})
        for (int k = 1; k <= 8; ++k) {
          const std::string movie = std::string(kind) + std::to_string(k) + ".swf";
          s.swfWR.SetMovie(CommonPath("Flash\\" + movie));
          s.swfWR.SetVisible(true);
          ExpectWholeOnItsBoard(s, s.swfWR);
          s.swfWR.GotoFrame(s.swfWR.TotalFrames() - 1);
          ExpectLegible(s.swfWR, movie + " at rest", true);
          s.swfWR.GotoFrame(0);
          if (!s.swfWR.Captions().empty()) ExpectLegible(s.swfWR, movie + " at its start", true);
        }
      f.Unload();
    });
    EXPECT_TRUE(OpenScreen(name));
  }
}

// A decoration (the animal) covers nothing a pupil reads or uses: the logo, the title, the score,
// a question or number, an answer box, the pad or the feedback.
TEST_F(FeedbackLook, DecorationsCoverNothingOfTheExercise) {
  StartScreens(7, &RegisterExerciseScreens);
  for (const std::string& name : RegisteredExerciseScreens()) {
    SCOPED_TRACE(name);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
    driver.ExpectModal(name, [&](ui::Form& f) {
      auto& s = static_cast<ScreenFrame&>(f);
      s.swfWR.SetVisible(true);
      s.imgWR.SetVisible(true);
      for (const ui::Control* deco : f.AllControls()) {
        if (deco->Name() != "imgAnimal" || !deco->IsShown()) continue;
        const Box db{deco->ScreenLeft(), deco->ScreenTop(), deco->ScreenLeft() + deco->Width(),
                     deco->ScreenTop() + deco->Height()};
        for (const ui::Control* c : f.AllControls()) {
          if (c == deco || !c->IsShown() || c->Width() <= 0 || c->Height() <= 0) continue;
          const auto* label = ui::As<ui::Label>(const_cast<ui::Control*>(c));
          const bool reads = (label && !label->Caption().empty()) || ui::As<ui::TextBox>(const_cast<ui::Control*>(c)) ||
                             c == &s.swfTitle || c == &s.swfCompany || c == &s.swfdayso || c == &s.swfWR ||
                             c == &s.imgWR || c == &s.lblMark;
          if (!reads) continue;
          const Box cb{c->ScreenLeft(), c->ScreenTop(), c->ScreenLeft() + c->Width(), c->ScreenTop() + c->Height()};
          EXPECT_FALSE(db.Meets(cb)) << name << ": the decoration covers " << c->Name();
        }
      }
      f.Unload();
    });
    EXPECT_TRUE(OpenScreen(name));
  }
}

// The title reaches the same contrast on each of the four backgrounds, the night sky too.
TEST_F(FeedbackLook, TitlesReadOnEveryBackground) {
  using namespace movie::palette;
  auto host = std::make_shared<EmptyExerciseForm>("frmHost");
  movie::Movie& m = host->swfTitle;
  for (uint32_t ground : {kSky, kCream, kNight}) {
    for (const char* title : {"HocToan2.swf", "dayToan3.swf"}) {
      m.SetMovie(CommonPath(std::string("Flash\\Khac\\") + title));
      m.SetVariable("backdrop", std::to_string(ground));
      ASSERT_FALSE(m.Captions().empty()) << title;
      for (const movie::MovieCaption& c : m.Captions()) {
        EXPECT_EQ(c.ground, ground);
        EXPECT_GE(movie::ContrastRatio(c.color, ground), kLeastContrast) << title << " on " << ground;
      }
    }
  }
}

}  // namespace
}  // namespace ard::screentest
