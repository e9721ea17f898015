// The frame's rules, held on every registered exercise screen as a pupil plays it: nothing of the
// solution shows before a check; a check is counted once and scores only when right, its feedback
// shows with the pad hidden and its picture reaches the pupil's screen (drawn, inside the form,
// under nothing, at 100 % and 125 %), Check and Help rest after it, keys typed into the answer boxes are lost while the feedback picture shows, the
// feedback goes with Reset and with the next problem, a right answer brings the reward when it is
// due, the hint costs what the screen says it costs and nothing else does, Continue scores an
// answer that was never checked without showing anything, and the continue question comes after
// ProblemsBeforeAsk problems; the teacher's dialog, where a screen has one, shows the teacher's
// problem on OK without counting it and keeps the problem, record and all, on Cancel and on a
// record the screen refuses.
//
// Each screen is answered as any screen is (tests/support/ScreenAnswers.h): its hint and its
// expected answers fill the boxes, one mistake makes the answer wrong; a screen whose answer is
// not typed into boxes that way (drawn, dragged, chosen) is answered as its pupil does it
// (tests/support/PupilAnswers.h). A screen that checks an answer on its own as it is completed
// (the puzzle at its last piece) is not pressed Check again. The screens reached are printed, and
// a check rule reaches every screen that has a Check button, at its opening or once answered.
#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "exercises/Screens.h"
#include "platform/render/Png.h"
#include "platform/render/View.h"
#include "platform/ui/Picture.h"
#include "state/ProblemRecord.h"
#include "tests/support/FrameGeometry.h"
#include "tests/support/PupilAnswers.h"
#include "tests/support/ScreenAnswers.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest::framerules {
namespace {

constexpr uint32_t kSeed = 11;
constexpr int kStartScore = 20;
constexpr int kMostHints = 60;

// What an exercise screen keeps to itself, asked the way the frame asks it.
struct FormInside : ExerciseForm {
  static int HintCostOf(const ExerciseForm& s) { return (s.*(&FormInside::HintCost))(); }
  static TeacherDialog DialogOf(const ExerciseForm& s) { return (s.*(&FormInside::TeacherDataDialog))(); }
  // What button 2 does once there is an answer to check, done with the screen as it stands.
  static void CheckAsItStands(ExerciseForm& s) {
    (s.*(&FormInside::CheckStarting))();
    const bool right = (s.*(&FormInside::RunCheck))();
    (s.*(&FormInside::CheckFinished))(right);
  }
};

bool FeedbackShows(const ScreenFrame& s) { return s.imgWR.Visible() || s.swfWR.Visible(); }

// The names of the fields in which two records differ, each after a blank.
std::string FieldsApart(const ProblemRecord& a, const ProblemRecord& b) {
  std::string apart;
  for (std::string_view name : FieldNames()) {
    const bool same = std::visit(
        [&](auto member) {
          const auto& x = a.*member;
          const auto& y = b.*member;
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, ProblemValue>)
            return x.v == y.v;
          else if constexpr (std::is_same_v<T, std::vector<YearEvent>>)
            return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                              [](const YearEvent& e, const YearEvent& f) { return e.Text == f.Text && e.Year == f.Year; });
          else if constexpr (std::is_same_v<T, std::vector<NumberTriple>>)
            return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const NumberTriple& e, const NumberTriple& f) {
              return e.First == f.First && e.Second == f.Second && e.Third == f.Third;
            });
          else
            return x == y;
        },
        *FindField(name));
    if (!same) apart += " " + std::string(name);
  }
  return apart;
}

// What the teacher's dialog must leave as it was when it gives the screen no problem: every
// control as it shows (shown or not, its text, place, colour and tag), the problem (the record
// and the expected answers), the feedback, the count of checks and of problems, the score and
// the run of right answers, and where the problem came from.
struct ScreenState {
  std::vector<std::string> controls;
  std::vector<std::string> expected;
  ProblemRecord record;
  bool feedback = false, lastRight = false;
  int checks = 0, problems = 0, score = 0, rightInRow = 0;
  ProblemSource source = ProblemSource::Drawn;
};
ScreenState StateOf(const ExerciseForm& s) {
  ScreenState state;
  for (const ui::Control* c : s.AllControls())
    state.controls.push_back(c->Name() + "(" + std::to_string(c->Index()) + ") " + (c->Visible() ? "shown" : "hidden") +
                             " \"" + c->Text() + "\" at " + std::to_string(c->Left()) + "," + std::to_string(c->Top()) +
                             " " + std::to_string(c->Width()) + "x" + std::to_string(c->Height()) + " colour " +
                             std::to_string(c->ForeColor()) + " tag \"" + c->Tag() + "\"");
  state.expected = s.ExpectedAnswers;
  state.record = gProblem;
  state.feedback = FeedbackShows(s);
  state.lastRight = gScore.LastCheckRight;
  state.checks = gScore.CheckCount;
  state.problems = gScore.ProblemCount;
  state.score = gScore.Score;
  state.rightInRow = gScore.RightInRow;
  state.source = s.Round().source;
  return state;
}
// What differs between two states of a screen, one line each; "" when nothing does.
std::string ChangesFrom(const ScreenState& was, const ScreenState& is) {
  std::string changes;
  auto note = [&](bool changed, const std::string& what) {
    if (changed) changes += what + "\n";
  };
  for (size_t i = 0; i < std::max(was.controls.size(), is.controls.size()); ++i) {
    const std::string a = i < was.controls.size() ? was.controls[i] : "-", b = i < is.controls.size() ? is.controls[i] : "-";
    note(a != b, "control " + a + " became " + b);
  }
  note(was.expected != is.expected, "the expected answers");
  const std::string fields = FieldsApart(was.record, is.record);
  note(!fields.empty(), "the record's fields" + fields);
  note(was.feedback != is.feedback, "the feedback");
  note(was.lastRight != is.lastRight, "LastCheckRight");
  note(was.checks != is.checks, "CheckCount " + std::to_string(was.checks) + " -> " + std::to_string(is.checks));
  note(was.problems != is.problems, "ProblemCount " + std::to_string(was.problems) + " -> " + std::to_string(is.problems));
  note(was.score != is.score, "Score " + std::to_string(was.score) + " -> " + std::to_string(is.score));
  note(was.rightInRow != is.rightInRow, "RightInRow");
  note(was.source != is.source, "where the problem came from");
  return changes;
}

// The window sizes the pupils' screens are drawn at most: 100 % and 125 %.
constexpr double kScales[] = {1, 1.25};
// The share of the feedback picture's opaque pixels that must reach the screen.
constexpr double kLeastSeen = 0.9;

// Where each control stands in the order the form is painted, back to front: the child indexes
// from the form down (a container is painted before what it holds).
std::vector<size_t> PaintPath(const ui::Control& c) {
  std::vector<size_t> path;
  for (const ui::Control* at = &c; at->Parent(); at = at->Parent()) {
    const auto& siblings = at->Parent()->Children();
    path.insert(path.begin(), static_cast<size_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
  }
  return path;
}

// The shown controls painted after `c` (not what holds it) that meet it: "name(index)" each.
std::string DrawnAbove(const ui::Form& f, const ui::Control& c) {
  const std::vector<size_t> at = PaintPath(c);
  const FormRect rect = RectOf(c);
  std::string out;
  for (const ui::Control* o : f.AllControls()) {
    if (o == &c || !o->IsShown() || o->Width() <= 0 || o->Height() <= 0 || !rect.Meets(RectOf(*o))) continue;
    const std::vector<size_t> path = PaintPath(*o);
    const bool holds = path.size() < at.size() && std::equal(path.begin(), path.end(), at.begin());
    if (!holds && path > at) out += " " + o->Name() + "(" + std::to_string(o->Index()) + ")";
  }
  return out.empty() ? " nothing" : out;
}

// The containers of `c` that cut it: "name" each, the form's client area as "the form".
std::string CutBy(const ui::Form& f, const ui::Control& c) {
  std::string out;
  const FormRect rect = RectOf(c);
  for (const ui::Container* p = c.Parent(); p; p = p->Parent()) {
    const bool form = p == &f;
    const int l = form ? 0 : RectOf(*p).l + p->ClientLeft(), t = form ? 0 : RectOf(*p).t + p->ClientTop();
    if (!FormRect{l, t, l + p->ScaleWidth(), t + p->ScaleHeight()}.Holds(rect))
      out += form ? " the form" : " " + p->Name();
  }
  return out;
}

// The share of the picture's opaque pixels, as it draws at the size it is shown, that the
// picture of the form at `scale` holds at the same place in nearly the same colour.
double SeenShare(const ui::Form& f, const ui::Image& image, double scale) {
  if (!image.Picture()) return 0;
  render::View v = render::ScaledView(f.Width(), f.Height(), scale);
  v.originX = -render::RoundPx(f.Left() * v.PerTwip());
  v.originY = -render::RoundPx(f.Top() * v.PerTwip());
  const SDL_Rect at = v.Rect(image.ScreenLeft(), image.ScreenTop(), image.Width(), image.Height());
  SDL_Surface* shot = render::RenderForm(f, scale);  // before Raster: painting rasterises too
  if (!shot) return 0;
  const ui::Picture& picture = *image.Picture();
  const int w = image.Stretch() ? at.w : render::RoundPx(picture.WidthTwips() * v.PerTwip());
  const int h = image.Stretch() ? at.h : render::RoundPx(picture.HeightTwips() * v.PerTwip());
  const SDL_Surface* drawn = picture.Raster(w, h);
  int opaque = 0, seen = 0;
  for (int y = 0; drawn && y < std::min(h, at.h); ++y)
    for (int x = 0; x < std::min(w, at.w); ++x) {
      const uint32_t want = static_cast<const uint32_t*>(drawn->pixels)[y * (drawn->pitch / 4) + x];
      if ((want >> 24) < 250) continue;
      ++opaque;
      const int sx = at.x + x, sy = at.y + y;
      if (sx < 0 || sy < 0 || sx >= shot->w || sy >= shot->h) continue;
      const uint32_t got = static_cast<const uint32_t*>(shot->pixels)[sy * (shot->pitch / 4) + sx];
      bool near = true;
      for (int shift : {0, 8, 16}) near = near && std::abs(int((want >> shift) & 255) - int((got >> shift) & 255)) <= 24;
      seen += near ? 1 : 0;
    }
  SDL_FreeSurface(shot);
  return opaque == 0 ? 0 : static_cast<double>(seen) / opaque;
}

// After a check the pupil sees the feedback picture: shown, whole inside the form and its
// boards, and nearly all of it on the rendered screen at every window size (nothing drawn over
// it). A screen that fails leaves its picture among the test pictures.
void ExpectFeedbackPictureSeen(const ScreenFrame& s, const std::string& what) {
  const ui::Image& picture = s.imgWR;
  ASSERT_TRUE(picture.IsShown()) << what << ": the feedback picture is not shown";
  EXPECT_EQ(CutBy(s, picture), "") << what << ": the feedback picture is cut by";
  for (double scale : kScales) {
    const double share = SeenShare(s, picture, scale);
    EXPECT_GE(share, kLeastSeen) << what << " at " << scale * 100 << " %: " << share * 100
                                 << " % of the feedback picture reaches the screen; drawn above it:"
                                 << DrawnAbove(s, picture);
    if (share < kLeastSeen)
      ScreenFixture::Png(s, s.Name() + "_feedback_" + std::to_string(static_cast<int>(scale * 100)), scale);
  }
}

// Check and Help out of use: their buttons hidden, their inert pictures shown.
bool CheckAndHelpRest(ScreenFrame& s) {
  for (int j = 1; j <= 2; ++j) {
    const movie::Movie* button = s.btnFlash.Find(j + 1);
    const ui::Image* picture = s.imgButton.Find(j);
    if ((button && button->Visible()) || (picture && !picture->Visible())) return false;
  }
  return true;
}

class FrameRules : public ScreenFixture {
 protected:
  // Opens every registered exercise screen in pupil practice and runs `play` on it while it is
  // shown; the reward window is counted (rewards) and closed whenever it opens. With `only`, the
  // screens named there.
  void OnEveryScreen(const std::function<void(ExerciseForm&)>& play, const std::vector<std::string>* only = nullptr) {
    OnEveryFrame(
        [&](ScreenFrame& f) {
          if (auto* s = dynamic_cast<ExerciseForm*>(&f)) play(*s);
        },
        only);
  }
  // The same on every registered screen, the teacher's boards among them.
  void OnEveryFrame(const std::function<void(ScreenFrame&)>& play, const std::vector<std::string>* only = nullptr) {
    StartScreens(kSeed, &RegisterExerciseScreens);
    const std::vector<std::string> names = RegisteredExerciseScreens();
    ASSERT_FALSE(names.empty());
    driver.SetIdleHandler([this](ui::Form& f) {
      if (closeMessages && (f.Name() == "DialogCom" || f.Name() == "MsgBox")) {
        messages += 1;
        f.Unload();
        return true;
      }
      if (f.Name() != "frmThuong") return false;
      rewards += 1;
      f.Unload();
      return true;
    });
    for (const std::string& name : names) {
      if (only && std::find(only->begin(), only->end(), name) == only->end()) continue;
      SCOPED_TRACE(name);
      // A screen opens on a problem of its own; where that sub-code asks nothing (a guide page),
      // on the next sub-code of the screen that asks something.
      std::vector<std::string_view> codes = {LaunchSubCodeFor(name)};
      for (std::string_view code : SubCodesFor(name))
        if (code != codes.front()) codes.push_back(code);
      for (size_t c = 0; c < codes.size(); ++c) {
        const bool lastCode = c + 1 == codes.size();
        StartScreens(kSeed, &RegisterExerciseScreens);
        gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
        gSettings.GiftDisplay = true;
        gSettings.RewardPoints = 1000;
        gSettings.ShowSolutionFlag = true;
        gSettings.FeedbackStyle = 1;
        gSettings.ProblemsBeforeAsk = 1000;
        gFrame = FrameFlags{};
        gDispatch.CurrentAction = std::string(SubCodeFor(name));
        gDispatch.CurrentSubCode = std::string(codes[c]);
        current = name;
        driver.ExpectModal(name, [&](ui::Form& f) {
          if (auto* s = dynamic_cast<ScreenFrame*>(&f)) {
            rewards = 0;
            padAtOpen = s->swfdayso.Visible();
            // A screen asks for an answer in its open answer boxes or as its pupil answers it; one
            // whose answer boxes are all hidden, with no other answer, asks nothing (a page that only
            // shows).
            const auto& boxes = FrameInside::Boxes(*s);
            asking = PupilAnswerFor(name) || boxes.empty() || std::any_of(boxes.begin(), boxes.end(), OpenBox);
            if (asking && ButtonWithFace(*s, "btncheck.swf")) checking.insert(name);
            if (asking || lastCode) play(*s);
          }
          if (f.Loaded()) f.Unload();
        });
        asking = false;
        OpenScreen(name);
        if (asking) break;
      }
    }
    driver.SetIdleHandler(nullptr);
  }

  // The open screen answered right, or wrong with one mistake, and the score at kStartScore (with
  // `rewardDue`, the reward due at the next right answer); false when it could not be answered.
  // A screen of the answerers' table (PupilAnswers.h) is answered as its pupil does it; any other
  // through its boxes, from the expected answers or with `hints` from the hint first (a hinted
  // answer scores nothing on some screens). A screen may check an answer on its own as it is
  // completed (answerChecked): the score is set for that check before the answer, and again
  // after an answer that no check has scored.
  bool GiveAnswer(ExerciseForm& s, bool right, int hints, bool rewardDue) {
    wrongBox = nullptr;
    answerChecked = false;
    const auto setScore = [&] {
      gScore.Score = kStartScore;
      gScore.ScoreAtLastReward = 0;
      if (rewardDue) RewardDueAtNextRight();
    };
    setScore();
    const int checks = gScore.CheckCount;
    const PupilAnswer* pupil = PupilAnswerFor(s.Name());
    if (pupil && !right && pupil->rightOnly) pupil = nullptr;
    const bool given = pupil ? pupil->give(driver, s, right)
                             : FillRightAnswers(driver, s, hints) && s.Loaded() &&
                                   (right || (wrongBox = MistypeOne(s)) != nullptr);
    if (!s.Loaded()) return false;
    answerChecked = gScore.CheckCount != checks;
    // A screen may show its Check button only once an answer is begun (water poured).
    if (asking && CheckAtHand(s)) checking.insert(current);
    if (!given) return false;
    if (!answerChecked) setScore();
    return true;
  }
  bool AnswerRight(ExerciseForm& s, int hints = 0, bool rewardDue = false) { return GiveAnswer(s, true, hints, rewardDue); }
  bool AnswerWrong(ExerciseForm& s, bool rewardDue = false) { return GiveAnswer(s, false, 0, rewardDue); }
  // A right answer (through the hint when `hinted`) or a wrong one (never through the hint).
  bool Answer(ExerciseForm& s, bool right, bool hinted, bool rewardDue = false) {
    return right ? AnswerRight(s, hinted ? kMostHints : 0, rewardDue) : !hinted && AnswerWrong(s, rewardDue);
  }
  // The answer can be checked: the screen checked it on its own, or its Check button is at hand.
  bool CheckAtHand(ExerciseForm& s) { return answerChecked || ButtonWithFace(s, "btncheck.swf"); }

  void PressFace(ExerciseForm& s, std::string_view face, int index) {
    if (movie::Movie* b = ButtonWithFace(s, face))
      driver.Click(*b);
    else
      s.ButtonPress(index);
  }
  // Check pressed, unless the screen checked the answer on its own as it was completed.
  void Check(ExerciseForm& s) {
    if (!answerChecked) PressFace(s, "btncheck.swf", kCheck);
  }
  void Continue(ExerciseForm& s) { PressFace(s, "btncontinue.swf", kContinue); }

  // The reward is due at the next right answer.
  static void RewardDueAtNextRight() {
    gSettings.RewardPoints = 30;
    gScore.ScoreAtLastReward = gScore.Score + gScore.PointsPerRight - gSettings.RewardPoints;
  }

  void Reached(bool reached) { (reached ? reachedScreens : unreachedScreens).push_back(current); }
  // Plays `play` on every screen answered from its expected answers (hinted = false), then once
  // more on the screens it did not reach, answered through their hints (hinted = true).
  void WithoutThenWithHints(const std::function<void(ExerciseForm&, bool hinted)>& play) {
    OnEveryScreen([&](ExerciseForm& s) { play(s, false); });
    const std::vector<std::string> left = unreachedScreens;
    unreachedScreens.clear();
    OnEveryScreen([&](ExerciseForm& s) { play(s, true); }, &left);
  }
  // WithoutThenWithHints once with a right answer and once with a wrong one, each printed as `what`.
  void RightAndWrong(const std::string& what, const std::function<void(ExerciseForm&, bool right, bool hinted)>& play) {
    for (bool right : {true, false}) {
      reachedScreens.clear();
      unreachedScreens.clear();
      WithoutThenWithHints([&](ExerciseForm& s, bool hinted) { play(s, right, hinted); });
      PrintReached((what + (right ? ", right" : ", wrong")).c_str());
    }
  }
  // Every screen that asked something with a Check button at hand was reached: none fell out of
  // the rule.
  void ExpectEveryCheckingScreenReached(const char* what) const {
    std::string left;
    for (const std::string& name : unreachedScreens)
      if (checking.count(name)) left += " " + name;
    EXPECT_EQ(left, "") << what << ": screens with a Check button that the rule did not reach";
  }
  void PrintReached(const char* what) const {
    std::printf("%s: %zu screens reached, %zu not:", what, reachedScreens.size(), unreachedScreens.size());
    for (const std::string& name : unreachedScreens) std::printf(" %s", name.c_str());
    std::printf("\n");
  }

  int rewards = 0;
  // With closeMessages, a message window that opens is counted (messages) and closed.
  bool closeMessages = false;
  int messages = 0;
  int keysTried = 0;
  ui::TextBox* wrongBox = nullptr;  // the box AnswerWrong put its mistake in
  bool answerChecked = false;       // the screen checked the last answer on its own as it was completed
  bool asking = false;              // the open screen asks for an answer
  bool padAtOpen = false;  // the screen showed its pad on its first problem
  std::string current;
  std::vector<std::string> reachedScreens, unreachedScreens;
  // The screens that asked something and showed Check when they opened or once answered.
  std::set<std::string> checking;
};

// A wrong check: counted, no points, the solution of the wrong box shown with the wrong feedback,
// the pad hidden, Check and Help at rest, keys typed into an answer box lost while the picture
// shows; Reset takes the feedback away and gives the boxes their keys back.
TEST_F(FrameRules, WrongCheckIsCountedWithoutPointsAndItsFeedbackHoldsTheKeys) {
  OnEveryScreen([&](ExerciseForm& s) {
    // A screen without a Check button at hand once answered is never checked.
    const bool reached = AnswerWrong(s, true) && CheckAtHand(s);
    Reached(reached);
    if (!reached) return;
    const auto& boxes = FrameInside::Boxes(s);
    const size_t mistyped =
        wrongBox ? static_cast<size_t>(std::find(boxes.begin(), boxes.end(), wrongBox) - boxes.begin()) : boxes.size();
    // A box that took keys before the check (a screen may lock boxes that are not to be typed).
    auto freeBox =
        std::find_if(boxes.begin(), boxes.end(), [](const ui::TextBox* b) { return OpenBox(b) && !b->Locked(); });
    ui::TextBox* typedInto = freeBox == boxes.end() ? nullptr : *freeBox;
    Check(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at a wrong check";
    EXPECT_EQ(gScore.Score, kStartScore) << "a wrong check changed the score";
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(FeedbackShows(s)) << "no feedback after a wrong check with the solution shown";
    const auto& labels = FrameInside::SolutionLabels(s);
    if (mistyped < labels.size() && labels[mistyped] && !labels[mistyped]->Caption().empty()) {
      EXPECT_TRUE(labels[mistyped]->Visible()) << "the solution of the wrong box is not shown";
    }
    EXPECT_FALSE(s.swfdayso.Visible()) << "the pad shows beside the feedback";
    EXPECT_TRUE(CheckAndHelpRest(s)) << "Check and Help still in use after the check";
    EXPECT_EQ(rewards, 0) << "a reward for a wrong answer";
    if (!s.imgWR.Visible() || !OpenBox(typedInto)) typedInto = nullptr;
    if (typedInto) {
      const std::string before = typedInto->Text();
      driver.Type(*typedInto, "7");
      EXPECT_EQ(typedInto->Text(), before) << typedInto->Name() << "(" << typedInto->Index()
                                           << ") took a key under the feedback";
      keysTried += 1;
    }
    PressFace(s, "btnreset.swf", kReset);
    EXPECT_FALSE(FeedbackShows(s)) << "the feedback stays after Reset";
    if (typedInto) {
      EXPECT_FALSE(typedInto->Locked()) << "the box still holds its keys after Reset";
    }
    EXPECT_EQ(gScore.Score, kStartScore) << "Reset changed the score";
  });
  PrintReached("wrong check");
  ExpectEveryCheckingScreenReached("wrong check");
  std::printf("a key typed under the feedback picture on %d screens\n", keysTried);
}

// A right check: counted, the points once, the right feedback with the pad hidden, Check and Help
// at rest and the reward when it is due (unless the screen's reward waits for Continue); the next
// problem takes the feedback away and starts a new count.
TEST_F(FrameRules, RightCheckScoresOnceWithFeedbackAndRewardAndTheNextProblemClearsIt) {
  WithoutThenWithHints([&](ExerciseForm& s, bool hinted) {
    // A screen without a Check button at hand once answered is never checked.
    if (!Answer(s, true, hinted, true) || !CheckAtHand(s)) return Reached(false);
    Check(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at a right check";
    if (!gScore.LastCheckRight) return Reached(false);  // not judged right
    Reached(true);
    // A screen may give nothing for an answer its hint gave; the frame gives the points once or not.
    const bool scored = gScore.Score == kStartScore + gScore.PointsPerRight;
    if (!hinted || !scored) {
      EXPECT_EQ(gScore.Score, kStartScore + (hinted ? 0 : gScore.PointsPerRight));
    }
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_TRUE(FeedbackShows(s)) << "no feedback after a right check";
    ExpectFeedbackPictureSeen(s, "right check");
    EXPECT_FALSE(s.swfdayso.Visible()) << "the pad shows beside the feedback";
    EXPECT_TRUE(CheckAndHelpRest(s)) << "Check and Help still in use after the check";
    EXPECT_EQ(rewards, s.Config.rewardAtCheck && scored ? 1 : 0) << "the reward due at a right check";
    const int score = gScore.Score;
    Continue(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at Continue";
    EXPECT_EQ(gScore.Score, score) << "Continue after a check changed the score";
    EXPECT_EQ(gScore.CheckCount, 0) << "the next problem kept the check count";
    EXPECT_FALSE(FeedbackShows(s)) << "the feedback stays on the next problem";
    if (padAtOpen) {
      EXPECT_TRUE(s.swfdayso.Visible()) << "the pad stays hidden on the next problem";
    }
  });
  PrintReached("right check");
  ExpectEveryCheckingScreenReached("right check");
}

// The feedback picture of a wrong check reaches the pupil on every screen that checks (one with
// a Check button): one whose answer is not typed into boxes is checked as it stands.
TEST_F(FrameRules, EveryScreenShowsItsFeedbackPictureAfterACheck) {
  std::vector<std::string> noCheck;
  OnEveryScreen([&](ExerciseForm& s) {
    const bool typed = AnswerWrong(s);
    if (!CheckAtHand(s)) return noCheck.push_back(current);
    Reached(typed);
    if (typed)
      Check(s);
    else
      FormInside::CheckAsItStands(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at a check";
    ExpectFeedbackPictureSeen(s, typed ? "wrong check" : "check as it stands");
  });
  PrintReached("feedback picture, answered wrong through the boxes");
  std::printf("no check on %zu screens:", noCheck.size());
  for (const std::string& name : noCheck) std::printf(" %s", name.c_str());
  std::printf("\n");
}

// A problem shows nothing of its solution before it is checked: on the first problem after the
// screen opens and on the next one, Reset finds nothing to take away.
TEST_F(FrameRules, NothingOfTheSolutionShowsBeforeACheck) {
  // "name(index)" of each shown control: a screen may draw its figure again on new controls.
  auto shown = [](const ExerciseForm& s) {
    std::set<std::string> out;
    for (const ui::Control* c : s.AllControls())
      if (c->IsShown()) out.insert(c->Name() + "(" + std::to_string(c->Index()) + ")");
    return out;
  };
  OnEveryScreen([&](ExerciseForm& s) {
    for (const char* problem : {"first problem", "next problem"}) {
      SCOPED_TRACE(problem);
      if (problem[0] == 'n') Continue(s);
      if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at Continue";
      const std::set<std::string> before = shown(s);
      PressFace(s, "btnreset.swf", kReset);
      const std::set<std::string> after = shown(s);
      std::string hidden;
      for (const std::string& c : before)
        if (!after.count(c)) hidden += " " + c;
      EXPECT_EQ(hidden, "") << "shown before any check and taken away by Reset";
    }
  });
}

// Without LockButtonsAfterCheck, Check and Help stay in use after a check, right or wrong.
TEST_F(FrameRules, CheckAndHelpStayInUseWithoutTheLock) {
  RightAndWrong("no lock", [&](ExerciseForm& s, bool right, bool hinted) {
    gFrame.LockButtonsAfterCheck = false;
    if (!Answer(s, right, hinted)) return Reached(false);
    const movie::Movie* check = ButtonWithFace(s, "btncheck.swf");
    const movie::Movie* help = ButtonWithFace(s, "btnhelp.swf");
    if (!check || !help) return Reached(false);
    Check(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at a check";
    if (gScore.LastCheckRight != right) return Reached(false);
    Reached(true);
    EXPECT_TRUE(check->Visible()) << "Check out of use after the check";
    EXPECT_TRUE(help->Visible()) << "Help out of use after the check";
  });
}

// The hint costs HintCost points while there are any, charged once by the frame: pressing Help
// takes exactly that, and at a score of 0 nothing.
TEST_F(FrameRules, HintCostsWhatTheScreenSaysOnce) {
  OnEveryScreen([&](ExerciseForm& s) {
    const bool reached = ButtonWithFace(s, "btnhelp.swf") != nullptr;
    Reached(reached);
    if (!reached) return;
    gScore.HintPenalty = 3;
    gScore.Score = kStartScore;
    const int cost = FormInside::HintCostOf(s);
    PressFace(s, "btnhelp.swf", kHint);
    EXPECT_EQ(gScore.Score, kStartScore - cost) << "the hint's charge is not its HintCost";
    if (!s.Loaded() || !ButtonWithFace(s, "btnhelp.swf")) return;
    gScore.Score = 0;
    PressFace(s, "btnhelp.swf", kHint);
    EXPECT_EQ(gScore.Score, 0) << "the hint charged a score of 0";
  });
  PrintReached("hint");
}

// Continue finds an answer that was never checked and scores it silently: the points for a right
// one (with the reward when due) where the screen scores at Continue, none for a wrong one, no
// feedback either way.
TEST_F(FrameRules, ContinueScoresAnUncheckedAnswerSilently) {
  RightAndWrong("continue", [&](ExerciseForm& s, bool right, bool hinted) {
    // An answer the screen checked on its own as it was completed is not unchecked.
    if (!Answer(s, right, hinted, true) || answerChecked) return Reached(false);
    Continue(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at Continue";
    if (right && !gScore.LastCheckRight) return Reached(false);  // not judged right from its boxes
    Reached(true);
    const bool scored = gScore.Score == kStartScore + gScore.PointsPerRight;
    const PupilAnswer* pupil = PupilAnswerFor(s.Name());
    const bool scores = right && (!pupil || pupil->continueScores);
    if (!(scores && hinted && !scored)) {
      EXPECT_EQ(gScore.Score, kStartScore + (scores ? gScore.PointsPerRight : 0));
    }
    EXPECT_EQ(rewards, scored ? 1 : 0) << "the reward due at Continue";
    EXPECT_FALSE(FeedbackShows(s)) << "feedback at Continue";
    EXPECT_EQ(gScore.CheckCount, 0);
  });
}

// The continue question comes at the Continue press that finds more than ProblemsBeforeAsk
// problems; No closes the screen.
TEST_F(FrameRules, ContinueQuestionAfterProblemsBeforeAsk) {
  OnEveryScreen([&](ExerciseForm& s) {
    const movie::Movie* next = ButtonWithFace(s, "btncontinue.swf");
    Reached(next != nullptr);
    if (!next) return;
    gSettings.ProblemsBeforeAsk = 3;
    ContinueUntilTheQuestion(s, next->Index());
  });
  PrintReached("continue question");
}

// The teacher's dialog of a screen that has one, after a wrong check: Cancel keeps the problem as
// it stands (every control as it shows, its check and feedback, the record, the count of
// problems); OK with the record the dialog leaves shows the teacher's problem as a round of the
// teacher's, cleared and unchecked, without counting a problem, unless the screen refuses the
// record, which keeps the problem too.
TEST_F(FrameRules, TeacherDialogOkShowsTheProblemUncountedAndCancelKeepsIt) {
  int taken = 0, refused = 0;
  std::vector<std::string> noDialog;
  OnEveryScreen([&](ExerciseForm& s) {
    const TeacherDialog dialog = FormInside::DialogOf(s);
    if (dialog.dialog.empty()) return noDialog.push_back(current);
    bool ok = false;
    int opens = 0;
    RegisterTeacherDialog(dialog.dialog, [&] {
      opens += 1;
      gTeacherData.InputDataOk = ok;
    });
    const bool checked = AnswerWrong(s);
    Reached(checked);
    if (checked) Check(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at a check";
    const ScreenState was = StateOf(s);

    s.InputTeacherData();
    ASSERT_EQ(opens, 1) << dialog.dialog << " did not open";
    ASSERT_TRUE(s.Loaded()) << "the screen closed at Cancel";
    EXPECT_EQ(ChangesFrom(was, StateOf(s)), "") << "Cancel changed the screen";

    ok = true;
    s.InputTeacherData();
    ASSERT_EQ(opens, 2);
    ASSERT_TRUE(s.Loaded()) << "the screen closed at OK";
    if (!s.Round().FromTeacher()) {
      refused += 1;
      EXPECT_EQ(ChangesFrom(was, StateOf(s)), "") << "a refused record changed the screen";
      return;
    }
    taken += 1;
    EXPECT_EQ(gScore.ProblemCount, was.problems) << "the teacher's problem was counted";
    EXPECT_EQ(gScore.Score, was.score) << "OK changed the score";
    EXPECT_FALSE(s.Round().firstOfVisit);
    EXPECT_EQ(gScore.CheckCount, 0) << "the teacher's problem kept the check";
    EXPECT_FALSE(FeedbackShows(s)) << "the feedback stays on the teacher's problem";
  });
  PrintReached("teacher dialog, after a wrong check");
  std::printf("teacher dialog: %d problems taken, %d refused; no dialog on %zu screens:", taken, refused,
              noDialog.size());
  for (const std::string& name : noDialog) std::printf(" %s", name.c_str());
  std::printf("\n");
}

// The teacher's dialog writes a record with every field empty or 0, no problem a teacher types,
// after a right check (or on the problem as it opened, where the screen cannot be answered so).
// A screen that refuses it keeps the problem as it stood, with every control, the record, the
// check count and the score, so a right answer after it does not score again. A screen that
// takes it shows it as the teacher's problem, not the record it had; one that takes it as data
// it has nothing for (no story, no pictures of its kind) shows its message for broken data and
// closes. Printed: the screens that refuse it, those that take it and those that close on it.
TEST_F(FrameRules, TeacherRecordTheScreenRefusesKeepsTheProblem) {
  const ProblemRecord empty{};
  std::vector<std::string> noDialog, refusing, taking, closing;
  closeMessages = true;
  OnEveryScreen([&](ExerciseForm& s) {
    const TeacherDialog dialog = FormInside::DialogOf(s);
    if (dialog.dialog.empty()) return noDialog.push_back(current);
    RegisterTeacherDialog(dialog.dialog, [&] {
      gProblem = empty;
      gTeacherData.InputDataOk = true;
    });
    const bool checked = AnswerRight(s) && s.Loaded() && CheckAtHand(s);
    if (checked) Check(s);
    if (!s.Loaded()) return ADD_FAILURE() << "the screen closed at a check";
    const ScreenState was = StateOf(s);
    messages = 0;
    s.InputTeacherData();
    if (!s.Loaded() && messages > 0) return closing.push_back(current);
    ASSERT_TRUE(s.Loaded()) << "the screen closed at OK";
    if (s.Round().FromTeacher()) {
      taking.push_back(current);
      // A screen whose problems live outside the record may have had an empty one already.
      if (FieldsApart(was.record, empty) != "") {
        EXPECT_NE(FieldsApart(was.record, gProblem), "")
            << "the record was taken and the problem on the screen shown again as the teacher's";
      }
      return;
    }
    Reached(checked);
    refusing.push_back(current);
    EXPECT_EQ(ChangesFrom(was, StateOf(s)), "") << "the refused record changed the screen";
  });
  PrintReached("teacher's empty record refused, checked right before");
  for (const auto& [what, names] : {std::pair{"refused by", &refusing}, std::pair{"taken by", &taking},
                                    std::pair{"closing with its message", &closing}}) {
    std::printf("the teacher's empty record %s %zu screens:", what, names->size());
    for (const std::string& name : *names) std::printf(" %s", name.c_str());
    std::printf("\n");
  }
  std::printf("no dialog on %zu screens\n", noDialog.size());
}

// The count of problems the continue question waits for, on every screen and teacher's board, is
// what the screen's counting setting makes of the visit: the opening problem counts unless only the
// problems after the first of the visit count, every Continue counts one, a teacher's problem
// counts none and the problem after it counts again. The visit draws by the screen's sub-code, so
// a screen that leaves the count to NewProblem counts each problem once.
TEST_F(FrameRules, ProblemCountIsWhatTheScreensCountingSettingSays) {
  constexpr int kContinues = 3;
  int teacher = 0;
  std::vector<std::string> boards;
  auto next = [&](ScreenFrame& s) {
    if (movie::Movie* button = ButtonWithFace(s, "btncontinue.swf"))
      driver.Click(*button);
    else
      s.NextProblem();
  };
  OnEveryFrame([&](ScreenFrame& s) {
    const bool firstCounts = s.Config.counting != ProblemCounting::AfterFirst;
    int counted = firstCounts ? 1 : 0;
    EXPECT_EQ(gScore.ProblemCount, counted) << "after opening";
    for (int i = 1; i <= kContinues; ++i) {
      next(s);
      ASSERT_TRUE(s.Loaded()) << "the screen closed at Continue " << i;
      EXPECT_EQ(gScore.ProblemCount, ++counted) << "after Continue " << i;
    }
    auto* form = dynamic_cast<ExerciseForm*>(&s);
    if (!form) return boards.push_back(current);
    const TeacherDialog dialog = FormInside::DialogOf(*form);
    if (dialog.dialog.empty()) return;
    RegisterTeacherDialog(dialog.dialog, [] { gTeacherData.InputDataOk = true; });
    form->InputTeacherData();
    ASSERT_TRUE(s.Loaded()) << "the screen closed at the teacher's OK";
    if (!form->Round().FromTeacher()) return;  // the screen refused the record
    teacher += 1;
    EXPECT_EQ(gScore.ProblemCount, counted) << "the teacher's problem was counted";
    next(s);
    ASSERT_TRUE(s.Loaded()) << "the screen closed at Continue after the teacher's problem";
    EXPECT_EQ(gScore.ProblemCount, counted + 1) << "after Continue from the teacher's problem";
  });
  std::printf("problem count: %d teacher's problems shown; %zu boards:", teacher, boards.size());
  for (const std::string& name : boards) std::printf(" %s", name.c_str());
  std::printf("\n");
}

}  // namespace
}  // namespace ard::screentest::framerules
