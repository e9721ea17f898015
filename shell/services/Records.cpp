/*
 * Loads template, chart and map files and answers queries on the loaded templates.
 * DataSource::Init parses a template file into the shared gCurrentDataSet, and the search methods
 * filter that set, so their results depend on the Init that ran last. Chart and map records go
 * into a vector the caller passes in. Faults are put into words and sent through ReportDataError,
 * which uses the installed reporter or, without one, a message box.
 */
#include "shell/services/Records.h"

#include <cerrno>
#include <optional>
#include <utility>

#include "platform/files/Files.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/MsgBox.h"
#include "shell/services/FileErrors.h"

namespace ard {
namespace {

DataErrorReporter& Reporter() {
  static DataErrorReporter reporter;
  return reporter;
}

// The file's bytes, or nullopt when it cannot be read, with the cause in words.
std::optional<std::string> ReadBytesOf(std::string_view path, std::string& cause) {
  // Cleared first so that a failure is not explained by an error code left over from an earlier
  // call.
  errno = 0;
  std::optional<std::string> bytes = files::ReadFile(files::Resolve(path));
  if (!bytes) cause = FileFailureText(path, FileAccess::Read, errno);
  return bytes;
}

// Why records of a parsed file were left out: the first with a field that is not a number,
// else the first with the wrong count of fields; empty when none was.
template <class Parse>
std::string RecordFaultText(const Parse& parsed) {
  // Goes first even when the other fault came earlier in the file: with badNumber 9 and wrongCount
  // 2, record 9 is named.
  if (parsed.badNumber) return "Bản ghi thứ " + std::to_string(parsed.badNumber) + " có trường không phải là số";
  if (parsed.wrongCount)
    return "Bản ghi thứ " + std::to_string(parsed.wrongCount) + " có " + std::to_string(parsed.wrongFields) +
           " trường, cần " + std::to_string(parsed.kindFields) + " trường";
  return {};
}

void ReportBadFile(std::string_view path, std::string_view cause) {
  ReportDataError(FileMessage(path, cause, BrokenTemplateSentence(path)));
}

// Loads a chart or map file into records (element 0 and the file's lines) and tells what was wrong.
template <class Record, class Parse>
void ReadRecordArray(std::string_view path, std::vector<Record>& records, Parse&& parse) {
  std::string cause;
  const auto bytes = ReadBytesOf(path, cause);
  if (!bytes) {
    // The old records go even when the read fails, and element 0 stays, so loops that start at
    // index 1 find nothing.
    records.assign(1, Record{});
    ReportBadFile(path, cause);
    return;
  }
  RecordArrayParse<Record> parsed = parse(*bytes);
  records = std::move(parsed.records);
  if (parsed.badNumber) ReportBadFile(path, RecordFaultText(parsed));
  else if (parsed.wrongCount) ReportDataError(FileMessage(path, RecordFaultText(parsed), "ban ghi loi"));
}

// Keeps the order of the file. r points into the record that p owns, which is why both go into the
// result.
template <class T, class Pred>
RecordList<T> Collect(Pred&& matches) {
  RecordList<T> out;
  for (const TemplateRecordPtr& p : gCurrentDataSet) {
    if (!p) continue;
    // Null when the record holds another type, so a search that does not fit the loaded kind
    // returns an empty list.
    const T* r = std::get_if<T>(p.get());
    if (r && matches(*r)) out.emplace_back(p, r);
  }
  return out;
}

}  // namespace

void ReportDataError(std::string_view text) {
  if (Reporter()) {
    Reporter()(text);
    return;
  }
  ui::MsgBox(text);
}

// Returns the former reporter so that the caller can put it back later; setting an empty one
// brings the message box back.
DataErrorReporter SetDataErrorReporter(DataErrorReporter reporter) {
  DataErrorReporter previous = std::move(Reporter());
  Reporter() = std::move(reporter);
  return previous;
}

std::string BrokenTemplateSentence(std::string_view path) {
  // The last name of a path, "\" or "/" separated.
  const size_t slash = path.find_last_of("\\/");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return "Lỗi file " + std::string(name) + ". Bạn hãy gỡ chương trình đi rồi cài lại.";
}

// Reads and parses the file anew to find the cause, so the text describes the file as it is now.
// If the read fails, ReadBytesOf has already filled in the cause.
std::string TemplateFileMessage(std::string_view path, int kind, std::string_view sentence, const ui::FontSpec& font,
                                int widthTwips) {
  std::string cause;
  if (const auto bytes = ReadBytesOf(path, cause)) {
    const TemplateParse parsed = ParseTemplateRecords(*bytes, kind);
    // Tested before the record faults, since a file of blank lines would otherwise be described as
    // having records with 1 field.
    if (text::Trim(text::Replace(text::Replace(*bytes, "\r", ""), "\n", "")).empty()) cause = kEmptyFileText;
    else if (cause = RecordFaultText(parsed); cause.empty()) cause = kNoUsableRecordText;
  }
  return FileMessageLead(path, cause, font, widthTwips) + "\n" +
         (sentence.empty() ? BrokenTemplateSentence(path) : std::string(sentence));
}

std::string TemplateFileMessage(std::string_view path, int kind, std::string_view sentence) {
  return TemplateFileMessage(path, kind, sentence, ui::MessageBoxFont(), ui::kMessageBoxTextWidth);
}

// An unknown toando keeps the set loaded before and reports nothing, while an unreadable file
// empties it. The result refers to the shared set itself, so the next successful Init changes what
// an earlier caller sees.
const RecordSet& DataSource::Init(std::string_view sFileName, int toando) {
  if (toando < 0 || toando > 7) return gCurrentDataSet;
  std::string cause;
  const auto bytes = ReadBytesOf(sFileName, cause);
  if (!bytes) {
    gCurrentDataSet.clear();
    ReportBadFile(sFileName, cause);
    return gCurrentDataSet;
  }
  TemplateParse parsed = ParseTemplateRecords(*bytes, toando);
  gCurrentDataSet = std::move(parsed.records);
  // A record of the wrong count of fields is left out without a word.
  if (parsed.badNumber) ReportBadFile(sFileName, RecordFaultText(parsed));
  return gCurrentDataSet;
}

RecordList<DataStructure> DataSource::GetALL() const {
  return Collect<DataStructure>([](const DataStructure&) { return true; });
}

// A negative iNhom1 matches nothing, whatever iNhom2 is. An iNhom2 below 1 accepts every Category.
RecordList<DataStructure> DataSource::Search(int16_t iNhom1, int16_t iNhom2) const {
  if (iNhom1 < 0 && iNhom2 <= 0) return {};
  return Collect<DataStructure>([&](const DataStructure& r) {
    return iNhom1 >= 0 && r.Pricelevel == iNhom1 && (iNhom2 < 1 || r.Category == iNhom2);
  });
}

// iNhom2 is an upper bound on datatype, not an exact match: 2 accepts 0, 1 and 2. Only -1 lifts
// the bound.
RecordList<Datastructure1> DataSource::Search1(int16_t iNhom1, int16_t iNhom2) const {
  if (iNhom1 < 0 && iNhom2 == -1) return {};
  return Collect<Datastructure1>([&](const Datastructure1& r) {
    return iNhom1 >= 0 && r.vtype == iNhom1 && (iNhom2 == -1 || r.datatype <= iNhom2);
  });
}

// Two negative arguments return empty without a message, but (-1, 3) passes this test, finds
// nothing and is reported.
RecordList<Datastructure1> DataSource::Search2(int16_t iNhom1, int16_t iNhom2) const {
  if (iNhom1 < 0 && iNhom2 < 0) return {};
  RecordList<Datastructure1> found = Search1(iNhom1, iNhom2);
  // The program used to end here; the message stays and the caller goes on with no template.
  if (found.empty()) ReportDataError("Du lieu da bi loi, ban co the cho dia vao cai dat lai de sua chua loi nay!");
  return found;
}

// Unlike in Search1, a negative iNhom1 here accepts every vtype, and -1 as DkDataType is an
// ordinary bound.
RecordList<Datastructure1> DataSource::Search3(int16_t iNhom1, int16_t DkDataType) const {
  return Collect<Datastructure1>([&](const Datastructure1& r) {
    return r.datatype <= DkDataType && (iNhom1 < 0 || r.vtype == iNhom1);
  });
}

RecordList<PercentRatio> DataSource::Search4(int16_t iNhom1) const {
  if (iNhom1 < 0) return {};
  return Collect<PercentRatio>([&](const PercentRatio& r) { return r.TypeQ == iNhom1; });
}

RecordList<Find2Number> DataSource::Search5() const {
  return Collect<Find2Number>([](const Find2Number&) { return true; });
}

RecordList<Find2NumberB> DataSource::Search6() const {
  return Collect<Find2NumberB>([](const Find2NumberB&) { return true; });
}

// For iNhom2, -1 accepts every SubType, 0 and above must match exactly, and anything below -1
// finds nothing.
RecordList<TQphysics> DataSource::Search7(int16_t iNhom1, int16_t iNhom2) const {
  if (iNhom1 < 1) return {};
  return Collect<TQphysics>([&](const TQphysics& r) {
    return r.TQType == iNhom1 && (iNhom2 == -1 || (iNhom2 >= 0 && r.SubType == iNhom2));
  });
}

RecordList<TQphysics> DataSource::Search8(int16_t iNhom1, std::string_view iNhom2) const {
  const double subType = text::Val(iNhom2);
  // Compared as doubles, so a fractional value such as 2.5 equals no SubType instead of being
  // rounded to one.
  return Collect<TQphysics>([&](const TQphysics& r) { return r.TQType == iNhom1 && r.SubType == subType; });
}

RecordList<Datastructure1> DataSource::SearchTQhs(int16_t iNhom1, std::string_view iNhom2) const {
  if (iNhom1 < 0 && iNhom2.empty()) return {};
  return Collect<Datastructure1>([&](const Datastructure1& r) {
    if (iNhom1 < 0 || r.vtype != iNhom1) return false;
    if (iNhom2.empty()) return true;
    // "0000" finds only its own records, while any other code also takes those marked "1111":
    // "0010" finds both "0010" and "1111".
    if (iNhom2 == "0000") return r.Cate == "0000";
    return r.Cate == iNhom2 || r.Cate == "1111";
  });
}

void ReadRecords10(std::string_view path, std::vector<ChartRecord>& records) {
  ReadRecordArray(path, records, ParseChartRecords);
}

void ReadRecords5(std::string_view path, std::vector<MapRecord>& records) {
  ReadRecordArray(path, records, ParseMapRecords);
}

void FilterRecordsByLevel(std::vector<ChartRecord>& records, int16_t level) {
  // The records are left unfiltered in this case.
  if (level <= 0) {
    ReportDataError("Loi ban ghi");
    return;
  }
  // Starts with a blank element 0 and closes the gaps, so indexes no longer match the file:
  // matches at 2 and 5 move to 1 and 2.
  std::vector<ChartRecord> kept(1);
  for (size_t i = 1; i < records.size(); ++i)
    if (records[i].Kind == level) kept.push_back(records[i]);
  records = std::move(kept);
}

}  // namespace ard
