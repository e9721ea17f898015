// Every teacher panel with option buttons, in every mode and code of every dialog: the buttons of
// one option set (one control array) are a group of their own, so that each set shows the choice
// in force when the dialog opens, and a pick in one set leaves every other set its choice; a set
// that a check needs, left without a choice, is named by the refusal.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Buttons.h"
#include "problems/draw/Random.h"
#include "state/TeacherData.h"
#include "teacher/InputDataCodes.h"
#include "teacher/TeacherDialogs.h"
#include "teacher/TimeQuantityPanels.h"
#include "teacher/frmInputCalenders.h"
#include "teacher/frmInputClock.h"
#include "teacher/frmInputData.h"
#include "teacher/frmInputData2.h"
#include "teacher/frmInputDiemDt.h"
#include "teacher/frmInputTQTimer.h"
#include "teacher/frmInputTinhtoanDL.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// A dialog as a screen opens it: its window and the selector the screen sets.
struct Selector {
  std::string window;
  int mode = 0;
  std::string code;
  std::string Name() const { return window + " " + (code.empty() ? std::to_string(mode) : code); }
};

std::vector<Selector> EverySelector() {
  std::vector<Selector> all;
  auto modes = [&](std::string_view window, const std::function<bool(int)>& hasPanel) {
    for (int mode = 0; mode <= 40; ++mode)
      if (hasPanel(mode)) all.push_back({std::string(window), mode, ""});
  };
  modes(frmInputDiemDt::kWindowName, [](int m) { return frmInputDiemDt::MakerFor(m) != nullptr; });
  modes(frmInputClock::kWindowName, [](int m) { return frmInputClock::MakerFor(m) != nullptr; });
  modes(frmInputData2::kWindowName, [](int m) { return frmInputData2::MakerFor(m) != nullptr; });
  modes(frmInputTQTimer::kWindowName, [](int m) { return frmInputTQTimer::MakerFor(m) != nullptr; });
  modes(frmInputTinhtoanDL::kWindowName, [](int m) { return m <= 11; });
  for (int n = 0; n <= 20; ++n) {
    const std::string code = (n < 10 ? "0" : "") + std::to_string(n);
    if (frmInputCalenders::MakerFor(code)) all.push_back({std::string(frmInputCalenders::kWindowName), 0, code});
  }
  for (const std::string& code : InputDataCodes()) all.push_back({std::string(frmInputData::kWindowName), 0, code});
  return all;
}

// The option sets a dialog shows, by the name of their control array.
using OptionSets = std::map<std::string, std::vector<ui::OptionButton*>>;

OptionSets ShownSets(ui::Form& f) {
  OptionSets sets;
  for (ui::Control* c : f.AllControls())
    if (auto* o = ui::As<ui::OptionButton>(c); o && o->IsShown()) sets[o->Name()].push_back(o);
  return sets;
}

const ui::OptionButton* ChosenIn(const std::vector<ui::OptionButton*>& set) {
  for (const ui::OptionButton* o : set)
    if (o->Value()) return o;
  return nullptr;
}

bool Offered(const std::vector<ui::OptionButton*>& set) {
  for (const ui::OptionButton* o : set)
    if (o->Enabled()) return true;
  return false;
}

class OptionSetsTest : public DialogOnScreenTest<frmInputClock> {
 protected:
  void Open(const Selector& s, const std::function<void(ui::Form&)>& step) {
    SeedRandom(11);  // the panels that draw their defaults draw the same ones in every run
    OpenWithSelector(s.window, s.mode, s.code, step);
  }
};

TEST_F(OptionSetsTest, EachSetIsAGroupOfItsOwnAndKeepsItsChoice) {
  int panelsWithTwoSets = 0;
  for (const Selector& s : EverySelector()) {
    SCOPED_TRACE(s.Name());
    Open(s, [&](ui::Form& f) {
      const OptionSets sets = ShownSets(f);
      if (sets.size() >= 2) ++panelsWithTwoSets;
      // What is in force when the dialog opens: a choice shown in every set that offers one (a
      // set whose buttons are all disabled does not apply to what is chosen elsewhere).
      for (const auto& [name, set] : sets) {
        if (Offered(set)) {
          EXPECT_TRUE(ChosenIn(set)) << name << " opens without a choice";
        }
      }
      // A pick in each set, of each of its buttons in turn, leaves every other set that shows a
      // choice one.
      for (const auto& [name, set] : sets) {
        for (ui::OptionButton* pick : set) {
          if (!pick->IsShown() || !pick->Enabled()) continue;
          std::vector<std::string> withChoice;
          for (const auto& [other, otherSet] : ShownSets(f))
            if (other != name && ChosenIn(otherSet)) withChoice.push_back(other);
          pick->SetValue(true);
          OptionSets after = ShownSets(f);
          for (const std::string& other : withChoice) {
            if (after.count(other)) {
              EXPECT_TRUE(ChosenIn(after[other])) << "picking " << name << "(" << pick->Index() << ") cleared " << other;
            }
          }
        }
      }
    });
  }
  EXPECT_GT(panelsWithTwoSets, 10);
}

// A set the check reads, with none of its buttons chosen (as no pick of the teacher leaves it):
// OK stays open and names the set.
TEST_F(OptionSetsTest, OkWithoutAChoiceInASetNamesThatSet) {
  const struct {
    Selector selector;
    const char* set;
    const char* message;
  } rows[] = {
      {{std::string(frmInputClock::kWindowName), 6, ""},
       "OptNho",
       "Lỗi: Chưa chọn chiều đổi: \"Từ đơn vị nhỏ sang lớn\" hay \"Từ đơn vị lớn sang nhỏ\"!"},
      {{std::string(frmInputClock::kWindowName), 6, ""}, "OptDongian",
       "Lỗi: Chưa chọn dạng đổi: \"Đơn giản\" hay \"Phức tạp\"!"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.set);
    Open(r.selector, [&](ui::Form& f) {
      auto& p = static_cast<PanelDialog&>(f).PanelAs<TimeConversionPanel>();
      driver.Type(p.txtinput1, "120");  // 120 giây: a whole 2 phút
      OptionSets sets = ShownSets(f);
      ASSERT_EQ(sets[r.set].size(), 2u);
      for (ui::OptionButton* o : sets[r.set]) o->SetValue(false);
      driver.Click(f, "Command1");
      ASSERT_TRUE(f.Loaded());
      EXPECT_FALSE(gTeacherData.InputDataOk);
      EXPECT_TRUE(p.lblChuyAdd.Visible());
      EXPECT_EQ(p.lblChuyAdd.Caption(), r.message);
    });
  }
}

}  // namespace
}  // namespace ard::teacher
