#pragma once
// Template record sets: the text files of "|"-separated records from which the word-problem,
// money, chart, map and solid screens take their texts and number ranges.
//
// The files are TCVN3 text, one record a line, named with a ".gif" extension. A line is read as
// the items of sequential text input: a comma outside double quotes ends an item, so a template
// writes "+" where its text needs a comma. Every field is trimmed of blanks and tabs.
//
// A file that is missing or holds a field that is not a number gives one message (the record of
// the bad line is left out) and the loader returns what it could read; nothing ends the program.
// The message names the file and why (FileMessage), then "Lỗi file <name>. Bạn hãy gỡ chương
// trình đi rồi cài lại.".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ui/Fonts.h"

namespace ard {

// Shows a message about a data file of the program (or one it writes) and returns. Bound to the
// message box; a test can take the messages instead.
using DataErrorReporter = std::function<void(std::string_view)>;
void ReportDataError(std::string_view text);
// Installs a reporter and returns the one before; nullptr goes back to the message box.
DataErrorReporter SetDataErrorReporter(DataErrorReporter reporter);

// "Lỗi file <name>. Bạn hãy gỡ chương trình đi rồi cài lại.", name the last part of the path.
std::string BrokenTemplateSentence(std::string_view path);
// The message of a template file that gave a screen no record it could use: the file and why
// (it cannot be read, holds no record, a record of it is cut short or garbled, or none of its
// records fits the problem), then the sentence, BrokenTemplateSentence unless given. kind is
// the file's kind for DataSource::Init (another value: a file of some other reader, whose
// records are not looked at). Fitted to the message box unless font and widthTwips name another
// window's text.
inline constexpr std::string_view kNoUsableRecordText = "Không có bản ghi nào dùng được cho bài này";
std::string TemplateFileMessage(std::string_view path, int kind, std::string_view sentence = {});
std::string TemplateFileMessage(std::string_view path, int kind, std::string_view sentence, const ui::FontSpec& font,
                                int widthTwips);

// The template files under AppPath, as the screens name them.
namespace templates {
inline constexpr std::string_view kObjects = "\\Common\\AnhDem\\50x50\\ListTD.gif";        // kind 0
inline constexpr std::string_view kGoods = "\\Common\\Khac\\TienVN\\data.gif";             // kind 0
inline constexpr std::string_view kSolids = "\\Common\\khac\\hinh\\htruhcau.gif";          // kind 0
inline constexpr std::string_view kOneStep = "\\Common\\AnhDem\\50x50\\ContentQ.gif";      // kind 1
inline constexpr std::string_view kTwoStep = "\\Common\\AnhDem\\50x50\\debaitd2.gif";      // kind 2
inline constexpr std::string_view kUnitRate = "\\Common\\AnhDem\\50x50\\TQUnit.gif";       // kind 3
inline constexpr std::string_view kPercent = "\\Common\\AnhDem\\50x50\\TQPercent.gif";     // kind 4
inline constexpr std::string_view kSumDifference = "\\Common\\AnhDem\\50x50\\Find2Number_A.gif";  // kind 5
inline constexpr std::string_view kSumRatio = "\\Common\\AnhDem\\50x50\\Find2Number_B.gif";       // kind 6
inline constexpr std::string_view kDifferenceRatio = "\\Common\\AnhDem\\50x50\\Find2Number_C.gif";  // kind 6
inline constexpr std::string_view kMotion = "\\Common\\AnhDem\\50x50\\TQphysics1.gif";     // kind 7
inline constexpr std::string_view kCharts = "\\Common\\AnhDem\\50x50\\TQChart.gif";        // ReadRecords10
inline constexpr std::string_view kMaps = "\\Common\\AnhDem\\50x50\\TQMap.gif";            // ReadRecords5
}  // namespace templates

// Kind 0: Name|FileAnh|Pricelevel|Category.
struct DataStructure {
  std::string Name, FileAnh;
  int16_t Pricelevel = 0, Category = 0;
};

// Kinds 1 to 3 each fill ten of these twelve fields:
//   1: Content|SLine1|SLine2|Sline|Solution|Unit1|Unit2|vtype|Cate|datatype
//   2: Content|SLine1|SLine2|Sline|Solution|Solution2|vtype|vType2|Unit1|datatype
//   3: Content|Sline|SLine1|SLine2|Solution|Solution2|Unit1|Unit2|vtype|datatype
struct Datastructure1 {
  std::string Content, SLine1, SLine2, Sline, Solution, Solution2, Unit1, Unit2, Cate;
  int16_t vtype = 0, vType2 = 0, datatype = 0;
};

// Kind 4: Content|Solution|Unit|minA|MaxA|MinP|MaxP|TypeQ.
struct PercentRatio {
  std::string Content, Solution, Unit;
  double minA = 0, MaxA = 0, MinP = 0, MaxP = 0;
  int16_t TypeQ = 0;
};

// Kind 5: Content|X_unit|Y_unit|Unit|minA|MaxA|MinB|MaxB.
struct Find2Number {
  std::string Content, X_unit, Y_unit, Unit;
  int32_t minA = 0, MaxA = 0;
  double MinB = 0, MaxB = 0;
};

// Kind 6: the eight fields of kind 5, then Ftype.
struct Find2NumberB : Find2Number {
  int16_t Ftype = 0;
};

// Kind 7: TQType|SubType|Content|Sline|l_level|t_level|minS|MaxS|Minv|MaxV.
struct TQphysics {
  int16_t TQType = 0, SubType = 0;
  std::string Content, Sline;
  int16_t l_level = 0, t_level = 0;
  int32_t minS = 0, MaxS = 0;
  int16_t Minv = 0, MaxV = 0;
};

using TemplateRecord = std::variant<DataStructure, Datastructure1, PercentRatio, Find2Number, Find2NumberB, TQphysics>;
using TemplateRecordPtr = std::shared_ptr<const TemplateRecord>;
// A loaded collection, in file order.
using RecordSet = std::vector<TemplateRecordPtr>;
// What a search returns: the matching records in collection order, from index 0. Each element
// keeps its record alive.
template <class T>
using RecordList = std::vector<std::shared_ptr<const T>>;

// The collection of the last Init; a screen may also put a collection of its own here.
inline RecordSet gCurrentDataSet;

class DataSource {
 public:
  // Reads the file (a full path, "\" or "/" separated) with the parser of kind 0 to 7 into a new
  // collection, which becomes gCurrentDataSet and is returned. A line with the wrong number of
  // fields is left out silently. Any other kind reads nothing and returns gCurrentDataSet.
  const RecordSet& Init(std::string_view sFileName, int toando);

  RecordList<DataStructure> GetALL() const;
  RecordList<DataStructure> Search(int16_t iNhom1, int16_t iNhom2) const;
  RecordList<Datastructure1> Search1(int16_t iNhom1, int16_t iNhom2) const;
  // As Search1; when nothing matches it says "Du lieu da bi loi, ..." and returns the empty list.
  RecordList<Datastructure1> Search2(int16_t iNhom1, int16_t iNhom2) const;
  RecordList<Datastructure1> Search3(int16_t iNhom1, int16_t DkDataType) const;
  RecordList<PercentRatio> Search4(int16_t iNhom1) const;
  RecordList<Find2Number> Search5() const;
  RecordList<Find2NumberB> Search6() const;
  RecordList<TQphysics> Search7(int16_t iNhom1, int16_t iNhom2) const;
  RecordList<TQphysics> Search8(int16_t iNhom1, std::string_view iNhom2) const;
  RecordList<Datastructure1> SearchTQhs(int16_t iNhom1, std::string_view iNhom2) const;
};

// One line of TQChart.gif.
struct ChartRecord {
  int16_t Kind = 0, Count = 0;
  std::string Content, Labels, Question1, Question2, Question3, Unit;
  int16_t MinValue = 0;
  int32_t MaxValue = 0;
};

// One line of TQMap.gif.
struct MapRecord {
  int16_t MapKind = 0;  // 0 world map, any other value the map of Vietnam
  std::string PlaceA, PlaceB;
  int32_t Distance = 0;  // km
  std::string Text;
};

// The record arrays are numbered from 1 like the file's lines: element 0 is no record, and
// records.size() - 1 is the count. A line with the wrong number of fields still takes its place
// as an empty record (Kind 0) and the reader says "ban ghi loi" once.
void ReadRecords10(std::string_view path, std::vector<ChartRecord>& records);
void ReadRecords5(std::string_view path, std::vector<MapRecord>& records);
// Keeps records 1 and up whose Kind equals level; level <= 0 says "Loi ban ghi" and keeps all.
void FilterRecordsByLevel(std::vector<ChartRecord>& records, int16_t level);

// The items of a file's text as sequential text input reads them (for tests and tools).
std::vector<std::string> ReadTextItems(std::string_view text);

// The parsing of the loaders above, on a file's bytes (TCVN3 text), with no file and no message
// (RecordParse.cpp). For kinds 0 to 7, DataSource::Init's records; any other kind gives none.
// badNumber: the number (from 1; 0 for none) of the first record left out for a field that is
// not a number (Init's message); wrongCount: of the first left out for holding wrongFields
// fields, not the kind's kindFields.
struct TemplateParse {
  RecordSet records;
  size_t badNumber = 0, wrongCount = 0, wrongFields = 0, kindFields = 0;
};
TemplateParse ParseTemplateRecords(std::string_view bytes, int kind);
// ReadRecords10's and ReadRecords5's records, element 0 first; wrongCount and badNumber say
// which of their messages is due (badNumber's first), as the number of the first such record
// (0 for none), with the fields of the first of the wrong count and the count wanted.
template <class Record>
struct RecordArrayParse {
  std::vector<Record> records;
  size_t wrongCount = 0, badNumber = 0, wrongFields = 0, kindFields = 0;
};
RecordArrayParse<ChartRecord> ParseChartRecords(std::string_view bytes);
RecordArrayParse<MapRecord> ParseMapRecords(std::string_view bytes);

}  // namespace ard
