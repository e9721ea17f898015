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
// short leaves no half-written file to be repaired with other values).
bool WriteDefaultSettings();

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
// one replace of the file. False when that write failed (the caller tells the user and ends the
// program).
bool ReadSettings(bool& giftDisplay, int16_t& rewardPoints, bool& showSolution, uint8_t& feedbackStyle,
                  int16_t& problemsBeforeAsk, int16_t& defaultMinutes, uint8_t& listColouring,
                  uint8_t& defaultKind, bool& showDetails);
// ReadSettings into gSettings.
bool ReadSettings();

// Writes the nine values in the file's key order (not the parameter order): Booleans as "True"
// or "False", numbers as plain decimal text. One replace of the file: a save cut short leaves
// the old values, never some old and some new.
bool WriteSettings(bool giftDisplay, int16_t rewardPoints, bool showSolution, uint8_t feedbackStyle,
                   int16_t problemsBeforeAsk, int16_t defaultMinutes, uint8_t listColouring,
                   uint8_t defaultKind, bool showDetails);

// What the user is told when the settings file cannot be written, before the program ends.
inline constexpr std::string_view kSettingsWriteFailedText =
    "Lỗi khi thiết lập thông số hệ thống. Bạn hãy gỡ chương trình đi rồi cài lại!";

// Opens the help file (gHelpFile: AppPath & "\Ardelune.chm") with the desktop's viewer. Our
// help is an HTML guide of the same name beside it, which is what is opened.
void OpenHelpFile();
// Tests replace the opener (nullptr restores the desktop's) to see what would be opened.
void SetHelpOpenerForTesting(std::function<void(const std::filesystem::path&)> opener);

}  // namespace ard
