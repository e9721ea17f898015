// Reading numbers: the readings of whole numbers, decimals and fractions, how a typed reading is
// judged, every sub-code of the reading and writing screens drawn many times, and the reading
// screen played as a pupil plays it (typed with Telex through the typing library).
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "dispatch/ActionTable.h"
#include "exercises/numbers/NumberReading.h"
#include "exercises/numbers/frmVietDocSo.h"
#include "notation_support.h"
#include "platform/system/Library.h"
#include "platform/text/Strings.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"

namespace ard::notationtest {
namespace {

using numbers::NumberToRead;

TEST(NumberReadings, WholeNumbersDecimalsAndFractions) {
  const struct {
    NumberToRead number;
    const char* text;
    const char* reading;
  } cases[] = {
      {NumberToRead::Whole(0), "0", "Không"},
      {NumberToRead::Whole(5), "5", "Năm"},
      {NumberToRead::Whole(10), "10", "Mười"},
      {NumberToRead::Whole(11), "11", "Mười một"},
      {NumberToRead::Whole(14), "14", "Mười bốn"},
      {NumberToRead::Whole(15), "15", "Mười lăm"},
      {NumberToRead::Whole(21), "21", "Hai mươi mốt"},
      {NumberToRead::Whole(24), "24", "Hai mươi tư"},
      {NumberToRead::Whole(25), "25", "Hai mươi lăm"},
      {NumberToRead::Whole(100), "100", "Một trăm"},
      {NumberToRead::Whole(105), "105", "Một trăm linh năm"},
      {NumberToRead::Whole(110), "110", "Một trăm mười"},
      {NumberToRead::Whole(2021), "2021", "Hai nghìn không trăm hai mươi mốt"},
      {NumberToRead::Whole(1000000), "1000000", "Một triệu"},
      {NumberToRead::Whole(1000005), "1000005", "Một triệu không nghìn không trăm linh năm"},
      {NumberToRead::Whole(1001000), "1001000", "Một triệu không trăm linh một nghìn"},
      // Ten digits with no millions: "không triệu" as "không nghìn" is said.
      {NumberToRead::Whole(3000045000), "3000045000", "Ba tỷ không triệu không trăm bốn mươi lăm nghìn"},
      {NumberToRead::Whole(2000000021), "2000000021", "Hai tỷ không triệu không nghìn không trăm hai mươi mốt"},
      {NumberToRead::Whole(1000000000), "1000000000", "Một tỷ"},
      {NumberToRead::Whole(999999999999), "999999999999",
       "Chín trăm chín mươi chín tỷ chín trăm chín mươi chín triệu chín trăm chín mươi chín nghìn chín trăm chín "
       "mươi chín"},
      {NumberToRead::Decimal(125, 1), "12,5", "Mười hai phẩy năm"},
      {NumberToRead::Decimal(305, 2), "3,05", "Ba phẩy không năm"},
      {NumberToRead::Decimal(105007, 3), "105,007", "Một trăm linh năm phẩy không không bảy"},
      {NumberToRead::Decimal(105007, 3, false), "105,007", "Một trăm linh năm phẩy không trăm linh bảy"},
      {NumberToRead::Decimal(451234, 4), "45,1234", "Bốn mươi lăm phẩy một nghìn hai trăm ba mươi tư"},
      {NumberToRead::Decimal(1234567, 5), "12,34567", "Mười hai phẩy ba mươi tư nghìn năm trăm sáu mươi bảy"},
      {NumberToRead::Decimal(7, 3), "0,007", "Không phẩy không không bảy"},
      {NumberToRead::Decimal(99999999999999, 4), "9999999999,9999",
       "Chín tỷ chín trăm chín mươi chín triệu chín trăm chín mươi chín nghìn chín trăm chín mươi chín phẩy chín "
       "nghìn chín trăm chín mươi chín"},
      {NumberToRead::Fraction(3, 4), "3", "Ba phần bốn"},
      {NumberToRead::Fraction(15, 20), "15", "Mười lăm phần hai mươi"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.number.Text(), c.text);
    EXPECT_EQ(c.number.Reading(), c.reading) << c.text;
  }
  EXPECT_EQ(NumberToRead::Fraction(15, 20).Spoken(), "Mười lăm phan hai mươi");
  EXPECT_EQ(NumberToRead::Decimal(305, 2).Spoken(), "Ba phẩy không năm");
}

TEST(NumberReadings, ATypedReadingIsJudgedAfterNormalising) {
  const std::string expected = NumberToRead::Whole(105).Reading();
  for (const char* right : {"một trăm linh năm", "MộT TRăM LINH NăM", "Một  trăm, linh. năm", " Một trăm linh năm "})
    EXPECT_TRUE(numbers::ReadingMatches(right, expected)) << right;
  for (const char* wrong : {"một trăm lẻ năm", "một trăm năm", "", "105"})
    EXPECT_FALSE(numbers::ReadingMatches(wrong, expected)) << wrong;
}

// The action codes of a screen and the sub-codes the reviews and the alternating codes give it.
std::vector<std::string> CodesOf(std::string_view window, std::vector<std::string> more) {
  for (const ActionRow& row : ActionTable())
    if (row.kind == LaunchKind::Single && row.target == window)
      more.push_back(row.subCode.empty() ? std::string(row.code) : std::string(row.subCode));
  return more;
}

TEST(NumberReadings, EverySubCodeGivesANumberToShowReadAndSpeak) {
  std::set<std::string> clips;
  std::ifstream list(std::string(ARDELUNE_SOURCE_DIR) + "/data/speech/clips.tsv");
  for (std::string line; std::getline(list, line);)
    if (!line.empty() && line[0] != '#') clips.insert(line.substr(0, line.find('\t')));
  ASSERT_FALSE(clips.empty());
  std::vector<std::string> codes = CodesOf("frmVietDocSo", {"N2101", "3201", "3215"});
  for (const std::string& code : CodesOf("frmDocVietSo", {"4105"})) codes.push_back(code);
  ASSERT_GE(codes.size(), 50u);
  for (const std::string& code : codes)
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      SeedRandom(seed);
      gProblem = ProblemRecord{};
      gProblem.RealValue1 = 77;  // a value left from before must never be read again
      NewProblem(code);
      numbers::SetUpNumberToRead(gProblem);
      const NumberToRead n = NumberToRead::FromRecord(gProblem);
      SCOPED_TRACE(code + " seed " + std::to_string(seed) + " " + n.Text());
      const std::string reading = n.Reading();
      ASSERT_FALSE(reading.empty());
      switch (n.Kind()) {
        case numbers::NumberKind::Whole:
          EXPECT_LE(n.Text().size(), 11u);
          break;
        case numbers::NumberKind::Decimal: {
          const std::string t = n.Text();
          ASSERT_NE(t.find(','), std::string::npos);
          EXPECT_GE(gProblem.ResultDecimals, 1);
          EXPECT_EQ(t.size() - t.find(',') - 1, static_cast<size_t>(gProblem.ResultDecimals));
          EXPECT_NE(t.back(), '0');
          EXPECT_NE(t, "0,77");
          break;
        }
        case numbers::NumberKind::Fraction:
          EXPECT_GE(std::stoll(n.Numerator()), 1);
          EXPECT_GE(std::stoll(n.Denominator()), 2);
          EXPECT_NE(n.Numerator(), n.Denominator());
          EXPECT_LE(std::stoll(n.Denominator()), gProblem.ProblemOption);
          break;
      }
      std::vector<std::string> words;
      const int count = SplitWords(n.Spoken(), words);
      WordsToClips(words, count);
      for (const std::string& clip : words) EXPECT_TRUE(clips.count(text::LCase(clip))) << clip;
    }
}

class ReadingScreenTest : public NotationTest {};

TEST_F(ReadingScreenTest, TelexReadingIsRightWrongOneIsMarkedAndWriteCostsAPoint) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmVietDocSo>("1211", [&](frmVietDocSo& s) {
    EXPECT_TRUE(s.PicTable.Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    EXPECT_TRUE(s.btnFlash[6].Visible());
    Press(s, kTeacherData);  // the sixth button is "Làm bài khác" on this bar
    EXPECT_EQ(opened, "");
    Press(s, 6);
    EXPECT_EQ(openedCode, "12");
    Give(s, [] {
      gProblem.ProblemSize = 1;
      gProblem.RealValue1 = 105;
    });
    EXPECT_EQ(s.NumberText.Text(), "105");
    EXPECT_EQ(s.ExpectedReading(), "Một trăm linh năm");
    EXPECT_EQ(s.imgChuc.Count(), 1);
    EXPECT_FALSE(s.imgChuc[0].Visible());  // only 10 to 100 are drawn
    driver.Click(s.txtVietSo);
    driver.TypeHere("Mootj 1trawm linh nawm");  // the digit stays out
    EXPECT_EQ(s.txtVietSo.Text(), "Một trăm linh năm");
    Png(s, "reading_typed");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.imgWR.Visible());
    driver.TypeHere("x");
    EXPECT_EQ(s.txtVietSo.Text(), "Một trăm linh năm") << "keys wait for the next problem";
    Press(s, kReset);
    driver.TypeHere("mootj trawm linh nawm");
    EXPECT_FALSE(s.btnFlash[kCheck].Visible()) << "Check rests until the next problem";
    s.CheckAnswer();
    EXPECT_EQ(gScore.Score, 5) << "only the first check scores";

    // Wrong: marked, the solution shown with the setting on.
    gSettings.ShowSolutionFlag = true;
    Give(s, [] {
      gProblem.ProblemSize = 1;
      gProblem.RealValue1 = 45;
    });
    EXPECT_EQ(s.imgChuc.Count(), 4);
    EXPECT_EQ(s.imgDonVi.Count(), 5);
    EXPECT_EQ(s.imgChuc[0].Left(), 360);
    EXPECT_EQ(s.imgChuc[1].Left(), 360 + s.imgChuc[0].Width() + 100);
    driver.TypeHere("boons muwowi nawm");
    EXPECT_EQ(s.txtVietSo.Text(), "bốn mươi năm");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(s.txtVietSo.ForeColor(), 8421631u);
    EXPECT_TRUE(s.EditText.Visible());
    EXPECT_EQ(s.EditText.Text(), "Bốn mươi lăm");
    EXPECT_FALSE(s.btnFlash[4].Visible());  // check, speak and write rest until the next problem
    EXPECT_TRUE(s.imgButton[3].Visible());
    Png(s, "reading_wrong");

    // "Viết số" writes the reading for a point; at 0 points it is free.
    Give(s, [] {
      gProblem.ProblemSize = 1;
      gProblem.RealValue1 = 100;
    });
    EXPECT_EQ(s.imgChuc.Count(), 10);
    EXPECT_EQ(s.imgChuc[0].Left(), 100);
    EXPECT_FALSE(s.imgDonVi[0].Visible());
    EXPECT_TRUE(s.btnFlash[4].Visible());
    Press(s, 4);
    EXPECT_EQ(gScore.Score, 4);
    EXPECT_EQ(s.txtVietSo.Text(), "Một trăm");
    gScore.Score = 0;
    Press(s, 4);
    EXPECT_EQ(gScore.Score, 0);
    // A check with nothing typed is judged, and wrong.
    Press(s, kReset);
    Press(s, kCheck);
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_EQ(gScore.CheckCount, 1);
  });
}

TEST_F(ReadingScreenTest, DecimalsAndFractionsLongReadingsAndSpeech) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmVietDocSo>("N4237", [&](frmVietDocSo& s) {
    EXPECT_TRUE(s.Pic_ReadPs.Visible());
    EXPECT_FALSE(s.PicTable.Visible());
    Give(s, [] {
      gProblem.ProblemSize = 3;
      gProblem.RealValue1 = 7;
      gProblem.RealValue3 = 12;
    });
    EXPECT_EQ(s.txtps[0].Text(), " 7 ");
    EXPECT_EQ(s.txtps[1].Text(), "12");
    EXPECT_EQ(s.txtdocps.Height(), 600);
    EXPECT_EQ(s.txtHelpRPs.Tag(), "Bảy phan mười hai");
    Press(s, 3);  // "Đọc số" joins the clips into the speech file
    EXPECT_TRUE(std::filesystem::exists(Pictures() / "speech" / "Temp.mp3"));
    driver.TypeHere("bary phaanf muwowfi hai");
    EXPECT_EQ(s.txtdocps.Text(), "bảy phần mười hai");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    Png(s, "reading_fraction");

    Give(s, [] {
      gProblem.ProblemSize = 2;
      gProblem.RealValue1 = 105007;
      gProblem.ResultDecimals = 3;
      gProblem.QuestionKind = 1;
    });
    EXPECT_TRUE(s.PicTable.Visible());
    EXPECT_EQ(s.NumberText.Text(), "105,007");
    EXPECT_EQ(s.txtVietSo.Height(), 1540);
    EXPECT_EQ(s.ExpectedReading(), "Một trăm linh năm phẩy không không bảy");
    gSettings.ShowSolutionFlag = true;
    Press(s, kCheck);
    EXPECT_EQ(s.EditText.Top(), s.Shape1[1].Top() + s.Shape1[1].Height() + 100);
    Png(s, "reading_decimal_wrong");

    Give(s, [] {
      gProblem.ProblemSize = 1;
      gProblem.RealValue1 = 9876543210;
    });
    EXPECT_EQ(s.txtVietSo.Height(), 1635);
    EXPECT_GE(s.txtVietSo.MaxLength(), static_cast<int>(text::Len(s.ExpectedReading())));
    Press(s, 4);
    EXPECT_EQ(s.txtVietSo.Text(), s.ExpectedReading());
    Png(s, "reading_ten_digits");
    // The next problem of the sub-code: fractions again, never equal to 1.
    Press(s, 5);
    EXPECT_TRUE(s.Pic_ReadPs.Visible());
    EXPECT_EQ(s.txtdocps.Text(), "");
    EXPECT_NE(text::Trim(s.txtps[0].Text()), s.txtps[1].Text());
  });
}

// A reading with one letter's tone or mark wrong is refused; the right reading is taken in any
// mixture of small and capital letters. The readings are written out here as a Vietnamese reader
// says the numbers. Keys give no toned capitals (the box takes its letters as TCVN3 bytes), so
// the readings with toned capitals are put into the box as a paste would.
TEST_F(ReadingScreenTest, AWrongToneIsRefusedInAnyCaseTheRightReadingIsNot) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gSettings.GiftDisplay = false;  // the points add up past a reward; no reward window here
  enum Entry { Keys, Paste };
  const struct {
    double value;
    int places;  // 0 for a whole number
    Entry entry;
    const char* reading;
    bool right;
  } cases[] = {
      {105, 0, Keys, "mẫt trăm linh năm", false},   {105, 0, Paste, "MẪT TRĂM LINH NĂM", false},
      {105, 0, Keys, "một trăm linh năm", true},    {105, 0, Keys, "MộT TRĂM LINH NĂM", true},
      {105, 0, Paste, "MỘT TRĂM LINH NĂM", true},   {105, 0, Paste, "mỘt TrĂm LiNh NĂm", true},
      {9, 0, Keys, "chýn", false},                  {9, 0, Paste, "CHÝN", false},
      {9, 0, Keys, "CHíN", true},                   {9, 0, Paste, "chÍn", true},
      {4, 0, Keys, "bẩn", false},                   {4, 0, Paste, "BỐN", true},
      {125, 1, Keys, "Mười hai phốy năm", false},   {125, 1, Paste, "MƯỜI HAI PHỐY NĂM", false},
      {125, 1, Keys, "mười hai phẩy năm", true},    {125, 1, Paste, "MƯỜI HAI PHẨY NĂM", true},
  };
  PlayCode<frmVietDocSo>("1211", [&](frmVietDocSo& s) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.reading);
      Give(s, [&] {
        gProblem.ProblemSize = c.places > 0 ? 2 : 1;
        gProblem.RealValue1 = c.value;
        gProblem.ResultDecimals = static_cast<int16_t>(c.places);
        gProblem.QuestionKind = 1;
      });
      driver.Click(s.txtVietSo);
      if (c.entry == Keys) driver.TypeHere(c.reading);
      else s.txtVietSo.SetText(c.reading);
      ASSERT_EQ(s.txtVietSo.Text(), c.reading);
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_EQ(gScore.LastCheckRight, c.right);
      EXPECT_EQ(gScore.Score, before + (c.right ? gScore.PointsPerRight : 0));
      if (!c.right) {
        EXPECT_EQ(s.txtVietSo.ForeColor(), 8421631u);
      }
    }
  });
}

// The test's bar is close, reset, speak, continue: its third button speaks, its fourth goes on
// and scores what was typed.
TEST_F(ReadingScreenTest, TheTestsBarActsByItsButtons) {
  gActivity.ExerciseMode = 4;
  PlayCode<frmVietDocSo>("1120", [&](frmVietDocSo& s) {
    EXPECT_FALSE(s.btnFlash[4].Visible());
    Press(s, 2);
    EXPECT_TRUE(std::filesystem::exists(Pictures() / "speech" / "Temp.mp3"));
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());
    s.AnswerBox().SetText(s.ExpectedReading());
    Press(s, 3);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(s.txtVietSo.Text(), "");
  });
}

TEST_F(ReadingScreenTest, ContinueQuestionAndNoGoesBack) { NoAfterTheQuestion<frmVietDocSo>("3201a", 5); }

TEST_F(ReadingScreenTest, TelexOrVniWhileOpenPlainKeysAfterClosing) {
  for (int i = 0; i < 2; ++i) {
    Play<frmVietDocSo>("frmVietDocSo", [&](frmVietDocSo& s) {
      driver.Click(s.txtVietSo);
      driver.TypeHere("Khoong");
      EXPECT_EQ(s.txtVietSo.Text(), "Không");
    });
  }
  // The library's other method, VNI, whose tone keys are digits: they reach the library before
  // the box drops typed digits.
  Play<frmVietDocSo>("frmVietDocSo", [&](frmVietDocSo& s) {
    using ChangeTypeMode = void (*)(int32_t);
    auto change = reinterpret_cast<ChangeTypeMode>(sys::GetProcAddress(sys::LoadLibrary("Sowentra.DLL"), "ChangeTypeMode"));
    ASSERT_NE(change, nullptr);
    change(1);
    driver.Click(s.txtVietSo);
    driver.TypeHere("Mo65t tra8m linh na8m");
    EXPECT_EQ(s.txtVietSo.Text(), "Một trăm linh năm");
  });
  // With the screen closed, typing is plain again.
  ui::Form plain("plain");
  ui::TextBox box(&plain, "box");
  box.Move(0, 0, 2000, 400);
  plain.Show();
  driver.Type(box, "Khoong");
  EXPECT_EQ(box.Text(), "Khoong");
  plain.Unload();
}

}  // namespace
}  // namespace ard::notationtest
