#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <tuple>

#include "platform/files/Files.h"
#include "platform/system/Profile.h"
#include "platform/text/Utf8.h"
#include "shell/services/DialogCom.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Settings.h"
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

// How often a file is opened and replaced while the object lives: the opens as the kernel
// reports them for the folder (the closes are watched too, since the kernel reports two equal
// events in a row as one), the replaces at the file layer's rename step.
class FileUse {
 public:
  FileUse(const std::filesystem::path& folder, const std::filesystem::path& file)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(file.filename().string()) {
    EXPECT_GE(::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE), 0);
    files::SetWriteFaultForTesting([this](files::WriteStep s) {
      writes_ += s == files::WriteStep::Renaming;
      return false;
    });
  }
  ~FileUse() {
    files::SetWriteFaultForTesting(nullptr);
    ::close(fd_);
  }
  int Writes() const { return writes_; }
  int Opens() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        opens_ += (e->mask & IN_OPEN) != 0 && e->len > 0 && name_ == e->name;
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return opens_;
  }

 private:
  int fd_;
  std::string name_;
  int writes_ = 0;
  int opens_ = 0;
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
  FileUse use(app_, Ini());
  ASSERT_TRUE(ReadSettings());
  // Once to read the nine keys, once more by the write, which starts from the file as it is.
  EXPECT_EQ(use.Opens(), 2);
  EXPECT_EQ(use.Writes(), 1) << "the four repairs in one replace of the file";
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

// A file that needs no repair is read once and never written.
TEST_F(ShellSettings, ASoundFileIsReadOnceAndNotWritten) {
  ASSERT_TRUE(WriteDefaultSettings());
  FileUse use(app_, Ini());
  ASSERT_TRUE(ReadSettings());
  EXPECT_EQ(use.Opens(), 1);
  EXPECT_EQ(use.Writes(), 0);
}

// Each case: the first-run file with one key set (or left out), then what the program takes and
// what the file holds afterwards. A number the options dialog could not have stored is repaired
// as an empty value is; the repair value itself is always taken.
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
      {"diemthuong", "12.5", "12.5", 12},          // halves to even
      {"correct_in_form", "4.5", "4.5", 4},
      {"correct_in_form", "5.5", "5.5", 6},
      {"showMessage", "abc", "abc", 0},            // not a number, not empty: 0
      {"TimeDefaulse", "15 phut", "15 phut", 15},
      // The reward points box: 10 to 100.
      {"diemthuong", "-30", "30", 30},
      {"diemthuong", "9", "30", 30},
      {"diemthuong", "10", "10", 10},
      {"diemthuong", "100", "100", 100},
      {"diemthuong", "101", "30", 30},
      {"diemthuong", "99999", "30", 30},
      // The problems box, 3 to 100, shows one more than the file holds.
      {"correct_in_form", "-3", "4", 4},
      {"correct_in_form", "1", "4", 4},
      {"correct_in_form", "2", "2", 2},
      {"correct_in_form", "99", "99", 99},
      {"correct_in_form", "100", "4", 4},
      // The minutes box: 10 to 60; 7 is the repair value.
      {"TimeDefaulse", "-32769", "7", 7},
      {"TimeDefaulse", "0", "7", 7},
      {"TimeDefaulse", "9", "7", 7},
      {"TimeDefaulse", "7", "7", 7},
      {"TimeDefaulse", "10", "10", 10},
      {"TimeDefaulse", "60", "60", 60},
      {"TimeDefaulse", "61", "7", 7},
      {"TimeDefaulse", "99999", "7", 7},
      // The feedback ticks: 0 to 3.
      {"showMessage", "3", "3", 3},
      {"showMessage", "4", "1", 1},
      {"showMessage", "-1", "1", 1},
      {"showMessage", "300", "1", 1},
      // The colouring ticks and the kind box: 1 or 2; "True" (0) is their repair value.
      {"KieutomauND", "1", "1", 1},
      {"KieutomauND", "3", "True", 0},
      {"KieutomauND", "0", "0", 0},
      {"AppCodeDefault", "2", "2", 2},
      {"AppCodeDefault", "5", "True", 0},
      {"AppCodeDefault", "-1", "True", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + (c.value ? c.value : "<missing>"));
    ASSERT_TRUE(WriteDefaultSettings());
    const std::string key = c.key;
    const bool practice = key != "TimeDefaulse" && key != "KieutomauND" && key != "AppCodeDefault";
    const char* section = practice ? "PRACTICE" : "INFOARDELUNE";
    if (c.value) sys::WritePrivateProfileString(section, c.key, c.value, Ini());
    else sys::DeletePrivateProfileKey(section, c.key, Ini());
    const std::string before = shelltest::ReadAll(Ini());
    gSettings = Settings{};
    FileUse use(app_, Ini());
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(Get(section, c.key), c.afterRead);
    const bool kept = c.value && std::string(c.value) == c.afterRead;
    EXPECT_EQ(use.Writes(), kept ? 0 : 1);
    if (kept) {
      EXPECT_EQ(shelltest::ReadAll(Ini()), before);
    }
    const Settings& s = gSettings;
    const int got = key == "giftDisplay"       ? (s.GiftDisplay ? -1 : 0)
                    : key == "correct_in_form" ? s.ProblemsBeforeAsk
                    : key == "diemthuong"      ? s.RewardPoints
                    : key == "showMessage"     ? s.FeedbackStyle
                    : key == "KieutomauND"     ? s.ListColouring
                    : key == "AppCodeDefault"  ? s.DefaultKind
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

// A read-only file: its repairs are made for the run and not saved, the writes fail; each says
// which file and why.
TEST_F(ShellSettings, AFileThatCannotBeWrittenFailsTheWritesAndTheRepairIsNotSaved) {
  const std::string bytes = "[PRACTICE]\r\ngiftDisplay=True\r\ndiemthuong=0\r\n";
  shelltest::WriteAll(Ini(), bytes);
  ::chmod(Ini().c_str(), 0444);
  const std::string file = FileNameText(Ini().string(), MessageWindowFont(), kMessageWindowTextWidth);
  const std::string failed = file + ": Tệp chỉ cho phép đọc, không ghi được.\n" + std::string(kSettingsWriteFailedText);
  std::string message;
  gSettings = Settings{};
  EXPECT_TRUE(ReadSettings(&message));
  EXPECT_EQ(message, file + ": Tệp chỉ cho phép đọc, không ghi được.\n" + std::string(kRepairsNotSavedText));
  EXPECT_TRUE(gSettings.GiftDisplay);
  EXPECT_EQ(gSettings.RewardPoints, 30);
  EXPECT_EQ(gSettings.DefaultMinutes, 7);
  EXPECT_EQ(shelltest::ReadAll(Ini()), bytes);
  message.clear();
  EXPECT_FALSE(WriteSettings(true, 30, true, 1, 4, 10, 2, 2, false, &message));
  EXPECT_EQ(message, failed);
  message.clear();
  EXPECT_FALSE(WriteDefaultSettings(&message));
  EXPECT_EQ(message, failed);
  ::chmod(Ini().c_str(), 0644);
}

// A settings file that cannot be read: the message names the file and the cause before the
// sentence that ends the program; nothing is written in its place.
TEST_F(ShellSettings, AFileThatCannotBeReadIsToldByNameAndCause) {
  const std::string file = FileNameText(Ini().string(), MessageWindowFont(), kMessageWindowTextWidth);
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* cause;
  } cases[] = {
      {"too large", [](const std::filesystem::path& p) { shelltest::WriteAll(p, "[PRACTICE]\r\n" + std::string(1100 * 1024, ';')); },
       "Tệp quá lớn (hơn 1 MB)"},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p); },
       "Đây là một thư mục, không phải tệp"},
      {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "Đây không phải tệp dữ liệu (là thiết bị hoặc đường ống)"},
      {"no permission to read",
       [](const std::filesystem::path& p) {
         shelltest::WriteAll(p, "[PRACTICE]\r\ngiftDisplay=True\r\n");
         ::chmod(p.c_str(), 0200);
       },
       "Không được phép truy cập tệp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(Ini());
    c.make(Ini());
    if (std::string_view(c.what) == "no permission to read" && ::geteuid() == 0) continue;  // root reads it all the same
    std::string message;
    EXPECT_FALSE(ReadSettings(&message));
    EXPECT_EQ(message, file + ": " + c.cause + ".\n" + std::string(kSettingsWriteFailedText));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Ini())));
    if (std::filesystem::is_regular_file(Ini())) ::chmod(Ini().c_str(), 0644);
  }
  // In a folder's place the first run cannot make the file either.
  std::filesystem::remove_all(Ini());
  std::filesystem::create_directories(Ini());
  std::string message;
  EXPECT_FALSE(WriteDefaultSettings(&message));
  EXPECT_EQ(message, file + ": Đây là một thư mục, không phải tệp.\n" + std::string(kSettingsWriteFailedText));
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

// The text as another editor saves it in UTF-16, with the byte-order mark.
std::string Utf16(std::string_view utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char32_t cp : text::DecodeUtf8(utf8)) {
    const char high = static_cast<char>(cp >> 8), low = static_cast<char>(cp & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  }
  return out;
}

// A settings file saved as UTF-16 is read as text: its values are taken, and a repair keeps it
// UTF-16, with its other lines as they were (a character TCVN3 cannot hold among them).
TEST_F(ShellSettings, AFileSavedAsUtf16IsReadAndStaysUtf16) {
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "UTF-16 BE" : "UTF-16 LE");
    const std::string saved = Utf16(kSavedByTheDialog, bigEndian);
    shelltest::WriteAll(Ini(), saved);
    gSettings = Settings{};
    {
      FileUse use(app_, Ini());
      ASSERT_TRUE(ReadSettings());
      EXPECT_EQ(use.Writes(), 0);
    }
    EXPECT_EQ(Nine(gSettings), Nine(kSaved));
    EXPECT_EQ(shelltest::ReadAll(Ini()), saved) << "nothing needed repair";

    const std::string comment = "; Cài đặt của lớp 3A \u2713\r\n";
    std::string missingKey = comment + kSavedByTheDialog;
    missingKey.erase(missingKey.find("ShowInforBH=True\r\n"));
    shelltest::WriteAll(Ini(), Utf16(missingKey, bigEndian));
    gSettings = Settings{};
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(gSettings.RewardPoints, 45);
    EXPECT_TRUE(gSettings.ShowDetails);
    EXPECT_EQ(shelltest::ReadAll(Ini()), Utf16(comment + kSavedByTheDialog, bigEndian));
  }
}

// UTF-16 saved by another editor without a byte-order mark: the file's values are read, and a
// repair keeps it UTF-16 without a mark, every line break whole.
TEST_F(ShellSettings, AFileSavedAsUtf16WithoutAMarkIsReadAndStaysSo) {
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "UTF-16 BE" : "UTF-16 LE");
    const std::string saved = Utf16(kSavedByTheDialog, bigEndian).substr(2);
    shelltest::WriteAll(Ini(), saved);
    gSettings = Settings{};
    std::string message;
    ASSERT_TRUE(ReadSettings(&message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(Nine(gSettings), Nine(kSaved));
    EXPECT_EQ(shelltest::ReadAll(Ini()), saved) << "nothing needed repair";

    std::string missingKey = kSavedByTheDialog;
    missingKey.erase(missingKey.find("ShowInforBH=True\r\n"));
    shelltest::WriteAll(Ini(), Utf16(missingKey, bigEndian).substr(2));
    gSettings = Settings{};
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(Nine(gSettings), Nine(kSaved));
    EXPECT_EQ(shelltest::ReadAll(Ini()), saved);
  }
}

// A file the program cannot decode is never written over: it is kept beside, byte for byte, under
// a name of its own (the next free one when that is taken), and the first-run values take its
// place; the message names both.
TEST_F(ShellSettings, AFileThatCannotBeDecodedIsKeptBesideIt) {
  std::string utf32;
  for (char c : std::string(kSavedByTheDialog)) utf32 += std::string(1, c) + std::string(3, '\0');
  const Settings firstRun{true, 30, true, 1, 4, 10, 2, 2, false};
  const std::string file = FileNameText(Ini().string(), MessageWindowFont(), kMessageWindowTextWidth);
  for (const char* kept : {"Ardelune (bản cũ).ini", "Ardelune (bản cũ) 2.ini"}) {
    SCOPED_TRACE(kept);
    shelltest::WriteAll(Ini(), utf32);
    gSettings = Settings{};
    std::string message;
    ASSERT_TRUE(ReadSettings(&message));
    EXPECT_EQ(shelltest::ReadAll(app_ / kept), utf32);
    EXPECT_EQ(Nine(gSettings), Nine(firstRun));
    EXPECT_EQ(Get("INFOARDELUNE", "TimeDefaulse"), "10");
    EXPECT_EQ(message, file + ": Tệp không đúng định dạng.\nTệp đã được giữ lại bên cạnh với tên “" + kept +
                           "”; chương trình dùng các thông số ban đầu.");
  }
  // Where no copy can be made beside it, the file stays as it is and the values are not saved.
  shelltest::WriteAll(Ini(), utf32);
  ::chmod(app_.c_str(), 0555);
  gSettings = Settings{};
  std::string message;
  EXPECT_TRUE(ReadSettings(&message));
  ::chmod(app_.c_str(), 0755);
  EXPECT_EQ(shelltest::ReadAll(Ini()), utf32);
  EXPECT_EQ(Nine(gSettings), Nine(firstRun));
  EXPECT_EQ(message, file +
                         ": Tệp không đúng định dạng.\nKhông giữ lại được bản sao của tệp (Thư mục chỉ cho phép đọc, "
                         "không thể ghi tệp vào thư mục này), nên tệp không bị ghi đè; chương trình dùng các thông số "
                         "ban đầu nhưng không lưu được.");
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
