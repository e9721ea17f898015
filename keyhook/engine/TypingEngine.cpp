#include "keyhook/engine/TypingEngine.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "keyhook/engine/Charsets.h"

namespace ard::keyhook {

namespace kc = key_class;

namespace {

constexpr char kFamilyLetters[] = "dDeEaAoOuU";  // family k is the k-th letter

constexpr bool IsAsciiLetter(uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsLowerAscii(uint8_t c) { return c >= 'a' && c <= 'z'; }

// Printable ASCII that cannot end or sit inside a syllable: everything from the space to the
// tilde but the letters a c e g h i m n o p t u y (both cases) and the vertical bar.
constexpr bool IsNotFinal(int c) {
    if (c < 0x20 || c > 0x7E || c == '|') return false;
    constexpr char kSyllableLetters[] = "aceghimnoptuy";
    const int lower = (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
    for (const char* p = kSyllableLetters; *p; ++p) {
        if (*p == lower) return false;
    }
    return true;
}

uint32_t Field(uint32_t value, uint32_t shift) { return value << shift; }

void SetFamily(uint32_t& entry, int family) {
    entry = (entry & ~(kc::kFamilyMask << kc::kFamilyShift)) |
            Field(static_cast<uint32_t>(family), kc::kFamilyShift);
}

void BuildKeyClasses(const LetterSet& letters, int32_t method, uint32_t (&keyClass)[256]) {
    for (uint32_t& entry : keyClass) entry = kc::kOther;
    for (int c = 0; c < 128; ++c) {
        if (IsAsciiLetter(static_cast<uint8_t>(c)) || IsNotFinal(c)) keyClass[c] = 0;
    }
    for (int g = 0; g < kVowelGroups; ++g) {
        for (int f = 0; f < kForms; ++f) {
            keyClass[letters.Vowels[VowelIndex(g, f)]] |= Field(static_cast<uint32_t>(g + 1), kc::kGroupShift) |
                                                        Field(static_cast<uint32_t>(f + 1), kc::kFormShift);
        }
    }
    for (int k = 1; k <= 10; ++k) SetFamily(keyClass[static_cast<uint8_t>(kFamilyLetters[k - 1])], k);
    for (int k = 1; k <= 8; ++k) SetFamily(keyClass[letters.Doubled[k - 1]], k);
    for (int k = 5; k <= 10; ++k) SetFamily(keyClass[letters.Hooked[k - 5]], k);
    for (int c = 0; c < 128; ++c) {
        if (IsNotFinal(c)) keyClass[c] |= kc::kNotFinal;
    }

    if (method == 0) {
        const char tones[] = "sfrxjz";
        for (uint32_t k = 1; k <= 6; ++k) {
            const auto lower = static_cast<uint8_t>(tones[k - 1]);
            keyClass[lower] |= Field(k, kc::kToneShift);
            keyClass[lower - 'a' + 'A'] |= Field(k, kc::kToneShift);
        }
        keyClass['w'] |= kc::kTelexW;
        keyClass['W'] |= kc::kTelexW;
        const char brackets[] = "[]wW{}";
        for (uint32_t k = 1; k <= 6; ++k) keyClass[static_cast<uint8_t>(brackets[k - 1])] |= Field(k, kc::kBracketShift);
    } else {
        const char marks[] = "6789";  // circumflex, horn, breve, đ
        for (uint32_t k = 1; k <= 4; ++k) keyClass[static_cast<uint8_t>(marks[k - 1])] |= Field(k, kc::kVniMarkShift);
        const char tones[] = "123450";
        for (uint32_t k = 1; k <= 6; ++k) keyClass[static_cast<uint8_t>(tones[k - 1])] |= Field(k, kc::kToneShift);
    }
}

}  // namespace

void BuildTables(uint16_t charset, int32_t method, HookTables& tables, uint32_t& foldCase) {
    foldCase = charset >= 256 ? 1 : 0;
    const LetterSet& letters = charset >= 256 ? kTcvn3Letters : LetterSetFor(charset);
    std::memcpy(tables.Vowels, letters.Vowels, sizeof tables.Vowels);
    std::memcpy(tables.Doubled, letters.Doubled, sizeof tables.Doubled);
    std::memcpy(tables.Hooked, letters.Hooked, sizeof tables.Hooked);
    std::memcpy(tables.Bracket, letters.Bracket, sizeof tables.Bracket);
    BuildKeyClasses(letters, method, tables.KeyClass);
    if (charset >= 256) {
        BuildOutputTables(charset, tables);
    } else {
        // A one-byte charset is typed as it stands.
        std::memset(tables.UpperOut, 0, sizeof tables.UpperOut);
        std::memset(tables.LowerOut, 0, sizeof tables.LowerOut);
    }
}

int TypingEngine::GroupOf(uint8_t c) const { return static_cast<int>((Class(c) >> kc::kGroupShift) & kc::kGroupMask); }

int TypingEngine::FormOf(uint8_t c) const { return static_cast<int>((Class(c) >> kc::kFormShift) & kc::kFormMask); }

uint8_t TypingEngine::NoToneOf(uint8_t c) const {
    const int g = GroupOf(c);
    return g == 0 ? c : settings_->Tables.Vowels[VowelIndex(g - 1, kNoTone)];
}

int TypingEngine::FamilyOf(uint8_t c) const {
    return static_cast<int>((Class(NoToneOf(c)) >> kc::kFamilyShift) & kc::kFamilyMask);
}

// The letter with the tone of form (1-6; 0 for a character that is not a vowel).
uint8_t TypingEngine::InForm(uint8_t letter, int form) const {
    const int g = GroupOf(letter);
    if (g == 0 || form < 1 || form > kForms) return letter;
    return settings_->Tables.Vowels[VowelIndex(g - 1, form - 1)];
}

uint8_t TypingEngine::BaseLetterOf(int family, int form) const {
    return InForm(static_cast<uint8_t>(kFamilyLetters[family - 1]), form);
}

int TypingEngine::ClassifyKey(uint8_t c) const {
    const uint32_t f = Class(c);
    const int family = static_cast<int>((f >> kc::kFamilyShift) & kc::kFamilyMask);
    if (f & kc::kTelexW) return 1;
    if ((f >> kc::kToneShift) & kc::kToneMask) return 2;
    if (!IsVni() && family >= 1 && family <= 8) return 3;
    if (IsVni() && ((f >> kc::kVniMarkShift) & kc::kVniMarkMask)) return 7;
    if ((f >> kc::kBracketShift) & kc::kBracketMask) return 4;
    if (f & kc::kOther) return 6;
    return 0;
}

void TypingEngine::ProcessKey(uint8_t c, bool shiftXorCapsLock) {
    OutLength = 0;
    BackCount = 0;
    LastKey = c;
    if (settings_ == nullptr) return;
    if (settings_->FoldCase && c >= 'A' && c <= 'Z') c = static_cast<uint8_t>(c - 'A' + 'a');
    const bool telex = settings_->InputMethod == 0;

    switch (ClassifyKey(c)) {
        case 1:
            if (telex && AfterLoneW == 1 && (c == 'w' || c == 'W')) {
                ApplyBracket(c, shiftXorCapsLock);  // ww: the lone ư goes back to w
                AfterLoneW = 0;
            } else {
                ApplyHook(c);
                if (telex && !HasChange() && (c == 'w' || c == 'W')) {
                    ApplyBracket(c, shiftXorCapsLock);  // a w with no vowel to hook types ư
                    AfterLoneW = 1;
                } else {
                    AfterLoneW = 0;
                }
            }
            break;
        case 2: ApplyTone(c); AfterLoneW = 0; break;
        case 3: ApplyDouble(c); AfterLoneW = 0; break;
        case 4: ApplyBracket(c, shiftXorCapsLock); AfterLoneW = 0; break;
        case 7: ApplyVniMark(c); AfterLoneW = 0; break;
        case 6:
            if (c == '\b' && Length > 0) {
                // The pupil's backspace is replaced by as many as the character takes on screen.
                BackCount = CharWidth(Length - 1);
                Length -= 1;
                AfterLoneW = 0;
            } else {
                ClearSyllable();
            }
            return;
        default: AfterLoneW = 0; break;
    }

    if (!HasChange()) {
        Append(c, IsLowerAscii(LastKey));
    } else {
        ConvertOutput();
    }
}

// A key looks back at most depth characters, or only at the last one, and never before the
// first: an empty syllable has nothing to look at.
int TypingEngine::SearchStart(int depth, bool lastOnly) const {
    return std::max({0, Length - depth, lastOnly ? Length - 1 : 0});
}

void TypingEngine::ApplyTone(uint8_t c) {
    const auto& s = *settings_;
    const int n = Length;
    const int t = static_cast<int>((Class(c) >> kc::kToneShift) & kc::kToneMask) - 1;  // 5: remove
    const int lo = SearchStart(3, s.StrictTones != 0);
    int v = -1;
    for (int p = n - 1; p >= lo; --p) {
        const uint32_t f = Class(Chars[p]);
        if (GroupOf(Chars[p]) != 0) {
            v = p;
            break;
        }
        if (f & (kc::kNotFinal | kc::kOther)) return;
    }
    if (v < 0) return;

    // The vowel run ending at v; a vowel that already has a mark or a tone takes the tone.
    const int lo2 = std::max(v - 2, s.StrictTones ? v : 0);
    int target = -1;
    int p = v;
    for (; p >= lo2; --p) {
        const uint8_t ch = Chars[p];
        if (GroupOf(ch) == 0) break;
        if (!IsAsciiLetter(ch)) {
            target = p;
            break;
        }
    }
    if (target < 0) {
        const int k = v - p;
        if (k == 1) {
            target = v;
        } else if (k == 2) {
            const uint8_t first = Chars[v - 1];
            const uint8_t second = Chars[v];
            const bool modernPair = (first == 'o' && (second == 'a' || second == 'e')) || (first == 'u' && second == 'y');
            const uint8_t before = v >= 2 ? Chars[v - 2] : 0;
            // qu and gi are consonants: the tone goes on the vowel after them.
            const bool consonantCluster =
                before == 'q' || before == 'Q' || ((before == 'g' || before == 'G') && (first == 'i' || first == 'I'));
            if ((s.ModernTonePlacement && modernPair) || consonantCluster || v < n - 1) {
                target = v;
            } else {
                target = v - 1;
            }
        } else {
            target = v - 1;
        }
    }

    const uint8_t* row = &s.Tables.Vowels[VowelIndex(GroupOf(Chars[target]) - 1, 0)];
    if (Chars[target] == row[t]) {
        if (t == kNoTone) return;  // nothing to remove: the key is a letter
        ReplaceAndAppendKey(target, row[kNoTone], c);
    } else {
        Replace(target, row[t]);
    }
}

void TypingEngine::ApplyDouble(uint8_t c) {
    const int n = Length;
    const bool vni = IsVni();
    const int key = vni ? static_cast<int>((Class(c) >> kc::kVniMarkShift) & kc::kVniMarkMask) : FamilyOf(c);
    const int lo = SearchStart(6, settings_->LateMarks == 0);
    for (int i = n - 1; i >= lo; --i) {
        const uint8_t ch = Chars[i];
        const int f = FamilyOf(ch);
        if (f >= 1 && f <= 8) {
            const bool match = vni ? ((key == 1 && f > 2) || (key == 4 && f <= 2)) : f == key;
            if (!match) continue;
            const int t = FormOf(ch);
            const uint8_t doubled = InForm(settings_->Tables.Doubled[f - 1], t);
            if (doubled != ch) {
                Replace(i, doubled);
            } else {
                ReplaceAndAppendKey(i, BaseLetterOf(f, t), c);
            }
            return;
        }
        if (Class(ch) & (kc::kNotFinal | kc::kOther)) return;
    }
}

void TypingEngine::ApplyHook(uint8_t c) {
    const int n = Length;
    const auto& s = *settings_;
    const int vniMark = static_cast<int>((Class(c) >> kc::kVniMarkShift) & kc::kVniMarkMask);  // 2 horn, 3 breve
    const bool vni = vniMark != 0;
    const int lo = SearchStart(6, s.LateMarks == 0);
    int i = -1;
    for (int p = n - 1; p >= lo; --p) {
        const uint8_t ch = Chars[p];
        const int f = FamilyOf(ch);
        if (f > 4) {
            const bool match = !vni || (vniMark == 2 ? f > 6 : f <= 6);
            if (match) {
                i = p;
                break;
            }
            continue;
        }
        if (Class(ch) & (kc::kNotFinal | kc::kOther)) return;
    }
    if (i < 0) return;

    if (s.LateMarks && i > 0) {
        // ou, uu: the first vowel takes the mark.
        uint8_t before = NoToneOf(Chars[i - 1]);
        const int beforeFamily = FamilyOf(before);
        if (beforeFamily >= 5) before = static_cast<uint8_t>(kFamilyLetters[beforeFamily - 1]);
        if ((before == 'o' || before == 'O' || before == 'u' || before == 'U') && (Chars[i] == 'u' || Chars[i] == 'U')) {
            i -= 1;
        }
        // ua, uo after anything but q: the u takes the horn (ưa, ương), except uo at the end.
        const uint8_t prev = i > 0 ? NoToneOf(Chars[i - 1]) : 0;
        if (i > 0 && (prev == 'u' || prev == 'U') && (i == 1 || (Chars[i - 2] != 'q' && Chars[i - 2] != 'Q'))) {
            const uint8_t r = NoToneOf(Chars[i]);
            const int rFamily = FamilyOf(r);
            if (r == 'a' || r == 'A') {
                if (!vni) i -= 1;
            } else if (r == 'o' || r == 'O' || rFamily == 7 || rFamily == 8) {
                if (i != Length - 1) i -= 1;
            }
        }
    }

    const uint8_t ch = Chars[i];
    const int f = FamilyOf(ch);
    if (f < 5) return;
    const int t = FormOf(ch);
    const uint8_t hooked = InForm(s.Tables.Hooked[f - 5], t);
    if (hooked != ch) {
        Replace(i, hooked);
    } else {
        ReplaceAndAppendKey(i, BaseLetterOf(f, t), c);
    }
}

void TypingEngine::ApplyBracket(uint8_t c, bool shiftXorCapsLock) {
    const int key = static_cast<int>((Class(c) >> kc::kBracketShift) & kc::kBracketMask);
    if (key < 1 || key > 6) return;
    const uint8_t r = settings_->Tables.Bracket[key - 1];
    if (Length > 0 && Chars[Length - 1] == r) {
        ReplacedChar = r;  // [[ gives [ back
        Chars[Length - 1] = c;
        Out[0] = c;
        OutLength = 1;
        BackCount = 1;
        return;
    }
    BackCount = 0;
    Out[0] = r;
    OutLength = 1;
    Append(r, !shiftXorCapsLock);
}

void TypingEngine::ApplyVniMark(uint8_t c) {
    if (Length == 0) return;
    const auto mark = (Class(c) >> kc::kVniMarkShift) & kc::kVniMarkMask;
    if (mark == 1 || mark == 4) {
        ApplyDouble(c);
    } else if (mark == 2 || mark == 3) {
        ApplyHook(c);
    }
}

void TypingEngine::Replace(int i, uint8_t letter) {
    BackCount = Length - i;
    ReplacedChar = Chars[i];
    Chars[i] = letter;
    OutLength = Length - i;
    std::memcpy(Out, &Chars[i], static_cast<std::size_t>(OutLength));
}

// Taking a mark or tone back leaves the plain letter followed by the key itself (aaa -> aa).
void TypingEngine::ReplaceAndAppendKey(int i, uint8_t letter, uint8_t key) {
    Replace(i, letter);
    Append(key, IsLowerAscii(LastKey));
    Out[OutLength++] = key;
}

void TypingEngine::Append(uint8_t c, bool lowerCase) {
    if (Length == kCapacity) KeepLastTwenty();
    LowerCase[Length] = lowerCase ? 1 : 0;
    Chars[Length] = c;
    Length += 1;
}

void TypingEngine::KeepLastTwenty() {
    constexpr int kKeep = 20;
    std::memmove(Chars, &Chars[Length - kKeep], kKeep);
    std::memmove(LowerCase, &LowerCase[Length - kKeep], kKeep * sizeof LowerCase[0]);
    Length = kKeep;
}

const uint16_t* TypingEngine::TableAt(int position) const {
    return LowerCase[position] ? settings_->Tables.LowerOut : settings_->Tables.UpperOut;
}

int TypingEngine::CharWidth(int position) const {
    const uint16_t charset = settings_->Charset;
    if (charset < 256 || charset == kCharsetUnicode) return 1;
    const uint16_t* tbl = TableAt(position);
    const uint16_t w = tbl[Chars[position]];
    if (charset == kCharsetViqr) return 1 + ((w >> 8) != 0) + ((tbl[w & 0xFF] >> 8) != 0);
    return (w >> 8) != 0 ? 2 : 1;
}

// Out holds internal codes on entry; for a charset of code 256 or more it leaves the bytes to
// type (or WideOut the UTF-16 units) and counts the extra bytes of the characters to erase.
void TypingEngine::ConvertOutput() {
    const uint16_t charset = settings_->Charset;
    if (OutLength <= 0 || charset < 256) return;
    const int count = OutLength;
    uint8_t in[sizeof Out];
    std::memcpy(in, Out, static_cast<std::size_t>(count));
    const int first = Length - count;

    if (charset == kCharsetUnicode) {
        for (int k = 0; k < count && k < static_cast<int>(std::size(WideOut)); ++k) WideOut[k] = TableAt(first + k)[in[k]];
        return;
    }

    int emitted = 0;
    const bool erasing = BackCount > 0;
    for (int k = 0; k < count; ++k) {
        const uint16_t* tbl = TableAt(first + k);
        const uint16_t w1 = tbl[in[k]];
        uint8_t bytes[3];
        int n = 0;
        if (charset == kCharsetViqr) {
            const uint16_t w2 = tbl[w1 & 0xFF];
            bytes[n++] = static_cast<uint8_t>(w2 & 0xFF);
            if (w2 >> 8) bytes[n++] = static_cast<uint8_t>(w2 >> 8);
            if (w1 >> 8) bytes[n++] = static_cast<uint8_t>(w1 >> 8);
        } else {
            bytes[n++] = static_cast<uint8_t>(w1 & 0xFF);
            if (w1 >> 8) bytes[n++] = static_cast<uint8_t>(w1 >> 8);
        }
        for (int b = 0; b < n && emitted < static_cast<int>(sizeof Out); ++b) Out[emitted++] = bytes[b];
        // A character after the first stands on the screen in the same bytes: erase them all.
        if (erasing && k > 0) BackCount += n - 1;
    }
    if (erasing) {
        const uint16_t* tbl = TableAt(first);
        const uint16_t w1 = tbl[ReplacedChar];
        if (w1 >> 8) BackCount += 1;
        if (charset == kCharsetViqr && (tbl[w1 & 0xFF] >> 8)) BackCount += 1;
    }
    OutLength = emitted;
}

}  // namespace ard::keyhook
