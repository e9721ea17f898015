// The perimeter-and-area screen played from its action codes: every layout answered right at
// the first check with the line worked out in the test from the sentence's measures by the
// textbook formulas, and a line with the measure of a wrong formula refused; every layout drawn
// to a picture without overlaps; a wrong line marked with only its groups of the worked solution
// shown; keys, pad, hint, Reset, Continue and the question; the teacher's measures and file
// records; a template file without a record for the figure.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "exercises/geometry/MeasuredFigureScreens.h"
#include "exercises/geometry/frmGeomRectangle.h"
#include "platform/files/Paths.h"
#include "shell/services/DialogCom.h"
#include "shell/services/FileErrors.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "tests/exercises/geometry/board_support.h"
#include "tests/support/SentenceMeasures.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/KeyRows.h"

namespace ard::measuretest {
namespace {

using geometry::kLineBoxes;

// Box index and text of the line the pupil writes, by the layouts' box numbers.
using Line = std::map<int, std::string>;

// The measures the sentence states, in its order: the square's side a; the two sides, diagonals
// or bases a and b; the parallelogram's base a and height h; the trapezoid's a, b and h.
struct Given {
  Exact a, b, h;
};

Given Measures(int figure, int question, const std::string& sentence) {
  const std::vector<Exact> n = NumbersIn(sentence);
  const size_t count = figure == 1 ? 1 : figure == 5 ? 3 : 2;
  EXPECT_EQ(n.size(), count) << sentence;
  if (n.size() != count) return {};
  Given g{n[0], {}, {}};
  if (figure == 3 && question == 2) g.h = n[1];
  else if (count >= 2) g.b = n[1];
  if (count == 3) g.h = n[2];
  return g;
}

// The measure asked, by the textbook: P = 4a or 2 (a + b); S = a x a, a x b, a x h, a x b / 2
// or (a + b) / 2 x h.
Exact Truth(int figure, int question, const Given& g) {
  const bool perimeter = question == 1;
  switch (figure) {
    case 1: return perimeter ? Whole(4) * g.a : g.a * g.a;
    case 2: return perimeter ? Whole(2) * (g.a + g.b) : g.a * g.b;
    case 3: return perimeter ? Whole(2) * (g.a + g.b) : g.a * g.h;
    case 4: return Half(g.a * g.b);
    default: return Half(g.a + g.b) * g.h;
  }
}

// What a pupil gets with the formula of the other question (or without halving), never the truth.
Exact WrongMeasure(int figure, int question, const Given& g) {
  Exact wrong;
  switch (figure) {
    case 1: wrong = question == 1 ? g.a * g.a : Whole(4) * g.a; break;
    case 2: wrong = question == 1 ? g.a * g.b : Whole(2) * (g.a + g.b); break;
    case 3: wrong = question == 1 ? g.a * g.b : Whole(2) * (g.a + g.h); break;
    case 4: wrong = g.a * g.b; break;
    default: wrong = (g.a + g.b) * g.h; break;
  }
  return wrong == Truth(figure, question, g) ? wrong + Whole(1) : wrong;
}

// The solution line of the layout with `result` in its result and answer boxes.
Line LineOf(int figure, int question, const Given& g, const Exact& result) {
  const std::string a = Written(g.a), b = Written(g.b), h = Written(g.h), r = Written(result);
  if (figure == 4) return {{0, a}, {1, "x"}, {2, b}, {3, "2"}, {4, r}, {5, r}};
  if (figure == 5) {
    const std::string m = Written(Half(g.a + g.b));
    return {{0, a}, {1, "+"}, {2, b}, {9, "2"}, {3, "x"}, {4, h}, {5, m}, {6, "x"}, {7, h}, {8, r}, {10, r}};
  }
  if (question == 1 && figure != 1) return {{0, a}, {1, "+"}, {2, b}, {3, "x"}, {4, "2"}, {5, r}, {6, r}};
  const std::string first = figure == 1 && question == 1 ? "4" : a;
  const std::string second = figure == 1 ? a : figure == 3 ? h : b;
  return {{0, first}, {1, "x"}, {2, second}, {3, r}, {4, r}};
}

// The result and answer boxes of the layout.
std::vector<int> ResultBoxes(int figure, int question) {
  if (figure == 4) return {4, 5};
  if (figure == 5) return {8, 10};
  if (question == 1 && figure != 1) return {5, 6};
  return {3, 4};
}

class GeomRectangleTest : public MeasureTest {
 protected:
  void SetUp() override {
    MeasureTest::SetUp();
    StartScreens(31, &RegisterMeasuredFigureScreens, {"frmInputData2"});
    gSettings.GiftDisplay = false;
  }

  // Types the line worked out from the sentence box by box, as the pupil does on the keyboard,
  // with the true measure, or with `wrong`'s measure in the result and answer boxes. The boxes
  // on the screen are exactly those of the line.
  void TypeLine(frmGeomRectangle& s, bool wrong = false) {
    const int figure = gProblem.ProblemVariant, question = gProblem.ProblemType;
    const Given g = Measures(figure, question, s.lblcauhoi[1].Caption());
    const Line line = LineOf(figure, question, g, wrong ? WrongMeasure(figure, question, g) : Truth(figure, question, g));
    for (int i = 0; i < kLineBoxes; ++i) EXPECT_EQ(s.TxtNum[i].Visible(), line.count(i) == 1) << "box " << i;
    for (const auto& [box, text] : line) {
      std::string keys = text;
      std::replace(keys.begin(), keys.end(), 'x', '*');  // the times key
      driver.Type(s.TxtNum[box], keys);
    }
  }

  // The teacher's figure, question and measures (a height or unit of 0 keeps the one the dialog
  // holds).
  void GiveMeasures(frmGeomRectangle& s, int figure, int question, double a, double b, double h = 0, int unit = 0) {
    Give(s, [=] {
      gProblem.ProblemVariant = static_cast<int16_t>(figure);
      gProblem.ProblemType = static_cast<int16_t>(question);
      if (unit) gProblem.UnitLevel = static_cast<int16_t>(unit);
      gProblem.RealValue2 = a;
      gProblem.RealValue3 = b;
      if (h) gProblem.RealValue4 = h;
    });
  }
  // The rectangle of sides 25 and 40 cm, its perimeter asked: ( a + b ) x 2 = P.
  void GiveRectanglePerimeter(frmGeomRectangle& s) { GiveMeasures(s, 2, 1, 25, 40, 0, 1); }
  // The trapezoid of bases 11 and 20 and height 8, its area asked (the mean 15,5).
  void GiveTrapezoidArea(frmGeomRectangle& s) { GiveMeasures(s, 5, 2, 11, 20, 8); }

  static std::vector<const ui::Control*> Board(const frmGeomRectangle& s) {
    std::vector<const ui::Control*> c = {&s.lblcauhoi[0], &s.lblcauhoi[1], &s.lblcauhoi[2], &s.lblcauhoi[3],
                                         &s.lblCTraLoi,   &s.lblNgoac[0],   &s.lblNgoac[1],   &s.LblBang[0],
                                         &s.LblBang[1],   &s.lbldau[0],     &s.lbldau[1],     &s.Picnen,
                                         &s.swfdayso};
    for (const ui::TextBox& box : s.TxtNum) c.push_back(&box);
    return c;
  }
};

TEST_F(GeomRectangleTest, EveryCodeAnsweredRightAtTheFirstCheck) {
  gSettings.ProblemsBeforeAsk = 50;
  struct Case {
    const char* code;
    int figure, question;
    const char* picture;  // one picture per layout
  } cases[] = {
      {"G3104", 2, 1, "geom_rectangle_perimeter"}, {"G3105", 1, 1, "geom_square_perimeter"},
      {"G3205", 2, 2, nullptr},                     {"G3206", 1, 2, nullptr},
      {"G4201", 3, 1, nullptr},                     {"G4202", 3, 2, "geom_parallelogram_area"},
      {"G4203", 4, 2, "geom_rhombus"},              {"G5202", 5, 2, "geom_trapezoid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PlayCode<frmGeomRectangle>(c.code, [&](frmGeomRectangle& s) {
      EXPECT_EQ(gProblem.ProblemVariant, c.figure);
      EXPECT_EQ(gProblem.ProblemType, c.question);
      EXPECT_EQ(gProblem.ProblemOption, 0) << "the first problem takes the built-in ranges";
      EXPECT_EQ(gScore.ProblemCount, 1);
      EXPECT_FALSE(s.lblcauhoi[1].Caption().empty());
      EXPECT_EQ(FirstOverlap(Board(s)), "");
      // The closing parenthesis, as wide as its font draws it, ends before the box after it.
      if (s.lblNgoac[1].Visible()) {
        EXPECT_LT(s.lblNgoac[1].Left() + ui::TextWidthTwips(s.lblNgoac[1].Font(), ")"), s.TxtNum[3].Left());
      }
      EXPECT_EQ(BoardCoversTheFrame(s, s.Pic), "");
      // The calculation line's unit ends inside the board's frame.
      EXPECT_EQ(FirstOnTheFrame(s.Pic, {&s.lbldau[0], &s.lblMu[0]}), "");
      if (c.picture) Png(s, c.picture);
      const int score = gScore.Score;
      TypeLine(s);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, score + gScore.PointsPerRight);
      EXPECT_TRUE(s.imgWR.Visible());
      ExpectFeedbackSeen(s);
      // Problems made later, half of them from the file, are answerable as well.
      for (int n = 0; n < 6; ++n) {
        Press(s, kContinue);
        ASSERT_TRUE(s.Loaded());
        EXPECT_EQ(gProblem.ProblemVariant, c.figure);
        EXPECT_EQ(FirstOverlap(Board(s)), "");
        TypeLine(s);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight) << s.lblcauhoi[1].Caption();
      }
      // The measure of a wrong formula is refused at the first check: no points, and the
      // result and answer boxes marked.
      Press(s, kContinue);
      ASSERT_TRUE(s.Loaded());
      const int before = gScore.Score;
      TypeLine(s, true);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight) << s.lblcauhoi[1].Caption();
      EXPECT_EQ(gScore.Score, before);
      for (int box : ResultBoxes(c.figure, c.question)) EXPECT_EQ(s.TxtNum[box].ForeColor(), 33023u) << box;
      // The worked solution and the feedback show beside the pupil's line, nothing covered.
      ExpectFeedbackSeen(s);
      std::vector<const ui::Control*> shown = Board(s);
      shown.insert(shown.end(), {&s.swfWR, &s.imgWR});
      EXPECT_EQ(FirstOverlap(shown), "");
      EXPECT_EQ(BoardCoversTheFrame(s, s.Pic), "");
      if (c.picture) Png(s, std::string(c.picture) + "_wrong");
      if (c.picture && std::string(c.code) == "G5202") PngLarge(s, "geom_trapezoid_wrong_180");
    });
  }
}

TEST_F(GeomRectangleTest, PupilPlaysTheRectanglePerimeter) {
  gSettings.ShowSolutionFlag = true;
  gFrame.LockButtonsAfterCheck = false;  // Check again after Reset
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);            // the teacher's screen: the data button
  PlayCode<frmGeomRectangle>("G3104", [&](frmGeomRectangle& s) {
    GiveRectanglePerimeter(s);
    EXPECT_EQ(openedMode, 2);
    EXPECT_EQ(s.lblcauhoi[1].Caption(),
              "Cho hình chữ nhật với độ dài các cạnh là a = 25cm và b = 40cm. Tính chu vi hình chữ nhật?");
    // Keys: a letter is dropped, a full box sends the input on, "*" writes x.
    driver.Type(s.TxtNum[0], "40");
    driver.Type(s.TxtNum[1], "a+");
    EXPECT_EQ(s.TxtNum[1].Text(), "+");
    driver.Type(s.TxtNum[1], "5");
    EXPECT_EQ(s.TxtNum[1].Text(), "+") << "full: the key is not entered";
    EXPECT_EQ(s.CurrentBox, 2);
    driver.Type(s.TxtNum[2], "25");
    driver.Type(s.TxtNum[3], "*");
    EXPECT_EQ(s.TxtNum[3].Text(), "x");
    // Pad keys go into the current box; the hint fills it and costs a point.
    s.TxtNum[3].SetText("");
    s.CurrentBox = 3;
    s.PadKey("x");
    EXPECT_EQ(s.TxtNum[3].Text(), "x");
    EXPECT_EQ(s.CurrentBox, 4);
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(s.TxtNum[4].Text(), "2");
    EXPECT_EQ(gScore.Score, 2);
    driver.Type(s.TxtNum[5], "130");
    driver.Type(s.TxtNum[6], "13,5");
    Png(s, "geom_rectangle_typed");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    for (int i = 0; i < kLineBoxes; ++i) EXPECT_EQ(s.TxtNum[i].ForeColor() == 33023u, i == 6) << i << " " << s.TxtNum[i].Text();
    EXPECT_EQ(s.TxtNum[0].ForeColor(), 16777215u) << "40 + 25 is right for the pair";
    EXPECT_FALSE(s.lblda[0].Visible()) << "a right calculation line keeps its worked line hidden";
    EXPECT_TRUE(s.lblda[1].Visible());
    EXPECT_EQ(s.lblda[0].Caption(), "(25 + 40) x 2 = 130");
    Png(s, "geom_rectangle_wrong");
    driver.Type(s.TxtNum[6], "1");
    EXPECT_EQ(s.TxtNum[6].Text(), "13,5") << "after a check keys are dropped";
    Press(s, kReset);
    EXPECT_EQ(s.TxtNum[6].Text(), "");
    EXPECT_FALSE(s.lblda[1].Visible());
    TypeLine(s);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 2) << "a right answer after Reset does not score again";
    ContinueUntilTheQuestion(s);
  });
}

// The keys and pad keys of the typed solution line, row by row: digits and signs at the caret, the
// written signs and the comma at the end, a full box sending the input on in the line's order
// (the trapezoid's from box 2 to its fraction box 9), the pad appending any text.
TEST_F(GeomRectangleTest, LineKeysAndPadKeys) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmGeomRectangle>("G3104", [&](frmGeomRectangle& s) {
    GiveRectanglePerimeter(s);
    // ( a + b ) x 2 = P: boxes 0 and 2 of 4 characters, 1, 3 and 4 of one, 5 and 6 of six.
    std::vector<ui::TextBox*> boxes;
    for (int i = 0; i < kLineBoxes; ++i) boxes.push_back(&s.TxtNum[i]);
    ExpectKeyRows(driver, s, boxes,
                  {
                      {"a digit, + and - go in at the caret", {"12"}, 0, 1, "3-", false, {"13-2"}, 0, 3},
                      {"'.' and ',' write a comma at the end", {"12"}, 0, 0, ".", false, {"12,"}, 0, 3},
                      {"'*' writes x", {}, 3, 0, "*", false, {"", "", "", "x"}, 3, 1},
                      {"'/' writes : at the end", {"4"}, 0, 0, "/", false, {"4:"}, 0, 2},
                      {"letters, x, : and Enter are dropped, the caret at the end", {"12"}, 0, 1, "ax:\n", false, {"12"}, 0, 2},
                      {"a key on a full box is lost, the next box's start", {"1234", "+"}, 0, 2, "5", false, {"1234", "+"}, 1, 0},
                      {"a full box with no box after it keeps the input, caret at its start",
                       {"", "", "", "", "", "", "123456"}, 6, 6, "7", false, {"", "", "", "", "", "", "123456"}, 6, 0},
                      {"Backspace edits where the caret is", {"123"}, 0, 1, "\b", false, {"23"}, 0, 0},
                      {"the pad appends; the box it fills hands on", {"1", "+"}, 0, 0, "234", true, {"1234", "+"}, 1, 1},
                      {"the pad on a full box adds nothing and hands on", {"1234"}, 0, 0, "5", true, {"1234"}, 1, 0},
                      {"the pad's text is written as it comes", {}, 1, 0, "x", true, {"", "x"}, 2, 0},
                  });
    // A typed key or pad key turns a marked or hinted box white; a refused key leaves its colour.
    for (bool pad : {false, true}) {
      s.TxtNum[0].SetText("");
      s.TxtNum[0].SetForeColor(33023);
      s.TxtNum[0].SetFocus();
      driver.TypeHere("a");
      EXPECT_EQ(s.TxtNum[0].ForeColor(), 33023u);
      if (pad)
        s.PadKey("1");
      else
        driver.TypeHere("1");
      EXPECT_EQ(s.TxtNum[0].ForeColor(), 16777215u) << (pad ? "pad" : "key");
    }

    GiveTrapezoidArea(s);
    // ( a + b ) / 2 x h: the order 0, 1, 2, 9, 3, ..., 8, 10.
    ExpectKeyRows(driver, s, boxes,
                  {
                      {"full box 2 goes on to the fraction box 9", {"11", "+", "2011"}, 2, 4, "5", false,
                       {"11", "+", "2011"}, 9, 0},
                      {"a full fraction box goes on to box 3", {"", "", "", "", "", "", "", "", "", "2"}, 9, 1, "*", false,
                       {"", "", "", "", "", "", "", "", "", "2"}, 3, 0},
                      {"a pad key that fills box 8 hands on to box 10", {"", "", "", "", "", "", "", "", "12345"}, 8, 5, "6", true,
                       {"", "", "", "", "", "", "", "", "123456"}, 10, 0},
                  });
  });
}

TEST_F(GeomRectangleTest, TeacherRecordsAndABrokenTemplate) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmGeomRectangle>("G5202", [&](frmGeomRectangle& s) {
    Give(s, [] {
      gProblem.ProblemVariant = 5;
      gProblem.ProblemType = 2;
      gProblem.ProblemOption = 1;
    });
    EXPECT_NE(s.lblcauhoi[1].Caption().find("thửa ruộng hình thang"), std::string::npos) << "a record of the file";
    EXPECT_EQ(s.Measures().unit, 3);
    TypeLine(s);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // The teacher's trapezoid with odd bases: the mean is a half.
    GiveTrapezoidArea(s);
    EXPECT_EQ(s.Lines().boxes[5].expected, "15,5");
    TypeLine(s);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });

  // No record for the figure: the message, and back to the lesson.
  const std::filesystem::path folder = std::filesystem::path(ARDELUNE_TEST_TMP) / "broken";
  std::filesystem::create_directories(folder / "Common" / "AnhDem" / "50x50");
  std::ofstream(folder / "Common" / "AnhDem" / "50x50" / "GeomRectangle.gif") << "1|1|x|y|1|5|9\r\n";
  PlayCode<frmGeomRectangle>("G4203", [&](frmGeomRectangle& s) {
    files::SetAppPath(folder.string());
    std::vector<std::string> messages;
    driver.ExpectModal("DialogCom", [&](ui::Form& d) {
      const ui::Label* text = d.Find<ui::Label>("LblMsg");
      messages.push_back(text ? text->Caption() : "");
      driver.Click(d, "cmdCo");
    });
    Give(s, [] {
      gProblem.ProblemVariant = 4;
      gProblem.ProblemType = 2;
      gProblem.ProblemOption = 1;
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], FileMessageLead((folder / "Common" / "AnhDem" / "50x50" / "GeomRectangle.gif").string(),
                                           "Không có bản ghi nào dùng được cho bài này", MessageWindowFont(),
                                           kMessageWindowTextWidth) +
                               "\nLỗi file GeomRectangle.gif. Bạn hãy gỡ chương trình đi rồi cài lại.");
    EXPECT_FALSE(s.Loaded());
    EXPECT_FALSE(gDispatch.StayInForm);
  });
}

}  // namespace
}  // namespace ard::measuretest
