// An exception that leaves an event handler: with a sink installed the event ends there and the
// loop goes on; without one it goes on up, as before.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/Gtest.h"
#include "platform/ui/HandlerFaults.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;
using ard::testing::TestDriver;

namespace {

// A screen whose handlers read a number out of typed text the way screens do, with std::stoi.
class frmFaulty : public Form {
 public:
  CommandButton cmdCheck{this, "cmdCheck"};
  TextBox txtKetQua{this, "txtKetQua"};
  CommandButton cmdClose{this, "cmdClose"};
  Timer tmrBlink{this, "tmrBlink"};
  int checked = 0;

  frmFaulty() : Form("frmFaulty") {
    Move(0, 0, 6000, 4000);
    cmdCheck.Move(100, 100, 1200, 400);
    txtKetQua.Move(100, 700, 1200, 400);
    cmdClose.Move(100, 1300, 1200, 400);
    cmdCheck.Click = [this](int) { checked += std::stoi(txtKetQua.Text()); };
    txtKetQua.KeyPress = [](int, int& key) {
      if (key == '!') throw std::out_of_range("no such answer box");
    };
    tmrBlink.SetInterval(600);
    tmrBlink.SetEnabled(false);
    tmrBlink.Tick = [this](int) {
      tmrBlink.SetEnabled(false);
      throw std::runtime_error("blink " + Name());
    };
    cmdClose.Click = [this](int) { Unload(); };
  }
};

struct Fault {
  std::string where, text;
  bool operator==(const Fault&) const = default;
};

class HandlerFaults : public ::testing::Test {
 protected:
  void TearDown() override { SetHandlerFaultSink(nullptr); }
  void CollectFaults() {
    SetHandlerFaultSink([this](Control& where, std::exception_ptr error) {
      faults.push_back({where.Name(), ExceptionText(error)});
      return true;
    });
  }
  TestDriver driver;
  std::vector<Fault> faults;
};

TEST_F(HandlerFaults, WithoutASinkTheExceptionGoesOnUp) {
  auto f = std::make_shared<frmFaulty>();
  f->Show();
  EXPECT_THROW(driver.Click(*f, "cmdCheck"), std::invalid_argument);
  driver.Type(*f, "txtKetQua", "12");
  driver.Click(*f, "cmdCheck");
  EXPECT_EQ(f->checked, 12);
  f->Unload();
}

TEST_F(HandlerFaults, WithASinkEachFailedEventEndsThereAndTheWindowGoesOn) {
  CollectFaults();
  auto f = std::make_shared<frmFaulty>();
  bool closed = false;
  driver.ExpectModal("frmFaulty", [&](Form& w) {
    auto& screen = static_cast<frmFaulty&>(w);
    driver.Click(w, "cmdCheck");            // a click on an empty answer: stoi("") throws
    driver.Type(w, "txtKetQua", "7!");      // a key whose handler throws
    screen.tmrBlink.SetEnabled(true);
    driver.AdvanceClock(600);               // a timer tick that throws
    driver.Type(w, "txtKetQua", "\b\b3");   // the box still takes keys
    driver.Click(w, "cmdCheck");            // and the check works again
    EXPECT_EQ(screen.checked, 3);
    driver.Click(w, "cmdClose");
    closed = true;
  });
  f->ShowModal();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(f->Loaded());
  EXPECT_EQ(faults, (std::vector<Fault>{{"cmdCheck", "std::invalid_argument: stoi"},
                                        {"txtKetQua", "std::out_of_range: no such answer box"},
                                        {"tmrBlink", "std::runtime_error: blink frmFaulty"}}));
}

TEST_F(HandlerFaults, ASinkThatDeclinesLetsTheExceptionGoOnUp) {
  SetHandlerFaultSink([this](Control& where, std::exception_ptr error) {
    faults.push_back({where.Name(), ExceptionText(error)});
    return false;
  });
  auto f = std::make_shared<frmFaulty>();
  f->Show();
  EXPECT_THROW(driver.Click(*f, "cmdCheck"), std::invalid_argument);
  EXPECT_EQ(faults.size(), 1u);
  f->Unload();
}

TEST_F(HandlerFaults, AWindowWhoseUnloadHandlerFailedStillUnloads) {
  auto f = std::make_shared<frmFaulty>();
  int asked = 0;
  f->QueryUnload = [&](int&, int) {
    if (++asked == 1) throw std::runtime_error("not yet");
  };
  f->Show();
  EXPECT_THROW(f->Unload(), std::runtime_error);
  EXPECT_TRUE(f->Loaded());
  EXPECT_TRUE(f->Unload());
  EXPECT_FALSE(f->Loaded());

  // Taken by a sink, the failed handler cancels nothing: the window unloads at once.
  CollectFaults();
  auto g = std::make_shared<frmFaulty>();
  g->QueryUnload = [](int&, int) { throw std::runtime_error("query"); };
  g->Show();
  EXPECT_TRUE(g->Unload());
  EXPECT_FALSE(g->Loaded());
  EXPECT_EQ(faults, (std::vector<Fault>{{"frmFaulty", "std::runtime_error: query"}}));
}

TEST(HandlerFaultText, NamesTheTypeAndTheMessage) {
  EXPECT_EQ(ExceptionText(std::make_exception_ptr(std::invalid_argument("stoi"))), "std::invalid_argument: stoi");
  EXPECT_EQ(ExceptionText(std::make_exception_ptr(42)), "int");
  EXPECT_EQ(ExceptionText(nullptr), "no exception");
}

}  // namespace
