// The Vietnamese typing engine: turns each typed character into a change of the syllable
// being typed, as "erase BackCount characters, then type Out". No platform calls.
#pragma once

#include <cstdint>

#include "keyhook/engine/HookSettings.h"

namespace ard::keyhook {

// Fields of a KeyClass entry.
namespace key_class {
inline constexpr uint32_t kGroupShift = 0, kGroupMask = 0x1F;         // vowel group 1-12
inline constexpr uint32_t kBracketShift = 5, kBracketMask = 0xF;      // Telex [ ] w W { }
inline constexpr uint32_t kFamilyShift = 9, kFamilyMask = 0x1F;       // d D e E a A o O u U
inline constexpr uint32_t kToneShift = 14, kToneMask = 0xF;           // tone key 1-6
inline constexpr uint32_t kFormShift = 18, kFormMask = 0xF;           // vowel form 1-6
inline constexpr uint32_t kTelexW = 1u << 22;
inline constexpr uint32_t kNotFinal = 1u << 24;  // ends the backward search for a vowel
inline constexpr uint32_t kOther = 1u << 25;     // not a letter of the syllable
inline constexpr uint32_t kVniMarkShift = 26, kVniMarkMask = 0x7;     // VNI 6 7 8 9
}  // namespace key_class

// Fills the key classes, the letter tables and, for a charset code of 256 or more, the
// output tables; sets foldCase. Method 0 builds the Telex keys, any other value VNI's.
void BuildTables(uint16_t charset, int32_t method, HookTables& tables, uint32_t& foldCase);

class TypingEngine {
public:
    static constexpr int kCapacity = 40;

    // Points the engine at the settings and tables it works with (those of the shared block).
    void AttachTables(const HookSettings* settings) { settings_ = settings; }
    bool Attached() const { return settings_ != nullptr; }

    // Handles one typed character (an internal letter code or ASCII). shiftXorCapsLock: the
    // keyboard would type a capital (exactly one of Shift held and Caps Lock on). Leaves
    // BackCount and Out/OutLength (WideOut for Unicode): both 0 when the key was recorded
    // and should reach the text box as typed.
    void ProcessKey(uint8_t c, bool shiftXorCapsLock);

    void ClearSyllable() {
        Length = 0;
        AfterLoneW = 0;
    }

    bool HasChange() const { return BackCount > 0 || OutLength > 0; }

    // The syllable buffer, oldest first.
    int32_t Length = 0;
    uint8_t Chars[kCapacity] = {};
    int32_t LowerCase[kCapacity] = {};  // non-zero: typed in lower case
    int32_t AfterLoneW = 0;             // a Telex w just gave a lone ư
    // The change left by the last key, in the output charset.
    int32_t OutLength = 0;
    int32_t BackCount = 0;
    uint8_t Out[126] = {};
    uint16_t WideOut[43] = {};
    uint8_t LastKey = 0;       // the character as typed, before case folding
    uint8_t ReplacedChar = 0;  // what the change replaced at its first position

private:
    uint32_t Class(uint8_t c) const { return settings_->Tables.KeyClass[c]; }
    int GroupOf(uint8_t c) const;
    int FormOf(uint8_t c) const;
    int FamilyOf(uint8_t c) const;  // that of the no-tone form for a toned vowel
    uint8_t NoToneOf(uint8_t c) const;
    uint8_t InForm(uint8_t letter, int form) const;
    uint8_t BaseLetterOf(int family, int form) const;
    bool IsVni() const { return settings_->InputMethod == 1; }

    int ClassifyKey(uint8_t c) const;
    int SearchStart(int depth, bool lastOnly) const;
    void ApplyTone(uint8_t c);
    void ApplyDouble(uint8_t c);
    void ApplyHook(uint8_t c);
    void ApplyBracket(uint8_t c, bool shiftXorCapsLock);
    void ApplyVniMark(uint8_t c);
    void Replace(int i, uint8_t letter);
    void ReplaceAndAppendKey(int i, uint8_t letter, uint8_t key);
    void Append(uint8_t c, bool lowerCase);
    void KeepLastTwenty();
    void ConvertOutput();
    int CharWidth(int position) const;
    const uint16_t* TableAt(int position) const;

    const HookSettings* settings_ = nullptr;
};

}  // namespace ard::keyhook
