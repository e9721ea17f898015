// Template record files as text: their lines, fields and numbers. No file is opened and no
// message shown here (Records.cpp does both), so that the fuzz target runs the same parsing.
#include "shell/services/Records.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/text/Tcvn3.h"

namespace ard {
namespace {

// A field that must be a number: an optional sign, digits with at most one ".", an optional
// exponent. Anything else (an empty field, "12a", "1,5") is a bad field.
std::optional<double> NumberField(const std::string& field) {
  size_t i = 0;
  const size_t n = field.size();
  if (i < n && (field[i] == '+' || field[i] == '-')) ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < n; ++i) {
    const char c = field[i];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Digits on both sides of the point count together, so "5." and ".5" pass, while "", "-" and "."
  // end here.
  if (digits == 0) return std::nullopt;
  if (i < n && (field[i] == 'E' || field[i] == 'e')) {
    size_t j = i + 1;
    if (j < n && (field[j] == '+' || field[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < n && field[j] >= '0' && field[j] <= '9') ++j, ++expDigits;
    // An exponent needs a digit of its own: "1E+" is refused, "1E+3" goes on with i at the end.
    if (expDigits == 0) return std::nullopt;
    i = j;
  }
  // A leftover character fails the whole field instead of being cut off: "1.2.3" stops at the
  // second point with i = 3 and n = 5.
  if (i != n) return std::nullopt;
  const double v = text::Val(field);
  // The checks above do not limit the size; an exponent can push the value past what a double
  // holds.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// Fills the fields of one record from the trimmed fields of a line; false when a numeric field
// is not a number or does not fit its width.
class FieldReader {
 public:
  // Holds a reference, not a copy, so the vector of fields must outlive the reader.
  explicit FieldReader(const std::vector<std::string>& fields) : fields_(fields) {}
  bool ok() const { return ok_; }
  std::string Text() { return next(); }
  // A field that fails gives 0 and clears ok_, which nothing sets again. Callers can therefore
  // read all the fields in a row and test ok() once at the end.
  int16_t Int16() {
    auto v = NumberField(next());
    auto r = v ? text::TryCInt(*v) : std::nullopt;
    if (!r) ok_ = false;
    return r.value_or(0);
  }
  int32_t Int32() {
    auto v = NumberField(next());
    auto r = v ? text::TryCLng(*v) : std::nullopt;
    if (!r) ok_ = false;
    return r.value_or(0);
  }
  double Double() {
    auto v = NumberField(next());
    if (!v) ok_ = false;
    return v.value_or(0);
  }

 private:
  // Each call moves one field on, so the order of calls is the order of columns in the file. Past
  // the last field it gives an empty text, which Text() accepts and the numeric readers count as a
  // failure.
  std::string next() { return index_ < fields_.size() ? fields_[index_++] : std::string(); }
  const std::vector<std::string>& fields_;
  size_t index_ = 0;
  bool ok_ = true;
};

// Indexed by kind. Each count must equal the number of reads in that kind's case of ParseRecord:
// kind 4 reads 3 texts, 4 doubles and 1 integer, so 8. A column added in one place needs the same
// change in the other.
constexpr size_t kFieldCount[8] = {4, 10, 10, 10, 8, 8, 9, 10};

// Each assignment takes the next field, so swapping two lines of a case puts values into the wrong
// members. A bad numeric field gives nullopt with badNumber set; an unknown kind gives nullopt and
// leaves badNumber as it was.
std::optional<TemplateRecord> ParseRecord(int kind, const std::vector<std::string>& fields, bool& badNumber) {
  FieldReader f(fields);
  TemplateRecord record;
  switch (kind) {
    case 0: {
      DataStructure r;
      r.Name = f.Text();
      r.FileAnh = f.Text();
      r.Pricelevel = f.Int16();
      r.Category = f.Int16();
      record = std::move(r);
      break;
    }
    case 1: {
      Datastructure1 r;
      r.Content = f.Text();
      r.SLine1 = f.Text();
      r.SLine2 = f.Text();
      r.Sline = f.Text();
      r.Solution = f.Text();
      r.Unit1 = f.Text();
      r.Unit2 = f.Text();
      r.vtype = f.Int16();
      r.Cate = f.Text();
      r.datatype = f.Int16();
      record = std::move(r);
      break;
    }
    // Kinds 1, 2 and 3 fill the same type from different column orders: the sixth field is Unit1
    // in kind 1 but Solution2 in kinds 2 and 3. Members without a column, here Unit2 and Cate, are
    // left as constructed.
    case 2: {
      Datastructure1 r;
      r.Content = f.Text();
      r.SLine1 = f.Text();
      r.SLine2 = f.Text();
      r.Sline = f.Text();
      r.Solution = f.Text();
      r.Solution2 = f.Text();
      r.vtype = f.Int16();
      r.vType2 = f.Int16();
      r.Unit1 = f.Text();
      r.datatype = f.Int16();
      record = std::move(r);
      break;
    }
    case 3: {
      Datastructure1 r;
      r.Content = f.Text();
      r.Sline = f.Text();
      r.SLine1 = f.Text();
      r.SLine2 = f.Text();
      r.Solution = f.Text();
      r.Solution2 = f.Text();
      r.Unit1 = f.Text();
      r.Unit2 = f.Text();
      r.vtype = f.Int16();
      r.datatype = f.Int16();
      record = std::move(r);
      break;
    }
    case 4: {
      PercentRatio r;
      r.Content = f.Text();
      r.Solution = f.Text();
      r.Unit = f.Text();
      r.minA = f.Double();
      r.MaxA = f.Double();
      r.MinP = f.Double();
      r.MaxP = f.Double();
      r.TypeQ = f.Int16();
      record = std::move(r);
      break;
    }
    case 5:
    case 6: {
      Find2NumberB r;
      r.Content = f.Text();
      r.X_unit = f.Text();
      r.Y_unit = f.Text();
      r.Unit = f.Text();
      r.minA = f.Int32();
      r.MaxA = f.Int32();
      r.MinB = f.Double();
      r.MaxB = f.Double();
      if (kind == 6) {
        r.Ftype = f.Int16();
        record = std::move(r);
      } else {
        // The cast decides which type the record is stored as. Without it a kind 5 record would be
        // kept as Find2NumberB, and Search5, which asks for Find2Number exactly, would not find
        // it.
        record = static_cast<Find2Number>(std::move(r));
      }
      break;
    }
    case 7: {
      TQphysics r;
      r.TQType = f.Int16();
      r.SubType = f.Int16();
      r.Content = f.Text();
      r.Sline = f.Text();
      r.l_level = f.Int16();
      r.t_level = f.Int16();
      r.minS = f.Int32();
      r.MaxS = f.Int32();
      r.Minv = f.Int16();
      r.MaxV = f.Int16();
      record = std::move(r);
      break;
    }
    default:
      return std::nullopt;
  }
  // Tested after the last read, so one bad number drops the whole record and the zeros standing in
  // for failed fields never reach a caller.
  if (!f.ok()) {
    badNumber = true;
    return std::nullopt;
  }
  return record;
}

// Tabs are removed inside a field too, not just at its ends. A blank line comes out as 1 field,
// which no record format here accepts, so it counts as a record with the wrong number of fields.
std::vector<std::string> SplitFields(const std::string& item) {
  std::vector<std::string> fields = text::Split(item, "|");
  if (fields.empty()) fields.emplace_back();  // an empty item is one empty field
  for (auto& f : fields) f = text::Replace(text::Trim(f), "\t", "");  // as TrimTabs
  return fields;
}

// The lines of a chart or map file, numbered from 1 (element 0 is no record): a line with the
// wrong number of fields or a bad number is an empty record.
template <class Record, class Fill>
RecordArrayParse<Record> ParseRecordArray(std::string_view bytes, size_t fieldCount, Fill&& fill) {
  RecordArrayParse<Record> out;
  out.kindFields = fieldCount;
  out.records.assign(1, Record{});
  for (const std::string& item : ReadTextItems(text::Tcvn3ToUtf8(bytes))) {
    const std::vector<std::string> fields = SplitFields(item);
    // Element 0 is already there, so the size before the push is this item's number: 1 for the
    // first item, 3 for the third.
    const size_t number = out.records.size();
    Record r;
    if (fields.size() != fieldCount) {
      if (!out.wrongCount) {
        out.wrongCount = number;
        out.wrongFields = fields.size();
      }
    } else {
      FieldReader f(fields);
      fill(f, r);
      if (!f.ok()) {
        if (!out.badNumber) out.badNumber = number;
        // fill may have set members before it met the bad field; the half-filled record is
        // replaced by a blank one.
        r = Record{};
      }
    }
    // Faulty items are pushed as well, which keeps each index equal to the item's number in the
    // file. ParseTemplateRecords leaves them out instead.
    out.records.push_back(std::move(r));
  }
  return out;
}

}  // namespace

// Items end at a comma as well as at a line end, unless quotes enclose it: the unquoted line
// a|b,c|d gives the two items a|b and c|d, which the parsers then count as two records.
std::vector<std::string> ReadTextItems(std::string_view t) {
  std::vector<std::string> items;
  size_t i = 0;
  const size_t n = t.size();
  const auto atLineEnd = [&](size_t k) { return k < n && (t[k] == '\r' || t[k] == '\n'); };
  // Takes "\r\n" as one line end, and "\r" or "\n" alone as one each.
  const auto skipLineEnd = [&](size_t& k) {
    if (k < n && t[k] == '\r') ++k;
    if (k < n && t[k] == '\n') ++k;
  };
  // A delimiter at the very end adds no item: "a\n" gives one item, "a\n\n" gives two, the second
  // empty.
  while (i < n) {
    while (i < n && t[i] == ' ') ++i;
    std::string item;
    if (i < n && t[i] == '"') {
      const size_t close = t.find('"', i + 1);
      // With no closing quote the item runs to the end of the text, over commas and line ends. A
      // doubled quote is no escape: the second one closes the item.
      const size_t end = close == std::string_view::npos ? n : close;
      item = std::string(t.substr(i + 1, end - i - 1));
      i = close == std::string_view::npos ? n : close + 1;
      while (i < n && t[i] != ',' && !atLineEnd(i)) ++i;  // the rest up to the delimiter is dropped
    } else {
      const size_t start = i;
      while (i < n && t[i] != ',' && !atLineEnd(i)) ++i;
      item = std::string(t.substr(start, i - start));
      while (!item.empty() && item.back() == ' ') item.pop_back();
    }
    if (i < n && t[i] == ',') ++i;
    else skipLineEnd(i);
    items.push_back(std::move(item));
  }
  return items;
}

// A kind outside 0..7 returns before it can index kFieldCount, with no records and no fault noted.
TemplateParse ParseTemplateRecords(std::string_view bytes, int kind) {
  TemplateParse out;
  if (kind < 0 || kind > 7) return out;
  out.kindFields = kFieldCount[kind];
  size_t number = 0;
  for (const std::string& item : ReadTextItems(text::Tcvn3ToUtf8(bytes))) {
    // Counts skipped items too, so the fault numbers are places in the file, not indexes into
    // out.records: when item 2 is left out, item 3 is stored at index 1.
    ++number;
    const std::vector<std::string> fields = SplitFields(item);
    if (fields.size() != kFieldCount[kind]) {
      if (!out.wrongCount) {
        out.wrongCount = number;
        out.wrongFields = fields.size();
      }
      continue;
    }
    bool badNumber = false;
    if (auto r = ParseRecord(kind, fields, badNumber))
      out.records.push_back(std::make_shared<const TemplateRecord>(std::move(*r)));
    if (badNumber && !out.badNumber) out.badNumber = number;
  }
  return out;
}

// The 10 must match the number of reads in the lambda, whose order is the column order.
RecordArrayParse<ChartRecord> ParseChartRecords(std::string_view bytes) {
  return ParseRecordArray<ChartRecord>(bytes, 10, [](FieldReader& f, ChartRecord& r) {
    r.Kind = f.Int16();
    r.Count = f.Int16();
    r.Content = f.Text();
    r.Labels = f.Text();
    r.Question1 = f.Text();
    r.Question2 = f.Text();
    r.Question3 = f.Text();
    r.Unit = f.Text();
    r.MinValue = f.Int16();
    r.MaxValue = f.Int32();
  });
}

RecordArrayParse<MapRecord> ParseMapRecords(std::string_view bytes) {
  return ParseRecordArray<MapRecord>(bytes, 5, [](FieldReader& f, MapRecord& r) {
    r.MapKind = f.Int16();
    r.PlaceA = f.Text();
    r.PlaceB = f.Text();
    r.Distance = f.Int32();
    r.Text = f.Text();
  });
}

}  // namespace ard
