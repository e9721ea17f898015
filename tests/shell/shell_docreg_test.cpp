/*
 * Checks how the lesson file type is registered: keys under HKEY_CLASSES_ROOT in the program's own
 * store, and the MIME package, desktop entry and mimeapps.list of the desktop.
 * RegisterDocumentType is run on an empty scratch folder, on one already registered, on one with
 * foreign values and on a store that cannot be written. The tools it would start are recorded in
 * runs, except in one test that lets the real update-mime-database work. The last test covers the
 * quoting of the Exec line alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/system/Registry.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/MsgBox.h"
#include "shell/lessons/DocReg.h"
#include "shell_support.h"

namespace ard {
namespace {

class ShellDocReg : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SetDesktopToolRunnerForTesting([this](const std::vector<std::string>& argv) { runs.push_back(argv); });
  }
  void TearDown() override {
    // The recorder holds a pointer to this fixture, so it must be taken out before the fixture is
    // destroyed.
    SetDesktopToolRunnerForTesting(nullptr);
    ShellTest::TearDown();
  }
  std::filesystem::path Data() const { return Scratch() / "data"; }
  std::filesystem::path Config() const { return Scratch() / "config"; }
  // Every lookup makes its own store object, so the fixture keeps none open across a registration.
  std::optional<std::string> Key(const char* key, const char* value = "") const {
    return sys::RegistryStore().Get(std::string("HKEY_CLASSES_ROOT\\") + key, value);
  }

  testing::TestDriver driver;
  std::vector<std::vector<std::string>> runs;
};

TEST_F(ShellDocReg, FirstRegistrationMakesTheKeysAndTheDesktopFiles) {
  RegisterDocumentType();
  const std::string program = files::AppPath() + "/ardelune";
  EXPECT_EQ(Key(".Math"), "Ardelune.document");
  // An optional without a value is unequal to any string, so this also proves that the value was
  // made.
  EXPECT_EQ(Key(".Math\\ShellNew", "NullFile"), "");
  EXPECT_EQ(Key("Ardelune.document"), "Ardelune.document");
  EXPECT_EQ(Key("Ardelune.document\\DefaultIcon"), program + ",0");
  // The key is spelled in another case than in the line above, which shows that lookups ignore
  // case.
  EXPECT_EQ(Key("ardelune.document\\shell\\open\\command"), "\"" + program + "\" %1");

  const std::string mime = shelltest::ReadAll(Data() / "mime/packages/Ardelune-lesson.xml");
  EXPECT_NE(mime.find("<mime-type type=\"application/x-ardelune-lesson\">"), std::string::npos);
  EXPECT_NE(mime.find("<glob pattern=\"*.math\"/>"), std::string::npos);
  const std::string entry = shelltest::ReadAll(Data() / "applications/ardelune.desktop");
  // The line breaks on both sides make this match a whole line, so nothing may stand before or
  // after it.
  EXPECT_NE(entry.find("\nExec=\"" + program + "\" %f\n"), std::string::npos);
  EXPECT_NE(entry.find("\nMimeType=application/x-ardelune-lesson;\n"), std::string::npos);
  EXPECT_EQ(shelltest::ReadAll(Config() / "mimeapps.list"),
            "[Default Applications]\napplication/x-ardelune-lesson=ardelune.desktop\n");
  ASSERT_EQ(runs.size(), 2u);
  // The MIME database is updated before the desktop database, each on its own folder.
  EXPECT_EQ(runs[0], (std::vector<std::string>{"update-mime-database", (Data() / "mime").string()}));
  EXPECT_EQ(runs[1], (std::vector<std::string>{"update-desktop-database", (Data() / "applications").string()}));
  EXPECT_TRUE(driver.MessageBoxes().empty());

  // The next start changes nothing and runs no tool.
  const std::string store = shelltest::ReadAll(sys::RegistryStore::DefaultFile());
  // The list is emptied so that the check below speaks of the second registration alone.
  runs.clear();
  RegisterDocumentType();
  EXPECT_EQ(shelltest::ReadAll(sys::RegistryStore::DefaultFile()), store);
  EXPECT_TRUE(runs.empty());
}

TEST_F(ShellDocReg, KeysThatExistAreNeverChanged) {
  sys::RegistryStore store;
  // ".Math" belongs to another program, and an older folder's icon and command are in place.
  store.Set("HKEY_CLASSES_ROOT\\.Math", "", "Other.document");
  store.Set("HKEY_CLASSES_ROOT\\Ardelune.document", "", "Ardelune.document");
  store.Set("HKEY_CLASSES_ROOT\\Ardelune.document\\DefaultIcon", "", "/old/ardelune,0");
  RegisterDocumentType();
  EXPECT_EQ(Key(".Math"), "Other.document");
  EXPECT_EQ(Key(".Math\\ShellNew", "NullFile"), "");  // missing: made
  EXPECT_EQ(Key("Ardelune.document\\DefaultIcon"), "/old/ardelune,0");
  // The command was missing and is made for the present folder, while the icon beside it keeps the
  // old one: each value is judged by itself, not the key tree as a whole.
  EXPECT_EQ(Key("Ardelune.document\\Shell\\open\\command"), "\"" + files::AppPath() + "/ardelune\" %1");

  // A default application chosen by the user stays; other lines of the file stay too.
  std::filesystem::remove(Config() / "mimeapps.list");
  shelltest::WriteAll(Config() / "mimeapps.list",
                      "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
                      "application/x-ardelune-lesson=other.desktop\n");
  const std::string before = shelltest::ReadAll(Config() / "mimeapps.list");
  RegisterDocumentType();
  EXPECT_EQ(shelltest::ReadAll(Config() / "mimeapps.list"), before);

  // Here the section exists but has no line for lessons. The new line goes directly under the
  // header, and the line already there moves down.
  shelltest::WriteAll(Config() / "mimeapps.list", "[Default Applications]\ntext/plain=gedit.desktop\n");
  RegisterDocumentType();
  EXPECT_EQ(shelltest::ReadAll(Config() / "mimeapps.list"),
            "[Default Applications]\napplication/x-ardelune-lesson=ardelune.desktop\ntext/plain=gedit.desktop\n");
}

TEST_F(ShellDocReg, AStoreThatCannotBeWrittenTellsTheUserOncePerMissingKeyAndGoesOn) {
  const std::filesystem::path file = sys::RegistryStore::DefaultFile();
  std::filesystem::create_directories(file.parent_path());
  // The file has to exist before its mode can be made read-only; an absent one would simply be
  // created.
  shelltest::WriteAll(file, "");
  ::chmod(file.c_str(), 0444);
  // One answer is queued for each of the five values the first test looks up: .Math, its ShellNew,
  // the document key, its icon and its command. None of them can be stored, and the run must go on
  // after each message.
  for (int i = 0; i < 5; ++i) driver.AnswerMsgBox(ui::vbOK);
  RegisterDocumentType();
  ::chmod(file.c_str(), 0644);
  // The mode is put back before this check, since a failed ASSERT leaves the test at once.
  ASSERT_EQ(driver.MessageBoxes().size(), 5u);
  EXPECT_EQ(driver.MessageBoxes()[0].prompt, "Lỗi không tạo được Key.");
  // The desktop files do not depend on the store.
  EXPECT_TRUE(files::FileExists(Data() / "applications/ardelune.desktop"));
}

TEST_F(ShellDocReg, TheFailureMessageHasOneButtonSayingDongY) {
  const std::filesystem::path file = sys::RegistryStore::DefaultFile();
  std::filesystem::create_directories(file.parent_path());
  shelltest::WriteAll(file, "");
  ::chmod(file.c_str(), 0444);
  std::string caption;
  int buttons = 0;
  // The button count and caption are copied out because they can be read only while the box is
  // open. The checks follow after the file's mode is restored.
  driver.ExpectModal("MsgBox", [&](ui::Form& f) {
    auto& box = static_cast<ui::MsgBoxForm&>(f);
    buttons = box.ButtonCount();
    caption = box.cmdButton[0].Caption();
    driver.Click(box.cmdButton[0]);
  });
  // Setting a single value directly brings up one box, where a full registration would bring up
  // five.
  ClsReg().TaoReg(HKEY_CLASSES_ROOT, ".Math", "", "Ardelune.document");
  ::chmod(file.c_str(), 0644);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(caption, "Đồng ý");
}

TEST_F(ShellDocReg, TheDesktopsMimeDatabaseLearnsTheLessonType) {
  // Without the recorder, the registration starts the real tools.
  SetDesktopToolRunnerForTesting(nullptr);
  ASSERT_EQ(std::system("command -v update-mime-database >/dev/null 2>&1"), 0) << "no update-mime-database (shared-mime-info)";
  ASSERT_TRUE(RegisterDesktopAssociation());
  // The background run may still be going: run it once more here and wait for it.
  // Two runs on one folder at once refuse each other, so try again for a while.
  const std::string cmd = "update-mime-database '" + (Data() / "mime").string() + "' >/dev/null 2>&1";
  // The start value is not 0, so the loop runs at least once and a tool that never succeeds fails
  // the check after it.
  int rc = -1;
  for (int attempt = 0; attempt < 50 && rc != 0; ++attempt) {
    // There is no pause before the first attempt. The 49 others wait 100 ms each, so the pauses
    // add up to at most 4.9 seconds.
    if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    rc = std::system(cmd.c_str());
  }
  ASSERT_EQ(rc, 0);
  const std::string globs = shelltest::ReadAll(Data() / "mime/globs2");
  EXPECT_NE(globs.find("application/x-ardelune-lesson:*.math"), std::string::npos) << globs;
}

TEST(ShellDocRegQuoting, ExecLinesQuoteEveryReservedCharacter) {
  EXPECT_EQ(DesktopExecQuote("/opt/Ardelune/ardelune"), "\"/opt/Ardelune/ardelune\"");
  EXPECT_EQ(DesktopExecQuote("/home/cô giáo/Bài giảng/ardelune"), "\"/home/cô giáo/Bài giảng/ardelune\"");
  // Two layers of escaping add up here. Quoting puts one backslash before the reserved character,
  // and the string rules of a desktop entry then double it, so $ ends up behind two backslashes in
  // the file. A backslash in the path becomes two by the first step and four by the second.
  EXPECT_EQ(DesktopExecQuote("/a$b"), "\"/a\\\\$b\"");
  EXPECT_EQ(DesktopExecQuote("/a\"b"), "\"/a\\\\\"b\"");
  EXPECT_EQ(DesktopExecQuote("/a`b"), "\"/a\\\\`b\"");
  EXPECT_EQ(DesktopExecQuote("/a\\b"), "\"/a\\\\\\\\b\"");
  // The percent sign opens a field code such as %f in an Exec line, so a literal one is doubled,
  // not given a backslash.
  EXPECT_EQ(DesktopExecQuote("/100%"), "\"/100%%\"");
}

}  // namespace
}  // namespace ard
