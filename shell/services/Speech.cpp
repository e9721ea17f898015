#include "shell/services/Speech.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/files/Files.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/App.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Records.h"

namespace ard {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kWriteError =
    "Loi ghi file do User khong du quyen! Ban khong the thuc hien chuc nang nay.";

// Words whose clip is not the word itself. Lower-case words; the rest play "<word>.mp3".
struct ClipName {
  std::string_view word, clip;
};
constexpr ClipName kClipNames[] = {
    {"một", "mot1"},   {"bốn", "bon"},     {"năm", "nam"},     {"sáu", "sau"},   {"bảy", "bay"},
    {"tám", "tam"},    {"chín", "chin"},   {"mười", "muoi10"}, {"mươi", "muoi"}, {"tư", "tu"},
    {"mốt", "mot"},    {"lăm", "lam"},     {"triệu", "trieu"}, {"tỷ", "ty"},     {"không", "khong"},
    {"trăm", "tram"},  {"nghìn", "nghin"}, {"phẩy", "phay"},   {"phan", "phay1"},
};

fs::path& FolderOverride() {
  static fs::path folder;
  return folder;
}

// A folder only we can reach: made 0700, and refused when it is a link or belongs to another
// user (someone could have made /tmp/ardelune-<uid> first to read or swap our file).
bool PreparePrivateFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
  if ((st.st_mode & 0777) != 0700) ::chmod(folder.c_str(), 0700);
  return true;
}

// Why PreparePrivateFolder refused the folder of file.
std::string PrivateFolderCause(const fs::path& file) {
  struct stat st {};
  const fs::path folder = file.parent_path();
  if (::lstat(folder.c_str(), &st) != 0 || (!S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode)))
    return FileFailureText(file.string(), FileAccess::Write, 0);
  if (S_ISLNK(st.st_mode)) return "Thư mục của tệp là một liên kết tượng trưng, không phải thư mục riêng của chương trình";
  return "Thư mục của tệp thuộc về người dùng khác";
}

fs::path SpeechFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg) {
    fs::path base(xdg);
    std::error_code ec;
    if (base.is_absolute() && fs::is_directory(base, ec)) return base / "ardelune";
  }
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  return tmp / ("ardelune-" + std::to_string(::getuid()));
}

std::string SoundPath(std::string_view name, std::string_view extension) {
  std::string relative = "\\Common\\Sound\\";
  relative += name;
  relative += extension;
  return files::AppFile(relative).string();
}

std::array<std::string, 3>& SlotsOf(NumberWordsRecord& record, int position) {
  // Position 1 (units) is the last group in reading order, 4 (billions) the first.
  return record.Groups[static_cast<size_t>(4 - position)];
}

int Digit(const std::string& g, size_t i) { return g[i] - '0'; }

// A clip is held, decoded, while it plays: a spoken number is megabytes of samples. Once it has
// ended, the next window to close lets it go.
void HoldWhilePlaying(std::unique_ptr<media::MediaControl> control) {
  static const bool hooked = [] {
    ui::App::Get().OnWindowsClosed([] {
      if (gSpeech.MediaControl && gSpeech.MediaControl->Ended()) gSpeech.MediaControl.reset();
    });
    return true;
  }();
  (void)hooked;
  gSpeech.MediaControl = std::move(control);
}

}  // namespace

void ResetSpeechState() {
  gSpeech.MediaControl.reset();
  gSpeech = SpeechState{};
}

void InitNumberWords() {
  auto& w = gSpeech.NumberWords.Words;
  static constexpr std::string_view kUnits[10] = {"không", "một", "hai", "ba",  "bốn",
                                                  "năm",   "sáu", "bảy", "tám", "chín"};
  for (int i = 0; i < 10; ++i) w[static_cast<size_t>(i)] = kUnits[i];
  w[10] = "mười";
  for (int i = 11; i < 20; ++i) w[static_cast<size_t>(i)] = (i == 15 ? "mười lăm" : "mười " + w[static_cast<size_t>(i - 10)]);
  for (int i = 20; i < 100; ++i) {
    const int tens = i / 10, units = i % 10;
    std::string s = w[static_cast<size_t>(tens)] + " mươi";
    if (units == 1) s += " mốt";
    else if (units == 4) s += " tư";
    else if (units == 5) s += " lăm";
    else if (units != 0) s += " " + w[static_cast<size_t>(units)];
    w[static_cast<size_t>(i)] = std::move(s);
  }
  w[NumberWordsRecord::kHundred] = "trăm";
  w[NumberWordsRecord::kLinh] = "linh ";
  w[NumberWordsRecord::kThousand] = "nghìn";
  w[NumberWordsRecord::kMillion] = "triệu";
  w[NumberWordsRecord::kBillion] = "tỷ";
}

void ReadZeroGroup(std::string_view groupText, NumberWordsRecord& record, int position) {
  auto& slots = SlotsOf(record, position);
  const long n = text::Len(text::Trim(groupText));
  for (long i = 0; i < n && i < 3; ++i) slots[static_cast<size_t>(i)] = "không";
}

void ReadNumberWords(std::string_view groupText, NumberWordsRecord& record, int position) {
  if (position < 1 || position > 4) return;
  const std::string g = text::Trim(groupText);
  const long n = text::Len(g);
  auto& slots = SlotsOf(record, position);
  for (auto& slot : slots) slot.clear();
  // A group is up to three digits; anything else (a sign, an exponent) reads as nothing.
  if (n > 3 || !std::all_of(g.begin(), g.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
  const int v = static_cast<int>(text::Val(g));
  const auto W = [&record](int i) -> const std::string& { return record.Words[static_cast<size_t>(i)]; };
  std::string& hundreds = slots[0];
  std::string& tens = slots[1];
  std::string& last = slots[2];

  // A full group "abc" (v of 100 and more always has three digits).
  const auto readFull = [&](std::string_view scale) {
    const int a = Digit(g, 0), b = Digit(g, 1), c = Digit(g, 2);
    hundreds = W(a) + " trăm ";
    if (b == 0 && c == 0) {
      last = std::string(scale);
    } else if (b == 0) {
      tens = W(NumberWordsRecord::kLinh);
      last = W(c) + std::string(scale);
    } else {
      tens = W(10 * b + c);
      last = std::string(scale);
    }
  };

  if (position == 1) {
    if (v == 0) return;  // "00" or "000" under a higher group says nothing
    if (v <= 9) {
      if (n == 2) hundreds = "không";
      if (n == 3) {
        hundreds = "không trăm";
        tens = W(NumberWordsRecord::kLinh);
      }
      last = W(v);
    } else if (v <= 99) {
      if (n == 3) hundreds = "không trăm";
      tens = W(v);
    } else {
      readFull("");
    }
    return;
  }

  if (position == 4) {
    const std::string_view scale = " tỷ ";
    if (v <= 10) {
      (n == 1 ? hundreds : tens) = W(v);
      last = std::string(scale);
    } else if (v <= 99) {
      // The billions lead the number; a zero written before them is not read.
      tens = W(v);
      last = std::string(scale);
    } else {
      readFull(scale);
    }
    return;
  }

  const std::string_view scale = position == 2 ? " nghìn " : " triệu ";
  if (v == 0 && n > 1) {
    const bool lowerAllZero = position == 2 ? text::Val(gSpeech.ReadPart3) == 0
                                            : text::Val(gSpeech.ReadPart2) == 0 && text::Val(gSpeech.ReadPart3) == 0;
    if (!lowerAllZero) {
      hundreds = "không";
      last = std::string(scale);
    }
  } else if (v <= 9 && n == 1) {
    hundreds = W(v);
    last = std::string(scale);
  } else if (v <= 9) {
    // "00d" reads "không trăm linh d" whether or not the group above is zero: a millions group
    // of 000 before it has already said "không triệu".
    if (n == 3) {
      hundreds = "không trăm";
      tens = W(NumberWordsRecord::kLinh);
    } else {
      hundreds = "không";
    }
    last = W(v) + std::string(scale);
  } else if (v <= 99) {
    if (n == 3) hundreds = "không trăm";
    tens = W(v);
    last = std::string(scale);
  } else {
    readFull(scale);
  }
}

void ReadNumberPart(std::string_view numberText, NumberWordsRecord& record) {
  const std::string textCopy(numberText);
  const long L = text::Len(textCopy);
  if (L > 12) return;
  std::string units, thousands, millions, billions;
  int groups = 1;
  if (L <= 3) {
    units = textCopy;
  } else {
    units = text::Right(textCopy, 3);
    if (L <= 6) {
      thousands = text::Left(textCopy, L - 3);
      groups = 2;
    } else {
      thousands = text::Mid(textCopy, L - 5, 3);
      if (L <= 9) {
        millions = text::Left(textCopy, L - 6);
        groups = 3;
      } else {
        millions = text::Mid(textCopy, L - 8, 3);
        billions = text::Left(textCopy, L - 9);
        groups = 4;
      }
    }
    gSpeech.ReadPart3 = units;
    gSpeech.ReadPart2 = thousands;
    if (groups >= 3) gSpeech.ReadPart1 = millions;
    if (groups >= 4) gSpeech.ReadPart4 = billions;
  }
  const std::string* texts[4] = {&units, &thousands, &millions, &billions};
  const bool zero = text::Val(textCopy) == 0;
  for (int position = 1; position <= groups; ++position) {
    if (zero) ReadZeroGroup(*texts[position - 1], record, position);
    else ReadNumberWords(*texts[position - 1], record, position);
  }
}

void ReadNumberAloud(std::string_view numberText, std::string& words) {
  words.clear();
  for (auto& group : gSpeech.NumberWords.Groups)
    for (auto& slot : group) slot.clear();
  InitNumberWords();
  ReadNumberPart(numberText, gSpeech.NumberWords);
  for (const auto& group : gSpeech.NumberWords.Groups) words += group[0] + " " + group[1] + " " + group[2];
  words = text::Trim(words);
  if (!words.empty()) words = text::UCase(text::Left(words, 1)) + text::Mid(words, 2);
  while (words.find("  ") != std::string::npos) words = text::Replace(words, "  ", " ");
}

int SplitWords(std::string_view text, std::vector<std::string>& words) {
  std::string t = text::Trim(text);
  t = text::Replace(t, ".", "");
  t = text::Replace(t, ",", "");
  while (t.find("  ") != std::string::npos) t = text::Replace(t, "  ", " ");
  words = text::Split(t, " ");
  return static_cast<int>(words.size());
}

void WordsToClips(std::vector<std::string>& words, int count) {
  const size_t n = std::min(words.size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < n; ++i) {
    std::string word = text::Trim(words[i]);
    const std::string lowered = text::LCase(word);
    for (const ClipName& entry : kClipNames) {
      if (lowered == entry.word) {
        word = std::string(entry.clip);
        break;
      }
    }
    words[i] = std::move(word);
  }
}

void PlayClips(const std::vector<std::string>& words, int count) {
  // Releasing the previous control ends what it plays before its file is replaced.
  gSpeech.MediaControl.reset();
  const size_t n = std::min(words.size(), static_cast<size_t>(std::max(count, 0)));
  std::string joined;
  for (size_t i = 0; i < n; ++i) {
    // A word names a clip in the sound folder, never a path elsewhere.
    const bool plainName = words[i].find_first_of("/\\") == std::string::npos && words[i] != "." && words[i] != "..";
    const std::string path = SoundPath(words[i], ".mp3");
    errno = 0;
    auto clip = plainName ? files::ReadFile(path) : std::nullopt;
    if (!clip) {
      const int error = errno;
      ReportDataError(FileMessage(path, plainName ? FileFailureText(path, FileAccess::Read, error)
                                            : "Tên này không phải tên một tệp trong thư mục âm thanh",
                                  kWriteError));
      return;
    }
    joined += *clip;
  }
  const fs::path file = SpeechFile();
  if (!PreparePrivateFolder(file.parent_path())) {
    ReportDataError(FileMessage(file.string(), PrivateFolderCause(file), kWriteError));
    return;
  }
  errno = 0;
  if (!files::WriteScratchFile(file, joined)) {
    const int error = errno;
    ReportDataError(FileMessage(file.string(), FileFailureText(file.string(), FileAccess::Write, error), kWriteError));
    return;
  }
  auto control = std::make_unique<media::MediaControl>();
  if (control->Open(file.string())) control->Run();
  HoldWhilePlaying(std::move(control));
}

void SpeakText(std::string_view text) {
  if (text.empty()) return;
  std::vector<std::string> words;
  const int count = SplitWords(text, words);
  WordsToClips(words, count);
  PlayClips(words, count);
}

void PlaySoundFile(std::string_view name) {
  gSpeech.MediaControl.reset();
  if (name.find_first_of("/\\") != std::string_view::npos || name == "." || name == "..") return;
  std::string path = SoundPath(name, ".wav");
  if (!files::FileExists(path)) {
    // Our build makes every spoken clip as mp3; a counting clip asked for as wav is the same word.
    std::string mp3 = SoundPath(name, ".mp3");
    if (files::FileExists(mp3)) path = std::move(mp3);
  }
  auto control = std::make_unique<media::MediaControl>();
  if (control->Open(path)) control->Run();
  HoldWhilePlaying(std::move(control));
}

fs::path SpeechFile() { return SpeechFolder() / "Temp.mp3"; }

void SetSpeechFolderForTesting(fs::path folder) { FolderOverride() = std::move(folder); }

}  // namespace ard
