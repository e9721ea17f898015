/*
 * Turns a LessonFile into file bytes and back, and checks texts before saving for what the file
 * cannot hold. EncodeLesson writes a fixed header and then the activities; DecodeLesson reads the
 * same layout once from front to back through a LessonByteSource, so the write order and the read
 * offsets must change together. Decoding checks the version and the counts before it allocates for
 * them, and works on a local lesson. The problem checks return a message for the user, or an empty
 * string when the text fits.
 */
#include "shell/lessons/LessonFile.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/text/Nfc.h"
#include "platform/text/Strings.h"
#include "platform/text/Tcvn3.h"
#include "shell/lessons/RecordFields.h"

namespace ard {

namespace {

using fields::GetNumber;
using fields::PutCounted;
using fields::PutFixed;
using fields::PutNumber;

// A fixed text of `width` bytes at `p`.
std::string FixedText(const char* p, size_t width) { return fields::FixedText(std::string_view(p, width)); }

// Only views the bytes, so they must outlive the source. A read gives all n bytes or fails without
// moving the position.
class MemorySource : public LessonByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  uint64_t Size() const override { return bytes_.size(); }
  bool Read(char* out, size_t n) override {
    // Compared with what remains, since pos_ + n could overflow; pos_ never passes the size, so
    // the subtraction cannot wrap.
    if (n > bytes_.size() - pos_) return false;
    if (n == 0) return true;  // an empty view may have no bytes at all to copy from
    std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
    return true;
  }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

// Reads the counted text of an element; `left` is what the file still holds after it must also
// hold the rest of this element and the minimum of the elements after it.
bool GetVariable(LessonByteSource& in, uint64_t& left, std::string& out) {
  char count[2];
  if (left < 2 || !in.Read(count, 2)) return false;
  left -= 2;
  const uint16_t n = GetNumber<uint16_t>(count);
  // Checked before the string is allocated or read: a count of 500 with 300 bytes left fails here.
  // The count measures file bytes; the UTF-8 result may be longer.
  if (n > left) return false;
  std::string bytes(n, '\0');
  if (n > 0 && !in.Read(bytes.data(), n)) return false;
  left -= n;
  out = text::Tcvn3ToUtf8(bytes);
  return true;
}

}  // namespace

std::string EncodeLesson(const LessonFile& lesson) {
  std::string out;
  // Only an estimate for reserve: it measures the texts in UTF-8 and leaves out the spare element
  // of an empty lesson. The string grows if it falls short.
  size_t size = kLessonHeaderSize;
  for (const LessonActivity& a : lesson.Activities)
    size += kLessonElementFixedSize + a.ActionListId.size() + a.ActionCode.size();
  out.reserve(size);

  PutFixed(out, lesson.LessonName, kLessonTextWidth);
  PutFixed(out, lesson.Description, kLessonTextWidth);
  PutFixed(out, lesson.Version, kLessonVersionWidth);
  PutNumber<double>(out, lesson.Created);
  PutNumber<int16_t>(out, lesson.UsePassword);
  PutFixed(out, lesson.ReadPassword, kLessonPasswordWidth);
  PutFixed(out, lesson.ModifyPassword, kLessonPasswordWidth);
  PutFixed(out, lesson.Author, kLessonTextWidth);

  // A lesson without activities is written with one default element, because DecodeLesson refuses
  // a count below 1. It therefore reads back with one activity, not none.
  static const std::vector<LessonActivity> kOnlySpare{LessonActivity{}};
  const std::vector<LessonActivity>& elements = lesson.Activities.empty() ? kOnlySpare : lesson.Activities;
  // Dimensions, element count and lowest index; DecodeLesson accepts no other values than 1 and 0
  // for the first and last.
  PutNumber<int16_t>(out, 1);
  PutNumber<int32_t>(out, static_cast<int32_t>(elements.size()));
  PutNumber<int32_t>(out, 0);
  // Besides its two counted texts, an element takes 2 + 255 + 2 + 1 + 2 + 1 + 255 = 518 bytes.
  for (const LessonActivity& a : elements) {
    PutCounted(out, a.ActionListId);
    PutFixed(out, a.Name, kLessonTextWidth);
    PutCounted(out, a.ActionCode);
    PutNumber<uint8_t>(out, a.Class);
    PutNumber<int16_t>(out, a.Minutes);
    PutNumber<uint8_t>(out, a.Kind);
    PutFixed(out, a.Description, kLessonTextWidth);
  }
  return out;
}

LessonDecodeStatus DecodeLesson(LessonByteSource& in, LessonFile& out) {
  char header[kLessonHeaderSize] = {};
  const uint64_t size = in.Size();
  const size_t headerBytes = static_cast<size_t>(std::min<uint64_t>(size, kLessonHeaderSize));
  if (!in.Read(header, headerBytes)) return LessonDecodeStatus::Truncated;

  LessonFile lesson;
  lesson.Version = FixedText(header + 510, kLessonVersionWidth);
  // Tested before the length, on a header whose unread bytes are zero: a file of 100 bytes gives
  // WrongVersion, while one that holds 1.0 but ends at byte 600 gives Truncated.
  if (text::UCase(text::Trim(lesson.Version)) != "1.0") return LessonDecodeStatus::WrongVersion;
  if (headerBytes < kLessonHeaderSize) return LessonDecodeStatus::Truncated;

  // The offsets are running sums of the widths EncodeLesson writes: 255 + 255 = 510 for the
  // version, + 15 = 525, + 8 = 533, + 2 = 535, and so on to 820.
  lesson.LessonName = FixedText(header, kLessonTextWidth);
  lesson.Description = FixedText(header + 255, kLessonTextWidth);
  lesson.Created = GetNumber<double>(header + 525);
  lesson.UsePassword = GetNumber<int16_t>(header + 533);
  lesson.ReadPassword = FixedText(header + 535, kLessonPasswordWidth);
  lesson.ModifyPassword = FixedText(header + 550, kLessonPasswordWidth);
  lesson.Author = FixedText(header + 565, kLessonTextWidth);

  const int16_t dimensions = GetNumber<int16_t>(header + 820);
  const int32_t count = GetNumber<int32_t>(header + 822);
  const int32_t lowest = GetNumber<int32_t>(header + 826);
  if (dimensions != 1 || lowest != 0 || count < 1 || count > kLessonMaxElements) return LessonDecodeStatus::Corrupt;

  uint64_t left = size - kLessonHeaderSize;
  // Every element needs at least its fixed part, so a huge count in a small file is refused before
  // reserve asks for memory.
  if (static_cast<uint64_t>(count) * kLessonElementFixedSize > left) return LessonDecodeStatus::Truncated;

  lesson.Activities.clear();
  lesson.Activities.reserve(static_cast<size_t>(count));
  char fixed[kLessonTextWidth];
  for (int32_t i = 0; i < count; ++i) {
    // What the later elements need at least stays reserved, so no text can claim it.
    const uint64_t reserved = static_cast<uint64_t>(count - 1 - i) * kLessonElementFixedSize;
    // With 3 elements and 1600 bytes left, the first reserves 2 * 518 = 1036 and may use 564.
    // Taking off 514 leaves 50: 4 for the two counts and 46 for their texts together.
    uint64_t mine = left - reserved;
    LessonActivity a;
    if (mine < kLessonElementFixedSize) return LessonDecodeStatus::Truncated;
    mine -= kLessonElementFixedSize - 4;  // the two counts are taken by GetVariable
    if (!GetVariable(in, mine, a.ActionListId)) return LessonDecodeStatus::Truncated;
    if (!in.Read(fixed, kLessonTextWidth)) return LessonDecodeStatus::Truncated;
    a.Name = FixedText(fixed, kLessonTextWidth);
    if (!GetVariable(in, mine, a.ActionCode)) return LessonDecodeStatus::Truncated;
    char small[4];
    if (!in.Read(small, 4)) return LessonDecodeStatus::Truncated;
    a.Class = static_cast<uint8_t>(small[0]);
    // The number starts at an odd offset, between the two single bytes, so it is taken from the
    // buffer byte-wise and not through a struct.
    a.Minutes = GetNumber<int16_t>(small + 1);
    a.Kind = static_cast<uint8_t>(small[3]);
    if (!in.Read(fixed, kLessonTextWidth)) return LessonDecodeStatus::Truncated;
    a.Description = FixedText(fixed, kLessonTextWidth);
    // What this element did not use passes to the next. If its texts took 20 of the 46 bytes, left
    // becomes 1036 + 26 = 1062, which is 1600 - 538.
    left = reserved + mine;
    lesson.Activities.push_back(std::move(a));
  }
  // The caller's lesson changes only here, so a failed decode leaves it as it was. Bytes after the
  // last element are not looked at and do not fail the file.
  out = std::move(lesson);
  return LessonDecodeStatus::Ok;
}

LessonDecodeStatus DecodeLesson(std::string_view bytes, LessonFile& out) {
  MemorySource source(bytes);
  return DecodeLesson(source, out);
}

std::string FixedTextProblem(std::string_view what, std::string_view utf8, size_t width) {
  // Composed first, so that a letter typed with separate marks is judged and counted as the one
  // character it forms.
  const std::string composed = text::ComposeVietnamese(utf8);
  std::string lost;  // each character the file would not hold as it is, once, in the order typed
  bool tonedCapital = false;
  size_t length = 0;
  for (size_t pos = 0; pos < composed.size(); ++length) {
    const char32_t cp = text::NextCodePoint(composed, pos);
    const int byte = text::CodePointToTcvn3Byte(cp);
    // The character must survive the way to a byte and back. A negative byte means there is none
    // for it; a byte that decodes to another character means the text would be stored changed.
    if (byte >= 0 && text::Tcvn3ByteToCodePoint(static_cast<unsigned char>(byte)) == cp) continue;
    tonedCapital = tonedCapital || byte >= 0;  // held, but as its small letter
    text::AppendQuotedOnce(lost, cp);
  }
  // Unstorable characters are told before the length, so a text with both faults needs two rounds.
  if (!lost.empty()) {
    std::string message = std::string(what) + " có ký tự mà tệp bài giảng (bảng mã TCVN3) không lưu được: " + lost +
                          ". Hãy xóa hoặc thay các ký tự này!";
    if (tonedCapital) message += " Bảng mã này không có chữ hoa có dấu, hãy viết các chữ ấy bằng chữ thường.";
    return message;
  }
  if (length > width)
    return std::string(what) + " dài " + std::to_string(length) + " ký tự, tệp bài giảng chỉ lưu được " +
           std::to_string(width) + " ký tự. Hãy viết ngắn lại!";
  return {};
}

std::string LessonInfoProblem(std::string_view name, std::string_view description, std::string_view author) {
  // Stops at the first field with a problem, so the user gets one message at a time, in this
  // order.
  for (const auto& [what, value] : {std::pair{"Tên bài học", name}, std::pair{"Mô tả ngắn", description},
                                    std::pair{"Tác giả bài giảng", author}}) {
    std::string problem = FixedTextProblem(what, value, kLessonTextWidth);
    if (!problem.empty()) return problem;
  }
  return {};
}

double TodayOleDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Days from 30 December 1899 to the local date, by the civil-from-days rule.
  auto daysFromCivil = [](int y, unsigned m, unsigned d) {
    // January and February count as the end of the year before, which puts the leap day last and
    // keeps the month formula regular.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year that starts in March: 1 March gives 0 and 28 February gives 337 + 27 = 364.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days; the last number shifts the count so that 1 January 1970
    // is day 0.
    return era * 146097 + static_cast<int>(doe) - 719468;
  };
  const int today = daysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                  static_cast<unsigned>(local.tm_mday));
  const int origin = daysFromCivil(1899, 12, 30);
  // The origin is day -25569, so 1 January 1970 gives 25569. The result is a whole number, without
  // a time of day.
  return static_cast<double>(today - origin);
}

}  // namespace ard
