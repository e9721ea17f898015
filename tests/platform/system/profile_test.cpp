/*
 * Checks the INI-style profile functions, the snapshot reader and the registry store, which keeps
 * its keys in such a file. Most tests put exact bytes in a scratch folder, call the code, and
 * compare the value returned or the whole file byte for byte, so line ends, blanks and encoding
 * count as much as the values. Reads fall back to the caller's default, while writes report
 * success as a bool and must leave the file untouched when they fail. Some tests change state
 * shared by the process, such as the application path, the write-fault hook or an environment
 * variable, and put it back before they end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files/Files.h"
#include "platform/system/Profile.h"
#include "platform/system/Registry.h"
#include "platform/text/Tcvn3.h"
#include "platform/text/Utf8.h"
#include "tests/platform/files/FifoWatchdog.h"
#include "tests/platform/files/ScratchFolder.h"

namespace ard::sys {
namespace {

namespace fs = std::filesystem;

using filestest::Scratch;

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next call reads it. An existing file is truncated and refilled in place, not replaced by another
// one.
void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The substitute text makes a file that cannot be read differ from an empty one in a comparison.
std::string Read(const fs::path& file) { return files::ReadFile(file).value_or("<missing>"); }

TEST(Profile, ReadsKeysWithoutRegardToCase) {
  fs::path ini = Scratch("read") / "Ardelune.ini";
  // The fixture mixes CR LF with bare LF and puts blanks around keys, values and section names.
  // The closing [practice] section repeats the first with another value, so a reader that merged
  // the two or let the last win would answer "False".
  Write(ini,
        "[PRACTICE]\r\n"
        "giftDisplay=True\r\n"
        " ShowSolution = False \r\n"
        "quoted=\"  spaced  \"\r\n"
        "half=\"open\r\n"
        "empty=\r\n"
        "\n"
        "[ INFOARDELUNE ]\n"
        "TimeDefaulse=10\n"
        "[practice]\r\n"
        "giftDisplay=False\r\n");
  struct Case {
    // def is what a lookup falls back on, and it loses its trailing blanks: "7  " comes back as
    // "7". A key that is there with nothing after the "=" counts as found, so its default is not
    // used.
    const char *section, *key, *def, *expected;
  } cases[] = {
      {"PRACTICE", "giftDisplay", "", "True"},
      {"practice", "GIFTDISPLAY", "", "True"},  // the first of two equal sections counts
      {"Practice", "showsolution", "", "False"},
      {"PRACTICE", "quoted", "", "  spaced  "},
      {"PRACTICE", "half", "", "\"open"},
      {"PRACTICE", "empty", "default", ""},  // present but empty: no default
      {"PRACTICE", "TimeDefaulse", "", ""},  // a key of another section
      {"PRACTICE", "missing", "", ""},
      {"PRACTICE", "missing", "7  ", "7"},
      {"INFOARDELUNE", "timedefaulse", "", "10"},
      {"NOSECTION", "giftDisplay", "x", "x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.def, ini), c.expected)
        << c.section << "/" << c.key;
  // A missing file is no error for a reader: it gives the default, just as a missing key does.
  EXPECT_EQ(GetPrivateProfileString("PRACTICE", "giftDisplay", "none", ini.parent_path() / "no.ini"),
            "none");
}

TEST(Profile, ABufferOf255CharactersHoldsAt254) {
  fs::path ini = Scratch("long") / "long.ini";
  ASSERT_TRUE(WritePrivateProfileString("S", "k", std::string(300, 'a'), ini));
  // The size counts a closing null as a C buffer would, so the result has at most size - 1
  // characters: 255 gives 254 and 10 gives 9. The default is cut the same way, and a size of 0
  // must give an empty string, not wrap round to a huge length.
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", ini), std::string(254, 'a'));
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", ini, 10), std::string(9, 'a'));
  EXPECT_EQ(GetPrivateProfileString("S", "none", std::string(300, 'd'), ini), std::string(254, 'd'));
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", ini, 0), "");
}

TEST(Profile, WritesChangeOneLineAndKeepTheRest) {
  fs::path ini = Scratch("write") / "Ardelune.ini";
  Write(ini,
        "; settings\r\n"
        "[PRACTICE]\r\n"
        "giftDisplay=True\r\n"
        "showSolution=True\r\n"
        "\r\n"
        "[INFOARDELUNE]\n"
        "TimeDefaulse=10\n");
  // Names match without regard to case, but the file keeps its own spelling: the line stays
  // "giftDisplay=", not "GIFTDISPLAY=".
  EXPECT_TRUE(WritePrivateProfileString("practice", "GIFTDISPLAY", "False", ini));
  // A new key goes after the last line of its section that is not blank, so the empty line before
  // the next section stays where it was.
  EXPECT_TRUE(WritePrivateProfileString("PRACTICE", "diemthuong", "30", ini));
  EXPECT_TRUE(WritePrivateProfileString("INFOARDELUNE", "Timedefaulse", "7", ini));
  EXPECT_TRUE(WritePrivateProfileString("NEW", "key", "v", ini));
  // The rewritten file has CR LF throughout, also on the [INFOARDELUNE] lines that came in with a
  // bare LF. A section that did not exist is added at the end.
  EXPECT_EQ(Read(ini),
            "; settings\r\n"
            "[PRACTICE]\r\n"
            "giftDisplay=False\r\n"
            "showSolution=True\r\n"
            "diemthuong=30\r\n"
            "\r\n"
            "[INFOARDELUNE]\r\n"
            "TimeDefaulse=7\r\n"
            "[NEW]\r\n"
            "key=v\r\n");

  EXPECT_TRUE(DeletePrivateProfileKey("Practice", "SHOWSOLUTION", ini));
  EXPECT_TRUE(DeletePrivateProfileSection("infoardelune", ini));
  // Deleting a key that is not there counts as success, since the file already is as the caller
  // wants it.
  EXPECT_TRUE(DeletePrivateProfileKey("PRACTICE", "not there", ini));
  // The deleted section takes its header and keys along. The empty line stays because it stands
  // above that header and so belongs to [PRACTICE].
  EXPECT_EQ(Read(ini),
            "; settings\r\n"
            "[PRACTICE]\r\n"
            "giftDisplay=False\r\n"
            "diemthuong=30\r\n"
            "\r\n"
            "[NEW]\r\n"
            "key=v\r\n");
}

TEST(Profile, TheFirstWriteCreatesTheFile) {
  fs::path ini = Scratch("first") / "Ardelune.ini";
  // The first round has to create both the file and the section; the second must find that section
  // and add to it instead of starting another [PRACTICE].
  for (const char* key : {"giftDisplay", "showSolution"})
    EXPECT_TRUE(WritePrivateProfileString("PRACTICE", key, "True", ini));
  EXPECT_TRUE(WritePrivateProfileString("INFOARDELUNE", "ShowInforBH", "False", ini));
  EXPECT_EQ(Read(ini),
            "[PRACTICE]\r\ngiftDisplay=True\r\nshowSolution=True\r\n"
            "[INFOARDELUNE]\r\nShowInforBH=False\r\n");
  // Found through a Windows-style path as the program builds it.
  files::SetAppPath(ini.parent_path().string());
  // The backslash and the different case must both be resolved, because on Linux neither would
  // lead to "Ardelune.ini" by itself.
  EXPECT_EQ(GetPrivateProfileString("PRACTICE", "giftDisplay", "", files::AppPath() + "\\ardelune.INI"),
            "True");
  // The application path is shared by the whole process, so it is set back for the tests that
  // follow.
  files::SetAppPath(ARDELUNE_APP_DIR);
}

TEST(Profile, AWriteThatCannotBeDoneReturnsFalse) {
  fs::path dir = Scratch("fail");
  fs::path ini = dir / "Ardelune.ini";
  const std::string before = "[PRACTICE]\r\ngiftDisplay=True\r\n";
  Write(ini, before);
  ::chmod(ini.c_str(), 0444);
  // Replacing a file by renaming another over it needs write permission on the folder only, so the
  // file's own read-only mode has to be respected separately for this to fail.
  EXPECT_FALSE(WritePrivateProfileString("PRACTICE", "giftDisplay", "False", ini));
  // Nothing would change here, yet the answer is still false: success also means that the file
  // could be written. On a writable file the same kind of call returns true.
  EXPECT_FALSE(WritePrivateProfileString("PRACTICE", "giftDisplay", "True", ini));  // same value
  EXPECT_FALSE(DeletePrivateProfileKey("PRACTICE", "giftDisplay", ini));
  EXPECT_EQ(Read(ini), before);
  ::chmod(ini.c_str(), 0644);

  // The mode is writable again by now, so these refusals come from the arguments alone. A missing
  // parent folder is not created for a profile.
  EXPECT_FALSE(WritePrivateProfileString("PRACTICE", "k", "v", dir / "missing" / "x.ini"));
  // A line break inside the value would end the line early and turn "lines" into an entry of its
  // own, so the value is refused whole.
  EXPECT_FALSE(WritePrivateProfileString("PRACTICE", "k", "two\r\nlines", ini));
  EXPECT_FALSE(WritePrivateProfileString("PRACTICE", "", "v", ini));
  EXPECT_EQ(Read(ini), before);
}

// Editors save settings files with every kind of line end, and some put a byte-order mark
// before the first section: each reads the same, and a write keeps the mark.
TEST(Profile, EveryLineEndAndAByteOrderMark) {
  fs::path dir = Scratch("ends");
  // Every row holds the same three keys, so one set of checks fits all of them. In the mixed row
  // the lone CR after a CR LF is an empty line, and the last key has no line end at all.
  const struct {
    const char* what;
    std::string bytes;
  } files[] = {
      {"CR LF", "[PRACTICE]\r\ngiftDisplay=False\r\ndiemthuong=45\r\n[INFO]\r\nk=v\r\n"},
      {"LF", "[PRACTICE]\ngiftDisplay=False\ndiemthuong=45\n[INFO]\nk=v\n"},
      {"CR", "[PRACTICE]\rgiftDisplay=False\rdiemthuong=45\r[INFO]\rk=v\r"},
      {"mixed, no end on the last line", "[PRACTICE]\rgiftDisplay=False\ndiemthuong=45\r\n\r[INFO]\n\nk=v"},
      {"byte-order mark", "\xEF\xBB\xBF[PRACTICE]\r\ngiftDisplay=False\r\ndiemthuong=45\r\n[INFO]\r\nk=v\r\n"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.what);
    const fs::path ini = dir / "Ardelune.ini";
    Write(ini, f.bytes);
    // The key sits in the first section, so it would be lost if the mark were taken as part of the
    // "[PRACTICE]" line.
    EXPECT_EQ(GetPrivateProfileString("PRACTICE", "giftDisplay", "", ini), "False");
    EXPECT_EQ(GetPrivateProfileString("PRACTICE", "diemthuong", "", ini), "45");
    EXPECT_EQ(GetPrivateProfileString("INFO", "k", "", ini), "v");
    // k exists only under [INFO]. Finding it under PRACTICE would mean that the reader had missed
    // the header, for instance by not ending a line at a lone CR.
    EXPECT_EQ(GetPrivateProfileString("PRACTICE", "k", "none", ini), "none");
  }
  // The file still holds the last row of the table, the one with the mark, and the expected bytes
  // below depend on that. A row added after it would change what is tested here.
  const fs::path ini = dir / "Ardelune.ini";
  ASSERT_TRUE(WritePrivateProfileString("PRACTICE", "diemthuong", "50", ini));
  EXPECT_EQ(Read(ini), "\xEF\xBB\xBF[PRACTICE]\r\ngiftDisplay=False\r\ndiemthuong=50\r\n[INFO]\r\nk=v\r\n");
  // Even a file with nothing but CR line ends comes out with CR LF on each line once it is
  // written.
  Write(ini, "[A]\rx=1\r");
  ASSERT_TRUE(WritePrivateProfileString("A", "y", "2", ini));
  EXPECT_EQ(Read(ini), "[A]\r\nx=1\r\ny=2\r\n");
}

// The text in UTF-16 with its byte-order mark; code points above U+FFFF as surrogate pairs.
std::string Utf16(std::string_view utf8, bool bigEndian, bool mark = true) {
  // Without the mark the text starts straight with its first code unit, which the tests of
  // unmarked files need.
  std::string out = !mark ? "" : bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // Appends one 16-bit unit in the chosen byte order: U+2713 becomes 13 27 in little-endian and 27
  // 13 in big-endian.
  auto unit = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  };
  for (char32_t cp : text::DecodeUtf8(utf8)) {
    if (cp >= 0x10000) {
      // For U+1F600 the offset is 0xF600. Its top bits, 0x3D, give the high surrogate 0xD83D and
      // its low ten bits, 0x200, give the low surrogate 0xDE00.
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

// A file another editor saved as UTF-16 (either byte order) reads as its text, in TCVN3 like
// every profile; a write keeps it UTF-16 in its byte order and leaves every line it does not
// change exactly as it was, characters TCVN3 cannot hold included.
TEST(Profile, AFileSavedAsUtf16) {
  const fs::path ini = Scratch("utf16") / "Ardelune.ini";
  // The check mark and the emoji stand in a comment line, which a write must carry over unharmed
  // although a detour through TCVN3 would lose them. One line ends in LF and one in CR to show
  // that line ends are found in UTF-16 too.
  const std::string text =
      "; \u2713 \U0001F600 ghi chú\r\n[PRACTICE]\r\ngiftDisplay=False\ndiemthuong = 45\r[INFO]\r\nname=Bài một\r\n";
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    Write(ini, Utf16(text, bigEndian));
    EXPECT_EQ(GetPrivateProfileString("PRACTICE", "giftDisplay", "", ini), "False");
    EXPECT_EQ(GetPrivateProfileString("practice", "DIEMTHUONG", "", ini), "45");
    // The plain form returns TCVN3 bytes whatever the file's encoding, and the Utf8 form turns the
    // same value back into UTF-8.
    EXPECT_EQ(GetPrivateProfileString("INFO", "name", "", ini), text::Utf8ToTcvn3("Bài một"));
    EXPECT_EQ(GetPrivateProfileStringUtf8("INFO", "name", "", ini), "Bài một");
    EXPECT_EQ(GetPrivateProfileString("INFO", "giftDisplay", "none", ini), "none");

    ASSERT_TRUE(WritePrivateProfileString("PRACTICE", "diemthuong", "50", ini));
    ASSERT_TRUE(WritePrivateProfileStringUtf8("INFO", "lop", "Lớp 3", ini));
    // Only the line that was set loses the blanks around its "=": "diemthuong = 45" becomes
    // "diemthuong=50". The added name must arrive as real UTF-16 letters, not as TCVN3 bytes
    // widened to 16 bits.
    EXPECT_EQ(Read(ini), Utf16("; \u2713 \U0001F600 ghi chú\r\n[PRACTICE]\r\ngiftDisplay=False\r\ndiemthuong=50\r\n"
                               "[INFO]\r\nname=Bài một\r\nlop=Lớp 3\r\n",
                               bigEndian));
  }
  // A lone last byte is no character; a lone surrogate reads as "?" and is written back as it was.
  const std::string lone = Utf16("[A]\r\nk=", false) + std::string("\x00\xD8", 2) + Utf16("v\r\nx=1", false, false);
  // 0x31 is the low half of another "1". If it were counted as a character, x would read "11"
  // instead of "1".
  Write(ini, lone + "\x31");
  EXPECT_EQ(GetPrivateProfileString("A", "k", "", ini), "?v");
  EXPECT_EQ(GetPrivateProfileString("A", "x", "", ini), "1");
  ASSERT_TRUE(WritePrivateProfileString("A", "y", "2", ini));
  // The write drops the odd byte, which would otherwise shift every unit after it, and first ends
  // the unfinished "x=1" line so that the new key gets a line of its own.
  EXPECT_EQ(Read(ini), lone + Utf16("\r\ny=2\r\n", false, false));
}

// UTF-16 that another editor saved without a byte-order mark is known by its bytes: its keys are
// read, and a write keeps it UTF-16 in its byte order, with no mark and whole line breaks. A
// letter with its zero byte on the other side (a combining mark) does not hide it.
TEST(Profile, AFileSavedAsUtf16WithoutAMark) {
  const fs::path ini = Scratch("utf16-nomark") / "Ardelune.ini";
  // In little-endian the letter "a" is 61 00 but U+0300 is 00 03, with the zero in the other
  // place. The byte order therefore cannot be settled by one zero byte alone, and the last comment
  // puts such a character among plain letters.
  for (const char* comment : {"", "; ghi chu\r\n", "; Cài đặt của lớp 3A, a\u0300 \u2713\r\n"}) {
    for (bool bigEndian : {false, true}) {
      SCOPED_TRACE(std::string(bigEndian ? "big-endian " : "little-endian ") + comment);
      const std::string text = std::string(comment) + "[PRACTICE]\r\ndiemthuong=50\r\n[INFOARDELUNE]\r\nTimeDefaulse=20\r\n";
      Write(ini, Utf16(text, bigEndian, false));
      ProfileSnapshot snapshot(ini);
      EXPECT_EQ(snapshot.Found(), ProfileSnapshot::State::Read);
      EXPECT_EQ(snapshot.Get("PRACTICE", "diemthuong", ""), "50");
      EXPECT_EQ(GetPrivateProfileString("INFOARDELUNE", "TimeDefaulse", "", ini), "20");
      ASSERT_TRUE(WritePrivateProfileString("PRACTICE", "giftDisplay", "True", ini));
      EXPECT_EQ(Read(ini), Utf16(std::string(comment) +
                                     "[PRACTICE]\r\ndiemthuong=50\r\ngiftDisplay=True\r\n[INFOARDELUNE]\r\nTimeDefaulse=20\r\n",
                                 bigEndian, false));
    }
  }
}

// Bytes that are no text the reader knows read as nothing and are never written over: what a
// write would put there is made of the little that could be read.
TEST(Profile, BytesThatAreNoTextAreNeverWrittenOver) {
  const fs::path ini = Scratch("not-text") / "Ardelune.ini";
  std::string utf32;
  // Each character is followed by three zero bytes, which makes little-endian UTF-32 without a
  // mark.
  for (char c : std::string("[PRACTICE]\r\ndiemthuong=50\r\n")) utf32 += std::string(1, c) + std::string(3, '\0');
  // Rows with zero bytes pass their length, because a string built from a plain literal stops at
  // the first zero. In the first row 28 is 12 for the header line, 13 for the key and 3 for the
  // zero and CR LF. "\x7F" stands apart from "ELF" because a hex escape would swallow the E as
  // another digit.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"8-bit text with a zero byte", std::string("[PRACTICE]\r\ndiemthuong=50\0\r\n", 28)},
      {"UTF-32", utf32},
      {"UTF-16 with a zero code unit", Utf16("[PRACTICE]\r\ndiemthuong=50", false) + std::string(2, '\0')},
      {"UTF-16 without a mark with a zero code unit", Utf16("[PRACTICE]\r\ndiemthuong=50", true, false) + std::string(2, '\0')},
      {"binary", std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3E\0", 20)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(ini, c.bytes);
    ProfileSnapshot snapshot(ini);
    EXPECT_EQ(snapshot.Found(), ProfileSnapshot::State::NotText);
    // The key can be made out in some of these bytes, yet the default comes back: such a file is
    // rejected as a whole, not read up to the part that makes no sense.
    EXPECT_EQ(snapshot.Get("PRACTICE", "diemthuong", "none"), "none");
    EXPECT_FALSE(WritePrivateProfileString("PRACTICE", "giftDisplay", "True", ini));
    EXPECT_FALSE(DeletePrivateProfileKey("PRACTICE", "diemthuong", ini));
    EXPECT_EQ(Read(ini), c.bytes);
  }
  // Found tells a file that is not there from one that is there but cannot be read, here a folder.
  EXPECT_EQ(ProfileSnapshot(ini.parent_path() / "missing.ini").Found(), ProfileSnapshot::State::Missing);
  EXPECT_EQ(ProfileSnapshot(ini.parent_path()).Found(), ProfileSnapshot::State::Unreadable);
}

// The settings reader reads the file once and sees its own repairs before writing them.
TEST(Profile, ASnapshotIsOneReadingOfTheFile) {
  const fs::path ini = Scratch("snapshot") / "Ardelune.ini";
  const std::string before = "[PRACTICE]\r\ngiftDisplay= \"True\" \r\n";
  Write(ini, before);
  // The constructor does the reading, so the rewrite that follows must not show in any answer of
  // this snapshot.
  ProfileSnapshot snapshot(ini);
  Write(ini, "[PRACTICE]\r\ngiftDisplay=False\r\n");
  EXPECT_EQ(snapshot.Get("practice", "GIFTDISPLAY", ""), "True");
  EXPECT_EQ(snapshot.Get("PRACTICE", "none", "dflt  "), "dflt");
  // The size works as in the direct calls and leaves room for a closing null: 3 gives two
  // characters.
  EXPECT_EQ(snapshot.Get("PRACTICE", "giftDisplay", "", 3), "Tr");
  snapshot.Set("INFO", "k", "v");
  EXPECT_EQ(snapshot.Get("INFO", "k", ""), "v");
  EXPECT_EQ(Read(ini), "[PRACTICE]\r\ngiftDisplay=False\r\n") << "only the copy changed";
  EXPECT_EQ(ProfileSnapshot(ini.parent_path() / "missing.ini").Get("PRACTICE", "giftDisplay", "x"), "x");
}

// Several keys in one replace of the file: a write that fails leaves every key as it was.
TEST(Profile, SeveralKeysInOneWrite) {
  fs::path ini = Scratch("several") / "Ardelune.ini";
  const std::string before = "[PRACTICE]\r\ngiftDisplay=True\r\ndiemthuong=30\r\n";
  Write(ini, before);
  const ProfileEntry entries[] = {
      {"PRACTICE", "giftDisplay", "False"}, {"PRACTICE", "diemthuong", "45"}, {"INFO", "TimeDefaulse", "12"}};
  int replaces = 0;
  // The hook is asked at the steps of a write, and returning true makes that step fail. Failing
  // the rename stops the write at the point where the new content would take the file's place.
  files::SetWriteFaultForTesting([&](files::WriteStep s) {
    if (s == files::WriteStep::Renaming) ++replaces;
    return s == files::WriteStep::Renaming;
  });
  EXPECT_FALSE(WritePrivateProfileStrings(entries, ini));
  // Three keys cost one rename. One write for each key could stop halfway and leave a mix of old
  // and new values.
  EXPECT_EQ(replaces, 1);
  EXPECT_EQ(Read(ini), before);
  files::SetWriteFaultForTesting([&](files::WriteStep s) {
    if (s == files::WriteStep::Renaming) ++replaces;
    return false;
  });
  EXPECT_TRUE(WritePrivateProfileStrings(entries, ini));
  EXPECT_EQ(replaces, 2);
  EXPECT_EQ(Read(ini), "[PRACTICE]\r\ngiftDisplay=False\r\ndiemthuong=45\r\n[INFO]\r\nTimeDefaulse=12\r\n");
  EXPECT_TRUE(WritePrivateProfileStrings(entries, ini));  // nothing changes: nothing written
  EXPECT_EQ(replaces, 2);
  // The hook refers to the local counter, so it must be gone before this function returns. The
  // checks above are EXPECTs, which do not leave the test early, so this line is reached even when
  // one of them fails.
  files::SetWriteFaultForTesting(nullptr);

  // The first entry is fine and the second is not. The value must stay "False", which shows that
  // no entry is written unless all can be.
  const ProfileEntry broken[] = {{"PRACTICE", "giftDisplay", "True"}, {"PRACTICE", "k", "two\nlines"}};
  EXPECT_FALSE(WritePrivateProfileStrings(broken, ini));
  EXPECT_EQ(GetPrivateProfileString("PRACTICE", "giftDisplay", "", ini), "False");
}

// Only a regular file of a settings file's size is a profile: a named pipe or a device reads
// as a missing file, at once, and is never written.
TEST(Profile, APipeOrADeviceIsNoProfile) {
  fs::path dir = Scratch("pipe");
  const fs::path fifo = dir / "Ardelune.ini";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  {
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a plain
    // open would hang the test here.
    filestest::FifoWatchdog watchdog(fifo);
    EXPECT_EQ(GetPrivateProfileString("PRACTICE", "giftDisplay", "none", fifo), "none");
    EXPECT_FALSE(WritePrivateProfileString("PRACTICE", "giftDisplay", "True", fifo));
    EXPECT_FALSE(watchdog.HadToFree()) << "the reader waited on the pipe";
  }
  // This device never reports an end, so a reader that went on to the end of the file would not
  // come back.
  EXPECT_EQ(GetPrivateProfileString("PRACTICE", "giftDisplay", "none", "/dev/zero"), "none");
  const fs::path big = dir / "big.ini";
  // The two real lines make the file 30 bytes longer than the limit. The key stands at the very
  // start, so cutting the file at the limit would still find it; the file has to be refused whole.
  Write(big, "[PRACTICE]\r\ngiftDisplay=True\r\n" + std::string(kMaxProfileBytes, ';'));
  EXPECT_EQ(GetPrivateProfileString("PRACTICE", "giftDisplay", "none", big), "none");
  EXPECT_FALSE(WritePrivateProfileString("PRACTICE", "giftDisplay", "False", big));
}

TEST(Profile, Utf8FormsStoreTcvn3Bytes) {
  fs::path ini = Scratch("tcvn3") / "x.ini";
  const std::string word = "Bài học số một";
  ASSERT_TRUE(WritePrivateProfileStringUtf8("PRACTICE", "name", word, ini));
  // The file itself holds TCVN3 bytes, so the plain read hands them out unchanged and only the
  // Utf8 forms convert.
  EXPECT_EQ(Read(ini), "[PRACTICE]\r\nname=" + text::Utf8ToTcvn3(word) + "\r\n");
  EXPECT_EQ(GetPrivateProfileString("PRACTICE", "name", "", ini), text::Utf8ToTcvn3(word));
  EXPECT_EQ(GetPrivateProfileStringUtf8("PRACTICE", "name", "", ini), word);
  EXPECT_EQ(GetPrivateProfileStringUtf8("PRACTICE", "none", "Không có", ini), "Không có");
}

TEST(Registry, KeysAndValuesAsTheDocumentTypeNeedsThem) {
  fs::path dir = Scratch("registry");
  // The "Ardelune" folder does not exist yet; the first Set has to make it, unlike a profile
  // write, which fails without its folder.
  RegistryStore reg(dir / "Ardelune" / "registry.ini");
  const std::string command = "\"/opt/Ardelune/ardelune\" %1";
  EXPECT_FALSE(reg.KeyExists("HKEY_CLASSES_ROOT\\.Math"));
  // An empty value name means the default value of the key, which the file holds under the name
  // "@".
  ASSERT_TRUE(reg.Set("HKEY_CLASSES_ROOT\\.Math", "", "Ardelune.document"));
  ASSERT_TRUE(reg.Set("HKEY_CLASSES_ROOT\\.Math\\ShellNew", "NullFile", ""));
  ASSERT_TRUE(reg.Set("HKEY_CLASSES_ROOT\\Ardelune.document\\Shell\\open\\command", "", command));
  // Profile reads strip outer blanks and quotes, so the store has to protect them to give this
  // value back exactly.
  ASSERT_TRUE(reg.Set("HKEY_CLASSES_ROOT\\Spaced", "v", "  \"kept as it is\"  "));

  // Keys are compared by whole path parts: "Shell" exists because a key lies below it, while
  // ".Mat" and "Ardelune.doc" are mere beginnings of a longer name and do not.
  struct Case {
    const char* key;
    bool exists;
  } keys[] = {
      {"HKEY_CLASSES_ROOT\\.Math", true},
      {"hkey_classes_root\\.MATH\\", true},
      {"HKEY_CLASSES_ROOT\\.Math\\ShellNew", true},
      {"HKEY_CLASSES_ROOT\\Ardelune.document\\Shell", true},  // parent of a key that exists
      {"HKEY_CLASSES_ROOT\\Ardelune.doc", false},
      {"HKEY_CLASSES_ROOT\\.Mat", false},
      {"", false},
  };
  for (const auto& c : keys) EXPECT_EQ(reg.KeyExists(c.key), c.exists) << c.key;

  EXPECT_EQ(reg.Get("HKEY_CLASSES_ROOT\\.math", ""), "Ardelune.document");
  // A value that is present but empty gives an empty string, while an absent one gives no value at
  // all, so callers can tell the two apart.
  EXPECT_EQ(reg.Get("HKEY_CLASSES_ROOT\\.Math\\ShellNew", "nullfile"), "");
  EXPECT_EQ(reg.Get("HKEY_CLASSES_ROOT\\Ardelune.document\\Shell\\open\\command", ""), command);
  EXPECT_EQ(reg.Get("HKEY_CLASSES_ROOT\\Spaced", "v"), "  \"kept as it is\"  ");
  EXPECT_FALSE(reg.Get("HKEY_CLASSES_ROOT\\.Math", "NullFile").has_value());

  EXPECT_TRUE(reg.Delete("HKEY_CLASSES_ROOT\\.Math\\ShellNew", "NullFile"));
  EXPECT_FALSE(reg.Get("HKEY_CLASSES_ROOT\\.Math\\ShellNew", "NullFile").has_value());
  // Removing the last value of a key leaves the key itself in place.
  EXPECT_TRUE(reg.KeyExists("HKEY_CLASSES_ROOT\\.Math\\ShellNew"));

  EXPECT_FALSE(reg.Set("HKEY_CLASSES_ROOT\\.Math", "", "two\nlines"));
  // With "=" in its name the entry would read back as a value "a" holding "b=x".
  EXPECT_FALSE(reg.Set("HKEY_CLASSES_ROOT\\.Math", "a=b", "x"));
  ::chmod(reg.File().c_str(), 0444);
  EXPECT_FALSE(reg.Set("HKEY_CLASSES_ROOT\\.Other", "", "x"));
  ::chmod(reg.File().c_str(), 0644);
  // The refused key must not show up in the store's memory either, only because Set had been asked
  // for it.
  EXPECT_FALSE(reg.KeyExists("HKEY_CLASSES_ROOT\\.Other"));
}

// The store keeps what it read while the file stays as it was; whatever changes the file (another
// store, another process writing in place or replacing it, its removal) is seen at once.
TEST(Registry, SeesEveryChangeOfItsFile) {
  const fs::path file = Scratch("registry-changes") / "registry.ini";
  // Both stores keep their own memory of the one file, so each has to notice what the other wrote.
  RegistryStore reg(file), other(file);
  ASSERT_TRUE(reg.Set("HKEY_CLASSES_ROOT\\.Math", "", "Ardelune.document"));
  EXPECT_EQ(other.Get("HKEY_CLASSES_ROOT\\.Math", ""), "Ardelune.document");
  ASSERT_TRUE(other.Set("HKEY_CLASSES_ROOT\\.Math", "", "Other.document"));
  EXPECT_EQ(reg.Get("HKEY_CLASSES_ROOT\\.Math", ""), "Other.document");

  Write(file, "[HKEY_CLASSES_ROOT\\.Math]\r\n@=Written.in.place\r\n");
  EXPECT_EQ(reg.Get("HKEY_CLASSES_ROOT\\.Math", ""), "Written.in.place");
  // Here a different file takes over the name, whereas the write before it refilled the same one;
  // the store must notice either kind of change.
  ASSERT_TRUE(files::WriteFileAtomic(file, "[HKEY_CLASSES_ROOT\\.Lesson]\r\n@=Replaced\r\n"));
  EXPECT_FALSE(reg.KeyExists("HKEY_CLASSES_ROOT\\.Math"));
  EXPECT_EQ(reg.Get("HKEY_CLASSES_ROOT\\.Lesson", ""), "Replaced");
  fs::remove(file);
  EXPECT_FALSE(reg.KeyExists("HKEY_CLASSES_ROOT\\.Lesson"));
  EXPECT_FALSE(reg.Get("HKEY_CLASSES_ROOT\\.Lesson", "").has_value());
}

TEST(Registry, LivesInTheUsersConfigurationFolder) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // The text is copied because the pointer from getenv may no longer be valid after setenv. Later
  // on, old only tells whether the variable was set, so that an unset one is removed again and not
  // left empty.
  std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", "/home/pupil/.cfg", 1);
  EXPECT_EQ(RegistryStore::DefaultFile(), fs::path("/home/pupil/.cfg/Ardelune/registry.ini"));
  if (old)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace ard::sys
