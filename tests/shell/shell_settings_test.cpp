#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <tuple>

#include "platform/files/Files.h"
#include "platform/system/Profile.h"
#include "shell/Settings.h"
#include "shell_support.h"
#include "state/AppState.h"

namespace ard {
namespace {

class ShellSettings : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    app_ = Scratch() / "app";
    std::filesystem::create_directories(app_);
    files::SetAppPath(app_.string());
  }
  std::filesystem::path Ini() const { return app_ / "Ardelune.ini"; }
  std::string Get(const char* section, const char* key) const {
    return sys::GetPrivateProfileString(section, key, "<none>", Ini());
  }

  std::filesystem::path app_;
};

TEST_F(ShellSettings, FirstRunWritesTheNineValuesInOrderAndReadsThemBack) {
  EXPECT_EQ(SettingsFilePath(), Ini());
  ASSERT_TRUE(WriteDefaultSettings());
  EXPECT_EQ(shelltest::ReadAll(Ini()),
            "[PRACTICE]\r\ngiftDisplay=True\r\nshowSolution=True\r\nshowMessage=1\r\ncorrect_in_form=4\r\n"
            "diemthuong=30\r\n[INFOARDELUNE]\r\nTimeDefaulse=10\r\nKieutomauND=2\r\nAppCodeDefault=2\r\n"
            "ShowInforBH=False\r\n");

  Settings s{};
  s.GiftDisplay = false;
  s.ShowDetails = true;
  ASSERT_TRUE(ReadSettings(s.GiftDisplay, s.RewardPoints, s.ShowSolutionFlag, s.FeedbackStyle, s.ProblemsBeforeAsk,
                           s.DefaultMinutes, s.ListColouring, s.DefaultKind, s.ShowDetails));
  EXPECT_TRUE(s.GiftDisplay);
  EXPECT_TRUE(s.ShowSolutionFlag);
  EXPECT_EQ(s.FeedbackStyle, 1);
  EXPECT_EQ(s.ProblemsBeforeAsk, 4);
  EXPECT_EQ(s.RewardPoints, 30);
  EXPECT_EQ(s.DefaultMinutes, 10);
  EXPECT_EQ(s.ListColouring, 2);
  EXPECT_EQ(s.DefaultKind, 2);
  EXPECT_FALSE(s.ShowDetails);
}

TEST_F(ShellSettings, MissingSectionIsRepairedKeyByKeyWithTheRepairValues) {
  shelltest::WriteAll(Ini(),
                      "[PRACTICE]\r\ngiftDisplay=True\r\nshowSolution=True\r\nshowMessage=1\r\n"
                      "correct_in_form=4\r\ndiemthuong=30\r\n");
  ASSERT_TRUE(ReadSettings());
  EXPECT_EQ(gSettings.DefaultMinutes, 7);
  EXPECT_EQ(gSettings.ListColouring, 0);  // "True" read as a number
  EXPECT_EQ(gSettings.DefaultKind, 0);
  EXPECT_TRUE(gSettings.ShowDetails);
  // The four repairs, in the order they were made, under their repaired key forms.
  EXPECT_EQ(shelltest::ReadAll(Ini()),
            "[PRACTICE]\r\ngiftDisplay=True\r\nshowSolution=True\r\nshowMessage=1\r\ncorrect_in_form=4\r\n"
            "diemthuong=30\r\n[INFOARDELUNE]\r\nTimedefaulse=7\r\nKieuTomauND=True\r\nAppCodeDefault=True\r\n"
            "ShowInforBH=True\r\n");
}

TEST_F(ShellSettings, ValueFormsAndRepairs) {
  struct Case {
    const char* key;
    const char* value;  // nullptr: the key is left out
    const char* afterRead;
    int read;           // the variable's value (Booleans -1 / 0)
  };
  const Case cases[] = {
      {"giftDisplay", "true", "true", 0},          // Booleans are case-sensitive
      {"giftDisplay", "", "True", -1},             // empty: repaired
      {"giftDisplay", nullptr, "True", -1},        // missing: repaired
      {"correct_in_form", "0", "4", 4},
      {"diemthuong", "0", "30", 30},
      {"showMessage", "0", "0", 0},                // no feedback at all: kept
      {"TimeDefaulse", "0", "0", 0},
      {"diemthuong", "12.5", "12.5", 12},          // halves to even
      {"correct_in_form", "4.5", "4.5", 4},
      {"correct_in_form", "5.5", "5.5", 6},
      {"showMessage", "abc", "abc", 0},            // not a number, not empty: 0
      {"TimeDefaulse", "15 phut", "15 phut", 15},
      {"showMessage", "300", "300", 255},          // held inside its 8-bit variable
      {"TimeDefaulse", "99999", "99999", 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + (c.value ? c.value : "<missing>"));
    ASSERT_TRUE(WriteDefaultSettings());
    const bool practice = std::string(c.key) != "TimeDefaulse";
    const char* section = practice ? "PRACTICE" : "INFOARDELUNE";
    if (c.value) sys::WritePrivateProfileString(section, c.key, c.value, Ini());
    else sys::DeletePrivateProfileKey(section, c.key, Ini());
    gSettings = Settings{};
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(Get(section, c.key), c.afterRead);
    const Settings& s = gSettings;
    const std::string key = c.key;
    const int got = key == "giftDisplay"       ? (s.GiftDisplay ? -1 : 0)
                    : key == "correct_in_form" ? s.ProblemsBeforeAsk
                    : key == "diemthuong"      ? s.RewardPoints
                    : key == "showMessage"     ? s.FeedbackStyle
                                               : s.DefaultMinutes;
    EXPECT_EQ(got, c.read);
    std::filesystem::remove(Ini());
  }
}

TEST_F(ShellSettings, WriteSettingsUsesTheFileOrderAndPlainTexts) {
  ASSERT_TRUE(WriteSettings(false, 45, true, 3, 9, 12, 1, 1, true));
  EXPECT_EQ(shelltest::ReadAll(Ini()),
            "[PRACTICE]\r\ngiftDisplay=False\r\nshowSolution=True\r\nshowMessage=3\r\ncorrect_in_form=9\r\n"
            "diemthuong=45\r\n[INFOARDELUNE]\r\nTimeDefaulse=12\r\nKieutomauND=1\r\nAppCodeDefault=1\r\n"
            "ShowInforBH=True\r\n");
  ASSERT_TRUE(ReadSettings());
  EXPECT_FALSE(gSettings.GiftDisplay);
  EXPECT_EQ(gSettings.RewardPoints, 45);
  EXPECT_EQ(gSettings.FeedbackStyle, 3);
  EXPECT_EQ(gSettings.ProblemsBeforeAsk, 9);
  EXPECT_EQ(gSettings.DefaultMinutes, 12);
  EXPECT_EQ(gSettings.ListColouring, 1);
  EXPECT_EQ(gSettings.DefaultKind, 1);
  EXPECT_TRUE(gSettings.ShowDetails);
}

TEST_F(ShellSettings, AFileThatCannotBeWrittenFailsTheWritesAndTheRepair) {
  shelltest::WriteAll(Ini(), "[PRACTICE]\r\ngiftDisplay=True\r\n");
  ::chmod(Ini().c_str(), 0444);
  EXPECT_FALSE(ReadSettings());
  EXPECT_FALSE(WriteSettings(true, 30, true, 1, 4, 10, 2, 2, false));
  EXPECT_FALSE(WriteDefaultSettings());
  ::chmod(Ini().c_str(), 0644);
}

TEST_F(ShellSettings, AProgramFolderNobodyMayWriteSendsTheFileToTheUsersFolder) {
  ::chmod(app_.c_str(), 0555);
  const std::filesystem::path file = SettingsFilePath();
  EXPECT_EQ(file, Scratch() / "config" / "Ardelune" / "Ardelune.ini");
  EXPECT_TRUE(WriteDefaultSettings());
  EXPECT_TRUE(files::FileExists(file));
  EXPECT_FALSE(files::FileExists(Ini()));
  ::chmod(app_.c_str(), 0755);
}

const char kSavedByTheDialog[] =
    "[PRACTICE]\r\ngiftDisplay=False\r\nshowSolution=True\r\nshowMessage=3\r\ncorrect_in_form=9\r\n"
    "diemthuong=45\r\n[INFOARDELUNE]\r\nTimeDefaulse=12\r\nKieutomauND=1\r\nAppCodeDefault=1\r\n"
    "ShowInforBH=True\r\n";

// The nine values, to compare two settings at once.
auto Nine(const Settings& s) {
  return std::tuple(s.GiftDisplay, s.RewardPoints, s.ShowSolutionFlag, int{s.FeedbackStyle}, s.ProblemsBeforeAsk,
                    s.DefaultMinutes, int{s.ListColouring}, int{s.DefaultKind}, s.ShowDetails);
}
const Settings kSaved{false, 45, true, 3, 9, 12, 1, 1, true};

// A file saved with other line ends, or with a byte-order mark, keeps its values: nothing is
// "repaired" back to other values.
TEST_F(ShellSettings, AnyLineEndAndAByteOrderMarkKeepTheValues) {
  const std::string crlf = kSavedByTheDialog;
  auto replaced = [&](const std::string& by) {
    std::string out;
    for (size_t i = 0; i < crlf.size(); ++i) {
      if (crlf.compare(i, 2, "\r\n") == 0) {
        out += by;
        ++i;
      } else {
        out += crlf[i];
      }
    }
    return out;
  };
  for (const std::string& bytes : {replaced("\r"), replaced("\n"), "\xEF\xBB\xBF" + crlf}) {
    SCOPED_TRACE(bytes.substr(0, 14));
    shelltest::WriteAll(Ini(), bytes);
    gSettings = Settings{};
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(Nine(gSettings), Nine(kSaved));
    EXPECT_EQ(shelltest::ReadAll(Ini()), bytes) << "nothing needed repair";
  }
}

// The options dialog's save replaces the file once: a save cut short at any step leaves the old
// values, all nine of them, never some old and some new.
TEST_F(ShellSettings, ASaveCutShortLeavesTheOldValuesWhole) {
  ASSERT_TRUE(WriteDefaultSettings());
  const std::string before = shelltest::ReadAll(Ini());
  int replaces = 0;
  files::SetWriteFaultForTesting([&](files::WriteStep s) {
    replaces += s == files::WriteStep::Renaming;
    return false;
  });
  ASSERT_TRUE(WriteSettings(false, 45, true, 3, 9, 12, 1, 1, true));
  EXPECT_EQ(replaces, 1) << "one replace of the file for the nine values";
  ASSERT_TRUE(WriteDefaultSettings());
  EXPECT_EQ(replaces, 2);
  for (files::WriteStep failing : {files::WriteStep::Writing, files::WriteStep::Flushing, files::WriteStep::Renaming}) {
    files::SetWriteFaultForTesting([failing](files::WriteStep s) { return s == failing; });
    EXPECT_FALSE(WriteSettings(false, 45, true, 3, 9, 12, 1, 1, true));
    EXPECT_EQ(shelltest::ReadAll(Ini()), before);
  }
  files::SetWriteFaultForTesting(nullptr);
  ASSERT_TRUE(WriteSettings(false, 45, true, 3, 9, 12, 1, 1, true));
  EXPECT_EQ(shelltest::ReadAll(Ini()), kSavedByTheDialog);
}

// A program folder installed read-only with its settings file: that file is read; the first
// write makes the user's copy from it, and from then on the copy is read.
TEST_F(ShellSettings, ASettingsFileInAReadOnlyProgramFolderIsRead) {
  auto install = [&](const std::string& bytes) {
    ::chmod(app_.c_str(), 0755);
    ::chmod(Ini().c_str(), 0644);
    shelltest::WriteAll(Ini(), bytes);
    ::chmod(Ini().c_str(), 0444);
    ::chmod(app_.c_str(), 0555);
  };
  install(kSavedByTheDialog);
  const std::filesystem::path user = Scratch() / "config" / "Ardelune" / "Ardelune.ini";
  EXPECT_EQ(SettingsFilePath(), Ini());
  gSettings = Settings{};
  ASSERT_TRUE(ReadSettings());
  EXPECT_EQ(Nine(gSettings), Nine(kSaved));
  EXPECT_FALSE(files::FileExists(user)) << "reading writes nothing";

  // A repair: the user's copy holds the program folder's values and the mended key.
  std::string missingKey = kSavedByTheDialog;
  missingKey.erase(missingKey.find("ShowInforBH=True\r\n"));
  install(missingKey);
  gSettings = Settings{};
  ASSERT_TRUE(ReadSettings());
  EXPECT_EQ(shelltest::ReadAll(Ini()), missingKey);
  EXPECT_EQ(SettingsFilePath(), user);
  EXPECT_EQ(shelltest::ReadAll(user), kSavedByTheDialog);
  EXPECT_EQ(gSettings.RewardPoints, 45);
  EXPECT_TRUE(gSettings.ShowDetails);

  ASSERT_TRUE(WriteSettings(true, 60, true, 3, 9, 12, 1, 1, true));
  EXPECT_EQ(shelltest::ReadAll(Ini()), missingKey);
  gSettings = Settings{};
  ASSERT_TRUE(ReadSettings());
  EXPECT_EQ(gSettings.RewardPoints, 60);
  EXPECT_TRUE(gSettings.GiftDisplay);
  ::chmod(app_.c_str(), 0755);
  ::chmod(Ini().c_str(), 0644);
}

}  // namespace
}  // namespace ard
