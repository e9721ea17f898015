// The monkey and the driver's idle handler: windows nothing is scripted for get their input from
// the handler, the monkey reaches only what a pupil can press, and one seed plays one game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/Driver.h"
#include "platform/testing/Monkey.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;
using ard::testing::Driver;
using ard::testing::Monkey;

namespace {

struct Board : Form {
  CommandButton cmdA{this, "cmdA"}, cmdOff{this, "cmdOff"}, cmdHidden{this, "cmdHidden"}, cmdClose{this, "cmdClose"};
  TextBox txtAnswer{this, "txtAnswer"};
  Label lblUnder{this, "lblUnder"};
  Label lblOver{this, "lblOver"};
  std::vector<std::string> seen;
  Board() : Form("frmBoard") {
    Move(0, 0, 6000, 4000);
    cmdA.Move(100, 100, 1000, 400);
    cmdOff.Move(1300, 100, 1000, 400);
    cmdOff.SetEnabled(false);
    cmdHidden.Move(2500, 100, 1000, 400);
    cmdHidden.SetVisible(false);
    cmdClose.Move(3700, 100, 1000, 400);
    txtAnswer.Move(100, 700, 2000, 400);
    lblUnder.Move(100, 1500, 1000, 400);
    lblOver.Move(100, 1500, 1000, 400);  // made after: it lies on top and takes the pointer
    cmdA.Click = [this](int) { seen.push_back("A"); };
    cmdClose.Click = [this](int) { Unload(); };
    txtAnswer.Change = [this](int) { seen.push_back("text " + txtAnswer.Text()); };
  }
};

std::vector<std::string> Names(const std::vector<Control*>& cs) {
  std::vector<std::string> out;
  for (const Control* c : cs) out.push_back(c->Name());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(Monkey, ListsOnlyTheControlsAClickReaches) {
  Driver driver;
  auto board = std::make_shared<Board>();
  board->Show();
  EXPECT_EQ(Names(ard::testing::ReachableControls(*board)),
            (std::vector<std::string>{"cmdA", "cmdClose", "lblOver", "txtAnswer"}));
}

// Plays a board with a seed until the monkey has made 150 events, then closes it.
std::vector<std::string> Game(uint32_t seed, std::string& log) {
  Driver driver;
  Monkey monkey(driver, seed);
  auto board = std::make_shared<Board>();
  int events = 0;
  driver.SetIdleHandler([&](Form& f) {
    if (++events > 150) return monkey.ClickIfReachable(board->cmdClose);
    monkey.Event(f, [&](const Control& c) { return &c == &board->cmdClose; });
    return true;
  });
  board->ShowModal();
  EXPECT_FALSE(board->Loaded());
  log = monkey.LastEvents();
  return board->seen;
}

TEST(Monkey, TheIdleHandlerPlaysTheWindowAndOneSeedPlaysOneGame) {
  std::string log1, log2, log3;
  const auto first = Game(7, log1), again = Game(7, log2), other = Game(8, log3);
  EXPECT_EQ(first, again);
  EXPECT_EQ(log1, log2);
  EXPECT_NE(log1, log3);
  // The spared close button was left alone until the end, and the monkey did press and type.
  EXPECT_NE(log1.find("click frmBoard.cmdClose"), std::string::npos);
  EXPECT_EQ(log1.find("cmdClose"), log1.rfind("cmdClose"));
  EXPECT_NE(std::find(first.begin(), first.end(), "A"), first.end());
}

TEST(Monkey, WithoutAHandlerAnUnscriptedWindowStillFails) {
  Driver driver;
  driver.SetIdleHandler([](Form&) { return false; });
  auto board = std::make_shared<Board>();
  EXPECT_THROW(board->ShowModal(), ard::testing::ModalLeftWaiting);
}

}  // namespace
