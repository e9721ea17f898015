// Input through the App's entry points: hit testing, event order, capture, focus and tab
// order, keys, default and cancel buttons, drag and drop, pointers.

// This file replaces the global operator new/delete with counting ones on top of malloc/free;
// GCC cannot see that they match once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/testing/Gtest.h"
#include "platform/ui/Ui.h"

// Counts allocations, to show that pointer moves and their dispatch allocate nothing.
namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace ard::ui;
using ard::testing::TestDriver;

namespace {

using Log = std::vector<std::string>;

struct Board : Form {
  Log log;
  PictureBox picTable{this, "picTable"};
  Label lblOnBoard{&picTable, "lblOnBoard"};
  TextBox txt1{this, "txt1"};
  TextBox txt2{this, "txt2"};
  TextBox txt3{this, "txt3"};
  CommandButton cmdOK{this, "cmdOK"};
  CommandButton cmdCancel{this, "cmdCancel"};
  Label lblUnder{this, "lblUnder"};
  Shape shp{this, "shp"};

  Board() : Form("frmBoard") {
    SetBorderStyle(0);
    Move(600, 300, 12000, 9000);
    picTable.Move(1000, 1000, 4000, 3000);  // 2-pixel border: children start 30 twips in
    lblOnBoard.Move(100, 100, 1000, 300);
    txt1.Move(6000, 1000, 1000, 400);
    txt2.Move(6000, 1600, 1000, 400);
    txt3.Move(6000, 2200, 1000, 400);
    cmdOK.Move(6000, 3000, 1200, 400);
    cmdCancel.Move(7400, 3000, 1200, 400);
    lblUnder.Move(1500, 1500, 1000, 300);  // under picTable: labels stay below windowed controls
    shp.Move(6000, 4000, 2000, 2000);
    auto trace = [this](Control& c) {
      std::string n = c.Name();
      c.MouseDown = [this, n](int, int b, int s, float x, float y) {
        log.push_back(n + " down " + std::to_string(b) + " " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
      };
      c.MouseUp = [this, n](int, int, int, float x, float y) {
        log.push_back(n + " up " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
      };
      c.Click = [this, n](int) { log.push_back(n + " click"); };
      c.DblClick = [this, n](int) { log.push_back(n + " dblclick"); };
      c.GotFocus = [this, n](int) { log.push_back(n + " got"); };
      c.LostFocus = [this, n](int) { log.push_back(n + " lost"); };
      c.KeyDown = [this, n](int, int& k, int) { log.push_back(n + " keydown " + std::to_string(k)); };
      c.KeyPress = [this, n](int, int& k) { log.push_back(n + " keypress " + std::to_string(k)); };
      c.KeyUp = [this, n](int, int& k, int) { log.push_back(n + " keyup " + std::to_string(k)); };
    };
    for (Control* c : AllControls()) trace(*c);
    trace(*this);
    cmdOK.SetDefault(true);
    cmdCancel.SetCancel(true);
  }
};

struct ModelInput : ::testing::Test {
  TestDriver driver;
  Board f;
  App& app = App::Get();
  void SetUp() override {
    f.Show();
    f.log.clear();
  }
};

TEST_F(ModelInput, HitTestingFollowsStackingContainersAndDisabling) {
  // A point inside picTable, over lblUnder: the picture box is windowed and wins.
  EXPECT_EQ(app.HitTest(600 + 1600, 300 + 1600), &f.picTable);
  EXPECT_EQ(app.HitTest(600 + 1000 + 30 + 150, 300 + 1000 + 30 + 150), &f.lblOnBoard);
  EXPECT_EQ(app.HitTest(600 + 6500, 300 + 4500), &f);  // shapes let the pointer through
  f.txt1.SetEnabled(false);
  EXPECT_EQ(app.HitTest(600 + 6500, 300 + 1200), &f);
  f.picTable.SetVisible(false);
  EXPECT_EQ(app.HitTest(600 + 1600, 300 + 1600), &f.lblUnder);
  EXPECT_EQ(app.HitTest(100, 100), nullptr);  // outside every form
}

TEST_F(ModelInput, ClickOrderFocusAndCoordinatesInTheControlsTwips) {
  driver.MouseDown(f.picTable, kLeftButton, 0, 3000, 2000);
  driver.MouseUp(f.picTable, kLeftButton, 0, 3000, 2000);
  driver.Click(f.txt2);
  EXPECT_EQ(f.log, (Log{"picTable down 1 3000,2000", "picTable up 3000,2000", "picTable click",
                        "picTable lost", "txt2 got", "txt2 down 1 500,200", "txt2 up 500,200", "txt2 click"}));
}

TEST_F(ModelInput, CaptureSendsTheReleaseToThePressedControlWithoutAClick) {
  driver.MouseDown(f.txt1);
  driver.MouseMove(f.txt2, kLeftButton);
  driver.MouseUp(f.txt2);
  EXPECT_EQ(f.log, (Log{"picTable lost", "txt1 got", "txt1 down 1 500,200", "txt1 up 500,800"}));
}

TEST_F(ModelInput, DoubleClickOrder) {
  driver.DblClick(f.lblOnBoard);
  EXPECT_EQ(f.log, (Log{"lblOnBoard down 1 500,150", "lblOnBoard up 500,150", "lblOnBoard click",
                        "lblOnBoard dblclick", "lblOnBoard up 500,150"}));
  f.log.clear();
  driver.DblClick(f.cmdOK);  // a button takes a fast second press as another click
  int clicks = 0;
  for (const auto& s : f.log) clicks += s == "cmdOK click";
  EXPECT_EQ(clicks, 2);
  // A control that does nothing with a double click takes a fast second press as a press of
  // its own: a pupil starting a line where the last one ended loses nothing.
  f.log.clear();
  f.lblOnBoard.DblClick = nullptr;
  driver.DblClick(f.lblOnBoard);
  EXPECT_EQ(f.log, (Log{"lblOnBoard down 1 500,150", "lblOnBoard up 500,150", "lblOnBoard click",
                        "lblOnBoard down 1 500,150", "lblOnBoard up 500,150", "lblOnBoard click"}));
}

TEST_F(ModelInput, KeyOrderKeyPreviewAndSwallowing) {
  f.txt1.SetFocus();
  f.log.clear();
  driver.Key('A');
  EXPECT_EQ(f.log, (Log{"txt1 keydown 65", "txt1 keypress 97", "txt1 keyup 65"}));
  f.log.clear();
  f.SetKeyPreview(true);
  f.KeyPress = [this](int, int& k) {
    f.log.push_back("form keypress " + std::to_string(k));
    if (k == '5') k = 0;
  };
  driver.Key('5');
  driver.Key('6');
  EXPECT_EQ(f.log, (Log{"frmBoard keydown 53", "txt1 keydown 53", "form keypress 53", "frmBoard keyup 53",
                        "txt1 keyup 53", "frmBoard keydown 54", "txt1 keydown 54", "form keypress 54",
                        "txt1 keypress 54", "frmBoard keyup 54", "txt1 keyup 54"}));
  EXPECT_EQ(f.txt1.Text(), "a6");
}

TEST_F(ModelInput, EnterAndEscapeClickDefaultAndCancelWithoutKeyEvents) {
  f.txt1.SetFocus();
  f.log.clear();
  driver.Key(VK_RETURN);
  driver.Key(VK_ESCAPE);
  EXPECT_EQ(f.log, (Log{"cmdOK click", "cmdCancel click"}));
  f.cmdCancel.SetFocus();
  f.log.clear();
  driver.Key(VK_RETURN);  // the focused button takes Enter
  driver.Key(VK_SPACE);
  EXPECT_EQ(f.log, (Log{"cmdCancel click", "cmdCancel keydown 32", "cmdCancel keypress 32", "cmdCancel keyup 32",
                        "cmdCancel click"}));
  f.cmdCancel.SetDefault(true);
  EXPECT_FALSE(f.cmdOK.Default());
}

TEST_F(ModelInput, TabOrderSkipsWhatCannotTakeTheFocusAndFollowsTabIndex) {
  f.txt2.SetTabStop(false);
  f.cmdCancel.SetVisible(false);
  f.txt1.SetFocus();
  std::vector<Control*> seen;
  for (int i = 0; i < 4; ++i) {
    driver.Key(VK_TAB);
    seen.push_back(app.ActiveControl());
  }
  // picTable is first in the tab order; labels, shapes, the hidden and the non-stop are skipped.
  EXPECT_EQ(seen, (std::vector<Control*>{&f.txt3, &f.cmdOK, &f.picTable, &f.txt1}));
  driver.Key(VK_TAB, kShiftMask);
  EXPECT_EQ(app.ActiveControl(), &f.picTable);
  f.txt3.SetTabIndex(0);
  EXPECT_EQ(f.txt3.TabIndex(), 0);
  EXPECT_EQ(f.picTable.TabIndex(), 1);
  driver.Key(VK_TAB, kShiftMask);
  EXPECT_EQ(app.ActiveControl(), &f.txt3);
  for (const auto& s : f.log) EXPECT_EQ(s.find("keydown 9"), std::string::npos) << s;
}

TEST_F(ModelInput, ModalFormBlocksTheOthers) {
  Form dialog("frmDialog");
  dialog.SetBorderStyle(3);
  dialog.Move(9000, 6000, 3000, 2000);
  CommandButton cmdClose(&dialog, "cmdClose");
  cmdClose.Move(100, 100, 1000, 400);
  cmdClose.Click = [&](int) { dialog.Unload(); };
  bool blocked = false;
  driver.ExpectModal("frmDialog", [&](Form&) {
    try {
      driver.Click(f.txt1);
    } catch (const ard::testing::DriverFailure& e) {
      blocked = std::string(e.what()).find("frmDialog") != std::string::npos;
    }
    EXPECT_FALSE(f.txt1.SetFocus());
    driver.Click(cmdClose);
  });
  ::testing::TestPartResultArray failures;
  {
    // The blocked click is expected here: count the reported failures instead of failing.
    ::testing::ScopedFakeTestPartResultReporter reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    dialog.ShowModal();
  }
  EXPECT_TRUE(blocked);
  EXPECT_EQ(failures.size(), 1);
}

struct DragBoard : Form {
  Log log;
  Image imgApple{this, "imgApple"};
  Label lblCard{this, "lblCard"};
  PictureBox picBox{this, "picBox"};
  DragBoard() : Form("frmDrag") {
    SetBorderStyle(0);
    Move(0, 0, 12000, 9000);
    imgApple.Move(100, 100, 750, 750);
    imgApple.SetDragMode(1);
    lblCard.Move(100, 2000, 750, 750);
    picBox.Move(5000, 100, 3000, 3000);
    lblCard.MouseDown = [this](int, int, int, float, float) {
      log.push_back("card down");
      lblCard.Drag(kDragBegin);
    };
    imgApple.MouseDown = [this](int, int, int, float, float) { log.push_back("apple down"); };
    for (Control* c : {static_cast<Control*>(&imgApple), static_cast<Control*>(&lblCard), static_cast<Control*>(&picBox)}) {
      std::string n = c->Name();
      c->DragOver = [this, n](int, Control& src, float, float, int state) {
        log.push_back(n + " over " + src.Name() + " " + std::to_string(state));
      };
      c->DragDrop = [this, n](int, Control& src, float x, float y) {
        log.push_back(n + " drop " + src.Name() + " " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
      };
    }
  }
};

TEST(ModelDragAndDrop, AutomaticAndManualDragsDropOnTheTargetUnderThePointer) {
  TestDriver driver;
  DragBoard f;
  f.Show();
  driver.DragTo(f.imgApple, f.picBox, 1000, 500);
  // Automatic mode: no MouseDown on the source; DragOver enters the box on the way.
  EXPECT_EQ(f.log, (Log{"picBox over imgApple 0", "picBox drop imgApple 1000,500"}));
  f.log.clear();
  driver.Drag(f.lblCard, f.picBox);
  EXPECT_EQ(f.log.front(), "card down");
  EXPECT_EQ(f.log.back(), "picBox drop lblCard 1470,1470");
  EXPECT_EQ(App::Get().Dragging(), nullptr);
  // Cancelled in the middle: no drop.
  f.log.clear();
  f.picBox.DragOver = [&](int, Control& src, float, float, int) { src.Drag(kDragCancel); };
  driver.Drag(f.lblCard, f.picBox);
  EXPECT_EQ(f.log, (Log{"card down"}));
}

TEST(ModelPointer, ControlsShowTheirPointerOrTheirPicture) {
  TestDriver driver;
  DragBoard f;
  TextBox txt(&f, "txt");
  txt.Move(100, 4000, 1000, 400);
  f.Show();
  App& app = App::Get();
  driver.MouseMove(txt);
  EXPECT_EQ(app.Pointer().shape, kPointerIBeam);
  auto hand = Picture::FromMemory(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32"/></svg>)");
  f.picBox.SetMousePointer(kPointerCustom);
  f.picBox.SetMouseIcon(hand);
  driver.MouseMove(f.picBox);
  EXPECT_EQ(app.Pointer().shape, kPointerCustom);
  EXPECT_EQ(app.Pointer().picture, hand);
  app.SetScreenMousePointer(kPointerHourglass);
  EXPECT_EQ(app.Pointer().shape, kPointerHourglass);
  app.SetScreenMousePointer(kPointerDefault);
  f.imgApple.SetDragIcon(hand);
  app.MouseMove(400, 400, 0, 0);
  app.MouseDown(400, 400, kLeftButton, 0);
  ASSERT_NE(app.Dragging(), nullptr);
  EXPECT_EQ(app.Pointer().picture, hand);
  app.MouseUp(400, 400, kLeftButton, 0);
}

TEST(ModelPerformance, PointerMovesAndTheirDispatchDoNotAllocate) {
  TestDriver driver;
  Board f;
  f.Show();
  int moves = 0;
  f.txt1.MouseMove = [&](int, int, int, float, float) { ++moves; };
  f.MouseMove = [&](int, int, int, float, float) { ++moves; };
  App& app = App::Get();
  app.MouseMove(600 + 6100, 300 + 1100, 0, 0);
  moves = 0;
  long before = g_allocations.load();
  for (int i = 0; i < 1000; ++i) {
    float x = static_cast<float>(600 + 5000 + (i % 40) * 50);
    app.MouseMove(x, 300 + 1200, 0, 0);
    (void)app.Pointer();
  }
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_EQ(moves, 1000);
}

}  // namespace
