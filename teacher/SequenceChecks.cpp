/*
 * Checks what was typed for three kinds of number problem (a stepped sequence, a Roman numeral
 * conversion and a chain of numbers) and draws the random parts that complete them. The functions
 * share no state: each takes the entry, returns false with a message on refusal, and writes to the
 * record only after its checks have passed.
 */
#include "teacher/SequenceChecks.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "shell/services/RandomData.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

// The last term is start + (length - 1) * step and may not pass 9999. With length 10 and step 5
// the largest start is 9999 - 45 = 9954.
int32_t LargestSequenceStart(int length, int step) { return 9999 - (length - 1) * step; }

bool CheckSequenceData(const SequenceEntry& e, ProblemRecord& r, std::string& message) {
  if (e.start.empty()) {
    message = "Lỗi: Bạn chưa nhập số bắt đầu của dãy!";
    return false;
  }
  if (!IsDigitsOnly(e.start)) {
    message = "Lỗi: Số bắt đầu của dãy phải là số tự nhiên!";
    return false;
  }
  const int32_t largest = LargestSequenceStart(e.length, e.step);
  // The bound is tested on the text before NaturalValue converts it, so an overlong number is
  // refused before the narrowing to 16 bits.
  if (NaturalAbove(e.start, largest)) {
    message = "Lỗi: Dữ liệu không hợp lệ, số bắt đầu dãy phải >=0 và <= " + std::to_string(largest);
    return false;
  }
  r.ProblemVariant = static_cast<int16_t>(e.step);
  r.ProblemOption = static_cast<int16_t>(e.blanks);
  r.ProblemMax = static_cast<int16_t>(NaturalValue(e.start));
  // `last` is the highest place index that can be blank: 11 for a length of 12, otherwise 9.
  int32_t last = 9;
  if (e.length == 12) {
    r.PictureKind = static_cast<int16_t>(RandomNumber(4, 5));
    last = 11;
  } else {
    r.PictureKind = static_cast<int16_t>(RandomNumber(1, 3));
  }
  const auto places = PickDistinct(last, 0, e.blanks, true);
  r.ValueList.clear();
  if (places) r.ValueList.assign(places->begin(), places->end());
  // Blank places are kept from the highest down: 2, 7 and 4 become 7, 4, 2.
  std::sort(r.ValueList.begin(), r.ValueList.end(), std::greater<>());
  return true;
}

bool CheckRomanData(int16_t direction, const std::string& number, ProblemRecord& r, std::string& message) {
  if (number.empty()) {
    message = "Bạn chưa nhập đủ dữ liệu";
    return false;
  }
  // A text that is no whole number of at most the box's 4 digits is refused naming the box.
  BoxNumber n;
  if (!ReadBoxNumber(number, "Chọn số đổi", BoxKind::Whole, 9999, n, message)) return false;
  // Reading allows up to 9999, so 0 and 1001 get as far as this range test; 1 and 1000 are
  // accepted.
  if (n.digits == 0 || n.digits > 1000) {
    message = "Dữ liệu không hợp lệ, số nhập > 0 và <= 1000";
    return false;
  }
  r.ProblemType = direction;
  r.ProblemOption = static_cast<int16_t>(n.digits);
  return true;
}

bool CheckChainData(const ChainEntry& e, ProblemRecord& r, std::string& message) {
  if (e.first.empty() || e.second.empty()) {
    message = "Bạn chưa nhập đủ dữ liệu!";
    return false;
  }
  // A text that is no whole number at all ("2,5", "4a") has no value to judge further and is
  // refused at once; one with a leading zero is refused too but still judged by its value below.
  auto whole = [](const std::string& t) { return t.find_first_not_of("0123456789") == std::string::npos; };
  if (!whole(e.first) || !whole(e.second)) {
    message = "Hai số phải là một số nguyên!";
    return false;
  }
  // From here on a later failure overwrites the earlier message, so the checks run to the end.
  // With range 100, the pair 50 and 51 fails both tests below and shows the message about the
  // first number; 50 and 98 fails only the first test.
  bool ok = true;
  if (!IsDigitsOnly(e.first) || !IsDigitsOnly(e.second)) {
    ok = false;
    message = "Hai số phải là một số nguyên!";
  }
  // A whole number longer than the boxes' five digits is past every bound.
  auto value = [](const std::string& t, const char* box) {
    BoxNumber n;
    std::string past;
    return ReadBoxNumber(t, box, BoxKind::Whole, 99999, n, past) ? n.digits : int64_t{100000};
  };
  const int64_t a = value(e.first, "Số thứ nhất"), b = value(e.second, "Số thứ hai");
  if (b < 3 || b > e.range - 3 || a + 2 > b) {
    ok = false;
    message = "Số thứ 2 phải >= (số thứ 1+2) và <= (phạm vi số - 3)";
  }
  if (a < 3 || a > b - 2) {
    ok = false;
    message = "Số thứ 1 phải >=3 và <= (số thứ 2 - 2)";
  }
  if (!ok) return false;
  r.ProblemMax = static_cast<int16_t>(e.range);
  r.ProblemOption = e.noCarry ? 0 : -1;
  r.ProblemVariant = e.representation;
  const auto low = static_cast<int32_t>(a), high = static_cast<int32_t>(b);
  // Both results are used untested, which rests on the bounds above: a first number of at least 3
  // leaves two or more below it, and a second of at most range - 3 leaves three above.
  const auto below = PickDistinct(low - 1, 1, 2, true);
  const auto above = PickDistinct(e.range, high + 1, 2, true);
  auto middle = static_cast<int32_t>(RandomNumber(low, high));
  // The middle must differ from both ends. The gap of at least 2 makes the halfway value fit: for
  // 10 and 12 it is 11.
  if (middle == low || middle == high) middle = (low + high) / 2;
  std::vector<double>& data = r.ProblemData.MutableList();
  data.clear();
  for (int32_t v : {(*below)[0], (*below)[1], low, middle, high, (*above)[0], (*above)[1]}) data.push_back(v);
  return true;
}

}  // namespace ard::teacher
