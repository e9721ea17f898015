// Map-scale problems: the problem built from a scale and a length or a distance (texts, what
// each box expects, box lengths, numbers past 32 bits), the judge, the hint and the moves between
// boxes; then the screen played from its action codes (scoring, marking with the solution, the
// hint, Reset, Continue and the question), its keys and pad, every layout pictured, every map
// record and many draws answered as the shown scale and distance say, and the teacher's data.
#include <algorithm>
#include <cmath>

#include "exercises/wordproblems/MapScale.h"
#include "exercises/wordproblems/StatisticsScreens.h"
#include "exercises/wordproblems/frmTQMapScale.h"
#include "platform/render/Pixmap.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Keys.h"
#include "teacher/TeacherDialogs.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/Readability.h"

namespace ard {
namespace {

using namespace screentest;
using namespace wordproblems;

constexpr int U0 = UnitSlot(0), U1 = UnitSlot(1), U2 = UnitSlot(2), U3 = UnitSlot(3);

MapScaleData Segment(int direction, int mapUnit, int realUnit, int64_t k, MapNumber length, int64_t distance,
                     bool full = true) {
  MapScaleData d;
  d.direction = direction;
  d.full = full;
  d.mapUnit = mapUnit;
  d.realUnit = realUnit;
  d.scale = k;
  d.length = length;
  d.distance = distance;
  return d;
}

MapRecord Places(int kind, const char* a, const char* b, int32_t km) {
  MapRecord r;
  r.MapKind = static_cast<int16_t>(kind);
  r.PlaceA = a;
  r.PlaceB = b;
  r.Distance = km;
  return r;
}

TEST(MapScaleProblem, TextsAndWhatEachBoxExpects) {
  // A map length of 2,5 dm at 1 : 1000: 2500 dm, 250 m.
  const auto one = BuildMapScaleProblem(Segment(1, 2, 3, 1000, {25, 1}, 0));
  ASSERT_TRUE(one);
  EXPECT_EQ(one->text,
            "Cho một bản đồ tỷ lệ 1: 1000. Hỏi một đoạn thẳng dài 2,5dm sẽ tương ứng với độ dài thật là bao nhiêu m?");
  EXPECT_EQ(one->sentence, "Độ dài trên thực tế là:");
  EXPECT_EQ(one->expected, (std::array<std::string, kMapBoxes>{"2500", "250", "2,5", "x", "1000", "2500", "250", "dm",
                                                               "m", "(dm)", "m"}));
  EXPECT_EQ(one->lines, (std::array<std::string, 3>{"2500 dm = 250 m", "2,5 x 1000 = 2500 (dm)", "250 m"}));
  EXPECT_EQ(one->firstBox, 2);

  // 37 km at 1 : 100000 in cm: 3700000 cm in boxes 1 and 2, 37 cm in boxes 5 and 6.
  const auto two = BuildMapScaleProblem(Segment(2, 1, 6, 100000, {}, 37));
  ASSERT_TRUE(two);
  EXPECT_EQ(two->text, "Cho một bản đồ tỷ lệ 1: 100000. Hai vị trí A, B trên thực tế cách nhau 37km. Hỏi trên bản đồ "
                       "hai vị trí A, B cách nhau bao nhiêu cm?");
  EXPECT_EQ(two->expected, (std::array<std::string, kMapBoxes>{"37", "3700000", "3700000", ":", "100000", "37", "37", "km",
                                                               "cm", "(cm)", "cm"}));
  EXPECT_EQ(two->lines[1], "3700000 : 100000 = 37 (cm)");
  EXPECT_EQ(two->firstBox, 0);

  // Places of a record; 3700 km is 3700000000 mm, past 32 bits.
  MapScaleData far = Segment(2, 0, 6, 100000000, {}, 3700);
  far.places = Places(0, "Hà Nội", "Tô-ki-ô", 3700);
  const auto world = BuildMapScaleProblem(far);
  ASSERT_TRUE(world);
  EXPECT_EQ(world->text, "Cho một bản đồ thế giới tỷ lệ 1: 100000000 . Khoảng cách trên thực tế giữa Hà Nội và  Tô-ki-ô "
                         "là 3700km. Hỏi trên bản đồ khoảng giữa 2 địa điểm trên là bao nhiêu mm?");
  EXPECT_EQ(world->expected[1], "3700000000");
  EXPECT_EQ(world->expected[6], "37");
  far.direction = 1;
  far.places = Places(1, "Hà Nội", "Huế", 660);
  far.length = {66, 1};
  far.mapUnit = 1;
  far.scale = 1000000000;
  const auto land = BuildMapScaleProblem(far);
  ASSERT_TRUE(land);
  EXPECT_EQ(land->text, "Cho một bản đồ Việt Nam tỷ lệ 1: 1000000000. Khoảng cách trên bản đồ giữa Hà Nội và  Huế là "
                        "6,6cm. Hỏi khoảng cách trên thực tế giữa hai địa điểm trên là bao nhiêu km?");
  EXPECT_EQ(land->sentence, "Khoảng cách trên thực tế giữa 2 địa điểm này là:");
  EXPECT_EQ(land->expected[5], "6600000000");
  EXPECT_EQ(land->expected[6], "66000");

  // Data that make no problem.
  MapScaleData metres = far;
  metres.realUnit = 3;  // a record's text asks for kilometres
  for (const MapScaleData& d : {Segment(1, 1, 6, 0, {5, 0}, 0), Segment(1, 3, 6, 10, {5, 0}, 0), Segment(1, 1, 4, 10, {5, 0}, 0),
                                Segment(1, 1, 6, 10, {0, 0}, 0), Segment(2, 1, 6, 10, {}, 0), Segment(2, 1, 6, 3, {}, 1),
                                Segment(3, 1, 6, 10, {5, 0}, 5), Segment(2, 0, 6, 1, {}, INT64_MAX / 100), metres})
    EXPECT_FALSE(BuildMapScaleProblem(d)) << d.direction << " " << d.mapUnit << " " << d.realUnit << " " << d.scale;
}

TEST(MapScaleProblem, OnlyRecordsWithADistanceMakeProblems) {
  const MapRecord none;  // what a line of the wrong shape leaves
  EXPECT_EQ(UsableMapRecords({none, Places(1, "Hà Nội", "Huế", 660), none, Places(0, "Hà Nội", "Băng Cốc", 1000)}),
            (std::vector<int>{1, 3}));
  EXPECT_TRUE(UsableMapRecords({none}).empty());
  EXPECT_TRUE(UsableMapRecords({}).empty());
}

TEST(MapScaleProblem, BoxLengthsFollowTheWidestNumber) {
  struct Case {
    MapScaleData d;
    int width;
    std::array<int, 7> limits;
  };
  const Case cases[] = {
      // Widest 10 characters (1000000000): one more; a 1-character tag takes 2.
      {Segment(1, 1, 6, 1000000000, {1, 0}, 0), 11, {11, 6, 2, 1, 11, 11, 11}},
      // Widest 11 characters: 11 as it is.
      {Segment(1, 0, 6, 100000000, {500, 0}, 0), 11, {11, 6, 4, 1, 11, 11, 11}},
      // Widest 6 (200000): a tag of 2 takes 3, a tag of 4 takes 7 (less than twice its length).
      {Segment(1, 1, 3, 20000, {10, 0}, 0), 7, {7, 7, 3, 1, 7, 7, 7}},
      {Segment(2, 1, 6, 5000, {}, 2), 7, {2, 7, 7, 1, 7, 3, 7}},
      // Answer only: the answer's length alone.
      {Segment(2, 1, 6, 100000, {}, 37, false), 3, {0, 0, 0, 1, 0, 0, 3}},
  };
  for (const Case& c : cases) {
    const auto p = BuildMapScaleProblem(c.d);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, c.width) << p->text;
    for (int slot : {2, 4, 5, 0, 1, 6}) {
      if (!c.d.full && slot != 6) continue;
      const auto at = static_cast<size_t>(slot);
      EXPECT_EQ(p->limits[at], c.limits[at]) << slot << " " << p->text;
      EXPECT_GE(p->limits[at], ui::CharCount(p->expected[at]));
    }
    EXPECT_EQ(p->limits[U2], 4);
    EXPECT_EQ(p->limits[U3], 2);
  }
}

TEST(MapScaleProblem, JudgeHintAndMoves) {
  const MapScaleProblem one = *BuildMapScaleProblem(Segment(1, 2, 3, 1000, {25, 1}, 0));
  const MapScaleProblem two = *BuildMapScaleProblem(Segment(2, 1, 6, 50000, {}, 1));  // 2 cm
  const MapScaleProblem shortTwo = *BuildMapScaleProblem(Segment(2, 1, 6, 40000, {}, 1, false));  // 2,5 cm
  using Typed = std::array<std::string, kMapBoxes>;
  using Right = std::array<bool, kMapBoxes>;
  const bool T = true, F = false;
  struct Case {
    const MapScaleProblem* p;
    Typed typed;
    Right right;
  };
  const Case cases[] = {
      {&one, {"2500", "250", "2,5", "x", "1000", "2500", "250", "dm", "m", "(dm)", "m"}, {T, T, T, T, T, T, T, T, T, T, T}},
      // The factors in either order, units in any case and with blanks, a point for the comma.
      {&one, {"2500", "250", "1000", "x", "2.5", "2500", "250,0", "DM", " M", "(DM)", "M "}, {T, T, T, T, T, T, T, T, T, T, T}},
      // Trailing zeros in a solution line are wrong, in the answer right; ":" is not "x".
      {&one, {"2500,0", "250", "2,50", ":", "1000", "2500", "250,00", "cm", "m", "dm", "km"}, {F, T, F, F, T, T, T, F, T, F, F}},
      // A factor twice: only its own box is right.
      {&one, {"", "", "1000", "x", "1000", "", "", "", "", "", ""}, {F, F, F, T, T, F, F, F, F, F, F}},
      {&two, {"1", "100000", "100000", ":", "50000", "2", "2", "km", "cm", "(cm)", "cm"}, {T, T, T, T, T, T, T, T, T, T, T}},
      {&two, {"1", "100000", "50000", ":", "100000", "2", "02", "km", "cm", "(cm)", "cm"}, {T, T, F, T, F, T, F, T, T, T, T}},
      {&shortTwo, {"", "", "", "", "", "", "2,50", "", "", "", "CM"}, {T, T, T, T, T, T, T, T, T, T, T}},
      {&shortTwo, {"", "", "", "", "", "", "2,7", "", "", "", "km"}, {T, T, T, T, T, T, F, T, T, T, F}},
      {&shortTwo, {"", "", "", "", "", "", "2", "", "", "", "cm"}, {T, T, T, T, T, T, F, T, T, T, T}},
      {&shortTwo, {"", "", "", "", "", "", "2,5,", "", "", "", "cm"}, {T, T, T, T, T, T, F, T, T, T, T}},
  };
  for (const Case& c : cases) EXPECT_EQ(JudgeMapScale(*c.p, c.typed), c.right) << c.typed[2] << " " << c.typed[6];

  // The hint gives the partner's factor when the partner already holds this one (equal boxes).
  const MapScaleProblem even = *BuildMapScaleProblem(Segment(1, 1, 6, 4000, {3000, 0}, 0));  // 3000 x 4000
  ASSERT_EQ(even.limits[2], even.limits[4]);
  Typed typed{};
  EXPECT_EQ(MapScaleHint(even, 4, typed), "4000");
  typed[3] = "x";
  typed[2] = "4000";
  EXPECT_EQ(MapScaleHint(even, 4, typed), "3000");
  typed[3] = ":";
  EXPECT_EQ(MapScaleHint(even, 4, typed), "4000");
  EXPECT_EQ(MapScaleHint(one, U2, typed), "(dm)");

  // Where a full box hands over, by direction.
  const int after1[kMapBoxes] = {U0, U1, 3, 4, 5, U2, U3, 1, 6, 0, U3};
  const int after2[kMapBoxes] = {U0, U1, 3, 4, 5, U2, U3, 1, 2, 6, U3};
  for (int slot = 0; slot < kMapBoxes; ++slot) {
    EXPECT_EQ(MapSlotAfterFull(1, slot), after1[slot]) << slot;
    EXPECT_EQ(MapSlotAfterFull(2, slot), after2[slot]) << slot;
  }
  // Arrow keys: (direction, panel, slot, key, at start, at end) -> slot, caret at the end.
  using A = MapArrow;
  struct Move {
    int direction;
    bool panel;
    int slot;
    A key;
    bool atStart, atEnd;
    std::optional<MapMove> to;
  };
  const Move moves[] = {
      {1, true, 0, A::Right, false, true, MapMove{U0, false}},  {1, true, 0, A::Right, true, false, std::nullopt},
      {1, true, 4, A::Right, false, true, MapMove{5, false}},   {1, true, 0, A::Left, true, false, MapMove{U2, true}},
      {2, true, 0, A::Left, true, false, MapMove{0, false}},    {2, true, 2, A::Left, true, false, MapMove{U1, true}},
      {1, true, 2, A::Left, true, true, MapMove{2, false}},     {1, true, 4, A::Left, true, false, MapMove{3, true}},
      {1, true, 6, A::Up, false, true, MapMove{0, true}},       {2, true, 6, A::Up, false, true, MapMove{2, true}},
      {1, true, 1, A::Up, false, true, MapMove{5, true}},       {2, true, 4, A::Up, false, true, MapMove{1, true}},
      {1, true, 5, A::Down, false, true, MapMove{1, true}},     {2, true, 1, A::Down, false, true, MapMove{4, true}},
      {2, true, 3, A::Down, false, true, MapMove{6, true}},     {1, true, 2, A::Up, false, true, MapMove{2, true}},
      {1, true, 6, A::Left, true, false, MapMove{U1, true}},    {2, true, 6, A::Left, true, false, MapMove{U2, true}},
      {1, true, U1, A::Right, false, true, MapMove{6, false}},  {2, true, U2, A::Right, false, true, MapMove{6, false}},
      {1, true, U2, A::Left, true, false, MapMove{5, true}},    {1, true, U3, A::Up, false, true, MapMove{U1, true}},
      {2, true, U0, A::Down, false, true, MapMove{4, true}},    {1, true, U2, A::Down, false, true, MapMove{U1, true}},
      {1, true, U0, A::Down, false, true, MapMove{U3, true}},   {1, true, U3, A::Left, true, false, MapMove{6, true}},
      {1, false, 6, A::Right, false, true, MapMove{U3, false}}, {1, false, 6, A::Up, false, true, std::nullopt},
      {2, false, 6, A::Left, true, false, std::nullopt},        {2, false, U3, A::Left, true, true, MapMove{6, true}},
      {2, false, U3, A::Right, false, true, MapMove{U3, true}},
  };
  for (const Move& m : moves) {
    const auto got = MapArrowMove(m.direction, m.panel, m.slot, m.key, m.atStart, m.atEnd);
    ASSERT_EQ(got.has_value(), m.to.has_value()) << m.direction << " " << m.slot << " " << static_cast<int>(m.key);
    if (got) {
      EXPECT_EQ(got->slot, m.to->slot) << m.direction << " " << m.slot << " " << static_cast<int>(m.key);
      EXPECT_EQ(got->caretAtEnd, m.to->caretAtEnd) << m.slot;
    }
  }
}

using measuretest::FirstOverlap;

// The numbers of a problem text in order, with their decimal commas ("1: 5000. ... 2,5dm").
std::vector<std::string> DecimalsIn(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    std::string n;
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') ||
                               (text[i] == ',' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')))
      n += text[i++];
    out.push_back(n);
  }
  return out;
}

// The power of ten of a unit in millimetres, read where the text names it.
int UnitPower(const std::string& unit) {
  if (unit == "mm") return 0;
  if (unit == "cm") return 1;
  if (unit == "dm") return 2;
  if (unit == "m") return 3;
  if (unit == "km") return 6;
  return -100;
}

long double Value(const std::string& commaText) { return std::strtold(text::Replace(commaText, ",", ".").c_str(), nullptr); }

class MapScaleTest : public measuretest::MeasureTest {
 protected:
  void SetUp() override {
    MeasureTest::SetUp();
    StartScreens(83, &RegisterStatisticsScreens, {"frmInputData2"});
    gSettings.GiftDisplay = false;
  }
  static std::vector<const ui::Control*> Items(frmTQMapScale& s) {
    std::vector<const ui::Control*> v{&s.lblTitle, &s.LblDeB, &s.imgMap, &s.PicGiai, &s.PicDS, &s.swfdayso, &s.LblGiai, &s.LblDS};
    for (auto* a : {&s.LblTraLoi, &s.LblBang, &s.LblPhepTinh})
      for (const ui::Label& l : *a) v.push_back(&l);
    for (auto* a : {&s.txtso, &s.txtDvi})
      for (const ui::TextBox& b : *a) v.push_back(&b);
    return v;
  }
  static std::vector<ui::TextBox*> Shown(frmTQMapScale& s) {
    std::vector<ui::TextBox*> v;
    for (int slot = 0; slot < kMapBoxes; ++slot)
      if (s.BoxAt(slot).IsShown()) v.push_back(&s.BoxAt(slot));
    return v;
  }
  void Answer(frmTQMapScale& s) {
    for (ui::TextBox* b : Shown(s)) driver.Type(*b, b->Tag());
  }
  // A problem as the teacher's dialog leaves it: typed numbers (source 0) or a record (1).
  void GiveSegment(frmTQMapScale& s, int direction, bool full, int mapUnit, int realUnit, int32_t k, int32_t length,
                   int16_t places, int32_t distance) {
    Give(s, [=] {
      gProblem.ProblemType = static_cast<int16_t>(direction);
      gProblem.ProblemSize = 0;
      gProblem.QuestionKind = full ? 0 : 1;
      gProblem.ProblemOption = static_cast<int16_t>(mapUnit);
      gProblem.ProblemVariant = static_cast<int16_t>(realUnit);
      gProblem.ExtraNumber1 = k;
      gProblem.Result = length;
      gProblem.ResultDecimals = places;
      gProblem.ExtraNumber2 = distance;
    });
  }
  void GiveRecord(frmTQMapScale& s, int direction, bool full, int record, int32_t scale = 0, int mapUnit = -1) {
    Give(s, [=] {
      gProblem.ProblemType = static_cast<int16_t>(direction);
      gProblem.ProblemSize = 1;
      gProblem.QuestionKind = full ? 0 : 1;
      gProblem.TermCountOption = static_cast<int16_t>(record);
      if (scale > 0) gProblem.ExtraNumber1 = scale;
      gProblem.ProblemOption = static_cast<int16_t>(mapUnit);
    });
  }
  // What the answer box must hold, worked out from the text alone: the scale, the shown length
  // or distance with its unit, and the unit the question asks.
  static long double AnswerFromText(const std::string& text, int direction) {
    const auto numbers = DecimalsIn(text);
    EXPECT_GE(numbers.size(), 3u) << text;
    if (numbers.size() < 3) return -1;
    const long double k = Value(numbers[1]), shown = Value(numbers[2]);
    const size_t at = text.find(numbers[2], text.find("1: " + numbers[1]) + 3 + numbers[1].size()) + numbers[2].size();
    std::string shownUnit;
    for (size_t i = at; i < text.size() && text[i] >= 'a' && text[i] <= 'z'; ++i) shownUnit += text[i];
    const size_t ask = text.rfind("bao nhiêu ") + std::string("bao nhiêu ").size();
    const std::string askedUnit = text.substr(ask, text.size() - 1 - ask);
    const int from = UnitPower(shownUnit), to = UnitPower(askedUnit);
    EXPECT_GE(from, 0) << text;
    EXPECT_GE(to, 0) << text;
    const long double mm = direction == 1 ? shown * k * std::pow(10.0L, from) : shown * std::pow(10.0L, from) / k;
    return mm / std::pow(10.0L, to);
  }
  // The wrapped problem text fits its label.
  // The text as a pupil reads it: its lines joined by blanks.
  static std::string Read(const ui::Label& l) {
    std::string text = l.Caption();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }
  // Every line in the label's height, and within its width also when the window is drawn large.
  static void ExpectWholeText(const ui::Label& l) {
    const auto lines = ui::WrapText(l.Font(), l.Caption(), l.Width());
    EXPECT_LE(static_cast<int>(lines.size()) * ui::TextHeightTwips(l.Font()), l.Height()) << l.Caption();
    for (double scale : {1.0, 1.8})
      for (const std::string& line : lines)
        EXPECT_LE(render::TextWidthPx(l.Font(), scale, line), l.Width() * scale / ui::kTwipsPerPixel)
            << scale << ": " << line;
  }
  void ExpectAnswerMatchesText(frmTQMapScale& s) {
    ASSERT_TRUE(s.Problem());
    ExpectWholeText(s.LblDeB);
    const MapScaleProblem& p = *s.Problem();
    const long double want = AnswerFromText(Read(s.LblDeB), p.data.direction);
    const long double got = Value(s.txtso[6].Tag());
    EXPECT_NEAR(static_cast<double>(got), static_cast<double>(want), 1e-9 * static_cast<double>(want)) << s.LblDeB.Caption();
    // The two solution lines agree with the answer.
    EXPECT_EQ(p.expected[0], p.data.direction == 1 ? p.expected[5] : std::to_string(p.data.distance));
    EXPECT_EQ(p.expected[p.data.direction == 1 ? 1 : 5], s.txtso[6].Tag());
  }
};

TEST_F(MapScaleTest, PlayedFromItsActionCodes) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  for (const char* code : {"C4201", "C4202"}) {
    SCOPED_TRACE(code);
    gScore.Score = 0;
    PlayCode<frmTQMapScale>(code, [&](frmTQMapScale& s) {
      ASSERT_TRUE(s.Problem());
      EXPECT_EQ(s.Problem()->data.direction, code[4] - '0');
      EXPECT_FALSE(s.btnFlash[kTeacherData].Visible()) << "pupil mode has no teacher-data button";
      Answer(s);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_FALSE(s.swfdayso.Visible());
      EXPECT_FALSE(s.btnFlash[kCheck].Visible()) << "Check waits for the next problem";
      for (int problem = 0; problem < 3; ++problem) {
        Press(s, kContinue);
        ASSERT_TRUE(s.Problem());
        EXPECT_EQ(s.Problem()->data.direction, code[4] - '0');
        EXPECT_EQ(s.CurrentBox, s.Problem()->firstBox);
        for (ui::TextBox* b : Shown(s)) EXPECT_EQ(b->Text(), "");
        driver.Type(s.txtso[6], s.txtso[6].Tag() == "7" ? "8" : "7");
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight);
        EXPECT_EQ(s.txtso[6].ForeColor(), 33023u);
        EXPECT_TRUE(s.LblPhepTinh[2].Visible()) << "the answer shown with the solution setting";
        EXPECT_EQ(gScore.Score, 5);
      }
      // The hint costs its point and fills the current box white.
      Press(s, kContinue);
      const int first = s.CurrentBox;
      Press(s, kHint);
      EXPECT_EQ(gScore.Score, 4);
      EXPECT_EQ(s.BoxAt(first).Text(), s.BoxAt(first).Tag());
      EXPECT_EQ(s.BoxAt(first).ForeColor(), 16777215u);
      Press(s, kReset);
      EXPECT_EQ(s.BoxAt(first).Text(), "");
      EXPECT_EQ(s.CurrentBox, first);
      ContinueUntilTheQuestion(s);
    });
  }
}

TEST_F(MapScaleTest, KeysPadHintAndSolution) {
  gSettings.ShowSolutionFlag = true;
  Play<frmTQMapScale>("C4201", [&](frmTQMapScale& s) {
    GiveSegment(s, 1, true, 2, 3, 1000, 25, 1, 250);
    EXPECT_EQ(openedMode, 1);
    ASSERT_TRUE(s.Problem());
    EXPECT_EQ(Read(s.LblDeB), s.Problem()->text);
    EXPECT_TRUE(s.PicGiai.Visible());
    EXPECT_EQ(s.PicDS.Top(), 6180);
    EXPECT_EQ(s.CurrentBox, 2);
    // Keys turn into signs; a full box hands over without carrying the key.
    driver.Type(s.txtso[2], "1000");
    driver.Type(s.txtso[3], "*/");
    EXPECT_EQ(s.txtso[3].Text(), "x") << "a full box loses the key";
    EXPECT_EQ(s.CurrentBox, 4);
    driver.TypeHere("2.5");
    EXPECT_EQ(s.txtso[4].Text(), "2,5");
    s.txtso[3].SetText("");
    driver.Type(s.txtso[3], "/");
    EXPECT_EQ(s.txtso[3].Text(), ":");
    s.txtso[3].SetText("");
    driver.Type(s.txtso[3], ";");
    EXPECT_EQ(s.txtso[3].Text(), ":");
    s.txtso[3].SetText("");
    driver.Type(s.txtso[3], "*");
    driver.Type(s.txtso[5], "2500q");
    EXPECT_EQ(s.txtso[5].Text(), "2500");
    // The pad: its unit key into the bracketed unit box, its digits as they are.
    driver.Click(s.txtDvi[2]);
    PadKey(s, "dm");
    EXPECT_EQ(s.txtDvi[2].Text(), "(dm)");
    EXPECT_EQ(s.CurrentBox, 0) << "a full bracketed unit hands over to the conversion row";
    Pad(s, {"2", "5", "0", "0"});
    driver.Click(s.txtDvi[0]);
    PadKey(s, "dm");
    EXPECT_EQ(s.CurrentBox, 1);
    Pad(s, {"2", "5", "0"});
    driver.Click(s.txtDvi[1]);
    driver.TypeHere("M");
    driver.Click(s.txtso[6]);
    PadChars(s, "250");
    driver.Click(s.txtDvi[3]);
    PadKey(s, "m");
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    // The pad's keys take a finger and their labels read at the default window.
    EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});
    EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
    EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
    Png(s, "mapscale_typed");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "factors swapped, 2.5 typed with a point, M for m";
    // Wrong lines show their worked lines; the picture shows them.
    GiveSegment(s, 1, true, 2, 3, 1000, 25, 1, 250);
    const char* wrong[kMapBoxes] = {"2500", "25", "2,50", ":", "1000", "2500", "250", "dm", "m", "(dm)", "km"};
    for (int slot = 0; slot < kMapBoxes; ++slot) driver.Type(s.BoxAt(slot), wrong[slot]);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    for (int slot : {1, 2, 3, kAnswerUnit}) EXPECT_EQ(s.BoxAt(slot).ForeColor(), 33023u) << slot;
    EXPECT_EQ(s.txtso[4].ForeColor(), 12648447u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.LblPhepTinh[i].Visible()) << i;
    EXPECT_EQ(s.LblPhepTinh[1].Caption(), "2,5 x 1000 = 2500 (dm)");
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    Png(s, "mapscale_wrong_lines");
    // Reset empties every box and starts again on the first.
    Press(s, kReset);
    for (ui::TextBox* b : Shown(s)) EXPECT_EQ(b->Text(), "");
    EXPECT_FALSE(s.LblPhepTinh[1].Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_EQ(s.CurrentBox, 2);
    driver.Click(s.txtDvi[2]);
    PadKey(s, "1");
    EXPECT_EQ(s.txtDvi[2].Text(), "1") << "a digit of the pad goes in without brackets";
    // The hint: the partner's factor, the unit, and a revealed box that still costs.
    GiveSegment(s, 1, true, 1, 6, 4000, 3000, 0, 120);
    gScore.Score = 10;
    driver.Type(s.txtso[2], "4000");
    driver.Type(s.txtso[3], "x");
    driver.Click(s.txtso[4]);
    Press(s, kHint);
    EXPECT_EQ(s.txtso[4].Text(), "3000");
    EXPECT_EQ(s.CurrentBox, 5);
    driver.Click(s.txtDvi[2]);
    Press(s, kHint);
    EXPECT_EQ(s.txtDvi[2].Text(), "(cm)");
    EXPECT_EQ(s.txtDvi[2].ForeColor(), 16777215u);
    EXPECT_EQ(s.CurrentBox, 0);
    driver.Click(s.txtso[4]);
    Press(s, kHint);
    EXPECT_EQ(s.txtso[4].Text(), "3000");
    EXPECT_EQ(gScore.Score, 7) << "every hint costs, a revealed box too";
    // Arrows between the rows of direction 2.
    GiveSegment(s, 2, true, 1, 6, 100000, 37, 0, 37);
    EXPECT_EQ(s.CurrentBox, 0);
    driver.Click(s.txtso[1]);
    driver.Key(ui::VK_DOWN);
    EXPECT_EQ(s.CurrentBox, 4);
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, 1);
    driver.Click(s.txtDvi[1]);
    driver.Key(ui::VK_RIGHT);
    EXPECT_EQ(s.CurrentBox, 2);
    EXPECT_EQ(s.LblTraLoi[0].Top(), 1470);
    Png(s, "mapscale_segment_real_to_map");
    // Answer only: the arrows stay on the answer line, Right reaches its unit.
    GiveSegment(s, 2, false, 1, 6, 40000, 25, 1, 1);
    EXPECT_FALSE(s.PicGiai.Visible());
    EXPECT_EQ(s.PicDS.Top(), 3840);
    EXPECT_EQ(s.CurrentBox, 6);
    driver.Click(s.txtso[6]);
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, 6);
    driver.Key(ui::VK_RIGHT);
    EXPECT_EQ(s.CurrentBox, kAnswerUnit);
    driver.Key(ui::VK_LEFT);
    EXPECT_EQ(s.CurrentBox, 6);
    driver.TypeHere("2,50");
    driver.Click(s.txtDvi[3]);
    driver.TypeHere("cm");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "2,50 is 2,5 in the answer";
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    Png(s, "mapscale_answer_only");
  });
}

TEST_F(MapScaleTest, EveryRecordAndManyDrawsAnswerAsTheTextSays) {
  std::vector<MapRecord> records;
  ReadRecords5(files::AppFile(templates::kMaps).string(), records);
  ASSERT_GT(records.size(), 1u);
  gFrame.LimitProblems = false;
  gSettings.ShowSolutionFlag = true;
  Play<frmTQMapScale>("C4201", [&](frmTQMapScale& s) {
    for (size_t i = 1; i < records.size(); ++i)
      for (int direction : {1, 2})
        for (int draw = 0; draw < 6; ++draw) {
          SCOPED_TRACE(records[i].PlaceA + " - " + records[i].PlaceB);
          GiveRecord(s, direction, draw % 2 == 0, static_cast<int>(i));
          ASSERT_TRUE(s.Problem());
          EXPECT_TRUE(s.Problem()->data.places);
          EXPECT_TRUE(s.imgMap.Picture()) << "the map beside the text";
          EXPECT_NE(Read(s.LblDeB).find(records[i].PlaceB), std::string::npos);
          ExpectAnswerMatchesText(s);
          for (ui::TextBox* b : Shown(s)) EXPECT_GE(b->MaxLength(), ui::CharCount(b->Tag())) << b->Tag();
          EXPECT_EQ(FirstOverlap(Items(s)), "");
        }
    // Drawn for a pupil: segments, points and places, both styles, both directions.
    bool pictured[2][2][2] = {};
    for (const char* code : {"C4201", "C4202"}) {
      gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        ASSERT_TRUE(s.Problem());
        const MapScaleProblem& p = *s.Problem();
        ExpectAnswerMatchesText(s);
        EXPECT_EQ(p.text.find('<'), std::string::npos);
        for (ui::TextBox* b : Shown(s)) {
          EXPECT_GE(b->MaxLength(), ui::CharCount(b->Tag())) << b->Tag();
          EXPECT_FALSE(b->Tag().empty());
          EXPECT_NE(b->Tag()[0], '-');
        }
        EXPECT_EQ(FirstOverlap(Items(s)), "");
        Answer(s);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight) << p.text;
        bool& done = pictured[p.data.direction - 1][p.data.places ? 1 : 0][p.data.full ? 0 : 1];
        if (!done) {
          done = true;
          Png(s, std::string("mapscale_") + code + (p.data.places ? "_places" : "_segment") + (p.data.full ? "_full" : "_answer"));
        }
      }
    }
    for (auto& d : pictured)
      for (auto& source : d)
        for (bool done : source) EXPECT_TRUE(done);
  });
}

TEST_F(MapScaleTest, TheTeachersScaleAndRefusedData) {
  Play<frmTQMapScale>("C4202", [&](frmTQMapScale& s) {
    std::vector<MapRecord> records;
    ReadRecords5(files::AppFile(templates::kMaps).string(), records);
    ASSERT_GT(records.size(), 5u);
    const int32_t km = records[5].Distance;
    // A record with the teacher's scale and map unit: kept, the map length worked out from them.
    GiveRecord(s, 2, true, 5, 2000000, 0);
    ASSERT_TRUE(s.Problem());
    EXPECT_EQ(s.Problem()->data.scale, 2000000);
    EXPECT_NE(Read(s.LblDeB).find("1: 2000000 "), std::string::npos) << s.LblDeB.Caption();
    EXPECT_NEAR(static_cast<double>(Value(s.txtso[6].Tag())), km * 1e6 / 2e6, 1e-9) << "km x 1000000 mm : 2000000";
    EXPECT_EQ(s.txtDvi[3].Tag(), "mm");
    // Direction 1 shows that length; with no unit given it is in cm.
    GiveRecord(s, 1, true, 5, 5000000);
    ASSERT_TRUE(s.Problem());
    EXPECT_EQ(s.Problem()->data.mapUnit, 1);
    EXPECT_EQ(s.txtso[6].Tag(), std::to_string(km));
    ExpectAnswerMatchesText(s);
    // Without a scale one is drawn for the record's distance.
    GiveRecord(s, 2, false, 5);
    ASSERT_TRUE(s.Problem());
    EXPECT_GT(s.Problem()->data.scale, 0);
    ExpectAnswerMatchesText(s);
    // Refused, the problem shown stays: a scale that gives no exact length, a record that is not
    // there, numbers of no problem.
    const std::string shown = s.LblDeB.Caption();
    GiveRecord(s, 2, true, 5, 7, 1);
    EXPECT_EQ(s.LblDeB.Caption(), shown);
    GiveRecord(s, 2, true, static_cast<int>(records.size()));
    EXPECT_EQ(s.LblDeB.Caption(), shown);
    GiveSegment(s, 2, true, 1, 6, 0, 0, 0, 10);
    EXPECT_EQ(s.LblDeB.Caption(), shown);
    EXPECT_TRUE(s.Problem());
    // Typed numbers of a segment, checked against what the text says.
    GiveSegment(s, 1, true, 0, 6, 100000000, 500, 0, 50000);
    ExpectAnswerMatchesText(s);
    EXPECT_EQ(s.txtso[5].Tag(), "50000000000") << "500 mm x 100000000 is past 32 bits";
    Answer(s);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    Png(s, "mapscale_long_numbers");
  });
}

// The program's own dialog: closing it without OK keeps the problem shown and the count.
TEST_F(MapScaleTest, ClosingItsDataDialogKeepsTheProblem) {
  StartScreens(5, &RegisterStatisticsScreens, {});
  teacher::RegisterTeacherDialogs();
  Play<frmTQMapScale>("C4202", [&](frmTQMapScale& s) {
    ASSERT_TRUE(s.btnFlash[kTeacherData].Visible());
    const std::string shown = s.LblDeB.Caption();
    const int count = gScore.ProblemCount;
    bool shownDialog = false;
    driver.ExpectModal("frmInputData2", [&](ui::Form& f) {
      shownDialog = true;
      f.Unload();
    });
    Press(s, kTeacherData);
    EXPECT_TRUE(shownDialog);
    EXPECT_EQ(s.LblDeB.Caption(), shown);
    EXPECT_EQ(gScore.ProblemCount, count);
    EXPECT_TRUE(s.Loaded());
  });
}

}  // namespace
}  // namespace ard
