// Work that can wait (memory given back or readied, drawings drawn ahead) waits for the user to
// be idle: any input, or a window built, shown or closed, starts a quiet spell anew, and the work
// may run once the spell has lasted App::kUserIdleMs with nothing due for App::kIdleWorkRoomMs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/testing/Gtest.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;
using ard::testing::TestDriver;

namespace {

struct frmQuiet : Form {
  TextBox txtSo{this, "txtSo"};
  frmQuiet() : Form("frmQuiet") {
    SetBorderStyle(0);
    Move(0, 0, 9000, 6000);
    txtSo.Move(1000, 1000, 2000, 400);
  }
};

TEST(IdleWork, WaitsForAQuietSpellThatInputAndWindowsStartAnew) {
  TestDriver driver;
  App& app = App::Get();
  auto f = std::make_shared<frmQuiet>();
  f->Show();  // built and shown: its first frame comes now
  constexpr int64_t kQuiet = App::kUserIdleMs;
  EXPECT_FALSE(app.UserIdle(-1));
  EXPECT_EQ(app.UntilUserIdle(), kQuiet);
  driver.AdvanceClock(kQuiet - 1);
  EXPECT_FALSE(app.UserIdle(-1));
  EXPECT_EQ(app.UntilUserIdle(), 1);
  driver.AdvanceClock(1);
  EXPECT_TRUE(app.UserIdle(-1));
  EXPECT_EQ(app.UntilUserIdle(), 0);

  // Quiet, but a timer or an animation's next frame falls due before a slice of work would end.
  EXPECT_FALSE(app.UserIdle(0));
  EXPECT_FALSE(app.UserIdle(App::kIdleWorkRoomMs - 1));
  EXPECT_TRUE(app.UserIdle(App::kIdleWorkRoomMs));

  struct Busy {
    const char* what;
    std::function<void()> act;
    std::function<void()> before = [] {};  // a window to close, before the quiet spell
  };
  std::shared_ptr<Form> other;
  const Busy cases[] = {
      {"a click", [&] { driver.Click(f->txtSo); }},
      {"a press alone", [&] { driver.MouseDown(f->txtSo); }},
      {"a release alone", [&] { driver.MouseUp(f->txtSo); }},
      {"the pointer moving", [&] { driver.MouseMove(f->txtSo); }},
      {"the wheel", [&] { driver.Wheel(f->txtSo, 1); }},
      {"a key", [&] { driver.Key(VK_DOWN); }},
      {"typing", [&] { driver.Type(f->txtSo, "12"); }},
      {"text of an input method", [&] { app.Text("ă"); }},
      {"a window opened", [&] { (other = std::make_shared<Form>("frmOther"))->Show(); }},
      {"a window hidden and shown", [&] { other->Hide(), other->Show(); }},
      {"a window closed", [&] { other->Unload(); }, [&] { (other = std::make_shared<Form>("frmOther"))->Show(); }},
  };
  for (const Busy& c : cases) {
    c.before();
    driver.AdvanceClock(10 * kQuiet);
    ASSERT_TRUE(app.UserIdle(-1)) << c.what;
    c.act();
    EXPECT_FALSE(app.UserIdle(-1)) << c.what;
    EXPECT_EQ(app.UntilUserIdle(), kQuiet) << c.what;
    driver.AdvanceClock(kQuiet / 2);
    EXPECT_FALSE(app.UserIdle(-1)) << c.what;
    c.before();
    c.act();  // again within the spell: it starts anew
    driver.AdvanceClock(kQuiet - 1);
    EXPECT_FALSE(app.UserIdle(-1)) << c.what;
    driver.AdvanceClock(1);
    EXPECT_TRUE(app.UserIdle(-1)) << c.what;
  }

  // A timer that fires is no input: the quiet spell goes on through an animation.
  Timer tmrTick(f.get(), "tmrTick");
  int ticks = 0;
  tmrTick.Tick = [&](int) { ++ticks; };
  tmrTick.SetInterval(40);
  tmrTick.SetEnabled(true);
  driver.AdvanceClock(10 * kQuiet);
  EXPECT_GT(ticks, 10);
  EXPECT_TRUE(app.UserIdle(-1));
}

}  // namespace
