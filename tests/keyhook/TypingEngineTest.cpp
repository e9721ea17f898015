#include <gtest/gtest.h>

#include <string>

#include "KeyhookTestSupport.h"

using namespace keyhook_test;

namespace {

struct Options {
    bool modern = true;
    bool lateMarks = false;
    bool strictTones = false;
};

struct TypingCase {
    const char* keys;
    const char* text;  // what the text box shows, UTF-8
    Options options = {};
};

// Types the keys in TCVN3 (the program's charset) and in Unicode and compares both boxes with
// the expected letters.
void ExpectTyping(int32_t method, const TypingCase& c) {
    SCOPED_TRACE(std::string("keys \"") + c.keys + "\"");
    for (uint16_t charset : {kCharsetTcvn3, kCharsetUnicode}) {
        EngineSetup setup(charset, method);
        setup.settings.ModernTonePlacement = c.options.modern;
        setup.settings.LateMarks = c.options.lateMarks;
        setup.settings.StrictTones = c.options.strictTones;
        const std::u16string expected = charset == kCharsetTcvn3 ? Tcvn3(c.text) : Utf8ToUtf16(c.text);
        ASSERT_FALSE(expected.empty()) << "no reference text for " << c.text;
        EXPECT_EQ(setup.Type(c.keys), expected) << (charset == kCharsetTcvn3 ? "TCVN3" : "Unicode");
    }
}

TEST(TypingEngine, TelexWords) {
    const TypingCase cases[] = {
        {"tieengs", "tiếng"},  {"hoaf", "hoà"},      {"hoanf", "hoàn"},   {"muaf", "mùa"},
        {"quas", "quá"},       {"gias", "giá"},      {"tuyf", "tuỳ"},     {"khuyur", "khuỷu"},
        {"nguwowif", "người"}, {"toans", "toán"},    {"cuar", "của"},     {"ngoaif", "ngoài"},
        {"ddaays", "đấy"},     {"Vieetj", "Việt"},   {"nuwowcs", "nước"}, {"hoef", "hoè"},
        {"thuys", "thuý"},     {"DDaats", "Đất"},
    };
    for (const TypingCase& c : cases) ExpectTyping(0, c);
}

TEST(TypingEngine, TelexMarksAndTheirUndo) {
    const TypingCase cases[] = {
        {"dd", "đ"},   {"ee", "ê"},    {"aa", "â"},    {"oo", "ô"},    {"aw", "ă"},   {"ow", "ơ"},
        {"uw", "ư"},   {"aaw", "ă"},   {"oow", "ơ"},   {"awa", "â"},   {"owo", "ô"},  {"[", "ơ"},
        {"]", "ư"},    {"w", "ư"},     {"ww", "w"},    {"www", "wư"},  {"[[", "["},   {"aaa", "aa"},
        {"ass", "as"}, {"ddd", "dd"},  {"aww", "aw"},  {"asz", "a"},   {"az", "az"},  {"asf", "à"},
        {"aasa", "áa"},
    };
    for (const TypingCase& c : cases) ExpectTyping(0, c);
}

TEST(TypingEngine, VniWordsAndMarks) {
    const TypingCase cases[] = {
        {"tie6ng1", "tiếng"}, {"hoa2", "hoà"}, {"ngu7o7i2", "người"}, {"d9", "đ"},  {"D9", "Đ"},
        {"a6", "â"},          {"e6", "ê"},     {"o6", "ô"},           {"a8", "ă"},  {"o7", "ơ"},
        {"u7", "ư"},          {"a66", "a6"},   {"a11", "a1"},         {"a10", "a"}, {"a0", "a0"},
        {"w", "w"},           {"[", "["},      {"aa", "aa"},          {"ua7", "ua7"},
    };
    for (const TypingCase& c : cases) ExpectTyping(1, c);
}

TEST(TypingEngine, TonePlacementAndMarkWindows) {
    Options old;
    old.modern = false;
    Options late;
    late.lateMarks = true;
    Options strict;
    strict.strictTones = true;
    const TypingCase telex[] = {
        {"hoaf", "hòa", old},      {"tuyf", "tùy", old},       {"hoanf", "hoàn", old},
        {"hoef", "hòe", old},      {"thuowng", "thuơng"},      {"ruouw", "ruoư"},
        {"thuongw", "thưong", late}, {"thuongww", "thương", late}, {"uaw", "ưa", late},
        {"quaw", "quă", late},     {"huow", "huơ", late},      {"dad", "đa", late},
        {"dad", "dad"},            {"tieengs", "tiêngs", strict}, {"as", "á", strict},
        {"muaf", "muà", strict},
    };
    for (const TypingCase& c : telex) ExpectTyping(0, c);
    ExpectTyping(1, {"ua7", "ưa", late});
    ExpectTyping(1, {"ua8", "uă", late});  // VNI's breve stays on the a
}

// The first key of a syllable has nothing before it to change: each kind of key (doubling, hook,
// tone, VNI mark) with each search window types itself. The typing tests run the engine with
// its array indices checked, so a look before the syllable's first letter stops the test.
TEST(TypingEngine, FirstKeyOfAnEmptySyllable) {
    for (const Options& o : {Options{}, Options{.lateMarks = true}, Options{.strictTones = true},
                             Options{.lateMarks = true, .strictTones = true}}) {
        SCOPED_TRACE(std::string("late marks ") + (o.lateMarks ? "on" : "off") + ", strict tones " +
                     (o.strictTones ? "on" : "off"));
        const TypingCase telex[] = {{"d", "d", o}, {"a", "a", o}, {"o", "o", o}, {"w", "ư", o},
                                    {"s", "s", o}, {"z", "z", o}, {"[", "ơ", o}, {" s", " s", o}};
        for (const TypingCase& c : telex) ExpectTyping(0, c);
        const TypingCase vni[] = {{"1", "1", o}, {"0", "0", o}, {"6", "6", o}, {"7", "7", o}, {"9", "9", o}};
        for (const TypingCase& c : vni) ExpectTyping(1, c);
        for (const TypingCase& c : {TypingCase{"1", "1", o}, TypingCase{"d", "d", o}}) ExpectTyping(2, c);
    }
}

// A word break or a letter that cannot sit in a syllable ends the search for a vowel.
TEST(TypingEngine, ToneWithoutVowelIsALetter) {
    const TypingCase cases[] = {
        {"bs", "bs"},   {"babs", "babs"}, {"ba s", "ba s"}, {"a.s", "a.s"},
        {"a1s", "a1s"}, {"ad s", "ad s"}, {"anghs", "anghs"},  // a vowel three letters back is out of reach
    };
    for (const TypingCase& c : cases) ExpectTyping(0, c);
}

// Method values other than Telex (0) and VNI (1): VNI's tone digits, Telex's doubling letters,
// and neither VNI's mark digits nor Telex's w and brackets.
TEST(TypingEngine, OtherMethodValueMixesBoth) {
    const TypingCase cases[] = {
        {"a1", "á"}, {"aa", "â"}, {"dd", "đ"}, {"a6", "a6"}, {"a7", "a7"}, {"aw", "aw"}, {"[", "["}, {"w", "w"},
    };
    for (const TypingCase& c : cases) ExpectTyping(2, c);
}

TEST(TypingEngine, UpperCaseInTcvn3AndFoldedCharsets) {
    struct Row { const char* keys; const char* tcvn3; const char* unicode; };
    // TCVN3 has no capitals with tones; charsets of code 256 and more fold keys to lower case
    // and keep their case apart, so capitals take every mark and tone there.
    const Row rows[] = {
        {"As", "As", "Á"},  {"AA", "Â", "Â"},   {"DD", "Đ", "Đ"},     {"OW", "Ơ", "Ơ"},
        {"W", "Ư", "Ư"},    {"AAS", "ÂS", "Ấ"}, {"AAA", "AA", "AA"},  {"Aa", "Aa", "Â"},
        {"dD", "dD", "đ"},  {"Dd", "Dd", "Đ"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.keys);
        EngineSetup tcvn3(kCharsetTcvn3);
        EXPECT_EQ(tcvn3.Type(r.keys), Tcvn3(r.tcvn3));
        EngineSetup unicode(kCharsetUnicode);
        EXPECT_EQ(unicode.Type(r.keys), Utf8ToUtf16(r.unicode));
    }
}

TEST(TypingEngine, FullBufferKeepsTheLastTwenty) {
    const std::string digits40 = "1234567890123456789012345678901234567890";
    {
        EngineSetup setup;
        setup.Type(digits40);
        EXPECT_EQ(setup.engine.Length, 40);
        setup.Type("a");
        EXPECT_EQ(setup.engine.Length, 21);
        EXPECT_EQ(setup.Type("s"), Tcvn3(digits40 + "á"));
    }
    {
        // The word crosses the boundary: its letters are among the twenty kept.
        EngineSetup setup;
        setup.Type(digits40.substr(0, 38) + "ta");
        EXPECT_EQ(setup.engine.Length, 40);
        setup.Type("n");
        EXPECT_EQ(setup.engine.Length, 21);
        EXPECT_EQ(setup.Type("s"), Tcvn3(digits40.substr(0, 38) + "tán"));
    }
    {
        // The case flags move with their characters.
        EngineSetup setup(kCharsetUnicode);
        setup.Type(digits40.substr(0, 39) + "A");
        setup.Type("n");
        EXPECT_EQ(setup.Type("s"), Utf8ToUtf16(digits40.substr(0, 39) + "Án"));
    }
}

TEST(TypingEngine, BackspaceErasesTheCharacterOnScreen) {
    {
        EngineSetup setup;
        EXPECT_EQ(setup.Type("tieen\bs"), Tcvn3("tiế"));
        EXPECT_EQ(setup.engine.Length, 3);
    }
    {
        // On an empty syllable the backspace is an ordinary key.
        EngineSetup setup;
        setup.Type("\b");
        EXPECT_FALSE(setup.engine.HasChange());
        EXPECT_EQ(setup.engine.Length, 0);
    }
    {
        // VIQR writes ấ in three characters: a^'.
        EngineSetup setup(kCharsetViqr);
        EXPECT_EQ(setup.Type("aas"), Bytes("a^'"));
        EXPECT_EQ(setup.Type("\b"), u"");
        EXPECT_EQ(setup.engine.BackCount, 3);
    }
    {
        // VNI writes á in two bytes: taking the tone back erases both.
        EngineSetup setup(kCharsetVniWindows);
        EXPECT_EQ(setup.Type("as"), Bytes("a\xF9"));
        EXPECT_EQ(setup.Type("s"), Bytes("as"));
        EXPECT_EQ(setup.engine.BackCount, 2);
    }
}

// A change that rewrites a letter standing before a multi-byte one erases and retypes all of
// its bytes: tuôn + w with late marks hooks the u of uô.
TEST(TypingEngine, ChangeBeforeAMultiByteLetter) {
    for (uint16_t charset : {kCharsetVniWindows, kCharsetViqr}) {
        EngineSetup setup(charset);
        setup.settings.LateMarks = 1;
        EXPECT_EQ(setup.Type("tuoonw"), charset == kCharsetViqr ? Bytes("tu+o^n") : Bytes("t\xF6o\xE2n"));
    }
}

TEST(TypingEngine, ControlCharactersEndTheSyllable) {
    EngineSetup setup;
    setup.Type("a\r");
    EXPECT_EQ(setup.engine.Length, 0);
    EXPECT_EQ(setup.Type("s"), Bytes("a\rs"));
    setup.Type("\t");
    EXPECT_EQ(setup.engine.Length, 0);
}

}  // namespace
