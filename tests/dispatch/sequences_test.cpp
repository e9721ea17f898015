// Scripted activities: a pupil who answers No n times, then closes the screen.
#include "DispatchFixture.h"
#include "dispatch/ActionTable.h"

namespace ard::testing_dispatch {
namespace {

using Strings = std::vector<std::string>;

// The code and the sub-code it stores can differ, as "M2104a" stores "FSU2101". Three Nos are on
// offer, yet one screen is seen and the counter stays 0.
TEST_F(DispatchTest, SingleScreenCodesStoreTheirRow) {
  struct Case {
    const char* code;
    const char* subCode;
    const char* screen;
  } cases[] = {
      {"G5207", "G5207", "frmGeomCube"},
      {"M2104a", "FSU2101", "frmSoSanhDL"},
      {"FCU5109", "FCU5109", "frmchangeUnit"},
      {"FCU5110", "FCU5110", "frmchangeUnit"},
      {"P2157", "P2157", "frmAddSub2Row"},
      {"51090", "51090", "frmChiaTpNgRG"},
      {"FF2N4201a", "FF2N4201b_1", "frmFind2number"},
      {"FF2N4201b", "FF2N4201a_1", "frmFind2number"},
      {"GT5102", "FUR_3203", "frmTQUnitReduction"},
      {"4210b1", "4210b1", "frmPSNguyen"},  // had no screen
      {"4210b2", "4210b2", "frmPSNguyen"},  // n : a/b belongs to the whole-number screen
      {"4210a", "4210a", "frmPSNguyen"},
      {"4210", "4210", "frmPSNhanChia"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The record grows with every screen shown, so each case has to start from an empty one.
    seen.clear();
    Play(c.code, 3);  // the No ends the activity: one screen only
    EXPECT_EQ(seen, (std::vector<Seen>{{c.screen, c.subCode, c.code, 0}}));
    EXPECT_EQ(gDispatch.CurrentAction, c.code);  // kept after the activity
    EXPECT_EQ(gDispatch.CurrentSubCode, c.subCode);
  }
}

// After one normal run the action is dispatched again with StayInForm false, as after a No. No
// counter value may bring up a second screen or be altered.
TEST_F(DispatchTest, SingleScreenRedispatchChangesNothingWhateverTheCounter) {
  Play("G5207", 0);
  for (int16_t counter : std::initializer_list<int16_t>{0, 1, 2, 9, 128}) {
    gDispatch.StayInForm = false;
    gDispatch.VariantCounter = counter;
    RunAction("G5207", true);
    EXPECT_EQ(gDispatch.VariantCounter, counter);
  }
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(gDispatch.CurrentSubCode, "G5207");
}

// The argument contradicts StayInForm in both calls: the screen opens with false passed and stays
// shut with true passed, so the state alone decides.
TEST_F(DispatchTest, TheFlagArgumentCountsForNothing) {
  gDispatch.StayInForm = true;
  RunAction("M2104a", false);
  ASSERT_EQ(seen.size(), 1u);
  gDispatch.StayInForm = false;
  RunAction("M2104a", true);
  EXPECT_EQ(seen.size(), 1u);
}

// The counter goes 1, 2, 1 and selects the screen, while the sub-code stays the same for both.
TEST_F(DispatchTest, AlternatingCodesTakeTurns) {
  Play("1103", 2);
  EXPECT_EQ(seen, (std::vector<Seen>{{"frmCongHinhHS", "1103", "1103", 1},
                                     {"frmNgang", "1103", "1103", 2},
                                     {"frmCongHinhHS", "1103", "1103", 1}}));

  struct Case {
    const char* code;
    const char* subCode;
    Strings screens;
  } cases[] = {
      {"4101", "3217", {"frmAddSub2Row", "frmNgang"}},
      {"M2202c", "FTU2203", {"frmTinhtoanDLdoc", "frmTinhToanDLDG"}},
      {"2105c7", "2105c7", {"frmAddSub2Row", "frmNgang"}},
      {"T5204", "T5204", {"frmClockDiv", "frmClockDiv2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    seen.clear();
    Play(c.code, 1);
    EXPECT_EQ(Screens(), c.screens);
    // Two screens, one sub-code: "4101" shows "3217" on frmAddSub2Row and again on frmNgang.
    EXPECT_EQ(SubCodes(), Strings(2, c.subCode));
    EXPECT_EQ(gDispatch.CurrentAction, c.code);
  }
}

// The first screen is recorded with "3115" before the hook switches the code. The second is
// recorded with "3209", so a redispatch changes the screen and leaves the stored sub-code alone.
TEST_F(DispatchTest, AlternatingRedispatchKeepsTheSubCodeAScreenSwitched) {
  onLoad = [] { gDispatch.CurrentSubCode = "3209"; };  // a screen that switches it itself
  Play("3115", 1);
  EXPECT_EQ(SubCodes(), (Strings{"3115", "3209"}));
}

// Three Nos give four screens, but at most one reset: the codes marked 1 reset at the start and
// not at the redispatches, and the codes marked 0 do not reset at all.
TEST_F(DispatchTest, ScoreIsResetOnlyOnFirstDispatch) {
  struct Case {
    const char* code;
    int resets;
  } cases[] = {{"3201", 1}, {"3215", 1}, {"2106c", 1}, {"3204", 0}, {"N2101", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    scoreResets = 0;
    seen.clear();
    Play(c.code, 3);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(scoreResets, c.resets);
  }
  seen.clear();
  Play("3201", 1);
  EXPECT_EQ(Screens(), (Strings{"frmVietDocSo", "frmDocVietSo"}));
}

// A rotation moves the counter one step per screen and returns to 1 after the last. "E4202" has
// nine steps, so nine Nos show ten screens and the tenth is "E4101" again.
TEST_F(DispatchTest, RotationRunsAFullCycleAndWraps) {
  Play("E4202", 9);
  EXPECT_EQ(SubCodes(), (Strings{"E4101", "E4102", "E4103", "E4104", "E4105", "E4106", "E4107",
                                 "E4108", "E4109", "E4101"}));
  EXPECT_EQ(Screens(), Strings(10, "frmMathExpress2"));
  EXPECT_EQ(seen.back().counter, 1);

  seen.clear();
  Play("M2202", 3);
  EXPECT_EQ(Screens(),
            (Strings{"frmTinhtoanDLdoc", "frmTinhToanDLDG", "frmTinhtoanDLdoc", "frmTinhtoanDLdoc"}));
  EXPECT_EQ(SubCodes(), (Strings{"FTU2201", "FTU2202", "FTU2203", "FTU2201"}));

  // Steps with two screens draw a coin each time.
  seen.clear();
  // One coin per screen shown. The first step gives frmNgang on a 2; when it comes round again as
  // the third screen, a 1 gives frmAddSub2Row. The sub-code "1207" belongs to the step and does
  // not depend on the coin.
  Play("N2103", 2, {2, 1, 1});
  EXPECT_EQ(seen, (std::vector<Seen>{{"frmNgang", "1207", "N2103", 1},
                                     {"frmAddSub3Row", "1209", "N2103", 2},
                                     {"frmAddSub2Row", "1207", "N2103", 1}}));
}

// Under "once" a single draw settles the whole activity: the two Nos after it open nothing, so the
// script holds one value only.
TEST_F(DispatchTest, RandomOnceEndsOnRedispatchAndAgainDrawsAnew) {
  Play("T4103", 2, {2});
  EXPECT_EQ(seen, (std::vector<Seen>{{"frmChangeTimeUnit", "T4103b", "T4103", 0}}));

  // An "again" launcher opens its screen anew at every No, each time with a draw of its own.
  struct Again {
    const char* code;
    // One draw per screen: two Nos after the first screen make three. "T5205" with 1, 3, 4 shows
    // the codes ending in a, c and d.
    std::vector<int> draws;
    Strings subCodes;
    const char* screen;
  } again[] = {
      {"T5205", {1, 3, 4}, {"T5205a", "T5205c", "T5205d"}, "frmTQTimeOperation"},
      {"N5101", {2, 1, 2}, {"4202", "4201", "4202"}, "frmPSSoSanh"},
      {"N5102", {1, 2, 2}, {"4203", "4204", "4204"}, "frmPSRutGon"},
  };
  for (const Again& c : again) {
    SCOPED_TRACE(c.code);
    seen.clear();
    Play(c.code, 2, c.draws);
    EXPECT_EQ(SubCodes(), c.subCodes);
    EXPECT_EQ(Screens(), Strings(3, c.screen));
    // The launcher's code remains the current action; the drawn code goes into the sub-code only.
    for (const Seen& s : seen) EXPECT_EQ(s.action, c.code);
  }

  struct Case {
    const char* code;
    // All draws of one dispatch in order, the choice of the case first. Later draws depend on it:
    // "N2105" needs three draws when it starts with 1 and only one when it starts with 4.
    std::vector<int> draws;
    const char* subCode;
    const char* screen;
  } cases[] = {
      {"N2105", {1, 2, 1}, "1209", "frmAddSub3Row"},  // case, pair, coin for the screen
      {"N2105", {2, 2}, "1210a", "frmNgang3So"},
      {"N2105", {4}, "C2101", "frmDienSo"},
      {"N5103", {2, 6}, "42076", "frmPSCongTru"},  // the stem "4207", then the digit
      {"N5104", {5}, "4210b", "frmPSNguyen"},
      {"T4201", {2}, "T4102a", "frmTQTimeMonth"},
      {"FTU3103", {2}, "FTU3103", "frmTinhToanDLDG"},
      {"GT5104", {1}, "FF2N4201b_1", "frmFind2number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    seen.clear();
    Draws(c.draws);
    // Some of these launchers, such as "N2105" and "T4201", draw again at a No. With no No left,
    // one dispatch uses up the script.
    nosLeft = 0;
    StartActivity(c.code);
    EXPECT_EQ(seen, (std::vector<Seen>{{c.screen, c.subCode, c.code, 0}}));
  }
}

// Each random launcher is of the kind its activity has: two Nos show three screens under one of
// kind "again", one screen under one of kind "once".
TEST_F(DispatchTest, EveryRandomLauncherIsOfItsKind) {
  const Strings again = {"N2105", "M2105", "E3103", "T4201", "E4201", "GT5101", "T5205",
                         "N5101", "N5102", "M5101", "M5102", "M5113", "M5114"};
  const Strings once = {"C2203",  "FTU3103", "FTU3104", "M3104a", "M3104b", "FTU3113", "FTU3114", "FTU3115",
                        "FTU3116", "TVN3203", "TVN3212", "T3203",  "E3101",  "M4103",   "FTU4203", "C4104",
                        "T4103",  "GT5103",  "GT5104",  "GT5105", "N5103",  "N5104",   "FTU5203"};
  // One seed serves all codes: the draws change which screen comes up, but the number of screens
  // follows from the kind alone.
  BindSeededDraws(5);
  for (const Strings* kind : {&again, &once})
    for (const std::string& code : *kind) {
      SCOPED_TRACE(code);
      seen.clear();
      Play(code, 2);
      EXPECT_EQ(seen.size(), kind == &again ? 3u : 1u);
    }
}

// Two mechanisms at once: the draws 2, 3, 1 pick the sub-codes FTU2102, FTU2103 and FTU2101, while
// the counter alternates the screen 1, 2, 1 whatever was drawn.
TEST_F(DispatchTest, RandomDrawCanShowItsScreenThroughAnAlternator) {
  Play("M2105", 2, {2, 3, 1});
  EXPECT_EQ(seen, (std::vector<Seen>{{"frmTinhtoanDLdoc", "FTU2102", "M2105", 1},
                                     {"frmTinhToanDLDG", "FTU2103", "M2105", 2},
                                     {"frmTinhtoanDLdoc", "FTU2101", "M2105", 1}}));
}

// Here the counter, not a draw, picks the case. Fourteen cases and fourteen Nos make fifteen
// screens, the last being "1101" again. Only four coins are scripted, since the other cases have
// one screen.
TEST_F(DispatchTest, TurnRuleReviewShowsItsCasesInOrderThenAgain) {
  Play("S11", 14, {1, 2, 1, 2});  // coins of the four cases with two screens
  EXPECT_EQ(SubCodes(), (Strings{"1101", "1102", "1120", "1121", "1103", "1104", "1105", "1106", "1107",
                                 "1108", "1130", "1131", "1132", "1133", "1101"}));
  EXPECT_EQ(Screens(), (Strings{"frmDemHS", "frmSoSanhHS", "frmVietDocSo", "frmDocVietSo", "frmCongHinhHS",
                                "frmNgang", "frmCongHinhHS", "frmNgang", "frmNgang3So", "frmNgang3So",
                                "frmClickIMG", "frmGroupIMG", "frmDemHinhYC", "frmPhanLoai", "frmDemHS"}));
  for (const Seen& s : seen) EXPECT_EQ(s.action, "S11");
}

// One dispatch of a review with the counter it starts from; the draws name the case first.
struct ReviewCase {
  const char* code;
  // Decides the case only for a review that goes by turns: "S12" from 18 shows case 19, and from
  // 29, its last, it wraps to case 1.
  int16_t counterBefore;
  std::vector<int> draws;
  const char* subCode;
  const char* screen;
  // A review that draws its case usually leaves the case number here, as "S21" ends at 59 after
  // drawing 59. Some rows expect the starting value back or a step beyond the drawn case.
  int16_t counterAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReviewCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ReviewCase& c, std::ostream* os) {
  *os << c.code << " with draws";
  for (int d : c.draws) *os << ' ' << d;
}

// Parameter names must be unique within a suite and hold only letters, digits and underscores.
// "S12" from 18 with draw 2 becomes "S12_2_from18". The counter is included to keep apart rows
// that differ in nothing else.
std::string CaseName(const ::testing::TestParamInfo<ReviewCase>& info) {
  std::string name = info.param.code;
  for (int d : info.param.draws) name += "_" + std::to_string(d);
  return name + "_from" + std::to_string(info.param.counterBefore);
}

class DispatchReview : public DispatchTest, public ::testing::WithParamInterface<ReviewCase> {};

// Sets the state by hand and dispatches directly, so that a row can begin in the middle of a cycle
// instead of at its start.
TEST_P(DispatchReview, ShowTheDrawnCase) {
  const ReviewCase& c = GetParam();
  Draws(c.draws);
  gDispatch.StayInForm = true;
  gDispatch.VariantCounter = c.counterBefore;
  RunAction(c.code, true);
  // Stops the test before seen[0] is read if nothing was opened.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].subCode, c.subCode);
  EXPECT_EQ(seen[0].screen, c.screen);
  EXPECT_EQ(gDispatch.CurrentAction, c.code);
  EXPECT_EQ(gDispatch.VariantCounter, c.counterAfter);
}

// Rows that share a case number separate the effect of the coin from that of the case: "S21" at 39
// gives "2106a" for both coins, on frmAddSub2Row for 1 and on frmNgang for 2.
INSTANTIATE_TEST_SUITE_P(
    Grades1To3, DispatchReview,
    ::testing::Values(
        ReviewCase{"S12", 18, {2}, "1215b", "frmDienSo3chieu", 19},  // each sub-code on its own screen
        ReviewCase{"S12", 29, {}, "1201", "frmDemHS", 1},
        ReviewCase{"S21", 0, {59, 2, 2}, "2105d", "frmAddSub2Row", 59},  // case, early coin, sub-code
        ReviewCase{"S21", 0, {39, 1}, "2106a", "frmAddSub2Row", 39},
        ReviewCase{"S21", 0, {39, 2}, "2106a", "frmNgang", 39},
        ReviewCase{"S21NUM", 0, {29, 1, 3}, "2105b", "frmNgang", 29},  // a draw over pairs
        ReviewCase{"S21NUM", 0, {12, 2}, "2105c8", "frmNgang", 12},
        ReviewCase{"S22", 0, {57, 1}, "TVN2204", "frmDoiTienTVN", 57},
        ReviewCase{"S31", 0, {5, 2, 1}, "2210", "frmNgang", 5},  // sub-code and screen apart
        ReviewCase{"S31", 0, {16, 1}, "31096", "frmBangNhan", 16},
        ReviewCase{"S31", 0, {20, 1}, "31090", "frmBangNhan", 20},
        ReviewCase{"S31", 0, {27, 1}, "31120", "frmBangChia", 27},
        ReviewCase{"S31", 0, {38, 1}, "FTU3101", "frmTinhToanDLDG", 38},
        ReviewCase{"S31NUM", 0, {16, 2}, "31090", "frmBangNhan", 16},
        ReviewCase{"S31NUM", 0, {19, 2}, "31126", "frmBangChia", 19},
        ReviewCase{"S32", 0, {9, 2}, "3204", "frmAddSub2Row", 1},  // case 9 steps 9 to 10, wraps to 1
        ReviewCase{"S32NUM", 0, {29, 2}, "3223", "frmNgang", 29}),
    CaseName);

// Several rows build the sub-code from draws: "S51" with 3, 4, 9 takes case 3, then stem 4208,
// then digit 9, giving "42089". In the "S5203" rows with case 3 the coin can change the screen
// without changing the exercise: draw 3 is "5104" with either coin. Among the "S52" reviews listed
// here, "S5212" alone writes its drawn case to the counter.
INSTANTIATE_TEST_SUITE_P(
    Grades4And5, DispatchReview,
    ::testing::Values(
        ReviewCase{"S41", 0, {3, 1}, "3219", "frmNgang3So", 3},  // the early coin is drawn all the same
        ReviewCase{"S41", 0, {39, 2, 2}, "T4103b", "frmChangeTimeUnit", 39},
        ReviewCase{"S41", 0, {114, 1}, "4156", "frmChia0", 114},
        ReviewCase{"S41NUM", 0, {6, 1}, "4105", "frmPhanTichSo", 6},
        ReviewCase{"S42", 0, {22, 5}, "42055", "frmPSCongTru", 22},
        ReviewCase{"S42", 0, {40, 9}, "E4109", "frmMathExpress2", 40},
        ReviewCase{"S42NUM", 0, {13}, "4210a", "frmPSNguyen", 13},
        ReviewCase{"S51", 0, {3, 4, 9}, "42089", "frmPSCongTru", 3},
        ReviewCase{"S51", 0, {43, 2}, "5104", "frmNgangChiaTP", 43},  // a coin of its own
        ReviewCase{"S51NUM", 0, {9, 2}, "5103b", "frmAddSub3Row", 9},
        ReviewCase{"S5201", 7, {3}, "4105", "frmDocVietSo", 7},  // leaves the counter alone
        ReviewCase{"S5201", 0, {4, 3}, "4108", "frmNgang3So", 0},
        ReviewCase{"S5203", 0, {3, 1, 3}, "5104", "frmAddSub2Row", 0},  // case, coin c, exercise
        ReviewCase{"S5203", 0, {3, 2, 3}, "5104", "frmNgangChiaTP", 0},
        ReviewCase{"S5203", 0, {3, 2, 1}, "5102b", "frmAddSub2Row", 0},
        ReviewCase{"S5203", 0, {3, 1, 6}, "5107", "frmNhanTP", 0},
        ReviewCase{"S5203", 0, {3, 2, 7}, "5108", "frmNgangChiaTP", 0},
        ReviewCase{"S5203", 0, {1, 1, 2}, "N5109b", "frmVietDocSo", 0},
        ReviewCase{"S5205", 0, {1}, "TVNS5203", "frmLamquenTVN", 0},
        ReviewCase{"S5210", 0, {1, 2}, "G2101", "frmGroupIMG", 0},
        ReviewCase{"S5212", 0, {9}, "FTQPh5201", "frmTQphysics", 9},
        ReviewCase{"S5213", 0, {1}, "FMath3110", "frmMathExpres", 0},
        ReviewCase{"S5213", 0, {2, 4}, "E4104", "frmMathExpress2", 0},
        ReviewCase{"S5215", 0, {4}, "C4202", "frmTQMapScale", 0}),
    CaseName);

// Each No draws a new case, so the counter jumps 26, 31, 17 instead of stepping, and the action
// stays "S42" while the sub-code follows the case.
TEST_F(DispatchTest, ReviewGoesOnWithEveryNoAndKeepsItsCode) {
  Play("S42", 2, {26, 31, 17});
  EXPECT_EQ(seen, (std::vector<Seen>{{"frmPSNhanChia", "4209", "S42", 26},
                                     {"frmGeomRectangle", "G4203", "S42", 31},
                                     {"frmPSHoc", "4200", "S42", 17}}));
}

// Case 4 is drawn first, third and fourth. Its screens go frmClockDiv, frmClockDiv2, frmClockDiv,
// so the turn is remembered across the case 1 drawn in between and is not restarted by it.
TEST_F(DispatchTest, ClockDivisionCaseTakesTurnsOverTheActivity) {
  Play("S5204", 3, {4, 1, 4, 4});
  EXPECT_EQ(Screens(), (Strings{"frmClockDiv", "frmClockAdd", "frmClockDiv2", "frmClockDiv"}));
  EXPECT_EQ(SubCodes(), (Strings{"T5204", "T5201", "T5204", "T5204"}));
}

// Looks at the bounds asked for, not at the screen. "S21" draws its case from 1 to 74 and then the
// coin from 1 to 2; a change in that order would hand scripted values to the wrong draw.
TEST_F(DispatchTest, EarlyCoinIsDrawnRightAfterTheCase) {
  Play("S21", 0, {74, 1});
  EXPECT_EQ(Script().calls, (std::vector<std::pair<int, int>>{{1, 74}, {1, 2}}));
  // The calls of the first review would otherwise stay at the front of the list compared next.
  Script().calls.clear();
  Play("S42", 0, {15});  // no early coin, a single screen: one draw
  EXPECT_EQ(Script().calls, (std::vector<std::pair<int, int>>{{1, 40}}));
}

// RunAction matches the code exactly: a small letter or a blank at either end makes it unknown.
// Each bad code gives one message that quotes it unchanged, and opens nothing.
TEST_F(DispatchTest, BadCodesGiveTheMessageAndChangeNothing) {
  // A good code goes first, so that there is a current action and sub-code for the bad ones to
  // leave in place.
  Play("G5207", 0);
  DispatchState before = gDispatch;
  for (const char* code : {"g5207", " G5207", "G5207 ", "", "S6"}) {
    SCOPED_TRACE(code);
    messages.clear();
    // Makes each try a first dispatch, so that the message cannot be missing merely because the
    // activity had ended.
    gDispatch.StayInForm = true;
    RunAction(code, true);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, std::string("Action = ") + code + " chua co trong danh sach.");
    EXPECT_EQ(messages[0].second, "");
    EXPECT_EQ(gDispatch.CurrentAction, before.CurrentAction);
    EXPECT_EQ(gDispatch.CurrentSubCode, before.CurrentSubCode);
  }
  EXPECT_EQ(seen.size(), 1u);

  // The starters trim (blanks only) before they dispatch.
  seen.clear();
  messages.clear();
  StartActivity("  G5207 ");
  EXPECT_EQ(Screens(), (Strings{"frmGeomCube"}));
  StartActivity("\tG5207");
  // One message for two starts: the blanks around the first code were trimmed away, while the tab
  // before the second made it an unknown code.
  EXPECT_EQ(messages.size(), 1u);
}

// The first close comes before the second open, so the screens follow one another instead of
// nesting. The depth peaks at 1 and is back at 0 at the end.
TEST_F(DispatchTest, RedispatchOpensTheNextScreenAfterThePreviousClosed) {
  Play("1103", 1);
  EXPECT_EQ(events,
            (Strings{"open frmCongHinhHS", "close frmCongHinhHS", "open frmNgang", "close frmNgang"}));
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(DispatchDepth(), 0);
}

// If a redispatch ran inside the previous one, 200 Nos would stack 201 levels. The test plays long
// activities one after another and requires the depth to stay at 1 throughout.
TEST_F(DispatchTest, LessonOfThirtyRotatingActivitiesKeepsTheDepthBounded) {
  std::vector<const ActionRow*> rotating;
  // Keeps pointers to the first thirty rotating rows, so the table has to outlive the loops below.
  for (const ActionRow& row : ActionTable())
    if (row.kind == LaunchKind::Rotating && rotating.size() < 30) rotating.push_back(&row);
  ASSERT_EQ(rotating.size(), 30u);
  BindSeededDraws(30);
  int deepest = 0;
  // Samples the depth while a screen is loading, the moment at which nested dispatches would show;
  // the check after the activity alone would miss them.
  onLoad = [&] { deepest = std::max(deepest, DispatchDepth()); };

  size_t screens = 0;
  for (const ActionRow* row : rotating) {
    SCOPED_TRACE(std::string(row->code));
    const size_t period = FindVariantList(row->code)->cases.size();
    seen.clear();
    Play(std::string(row->code), 200);  // No at every question, until the pupil closes
    ASSERT_EQ(seen.size(), 201u);
    for (size_t i = 0; i < seen.size(); ++i) {
      // The counter starts at 1 and wraps after one period: with nine cases, i = 8 gives 9 and i =
      // 9 gives 1 again. 201 screens are enough to pass the wrap many times in a short rotation.
      EXPECT_EQ(seen[i].counter, static_cast<int16_t>(i % period + 1));
      EXPECT_EQ(seen[i].action, row->code);
    }
    screens += seen.size();
  }
  // 30 activities of 201 screens each, 6030 in all, so none of them ended early.
  EXPECT_EQ(screens, 30u * 201u);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(DispatchDepth(), 0);
}

}  // namespace
}  // namespace ard::testing_dispatch
