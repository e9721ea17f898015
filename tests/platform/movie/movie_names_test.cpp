// Every movie the program loads has a stand-in of the right kind. The list is the program's
// own: each folder and file name as the screens write them (letter case included), and the
// names they build from numbers.
#include "MovieTestSupport.h"

#include <fstream>
#include <set>

#include "platform/movie/MovieTable.h"
#include "platform/movie/StandIn.h"

namespace movie_test {
namespace {

struct Named {
  std::string path;  // under Common\Flash
  std::string kind;
};

std::vector<Named> ProgramMovies() {
  std::vector<Named> out = {
      // Button bars, the main window and the drawing tools.
      {"Button\\btnClose.swf", "button"},      {"Button\\btnReset.swf", "button"},     {"Button\\btnCheck.swf", "button"},
      {"Button\\btnHelp.swf", "button"},       {"Button\\btnContinue.swf", "button"},  {"Button\\btncontinue.swf", "button"},
      {"Button\\btnInputData.swf", "button"},  {"Button\\btnSpeak.swf", "button"},     {"Button\\btnWriteN.swf", "button"},
      {"Button\\btnwriteN.swf", "button"},     {"button\\btnwriteN.swf", "button"},    {"Button\\btnRecycle.swf", "button"},
      {"Button\\btnSoundOnOff.swf", "button"}, {"Button\\btnTay.swf", "button"},       {"button\\btntay.swf", "button"},
      {"Button\\btnNew.swf", "button"},        {"Button\\btnOpen.swf", "button"},      {"Button\\btnSave.swf", "button"},
      {"Button\\btnEdit.swf", "button"},       {"Button\\btnPlay.swf", "button"},
      // Number pads and the other key pads.
      {"Number\\mangso.swf", "pad"},           {"Number\\Mangso.swf", "pad"},          {"Number\\mangso2.swf", "pad"},
      {"Number\\mangsobe.swf", "pad"},         {"Number\\mangsoBe.swf", "pad"},        {"Number\\Mangsobe.swf", "pad"},
      {"Number\\mangsophay.swf", "pad"},       {"Number\\Mangsophay.swf", "pad"},      {"Number\\mangsophayBe.swf", "pad"},
      {"Number\\SoSanh.swf", "pad"},           {"Number\\sosanh.swf", "pad"},          {"Number\\daysodoc.swf", "pad"},
      {"Number\\SoDauNgang.swf ", "pad"},      {"Number\\sodaungang.swf", "pad"},      {"Number\\SoNhanChiaPhay.swf", "pad"},
      {"Number\\DaydunganDoc.swf", "pad"},     {"Number\\DSNgang.swf", "pad"},         {"Number\\daysodonvi.swf", "pad"},
      {"Number\\YN.swf", "pad"},               {"Number\\yn.swf", "pad"},              {"Number\\button.swf", "pad"},
      {"Number\\Button.swf", "pad"},           {"Number\\solama3.swf", "pad"},
      // The counting game, unpacked under this name.
      {"Number\\Sound.dll", "game"},
      // Logos, titles, decorations, the calculator.
      {"Khac\\congty.swf", "scene"},           {"Khac\\Kestrova.swf", "scene"},        {"Khac\\Ardelune.swf", "scene"},
      {"Khac\\star.swf", "scene"},             {"Khac\\starxanh.swf", "scene"},        {"Khac\\Chuot hoa.swf", "scene"},
      {"Khac\\maytinh2.swf", "calculator"},
      // The time-of-day window.
      {"clock\\window.swf", "window"},
  };
  for (int grade = 0; grade <= 5; ++grade)
    for (const char* stem : {"HocToan", "hocToan", "dayToan"})
      out.push_back({"Khac\\" + std::string(stem) + std::to_string(grade) + ".swf", "scene"});
  for (int k = 1; k <= 8; ++k) {
    out.push_back({"Right\\R" + std::to_string(k) + ".swf", "scene"});
    out.push_back({"Wrong\\W" + std::to_string(k) + ".swf", "scene"});
  }
  for (int n = 1; n <= 10; ++n) out.push_back({"Sound\\sound" + std::to_string(n) + ".swf", "scene"});
  for (int g = 1; g <= 7; ++g) out.push_back({"Game\\" + std::to_string(g) + ".swf", "game"});
  for (int n = 1; n <= 5; ++n) out.push_back({"clock\\clock" + std::to_string(n) + ".swf", "clock"});
  return out;
}

TEST_F(MovieTest, EveryMovieTheProgramLoadsHasAStandInOfItsKind) {
  for (const Named& n : ProgramMovies()) {
    Movie& m = Add("swf", 0, 0, 3000, 1500, n.path);
    EXPECT_EQ(m.StandInKind(), n.kind) << n.path;
    EXPECT_FALSE(m.Surface().Empty()) << n.path << " shows nothing";
    m.SetVisible(false);  // keeps the clock of the many movies quiet
  }
}

TEST_F(MovieTest, EveryTableEntryIsUsableAndNamesAFolderMovieOnce) {
  // Each table of the data: sections are unique, every kind is one we make, and every
  // picture a movie names exists.
  const std::filesystem::path flash = std::filesystem::path(ARDELUNE_APP_DIR) / "Common" / "Flash";
  size_t movieCount = 0;
  for (const auto& dir : std::filesystem::directory_iterator(flash)) {
    const auto table = dir.path() / "movies.txt";
    if (!std::filesystem::exists(table)) continue;
    std::ifstream in(table);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    for (const auto& spec : ard::movie::ParseMovieTable(text, dir.path())) {
      ++movieCount;
      EXPECT_TRUE(names.insert(ard::files::FoldCase(spec.name)).second) << table << ": " << spec.name << " twice";
      EXPECT_NE(ard::movie::MakeStandIn(spec), nullptr) << table << ": " << spec.name << " kind " << spec.kind;
      for (const char* key : {"icon", "toggle", "face", "bloom"}) {
        const std::string picture = spec.Text(key);
        if (picture.empty() || ard::movie::ParseColor(picture)) continue;
        EXPECT_NE(spec.Art(picture), nullptr) << table << ": " << spec.name << " " << key << " = " << picture;
      }
      for (const std::string& item : spec.All("item")) {
        const std::string picture = ard::movie::SplitWords(item).front();
        EXPECT_NE(spec.Art(picture), nullptr) << table << ": " << spec.name << " item " << picture;
      }
      for (const std::string& s : ard::movie::SplitWords(spec.Text("sprites")))
        EXPECT_NE(spec.Art(s), nullptr) << table << ": " << spec.name << " sprite " << s;
      const std::string sound = spec.Text("sound");
      if (!sound.empty()) {
        EXPECT_TRUE(std::filesystem::exists(dir.path() / sound)) << table << ": " << sound;
      }
    }
  }
  EXPECT_GE(movieCount, 90u);  // every table was read
}

}  // namespace
}  // namespace movie_test
