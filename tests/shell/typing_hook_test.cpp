// Vietnamese typing in a screen: the built typing library, loaded by its file name through
// LoadTypingLibrary, types through the program's hook chains into a focused text box.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/Paths.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/Ui.h"
#include "shell/services/TypingHook.h"

using namespace ard;
using ard::testing::TestDriver;

namespace {

struct Screen : ui::Form {
  ui::TextBox txtKetQua{this, "txtKetQua"};
  ui::TextBox txtGhiChu{this, "txtGhiChu"};
  Screen() : Form("frmDocSo") {
    SetBorderStyle(0);
    Move(0, 0, 9000, 6000);
    txtKetQua.Move(600, 600, 5000, 400);
    txtGhiChu.Move(600, 1200, 5000, 400);
  }
};

class TypingHook : public ::testing::Test {
 protected:
  void SetUp() override {
    files::SetAppPath(ARDELUNE_APP_DIR);
    screen.Show();
  }

  // Types into an emptied answer box; the click that focuses it starts a new syllable.
  std::string TypeAnswer(std::string_view keys) {
    screen.txtKetQua.SetText("");
    driver.Click(screen, "txtKetQua");
    driver.TypeHere(keys);
    return screen.txtKetQua.Text();
  }

  TestDriver driver;
  Screen screen;
};

TEST_F(TypingHook, TelexTypesVietnameseIntoTheFocusedBox) {
  ASSERT_TRUE(LoadTypingLibrary()) << "libSowentra.so in " ARDELUNE_APP_DIR;
  const struct {
    const char* keys;
    const char* text;
  } cases[] = {
      {"tieengs", "tiếng"},        // a mark, then a tone over three letters
      {"nguwowif", "người"},       //
      {"DDaats", "Đất"},           //
      {"Vieetj Nam", "Việt Nam"},  // a space ends the syllable
      {"hoaf", "hoà"},             //
      {"tieen\bs", "tiế"},         // a backspace inside the syllable
  };
  for (const auto& c : cases) EXPECT_EQ(TypeAnswer(c.keys), c.text) << c.keys;
  UnloadTypingHooks();
}

TEST_F(TypingHook, AClickEndsTheSyllableAndOtherBoxesTypeToo) {
  ASSERT_TRUE(LoadTypingLibrary());
  driver.Type(screen, "txtGhiChu", "ba");
  driver.Click(screen, "txtGhiChu");  // the caret may have moved: s is a plain letter now
  driver.TypeHere("s");
  EXPECT_EQ(screen.txtGhiChu.Text(), "bas");
  driver.Type(screen, "txtGhiChu", " mooj");
  EXPECT_EQ(screen.txtGhiChu.Text(), "bas mộ");
  UnloadTypingHooks();
}

TEST_F(TypingHook, WithoutTheLibraryTypingStaysPlain) {
  // Not there, and there but without the typing procedures.
  for (const char* name : {"KhongCo.DLL", "libm.so.6"}) {
    EXPECT_FALSE(LoadTypingLibrary(name)) << name;
    EXPECT_EQ(TypeAnswer("tieengs"), "tieengs") << name;
    UnloadTypingHooks();  // nothing was installed: nothing to undo
    EXPECT_EQ(TypeAnswer("hoaf"), "hoaf") << name;
  }
}

TEST_F(TypingHook, ClosingTheScreenRestoresPlainTypingAndReopeningTypesAgain) {
  ASSERT_TRUE(LoadTypingLibrary());
  EXPECT_EQ(TypeAnswer("tieengs"), "tiếng");
  UnloadTypingHooks();
  EXPECT_EQ(TypeAnswer("tieengs"), "tieengs");
  UnloadTypingHooks();  // a second close finds nothing installed
  EXPECT_EQ(TypeAnswer("aa"), "aa");

  // The screen opened again: the library is still loaded and types at once.
  ASSERT_TRUE(LoadTypingLibrary());
  EXPECT_EQ(TypeAnswer("tieengs"), "tiếng");
  UnloadTypingHooks();
  EXPECT_EQ(TypeAnswer("dd"), "dd");
}

}  // namespace
