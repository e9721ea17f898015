#include "shell/lessons/ActionList.h"

#include "platform/text/Tcvn3.h"
#include "shell/lessons/RecordFields.h"

namespace ard {

namespace {

using fields::PutCounted;
using fields::PutFixed;

// Reads front to back; every read checks what is left, so a record cut short is never taken.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t Position() const { return pos_; }

  bool Byte(uint8_t& v) {
    if (bytes_.size() - pos_ < 1) return false;
    v = static_cast<uint8_t>(bytes_[pos_++]);
    return true;
  }
  // A fixed text without the blanks that pad it.
  bool Fixed(size_t width, std::string& out) {
    if (bytes_.size() - pos_ < width) return false;
    out = fields::FixedText(bytes_.substr(pos_, width));
    pos_ += width;
    return true;
  }
  bool Counted(std::string& out) {
    if (bytes_.size() - pos_ < 2) return false;
    const size_t n = fields::GetNumber<uint16_t>(bytes_.data() + pos_);
    if (bytes_.size() - pos_ - 2 < n) return false;
    out = text::Tcvn3ToUtf8(bytes_.substr(pos_ + 2, n));
    pos_ += 2 + n;
    return true;
  }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

bool ReadRecord(Reader& in, ActionListEntry& e) {
  return in.Counted(e.ID) && in.Fixed(kActionNameWidth, e.Name) && in.Byte(e.Group) && in.Byte(e.Level) &&
         in.Fixed(kActionPrevIdWidth, e.PrevID) && in.Byte(e.Type) && in.Counted(e.ActionID) && in.Counted(e.Path) &&
         in.Byte(e.Class) && in.Byte(e.HocKy) && in.Counted(e.Notes);
}

constexpr std::string_view kGroupNames[] = {
    "Số - N",
    "Bốn phép toán - P",
    "Đo lường - M",
    "Thời gian - T",
    "Tiền Việt Nam - MO",
    "Biểu thức số - E",
    "Toán có lời văn - TQ",
    "Hình học - G",
    "Tính chất số - A",
    "Biểu đồ, bản đồ, bảng số, số La mã - C",
};

constexpr std::string_view kGroupBoxTexts[] = {
    "1. Số - N",
    "2. Bốn phép toán - P",
    "3. Đo lường - M",
    "4. Thời gian - T",
    "5. Tiền Việt Nam - MO",
    "6. Biểu thức số - E",
    "7. Toán có lời văn - TQ",
    "8. Hình học - G",
    "9. Tính chất số - A",
    "10. Biểu đồ, bản đồ,.. khác - C",
};

}  // namespace

void AppendActionRecord(std::string& out, const ActionListEntry& e) {
  PutCounted(out, e.ID);
  PutFixed(out, e.Name, kActionNameWidth);
  out.push_back(static_cast<char>(e.Group));
  out.push_back(static_cast<char>(e.Level));
  PutFixed(out, e.PrevID, kActionPrevIdWidth);
  out.push_back(static_cast<char>(e.Type));
  PutCounted(out, e.ActionID);
  PutCounted(out, e.Path);
  out.push_back(static_cast<char>(e.Class));
  out.push_back(static_cast<char>(e.HocKy));
  PutCounted(out, e.Notes);
}

std::string EncodeActionList(const std::vector<ActionListEntry>& list) {
  size_t size = 0;
  for (const ActionListEntry& e : list)
    size += kActionRecordFixedSize + e.ID.size() + e.ActionID.size() + e.Path.size() + e.Notes.size();
  std::string out;
  out.reserve(size);
  for (const ActionListEntry& e : list) AppendActionRecord(out, e);
  return out;
}

ActionListParse ParseActionList(std::string_view bytes) {
  ActionListParse parse;
  parse.fileBytes = bytes.size();
  Reader in(bytes);
  while (!in.AtEnd()) {
    ActionListEntry e;
    if (!ReadRecord(in, e)) break;  // a record cut short is not an element
    parse.records.push_back(std::move(e));
    parse.wholeBytes = in.Position();
  }
  // Two records and more of nothing but zero bytes are no list the writer makes (a record it was
  // given has blanks in its name, and only element 0 may be left unassigned): the file was
  // zeroed or never filled. Its "records" are not the catalogue's.
  if (parse.records.size() >= 2 && parse.wholeBytes == parse.fileBytes &&
      bytes.find_first_not_of('\0') == std::string_view::npos) {
    parse.records.clear();
    parse.wholeBytes = 0;
    parse.zeroFilled = true;
  }
  parse.damaged = parse.wholeBytes != parse.fileBytes;
  return parse;
}

std::vector<ActionListEntry> DecodeActionList(std::string_view bytes) { return ParseActionList(bytes).records; }

std::string_view GroupName(int16_t group) {
  if (group < 1 || group > 10) return "Không xác định";
  return kGroupNames[group - 1];
}

std::string_view GroupBoxText(int16_t group) {
  if (group < 1 || group > 10) return {};
  return kGroupBoxTexts[group - 1];
}

}  // namespace ard
