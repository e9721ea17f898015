// Every registered screen as a pupil sees it, at the sizes a window takes from 100 % (1024 x 768)
// to 180 % (1920 x 1080; 125 % is a maximised window on a 1280 x 1024 screen): a new problem, the
// hint, a wrong check with the solution shown, and a right check with its feedback, on a problem of
// every sub-code that opens the screen. Each state is taken apart as the renderer paints it and
// measured (tests/exercises/layout_check.h): no word cut by its box or by what holds it (a text
// box's lines out of its sight included), no word and no picture covered by a control painted
// above it, the frame's buttons in their one place, no letters under 14 pixels (a raised exponent
// under 12) and no pad key under 28 pixels at 100 %; and, on the screen as rendered
// (ARDELUNE_LAYOUT_PIXELS=0 leaves this out), every word at least 4.5:1 (3:1 large and bold)
// against every pixel behind it, nothing but its own plain ground within 2 pixels of its letters
// (the words a movie draws itself, its captions, a pad's keys, a clock's numbers, judged by the
// glyphs it draws), 2 blank pixels between it and the words beside it, nothing over the score box
// or the bar's buttons, and every picture of an image, a picture box or a movie in the
// proportions of its drawing (3 % and a pixel of rounding aside).
//
// Every finding fails; it is reported under the first state it shows in (new, hint, wrong, right)
// only. The findings are printed by screen and rule;
// ARDELUNE_LAYOUT_SCREENS=frmA,frmB looks at those screens only;
// ARDELUNE_LAYOUT_PNG=1 (with ARDELUNE_KEEP_SCRATCH=1) also keeps a picture of every state that
// has one, at every scale; ARDELUNE_LAYOUT_PNG=all keeps a picture of every state (to compare two
// trees' screens pixel by pixel: tools/compare_pictures.py).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/Screens.h"
#include "platform/render/Png.h"
#include "tests/exercises/layout_check.h"
#include "tests/support/PupilAnswers.h"
#include "tests/support/ScreenAnswers.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {
namespace {

using layoutcheck::Finding;
using layoutcheck::Place;


constexpr int kScreenRanges = 48;
constexpr uint32_t kLayoutSeed = 7;
constexpr double kScales[] = {1.0, 1.07, 1.125, 1.1875, 1.25, 1.4, 1.5, 1.6, 1.8};
constexpr const char* kStates[] = {"new", "hint", "wrong", "right"};
constexpr int kMostHints = 60;
constexpr int kNewProblems = 8;
constexpr int kOtherCodeProblems = 2;

// The screens to look at: every one, or those ARDELUNE_LAYOUT_SCREENS names (comma-separated),
// to work on a few at a time.
bool Chosen(const std::string& name) {
  const char* only = std::getenv("ARDELUNE_LAYOUT_SCREENS");
  if (!only || !*only) return true;
  const std::string list = "," + std::string(only) + ",";
  return list.find("," + name + ",") != std::string::npos;
}

// Whether the rules of the rendered screen are judged too (unless ARDELUNE_LAYOUT_PIXELS=0).
bool RenderedToo() {
  const char* on = std::getenv("ARDELUNE_LAYOUT_PIXELS");
  return !on || std::string_view(on) != "0";
}

// The bar of one button list as the frame lays it, with nothing of a screen's own.
class BarOnly : public ExerciseForm {
 public:
  static FrameConfig ConfigOf(int variant) {
    FrameConfig config;
    config.buttonVariant = variant;
    return config;
  }
  explicit BarOnly(int variant) : ExerciseForm("frmBarOnly", ConfigOf(variant)) {}
  void LayOut() { LayOutFrame(); }

 protected:
  void DrawProblem() override {}
};

// The one place of every button face: where the frame's ordinary bar puts it, and a face that
// bar lacks where the frame's bar of the screen's own list puts it. `own` takes where the bar of
// the screen's own list puts every face.
std::map<std::string, Place> OnePlaces(int variant, std::map<std::string, Place>& own) {
  std::map<std::string, Place> places;
  for (int v : {0, variant}) {
    BarOnly bar(v);
    bar.LayOut();
    for (movie::Movie& b : bar.btnFlash) {
      if (!b.Visible()) continue;
      const Place place{b.Index(), b.Left(), b.Top(), b.Width(), b.Height()};
      places.insert({FaceOf(b), place});
      if (v == variant) own[FaceOf(b)] = place;
    }
    if (v != 0) continue;
    for (const ui::Image* icon : {&bar.imgHelp, &bar.imgInfor, &bar.ImgClose})
      places[icon->Name()] = {-1, icon->Left(), icon->Top(), icon->Width(), icon->Height()};
  }
  return places;
}

// The inert look-alikes of buttons 1 to 3 stand where those buttons stand on the screen itself
// (a bar away from its place is the buttons' finding, not theirs).
void PlaceLookAlikes(ScreenFrame& s, std::map<std::string, Place>& places) {
  for (int j = 0; j < 3; ++j)
    if (const movie::Movie* b = s.btnFlash.Find(j + 1))
      places["imgButton(" + std::to_string(j) + ")"] = {j, b->Left(), b->Top(), b->Width(), b->Height()};
}

class ScreenLayout : public ScreenFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Brings the open screen into `state` as a pupil does; false when the screen has no such state
  // or a pupil's way there is not one this test knows. A screen answered by clicks, drags or a
  // drawing takes its answer as a pupil gives it; any other screen its answer boxes filled.
  bool Bring(ScreenFrame& s, std::string_view state) {
    if (state == "new") return true;
    movie::Movie* help = ButtonWithFace(s, "btnhelp.swf");
    if (state == "hint") {
      if (help) driver.Click(*help);
      return help != nullptr;
    }
    const bool right = state == "right";
    const int checks = gScore.CheckCount;
    const PupilAnswer* pupil = PupilAnswerFor(s.Name());
    if (pupil && !right && pupil->rightOnly) pupil = nullptr;
    if (pupil) {
      if (!pupil->give(driver, static_cast<ExerciseForm&>(s), right) || !s.Loaded()) return false;
    } else {
      if (!FillRightAnswers(driver, s, kMostHints)) return false;
      if (!right && !MistypeOne(s)) return false;
    }
    // A screen may check an answer on its own as it is completed (the last piece of a puzzle).
    if (gScore.CheckCount == checks) {
      if (movie::Movie* check = ButtonWithFace(s, "btncheck.swf"))
        driver.Click(*check);
      else
        s.ButtonPress(kCheck);
    }
    // A pupil's answer is judged as it was meant: otherwise the feedback looked at would be the
    // other state's.
    if (pupil && s.Loaded() && gScore.CheckCount != checks) {
      EXPECT_EQ(gScore.LastCheckRight, right) << s.Name() << " in the state " << state << " was judged the other way";
    }
    return s.Loaded() && (s.imgWR.Visible() || s.swfWR.Visible());
  }

  // The findings of one screen in one state, at every scale; the same finding at several scales
  // is one, with the scales in its detail.
  std::vector<Finding> Look(const std::string& name, const std::string& state, std::string_view code, int problems,
                            bool& reached) {
    std::vector<Finding> findings;
    StartScreens(kLayoutSeed, &RegisterExerciseScreens);
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
    gSettings.GiftDisplay = false;
    gSettings.ShowSolutionFlag = true;
    gSettings.FeedbackStyle = 1;
    gFrame.LimitProblems = false;  // Continue makes the next problem without asking
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(code);
    reached = false;
    driver.ExpectModal(name, [&](ui::Form& f) {
      auto& s = static_cast<ScreenFrame&>(f);
      std::map<std::string, Place> own;
      auto places = OnePlaces(s.Config.buttonVariant, own);
      PlaceLookAlikes(s, places);
      reached = Bring(s, state);
      movie::Movie* next = ButtonWithFace(s, "btncontinue.swf");
      for (int problem = 0; reached && problem < problems && s.Loaded(); ++problem) {
        if (problem > 0) {
          if (!next || !next->Visible()) break;
          driver.Click(*next);
          if (!s.Loaded()) break;
        }
        const std::string which = (code == LaunchSubCodeFor(name) ? "" : " (" + std::string(code) + ")") +
                                  (problem == 0 ? "" : " (problem " + std::to_string(problem + 1) + ")");
        const size_t before = findings.size();
        for (double scale : kScales) {
          char at[16];
          std::snprintf(at, sizeof at, "%g%%", scale * 100);
          const layoutcheck::Scene scene = layoutcheck::Describe(f, scale, RenderedToo());
          for (Finding& f2 : layoutcheck::Measure(scene, places)) {
            // A button where the frame's bar of the screen's own list puts it is away from its
            // place because of that list, not of the screen.
            for (const layoutcheck::Button& b : scene.buttons)
              if (f2.rule == layoutcheck::Rule::Place && b.control == f2.control && own.count(b.face) &&
                  own[b.face] == b.place)
                f2.detail += " (as the frame lays out this list)";
            auto same = std::find_if(findings.begin(), findings.end(),
                                     [&](const Finding& g) { return g.rule == f2.rule && g.control == f2.control; });
            if (same == findings.end())
              findings.push_back({f2.rule, f2.control, std::string(at) + which + ": " + f2.detail});
            else if (same->detail.find(f2.detail) == std::string::npos)
              same->detail += " | " + std::string(at) + which + ": " + f2.detail;
          }
        }
        const std::string tag = state + (code == LaunchSubCodeFor(name) ? "" : "_" + std::string(code)) +
                                (problem == 0 ? "" : std::to_string(problem + 1));
        if (const char* png = std::getenv("ARDELUNE_LAYOUT_PNG");
            png && (findings.size() > before || std::string_view(png) == "all"))
          for (double scale : kScales)
            render::WriteWorkAreaPng(
                (Pictures() / (name + "_" + tag + "_" + std::to_string(static_cast<int>(scale * 100)) + ".png"))
                    .string(),
                scale);
      }
      if (f.Loaded()) f.Unload();
    });
    OpenScreen(name);
    return findings;
  }
};

// One look of the check: a screen on one of the sub-codes that open it, in every state; its cost
// is the problems it looks at.
struct CodeLook {
  std::string screen;
  std::string_view code;
  int newProblems;
  int Cost() const { return newProblems + 3; }
};

// The looks of range `range`: every screen's looks in turn, shared out so that each range looks at
// about as many problems as the next. A screen opened by many sub-codes spreads over several
// ranges, so that no range takes much longer than another.
std::vector<CodeLook> LooksOfRange(int range) {
  std::vector<CodeLook> all;
  for (const std::string& name : RegisteredExerciseScreens()) {
    if (!Chosen(name)) continue;
    const std::vector<std::string_view> codes = SubCodesFor(name);
    for (size_t i = 0; i < codes.size(); ++i) all.push_back({name, codes[i], i == 0 ? kNewProblems : kOtherCodeProblems});
    if (codes.empty()) all.push_back({name, {}, kNewProblems});
  }
  long total = 0;
  for (const CodeLook& look : all) total += look.Cost();
  std::vector<CodeLook> mine;
  long before = 0;
  for (const CodeLook& look : all) {
    if (before * kScreenRanges / std::max(total, 1L) == range) mine.push_back(look);
    before += look.Cost();
  }
  return mine;
}

TEST_P(ScreenLayout, EveryScreenReadsWhole) {
  StartScreens(kLayoutSeed, &RegisterExerciseScreens);
  ASSERT_FALSE(RegisteredExerciseScreens().empty());
  const std::vector<CodeLook> looks = LooksOfRange(GetParam());

  std::map<std::string, std::string> seen;  // "screen state rule control" -> detail
  std::ostringstream report;
  for (size_t first = 0; first < looks.size();) {
    const std::string name = looks[first].screen;
    size_t last = first;
    while (last < looks.size() && looks[last].screen == name) ++last;
    std::set<std::pair<layoutcheck::Rule, std::string>> before;  // found in an earlier state
    std::map<std::string, std::vector<std::string>> byRule;
    std::string unreached;
    for (const char* state : kStates) {
      // Every state on a problem of every kind the screen is opened with (whole numbers,
      // decimals, fractions); a new problem on several problems in turn, as Continue makes them:
      // texts, pictures and the parts a problem shows differ from one to the next.
      const bool fresh = std::string_view(state) == "new";
      bool reached = false;
      for (size_t i = first; i < last; ++i) {
        bool reachedHere = false;
        for (const Finding& f : Look(name, state, looks[i].code, fresh ? looks[i].newProblems : 1, reachedHere)) {
          if (!before.insert({f.rule, f.control}).second) continue;
          const std::string rule = layoutcheck::RuleName(f.rule);
          seen[name + " " + state + " " + rule + " " + f.control] = f.detail;
          byRule[rule].push_back(std::string(state) + " " + f.control + ": " + f.detail);
        }
        reached = reached || reachedHere;
      }
      if (!reached) unreached += std::string(" ") + state;
    }
    first = last;
    if (byRule.empty() && unreached.empty()) continue;
    report << name << (unreached.empty() ? "" : "  (not reached:" + unreached + ")") << "\n";
    for (const auto& [rule, lines] : byRule) {
      report << "  " << rule << "\n";
      for (const std::string& line : lines) report << "    " << line << "\n";
    }
  }
  std::printf("%s", report.str().c_str());

  for (const auto& [key, detail] : seen) ADD_FAILURE() << "finding: \"" << key << "\"  " << detail;
}

INSTANTIATE_TEST_SUITE_P(ScreenRanges, ScreenLayout, ::testing::Range(0, kScreenRanges));

}  // namespace
}  // namespace ard::screentest
