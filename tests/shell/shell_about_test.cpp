/*
 * Drives the frmAbout window through real modal runs and checks its two pages and its web link. A
 * handler given to ExpectModal before ShowModal does the clicks and checks while the window is
 * open, and its last step clicks Ok so that ShowModal can return. The link test looks at the
 * addresses collected in urls, then puts in an opener that fails to see the error message.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "shell/services/frmAbout.h"
#include "shell_windows_support.h"

namespace ard {
namespace {

class ShellAbout : public shelltest::ShellWindows {};

TEST_F(ShellAbout, OpensOnTheContactPageAndSwitchesPages) {
  auto about = std::make_shared<frmAbout>();
  driver.ExpectModal("frmAbout", [&](ui::Form& f) {
    auto& a = static_cast<frmAbout&>(f);
    EXPECT_EQ(a.Caption(), "About");
    EXPECT_TRUE(a.ShowsContactPage());
    // The controls are of different classes, so each is cast to the common base to fit one list.
    for (ui::Control* c : {static_cast<ui::Control*>(&a.lblDC), static_cast<ui::Control*>(&a.lblDiachi),
                           static_cast<ui::Control*>(&a.lblURL), static_cast<ui::Control*>(&a.cmdNhomCM)})
      EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_FALSE(a.lblNhom.Visible());
    EXPECT_FALSE(a.cmdDiaChi.Visible());
    EXPECT_EQ(a.lblDC.Caption(), "Địa chỉ liên hệ");
    EXPECT_EQ(a.Label12.Caption(), "Cảm ơn bạn đã sử dụng chương trình!");
    // The contact text: company, the website line, an empty line, ..., two line breaks at the end.
    const std::string& contact = a.lblDiachi.Caption();
    EXPECT_NE(contact.find("\r\nWebsite: \r\n\r\n"), std::string::npos);
    EXPECT_EQ(contact.substr(contact.size() - 4), "\r\n\r\n");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // caption begins with this text. The second line must then open with at least 18 spaces.
    EXPECT_EQ(a.lblNhom1[0].Caption().rfind("        Phân tích và thiết kế:\r\n" + std::string(18, ' '), 0), 0u);
    EXPECT_EQ(a.lblNhom1[2].Caption().rfind("     Nhóm lập trình:\r\n" + std::string(12, ' '), 0), 0u);
    EXPECT_EQ(a.lblNhom1[2].Caption().substr(a.lblNhom1[2].Caption().size() - 2), "\r\n");

    driver.Click(a.cmdNhomCM);
    EXPECT_FALSE(a.ShowsContactPage());
    EXPECT_TRUE(a.lblNhom.Visible());
    EXPECT_EQ(a.lblNhom.Caption(), "Nhóm Lập trình");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(a.lblNhom1[i].Visible());
    EXPECT_FALSE(a.lblURL.Visible());
    driver.Click(a.cmdDiaChi);
    EXPECT_TRUE(a.ShowsContactPage());
    driver.Click(a.Ok);
  });
  about->ShowModal();
  // The shared pointer still holds the object, so this shows that closing unloaded the window, not
  // that it was destroyed.
  EXPECT_FALSE(about->Loaded());

  // Every opening starts on the contact page.
  auto again = std::make_shared<frmAbout>();
  // A new object is used, and it must not take over the page last shown by the first one.
  driver.ExpectModal("frmAbout", [&](ui::Form& f) {
    EXPECT_TRUE(static_cast<frmAbout&>(f).ShowsContactPage());
    driver.Click(f, "Ok");
  });
  again->ShowModal();
}

TEST_F(ShellAbout, TheWebAddressOpensOnALeftClickOnly) {
  auto about = std::make_shared<frmAbout>();
  driver.ExpectModal("frmAbout", [&](ui::Form& f) {
    auto& a = static_cast<frmAbout&>(f);
    // Press and release are sent separately here to carry the right button, and neither may open
    // the address.
    driver.MouseDown(a.lblURL, ui::kRightButton);
    driver.MouseUp(a.lblURL, ui::kRightButton);
    EXPECT_TRUE(urls.empty());
    driver.Click(a.lblURL);
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], a.lblURL.Caption());
    // The mouse pointer must be back to its default once the address has been handed over.
    EXPECT_EQ(ui::App::Get().ScreenMousePointer(), ui::kPointerDefault);

    // The opener reports failure by returning false and giving the code through the pointer.
    // ENOENT is 2 on Linux, which gives both the words and the number in the expected prompt.
    SetUrlOpenerForTesting([](const std::string&, int* error) {
      *error = ENOENT;
      return false;
    });
    // The answer has to be queued before the click, because the message box comes up while the
    // click is still being handled.
    driver.AnswerMsgBox(ui::vbOK);
    driver.Click(a.lblURL);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].prompt,
              "Unable to load '" + a.lblURL.Caption() + "' : No such file or directory (Error 2)");
    driver.Click(a.Ok);
  });
  about->ShowModal();
}

}  // namespace
}  // namespace ard
