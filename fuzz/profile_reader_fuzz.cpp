// Fuzz target for the profile (INI) reader behind the settings file and the document-type store:
// any bytes parse; text, in any of the encodings it reads, parses into lines that write back in
// a form that reads the same again, and a key set in them reads back as set, before and after
// writing (the settings reader's repairs rely on that to settle).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/system/IniFile.h"
#include "platform/system/Profile.h"

namespace {

struct Key {
  std::string_view section, key;
};
// The settings file's keys, in both their written forms, and a section no file has.
constexpr Key kKeys[] = {
    {"PRACTICE", "giftDisplay"},      {"PRACTICE", "showSolution"},     {"PRACTICE", "ShowSolution"},
    {"PRACTICE", "showMessage"},      {"PRACTICE", "correct_in_form"},  {"PRACTICE", "diemthuong"},
    {"INFOARDELUNE", "TimeDefaulse"}, {"INFOARDELUNE", "Timedefaulse"}, {"INFOARDELUNE", "KieutomauND"},
    {"INFOARDELUNE", "AppCodeDefault"}, {"INFOARDELUNE", "ShowInforBH"}, {"NEW SECTION", "k"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using ard::sys::IniDocument;
  using ard::sys::ProfileSnapshot;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IniDocument doc = IniDocument::Parse(bytes);
  // Bytes that are no text the reader knows are never written back (the profile functions
  // refuse to write over them): reading them without a fault is all that holds for them.
  if (!doc.IsText()) return 0;
  const std::string written = doc.Serialize();
  if (IniDocument::Parse(written).Serialize() != written) std::abort();

  // What the reader gives is what the same bytes give after a write that changed nothing.
  const ProfileSnapshot before(doc), after(IniDocument::Parse(written));
  for (const Key& k : kKeys)
    if (before.Get(k.section, k.key, "-") != after.Get(k.section, k.key, "-")) std::abort();
  for (const std::string& name : doc.SectionNames()) {
    if (doc.HasSection(name) != true) std::abort();
    if (before.Get(name, "k", "-") != after.Get(name, "k", "-")) std::abort();
  }

  // Repairs as the settings reader makes them: each key set reads back, in memory and from the
  // bytes written.
  ProfileSnapshot repaired(doc);
  for (const Key& k : kKeys) {
    doc.Set(k.section, k.key, "7");
    repaired.Set(k.section, k.key, "True");
    if (doc.Find(k.section, k.key) != std::string_view("7") || repaired.Get(k.section, k.key, "") != "True") std::abort();
  }
  const IniDocument reread = IniDocument::Parse(doc.Serialize());
  for (const Key& k : kKeys)
    if (reread.Find(k.section, k.key) != std::string_view("7")) std::abort();
  return 0;
}
