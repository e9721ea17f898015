// The template record files the program ships: TCVN3 text that parses without a message, and
// records whose numbers keep the rules of the generators and screens that read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "platform/text/Tcvn3.h"
#include "services_support.h"
#include "shell/services/Records.h"

namespace ard {
namespace {

using testsupport::AppPathScope;
using testsupport::MessageCatcher;

struct ShippedFile {
  std::string_view path;
  int kind;  // DataSource kind, or -1 for the chart file and -2 for the map file
};

const ShippedFile kShipped[] = {
    {templates::kObjects, 0},       {templates::kGoods, 0},         {templates::kSolids, 0},
    {templates::kOneStep, 1},       {templates::kTwoStep, 2},       {templates::kUnitRate, 3},
    {templates::kPercent, 4},       {templates::kSumDifference, 5}, {templates::kSumRatio, 6},
    {templates::kDifferenceRatio, 6}, {templates::kMotion, 7},      {templates::kCharts, -1},
    {templates::kMaps, -2},
};

class ShippedData : public ::testing::Test {
 protected:
  ShippedData() : scope_(ARDELUNE_APP_DIR) {}
  void TearDown() override { gCurrentDataSet.clear(); }

  static std::string Bytes(std::string_view path) {
    auto bytes = files::ReadFile(files::AppFile(path));
    EXPECT_TRUE(bytes) << path;
    return bytes.value_or("");
  }
  template <class T>
  RecordList<T> All(std::string_view path, int kind) {
    MessageCatcher catcher;
    ds_.Init(files::AppFile(path).string(), kind);
    EXPECT_TRUE(catcher.messages.empty()) << path;
    RecordList<T> out;
    for (const auto& p : gCurrentDataSet)
      if (const T* r = std::get_if<T>(p.get())) out.emplace_back(p, r);
    return out;
  }

  AppPathScope scope_;
  DataSource ds_;
};

// The placeholders "<...>" of a text.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> out;
  for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
    const size_t close = text.find('>', open);
    if (close == std::string::npos) break;
    out.insert(text.substr(open, close - open + 1));
  }
  return out;
}

bool Has(const std::string& text, std::string_view token) { return text.find(token) != std::string::npos; }

TEST_F(ShippedData, FilesAreTcvn3TextOfOneRecordALine) {
  for (const ShippedFile& f : kShipped) {
    const std::string bytes = Bytes(f.path);
    ASSERT_FALSE(bytes.empty()) << f.path;
    EXPECT_EQ(text::Utf8ToTcvn3(text::Tcvn3ToUtf8(bytes)), bytes) << f.path;
    size_t lines = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (b == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << f.path << " byte " << i;
        ++lines;
        continue;
      }
      if (b == '\r') continue;
      EXPECT_GE(b, 0x20) << f.path << " byte " << i;  // no tabs or other control codes
      EXPECT_NE(b, ',') << f.path << " byte " << i;   // a comma would split the record
      EXPECT_NE(b, '"') << f.path << " byte " << i;
      if (b >= 0x80) {
        // A Vietnamese letter of VN3, never one of its free bytes.
        const char32_t cp = text::Tcvn3ByteToCodePoint(b);
        EXPECT_TRUE(cp >= 0xC0 && cp < 0xF700) << f.path << " byte " << i << " is 0x" << std::hex << int(b);
      }
    }
    EXPECT_EQ(bytes.back(), '\n') << f.path;
    EXPECT_GE(lines, 20u) << f.path;
    EXPECT_EQ(bytes.find("\r\n\r\n"), std::string::npos) << f.path << " has a blank line";
  }
}

TEST_F(ShippedData, EveryLineIsARecordAndNothingIsSaid) {
  for (const ShippedFile& f : kShipped) {
    const std::string bytes = Bytes(f.path);
    const size_t lines = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    MessageCatcher catcher;
    if (f.kind >= 0) {
      EXPECT_EQ(ds_.Init(files::AppFile(f.path).string(), f.kind).size(), lines) << f.path;
    } else if (f.kind == -1) {
      std::vector<ChartRecord> charts;
      ReadRecords10(files::AppFile(f.path).string(), charts);
      EXPECT_EQ(charts.size(), lines + 1) << f.path;
    } else {
      std::vector<MapRecord> maps;
      ReadRecords5(files::AppFile(f.path).string(), maps);
      EXPECT_EQ(maps.size(), lines + 1) << f.path;
    }
    EXPECT_TRUE(catcher.messages.empty()) << f.path << ": " << (catcher.messages.empty() ? "" : catcher.messages[0]);
  }
}

TEST_F(ShippedData, FilesAreFoundUnderEveryNameTheScreensUse) {
  for (std::string_view name : {"\\Common\\AnhDem\\50x50\\Listtd.gif", "\\Common\\AnhDem\\50x50\\contentq.gif",
                                "\\common\\khac\\TienVN\\data.gif", "\\common\\khac\\tienvn\\data.gif",
                                "\\common\\khac\\hinh\\htruhcau.gif", "\\Common\\khac\\hinh\\htruhcau.gif"})
    EXPECT_TRUE(files::FileExists(files::AppFile(name))) << name;
}

TEST_F(ShippedData, ObjectsCoverEveryKindOfTheirGroup) {
  const std::map<int, std::vector<int>> kinds = {
      {1, {60, 41, 42, 44, 68, 315, 219, 223}},
      {2, {43, 57, 49, 410, 141, 142, 143, 144, 145, 146, 147, 148}},
      {3, {412, 413, 414, 420, 321, 224, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135}},
      {4, {46, 411, 217, 218, 222, 136, 137, 138, 139, 140, 255}},
  };
  All<DataStructure>(templates::kObjects, 0);
  for (const auto& [group, list] : kinds) {
    for (int kind : list) {
      const auto found = ds_.Search(static_cast<int16_t>(kind), static_cast<int16_t>(group));
      ASSERT_FALSE(found.empty()) << "object " << kind << " of group " << group;
      for (const auto& r : found) {
        EXPECT_EQ(r->Name, found[0]->Name) << "one word for every picture of object " << kind;
        EXPECT_TRUE(r->FileAnh.ends_with(".gif")) << r->FileAnh;
      }
    }
  }
}

TEST_F(ShippedData, GoodsFillEveryLevelAndGroup) {
  All<DataStructure>(templates::kGoods, 0);
  for (int16_t level = 1; level <= 3; ++level)
    for (int16_t group = 1; group <= 3; ++group)
      // Five goods a side at most, and the shopping screen never draws the first of a list.
      EXPECT_GE(ds_.Search(level, group).size(), 6u) << "level " << level << " group " << group;
}

TEST_F(ShippedData, SolidsHaveEnoughOfEachFamily) {
  const auto all = All<DataStructure>(templates::kSolids, 0);
  for (int16_t family = 1; family <= 2; ++family) {
    const auto records = ds_.Search(family, 0);
    EXPECT_GE(records.size(), 5u);
    const auto shaped = std::count_if(records.begin(), records.end(), [](const auto& r) { return r->Category == 0; });
    EXPECT_GE(shaped, 1);
    EXPECT_GE(static_cast<long>(records.size()) - shaped, 1);
  }
  EXPECT_EQ(all.size(), ds_.Search(1, 0).size() + ds_.Search(2, 0).size());
}

TEST_F(ShippedData, OneStepTemplatesFitTheirOperation) {
  const std::set<std::string> masks = {"1111", "0111", "0011", "0001", "0110", "0010", "0100", "1000", "0000"};
  for (const auto& r : All<Datastructure1>(templates::kOneStep, 1)) {
    SCOPED_TRACE(r->Content);
    ASSERT_TRUE(r->vtype >= 0 && r->vtype <= 3);
    EXPECT_TRUE(r->datatype >= 1 && r->datatype <= 3);
    EXPECT_TRUE(masks.count(r->Cate));
    const bool additive = r->vtype <= 1;
    std::set<std::string> allowed = {"<X>", additive ? "<Y>" : "<p>"};
    if (r->Cate != "0000") allowed.insert("<Ob>");
    EXPECT_TRUE(Has(r->Content, "<X>"));
    EXPECT_TRUE(Has(r->Content, additive ? "<Y>" : "<p>"));
    EXPECT_EQ(Has(r->Content, "<Ob>"), r->Cate != "0000");
    for (const std::string* t : {&r->Content, &r->Sline, &r->Solution})
      for (const std::string& p : Placeholders(*t)) EXPECT_TRUE(allowed.count(p)) << p;
    // The summary captions are shown as written: no placeholder there.
    EXPECT_TRUE(Placeholders(r->SLine1).empty());
    EXPECT_TRUE(Placeholders(r->SLine2).empty());
    if (r->Cate == "0000") {
      EXPECT_FALSE(r->Unit1.empty());
    } else {
      EXPECT_TRUE(r->Unit1.empty() && r->Unit2.empty());
    }
    // The picture screen shows two summary lines for additions and subtractions.
    if (additive) { EXPECT_FALSE(r->SLine2.empty()); }
  }
  // The four-operation screen's limits and the picture screen's groups.
  for (int16_t op = 0; op <= 1; ++op) EXPECT_FALSE(ds_.Search1(op, 2).empty()) << op;
  for (int16_t op = 0; op <= 3; ++op) EXPECT_FALSE(ds_.Search1(op, 3).empty()) << op;
  for (int16_t op = 0; op <= 1; ++op)
    for (const char* mask : {"0001", "0010", "0100", "1000"}) EXPECT_FALSE(ds_.SearchTQhs(op, mask).empty()) << op << mask;
}

TEST_F(ShippedData, TwoStepTemplatesNeverGoBelowZero) {
  // Step 1 makes Y from X and D; step 2 adds Y to X or takes it from X, which only a smaller Y
  // (a subtraction or a division in step 1) allows.
  const std::set<std::pair<int, int>> sound = {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {4, 1}, {4, 2}};
  for (const auto& r : All<Datastructure1>(templates::kTwoStep, 2)) {
    SCOPED_TRACE(r->Content);
    EXPECT_TRUE(sound.count({r->vtype, r->vType2}));
    EXPECT_TRUE(r->datatype >= 1 && r->datatype <= 3);
    EXPECT_TRUE(Has(r->Content, "<X>") && Has(r->Content, "<D>"));
    for (const std::string& p : Placeholders(r->Content)) EXPECT_TRUE(p == "<X>" || p == "<D>") << p;
    EXPECT_FALSE(r->Unit1.empty());
    EXPECT_FALSE(r->Solution.empty() || r->Solution2.empty());
  }
  MessageCatcher catcher;
  for (int16_t op = 1; op <= 4; ++op) EXPECT_FALSE(ds_.Search2(op, 2).empty()) << op;
  EXPECT_TRUE(catcher.messages.empty());
}

TEST_F(ShippedData, UnitRateTemplatesHoldTheMarkersOfTheirKind) {
  for (const auto& r : All<Datastructure1>(templates::kUnitRate, 3)) {
    SCOPED_TRACE(r->Content);
    ASSERT_TRUE(r->vtype == 1 || r->vtype == 2);
    EXPECT_TRUE(r->datatype >= 1 && r->datatype <= 3);
    const bool multiplying = r->vtype == 1;
    const std::set<std::string> content = multiplying ? std::set<std::string>{"<X>", "<p>", "<q>"}
                                                       : std::set<std::string>{"<X>", "<p>", "<Y>"};
    EXPECT_EQ(Placeholders(r->Content), content);
    for (const std::string& p : Placeholders(r->Solution2)) EXPECT_EQ(p, multiplying ? "<q>" : "<Y>");
    for (const std::string* line : {&r->Sline, &r->SLine1, &r->SLine2, &r->Solution})
      EXPECT_TRUE(Placeholders(*line).empty()) << *line;
    EXPECT_FALSE(r->Unit1.empty() || r->Unit2.empty());
  }
  EXPECT_FALSE(ds_.Search3(1, 2).empty());
  EXPECT_FALSE(ds_.Search3(2, 2).empty());
}

TEST_F(ShippedData, PercentRangesKeepTheAmountAndThePercentInBounds) {
  for (const auto& r : All<PercentRatio>(templates::kPercent, 4)) {
    SCOPED_TRACE(r->Content);
    ASSERT_TRUE(r->TypeQ >= 1 && r->TypeQ <= 3);
    // The amount is drawn as a multiple of a step of up to 10^4 (2^d 5^f with d, f up to 4),
    // so the range must hold such a multiple; the percentage then stays at most 100.
    EXPECT_GE(r->minA, 1);
    EXPECT_GE(r->MaxA, std::max(10000.0, 2 * r->minA));
    EXPECT_GE(r->MinP, 1);
    EXPECT_LE(r->MinP, r->MaxP);
    EXPECT_LE(r->MaxP, 100);
    EXPECT_TRUE(r->MinP == 1 || r->MinP + r->MaxP <= 100);
    const std::set<std::string> expected = r->TypeQ == 1   ? std::set<std::string>{"<A>", "<B>"}
                                           : r->TypeQ == 2 ? std::set<std::string>{"<A>", "<P>"}
                                                           : std::set<std::string>{"<B>", "<P>"};
    EXPECT_EQ(Placeholders(r->Content), expected);
    if (r->TypeQ == 1) { EXPECT_EQ(r->Unit, "%"); }
    EXPECT_FALSE(r->Solution.empty() || r->Unit.empty());
  }
  for (int16_t kind = 1; kind <= 3; ++kind) EXPECT_FALSE(ds_.Search4(kind).empty()) << kind;
}

TEST_F(ShippedData, SumAndDifferenceRangesLeaveBothNumbersPositive) {
  for (const auto& r : All<Find2Number>(templates::kSumDifference, 5)) {
    SCOPED_TRACE(r->Content);
    EXPECT_GE(r->minA, 1);
    EXPECT_LE(r->minA, r->MaxA);
    // The difference is drawn up to the sum less 2 and at least MinB (lowered by one for parity):
    // from 2 on, neither number is 0 and the larger stays larger.
    EXPECT_GE(r->MinB, 2);
    EXPECT_LE(r->MinB, r->MaxB);
    EXPECT_LE(r->MaxB, r->minA - 2);
    EXPECT_EQ(Placeholders(r->Content), (std::set<std::string>{"<A>", "<B>"}));
    EXPECT_FALSE(r->X_unit.empty() || r->Y_unit.empty());
  }
}

TEST_F(ShippedData, RatioTemplatesHaveRoomForAMultipleOfThePartCount) {
  for (auto [path, difference] : {std::pair{templates::kSumRatio, false}, std::pair{templates::kDifferenceRatio, true}}) {
    for (const auto& r : All<Find2NumberB>(path, 6)) {
      SCOPED_TRACE(r->Content);
      // The part count is at most MaxA / 2, so a range as wide as its lower end always holds a
      // multiple of it.
      EXPECT_GE(r->minA, 4);
      EXPECT_GE(r->MaxA, 2 * r->minA);
      EXPECT_EQ(Placeholders(r->Content), (std::set<std::string>{"<A>", "<m>", "<n>"}));
      EXPECT_FALSE(r->X_unit.empty() || r->Y_unit.empty());
      // A difference problem names its larger number first (X_unit), so it fixes which term is
      // the larger: 1 the first, 2 the second.
      if (difference) {
        EXPECT_TRUE(r->Ftype == 1 || r->Ftype == 2);
      } else {
        EXPECT_TRUE(r->Ftype >= 0 && r->Ftype <= 2);
      }
    }
  }
}

TEST_F(ShippedData, MotionRangesGiveAWholeTimeAtEveryLevel) {
  std::set<std::pair<int, int>> seen;
  for (const auto& r : All<TQphysics>(templates::kMotion, 7)) {
    SCOPED_TRACE(r->Content);
    ASSERT_TRUE(r->TQType >= 1 && r->TQType <= 3);
    seen.insert({r->TQType, r->TQType == 3 ? r->SubType : 0});
    EXPECT_TRUE(r->l_level >= 0 && r->l_level <= 6);
    EXPECT_TRUE(r->t_level >= 0 && r->t_level <= 2);
    EXPECT_GE(r->Minv, 1);
    EXPECT_LE(r->Minv, r->MaxV);
    EXPECT_GE(r->minS, 1);
    // Every whole speed up to MaxV has a whole time t with minS <= speed x t <= MaxS.
    EXPECT_GE(r->MaxS - r->minS, r->MaxV);
    const std::set<std::string> expected = r->TQType == 1   ? std::set<std::string>{"<S>", "<t>"}
                                           : r->TQType == 2 ? std::set<std::string>{"<V>", "<t>"}
                                                            : std::set<std::string>{"<S>", "<V>"};
    EXPECT_EQ(Placeholders(r->Content), expected);
    if (r->TQType == 3 && r->SubType == 1) {
      // At least 60 of the smaller unit, and a larger unit to turn them into.
      EXPECT_LE(r->t_level, 1);
      EXPECT_LE(60 * r->Minv, r->MaxS);
    }
    if (r->TQType == 3 && r->SubType == 2) {
      // Minutes of an hour: the speed a multiple of 2 or 3 that is never 0, and at least one
      // step of minutes in the shortest distance.
      EXPECT_EQ(r->t_level, 2);
      EXPECT_GE(r->Minv, 3);
      EXPECT_GE(60 * r->minS, 3 * (r->MaxV + 2));
    }
    if (r->TQType == 3) { EXPECT_TRUE(r->SubType >= 0 && r->SubType <= 2); }
  }
  for (std::pair<int, int> need : {std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 0}, std::pair{3, 1}, std::pair{3, 2}})
    EXPECT_TRUE(seen.count(need)) << need.first << "/" << need.second;
}

TEST_F(ShippedData, ChartsHaveAsManyNamesAsColumns) {
  std::vector<ChartRecord> charts;
  ReadRecords10(files::AppFile(templates::kCharts).string(), charts);
  int bars = 0, pies = 0;
  for (size_t i = 1; i < charts.size(); ++i) {
    const ChartRecord& r = charts[i];
    SCOPED_TRACE(r.Content);
    ASSERT_TRUE(r.Kind == 1 || r.Kind == 2);
    (r.Kind == 1 ? bars : pies) += 1;
    const auto names = text::Split(r.Labels, "+");
    EXPECT_TRUE(r.Count >= 3 && r.Count <= 5);
    EXPECT_EQ(names.size(), static_cast<size_t>(r.Count));
    for (const std::string& n : names) EXPECT_FALSE(text::Trim(n).empty());
    EXPECT_EQ(Placeholders(r.Question1), (std::set<std::string>{"<index1>"}));
    EXPECT_EQ(Placeholders(r.Question2), (std::set<std::string>{"<index1>", "<index2>"}));
    EXPECT_TRUE(Placeholders(r.Question3).empty());
    EXPECT_EQ(Placeholders(r.Content), r.Kind == 2 ? std::set<std::string>{"<S>"} : std::set<std::string>{});
    EXPECT_GE(r.MinValue, 1);
    EXPECT_LE(r.MinValue, r.MaxValue);
    if (r.Kind == 2) {
      // The pie total is an odd number times a power of 2 or 5 of at least 8 or 25: the range must
      // hold one of each form.
      EXPECT_GE(r.MaxValue, 25);
      EXPECT_GE(r.MaxValue, 10 * r.MinValue);
    }
    // Every value and the sum of five fit the seven-character answer box.
    EXPECT_LE(5 * static_cast<int64_t>(r.MaxValue), 9999999);
  }
  EXPECT_GE(bars, 10);
  EXPECT_GE(pies, 10);
}

TEST_F(ShippedData, MapDistancesCanBeDrawnAtEveryMapUnit) {
  std::vector<MapRecord> maps;
  ReadRecords5(files::AppFile(templates::kMaps).string(), maps);
  std::set<int> kinds;
  for (size_t i = 1; i < maps.size(); ++i) {
    const MapRecord& r = maps[i];
    SCOPED_TRACE(r.PlaceA + " - " + r.PlaceB);
    kinds.insert(r.MapKind == 0 ? 0 : 1);
    EXPECT_NE(r.PlaceA, r.PlaceB);
    // The scale is a divisor d <= 100 of the distance whose map length distance / d is at most
    // 50 units; the distance is counted as a 16-bit number.
    ASSERT_TRUE(r.Distance >= 1 && r.Distance <= 32767);
    bool divisor = false;
    for (int d = 1; d <= 100; ++d) divisor = divisor || (r.Distance % d == 0 && r.Distance / d <= 50);
    EXPECT_TRUE(divisor) << r.Distance;
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1}));
}

}  // namespace
}  // namespace ard
