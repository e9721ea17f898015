// The fraction screens played as a pupil: opened from their action codes, answered right at the
// first check, continued until the question and closed by No; worked problems through the
// teacher's data with typing, the pad, hints, wrong checks and the solution; drawn sums and
// simplifications worked out in the test, with equal forms that are not the least refused; and
// every sub-code drawn many times giving boxes the pupil can fill.
#include "tests/exercises/fractions/fractions_support.h"

#include "exercises/fractions/frmChuyendoiHS.h"
#include "exercises/fractions/FractionStepRow.h"
#include "exercises/fractions/frmPSCongTru.h"
#include "exercises/fractions/frmPSHoc.h"
#include "exercises/fractions/frmPSNguyen.h"
#include "exercises/fractions/frmPSNhanChia.h"
#include "exercises/fractions/frmPSRutGon.h"
#include "exercises/fractions/frmPSSoSanh.h"
#include "exercises/fractions/frmSoSanhHonSo.h"
#include "platform/ui/Keys.h"
#include "state/DispatchState.h"

#include <tuple>
#include <utility>
#include <vector>

namespace ard::fractionstest {
namespace {

using namespace fractions;

void Fractions(int a, int b, int c, int d, int operation = 0) {
  gProblem.Fraction1Num = a;
  gProblem.Fraction1Den = b;
  gProblem.Fraction2Num = c;
  gProblem.Fraction2Den = d;
  gProblem.Operation = static_cast<int16_t>(operation);
}

TEST_F(FractionsTest, EachScreenPlayedFromAnActionCode) {
  struct Case {
    const char* code;
    const char* window;
  };
  const Case cases[] = {{"A4200", "frmPSHoc"},        {"4201a3", "frmPSSoSanh"},    {"N5101", "frmPSSoSanh"},
                        {"P51114", "frmSoSanhHonSo"}, {"P51116", "frmChuyendoiHS"}, {"P51117", "frmChuyendoiHS"},
                        {"42063", "frmPSCongTru"},    {"N5103", "frmPSCongTru"},    {"4204a", "frmPSRutGon"},
                        {"N5102", "frmPSRutGon"},     {"4212", "frmPSNguyen"},      {"4210b", "frmPSNguyen"},
                        {"42091", "frmPSNhanChia"},   {"4210", "frmPSNhanChia"}};
  auto again = [](std::string_view code) { return code == "N5101" || code == "N5102"; };
  std::vector<std::string> reopened;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    gActivity.ExerciseMode = 1;
    gScore.Score = 0;
    PlayCode<FractionScreen>(c.code, c.window, [&](FractionScreen& s) {
      EXPECT_EQ(gDispatch.CurrentAction, c.code);
      EXPECT_TRUE(s.Boxes().at(static_cast<size_t>(s.CurrentBox))->HasFocus()) << "the first box takes the input";
      Png(s, std::string("fractions_") + c.code);
      ExpectAnswerable(s);
      EXPECT_EQ(gScore.Score, 5);
      s.CheckAnswer();  // the Check button itself is locked now
      EXPECT_EQ(gScore.Score, 5) << "only the first check scores";
      // Under the codes that draw on every dispatch, No opens the screen again on a new draw
      // of their sub-codes, until the pupil closes it.
      if (again(c.code))
        driver.ExpectModal(c.window, [&](ui::Form& f) {
          reopened.push_back(gDispatch.CurrentSubCode);
          EXPECT_EQ(gDispatch.CurrentAction, c.code);
          const std::string_view drawn = gDispatch.CurrentSubCode;
          EXPECT_TRUE(c.code == std::string_view("N5101") ? drawn == "4201" || drawn == "4202"
                                                           : drawn == "4203" || drawn == "4204")
              << drawn;
          f.Unload();
        });
      ContinueUntilTheQuestion(s);
    });
    EXPECT_EQ(reopened.size(), again(c.code) ? 1u : 0u) << "the screen opened again after No";
    reopened.clear();
    EXPECT_TRUE(ui::App::Get().Forms().empty());
  }
}

TEST_F(FractionsTest, ReadingAPicture) {
  Open<frmPSHoc>("4200", [&](frmPSHoc& s) {
    Give(s, [] {
      gProblem.Numerator = 3;
      gProblem.Denominator = 10;
    });
    EXPECT_EQ(openedCode, "44");
    EXPECT_TRUE(s.imgHinh.Picture()) << "Common\\PhanSo\\310";
    Type("3");
    EXPECT_TRUE(s.txtMau.HasFocus()) << "one digit, and the input moves on";
    Type("10");
    EXPECT_EQ(s.txtTu.Text() + "/" + s.txtMau.Text(), "3/10");
    Png(s, "fractions_pshoc");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // A pad digit replaces the numerator and moves on; the next ones go to the denominator.
    Give(s, [] {
      gProblem.Numerator = 1;
      gProblem.Denominator = 2;
    });
    Pad(s, {"4", "1", "2"});
    EXPECT_EQ(s.txtTu.Text() + "/" + s.txtMau.Text(), "4/12");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtTu.ForeColor(), kWrongBox);
    EXPECT_TRUE(s.lblTu.Visible() && s.lblMau.Visible() && s.picline2.Visible());
    Png(s, "fractions_pshoc_wrong");
    // Two hints: numerator, then denominator, each for a point.
    Give(s, [] {
      gProblem.Numerator = 2;
      gProblem.Denominator = 5;
    });
    gScore.Score = 1;
    Press(s, kHint);
    Press(s, kHint);
    EXPECT_EQ(s.txtTu.Text() + "/" + s.txtMau.Text(), "2/5");
    EXPECT_EQ(gScore.Score, 0);
  });
}

TEST_F(FractionsTest, ComparingFractionsAndMixedNumbers) {
  Open<frmPSSoSanh>("4201", [&](frmPSSoSanh& s) {
    Give(s, [] { Fractions(3, 7, 3, 8); });
    EXPECT_EQ(openedCode, "14");
    Type("a7/");
    EXPECT_EQ(s.txtDau.Text(), "") << "only the three signs are taken";
    PadKey(s, "<");
    PadKey(s, ">");
    EXPECT_EQ(s.txtDau.Text(), ">") << "a pad sign replaces the one in the box";
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Give(s, [] { Fractions(2, 4, 1, 2); });
    Type(">");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblDau.Visible());
    EXPECT_EQ(s.lblDau.Caption(), "=");
    Png(s, "fractions_pssosanh_wrong");
    // An empty box is no check.
    Give(s, [] { Fractions(1, 10, 1, 9); });
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
  });
  Open<frmSoSanhHonSo>("P51114", [&](frmSoSanhHonSo& s) {
    Give(s, [] {
      gProblem.Operand1 = 12345;
      gProblem.Operand2 = 98;
      Fractions(1, 3, 2, 6);
    });
    EXPECT_EQ(openedMode, 9);
    EXPECT_EQ(s.ExpectedAnswers[0], ">");
    EXPECT_LE(s.lblDiv[0].Right() + 100, s.lblGach[0].Left()) << "the whole part stands left of its fraction";
    EXPECT_GE(s.lblDiv[1].Left(), s.txtDau.Right());
    EXPECT_GE(s.lblDiv[0].Left(), 0);
    Png(s, "fractions_sosanhhonso");
    Give(s, [] {
      gProblem.Operand1 = 2;
      gProblem.Operand2 = 2;
      Fractions(1, 3, 2, 6);
    });
    EXPECT_EQ(s.ExpectedAnswers[0], "=");
  });
}

// With an empty sub-code both screens draw their own problems, and those draws are not counted:
// the continue question never comes, however many problems follow.
TEST_F(FractionsTest, OwnDrawsWithoutASubCodeAreNotCounted) {
  gFrame.LimitProblems = true;
  auto continueUncounted = [&](ScreenFrame& s) {
    for (int i = 0; i <= gSettings.ProblemsBeforeAsk + 1; ++i) {
      Press(s, kContinue);  // a question would wait here with nothing to answer it
      ASSERT_TRUE(s.Loaded());
      EXPECT_EQ(gScore.ProblemCount, 0);
    }
  };
  Open<frmSoSanhHonSo>("", [&](frmSoSanhHonSo& s) {
    EXPECT_EQ(gScore.ProblemCount, 0);
    EXPECT_GE(gProblem.Operand1, 1);
    continueUncounted(s);
  });
  Open<frmChuyendoiHS>("", [&](frmChuyendoiHS& s) {
    EXPECT_EQ(gScore.ProblemCount, 0);
    EXPECT_GT(gProblem.Numerator, gProblem.Denominator);
    continueUncounted(s);
  });
}

TEST_F(FractionsTest, ImproperFractionsAndMixedNumbers) {
  Open<frmChuyendoiHS>("P51116", [&](frmChuyendoiHS& s) {
    auto give = [&](int variant, int n, int d) {
      Give(s, [=] {
        gProblem.ProblemVariant = static_cast<int16_t>(variant);
        gProblem.Numerator = n;
        gProblem.Denominator = d;
      });
    };
    give(1, 17, 5);
    EXPECT_EQ(openedMode, 10);
    EXPECT_TRUE(s.txtDiv.HasFocus());
    Type("3");
    EXPECT_TRUE(s.txtTu.HasFocus());
    Type("2");
    Type("5");
    EXPECT_TRUE(s.txtTu.HasFocus()) << "a full denominator sends the input back to the numerator";
    Type("9");
    EXPECT_EQ(s.txtTu.Text(), "2") << "a full box takes no more";
    Png(s, "fractions_chuyendoihs_1");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // Hints in a row: whole part, numerator, denominator, and round again.
    give(1, 3, 1);
    Press(s, kHint);
    Press(s, kHint);
    Press(s, kHint);
    EXPECT_EQ(s.txtDiv.Text() + " " + s.txtTu.Text() + "/" + s.txtMau.Text(), "3 0/1");
    EXPECT_EQ(s.CurrentBox, 0);
    give(2, 17, 5);
    EXPECT_FALSE(s.txtDiv.Visible());
    EXPECT_EQ(s.lblDiv.Caption() + " " + s.lblTu.Caption() + "/" + s.lblMau.Caption(), "3 2/5");
    EXPECT_TRUE(s.txtTu.HasFocus());
    driver.Key(ui::VK_LEFT);
    EXPECT_TRUE(s.txtTu.HasFocus()) << "no whole-part box to go to";
    Type("15");
    Type("5");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.lblTuKQ.Caption() + "/" + s.lblMauKQ.Caption(), "17/5");
    EXPECT_TRUE(s.lblTuKQ.Visible());
    EXPECT_FALSE(s.lblDivKQ.Visible());
    Png(s, "fractions_chuyendoihs_2");
  });
}

TEST_F(FractionsTest, AddingAndSubtracting) {
  Open<frmPSCongTru>("42051", [&](frmPSCongTru& s) {
    Give(s, [] { Fractions(1, 4, 3, 4, 0); });
    EXPECT_EQ(openedCode, "15");
    EXPECT_EQ(Shown(s.Boxes()), (std::vector<std::string>{"[]", "", "", "[]", "[]"}));
    EXPECT_TRUE(s.txtSo[0].HasFocus());
    Type("441");
    EXPECT_EQ(Shown(s.Boxes()), (std::vector<std::string>{"[4]", "", "", "[4]", "[1]"}));
    Png(s, "fractions_pscongtru_whole");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);

    Give(s, [] { Fractions(5, 6, 1, 3, 1); });
    EXPECT_TRUE(s.lblDauTru[0].Visible());
    EXPECT_FALSE(s.lblDauCong[0].Visible());
    Type("x3");
    EXPECT_EQ(s.txtSo[0].Text(), "3") << "a letter is refused";
    Type("6");
    EXPECT_TRUE(s.txtSo[1].HasFocus());
    Type("2");
    Type("4");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtSo[1].ForeColor(), kWrongBox);
    EXPECT_EQ(s.txtSo[0].ForeColor(), kBoxText);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.lblKQ[i].Visible(), i != 4) << i;
    Png(s, "fractions_pscongtru_wrong");
    Press(s, kReset);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.lblKQ[i].Visible());

    // A result in lowest terms asks only for itself; a hint on a filled box only costs.
    Give(s, [] { Fractions(1, 2, 1, 3, 0); });
    EXPECT_EQ(Shown(s.Boxes()), (std::vector<std::string>{"", "[]", "[]", "", ""}));
    Type("4");
    driver.Key(ui::VK_UP);
    gScore.Score = 2;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 1);
    EXPECT_EQ(s.txtSo[1].Text(), "4");
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 0);
    driver.Key(ui::VK_DOWN);
    Press(s, kHint);
    EXPECT_EQ(s.txtSo[2].Text(), "6");
    EXPECT_EQ(gScore.Score, 0) << "hints never take the score below 0";
    // 3/5 - 3/5: zero over five, then 0.
    Give(s, [] { Fractions(3, 5, 3, 5, 1); });
    EXPECT_EQ(s.ExpectedAnswers[0] + "/" + s.ExpectedAnswers[3] + "=" + s.ExpectedAnswers[4], "0/5=0");
  });
}

TEST_F(FractionsTest, SimplifyingAcceptsOnlyLowestTerms) {
  Open<frmPSRutGon>("4203", [&](frmPSRutGon& s) {
    struct Written {
      const char* numerator;
      const char* denominator;
      bool right;
    };
    for (const Written& w : {Written{"2", "3", true}, Written{"4", "6", false}, Written{"6", "9", false}}) {
      Give(s, [] {
        gProblem.Numerator = 12;
        gProblem.Denominator = 18;
        gProblem.ProblemOption = 0;
      });
      EXPECT_EQ(openedCode, "13");
      Type(w.numerator);
      Type(w.denominator);
      Press(s, kCheck);
      EXPECT_EQ(gScore.LastCheckRight, w.right) << w.numerator << "/" << w.denominator;
    }
    EXPECT_TRUE(s.lblTuKQ.Visible());
    Png(s, "fractions_psrutgon_wrong");
  });
  Open<frmPSRutGon>("4204", [&](frmPSRutGon& s) {
    Give(s, [] {
      gProblem.Numerator = 14;
      gProblem.Denominator = 4;
      gProblem.ProblemOption = 1;
    });
    EXPECT_TRUE(s.ReduceStepShown());
    EXPECT_TRUE(s.txtTu1.HasFocus());
    Type("72312");
    EXPECT_EQ(s.txtTu1.Text() + "/" + s.txtMau1.Text() + "=" + s.txtDiv.Text() + " " + s.txtTu.Text() + "/" +
                  s.txtMau.Text(),
              "7/2=3 1/2");
    Png(s, "fractions_psrutgon_mixed");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // 8/4: the whole number only; a hint on it stays there.
    Give(s, [] {
      gProblem.Numerator = 8;
      gProblem.Denominator = 4;
      gProblem.ProblemOption = 1;
    });
    EXPECT_EQ(Shown(s.Boxes()), (std::vector<std::string>{"[]", "", "", "", ""}));
    Press(s, kHint);
    EXPECT_EQ(s.txtDiv.Text(), "2");
    EXPECT_TRUE(s.txtDiv.HasFocus());
  });
}

// The solution row (its "=", its bars and its numbers) waits for a wrong check: hidden on the
// first problem after the screen opens and on every later one, shown after the check for the
// steps on the screen (14/4: the reduced step 7/2, the whole part 3 and the fraction 1/2).
TEST_F(FractionsTest, SimplifyingShowsItsSolutionRowOnlyAfterAWrongCheck) {
  gSettings.ShowSolutionFlag = true;
  gFrame.LimitProblems = false;
  Open<frmPSRutGon>("4204", [&](frmPSRutGon& s) {
    const std::pair<const char*, const ui::Control*> row[] = {
        {"=", &s.lblDauBangKQ}, {"bar2", &s.lblGach[2]},   {"bar3", &s.lblGach[3]},    {"W", &s.lblDivKQ},
        {"r", &s.lblTuKQ},      {"f", &s.lblMauKQ},        {"e", &s.lblTuKQ1},         {"f1", &s.lblMauKQ1}};
    auto shown = [&] {
      std::string out;
      for (const auto& [name, c] : row)
        if (c->IsShown()) out += std::string(" ") + name;
      return out;
    };
    EXPECT_EQ(shown(), "") << "first problem after opening";
    for (int next = 0; next < 3; ++next) {
      Press(s, kContinue);
      EXPECT_EQ(shown(), "") << "problem " << next + 2;
    }
    Give(s, [] {
      gProblem.Numerator = 14;
      gProblem.Denominator = 4;
      gProblem.ProblemOption = 1;
    });
    EXPECT_EQ(shown(), "") << "the teacher's problem";
    Type("1");
    Press(s, kCheck);
    ASSERT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(shown(), " = bar2 bar3 W r f e f1") << "after the wrong check";
    Png(s, "fractions_psrutgon_solution_row");
    Press(s, kContinue);
    EXPECT_EQ(shown(), "") << "the problem after the check";
  });
}

// Euclid's greatest common divisor, for working out lowest terms apart from the screens.
int64_t Euclid(int64_t x, int64_t y) {
  while (y != 0) {
    const int64_t r = x % y;
    x = y;
    y = r;
  }
  return x;
}

int64_t Number(const ui::Label& label) { return std::stoll(label.Caption()); }

// Writes the numbers into the boxes of those indexes (a keyboard could not always: each box is
// as long as its expected text).
void Fill(FractionScreen& s, const std::vector<std::pair<int, int64_t>>& numbers) {
  for (const auto& [box, value] : numbers) s.Boxes().at(static_cast<size_t>(box))->SetText(std::to_string(value));
}

// Drawn sums and differences of every family and level, worked out here from the fractions on
// the screen: the step over the least common denominator when the result reduces or is zero,
// then the lowest terms or the whole number. That answer is right; the same value over a larger
// common denominator, or reduced only part of the way, is refused.
TEST_F(FractionsTest, SumsWantTheLeastCommonDenominatorAndTheLowestTerms) {
  gFrame.LimitProblems = false;
  Open<frmPSCongTru>("42051", [&](frmPSCongTru& s) {
    // 1/2 + 1/3 written as 10/12 is refused; 5/6 is right.
    Give(s, [] { Fractions(1, 2, 1, 3, 0); });
    Fill(s, {{1, 10}, {2, 12}});
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtSo[1].ForeColor(), kWrongBox);
    EXPECT_EQ(s.txtSo[2].ForeColor(), kWrongBox);
    Give(s, [] { Fractions(1, 2, 1, 3, 0); });
    Fill(s, {{1, 5}, {2, 6}});
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);

    for (const char* stem : {"4205", "4206", "4207", "4208"})
      for (int level = 1; level <= 9; ++level) {
        gDispatch.CurrentAction = gDispatch.CurrentSubCode = stem + std::to_string(level);
        for (int round = 0; round < 4; ++round) {
          SCOPED_TRACE(gDispatch.CurrentSubCode + " round " + std::to_string(round));
          Press(s, kContinue);
          const int64_t a = Number(s.lblTu[1]), b = Number(s.lblMau[1]), c = Number(s.lblTu[0]), d = Number(s.lblMau[0]);
          const bool add = s.lblDauCong[0].Visible();
          const int64_t L = b / Euclid(b, d) * d;
          const int64_t N = add ? a * (L / b) + c * (L / d) : a * (L / b) - c * (L / d);
          ASSERT_GE(N, 0);
          const int64_t g = N == 0 ? L : Euclid(N, L), n = N / g, m = L / g;
          const bool raw = N == 0 || g > 1, whole = m == 1;
          std::vector<std::pair<int, int64_t>> right;
          if (raw) right = {{0, N}, {3, L}};
          if (whole) right.emplace_back(4, n);
          else right.insert(right.end(), {{1, n}, {2, m}});
          std::vector<std::string> shape(5, "");
          for (const auto& [box, value] : right) shape[static_cast<size_t>(box)] = "[]";
          EXPECT_EQ(Shown(s.Boxes()), shape) << a << "/" << b << (add ? " + " : " - ") << c << "/" << d;
          Fill(s, right);
          Press(s, kCheck);
          EXPECT_TRUE(gScore.LastCheckRight) << a << "/" << b << (add ? " + " : " - ") << c << "/" << d;

          // The same value written with both terms doubled where the screen asks for lowest
          // terms, or over twice the least common denominator where it asks for the step.
          std::vector<std::pair<int, int64_t>> equal = right;
          bool doubled = false;
          for (auto& [box, value] : equal)
            if (whole ? box == 0 || box == 3 : box == 1 || box == 2) {
              value *= 2;
              doubled = true;
            }
          if (!doubled) continue;  // a whole number over 1 has no other form to try
          Give(s, [&] { Fractions(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d), add ? 0 : 1); });
          Fill(s, equal);
          Press(s, kCheck);
          EXPECT_FALSE(gScore.LastCheckRight) << a << "/" << b << (add ? " + " : " - ") << c << "/" << d;
        }
      }
  });
}

// Drawn fractions to simplify, worked out here: the lowest terms t/g over m/g, or the whole
// number; under the mixed-number codes the reduced step, the whole part and the proper fraction
// left. That answer is right; the fraction left as given (14/4 for 7/2), reduced only part of the
// way, or a mixed number whose fraction is not proper (2 3/2 for 3 1/2) is refused.
TEST_F(FractionsTest, SimplifyingWantsTheLowestTermsAndAProperMixedNumber) {
  gFrame.LimitProblems = false;
  for (const char* code : {"4203", "4203a", "4203b", "4204", "4204a", "4204b"}) {
    const int16_t option = std::string(code).rfind("4204", 0) == 0 ? 1 : 0;
    Open<frmPSRutGon>(code, [&](frmPSRutGon& s) {
      for (int round = 0; round < 15; ++round) {
        if (round > 0) Press(s, kContinue);
        const int64_t t = Number(s.lblTu), m = Number(s.lblMau);
        SCOPED_TRACE(std::string(code) + " " + std::to_string(t) + "/" + std::to_string(m));
        const int64_t g = Euclid(t, m), e = t / g, f = m / g, W = e / f, r = e % f;
        // Boxes: 0 whole part, 1 over 2 the final fraction, 3 over 4 the reduced step.
        std::vector<std::pair<int, int64_t>> right;
        if (f == 1) {
          right = {{0, e}};
        } else if (option == 0) {
          right = {{1, e}, {2, f}};
        } else {
          if (g > 1) right = {{3, e}, {4, f}};
          if (W > 0) right.emplace_back(0, W);
          right.insert(right.end(), {{1, r}, {2, f}});
        }
        std::vector<std::string> shape(5, "");
        for (const auto& [box, value] : right) shape[static_cast<size_t>(box)] = "[]";
        EXPECT_EQ(Shown(s.Boxes()), shape);
        Fill(s, right);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
        if (f == 1) continue;  // a whole number has no other form to try

        auto again = [&] {
          Give(s, [&] {
            gProblem.Numerator = static_cast<int32_t>(t);
            gProblem.Denominator = static_cast<int32_t>(m);
            gProblem.ProblemOption = option;
          });
        };
        // The fraction as given where it reduces, else both terms doubled: equal, not lowest.
        const int64_t k = g > 1 ? g : 2;
        std::vector<std::pair<int, int64_t>> unreduced = right;
        for (auto& [box, value] : unreduced)
          if (option == 0 ? box == 1 || box == 2 : g > 1 ? box == 3 || box == 4 : box == 1 || box == 2) value *= k;
        again();
        Fill(s, unreduced);
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight);
        if (option == 0 || W == 0) continue;
        // A whole part one short and the fraction past one: equal, but no mixed number.
        std::vector<std::pair<int, int64_t>> improper = right;
        for (auto& [box, value] : improper) {
          if (box == 0) value -= 1;
          if (box == 1) value += f;
        }
        again();
        Fill(s, improper);
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight);
      }
    });
  }
}

TEST_F(FractionsTest, MultiplyingAndDividing) {
  Open<frmPSNguyen>("4212", [&](frmPSNguyen& s) {
    auto give = [&](int a, int b, int n, int op, int option) {
      Give(s, [=] {
        gProblem.Numerator = a;
        gProblem.Denominator = b;
        gProblem.Result = n;
        gProblem.Operation = static_cast<int16_t>(op);
        gProblem.ProblemOption = static_cast<int16_t>(option);
      });
    };
    give(2, 3, 3, 2, 0);
    EXPECT_EQ(openedCode, "17");
    EXPECT_EQ(Shown(s.Boxes()), (std::vector<std::string>{"[]", "", "", "[]", "[]"}));
    Type("632");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Png(s, "fractions_psnguyen");
    give(1, 3, 4, 3, 1);
    EXPECT_EQ(Shown(s.Boxes()), (std::vector<std::string>{"", "", "", "", "[]"}));
    EXPECT_LT(s.lblSo.Left(), s.lblGach[0].Left()) << "the whole number stands first";
    EXPECT_EQ(s.ExpectedAnswers[4], "12");
    Type("1");
    Type("2");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // A division by the whole number 0 has no result: the problem stays as it was.
    give(3, 4, 0, 3, 0);
    EXPECT_EQ(s.ExpectedAnswers[4], "12");
    EXPECT_EQ(s.lblSo.Caption(), "4");
    give(5, 6, 10, 3, 0);
    EXPECT_EQ(s.ExpectedAnswers[0] + "/" + s.ExpectedAnswers[3] + "=" + s.ExpectedAnswers[1] + "/" + s.ExpectedAnswers[2],
              "5/60=1/12");
    Type("5");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblKQ[0].Visible() && s.lblKQ[1].Visible() && s.lblGach[5].Visible());
    Png(s, "fractions_psnguyen_wrong");
  });
  Open<frmPSNhanChia>("4210", [&](frmPSNhanChia& s) {
    Give(s, [] { Fractions(3, 4, 3, 8, 3); });
    EXPECT_EQ(openedCode, "16");
    EXPECT_EQ(s.lblDauPT.Caption(), ":");
    EXPECT_EQ(s.ExpectedAnswers[0] + "/" + s.ExpectedAnswers[3] + "=" + s.ExpectedAnswers[4], "24/12=2");
    Png(s, "fractions_psnhanchia");
  });
}

// A teacher's record the screen cannot show (a division by 0) keeps the problem as the pupil left
// it: 4 : 1/3 answered 12 and checked scores once, and after the refused 3/4 : 0 (1/2 : 0/3 on
// the screen of two fractions) the answer still stands checked; checked again, or reset, typed
// again and checked, it scores nothing, whether Check and Help rest after a check or not.
TEST_F(FractionsTest, ARefusedTeacherRecordDoesNotScoreTheProblemAgain) {
  struct Case {
    const char* window;
    const char* subCode;
    std::function<void()> shown, refused;
    const char* answer;
    std::vector<std::string> answered;
  };
  const Case cases[] = {
      {"frmPSNguyen", "4212",
       [] {
         gProblem.Numerator = 1;
         gProblem.Denominator = 3;
         gProblem.Result = 4;
         gProblem.Operation = 3;
         gProblem.ProblemOption = 1;
       },
       [] {
         gProblem.Numerator = 3;
         gProblem.Denominator = 4;
         gProblem.Result = 0;
         gProblem.Operation = 3;
         gProblem.ProblemOption = 0;
       },
       "12", {"", "", "", "", "[12]"}},
      {"frmPSNhanChia", "4209", [] { Fractions(1, 2, 1, 3, 2); }, [] { Fractions(1, 2, 0, 3, 3); }, "16",
       {"", "[1]", "[6]", "", ""}},
  };
  for (const Case& c : cases)
    for (bool lock : {true, false}) {
      SCOPED_TRACE(std::string(c.window) + (lock ? ", Check locked after a check" : ", Check in use after a check"));
      gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
      gDispatch.CurrentAction = gDispatch.CurrentSubCode = c.subCode;
      ScreenFixture::Play<FractionScreen>(c.window, [&](FractionScreen& s) {
        gFrame.LockButtonsAfterCheck = lock;
        gScore.Score = 0;
        GiveByDataButton(s, c.shown);
        Type(c.answer);
        Press(s, kCheck);
        ASSERT_TRUE(gScore.LastCheckRight);
        ASSERT_EQ(gScore.Score, 5);
        const std::vector<std::string> expected = s.ExpectedAnswers;

        GiveByDataButton(s, c.refused);
        EXPECT_EQ(Shown(s.Boxes()), c.answered) << "the refused record cleared the answer";
        EXPECT_EQ(s.ExpectedAnswers, expected) << "the refused record changed the problem";
        EXPECT_EQ(gScore.CheckCount, 1) << "the refused record took back the check";
        if (lock) Png(s, std::string("fractions_refused_") + c.window);
        EXPECT_TRUE(s.imgWR.Visible() || s.swfWR.Visible()) << "the refused record took the feedback away";
        // Check rests after a check while the lock holds: the pupil cannot press it.
        const auto check = [&] {
          EXPECT_EQ(s.btnFlash[kCheck].IsShown(), !lock) << "Check after the refused record";
          if (s.btnFlash[kCheck].IsShown()) Press(s, kCheck);
        };
        check();
        EXPECT_EQ(gScore.Score, 5) << "checked again after the refused record";
        Press(s, kReset);
        Type(c.answer);
        check();
        EXPECT_EQ(gScore.Score, 5) << "reset, typed and checked again after the refused record";
        EXPECT_EQ(gScore.CheckCount, lock ? 1 : 3);
      });
    }
}

// The pupil's keys are held after a check whatever the feedback shows, until the next problem.
TEST_F(FractionsTest, KeysHeldAfterACheckWithEveryFeedbackStyle) {
  for (int style : {0, 1, 2, 3}) {
    gSettings.FeedbackStyle = static_cast<uint8_t>(style);
    Open<frmPSNhanChia>("4209", [&](frmPSNhanChia& s) {
      Give(s, [] { Fractions(1, 2, 1, 3, 2); });
      Type("1");
      Press(s, kCheck);
      Type("6");
      EXPECT_EQ(s.txtSo[2].Text(), "") << "style " << style;
      Press(s, kReset);
      driver.Key(ui::VK_DOWN);
      Type("6");
      EXPECT_EQ(s.txtSo[2].Text(), "6") << "a reset gives the keys back";
    });
  }
}

// The right and the wrong picture keep the shape of their drawings (148 x 95 pixels: a round
// face beside a mark) in the step row's feedback box, which is wider than that, and stay in
// that box; shown again after a reset they stand where they stood.
TEST_F(FractionsTest, FeedbackPictureKeepsTheShapeOfItsDrawing) {
  struct Case {
    const char* code;
    const char* window;
  };
  for (const Case& c : {Case{"42063", "frmPSCongTru"}, Case{"4212", "frmPSNguyen"}, Case{"4209", "frmPSNhanChia"}}) {
    SCOPED_TRACE(c.window);
    gActivity.ExerciseMode = 1;
    PlayCode<FractionStepRow>(c.code, c.window, [&](FractionStepRow& s) {
      const ui::Image& img = s.imgWR;
      auto expectShape = [&](const char* what) {
        ASSERT_TRUE(img.Visible() && img.Picture()) << what;
        EXPECT_NEAR(img.Width(), img.Height() * 148.0 / 95.0, 15) << what << ": " << img.Width() << " x " << img.Height();
        EXPECT_GE(img.Left(), 4905) << what;
        EXPECT_GE(img.Top(), 4530) << what;
        EXPECT_LE(img.Left() + img.Width(), 4905 + 1500) << what;
        EXPECT_LE(img.Top() + img.Height(), 4530 + 600) << what;
      };
      auto checkWrong = [&] {
        const size_t box = static_cast<size_t>(s.CurrentBox);
        s.Boxes().at(box)->SetText(s.ExpectedAnswers.at(box) == "9" ? "8" : "9");
        s.CheckAnswer();  // the Check button is locked after the first
      };
      checkWrong();
      ASSERT_FALSE(gScore.LastCheckRight);
      expectShape("wrong");
      const int left = img.Left(), top = img.Top(), width = img.Width();
      Press(s, kReset);
      checkWrong();
      EXPECT_EQ(std::make_tuple(img.Left(), img.Top(), img.Width()), std::make_tuple(left, top, width));
      Press(s, kReset);
      for (size_t i = 0; i < s.Boxes().size(); ++i)
        if (s.Boxes()[i]->Visible()) s.Boxes()[i]->SetText(s.ExpectedAnswers.at(i));
      s.CheckAnswer();
      ASSERT_TRUE(gScore.LastCheckRight);
      expectShape("right");
    });
  }
}

// Under "N5104" the two screens hand problems to each other through the dispatcher: 500 hand-
// overs later the dispatcher still has one screen open, each opened screen starts its own count
// and the score carries on; No to the question ends the activity.
TEST_F(FractionsTest, MixedActivityHandsOverAtConstantDepth) {
  gActivity.ExerciseMode = 1;
  gFrame.LimitProblems = false;
  gScore.Score = 40;
  int opens = 0, deepest = 0;
  bool answeredNo = false;
  const ui::Form* last = nullptr;
  driver.SetIdleHandler([&](ui::Form& f) {
    if (f.Name() == "Dialog") {
      answeredNo = true;
      driver.Click(f, "cmdKhong");
      return true;
    }
    auto* s = dynamic_cast<FractionProduct*>(&f);
    if (!s) return false;
    if (&f != last) {
      last = &f;
      ++opens;
      deepest = std::max(deepest, DispatchDepth());
      EXPECT_EQ(gScore.ProblemCount, 1) << "a handed-over screen starts its own count";
      EXPECT_EQ(gDispatch.CurrentAction, "N5104");
    }
    if (opens > 500) gFrame.LimitProblems = true;
    Press(*s, kContinue);
    return true;
  });
  StartActivity("N5104");
  driver.SetIdleHandler(nullptr);
  EXPECT_GT(opens, 500);
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(gScore.Score, 40);
  EXPECT_TRUE(answeredNo);
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

// Every sub-code of every screen, drawn many times: a problem whose boxes lie inside the table,
// each long enough for its answer, and answered right by it.
TEST_F(FractionsTest, EverySubCodeGivesAnAnswerableProblem) {
  struct Family {
    const char* window;
    std::vector<std::string> codes;
  };
  std::vector<std::string> compare = {"4201", "4202"}, sums;
  for (int level = 1; level <= 9; ++level) {
    compare.push_back("4201a" + std::to_string(level));
    compare.push_back("4202a" + std::to_string(level));
    for (const char* stem : {"4205", "4206", "4207", "4208"}) sums.push_back(stem + std::to_string(level));
  }
  const Family families[] = {
      {"frmPSHoc", {"4200"}},
      {"frmPSSoSanh", compare},
      {"frmSoSanhHonSo", {"P51114", ""}},
      {"frmChuyendoiHS", {"P51116", "P51117", ""}},
      {"frmPSCongTru", sums},
      {"frmPSRutGon", {"4203", "4203a", "4203b", "4204", "4204a", "4204b"}},
      {"frmPSNguyen",
       {"4209a1", "4209a2", "4209b1", "4209b2", "4212", "42121", "42122", "4210a", "4210a1", "4210a2", "4210b", "4210b1",
        "4210b2"}},
      {"frmPSNhanChia", {"4209", "42091", "42092", "4209c1", "4209c2", "4210", "42101", "42102"}},
  };
  gFrame.LimitProblems = false;
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  for (const Family& family : families) {
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = family.codes.front();
    ScreenFixture::Play<FractionScreen>(family.window, [&](FractionScreen& s) {
      for (const std::string& code : family.codes) {
        gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
        for (int round = 0; round < 25; ++round) {
          SCOPED_TRACE(std::string(family.window) + " " + code + " round " + std::to_string(round));
          Press(s, kContinue);
          ExpectAnswerable(s);
        }
      }
      Png(s, std::string("fractions_many_") + family.window);
    });
  }
}

}  // namespace
}  // namespace ard::fractionstest
