// The four notation screens drawn in each of their layouts with a problem on them (pictures in
// the test's scratch folder, screens/), and checked for what the eye would catch: shown controls
// lying over each other, or a part of the problem running off its panel.
#include <set>
#include <string>
#include <utility>

#include "exercises/numbers/frmDocVietSo.h"
#include "exercises/numbers/frmPhanTichSo.h"
#include "exercises/numbers/frmQuanheSo.h"
#include "exercises/numbers/frmVietDocSo.h"
#include "notation_support.h"
#include "platform/ui/Shapes.h"

namespace ard::notationtest {
namespace {

using NamePairs = std::set<std::pair<std::string, std::string>>;

struct Box {
  int l, t, r, b;
};
Box On(const ui::Control& c) { return {c.ScreenLeft(), c.ScreenTop(), c.ScreenLeft() + c.Width(), c.ScreenTop() + c.Height()}; }
std::string Named(const ui::Control& c) { return c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : ""); }

// Shown controls with something to show (frames and empty transparent labels aside) never meet,
// but for the pairs of names the design lays over each other; those on `panel` stay inside it.
void ExpectTidy(const ui::Form& f, const ui::PictureBox& panel, const NamePairs& designed = {}) {
  std::vector<const ui::Control*> shown;
  for (const ui::Control* c : f.AllControls()) {
    if (!c->IsShown() || c->IsContainer() || c->Width() <= 0 || c->Height() <= 0) continue;
    if (ui::As<ui::Shape>(const_cast<ui::Control*>(c)) || ui::As<ui::Line>(const_cast<ui::Control*>(c))) continue;
    const auto* label = ui::As<ui::Label>(const_cast<ui::Control*>(c));
    if (label && label->Caption().empty() && label->BackStyle() == 0) continue;
    shown.push_back(c);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    const Box a = On(*shown[i]);
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Box b = On(*shown[j]);
      if (!(a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b)) continue;
      const std::string x = shown[i]->Name(), y = shown[j]->Name();
      EXPECT_TRUE(designed.count({x, y}) || designed.count({y, x}))
          << f.Name() << ": " << Named(*shown[i]) << " overlaps " << Named(*shown[j]);
    }
    if (shown[i]->Parent() != &panel) continue;
    const Box in{panel.ClientScreenLeft(), panel.ClientScreenTop(), panel.ClientScreenLeft() + panel.ScaleWidth(),
                 panel.ClientScreenTop() + panel.ScaleHeight()};
    EXPECT_TRUE(a.l >= in.l && a.t >= in.t && a.r <= in.r && a.b <= in.b) << f.Name() << ": " << Named(*shown[i]) << " runs off";
  }
}

// A number of each kind as the teacher's dialog leaves it.
struct NumberLayout {
  const char* name;
  int16_t kind;
  double x, denominator;
  int16_t places;
};

class NotationLook : public NotationTest {
 protected:
  void Show(ExerciseForm& s, const NumberLayout& l) {
    Give(s, [&] {
      gProblem.ProblemSize = l.kind;
      gProblem.RealValue1 = l.x;
      gProblem.RealValue3 = l.denominator;
      gProblem.ResultDecimals = l.places;
      gProblem.QuestionKind = 1;
    });
  }
};

TEST_F(NotationLook, ReadingInEveryLayout) {
  gSettings.ShowSolutionFlag = true;
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmVietDocSo>("1211", [&](frmVietDocSo& s) {
    const NumberLayout layouts[] = {{"look_reading_rods", 1, 100, 0, 0},
                                    {"look_reading_long", 1, 999999999999, 0, 0},
                                    {"look_reading_decimal", 2, 99999999999999, 0, 4},
                                    {"look_reading_fraction", 3, 999, 1000, 0}};
    for (const NumberLayout& l : layouts) {
      Show(s, l);
      // The longest text the box takes, wrong by a letter: the solution shows below it.
      s.AnswerBox().SetText(s.ExpectedReading() + "x");
      s.CheckAnswer();
      ExpectTidy(s, l.kind == 3 ? s.Pic_ReadPs : s.PicTable);
      Png(s, l.name);
    }
  });
}

TEST_F(NotationLook, WritingInEveryLayout) {
  gSettings.ShowSolutionFlag = true;
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmDocVietSo>("1213", [&](frmDocVietSo& s) {
    const NumberLayout layouts[] = {{"look_writing_whole", 1, 9999999999, 0, 0},
                                    {"look_writing_decimal", 2, 99999999999999, 0, 4},
                                    {"look_writing_fraction", 3, 7, 1000, 0}};
    for (const NumberLayout& l : layouts) {
      Show(s, l);
      // The fraction's two boxes and its bar meet by design, and so do the two terms of its
      // solution.
      const NamePairs designed = {{"NumberText", "txtMS"}, {"NumberText", "picLine"}, {"txtMS", "picLine"},
                                  {"lblKQDung", "lblKQDungMS"}};
      driver.Type(s, "NumberText", "1");
      Png(s, std::string(l.name) + "_shown");
      ExpectTidy(s, s.PicTable, designed);
      Press(s, kCheck);
      ExpectTidy(s, s.PicTable, designed);
      Png(s, l.name);
    }
  });
}

TEST_F(NotationLook, PlaceValueInEveryLayout) {
  gSettings.ShowSolutionFlag = true;
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmPhanTichSo>("N3101", [&](frmPhanTichSo& s) {
    for (double x : {7.0, 99.0, 100.0, 123456.0, 100000000.0, 999999999999.0}) {
      Give(s, [&] { gProblem.RealValue1 = x; });
      ExpectTidy(s, s.PicTable, {{"txtSo", "picLine"}});
      Png(s, "look_place_value_" + std::to_string(static_cast<int64_t>(x)) + "_shown");
      s.txtSo[5].SetText("0");
      Press(s, kCheck);
      ExpectTidy(s, s.PicTable, {{"txtSo", "picLine"}});
      Png(s, "look_place_value_" + std::to_string(static_cast<int64_t>(x)));
    }
  });
}

TEST_F(NotationLook, RelationsInEveryVariant) {
  gSettings.ShowSolutionFlag = true;
  for (const char* code : {"P3181", "P3182", "P3184", "P3185", "P3186"}) {
    PlayCode<frmQuanheSo>(code, [&](frmQuanheSo& s) {
      // The longest numbers a variant gives.
      for (int i = 0; i < 5; ++i) s.txtda[i].SetText("9999");
      ExpectTidy(s, s.Pic, {{"txtda", "txtda"}});
      Png(s, std::string("look_relations_") + code + "_shown");
      Press(s, kCheck);
      ExpectTidy(s, s.Pic, {{"txtda", "txtda"}});
      Png(s, std::string("look_relations_") + code);
    });
  }
}

}  // namespace
}  // namespace ard::notationtest
