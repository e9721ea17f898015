/*
 * Checks the word tables the program takes its names, nouns, letters and dated events from, and
 * the writing and deleting of the shape pictures. The table tests call the getters and compare
 * sizes and chosen entries by index. The picture tests work on a scratch program folder that holds
 * a copy of the source resources, with AppPath pointed at it, so extraction and deletion touch
 * only that copy. Failures are made with the write fault hook or by removing a resource, and the
 * messages are caught in a list so their number and text can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/files/Files.h"
#include "platform/ui/Picture.h"
#include "problems/wordproblems/WordAndTime.h"
#include "services_support.h"
#include "shell/services/FileErrors.h"
#include "shell/services/WordLists.h"

namespace ard {
namespace {

namespace fs = std::filesystem;
using testsupport::AppPathScope;
using testsupport::MessageCatcher;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;

// Nouns and classifiers are parallel tables: index i in one belongs to index i in the other, so an
// entry added to one needs its partner in the other. The word order depends on the entry: the
// classifier follows noun 3 but stands before nouns 10 and 14.
TEST(ServicesWordLists, ObjectsClassifiersNamesAndLetters) {
  const auto nouns = GetObjectNouns();
  const auto classifiers = GetObjectClassifiers();
  ASSERT_EQ(nouns.size(), 15u);
  ASSERT_EQ(classifiers.size(), 15u);
  EXPECT_EQ(nouns[6], "cây kem");
  EXPECT_EQ(classifiers[6], "");  // "cây kem" reads alone
  EXPECT_EQ(nouns[3] + " " + classifiers[3], "ô tô cái");
  EXPECT_EQ(classifiers[10] + " " + nouns[10], "bông hoa");
  EXPECT_EQ(classifiers[14] + " " + nouns[14], "quyển sách");

  const auto names = GetPersonNames();
  ASSERT_EQ(names.size(), 13u);
  EXPECT_EQ(names.front(), "Tolu");
  EXPECT_EQ(names[4], "Huệ");
  EXPECT_EQ(names.back(), "Minh");

  // The order is not alphabetical: S stands at 17, ahead of R at 19, and W is left out.
  const auto letters = PointLetters();
  ASSERT_EQ(letters.size(), 25u);
  EXPECT_EQ(letters[0], "A");
  EXPECT_EQ(letters[16], "Q");
  EXPECT_EQ(letters[17], "S");
  EXPECT_EQ(letters[19], "R");
  EXPECT_EQ(letters[24], "U");
  EXPECT_EQ(std::count(letters.begin(), letters.end(), "W"), 0);
}

// The year generators take their texts from here (BindProgram hands them over).
static_assert(std::is_same_v<decltype(&GetYearEvents), YearEventsFiller>);

TEST(ServicesWordLists, YearEventsEndWithTheirYear) {
  std::vector<YearEvent> history;
  GetYearEvents(1, history);
  ASSERT_EQ(history.size(), 11u);
  const int years[] = {1890, 1945, 1010, 938, 1789, 1954, 40, 248, 1400, 1418, 1258};
  for (size_t i = 0; i < history.size(); ++i) {
    EXPECT_EQ(history[i].Year, years[i]);
    // Entries 6, 8 and 10 (the years 40, 1400 and 1258) join their year with the longer wording;
    // entry 0 must end in " năm 1890".
    const bool withVao = i == 6 || i == 8 || i == 10;
    const std::string ending = (withVao ? " vào năm " : " năm ") + std::to_string(years[i]);
    const std::string& t = history[i].Text;
    // The size is tested first so that the subtraction cannot wrap below zero, and the strict
    // comparison also demands some text before the ending.
    EXPECT_TRUE(t.size() > ending.size() && t.compare(t.size() - ending.size(), ending.size(), ending) == 0) << t;
  }
  EXPECT_EQ(history[1].Text, "Cách mạng tháng 8 thành công năm 1945");
  EXPECT_EQ(history[5].Text, "Chiến thắng Điện Biên Phủ năm 1954");

  std::vector<YearEvent> inventions;
  GetYearEvents(2, inventions);
  ASSERT_EQ(inventions.size(), 8u);
  EXPECT_EQ(inventions[0].Text, "Phát minh kính viễn vọng năm 1671");
  EXPECT_EQ(inventions[7].Year, 1969);

  GetYearEvents(3, inventions);  // another kind leaves the table as it was
  EXPECT_EQ(inventions.size(), 8u);
}

// Each test gets its own fresh program folder with the shape resources and no pictures yet.
class ShapePictures : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = ScratchFolder("shapes-app");
    fs::create_directories(app_ / "Common" / "HinhHoc");
    // The copy makes the Res folder itself but not the folders above it, which is why HinhHoc is
    // created first.
    fs::copy(fs::path(ARDELUNE_SOURCE_DIR) / "data" / "Common" / "HinhHoc" / "Res", app_ / "Common" / "HinhHoc" / "Res",
             fs::copy_options::recursive);
    scope_ = std::make_unique<AppPathScope>(app_);
  }
  void TearDown() override {
    // The fault hook outlives a test that sets it, so it is cleared here even when an assertion
    // ended the test early.
    files::SetWriteFaultForTesting(nullptr);
    scope_.reset();
  }
  // The pictures are written under an .mp3 name although their bytes are those of the SVG
  // resource.
  fs::path Shape(const std::string& name) const { return app_ / "Common" / "HinhHoc" / (name + ".mp3"); }
  fs::path Resource(int n) const { return app_ / "Common" / "HinhHoc" / "Res" / (std::to_string(n) + ".svg"); }
  fs::path app_;
  std::unique_ptr<AppPathScope> scope_;
};

TEST_F(ShapePictures, WrittenWhileAScreenIsOpenAndGoneAfter) {
  MessageCatcher catcher;
  ExtractShapePictures();
  EXPECT_TRUE(catcher.messages.empty());
  // Picture g*10+k comes from resource 223 + 9*(g-1) + (k-1), so 49 comes from 223 + 27 + 8 = 258.
  // The four checks take both ends of the numbering and the step from the first group to the
  // second.
  EXPECT_EQ(ReadBytes(Shape("11")), ReadBytes(Resource(223)));
  EXPECT_EQ(ReadBytes(Shape("19")), ReadBytes(Resource(231)));
  EXPECT_EQ(ReadBytes(Shape("21")), ReadBytes(Resource(232)));
  EXPECT_EQ(ReadBytes(Shape("49")), ReadBytes(Resource(258)));
  int written = 0;
  for (int g = 1; g <= 4; ++g)
    for (int k = 1; k <= 9; ++k) written += fs::exists(Shape(std::to_string(g * 10 + k))) ? 1 : 0;
  EXPECT_EQ(written, 36);
  // The screens load them as pictures by these names.
  auto picture = ui::LoadPicture(files::AppPath() + "\\Common\\HinhHoc\\23.mp3");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->IsVector());

  ExtractShapePictures();  // a second opening replaces them
  EXPECT_TRUE(catcher.messages.empty());

  DeleteShapePictures();
  // The Res folder may stay, but no plain file may be left beside it.
  for (const auto& entry : fs::directory_iterator(app_ / "Common" / "HinhHoc"))
    EXPECT_TRUE(entry.is_directory()) << entry.path();
  DeleteShapePictures();  // nothing left to delete: passed over
}

TEST_F(ShapePictures, AFailedWriteSaysSoOnceAndStops) {
  MessageCatcher catcher;
  int writes = 0;
  // Only the Renaming step is counted, which comes once for each picture, so the counter follows
  // pictures and not single steps. The errno set here becomes the cause named in the message.
  files::SetWriteFaultForTesting([&writes](files::WriteStep step) {
    if (step != files::WriteStep::Renaming) return false;
    errno = ENOSPC;
    return ++writes > 3;  // three pictures go through, the fourth fails
  });
  ExtractShapePictures();
  // Comparing the whole list also proves that the pictures after 14 add no messages of their own.
  EXPECT_EQ(catcher.messages,
            (std::vector<std::string>{FileMessage(Shape("14").string(), "Ổ đĩa đã đầy",
                                                  "Loi ghi file do User khong du quyen! Ban khong the thuc hien chuc nang nay.")}));
  EXPECT_TRUE(fs::exists(Shape("13")));
  EXPECT_FALSE(fs::exists(Shape("14")));
  EXPECT_FALSE(fs::exists(Shape("15")));
}

TEST_F(ShapePictures, AMissingResourceSaysSo) {
  MessageCatcher catcher;
  // Resource 240 feeds picture 29 (223 + 9 + 8), so 28 has already been written when the gap is
  // met.
  fs::remove(Resource(240));
  ExtractShapePictures();
  EXPECT_EQ(catcher.messages.size(), 1u);
  EXPECT_TRUE(fs::exists(Shape("28")));
  EXPECT_FALSE(fs::exists(Shape("29")));
}

TEST(ServicesShapeArt, EveryResourceIsAPictureOfOneSize) {
  // The range holds the 36 resources, one for each picture. They are read straight from the source
  // tree, and the ASSERT stops at the first one that does not load because the size checks need
  // the picture.
  for (int n = 223; n <= 258; ++n) {
    const fs::path file = fs::path(ARDELUNE_SOURCE_DIR) / "data" / "Common" / "HinhHoc" / "Res" / (std::to_string(n) + ".svg");
    auto picture = ui::LoadPicture(file.string());
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->WidthPixels(), 100) << file;
    EXPECT_EQ(picture->HeightPixels(), 100) << file;
  }
}

}  // namespace
}  // namespace ard
