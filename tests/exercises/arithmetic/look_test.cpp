// Every screen drawn with problems on it as the pupil sees it (pictures under the test's scratch
// folder, screens/), and checked for what the eye would catch: controls that lie over each other
// and parts of the problem that fall off the board.
#include "arithmetic_support.h"

#include <map>
#include <set>

#include "exercises/arithmetic/frmAddSub2Row.h"
#include "exercises/arithmetic/frmAddSub3Row.h"
#include "exercises/arithmetic/frmNgang.h"
#include "exercises/arithmetic/frmNgang3So.h"
#include "platform/ui/Shapes.h"

namespace ard::arithtest {
namespace {

struct Rect {
  int l, t, r, b;
  bool Meets(const Rect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};
Rect ScreenRect(const ui::Control& c) {
  return {c.ScreenLeft(), c.ScreenTop(), c.ScreenLeft() + c.Width(), c.ScreenTop() + c.Height()};
}
bool Inside(const ui::Control& c, const ui::Container* of) {
  for (const ui::Container* p = c.Parent(); p; p = p->Parent())
    if (p == of) return true;
  return false;
}
std::string Describe(const ui::Control& c) { return c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : ""); }

// What shows on the screen: visible controls with a size and something to show. `behind` names
// pictures that are meant to lie under other controls.
std::vector<const ui::Control*> Shown(const ui::Form& f, const std::set<std::string>& behind) {
  std::vector<const ui::Control*> shown;
  for (const ui::Control* c : f.AllControls()) {
    if (!c->IsShown() || c->IsContainer() || c->Width() <= 0 || c->Height() <= 0) continue;
    if (ui::As<ui::Shape>(const_cast<ui::Control*>(c)) || behind.count(c->Name())) continue;
    const auto* label = ui::As<ui::Label>(const_cast<ui::Control*>(c));
    if (label && label->Caption().empty() && label->BackStyle() == 0) continue;
    shown.push_back(c);
  }
  return shown;
}

// No two shown controls overlap, and what lies on the board lies inside it. An overlay board (the
// counting picture) is checked alone: it covers the rest by design.
void ExpectTidy(const ui::Form& f, const ui::PictureBox& board, const std::set<std::string>& behind = {},
                bool overlay = false) {
  std::vector<const ui::Control*> shown = Shown(f, behind);
  if (overlay) std::erase_if(shown, [&](const ui::Control* c) { return !Inside(*c, &board); });
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(ScreenRect(*shown[i]).Meets(ScreenRect(*shown[j])))
          << f.Name() << ": " << Describe(*shown[i]) << " overlaps " << Describe(*shown[j]);
  const Rect inner{board.ClientScreenLeft(), board.ClientScreenTop(), board.ClientScreenLeft() + board.ScaleWidth(),
                   board.ClientScreenTop() + board.ScaleHeight()};
  for (const ui::Control* c : shown) {
    if (!Inside(*c, &board)) continue;
    const Rect r = ScreenRect(*c);
    EXPECT_TRUE(r.l >= inner.l && r.t >= inner.t && r.r <= inner.r && r.b <= inner.b)
        << f.Name() << ": " << Describe(*c) << " runs off the board";
  }
}

class Look : public ArithmeticTest {
 protected:
  template <class Screen>
  void Open(const char* window, const char* subCode, std::function<void(Screen&)> look) {
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = subCode;
    driver.ExpectModal(window, [&](ui::Form& f) {
      look(static_cast<Screen&>(f));
      f.Unload();
    });
    EXPECT_TRUE(OpenScreen(window));
  }
  static void Decimals(int op, int a, int pa, int b, int pb) {
    gProblem.Operation = static_cast<int16_t>(op);
    gProblem.Operand1 = a;
    gProblem.Operand1Decimals = static_cast<int16_t>(pa);
    gProblem.Operand2 = b;
    gProblem.Operand2Decimals = static_cast<int16_t>(pb);
  }
  static void ThreeDecimals() {  // 4,5 - 2,25 - 0,1
    gProblem.Operand1 = 45;
    gProblem.Operand1Decimals = 1;
    gProblem.Operand2 = 225;
    gProblem.Operand2Decimals = 2;
    gProblem.Operand3 = 1;
    gProblem.Operand3Decimals = 1;
    gProblem.Operator1 = 1;
    gProblem.Operator2 = 1;
  }
};

TEST_F(Look, ColumnAdditionAndSubtraction) {
  Open<frmAddSub2Row>("frmAddSub2Row", "5104", [&](frmAddSub2Row& s) {
    ExpectTidy(s, s.PicTable);
    Png("frmAddSub2Row-first");
    Give(s, [] { Decimals(1, 125, 1, 375, 2); });  // 12,5 - 3,75
    Type("57");
    ExpectTidy(s, s.PicTable);
    Png("frmAddSub2Row-typing");
    Press(s, kCheck);
    ExpectTidy(s, s.PicTable);
    Png("frmAddSub2Row-wrong");
    Give(s, [] { Decimals(0, 999999999, 0, 999999999, 0); });  // the longest numbers
    Type("8999999991");
    Press(s, kCheck);
    ExpectTidy(s, s.PicTable);
    Png("frmAddSub2Row-long-right");
  });
}

TEST_F(Look, ColumnAdditionOfThreeNumbers) {
  Open<frmAddSub3Row>("frmAddSub3Row", "5103a", [&](frmAddSub3Row& s) {
    ExpectTidy(s, s.PicTable);
    Png("frmAddSub3Row-first");
    Type("1");
    Press(s, kCheck);
    ExpectTidy(s, s.PicTable);
    Png("frmAddSub3Row-wrong");
  });
}

TEST_F(Look, HorizontalCalculation) {
  Open<frmNgang>("frmNgang", "P2241", [&](frmNgang& s) {
    const std::set<std::string> pictures{"imgBGNumber"};
    Give(s, [] { Whole(0, 12, 7); });
    Type("1");
    ExpectTidy(s, s.PicTable, pictures);
    Png("frmNgang-pictures");
    Give(s, [] { Whole(1, 4321, 987); });
    ExpectTidy(s, s.PicTable, pictures);
    Png("frmNgang-pictures-minus");
    Give(s, [] { Whole(3, 98765432, 7); });
    Type("1410934");
    Press(s, kCheck);
    ExpectTidy(s, s.PicTable);
    Png("frmNgang-division-wrong");
    Give(s, [] { Whole(3, 999999999, 99999); });  // the longest line with a remainder
    ExpectTidy(s, s.PicTable);
    Png("frmNgang-division-long");
    Give(s, [] { Whole(0, 999999999, 999999999); });
    ExpectTidy(s, s.PicTable);
    Png("frmNgang-sum-long");
    Give(s, [] { Whole(1, 7, 3); });
    Press(s, kHint);
    ExpectTidy(s, s.PicDem, {"imgDem"}, true);  // the badges lie on the strips
    Png("frmNgang-counting-subtraction");
    s.CloseCountingPanel();
    Give(s, [] { Whole(0, 10, 10); });
    Press(s, kHint);
    ExpectTidy(s, s.PicDem, {"imgDem"}, true);  // the badges lie on the strips
    Png("frmNgang-counting-addition");
  });
}

TEST_F(Look, HorizontalCalculationWithThreeNumbers) {
  Open<frmNgang3So>("frmNgang3So", "5103a", [&](frmNgang3So& s) {
    ExpectTidy(s, s.PicTable);
    Png("frmNgang3So-first");
    Give(s, ThreeDecimals);
    Type("3");
    ExpectTidy(s, s.PicTable);
    Png("frmNgang3So-typing");
    Press(s, kCheck);
    ExpectTidy(s, s.PicTable);
    Png("frmNgang3So-wrong");
    Give(s, [] {
      gProblem.Operand1 = 999999999;
      gProblem.Operand2 = 999999999;
      gProblem.Operand3 = 99999999;
    });
    ExpectTidy(s, s.PicTable);
    Png("frmNgang3So-long");
  });
}

// The pad with the comma key is larger than the whole-number one: on every screen that shows it,
// it lies inside the board, clear of its edges.
TEST_F(Look, TheCommaPadLiesInsideItsBoard) {
  auto inside = [&](ScreenFrame& s, const ui::PictureBox& board) {
    ASSERT_NE(s.swfdayso.MovieName().find("mangsophay"), std::string::npos) << s.Name();
    const Rect pad = ScreenRect(s.swfdayso);
    const Rect inner{board.ClientScreenLeft(), board.ClientScreenTop(), board.ClientScreenLeft() + board.ScaleWidth(),
                     board.ClientScreenTop() + board.ScaleHeight()};
    constexpr int kMargin = 60;
    EXPECT_GE(pad.l, inner.l + kMargin) << s.Name();
    EXPECT_GE(pad.t, inner.t + kMargin) << s.Name();
    EXPECT_LE(pad.r, inner.r - kMargin) << s.Name();
    EXPECT_LE(pad.b, inner.b - kMargin) << s.Name();
  };
  Open<frmAddSub2Row>("frmAddSub2Row", "5104", [&](frmAddSub2Row& s) { inside(s, s.PicTable); });
  Open<frmAddSub3Row>("frmAddSub3Row", "5103a", [&](frmAddSub3Row& s) { inside(s, s.PicTable); });
  Open<frmNgang3So>("frmNgang3So", "5103a", [&](frmNgang3So& s) { inside(s, s.PicTable); });
}

// Where each part of the line stands: checking an answer colours it and shows the solution, but
// moves nothing the pupil was reading.
std::map<std::string, Rect> Places(const ui::Form& f) {
  static const std::set<std::string> line{"lblTH1", "lblTH2", "lblTH3", "lblPT", "lblTru", "lblDau1", "lblDau2",
                                          "lblDauBang", "txtKetQua", "shKe", "lblDu", "imgBGNumber", "lblCong", "lblGach"};
  std::map<std::string, Rect> places;
  for (const ui::Control* c : f.AllControls())
    if (c->IsShown() && line.count(c->Name())) places[Describe(*c)] = ScreenRect(*c);
  return places;
}
void ExpectSamePlaces(const std::map<std::string, Rect>& before, const std::map<std::string, Rect>& after) {
  for (const auto& [name, r] : before) {
    const auto it = after.find(name);
    ASSERT_NE(it, after.end()) << name << " went away";
    EXPECT_TRUE(r.l == it->second.l && r.t == it->second.t && r.r == it->second.r && r.b == it->second.b)
        << name << " moved from " << r.l << "," << r.t << "-" << r.r << "," << r.b << " to " << it->second.l << ","
        << it->second.t << "-" << it->second.r << "," << it->second.b;
  }
}

TEST_F(Look, TheLineStaysWhereItIsWhenChecked) {
  auto check = [&](ScreenFrame& s, const std::string& typed) {
    const auto before = Places(s);
    ASSERT_FALSE(before.empty());
    Type(typed);
    const auto typing = Places(s);
    ExpectSamePlaces(before, typing);
    // What the operands and signs look like (the answer is recoloured, and the solution shows on
    // the answer's picture): the same pixels before and after the check.
    const auto pixels = [&] {
      std::map<std::string, std::vector<uint32_t>> out;
      SDL_Surface* shot = render::RenderWorkArea();
      EXPECT_TRUE(shot);
      if (!shot) return out;
      for (const auto& [name, r] : before) {
        if (name.rfind("txtKetQua", 0) == 0 || name.rfind("shKe", 0) == 0 || name == "imgBGNumber(2)") continue;
        for (int y = r.t / 15; y < r.b / 15 && y < shot->h; ++y)
          for (int x = r.l / 15; x < r.r / 15 && x < shot->w; ++x)
            out[name].push_back(static_cast<const uint32_t*>(shot->pixels)[y * (shot->pitch / 4) + x]);
      }
      SDL_FreeSurface(shot);
      return out;
    };
    const auto unchecked = pixels();
    Press(s, kCheck);
    ExpectSamePlaces(before, Places(s));
    const auto checked = pixels();
    for (const auto& [name, px] : unchecked) EXPECT_TRUE(checked.at(name) == px) << name << " is drawn differently after the check";
  };
  Open<frmNgang>("frmNgang", "P2241", [&](frmNgang& s) {
    for (const bool right : {false, true}) {
      SCOPED_TRACE(right ? "right" : "wrong");
      Give(s, [] { Whole(0, 12, 7); });  // pictures
      check(s, right ? "19" : "18");
      Give(s, [] { Whole(3, 9876, 7); });  // plain, with a remainder
      check(s, right ? "14104" : "14105");
      Give(s, [] { Whole(1, 4321, 987); });
      check(s, right ? "3334" : "3333");
    }
  });
  Open<frmNgang3So>("frmNgang3So", "5103a", [&](frmNgang3So& s) {
    for (const bool right : {false, true}) {
      SCOPED_TRACE(right ? "right" : "wrong");
      Give(s, ThreeDecimals);
      check(s, right ? "2,15" : "2,16");
    }
  });
  Open<frmAddSub2Row>("frmAddSub2Row", "5104", [&](frmAddSub2Row& s) {
    for (const bool right : {false, true}) {
      SCOPED_TRACE(right ? "right" : "wrong");
      Give(s, [] { Decimals(1, 125, 1, 375, 2); });  // 12,5 - 3,75
      check(s, right ? "57,8" : "57,9");
    }
  });
}

}  // namespace
}  // namespace ard::arithtest
