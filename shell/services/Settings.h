#pragma once
// The settings file Ardelune.ini: two sections, [PRACTICE] and [INFOARDELUNE], nine keys, every
// value a text, read and written only through the profile functions. WriteDefaultSettings makes
// it on the first run, ReadSettings reads (and repairs) it, WriteSettings stores the options
// dialog's choices. The help file is opened from here too: the first run opens it once.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ard {

// The settings file that is read: AppPath & "\Ardelune.ini". Where the program folder cannot be
// written, the writes go to the file of the same name in the user's configuration folder
// ($XDG_CONFIG_HOME/Ardelune, ~/.config/Ardelune), made from the program folder's file by the
// first of them; from then on that copy is read, and until then the program folder's file.
std::filesystem::path SettingsFilePath();

// The nine first-run values in the file's key order, in one replace of the file (a first run cut
// short leaves no half-written file to be repaired with other values). When the write fails,
// *message (when given) gets what the user is told before the program ends: the file, the cause
// and kSettingsWriteFailedText.
bool WriteDefaultSettings(std::string* message = nullptr);

// What the options dialog's three number boxes let through: a tick click brings a box of digits
// into these bounds. The problems box shows ProblemsBeforeAsk + 1.
struct SettingRange {
  int16_t low, high;
  constexpr bool Holds(double v) const { return v >= low && v <= high; }
};
inline constexpr SettingRange kRewardPointsBox{10, 100};  // txtDT: "diemthuong"
inline constexpr SettingRange kProblemsBox{3, 100};       // txtBai: "correct_in_form" + 1
inline constexpr SettingRange kMinutesBox{10, 60};        // TxtTime: "TimeDefaulse"

// Reads the nine keys in the file's order into the variables (callers pass gSettings' fields).
// A key that needs repair (empty, or a number the options dialog could not have stored: 0 for
// "correct_in_form" and "diemthuong" among them) gets its repair value and the read starts
// again from the first key. The file is read once and the repairs are written at the end, in
// one replace of the file.
//
// What the user is to be told goes to *message (when given), naming the file and the cause:
// - a file that cannot be read (too large, a folder or pipe in its place, no permission): the
//   result is false, and the message ends with kSettingsWriteFailedText: the program ends;
// - repairs that cannot be written (a read-only file): the variables hold the repaired values
//   and the program goes on with them, told that they were not saved;
// - a file whose bytes are not text the program can decode (another encoding, a binary file)
//   is never written over: it is renamed to a copy beside it (kKeptSettingsFileName), the file
//   is made again with the first-run values and read, and the message names the copy. Where no
//   copy can be kept, the file stays as it is and the first-run values are used unsaved.
bool ReadSettings(bool& giftDisplay, int16_t& rewardPoints, bool& showSolution, uint8_t& feedbackStyle,
                  int16_t& problemsBeforeAsk, int16_t& defaultMinutes, uint8_t& listColouring,
                  uint8_t& defaultKind, bool& showDetails, std::string* message = nullptr);
// ReadSettings into gSettings.
bool ReadSettings(std::string* message = nullptr);

// The name the settings file that could not be decoded is kept under, beside it; " 2", " 3", ...
// go before ".ini" when that name is taken.
inline constexpr std::string_view kKeptSettingsFileName = "Ardelune (bản cũ).ini";

// Writes the nine values in the file's key order (not the parameter order): Booleans as "True"
// or "False", numbers as plain decimal text. One replace of the file: a save cut short leaves
// the old values, never some old and some new.
// A failure gives *message as WriteDefaultSettings does.
bool WriteSettings(bool giftDisplay, int16_t rewardPoints, bool showSolution, uint8_t feedbackStyle,
                   int16_t problemsBeforeAsk, int16_t defaultMinutes, uint8_t listColouring,
                   uint8_t defaultKind, bool showDetails, std::string* message = nullptr);

// The sentence that ends what the user is told when the settings file cannot be read or written,
// before the program ends; the file and the cause come before it.
inline constexpr std::string_view kSettingsWriteFailedText =
    "Lỗi khi thiết lập thông số hệ thống. Bạn hãy gỡ chương trình đi rồi cài lại!";
// After the file and the cause when the repaired values could not be written.
inline constexpr std::string_view kRepairsNotSavedText =
    "Chương trình chạy với các thông số đã sửa lại, nhưng không lưu được chúng vào tệp.";

// After a failed WriteDefaultSettings, ReadSettings or WriteSettings: the message window shows
// `message` (what the call gave), and the program ends with the status of a settings file that
// cannot be read or cannot be written, stderr told the file (its whole path) and the cause.
void EndAfterSettingsFailure(std::string_view message);

// Opens the help file (gHelpFile: AppPath & "\Ardelune.chm") with the desktop's viewer. Our
// help is an HTML guide of the same name beside it, which is what is opened.
void OpenHelpFile();
// Tests replace the opener (nullptr restores the desktop's) to see what would be opened.
void SetHelpOpenerForTesting(std::function<void(const std::filesystem::path&)> opener);

}  // namespace ard
