#pragma once
// The options dialog: the nine settings of the settings file as ticks, three number boxes and the
// kind of a new activity. It reads the file again when it opens; accepting writes all nine back.
#include <cstdint>
#include <string_view>

#include "platform/movie/Movie.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Ui.h"

namespace ard {

// The key rule of the three number boxes, given what the box holds before the key: Backspace
// always; with 0 or 1 characters a digit or one of "+,-."; with 2 only a "0" after a "0"; with
// more nothing. True when the key is taken.
bool OptionBoxAcceptsKey(std::string_view text, int keyAscii);

// The three number boxes as a refusal at OK names them: by the text beside each.
inline constexpr std::string_view kRewardPointsBoxName = "Hiện màn hình phần thưởng sau mỗi … điểm";
inline constexpr std::string_view kProblemsBoxName = "Số bài làm trước khi hỏi có làm tiếp không";
inline constexpr std::string_view kMinutesBoxName = "Thời gian của một bài mới (phút)";

class frmOption : public ui::Form {
 public:
  frmOption();

  ui::ControlArray<ui::Label> lblText{this, "lblText"};
  ui::ControlArray<ui::Image> ImgCheck{this, "ImgCheck"};
  ui::ControlArray<ui::Image> ImgCheckTomau{this, "ImgCheckTomau"};
  ui::ImageList ImgLists{this, "ImgLists"};
  ui::TextBox txtDT{this, "txtDT"};
  ui::TextBox txtBai{this, "txtBai"};
  ui::TextBox TxtTime{this, "TxtTime"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::CommandButton btnChapNhan{this, "btnChapNhan"};
  ui::CommandButton btnBoqua{this, "btnBoqua"};
  movie::Movie swfdayso{this, "swfdayso"};

  // The seven ticks: 0 reward screen, 1 solution, 2 feedback picture, 3 feedback movie, 4 activity
  // details, 5 white player rows, 6 rows coloured by kind.
  bool Flag(int i) const { return flags_[i]; }

 private:
  void Form_Load();
  void ShowTick(ui::Image& image, bool on);
  // Brings the boxes that hold digits only into range; the problems box by `problemsLow` and
  // `problemsHigh` (leaving it: below 5 gives 5, above 100 gives 99; a tick click: 3 and 100).
  void Range(ui::TextBox& box, int low, int lowText, int high, int highText);
  void RangeForTick();
  void ImgCheck_Click(int i);
  void ImgCheckTomau_Click(int i);
  void btnChapNhan_Click();

  bool flags_[7] = {};
};

}  // namespace ard
