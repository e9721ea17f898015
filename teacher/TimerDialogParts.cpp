/*
 * Filters keystrokes in text boxes and turns typed text into whole numbers. The key filters set a
 * box's KeyPress handler and refuse a key by zeroing it. They judge single keys, so IsNumberText
 * tests the text as a whole. ReadWhole makes no such test: it reads the leading number, ignores
 * what follows, and gives 0 when there is none.
 */
#include "teacher/TimerDialogParts.h"

#include "platform/ui/Keys.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

namespace {

constexpr int64_t kReadBound = 1000000000000LL;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void AcceptDigitKey(ui::TextBox& box, bool marks) {
  box.KeyPress = [&box, marks](int, int& key) {
    if (key == ui::VK_BACK) return;
    const bool taken = controls::IsDigitKey(key) || (marks && (key == ',' || key == '.'));
    // A MaxLength of 0 or less means no limit here.
    if (!taken || (box.MaxLength() > 0 && ui::CharCount(box.Text()) >= box.MaxLength())) {
      key = 0;
      return;
    }
    box.SetForeColor(kTimeTypedInk);
  };
}

void AcceptDayCountKey(ui::TextBox& box) {
  box.KeyPress = [](int, int& key) {
    if (key == ui::VK_BACK || controls::IsDigitKey(key)) return;
    if (key == ',' || key == '.' || key == '+' || key == '-' || key == 'x') return;
    key = 0;
  };
}

// One sign, one mark and outer blanks may surround the digits: " -1,5 " and ".5" pass, "1.2.3" and
// "." fail.
bool IsNumberText(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digit = false, mark = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      digit = true;
    } else if ((c == '.' || c == ',') && !mark) {
      mark = true;
    } else {
      break;
    }
  }
  while (i < text.size() && IsBlank(text[i])) ++i;
  return digit && i == text.size();
}

int64_t ReadWhole(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t whole = 0;
  bool capped = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    whole = whole * 10 + (text[i] - '0');
    // Capping before the next multiplication keeps the value within int64_t however many digits
    // follow.
    if (whole >= kReadBound) {
      capped = true;
      whole = kReadBound;
      while (i < text.size() && IsDigit(text[i])) ++i;
      break;
    }
  }
  if (!capped && i < text.size() && (text[i] == '.' || text[i] == ',')) {
    // Only the first decimal digit and whether any digit after it is not zero decide the rounding.
    ++i;
    int first = -1;
    bool beyond = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (first < 0) first = text[i] - '0';
      else if (text[i] != '0') beyond = true;
    }
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, 2.51 gives 3. The sign
    // is applied afterwards, so -2.5 gives -2.
    if (first > 5 || (first == 5 && (beyond || whole % 2 == 1))) ++whole;
  }
  return negative ? -whole : whole;
}

}  // namespace ard::teacher
