// The teacher menu's item lists: the counts and marks of the whole table, its agreement with the
// action table, the sub-menu lookup, and the rows whose exact text matters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dispatch/ActionTable.h"
#include "menus/MenuTables.h"
#include "platform/text/Tcvn3.h"
#include "platform/text/Utf8.h"

namespace ard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the rows, so that ElementsAre checks the sequence as well as the codes.
std::vector<std::string> Codes(const std::vector<SubMenuItem>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.SubCode);
  return out;
}

// Turns a list's name into the name the lookup expects by replacing its first nine characters:
// "SubMenuOf2105" becomes "mnuOf2105". A name shorter than the prefix makes substr throw.
std::string SubName(const std::string& listName) { return "mnuOf" + listName.substr(std::string("SubMenuOf").size()); }

// Matching the result against an empty list, rather than testing a flag, makes a failure print the
// faults found.
TEST(MenuTables, TheTableReadsWithoutFaults) { EXPECT_THAT(CheckMenuTables(), IsEmpty()); }

TEST(MenuTables, ListAndRowCountsAreTheCatalogues) {
  const auto mains = MenuListNames();
  size_t mainRows = 0, subRows = 0, subMenuRows = 0, mainDetails = 0, subDetails = 0;
  size_t longest = 0;
  for (const auto& name : mains) {
    const auto rows = MenuList(name);
    // An assertion, so an empty list ends the test here under its own name instead of showing up
    // later as a wrong total.
    ASSERT_GE(rows.size(), 1u) << name;
    longest = std::max(longest, rows.size());
    mainRows += rows.size();
    for (const auto& r : rows) {
      // The comparison yields true or false, which adds 1 or 0 to the count.
      subMenuRows += !r.SubMenuName.empty();
      mainDetails += !r.Detail.empty();
    }
  }
  EXPECT_EQ(mains.size(), 203u);
  EXPECT_EQ(mainRows, 598u);
  EXPECT_EQ(longest, 8u);
  // Names a list that reaches the maximum of 8, so the longest menu is tied to a known list and
  // not just to a number.
  EXPECT_EQ(MenuList("MenuReviewGrade5Term2Part1").size(), 8u);
  EXPECT_EQ(subMenuRows, 107u);
  EXPECT_EQ(mainDetails, 25u + 32u);

  std::map<size_t, int> sizes;
  const auto subs = SubMenuListNames();
  for (const auto& name : subs) {
    const auto rows = GetSubMenuItems(SubName(name));
    // Builds a histogram: the key is the number of rows and the value is how many sub-menus have
    // that many.
    ++sizes[rows.size()];
    subRows += rows.size();
    for (const auto& r : rows) subDetails += !r.Detail.empty();
  }
  EXPECT_EQ(subs.size(), 107u);
  EXPECT_EQ(subRows, 418u);
  // The histogram agrees with the two totals above: 19 + 33 + 33 + 10 + 1 + 3 + 8 = 107 lists, and
  // 38 + 99 + 132 + 50 + 6 + 21 + 72 = 418 rows. A change to one sub-menu's length therefore means
  // editing this line and the row total together.
  EXPECT_EQ(sizes, (std::map<size_t, int>{{2, 19}, {3, 33}, {4, 33}, {5, 10}, {6, 1}, {7, 3}, {9, 8}}));
  EXPECT_EQ(subDetails, 14u + 7u * 3u);
}

TEST(MenuTables, EveryRowRunsAnActionExceptTheRowsThatOnlyNameTheirSubMenu) {
  // Main-row codes for which FindAction finds nothing. The set is compared for equality, so the
  // test fails when another code lacks an action and also when one of these gains one.
  const std::set<std::string> onlyNames = {
      "2105c", "2105", "2106d", "2106", "2201", "2203", "3107", "3108", "3109", "3112", "3117", "3118",
      "3230", "3208", "3217", "3218", "3219",  // grades 1 to 3
      "4201a", "4202a", "4205", "4206", "4207", "4208", "4215", "N5109", "N5110", "5101", "5102", "5103",
      "5110", "5110a", "5110b", "5112", "5112a", "5112b", "5112c"};  // grades 4 and 5
  std::set<std::string> unknown;
  std::map<std::string, int> listsOfCode;
  for (const auto& name : MenuListNames()) {
    std::set<std::string> inList;
    for (const auto& r : MenuList(name)) {
      // insert reports false for a code already in the set, which catches a repeat within one
      // list. Repeats across lists are counted separately in listsOfCode.
      EXPECT_TRUE(inList.insert(r.Code).second) << name << " holds " << r.Code << " twice";
      ++listsOfCode[r.Code];
      if (!FindAction(r.Code)) unknown.insert(r.Code);
    }
  }
  EXPECT_EQ(unknown, onlyNames);
  for (const auto& [code, n] : listsOfCode) {
    // These two codes each stand in two lists, so they are left out of the once-only check and
    // given their own count below.
    if (code != "FFX2201" && code != "FFX2202") {
      EXPECT_EQ(n, 1) << code;
    }
  }
  // Indexing a map adds a missing key with 0, so a code that has disappeared fails here as 0
  // against 2.
  EXPECT_EQ(listsOfCode["FFX2201"], 2);
  EXPECT_EQ(listsOfCode["FFX2202"], 2);

  for (const auto& name : SubMenuListNames()) {
    std::set<std::string> inList;
    for (const auto& r : GetSubMenuItems(SubName(name))) {
      // Sub-menu rows have no exceptions: each must find an action.
      EXPECT_NE(FindAction(r.SubCode), nullptr) << name << ": " << r.SubCode;
      EXPECT_TRUE(inList.insert(r.SubCode).second) << name << " holds " << r.SubCode << " twice";
    }
  }
}

TEST(MenuTables, EverySubMenuNameResolvesAndEveryListIsReached) {
  // A multiset keeps repeats, so two rows naming the same sub-menu would give a count of 2 against
  // 1 and fail the comparison at the end.
  std::multiset<std::string> named;
  for (const auto& name : MenuListNames())
    for (const auto& r : MenuList(name)) {
      if (r.SubMenuName.empty()) continue;
      EXPECT_EQ(r.SubMenuName, "mnuOf" + r.Code);
      EXPECT_FALSE(GetSubMenuItems(r.SubMenuName).empty()) << r.SubMenuName;
      named.insert(r.SubMenuName);
    }
  std::multiset<std::string> answered;
  for (const auto& name : SubMenuListNames()) answered.insert(SubName(name));
  // Equality covers both directions: no row names a list that is absent, and no list is left
  // without a row that opens it.
  EXPECT_EQ(named, answered);
}

TEST(MenuTables, CaptionsAreSetAndFitTheProgramsCharacterSet) {
  // Converts each text from UTF-8 to TCVN3, the 8-bit Vietnamese encoding, and back. A character
  // that does not survive the trip makes the result differ from the original. An empty detail is
  // accepted, an empty caption is not.
  auto check = [](const std::string& where, const std::string& caption, const std::string& detail) {
    EXPECT_FALSE(caption.empty()) << where;
    for (const std::string& t : {caption, detail})
      EXPECT_EQ(text::Tcvn3ToUtf8(text::Utf8ToTcvn3(t)), t) << where << ": " << t;
  };
  for (const auto& name : MenuListNames())
    for (const auto& r : MenuList(name)) check(name + " " + r.Code, r.Caption, r.Detail);
  for (const auto& name : SubMenuListNames())
    for (const auto& r : GetSubMenuItems(SubName(name))) check(name + " " + r.SubCode, r.Caption, r.Detail);
}

TEST(MenuTables, TheLookupComparesTheWholeNameExactly) {
  const auto rows = GetSubMenuItems("mnuOf2105");
  // The order is the table's own and not alphabetical: 2105d comes before 2105b.
  EXPECT_THAT(Codes(rows), ElementsAre("2105a", "2105d", "2105b"));
  for (const auto& r : rows) EXPECT_EQ(r.Detail, "");
  // Near misses: other letter case, a trailing space, a missing prefix, an empty name and the
  // list's own name. Each gives an empty result, not the closest match.
  for (const char* name : {"MNUOF2105", "mnuof2105", "mnuOf2105 ", "2105", "", "SubMenuOf2105"})
    EXPECT_THAT(GetSubMenuItems(name), IsEmpty()) << '"' << name << '"';
  EXPECT_THAT(Codes(GetSubMenuItems("mnuOf3108")), ElementsAre("3108a", "3108b", "3108c"));
  EXPECT_THAT(Codes(GetSubMenuItems("mnuOf3208")), ElementsAre("3208a", "3208b"));
  // A sub-menu's rows need not share its code: the list of M5115 also holds FCU5109 and FCU5110.
  EXPECT_THAT(Codes(GetSubMenuItems("mnuOfM5115")), ElementsAre("M5115", "FCU5109", "FCU5110"));
  EXPECT_THAT(Codes(GetSubMenuItems("mnuOf2105c")),
              ElementsAre("2105c9", "2105c8", "2105c7", "2105c6", "2105c5", "2105c4", "2105c3", "2105c2", "2105c1"));
  EXPECT_THAT(Codes(GetSubMenuItems("mnuOf3109")), ElementsAre("31096", "31097", "31098", "31099", "31090"));
  EXPECT_EQ(GetSubMenuItems("mnuOf3112").back().Caption, "Bảng chia 10");
  EXPECT_EQ(GetSubMenuItems("mnuOf4201a").back().Caption, "Phạm vi 10000");
  // An unknown main list gives an empty result too, so a caller cannot tell a misspelt name from a
  // list without rows.
  EXPECT_THAT(MenuList("NoSuchList"), IsEmpty());
}

TEST(MenuTables, RowsWhoseTextMatters) {
  const auto a = GetSubMenuItems("mnuOf5112a");
  const auto c = GetSubMenuItems("mnuOf5112c");
  // The last rows of the two lists share a caption, so their codes are what tells them apart.
  EXPECT_EQ(a.back().SubCode, "5112a4");
  EXPECT_EQ(c.back().SubCode, "5112c0");
  EXPECT_EQ(a.back().Caption, "Trường hợp tổng quát");
  EXPECT_EQ(c.back().Caption, "Trường hợp tổng quát");
  EXPECT_EQ(a[1].Detail, "Trường hợp: số chia, số bị chia nhỏ, thương số bất kỳ");

  const auto ha = GetSubMenuItems("mnuOfM5116");
  EXPECT_EQ(ha[1].SubCode, "FTU5111");
  EXPECT_EQ(ha[1].Caption, "Các phép toán cộng, trừ" + std::string(33, ' '));
  // 23 visible characters plus 33 trailing spaces make 56. Code points are counted because
  // accented letters take more than one byte in UTF-8.
  EXPECT_EQ(text::CodePointCount(ha[1].Caption), 56u);

  // The open last rows carry the codes of their "có nhớ" variants.
  EXPECT_EQ(GetSubMenuItems("mnuOfM2202").back().SubCode, "M2202c");
  EXPECT_EQ(GetSubMenuItems("mnuOfFTU5115").back().SubCode, "FTU5119");

  // The padding is part of the caption: 14 characters and 47 spaces. Trimming the table's text
  // would break this row.
  EXPECT_EQ(MenuList("MenuGrade2MonthCalendar")[0].Caption, "Xem lịch tháng" + std::string(47, ' '));
  std::vector<size_t> lengths;
  for (const auto& r : MenuList("MenuGrade3NumberTables")) lengths.push_back(text::CodePointCount(r.Caption));
  // Pins the lengths of the three captions, so a lost or added space shows even where the visible
  // text looks the same.
  EXPECT_THAT(lengths, ElementsAre(52u, 57u, 58u));

  const auto mass = MenuList("MenuGrade4Mass4111");
  // One caption ends with a space and the other begins with one; both must come through unchanged.
  EXPECT_EQ(mass[0].Caption, "So sánh khối lượng ");
  EXPECT_EQ(mass[2].Caption, " Cộng, trừ khối lượng");

  const auto carry = MenuList("MenuGrade3MulDivFiveDigits");
  EXPECT_EQ(carry[1].SubMenuName, "mnuOf3221");
  EXPECT_EQ(carry[1].Detail, "Nhân với số có 5 chữ số với số có 1 chữ số, có nhớ");
  EXPECT_EQ(MenuList("MenuGrade2Capacity")[1].Detail, MenuList("MenuGrade2Capacity")[1].Caption);
  EXPECT_EQ(MenuList("MenuGrade4DivideByOneDigit")[0].Detail, "chia hết hoặc có dư. Số bị chia không quá 9 chữ số");

  const auto review = MenuList("MenuReviewGrade5Term2Part1");
  // The joined text is empty only if both parts are, so one check covers a missing detail and a
  // missing sub-menu.
  for (const auto& r : review) EXPECT_EQ(r.Detail + r.SubMenuName, "");
  const auto byDecimal = MenuList("MenuGrade5DecimalByDecimal");
  for (const auto& r : byDecimal) {
    // The rows of this list share one caption, so the detail must be filled in to tell them apart.
    EXPECT_EQ(r.Caption, "Chia 2 số thập phân, kết quả là số thập phân");
    EXPECT_EQ(r.SubMenuName, "mnuOf" + r.Code);
    EXPECT_FALSE(r.Detail.empty());
  }
  // FFX2201 is one of the two codes that stand in two lists.
  EXPECT_EQ(MenuList("MenuGrade2FindFactor")[0].Code, "FFX2201");
  const auto factor = MenuList("MenuGrade3FindFactor")[0].Caption;
  EXPECT_EQ(factor, "Tìm thừa số của phép nhân (a x X = b)" + std::string(10, ' '));
}

TEST(MenuTables, EachRequestIsAFreshCopy) {
  auto first = MenuList("MenuReviewGrade2Term1");
  // Must hold before the row is written to, because indexing an empty vector is undefined.
  ASSERT_EQ(first.size(), 1u);
  // Writes to the returned rows and asks again. The second answer must still hold the table's
  // text, so callers such as the test host may alter their lists freely.
  first[0].Caption = "changed";
  EXPECT_NE(MenuList("MenuReviewGrade2Term1")[0].Caption, "changed");
  auto sub = GetSubMenuItems("mnuOf2105");
  sub[0].Caption = "changed";
  EXPECT_EQ(GetSubMenuItems("mnuOf2105")[0].Caption, "Cộng 2 số có tổng tròn chục trong phạm vi 100 , có nhớ");
}

}  // namespace
}  // namespace ard
