// The main window drawn in a program window of every size it takes, as the window draws it.
// At some scales the rounded background picture is a row or a column larger than the window's
// client: it must be cut at the window's edge, not drawn past it (the sanitizer build reports
// any write outside a pixmap).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/lessons/frmMainBaiGiang.h"
#include "shell_windows_support.h"
#include "tests/support/WindowSizes.h"

namespace ard {
namespace {

class MainWindowSizes : public shelltest::ShellWindows {};

TEST_F(MainWindowSizes, TheMainWindowDrawsInsideTheWindowAtEverySize) {
  auto main = std::make_shared<frmMainBaiGiang>();
  bool ran = false;
  driver.ExpectModal("frmMainBaiGiang", [&](ui::Form& f) {
    ran = true;
    EXPECT_EQ(sizetest::DrawAtEverySize(), std::vector<std::string>{});
    if (f.Loaded()) f.Unload();
  });
  main->ShowModal();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace ard
