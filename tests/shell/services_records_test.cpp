/*
 * Writes small TCVN3 record files into scratch folders, loads them through the record readers and
 * compares the fields, search results and messages with literals. DataSource::Init fills one
 * global set, gCurrentDataSet, and returns a reference to it, so a search sees whatever the latest
 * Init left there. The chart and map readers fill a vector of the caller's instead, in which
 * element 0 is a placeholder and record n stands at index n. A MessageCatcher has to exist before
 * the call that reports, or the text goes to a message box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/Driver.h"
#include "platform/text/Tcvn3.h"
#include "platform/ui/App.h"
#include "services_support.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Records.h"

namespace ard {
namespace {

using testsupport::MessageCatcher;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

// A template file as the program ships them: TCVN3 bytes, CRLF line ends.
std::string TemplateFile(const std::string& name, const std::vector<std::string>& utf8Lines) {
  // Each line is converted on its own and closed with CRLF, the last one included, so an empty
  // last line becomes a blank record. The name counts too, since messages quote it, as in "Lỗi
  // file ListTD.gif".
  std::string bytes;
  for (const std::string& line : utf8Lines) bytes += text::Utf8ToTcvn3(line) + "\r\n";
  const auto path = ScratchFolder("records-" + name) / name;
  WriteBytes(path, bytes);
  return path.string();
}

// Reduces a result list to its Content texts in list order, so one comparison checks both which
// records matched and in what order. T needs a Content member.
template <class T>
std::vector<std::string> ContentsOf(const RecordList<T>& list) {
  std::vector<std::string> out;
  for (const auto& r : list) out.push_back(r->Content);
  return out;
}

TEST(ServicesRecords, ItemsFollowTheCommaAndQuoteRules) {
  struct Case {
    std::string text;
    std::vector<std::string> items;
  };
  // A line end or a comma outside quotes closes an item, and blanks around it are trimmed. Quotes
  // protect a comma, and text between the closing quote and the next comma is lost, so the fourth
  // text gives two items. A blank line is an empty item, but the final line end adds none:
  // "x\r\n\r\n" gives two items, not three.
  const Case cases[] = {
      {"a|b|c\r\nd|e\r\n", {"a|b|c", "d|e"}},
      {"a|b,c|d\n", {"a|b", "c|d"}},
      {"   lead|x   \n", {"lead|x"}},
      {"\"one, two|x\" dropped,next\n", {"one, two|x", "next"}},
      {"x\r\n\r\n", {"x", ""}},
      {"no line end", {"no line end"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadTextItems(c.text), c.items) << c.text;
}

// The set is global and outlives ds, so a new DataSource alone would still search the records of
// the previous test. Emptying it on both sides also protects tests outside this fixture.
class DataSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { gCurrentDataSet.clear(); }
  void TearDown() override { gCurrentDataSet.clear(); }
  DataSource ds;
};

TEST_F(DataSourceTest, OneStepTemplatesLoadTrimmedAndDecoded) {
  MessageCatcher catcher;
  // A kind-1 record has ten fields, and the searches below look at the last three: a number, four
  // 0/1 flags and the datatype. The comma line falls apart into "comma|a" with two fields and
  // "b||||||2|0000|0" with nine, so both halves fail the count.
  const std::string file = TemplateFile("ContentQ.gif", {
      " An có <X> con gà+ Hoa có <Y> con gà. |\tAn có:\t| Hoa có: |Cả hai: ... <Ob>?|Số gà là:|||0|0001|1",
      "B|||||||2|0000|0",
      "C|||||||2|1111|3",
      "D|||||||2|0101|2",
      "E|||||||1|0101|2",
      "F|||||||2|0010|5",
      "too|few|fields",
      "comma|a, b||||||2|0000|0",  // a comma splits the line into two items, neither a record
  });
  const RecordSet& set = ds.Init(file, 1);
  EXPECT_TRUE(catcher.messages.empty());  // wrong field counts are left out silently
  ASSERT_EQ(set.size(), 6u);
  EXPECT_EQ(&set, &gCurrentDataSet);
  const auto* first = std::get_if<Datastructure1>(set[0].get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Content, "An có <X> con gà+ Hoa có <Y> con gà.");
  EXPECT_EQ(first->SLine1, "An có:");
  EXPECT_EQ(first->SLine2, "Hoa có:");
  EXPECT_EQ(first->Cate, "0001");
  EXPECT_EQ(first->datatype, 1);

  // The first argument must equal the eighth field, which leaves out E with 1. The second is an
  // upper limit on datatype: 3 admits B, C and D with 0, 3 and 2 but not F with 5, and -1 lifts
  // the limit.
  EXPECT_EQ(ContentsOf(ds.Search1(2, -1)), (std::vector<std::string>{"B", "C", "D", "F"}));
  EXPECT_EQ(ContentsOf(ds.Search1(2, 3)), (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_TRUE(ds.Search1(-1, -1).empty());
  EXPECT_TRUE(ds.Search1(-1, 3).empty());

  // A 1 in the mask asks for a 1 in the same place, so "0101" finds C with 1111 as well as D. A
  // mask of zeros is no wildcard and finds only B; the empty mask is the one that drops the test.
  EXPECT_EQ(ContentsOf(ds.SearchTQhs(2, "0101")), (std::vector<std::string>{"C", "D"}));
  EXPECT_EQ(ContentsOf(ds.SearchTQhs(2, "0000")), (std::vector<std::string>{"B"}));
  EXPECT_EQ(ContentsOf(ds.SearchTQhs(2, "")), (std::vector<std::string>{"B", "C", "D", "F"}));
  EXPECT_TRUE(ds.SearchTQhs(-1, "").empty());

  // A record with datatype 0 fits whatever type is asked for, so B turns up in both results. Here
  // -1 as first argument accepts any eighth field, whereas Search1 and SearchTQhs find nothing for
  // it.
  EXPECT_EQ(ContentsOf(ds.Search3(2, 2)), (std::vector<std::string>{"B", "D"}));
  EXPECT_EQ(ContentsOf(ds.Search3(-1, 1)), (std::vector<std::string>{first->Content, "B"}));

  // A kind outside 0 to 7 reads nothing and keeps the set.
  const std::string other = TemplateFile("other.gif", {"x|y|1|2"});
  EXPECT_EQ(&ds.Init(other, 9), &gCurrentDataSet);
  EXPECT_EQ(gCurrentDataSet.size(), 6u);
}

TEST_F(DataSourceTest, SearchesOfObjectsByGroupAndCategory) {
  ds.Init(TemplateFile("ListTD.gif", {"con gà|ga1.gif|60|1", "con gà|ga2.gif|60|1", "quả bóng|bong.gif|43|2",
                                      "bút|but.gif|60|3", "không nhóm|x.gif|0|0"}),
          0);
  const auto names = [](const RecordList<DataStructure>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r->FileAnh);
    return out;
  };
  // A second argument of 0 lifts the category test, which adds but.gif of category 3, and -3 lifts
  // it as well. The group has no such wildcard: 0 finds the record whose group is 0, and -1 finds
  // nothing.
  EXPECT_EQ(names(ds.Search(60, 1)), (std::vector<std::string>{"ga1.gif", "ga2.gif"}));
  EXPECT_EQ(names(ds.Search(60, 0)), (std::vector<std::string>{"ga1.gif", "ga2.gif", "but.gif"}));
  EXPECT_EQ(names(ds.Search(0, -3)), (std::vector<std::string>{"x.gif"}));
  EXPECT_TRUE(ds.Search(-1, 0).empty());
  EXPECT_TRUE(ds.Search(-1, 2).empty());
  EXPECT_EQ(ds.GetALL().size(), 5u);
  // Other classes are not found by the searches of one class.
  EXPECT_TRUE(ds.Search1(0, -1).empty());
  EXPECT_TRUE(ds.Search5().empty());
}

TEST_F(DataSourceTest, TwoStepSearchWithNoMatchSaysSoAndGoesOn) {
  MessageCatcher catcher;
  ds.Init(TemplateFile("debaitd2.gif", {"X cộng D|a|b|c|d|e|1|1|lít|2"}), 2);
  ASSERT_EQ(ds.Search2(1, 2).size(), 1u);
  EXPECT_EQ(ds.Search2(1, 2)[0]->Unit1, "lít");
  EXPECT_EQ(ds.Search2(1, 2)[0]->vType2, 1);
  EXPECT_TRUE(catcher.messages.empty());
  // Both calls miss and each reports once, so two equal messages are expected. The caller still
  // gets an empty list back and carries on.
  EXPECT_TRUE(ds.Search2(4, 3).empty());
  EXPECT_TRUE(ds.Search2(-1, 2).empty());
  EXPECT_EQ(catcher.messages, (std::vector<std::string>{
                                  "Du lieu da bi loi, ban co the cho dia vao cai dat lai de sua chua loi nay!",
                                  "Du lieu da bi loi, ban co the cho dia vao cai dat lai de sua chua loi nay!"}));
  catcher.messages.clear();
  EXPECT_TRUE(ds.Search2(-1, -1).empty());  // nothing is searched, nothing is said
  EXPECT_TRUE(catcher.messages.empty());
}

TEST_F(DataSourceTest, EveryKindFillsItsFieldsInFileOrder) {
  // Each Init replaces the set, so one kind is loaded and checked at a time. The texts differ from
  // field to field, which makes a swapped pair show up.
  ds.Init(TemplateFile("TQUnit.gif", {"C|SL|S1|S2|So|So2|U1|U2|2|3"}), 3);
  auto unit = ds.Search3(2, 3);
  ASSERT_EQ(unit.size(), 1u);
  EXPECT_EQ(unit[0]->Sline, "SL");
  EXPECT_EQ(unit[0]->SLine1, "S1");
  EXPECT_EQ(unit[0]->Solution2, "So2");
  EXPECT_EQ(unit[0]->Unit2, "U2");

  ds.Init(TemplateFile("TQPercent.gif", {"C|S|kg|10.5|2000|1|99|2", "D|S|kg|10|20|1|99|3"}), 4);
  // The last field selects the record: 2 takes C and leaves D with 3.
  auto percent = ds.Search4(2);
  ASSERT_EQ(percent.size(), 1u);
  EXPECT_DOUBLE_EQ(percent[0]->minA, 10.5);
  EXPECT_DOUBLE_EQ(percent[0]->MaxP, 99);
  EXPECT_TRUE(ds.Search4(-1).empty());

  ds.Init(TemplateFile("Find2Number_A.gif", {"C|x|y|u|10.5|11.5|2.5|8|9", "C|x|y|u|10.5|11.5|2.5|8"}), 5);
  auto sums = ds.Search5();
  ASSERT_EQ(sums.size(), 1u);  // the nine-field line is not a kind-5 record
  // Two halves are needed to prove the rule: 10.5 goes down to 10 and 11.5 up to 12, while
  // rounding halves up would give 11 and cutting off would give 11 for the second. MinB keeps its
  // fraction.
  EXPECT_EQ(sums[0]->minA, 10);  // whole numbers are rounded half to even
  EXPECT_EQ(sums[0]->MaxA, 12);
  EXPECT_DOUBLE_EQ(sums[0]->MinB, 2.5);
  EXPECT_TRUE(ds.Search6().empty());

  // Kind 6 takes the nine fields that kind 5 refused, the last being Ftype. Search5 and Search6
  // each find only their own kind.
  ds.Init(TemplateFile("Find2Number_B.gif", {"C|x|y|u|20|200|0|0|2"}), 6);
  ASSERT_EQ(ds.Search6().size(), 1u);
  EXPECT_EQ(ds.Search6()[0]->Ftype, 2);
  EXPECT_TRUE(ds.Search5().empty());

  ds.Init(TemplateFile("TQphysics1.gif", {"1|1|speed|s|6|2|60|400|30|60", "3|0|t0|s|6|2|1|2|3|4",
                                          "3|2|t2|s|6|2|1|2|3|4", "1|0|per hour|s|6|2|1|2|3|4"}),
          7);
  // Only -1 means any second field; -2 is compared as it stands and matches nothing. Search8 takes
  // that field as text.
  EXPECT_EQ(ContentsOf(ds.Search7(1, -1)), (std::vector<std::string>{"speed", "per hour"}));
  EXPECT_EQ(ContentsOf(ds.Search7(1, 0)), (std::vector<std::string>{"per hour"}));
  EXPECT_TRUE(ds.Search7(1, -2).empty());
  EXPECT_TRUE(ds.Search7(0, -1).empty());
  EXPECT_EQ(ContentsOf(ds.Search8(3, "2")), (std::vector<std::string>{"t2"}));
  const auto speed = ds.Search7(1, 1);
  ASSERT_EQ(speed.size(), 1u);
  EXPECT_EQ(speed[0]->l_level, 6);
  EXPECT_EQ(speed[0]->t_level, 2);
  EXPECT_EQ(speed[0]->minS, 60);
  EXPECT_EQ(speed[0]->MaxS, 400);
  EXPECT_EQ(speed[0]->Minv, 30);
  EXPECT_EQ(speed[0]->MaxV, 60);
}

TEST_F(DataSourceTest, ARecordOutlivesTheSetItCameFrom) {
  ds.Init(TemplateFile("keep.gif", {"con gà|ga.gif|60|1"}), 0);
  // The next Init replaces the set this list was taken from, so the list has to keep its records
  // alive itself; bare pointers would dangle when Name is read below.
  auto kept = ds.Search(60, 1);
  ds.Init(TemplateFile("next.gif", {"quả bóng|bong.gif|43|2"}), 0);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]->Name, "con gà");
}

TEST_F(DataSourceTest, AMissingOrMalformedFileGivesOneMessage) {
  MessageCatcher catcher;
  // A good record is loaded first, so that the empty set after the failed Init proves a clearing
  // and not just a set that was never filled.
  ds.Init(TemplateFile("stale.gif", {"con gà|ga.gif|60|1"}), 0);
  const RecordSet& missing = ds.Init("C:\\nowhere\\Common\\AnhDem\\50x50\\ContentQ.gif", 1);
  EXPECT_TRUE(missing.empty());  // no stale records of another file
  ASSERT_EQ(catcher.messages.size(), 1u);
  EXPECT_EQ(catcher.messages[0], FileMessage("C:\\nowhere\\Common\\AnhDem\\50x50\\ContentQ.gif", "Không tìm thấy thư mục",
                                             "Lỗi file ContentQ.gif. Bạn hãy gỡ chương trình đi rồi cài lại."));

  catcher.messages.clear();
  // The bad lines are the second with a word for a number, the third with an empty number and the
  // fourth with 99999, which its field does not take. Only the first of them is reported, counted
  // from 1.
  const std::string listTD = TemplateFile("ListTD.gif", {"con gà|ga.gif|60|1", "con vịt|vit.gif|sáu|1",
                                                             "quả bóng|bong.gif|43|", "con cá|ca.gif|99999|1",
                                                             "con thỏ|tho.gif|44|1"});
  const RecordSet& set = ds.Init(listTD, 0);
  EXPECT_EQ(set.size(), 2u);  // the three bad lines are left out
  EXPECT_EQ(catcher.messages, (std::vector<std::string>{FileMessage(listTD, "Bản ghi thứ 2 có trường không phải là số",
                                                                    "Lỗi file ListTD.gif. Bạn hãy gỡ chương trình đi rồi cài lại.")}));
}

// The kinds run 1, 2, 1 and the counts 3, 4, 5, equal to the number of labels joined by "+". As no
// count repeats, it tells which records a filter has kept.
std::vector<std::string> ChartLines() {
  return {"1|3|Số cây+ mỗi lớp|4A+4B+4C|Lớp <index1>?|<index1> và <index2>?|Cả ba?|cây|10|100",
          "2|4|Có <S> học sinh|a+b+c+d|q1|q2|q3|học sinh|40|1000",
          "1|5|C|a+b+c+d+e|q1|q2|q3|m|20|300"};
}

TEST(ServicesChartRecords, ReadAndFilteredByKind) {
  MessageCatcher catcher;
  std::vector<ChartRecord> records;
  ReadRecords10(TemplateFile("TQChart.gif", ChartLines()), records);
  EXPECT_TRUE(catcher.messages.empty());
  ASSERT_EQ(records.size(), 4u);  // element 0 is no record
  EXPECT_EQ(records[1].Count, 3);
  EXPECT_EQ(records[1].Content, "Số cây+ mỗi lớp");
  EXPECT_EQ(records[1].Labels, "4A+4B+4C");
  EXPECT_EQ(records[1].Unit, "cây");
  EXPECT_EQ(records[2].MinValue, 40);
  EXPECT_EQ(records[2].MaxValue, 1000);

  // Filters in place: the placeholder stays at 0 and the matches close up behind it in file order,
  // so the record with count 5 moves from index 3 to 2.
  FilterRecordsByLevel(records, 1);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].Count, 3);
  EXPECT_EQ(records[2].Count, 5);

  // Level 0 is refused with a message and leaves the vector as it was.
  FilterRecordsByLevel(records, 0);
  EXPECT_EQ(catcher.messages, (std::vector<std::string>{"Loi ban ghi"}));
  EXPECT_EQ(records.size(), 3u);

  // The vector now holds only kind 1, so asking for 2 empties it down to the placeholder. Getting
  // kind 2 back takes a new read.
  FilterRecordsByLevel(records, 2);
  EXPECT_EQ(records.size(), 1u);  // none matched
}

TEST(ServicesChartRecords, BadLinesKeepTheirPlaceAsEmptyRecordsWithOneMessage) {
  MessageCatcher catcher;
  std::vector<std::string> lines = ChartLines();
  lines.insert(lines.begin() + 1, "1|3|a, b|x|q|q|q|u|1|2");  // a comma splits the line into two items
  lines.push_back("");                                       // a blank line at the end
  std::vector<ChartRecord> records;
  const std::string chart = TemplateFile("TQChart.gif", lines);
  ReadRecords10(chart, records);
  EXPECT_EQ(catcher.messages,
            (std::vector<std::string>{FileMessage(chart, "Bản ghi thứ 2 có 3 trường, cần 10 trường", "ban ghi loi")}));
  // The placeholder plus six items: a good one, the halves "1|3|a" and "b|x|...", two good ones
  // and the blank. Kind 0 marks the empty ones, and only the first bad item, with its 3 fields, is
  // reported.
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[2].Kind, 0);
  EXPECT_EQ(records[3].Kind, 0);
  EXPECT_EQ(records[4].Kind, 2);
  EXPECT_EQ(records[6].Kind, 0);

  catcher.messages.clear();
  // The vector still holds the seven elements of the last read; a missing file must bring it down
  // to the placeholder alone.
  ReadRecords10("/no/such/TQChart.gif", records);
  EXPECT_EQ(records.size(), 1u);
  EXPECT_EQ(catcher.messages,
            (std::vector<std::string>{FileMessage("/no/such/TQChart.gif", "Không tìm thấy thư mục",
                                                  "Lỗi file TQChart.gif. Bạn hãy gỡ chương trình đi rồi cài lại.")}));
}

TEST(ServicesMapRecords, ReadWithTheirDistances) {
  MessageCatcher catcher;
  std::vector<MapRecord> records;
  const std::string map = TemplateFile("TQMap.gif", {"1|Hà Nội|Huế|660|đường bộ", "0|Hà Nội|Băng Cốc|1000|chim bay",
                                                     "1|A|B|xa|?"});
  // One bad number blanks the whole record, readable places included. MapKind 0 is a valid kind,
  // as the second line shows, so it does not mark an empty record the way Kind 0 does for charts.
  ReadRecords5(map, records);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1].PlaceB, "Huế");
  EXPECT_EQ(records[1].Distance, 660);
  EXPECT_EQ(records[2].MapKind, 0);
  EXPECT_EQ(records[3].Distance, 0);  // not a number: an empty record in its place
  EXPECT_EQ(records[3].PlaceA, "");
  EXPECT_EQ(catcher.messages,
            (std::vector<std::string>{FileMessage(map, "Bản ghi thứ 3 có trường không phải là số",
                                                  "Lỗi file TQMap.gif. Bạn hãy gỡ chương trình đi rồi cài lại.")}));
}

TEST(ServicesRecords, MessagesGoToTheMessageBoxUnlessCaught) {
  testing::Driver driver;
  // The answer is set before Init because the box comes up inside that call.
  driver.AnswerMsgBox(ui::vbOK);
  DataSource ds;
  ds.Init("/no/such/data.gif", 0);
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].prompt, FileMessage("/no/such/data.gif", "Không tìm thấy thư mục",
                                                          "Lỗi file data.gif. Bạn hãy gỡ chương trình đi rồi cài lại."));
  // A plain TEST has no fixture to empty the shared set, so it does so itself.
  gCurrentDataSet.clear();
}

}  // namespace
}  // namespace ard
