#pragma once
// Speech of numbers: the Vietnamese reading of a number written in digits, and speaking a text by
// joining recorded word clips (Common\Sound\<clip>.mp3) into one sound file that is then played.
//
// The screens call ReadNumberAloud(text, words) and then SpeakText(words). The read-and-write
// screens also call the steps one by one (InitNumberWords, ReadNumberPart, and SplitWords,
// WordsToClips, PlayClips) and assemble the group slots themselves.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Media.h"

namespace ard {

// The word table and the three word slots of each digit group of the last reading.
struct NumberWordsRecord {
  static constexpr int kTableSize = 151;
  static constexpr int kHundred = 100, kLinh = 101, kThousand = 102, kMillion = 103, kBillion = 104;
  // 0..99 the words of the numbers, 100 "trăm", 101 "linh " (with its blank), 102 "nghìn",
  // 103 "triệu", 104 "tỷ"; the rest stays empty.
  std::array<std::string, kTableSize> Words;
  // Groups in reading order (0 billions, 1 millions, 2 thousands, 3 units); slots 0 hundreds,
  // 1 tens, 2 last (the units word and the group's scale word).
  std::array<std::array<std::string, 3>, 4> Groups;
};

struct SpeechState {
  NumberWordsRecord NumberWords;
  // The group texts of the last number ReadNumberPart split: millions, thousands, units,
  // billions. A group the number does not have keeps its earlier text.
  std::string ReadPart1, ReadPart2, ReadPart3, ReadPart4;
  // The sound being played; each play makes a new one. Screens may stop it or drop it.
  std::unique_ptr<media::MediaControl> MediaControl;
};

inline SpeechState gSpeech;

// Empties the record and the group texts and drops the media control (for tests).
void ResetSpeechState();

// words receives the reading of the number in numberText (digits; at most 12 of them, a longer
// text reads as ""), first letter upper-cased, single blanks. Nothing is played.
void ReadNumberAloud(std::string_view numberText, std::string& words);

// The steps of the reading. Positions: 1 units, 2 thousands, 3 millions, 4 billions.
void InitNumberWords();
void ReadNumberPart(std::string_view numberText, NumberWordsRecord& record);
void ReadNumberWords(std::string_view groupText, NumberWordsRecord& record, int position);
void ReadZeroGroup(std::string_view groupText, NumberWordsRecord& record, int position);

// Speaks a text through the word clips; an empty text does nothing.
void SpeakText(std::string_view text);

// The steps of SpeakText. SplitWords trims the text, drops "." and ",", reduces runs of blanks
// and splits it at blanks; it returns the number of words. WordsToClips replaces each word by
// its clip name (a word without an entry is its own clip name). PlayClips joins the clips in
// order into the speech file and plays it; a clip that is missing or a speech file that cannot be
// written shows the file and why (FileMessage), then "Loi ghi file do User khong du quyen! ...",
// and plays nothing.
int SplitWords(std::string_view text, std::vector<std::string>& words);
void WordsToClips(std::vector<std::string>& words, int count);
void PlayClips(const std::vector<std::string>& words, int count);

// Plays Common\Sound\<name>.wav (or, where the program ships the clip as mp3, <name>.mp3);
// errors are ignored.
void PlaySoundFile(std::string_view name);

// The joined speech clip "Temp.mp3". It lives in a private folder of the user's, never in the
// program folder: $XDG_RUNTIME_DIR/ardelune, else <temp>/ardelune-<uid>.
std::filesystem::path SpeechFile();
// Test hook: the folder of the speech file (empty: the usual one).
void SetSpeechFolderForTesting(std::filesystem::path folder);

}  // namespace ard
