#include "shell/services/Settings.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/files/Files.h"
#include "platform/system/ErrorText.h"
#include "platform/system/Process.h"
#include "platform/system/Profile.h"
#include "platform/text/Numbers.h"
#include "platform/ui/MsgBox.h"
#include "shell/services/DialogCom.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Program.h"
#include "state/AppState.h"

namespace ard {

namespace {

enum class ValueForm { Boolean, Number };

struct SettingKey {
  const char* section;
  const char* key;          // as the first run and the options dialog write it
  const char* repairedKey;  // as a repair writes it (keys match without regard to case)
  const char* firstRunValue;
  const char* repairValue;
  ValueForm form;
  // The numbers the options dialog stores under the key; any other number is repaired as an
  // empty value is. The repair value itself is always taken, so that a repair settles: "7"
  // minutes (below the minutes box) and "True" (0) under the two kind keys.
  SettingRange range;
};

constexpr SettingRange kNoRange{0, 0};

// The file's keys in their order: the order of reading, of the first run and of WriteSettings.
constexpr std::array<SettingKey, 9> kKeys{{
    {"PRACTICE", "giftDisplay", "giftDisplay", "True", "True", ValueForm::Boolean, kNoRange},
    {"PRACTICE", "showSolution", "ShowSolution", "True", "True", ValueForm::Boolean, kNoRange},
    // Its two feedback ticks give 0 to 3.
    {"PRACTICE", "showMessage", "ShowMessage", "1", "1", ValueForm::Number, {0, 3}},
    {"PRACTICE", "correct_in_form", "Correct_In_Form", "4", "4", ValueForm::Number,
     {kProblemsBox.low - 1, kProblemsBox.high - 1}},
    {"PRACTICE", "diemthuong", "diemthuong", "30", "30", ValueForm::Number, kRewardPointsBox},
    {"INFOARDELUNE", "TimeDefaulse", "Timedefaulse", "10", "7", ValueForm::Number, kMinutesBox},
    // The two colouring ticks give 1 or 2, and so does the kind box.
    {"INFOARDELUNE", "KieutomauND", "KieuTomauND", "2", "True", ValueForm::Number, {1, 2}},
    {"INFOARDELUNE", "AppCodeDefault", "AppCodeDefault", "2", "True", ValueForm::Number, {1, 2}},
    {"INFOARDELUNE", "ShowInforBH", "ShowInforBH", "False", "True", ValueForm::Boolean, kNoRange},
}};

constexpr size_t kBufferSize = 255;

// The number at the start of the text (0 for none), halves to even.
double NumberValue(const std::string& text) {
  const double v = text::RoundHalfEven(text::Val(text));
  return std::isnan(v) ? 0 : v;
}

std::string BoolText(bool v) { return v ? "True" : "False"; }

std::function<void(const std::filesystem::path&)>& HelpOpener() {
  static std::function<void(const std::filesystem::path&)> opener;
  return opener;
}

std::filesystem::path ProgramSettingsFile() { return files::AppFile("Ardelune.ini"); }

std::filesystem::path UserSettingsFile() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".config";
  else base = std::filesystem::temp_directory_path();
  return base / "Ardelune" / "Ardelune.ini";
}

// Where the settings are written. A read-only file in a folder we may write stays where it is:
// writing it fails, as it should. Where the program folder cannot be written, the user's copy
// is; its first write starts from the program folder's file, so that what that file holds and
// the write does not change is kept.
std::filesystem::path SettingsWritePath() {
  const std::filesystem::path inProgram = ProgramSettingsFile();
  if (files::IsFolderWritable(inProgram.parent_path())) return inProgram;
  const std::filesystem::path user = UserSettingsFile();
  std::error_code ec;
  std::filesystem::create_directories(user.parent_path(), ec);
  // Only text is copied: the user's copy of a file that could not be decoded would be one
  // nobody may write either.
  if (!files::FileExists(user) && files::FileExists(inProgram)) {
    if (auto bytes = files::ReadFile(inProgram, sys::kMaxProfileBytes); bytes && sys::IniDocument::Parse(*bytes).IsText())
      files::WriteFileAtomic(user, *bytes);
  }
  return user;
}

void Tell(std::string* message, std::string text) {
  if (message) *message = std::move(text);
}

// "Tệp “<file>”: <cause>." as the message window shows it, the path cut to its width; or whole.
std::string FileAndCause(const std::filesystem::path& file, std::string_view cause, bool whole = false) {
  return FileMessageLead(file.string(), cause, MessageWindowFont(), whole ? INT_MAX / 2 : kMessageWindowTextWidth);
}

// The last failure that ends the program, for the line stderr is told.
struct SettingsFailure {
  FileAccess access = FileAccess::Read;
  std::filesystem::path file;
  std::string cause;
};
SettingsFailure gLastFailure;

// What the user is told when the file cannot be read or written, before the program ends.
std::string Failure(FileAccess access, const std::filesystem::path& file, std::string cause) {
  gLastFailure = {access, file, cause};
  return FileAndCause(file, cause) + "\n" + std::string(kSettingsWriteFailedText);
}

std::string WriteFailure(const std::filesystem::path& file, int error) {
  return Failure(FileAccess::Write, file, FileFailureText(file.string(), FileAccess::Write, error));
}

// The nine values in the file's key order, in one replace of the file.
bool WriteNineValues(const std::array<std::string, 9>& values, std::string* message) {
  std::array<sys::ProfileEntry, 9> entries;
  for (size_t i = 0; i < kKeys.size(); ++i) entries[i] = {kKeys[i].section, kKeys[i].key, values[i]};
  const std::filesystem::path file = SettingsWritePath();
  errno = 0;
  if (sys::WritePrivateProfileStrings(entries, file)) return true;
  Tell(message, WriteFailure(file, errno));
  return false;
}

// A free name beside the file for the copy kept of it.
std::filesystem::path KeptCopyPath(const std::filesystem::path& file) {
  const std::string name(kKeptSettingsFileName);
  const std::string stem = name.substr(0, name.size() - 4);  // less ".ini"
  std::filesystem::path copy = file.parent_path() / name;
  for (int n = 2; n < 1000; ++n) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(copy, ec))) break;
    copy = file.parent_path() / (stem + " " + std::to_string(n) + ".ini");
  }
  return copy;
}

// The settings file could not be decoded: it is kept as a copy beside it, never written over,
// and the first-run values take its place. The snapshot then holds what is to be read; false
// when those values could not be saved.
bool SetAsideUndecodedFile(const std::filesystem::path& file, sys::ProfileSnapshot& snapshot, std::string* message) {
  const std::string what = FileAndCause(file, sys::ErrorDescription("Bad file format"));
  const std::filesystem::path real = files::Resolve(file.native());
  const std::filesystem::path copy = KeptCopyPath(real);
  std::string noCopy;  // why the file could not be kept
  if (!files::IsFolderWritable(real.parent_path())) {
    noCopy = kFolderNotWritableText;
  } else {
    std::error_code ec;
    std::filesystem::rename(real, copy, ec);
    files::ForgetFolder(real.parent_path());
    if (ec) noCopy = sys::ErrnoDescription(ec.value());
  }
  if (noCopy.empty() && WriteDefaultSettings()) {
    Tell(message, what + "\nTệp đã được giữ lại bên cạnh với tên “" + copy.filename().string() +
                      "”; chương trình dùng các thông số ban đầu.");
    snapshot = sys::ProfileSnapshot(SettingsFilePath());
    return true;
  }
  if (!noCopy.empty())
    Tell(message, what + "\nKhông giữ lại được bản sao của tệp (" + noCopy +
                      "), nên tệp không bị ghi đè; chương trình dùng các thông số ban đầu nhưng không lưu được.");
  else
    Tell(message, what + "\nTệp đã được giữ lại bên cạnh với tên “" + copy.filename().string() +
                      "”; chương trình dùng các thông số ban đầu nhưng không lưu được.");
  sys::IniDocument defaults;
  for (const SettingKey& k : kKeys) defaults.Set(k.section, k.key, k.firstRunValue);
  snapshot = sys::ProfileSnapshot(std::move(defaults));
  return false;
}

}  // namespace

std::filesystem::path SettingsFilePath() {
  const std::filesystem::path inProgram = ProgramSettingsFile();
  if (files::IsFolderWritable(inProgram.parent_path())) return inProgram;
  // A settings file shipped in a read-only program folder is read until the user has a copy.
  const std::filesystem::path user = UserSettingsFile();
  return files::FileExists(user) || !files::FileExists(inProgram) ? user : inProgram;
}

bool WriteDefaultSettings(std::string* message) {
  std::array<std::string, 9> values;
  for (size_t i = 0; i < kKeys.size(); ++i) values[i] = kKeys[i].firstRunValue;
  return WriteNineValues(values, message);
}

bool ReadSettings(bool& giftDisplay, int16_t& rewardPoints, bool& showSolution, uint8_t& feedbackStyle,
                  int16_t& problemsBeforeAsk, int16_t& defaultMinutes, uint8_t& listColouring,
                  uint8_t& defaultKind, bool& showDetails, std::string* message) {
  Tell(message, "");
  // The reads and the repairs work on one reading of the file; the repairs are written together
  // once the nine keys read well, in the order they were made.
  const std::filesystem::path path = SettingsFilePath();
  sys::ProfileSnapshot file(path);
  bool save = true;
  switch (file.Found()) {
    case sys::ProfileSnapshot::State::Missing:
    case sys::ProfileSnapshot::State::Read: break;
    case sys::ProfileSnapshot::State::Unreadable:
      Tell(message, Failure(FileAccess::Read, path,
                            FileFailureText(path.string(), FileAccess::Read, file.Error(), sys::kMaxProfileBytes)));
      return false;
    case sys::ProfileSnapshot::State::NotText: save = SetAsideUndecodedFile(path, file, message); break;
  }
  std::vector<sys::ProfileEntry> repairs;
  // Each repair mends one key for good, so the read settles after at most one pass per key.
  for (size_t pass = 0; pass <= kKeys.size(); ++pass) {
    bool repaired = false;
    for (size_t i = 0; i < kKeys.size() && !repaired; ++i) {
      const SettingKey& k = kKeys[i];
      const std::string value = file.Get(k.section, k.key, "", kBufferSize);
      bool needsRepair = value.empty();
      if (!needsRepair && k.form == ValueForm::Number) {
        const double v = NumberValue(value);
        needsRepair = !k.range.Holds(v) && v != NumberValue(k.repairValue);
        // Every range, and every repair value, lies within its variable's type.
        if (!needsRepair) {
          switch (i) {
            case 2: feedbackStyle = static_cast<uint8_t>(v); break;
            case 3: problemsBeforeAsk = static_cast<int16_t>(v); break;
            case 4: rewardPoints = static_cast<int16_t>(v); break;
            case 5: defaultMinutes = static_cast<int16_t>(v); break;
            case 6: listColouring = static_cast<uint8_t>(v); break;
            case 7: defaultKind = static_cast<uint8_t>(v); break;
          }
        }
      } else if (!needsRepair) {
        const bool flag = value == "True";
        switch (i) {
          case 0: giftDisplay = flag; break;
          case 1: showSolution = flag; break;
          case 8: showDetails = flag; break;
        }
      }
      if (needsRepair) {
        file.Set(k.section, k.repairedKey, k.repairValue);
        repairs.push_back({k.section, k.repairedKey, k.repairValue});
        repaired = true;
      }
    }
    if (repaired) continue;
    if (repairs.empty() || !save) return true;
    // The values were read: a repair that cannot be written leaves the program going on with
    // them, and the user told.
    const std::filesystem::path target = SettingsWritePath();
    errno = 0;
    if (!sys::WritePrivateProfileStrings(repairs, target)) {
      const int error = errno;
      Tell(message, FileAndCause(target, FileFailureText(target.string(), FileAccess::Write, error)) + "\n" +
                        std::string(kRepairsNotSavedText));
    }
    return true;
  }
  // A key that keeps reading back as broken: the file cannot be mended.
  Tell(message, WriteFailure(path, 0));
  return false;
}

bool ReadSettings(std::string* message) {
  Settings& s = gSettings;
  return ReadSettings(s.GiftDisplay, s.RewardPoints, s.ShowSolutionFlag, s.FeedbackStyle, s.ProblemsBeforeAsk,
                      s.DefaultMinutes, s.ListColouring, s.DefaultKind, s.ShowDetails, message);
}

bool WriteSettings(bool giftDisplay, int16_t rewardPoints, bool showSolution, uint8_t feedbackStyle,
                   int16_t problemsBeforeAsk, int16_t defaultMinutes, uint8_t listColouring,
                   uint8_t defaultKind, bool showDetails, std::string* message) {
  const std::array<std::string, 9> values{
      BoolText(giftDisplay),
      BoolText(showSolution),
      std::to_string(feedbackStyle),
      std::to_string(problemsBeforeAsk),
      std::to_string(rewardPoints),
      std::to_string(defaultMinutes),
      std::to_string(listColouring),
      std::to_string(defaultKind),
      BoolText(showDetails),
  };
  return WriteNineValues(values, message);
}

void EndAfterSettingsFailure(std::string_view message) {
  ShowMessageWindow(message);
  const SettingsFailure& f = gLastFailure;
  const bool reading = f.access == FileAccess::Read;
  EndProgram(reading ? ProgramEnd::SettingsUnreadable : ProgramEnd::SettingsUnwritable,
             FileAndCause(f.file, f.cause, true) +
                 (reading ? " Không đọc được tệp thông số, chương trình dừng."
                          : " Không ghi được tệp thông số, chương trình dừng."));
}

void OpenHelpFile() {
  std::filesystem::path help = files::Resolve(gHelpFile);
  if (help.extension() == ".chm") {
    std::filesystem::path guide = help;
    guide.replace_extension(".html");
    if (files::FileExists(guide) || !files::FileExists(help)) help = guide;
  }
  if (HelpOpener()) {
    HelpOpener()(help);
    return;
  }
  if (!sys::OpenWithDesktop(help.string()))
    ui::MsgBox("Không mở được tệp hướng dẫn " + help.filename().string() +
                   ": máy chưa có chương trình xem tệp này (một trình duyệt web).",
               ui::vbOKOnly | ui::vbExclamation);
}

void SetHelpOpenerForTesting(std::function<void(const std::filesystem::path&)> opener) {
  HelpOpener() = std::move(opener);
}

}  // namespace ard
