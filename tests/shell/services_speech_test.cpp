/*
 * Checks how digits become Vietnamese words, how words become clip names and how clips are joined
 * and played. ReadNumberAloud turns digits into words, SplitWords cuts them apart and WordsToClips
 * renames them in place; SpeakText joins the clips of a text into one Temp.mp3 and opens it as
 * gSpeech.MediaControl. gSpeech is shared and keeps its contents from call to call, so a test that
 * inspects it resets it first. The file tests point both the program folder and the speech folder
 * at scratch folders.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/Media.h"
#include "platform/text/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/Form.h"
#include "services_support.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Speech.h"

namespace ard {
namespace {

using testsupport::AppPathScope;
using testsupport::MessageCatcher;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

std::string Reading(std::string_view digits) {
  // Starts from an empty string on every call, so input that is refused compares equal to "".
  std::string words;
  ReadNumberAloud(digits, words);
  return words;
}

struct ReadingCase {
  const char* digits;
  const char* words;
};

// The readings: "mốt" after a tens word of twenty and up, "tư" and "lăm" likewise, "mười" for
// ten, "linh" before a lone units digit and "không trăm" for a group whose hundreds are zero.
const ReadingCase kReadings[] = {
    {"0", "Không"},
    {"00", "Không không"},
    {"000", "Không không không"},
    {"7", "Bảy"},
    {"10", "Mười"},
    {"11", "Mười một"},
    {"14", "Mười bốn"},
    {"15", "Mười lăm"},
    {"20", "Hai mươi"},
    {"21", "Hai mươi mốt"},
    {"24", "Hai mươi tư"},
    {"25", "Hai mươi lăm"},
    {"54", "Năm mươi tư"},
    {"91", "Chín mươi mốt"},
    {"99", "Chín mươi chín"},
    {"100", "Một trăm"},
    {"101", "Một trăm linh một"},
    {"104", "Một trăm linh bốn"},
    {"105", "Một trăm linh năm"},
    {"110", "Một trăm mười"},
    {"115", "Một trăm mười lăm"},
    {"221", "Hai trăm hai mươi mốt"},
    {"1000", "Một nghìn"},
    {"1005", "Một nghìn không trăm linh năm"},
    {"1010", "Một nghìn không trăm mười"},
    {"1024", "Một nghìn không trăm hai mươi tư"},
    {"1500", "Một nghìn năm trăm"},
    {"10000", "Mười nghìn"},
    {"25015", "Hai mươi lăm nghìn không trăm mười lăm"},
    {"100000", "Một trăm nghìn"},
    {"1000000", "Một triệu"},
    {"1000001", "Một triệu không nghìn không trăm linh một"},
    {"1250305", "Một triệu hai trăm năm mươi nghìn ba trăm linh năm"},
    {"2005000", "Hai triệu không trăm linh năm nghìn"},
    {"100000000", "Một trăm triệu"},
    {"1000000000", "Một tỷ"},
    {"5000000000", "Năm tỷ"},
    {"10000000000", "Mười tỷ"},
    // A ten-digit number whose millions are 000 and whose thousands are 005 says "không triệu"
    // once, then reads its thousands like any other zero-hundreds group.
    {"1000005000", "Một tỷ không triệu không trăm linh năm nghìn"},
    {"1000000005", "Một tỷ không triệu không nghìn không trăm linh năm"},
    {"12345678901", "Mười hai tỷ ba trăm bốn mươi lăm triệu sáu trăm bảy mươi tám nghìn chín trăm linh một"},
    {"905000000021", "Chín trăm linh năm tỷ không triệu không nghìn không trăm hai mươi mốt"},
    {"1234567890123", ""},  // more than twelve digits
    {"1e2", ""},            // not digits: nothing to read
    {"", ""},
};

TEST(ServicesSpeech, ReadsNumbersInVietnamese) {
  ResetSpeechState();
  // One reset serves the whole table, so each reading must come out right over the state left by
  // the one before. The refused inputs stand last and must give "" even after a twelve-digit
  // number.
  for (const ReadingCase& c : kReadings) EXPECT_EQ(Reading(c.digits), c.words) << "reading " << c.digits;
}

TEST(ServicesSpeech, WordTableHoldsTheNumberWordsAndScales) {
  ResetSpeechState();
  InitNumberWords();
  const auto& w = gSpeech.NumberWords.Words;
  // Up to 99 the index is the number itself, with the sound changes already applied, as in "mốt"
  // at 41. From 100 on come the words for hundred, "linh" and the scales; the blank after "linh"
  // is part of its entry.
  EXPECT_EQ(w[15], "mười lăm");
  EXPECT_EQ(w[41], "bốn mươi mốt");
  EXPECT_EQ(w[74], "bảy mươi tư");
  EXPECT_EQ(w[85], "tám mươi lăm");
  EXPECT_EQ(w[90], "chín mươi");
  EXPECT_EQ(w[100], "trăm");
  EXPECT_EQ(w[101], "linh ");
  EXPECT_EQ(w[104], "tỷ");
  // Indexes 0 to 104 make 105 entries, so the count catches a gap or a stray word that the samples
  // above miss.
  int filled = 0;
  for (const auto& entry : w) filled += entry.empty() ? 0 : 1;
  EXPECT_EQ(filled, 105);
}

TEST(ServicesSpeech, GroupTextsOfAShorterNumberKeepTheEarlierOnes) {
  ResetSpeechState();
  // Called for what it leaves in gSpeech, not for its result. The digits are grouped in threes
  // from the right: 1, 234, 567.
  Reading("1234567");
  EXPECT_EQ(gSpeech.ReadPart1, "1");
  EXPECT_EQ(gSpeech.ReadPart2, "234");
  EXPECT_EQ(gSpeech.ReadPart3, "567");
  Reading("89");  // one group: nothing is stored
  EXPECT_EQ(gSpeech.ReadPart1, "1");
  EXPECT_EQ(gSpeech.ReadPart3, "567");
  // The slots stay for the read-and-write screens, which assemble them themselves.
  Reading("3040");
  // 3040 splits into 3 and 040, with the units in group 3 and the thousands in group 2. Slots fill
  // from the front with the words a group has, so slot 0 is "ba" in one and "không trăm" in the
  // other.
  EXPECT_EQ(gSpeech.NumberWords.Groups[2][0], "ba");
  EXPECT_EQ(gSpeech.NumberWords.Groups[3][0], "không trăm");
  EXPECT_EQ(gSpeech.NumberWords.Groups[3][1], "bốn mươi");
}

TEST(ServicesSpeech, WordsMapToTheirClips) {
  struct Case {
    const char* word;
    const char* clip;
  };
  // Clip names carry no accents, so words that differ only by accent would collide. A digit keeps
  // them apart: "một" is mot1 beside mot for "mốt", and "mười" is muoi10 beside muoi for "mươi".
  const Case cases[] = {{"một", "mot1"},  {"mốt", "mot"},   {"Một", "mot1"},     {"lăm", "lam"},  {"tư", "tu"},
                        {"mười", "muoi10"}, {"mươi", "muoi"}, {"CHÍN", "chin"},    {"triệu", "trieu"}, {"tỷ", "ty"},
                        {"phẩy", "phay"}, {"phan", "phay1"}, {"không", "khong"},  {"hai", "hai"},  {"linh", "linh"}};
  for (const Case& c : cases) {
    std::vector<std::string> words{c.word};
    WordsToClips(words, 1);
    // Lower-cased before comparing, because a word's capital can survive the mapping, as "Hai"
    // does below.
    EXPECT_EQ(text::LCase(words[0]), c.clip) << c.word;
  }
  std::vector<std::string> words;
  // Runs of blanks, the full stop and the comma separate words without making empty ones, so the
  // count is 3.
  ASSERT_EQ(SplitWords("  Hai  mươi. lăm, ", words), 3);
  WordsToClips(words, 3);
  EXPECT_EQ(words, (std::vector<std::string>{"Hai", "muoi", "lam"}));
  EXPECT_EQ(SplitWords("   ", words), 0);
}

TEST(ServicesSpeech, EveryReadingHasItsClips) {
  std::set<std::string> clips;
  std::ifstream list(std::string(ARDELUNE_SOURCE_DIR) + "/data/speech/clips.tsv");
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The clip name is the text before the first tab; a line without a tab is taken whole, as find
    // then returns npos.
    clips.insert(line.substr(0, line.find('\t')));
  }
  // A list that could not be opened gives no lines, so the test stops here instead of reporting
  // every clip as absent.
  ASSERT_FALSE(clips.empty());
  std::vector<std::string> numbers;
  // 0 to 2100 covers every group of up to three digits and thousands with zero hundreds. The list
  // after it adds millions, billions and the strings of zeros that to_string never yields.
  for (int i = 0; i <= 2100; ++i) numbers.push_back(std::to_string(i));
  for (const char* n : {"1000001", "1250305", "5000000000", "905000000021", "00", "000", "1000005000"})
    numbers.emplace_back(n);
  for (const std::string& n : numbers) {
    std::vector<std::string> words;
    const int count = SplitWords(Reading(n), words);
    WordsToClips(words, count);
    for (const std::string& clip : words) EXPECT_TRUE(clips.count(text::LCase(clip))) << clip << " in " << n;
  }
  // The counting screens play the numbers 0 to 15 as clips of their own.
  for (int i = 0; i <= 15; ++i) EXPECT_TRUE(clips.count(std::to_string(i))) << i;
}

// Each test gets its own program folder with three clips and a separate speech folder. TearDown
// undoes both redirections, so that later tests see the usual folders, and resets gSpeech so no
// clip stays held.
class SpeechFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSpeechState();
    app_ = ScratchFolder("speech-app");
    temp_ = ScratchFolder("speech-temp");
    scope_ = std::make_unique<AppPathScope>(app_);
    SetSpeechFolderForTesting(temp_);
    // The clips contain plain text, not sound, so the joined file can be read back to see which
    // went in and in what order.
    WriteBytes(app_ / "Common" / "Sound" / "hai.mp3", "HAI");
    WriteBytes(app_ / "Common" / "Sound" / "muoi.mp3", "MUOI");
    // A clip of exactly one read piece (16 KiB) is copied whole.
    WriteBytes(app_ / "Common" / "Sound" / "lam.mp3", std::string(16384, 'L'));
  }
  void TearDown() override {
    SetSpeechFolderForTesting({});
    scope_.reset();
    ResetSpeechState();
  }
  std::filesystem::path app_, temp_;
  std::unique_ptr<AppPathScope> scope_;
};

TEST_F(SpeechFiles, SpeakingJoinsTheClipsInOrderOutsideTheProgramFolder) {
  MessageCatcher catcher;
  SpeakText("Hai mươi lăm");
  EXPECT_TRUE(catcher.messages.empty());
  EXPECT_EQ(SpeechFile(), temp_ / "Temp.mp3");
  EXPECT_EQ(ReadBytes(temp_ / "Temp.mp3"), "HAIMUOI" + std::string(16384, 'L'));
  EXPECT_NE(gSpeech.MediaControl, nullptr);
  EXPECT_FALSE(std::filesystem::exists(app_ / "Common" / "Sound" / "Temp.mp3"));

  // The next speech replaces the file.
  SpeakText("hai");
  // Three bytes now stand where 16391 stood, so the old file was replaced and not just overwritten
  // at its start.
  EXPECT_EQ(ReadBytes(temp_ / "Temp.mp3"), "HAI");
}

TEST_F(SpeechFiles, AMissingClipSaysSoAndPlaysNothing) {
  MessageCatcher catcher;
  // "Hai" has its clip and "tỷ" has none, so the failure comes at the second word. The earlier
  // file must still be whole afterwards: no partial speech may take its place.
  WriteBytes(temp_ / "Temp.mp3", "earlier speech");
  SpeakText("Hai tỷ");
  ASSERT_EQ(catcher.messages.size(), 1u);
  EXPECT_EQ(catcher.messages[0], FileMessage((app_ / "Common" / "Sound" / "ty.mp3").string(), "Không tìm thấy tệp",
                                             "Loi ghi file do User khong du quyen! Ban khong the thuc hien chuc nang nay."));
  EXPECT_EQ(gSpeech.MediaControl, nullptr);
  EXPECT_EQ(ReadBytes(temp_ / "Temp.mp3"), "earlier speech");

  catcher.messages.clear();
  SpeakText("");
  EXPECT_TRUE(catcher.messages.empty());
}

TEST_F(SpeechFiles, AWordNeverReachesOutsideTheSoundFolder) {
  MessageCatcher catcher;
  // The file lies one level above Sound, where "../secret" would lead. As it does exist, a null
  // MediaControl shows that the name was refused, not that nothing was found.
  WriteBytes(app_ / "Common" / "secret.mp3", "SECRET");
  SpeakText("../secret");
  EXPECT_EQ(catcher.messages.size(), 1u);
  EXPECT_EQ(gSpeech.MediaControl, nullptr);
  PlaySoundFile("../secret");
  EXPECT_EQ(gSpeech.MediaControl, nullptr);
}

TEST_F(SpeechFiles, AnUnwritableSpeechFolderSaysSo) {
  MessageCatcher catcher;
  // A regular file in the folder's place blocks writing below it whatever rights the user has.
  WriteBytes(temp_ / "blocker", "a file where the folder should be");
  SetSpeechFolderForTesting(temp_ / "blocker");
  SpeakText("hai");
  ASSERT_EQ(catcher.messages.size(), 1u);
  EXPECT_EQ(gSpeech.MediaControl, nullptr);
}

TEST(ServicesSpeech, TheSpeechFileNeverLiesInTheProgramFolder) {
  SetSpeechFolderForTesting({});
  const std::string file = SpeechFile().string();
  EXPECT_EQ(file.find(files::AppPath()), std::string::npos) << file;
  EXPECT_EQ(SpeechFile().filename(), "Temp.mp3");
}

TEST(ServicesSpeech, CountingClipsPlayFromTheProgramsMp3s) {
  ResetSpeechState();
  AppPathScope scope(ARDELUNE_APP_DIR);
  // Checked first, so that a control that fails to open below cannot be put down to an absent
  // clip.
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(ARDELUNE_APP_DIR) / "Common" / "Sound" / "7.mp3"));
  PlaySoundFile("7");
  ASSERT_NE(gSpeech.MediaControl, nullptr);
  EXPECT_TRUE(gSpeech.MediaControl->IsOpen());
  // An unknown name leaves a control that is not open, whereas the "../secret" name leaves none.
  // This is checked only where audio is available.
  if (media::AudioAvailable()) {
    PlaySoundFile("no such clip");  // silent, no message
    ASSERT_NE(gSpeech.MediaControl, nullptr);
    EXPECT_FALSE(gSpeech.MediaControl->IsOpen());
  }
  ResetSpeechState();
}

// A spoken clip is held, decoded, only while it plays: once it has ended, the next window to
// close lets it go; one still playing stays.
TEST(ServicesSpeech, AnEndedClipGoesWhenAWindowCloses) {
  ResetSpeechState();
  AppPathScope scope(ARDELUNE_APP_DIR);
  // The inner block drops the local reference to the form before CollectGarbage runs.
  const auto closeAWindow = [] {
    {
      auto form = std::make_shared<ui::Form>("frmSpoken");
      form->Show();
      form->Unload();
    }
    ui::App::Get().CollectGarbage();
  };
  PlaySoundFile("7");
  ASSERT_NE(gSpeech.MediaControl, nullptr);
  // The clip may have ended already, and then there is nothing left to show about one still
  // playing.
  if (!gSpeech.MediaControl->Ended()) {
    closeAWindow();
    ASSERT_NE(gSpeech.MediaControl, nullptr) << "a clip still playing was let go";
    // The deadline makes a clip that never ends fail the assertion below after ten seconds instead
    // of hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!gSpeech.MediaControl->Ended() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(gSpeech.MediaControl->Ended());
  }
  closeAWindow();
  EXPECT_EQ(gSpeech.MediaControl, nullptr);
  ResetSpeechState();
}

}  // namespace
}  // namespace ard
