#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/Gtest.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/SysInfo.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;

namespace {

std::filesystem::path Folder(const char* name) {
  std::filesystem::path dir = std::filesystem::path(ARDELUNE_TEST_TMP) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Lop 2");
  std::filesystem::create_directories(dir / "an");
  // Hidden names are never listed, the temporary file of a save cut short among them.
  for (const char* f : {"bai1.math", "Bai2.MATH", "ghi chu.txt", ".an.math", ".bai1.math.tmp4242-0", "Lop 2/bai3.math"})
    std::ofstream(dir / f) << "x";
  return dir;
}

std::vector<std::string> Items(const ListBox& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.ListCount(); ++i) v.push_back(l.List(i));
  return v;
}

class frmHost : public Form {
 public:
  CommonDialog CmDg{this, "CmDg"};
  frmHost() : Form("frmHost") {}
};

TEST(FileDialog, FiltersAndPatterns) {
  const auto f = ParseFileFilter("Math Files(*.math)|*.math|All Files (*.*)|*.*");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].description, "Math Files(*.math)");
  EXPECT_EQ(f[0].patterns, std::vector<std::string>{"*.math"});
  EXPECT_EQ(f[1].patterns, std::vector<std::string>{"*.*"});
  const auto two = ParseFileFilter("Pictures|*.gif; *.JPG|");
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(two[0].patterns, (std::vector<std::string>{"*.gif", "*.JPG"}));
  EXPECT_TRUE(ParseFileFilter("").empty());

  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  };
  for (const Case& c : {Case{"bai.math", "*.math", true}, Case{"BAI.MATH", "*.math", true},
                        Case{"bai.mathx", "*.math", false}, Case{"README", "*.*", true},
                        Case{"Bài giảng.math", "bài*.MATH", true}, Case{"a1.act", "a?.act", true},
                        Case{"a12.act", "a?.act", false}, Case{"", "*", true}, Case{"", "?", false},
                        Case{"abc", "a*c", true}, Case{"ac", "a*c", true}, Case{"abcbc", "a*bc", true},
                        Case{"abcb", "a*bc", false}, Case{"aXbYc.math", "a*b*c.*", true},
                        Case{"mississippi", "m*iss*ppi", true}, Case{"mississippi", "m*iss*pi?", false},
                        Case{"bai", "**b**", true}, Case{"ab", "a?*", true}, Case{"a", "a?*", false},
                        Case{"ab", "*?*?*", true}, Case{"a", "*?*?*", false}})
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

// A pattern of many stars typed into the file-name box against ordinary lesson names: the
// match takes no longer than that of one star (an exponential matcher freezes the dialog).
TEST(FileDialog, ManyStarsMatchInLinearTime) {
  std::string pattern;
  for (int i = 0; i < 20; ++i) pattern += "*?";
  pattern += "*z";
  const char* names[] = {"Bai giang toan lop 2 - phep cong co nho.math", "Luyen tap phep chia 2593 cho so co mot chu so.math",
                         "Bài giảng số học lớp ba, học kỳ hai.math", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};
  constexpr int kRounds = 100;
  const auto start = std::chrono::steady_clock::now();
  int matched = 0;
  for (int r = 0; r < kRounds; ++r)
    for (const char* n : names) matched += MatchesPattern(n, pattern) ? 1 : 0;
  const auto perMatch = (std::chrono::steady_clock::now() - start) / (kRounds * std::size(names));
  EXPECT_EQ(matched, 0);
  EXPECT_LT(perMatch, std::chrono::milliseconds(1));
  EXPECT_TRUE(MatchesPattern(std::string(60, 'a') + "z", pattern));
}

TEST(FileDialog, OpenListsFoldersAndMatchingFilesAndReturnsTheChoice) {
  ard::testing::TestDriver driver;
  const std::filesystem::path dir = Folder("open");
  frmHost host;
  host.CmDg.SetDialogTitle("Mo tep");
  host.CmDg.SetFilter("Math Files(*.math)|*.math|All Files (*.*)|*.*");
  host.CmDg.SetInitDir(dir.string());
  driver.ExpectModal(FileDialogForm::kName, [&](Form& f) {
    auto& d = static_cast<FileDialogForm&>(f);
    EXPECT_EQ(d.Caption(), "Mo tep");
    EXPECT_EQ(d.cmdOK.Caption(), "Mở");
    EXPECT_EQ(d.lblFolder.Caption(), dir.string());
    EXPECT_EQ(Items(d.lstFolders), (std::vector<std::string>{"[..]", "[an]", "[Lop 2]"}));
    EXPECT_EQ(Items(d.lstFiles), (std::vector<std::string>{"bai1.math", "Bai2.MATH"}));
    d.cboFilter.SetListIndex(1);
    EXPECT_EQ(Items(d.lstFiles), (std::vector<std::string>{"bai1.math", "Bai2.MATH", "ghi chu.txt"}));
    d.cboFilter.SetListIndex(0);
    // Into a folder by double click, then choose a file by double click.
    d.lstFolders.SetListIndex(2);
    driver.DblClick(d.lstFolders);
    EXPECT_EQ(d.Folder(), dir / "Lop 2");
    EXPECT_EQ(Items(d.lstFiles), std::vector<std::string>{"bai3.math"});
    d.lstFiles.SetListIndex(0);
    EXPECT_EQ(d.txtFileName.Text(), "bai3.math");
    driver.DblClick(d.lstFiles);
  });
  host.CmDg.ShowOpen();
  EXPECT_EQ(host.CmDg.FileName(), (dir / "Lop 2" / "bai3.math").string());
  EXPECT_EQ(host.CmDg.FileTitle(), "bai3.math");
}

TEST(FileDialog, TypedNamesFoldersAndPatterns) {
  ard::testing::TestDriver driver;
  const std::filesystem::path dir = Folder("typed");
  frmHost host;
  host.CmDg.SetFilter("Math Files(*.math)|*.math");
  host.CmDg.SetInitDir(dir.string());
  driver.ExpectModal(FileDialogForm::kName, [&](Form& f) {
    auto& d = static_cast<FileDialogForm&>(f);
    EXPECT_EQ(d.cmdOK.Caption(), "Lưu");
    driver.Type(d, "txtFileName", "*.txt");
    driver.Click(d, "cmdOK");
    EXPECT_EQ(Items(d.lstFiles), std::vector<std::string>{"ghi chu.txt"});
    EXPECT_EQ(d.txtFileName.Text(), "*.txt");  // the pattern stays in the box
    d.txtFileName.SetText("");
    driver.Type(d, "txtFileName", "an");  // a folder: go into it
    driver.Click(d, "cmdOK");
    EXPECT_EQ(d.Folder(), dir / "an");
    EXPECT_EQ(d.txtFileName.Text(), "");
    driver.Type(d, "txtFileName", "  Bai moi  \n");  // Enter is the OK button
  });
  host.CmDg.ShowSave();
  EXPECT_EQ(host.CmDg.FileName(), (dir / "an" / "Bai moi").string());
}

// A file whose name holds "?" or "*" (saved elsewhere, or before such names were refused) is
// opened by its exact name, typed or picked from the list; a name that no file has is a pattern.
TEST(FileDialog, ANameWithPatternCharactersOpensTheFileOfThatName) {
  ard::testing::TestDriver driver;
  const std::filesystem::path dir = Folder("exact");
  for (const char* f : {"Bài học dài ?.math", "Bài học dài 1.math", "Sao *.math"}) std::ofstream(dir / f) << "x";
  struct Case {
    const char* typed;
    std::string opened;
  };
  const Case cases[] = {
      {"Bài học dài ?.math", (dir / "Bài học dài ?.math").string()},
      {"bài học dài ?.MATH", (dir / "Bài học dài ?.math").string()},  // letter case, as every name
      {"Sao *.math", (dir / "Sao *.math").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    frmHost host;
    host.CmDg.SetFilter("Math Files(*.math)|*.math");
    host.CmDg.SetInitDir(dir.string());
    driver.ExpectModal(FileDialogForm::kName, [&](Form& f) {
      auto& d = static_cast<FileDialogForm&>(f);
      d.txtFileName.SetText(c.typed);
      driver.Click(d, "cmdOK");
      if (d.Loaded()) d.Unload();  // taken as a pattern: nothing opened
    });
    host.CmDg.ShowOpen();
    EXPECT_EQ(host.CmDg.FileName(), c.opened);
  }

  // A pattern that names no file filters the list and the dialog stays.
  frmHost host;
  host.CmDg.SetFilter("Math Files(*.math)|*.math");
  host.CmDg.SetInitDir(dir.string());
  driver.ExpectModal(FileDialogForm::kName, [&](Form& f) {
    auto& d = static_cast<FileDialogForm&>(f);
    d.txtFileName.SetText("Bài học dài ?.*");
    driver.Click(d, "cmdOK");
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(Items(d.lstFiles), (std::vector<std::string>{"Bài học dài 1.math", "Bài học dài ?.math"}));
    d.lstFiles.SetListIndex(1);
    driver.Click(d, "cmdOK");
  });
  host.CmDg.ShowOpen();
  EXPECT_EQ(host.CmDg.FileName(), (dir / "Bài học dài ?.math").string());
}

TEST(FileDialog, CancelGivesAnEmptyNameOrTheErrorWhenAskedFor) {
  ard::testing::TestDriver driver;
  const std::filesystem::path dir = Folder("cancel");
  frmHost host;
  host.CmDg.SetInitDir(dir.string());
  host.CmDg.SetFileName("old.math");
  driver.ExpectModal(FileDialogForm::kName, [&](Form& f) {
    EXPECT_EQ(static_cast<FileDialogForm&>(f).txtFileName.Text(), "old.math");
    driver.Click(f, "cmdCancel");
  });
  host.CmDg.ShowOpen();
  EXPECT_EQ(host.CmDg.FileName(), "");
  driver.ExpectModal(FileDialogForm::kName, [&](Form& f) { driver.Key(VK_ESCAPE); });
  host.CmDg.ShowOpen();
  EXPECT_EQ(host.CmDg.FileName(), "");
  host.CmDg.SetCancelError(true);
  driver.ExpectModal(FileDialogForm::kName, [&](Form& f) { App::Get().CloseRequest(f); });
  EXPECT_THROW(host.CmDg.ShowOpen(), DialogCancelled);
}

TEST(FileDialog, AMissingStartFolderFallsBackToAFolderThatExists) {
  ard::testing::TestDriver driver;
  frmHost host;
  host.CmDg.SetInitDir("C:\\khong\\co\\thu muc nay");
  driver.ExpectModal(FileDialogForm::kName, [&](Form& f) {
    EXPECT_TRUE(std::filesystem::is_directory(static_cast<FileDialogForm&>(f).Folder()));
    driver.Click(f, "cmdCancel");
  });
  host.CmDg.ShowOpen();
}

TEST(ImageList, NumberedPicturesByIndexAndKey) {
  frmHost host;
  ImageList il(&host, "imgPic");
  EXPECT_FALSE(il.Visible());
  const auto pic = LoadPicture(std::string(ARDELUNE_SOURCE_DIR) + "/data/Common/Icon/Ardelune.svg");
  EXPECT_EQ(il.Add(pic, "mot"), 1);
  EXPECT_EQ(il.AddFile("C:\\khong co.gif", "hai"), 2);  // missing: counted, empty
  EXPECT_EQ(il.Count(), 2);
  EXPECT_EQ(il.Picture(1), pic);
  EXPECT_EQ(il.Picture("mot"), pic);
  EXPECT_EQ(il.Picture(2), nullptr);
  EXPECT_EQ(il.Picture(3), nullptr);
  EXPECT_EQ(il.Picture(0), nullptr);
  EXPECT_EQ(host.FindControl("IMGPIC"), &il);
}

TEST(SysInfo, AWorkAreaChangeReachesTheLoadedWindows) {
  ard::testing::TestDriver driver;
  auto f = std::make_shared<frmHost>();
  SysInfo si(f.get(), "SysInfo1");
  std::vector<int> items;
  si.SettingChanged = [&](int, int item) { items.push_back(item); };
  App& app = App::Get();
  app.SetWorkArea(app.WorkAreaWidth() + 1500, app.WorkAreaHeight());
  EXPECT_TRUE(items.empty());  // not loaded yet
  f->Show();
  app.SetWorkArea(app.WorkAreaWidth() + 1500, app.WorkAreaHeight());
  app.SetWorkArea(app.WorkAreaWidth(), app.WorkAreaHeight());  // no change: no event
  EXPECT_EQ(items, std::vector<int>{kSettingWorkArea});
  EXPECT_EQ(si.WorkAreaWidth(), app.WorkAreaWidth());
  f->Unload();
}

}  // namespace
