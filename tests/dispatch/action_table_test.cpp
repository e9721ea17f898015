// The action table as data: its counts, its soundness, and one dispatch of every code.
#include <map>
#include <set>

#include "DispatchFixture.h"
#include "dispatch/ActionTable.h"

namespace ard::testing_dispatch {
namespace {

// Tallies through operator[], so a kind that no row has gets no entry. When the caller reads that
// kind with operator[], it gets 0 and the comparison still works.
std::map<LaunchKind, int> CountByKind() {
  std::map<LaunchKind, int> n;
  for (const ActionRow& row : ActionTable()) ++n[row.kind];
  return n;
}

// The figures depend on each other: 811 single + 371 varied + 31 review = 1213, and 292 + 43 + 36
// = 371. Adding a row therefore means changing the total, the count of its kind and, for a varied
// kind, the 371 as well.
TEST(DispatchTable, HoldsTheStatedCounts) {
  auto rows = ActionTable();
  EXPECT_EQ(rows.size(), 1213u);
  std::set<std::string_view> codes;
  // insert() reports false in its second member when the code is already in the set, so a
  // duplicate is named rather than only throwing off a count.
  for (const ActionRow& row : rows) EXPECT_TRUE(codes.insert(row.code).second) << row.code << " twice";

  auto kinds = CountByKind();
  EXPECT_EQ(kinds[LaunchKind::Single], 811);
  EXPECT_EQ(kinds[LaunchKind::Alternating] + kinds[LaunchKind::Rotating] + kinds[LaunchKind::RandomAgain] +
                kinds[LaunchKind::RandomOnce],
            371);
  EXPECT_EQ(kinds[LaunchKind::Alternating], 292);
  EXPECT_EQ(kinds[LaunchKind::Rotating], 43);
  // The two random kinds are pinned only as a sum, so a row moved from one to the other passes
  // here.
  EXPECT_EQ(kinds[LaunchKind::RandomAgain] + kinds[LaunchKind::RandomOnce], 36);
  EXPECT_EQ(kinds[LaunchKind::Review], 31);

  int digits = 0, singleDigits = 0, ownSubCodes = 0;
  std::set<std::string_view> singleScreens;
  std::set<std::string> runStems;
  for (const ActionRow& row : rows) {
    // The flag is not limited to single-screen rows: 165 rows carry it and 148 of those are
    // Single, which leaves 17 of other kinds.
    if (row.flags & kRunDigit) {
      ++digits;
      if (row.kind == LaunchKind::Single) {
        ++singleDigits;
        // Dropping the last character gives codes that differ only there the same stem, so a run
        // of them counts once in the set. Exactly one character goes, whatever the length of the
        // code.
        runStems.insert(std::string(row.code.substr(0, row.code.size() - 1)));
      }
    }
    if (row.kind == LaunchKind::Single) {
      singleScreens.insert(row.target);
      // An empty subCode means the row's own code is used in its place, as FirstOutcomes does
      // below; only rows that state a different one are counted.
      if (!row.subCode.empty()) ++ownSubCodes;
    }
  }
  EXPECT_EQ(digits, 165);
  EXPECT_EQ(singleDigits, 148);
  EXPECT_EQ(runStems.size(), 22u);
  // Each run counts as one launcher however many codes it has: 811 - 148 leaves 663 rows without a
  // run digit, and the 22 stems bring that to 685.
  EXPECT_EQ(811 - singleDigits + static_cast<int>(runStems.size()), 685);  // launchers
  EXPECT_EQ(ownSubCodes, 34);
  EXPECT_EQ(singleScreens.size(), 117u);
}

TEST(DispatchTable, SingleScreenCodesPerScreen) {
  // As stated, except that the whole-number-and-fraction drills "4210a", "4210b", "4210b2" move
  // from frmPSNhanChia to frmPSNguyen, which also gains "4210b1" (a row that had no screen).
  std::map<std::string_view, int> expected = {
    {"frmAddSub2Row", 61}, {"frmBangChia", 12}, {"frmBangNhan", 12}, {"frmChiaRuRG", 12},
    {"frmDivide2593", 10}, {"frmNgang", 8}, {"frmNgang3So", 11}, {"frmPhanTichCT", 11},
    {"frmTBcong", 3}, {"frmClickIMG", 1}, {"frmCongHinhGV", 4}, {"frmCountLearn2", 1},
    {"frmCountLearn21", 1}, {"frmCountLearn3", 1}, {"frmDemGV", 2}, {"frmDemHinhYC", 2},
    {"frmDemHS", 18}, {"frmDienSo", 14}, {"frmDienSo3chieu", 14}, {"frmDocVietSo", 27},
    {"frmdoiLama", 2}, {"frmGroupIMG", 1}, {"frmNhanbietHinh", 12}, {"frmNhanbietso", 1},
    {"frmNobong", 1}, {"frmPhanLoai", 2}, {"frmPhanTichSo", 18}, {"frmPutNumCorrect", 1},
    {"frmQuanheSo", 5}, {"frmquydongMS", 16}, {"frmSoSanh2So", 6}, {"frmSoSanhGV", 2},
    {"frmSoSanhHS", 11}, {"frmToMau", 2}, {"frmVietDocSo", 27}, {"frmXepHinh", 1},
    {"frmMathExpres", 14}, {"frmMathExpress2", 9}, {"frmOperation1", 3}, {"frmOperation2", 15},
    {"frmChiaNgTpRG", 4}, {"frmChiaTpNgRG", 4}, {"frmChiaTPTPRG", 16}, {"frmChuyendoiHS", 2},
    {"frmChuyenDoiSTP", 5}, {"frmDoLuongSTP", 4}, {"frmNgangChiaTP", 8}, {"frmNhanChiaHS", 2},
    {"frmPSCongTru", 36}, {"frmPSHoc", 1}, {"frmPSNguyen", 9 + 4}, {"frmPSNhanChia", 11 - 3},
    {"frmPSRutGon", 6}, {"frmPSSoSanh", 20}, {"frmSoSanhHonSo", 1}, {"frmSoSanhTP", 16},
    {"frmSoSanhTPLTy", 1}, {"frmCan", 3}, {"frmChangeTimeUnit", 2}, {"frmchangeUnit", 35},
    {"frmDo_VeBangthuoc", 6}, {"frmDoBanKinh", 1}, {"frmDoDoDai", 3}, {"frmDoiTienTVN", 5},
    {"frmdoluongLit", 1}, {"frmLamquenTVN", 6}, {"frmPhepToanTVN", 2}, {"frmSoSanhTVN", 13},
    {"frmTinhtoanTVN", 6}, {"frmtruLit", 1}, {"frmSoSanhDL", 23}, {"frmTinhToanDLDG", 2},
    {"frmTinhtoanDLdoc", 35}, {"frmTQTimeDay", 2}, {"frmTQTimeMonth", 3}, {"frmTQTimeOperation", 4},
    {"frmTQTimeYear", 1}, {"frmCalender1", 1}, {"frmCalender2", 1}, {"frmClockAdd", 6},
    {"frmClockDisplay", 15}, {"frmClockDiv", 1}, {"frmClockDiv2", 1}, {"frmClockMulti", 3},
    {"frmWeekDisplay", 1}, {"frmCalculate", 3}, {"frmFind2number", 7}, {"frmFindX", 7},
    {"frmThongkeDL", 10}, {"frmTQChart", 6}, {"frmTQMapScale", 2}, {"frmTQPercentRation", 3},
    {"frmTQphysics", 5}, {"frmTQType1_General", 6}, {"frmTQType1_General2", 3},
    {"frmTQType1_GV", 1}, {"frmTQType1_HS", 2}, {"frmTQUnitReduction", 4}, {"frmArea", 1},
    {"frmDemDiemDT", 2}, {"frmDiemTrenDuongDoan", 1}, {"frmGeomCircle", 3}, {"frmGeomCube", 6},
    {"frmGeomLines", 5}, {"frmGeomRectangle", 8}, {"frmGeomTriangle", 4}, {"frmHTruCau", 1},
    {"frmToMauDT", 1}, {"frmVolume", 1}, {"frmDoveTrungDiem", 1}, {"frmDrawCircle", 2},
    {"frmKeThemDT", 1}, {"frmNhanBietGoc", 3}, {"frmNoiDiemDT", 2}, {"frmNoiHinhYC", 2},
    {"frmsongsong_vuonggoc", 2}, {"frmVeDTVuongGocSongSong", 2},
  };
  std::map<std::string_view, int> actual;
  for (const ActionRow& row : ActionTable())
    if (row.kind == LaunchKind::Single) ++actual[row.target];
  // Map equality compares keys as well as counts, so a screen found on only one side fails too.
  // The expected counts must add up to the 811 single rows, and the number of entries must match
  // the 117 distinct screens checked above.
  EXPECT_EQ(actual, expected);
}

TEST(DispatchTable, AlternatorsRotationsAndReviewsHaveTheirStatedSizes) {
  std::map<std::string_view, int> byAlternator;
  for (const ActionRow& row : ActionTable())
    if (row.kind == LaunchKind::Alternating) ++byAlternator[row.target];
  std::map<std::string_view, int> alternators = {
    {"AlternateAddSub2RowNgang", 88}, {"AlternateNhanNguyenNgang", 53}, {"AlternateChiaRGNgang", 33},
    {"AlternateTinhtoanDLdocTinhToanDLDG", 25}, {"AlternateChiaKRGNgang", 25},
    {"AlternateCongHinhHSNgang", 23}, {"AlternateAddSub3RowNgang3So", 13},
    {"AlternateNhanTPNgangChiaTP", 8}, {"AlternateSoSanhHSSoSanhTP", 7},
    {"AlternateAddSub2RowNgangChiaTP", 6}, {"AlternateVietDocSoDocVietSo", 3},
    {"AlternateDiemTrongNgoaiDSVeDiemTrongNgoai", 2}, {"AlternateNobongCountLearn21", 1},
    {"AlternateCountLearn2CountLearn3", 1}, {"AlternateNhanbietsoDemHS", 1},
    {"AlternateClickIMGGroupIMG", 1}, {"AlternateChia0Ngang", 1}, {"AlternateClockDivClockDiv2", 1},
  };
  EXPECT_EQ(byAlternator, alternators);
  // The comparison above sees only alternators that some row names. Equal sizes also catch one
  // that is defined but that no row uses; the 18 row counts add up to the 292 alternating rows.
  EXPECT_EQ(Alternators().size(), alternators.size());

  // The first group has 43 codes, one for each rotating row, and the second has 31, one for each
  // review row. The random rows' lists have no size pinned here.
  std::map<std::string_view, size_t> sizes = {
    // rotation periods
    {"1215", 2}, {"N2103", 2}, {"N2104", 2}, {"M2104", 3}, {"M2106", 4}, {"FSU2107", 2},
    {"FCU2205", 3}, {"M2201", 2}, {"M2202", 3}, {"M2203", 3}, {"FFX2105", 2}, {"N3102", 2},
    {"M3101", 2}, {"M3102", 2}, {"M3103", 2}, {"M3104", 2}, {"M3105", 4}, {"M3106", 2},
    {"M3201", 2}, {"FTQ1_3200", 3}, {"M3202", 2}, {"E3102", 2}, {"E3201", 2}, {"E3202", 2},
    {"E3203", 2}, {"E3206", 2}, {"M4101", 2}, {"M4102", 2}, {"M4104", 3}, {"M4105", 2},
    {"M4106", 2}, {"M4107", 3}, {"M4108", 2}, {"M4109", 2}, {"M4110", 4}, {"M4111", 2},
    {"E4202", 9}, {"M5103", 2}, {"M5104", 4}, {"M5111", 2}, {"M5112", 2}, {"M5115", 2},
    {"M5116", 2},
    // review cases
    {"S11", 14}, {"S12", 29}, {"S21", 74}, {"S21NUM", 33}, {"S22", 57}, {"S22NUM", 18},
    {"S31", 88}, {"S31NUM", 36}, {"S32", 86}, {"S32NUM", 29}, {"S41", 128}, {"S41NUM", 54},
    {"S42", 40}, {"S42NUM", 14}, {"S51", 54}, {"S51NUM", 18}, {"S5201", 4}, {"S5202", 9},
    {"S5203", 3}, {"S5204", 8}, {"S5205", 9}, {"S5206", 10}, {"S5207", 10}, {"S5208", 9},
    {"S5209", 4}, {"S5210", 11}, {"S5211", 19}, {"S5212", 12}, {"S5213", 2}, {"S5214", 26},
    {"S5215", 4},
  };
  for (auto [code, n] : sizes) {
    const VariantList* list = FindVariantList(code);
    // The assertion ends the test before the null pointer is dereferenced, so codes after the
    // first missing one are not checked in that run.
    ASSERT_NE(list, nullptr) << code;
    EXPECT_EQ(list->cases.size(), n) << code;
  }
}

TEST(DispatchTable, EveryNameResolvesAndEveryScreenIsReachable) {
  // Comparing with an empty vector, rather than testing empty(), makes a failure print the entries
  // that were returned.
  EXPECT_EQ(CheckDispatchTables(), std::vector<std::string>{});

  auto names = ExerciseScreenNames();
  EXPECT_EQ(names.size(), 126u);
  std::set<std::string_view> listed(names.begin(), names.end());
  // The set merges repeated names, so equal sizes prove that each name is listed once.
  EXPECT_EQ(listed.size(), names.size());

  // Every window name the tables use is listed, and every listed screen can be opened.
  std::set<std::string_view> used;
  // Only a Single row's target is a window name. An alternating row's target names an alternator,
  // whose two screens are added next.
  for (const ActionRow& row : ActionTable())
    if (row.kind == LaunchKind::Single) used.insert(row.target);
  for (const Alternator& a : Alternators()) used.insert({a.first, a.second});
  for (const VariantList& list : VariantLists())
    for (std::string_view c : list.cases) {
      std::vector<Outcome> outcomes;
      std::string error;
      ASSERT_TRUE(ListOutcomes(c, outcomes, error)) << list.code << ": " << error;
      // The set keeps views, not copies, so the screen names must outlive the outcomes vector,
      // which is destroyed after each case.
      for (const Outcome& o : outcomes) used.insert(o.screen);
    }
  for (std::string_view name : used) EXPECT_TRUE(listed.count(name)) << name;
  // The loop above names each used screen that is not listed; this equality also fails for a
  // listed screen that nothing uses.
  EXPECT_EQ(used, listed);
}

TEST(DispatchTable, LookupIsExactAndWhole) {
  // Proves the code exists, so the nulls below come from the altered case, the added space, or the
  // missing or extra character.
  ASSERT_NE(FindAction("G5207"), nullptr);
  for (std::string_view near : {"g5207", " G5207", "G5207 ", "G520", "G52077", ""})
    EXPECT_EQ(FindAction(near), nullptr) << "[" << near << "]";
}

// Outcomes a row can show on its first dispatch.
std::vector<Outcome> FirstOutcomes(const ActionRow& row) {
  std::vector<Outcome> out;
  std::string error;
  switch (row.kind) {
    case LaunchKind::Single:
      out.push_back({std::string(row.subCode.empty() ? row.code : row.subCode), row.target, nullptr});
      break;
    case LaunchKind::Alternating:
      // The expected screen is the alternator's first, which holds only when dispatch starts from
      // a fresh state.
      out.push_back({std::string(row.subCode.empty() ? row.code : row.subCode),
                     FindAlternator(row.target)->first, nullptr});
      break;
    case LaunchKind::Rotating:
      // A rotation starts at its first case, so the later ones are not accepted. ListOutcomes may
      // still add several outcomes for that one case.
      ListOutcomes(FindVariantList(row.code)->cases[0], out, error);
      break;
    default:
      // Random and review rows may begin with any of their cases, so the outcomes of all of them
      // are gathered.
      for (std::string_view c : FindVariantList(row.code)->cases) ListOutcomes(c, out, error);
      break;
  }
  return out;
}

class DispatchEveryCode : public DispatchTest {};

TEST_F(DispatchEveryCode, OpensOneScreenOfItsRowWithItsCodes) {
  // SetUp has bound the scripted draws, which fail the test when the script is empty, so this must
  // replace them before the first activity. The fixed seed starts the generator from the same
  // state on each run.
  BindSeededDraws(1213);
  for (const ActionRow& row : ActionTable()) {
    SCOPED_TRACE(std::string(row.code));
    // Without a fresh state, what one row leaves behind could carry into the next, and
    // FirstOutcomes describes a first dispatch only.
    gDispatch = DispatchState{};
    seen.clear();
    StartActivity(row.code);
    // nosLeft stays 0, so the screen closes without dispatching again and exactly one record is
    // expected. Stopping here also protects the seen[0] below.
    ASSERT_EQ(seen.size(), 1u);
    const Seen& s = seen[0];
    EXPECT_EQ(s.action, row.code);
    EXPECT_EQ(gDispatch.CurrentAction, row.code);
    // The state after the screen has closed must still hold the sub code that the screen saw on
    // opening.
    EXPECT_EQ(gDispatch.CurrentSubCode, s.subCode);
    EXPECT_FALSE(s.subCode.empty());
    bool found = false;
    for (const Outcome& o : FirstOutcomes(row))
      if (o.subCode == s.subCode && o.screen == s.screen) found = true;
    EXPECT_TRUE(found) << s;
  }
  EXPECT_TRUE(messages.empty());
  // Neither messages nor maxDepth is cleared inside the loop, so these two checks cover every row:
  // no message was shown and no screen opened within another.
  EXPECT_EQ(maxDepth, 1);
}

}  // namespace
}  // namespace ard::testing_dispatch
