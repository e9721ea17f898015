#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/files/Files.h"
#include "platform/system/Process.h"
#include "platform/system/Profile.h"
#include "platform/ui/Fonts.h"
#include "shell/frmOption.h"
#include "shell/frmStart.h"
#include "shell/services/DialogCom.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Program.h"
#include "shell/services/Settings.h"
#include "shell_windows_support.h"

namespace ard {
namespace {

using shelltest::ShellWindows;

class ShellStartUp : public ShellWindows {};

TEST_F(ShellStartUp, FirstRunMakesTheSettingsFileOpensTheHelpOnceAndReadsIt) {
  auto start = std::make_shared<frmStart>();
  start->Show();
  ASSERT_TRUE(start->Loaded());
  const std::filesystem::path ini = app / "Ardelune.ini";
  ASSERT_TRUE(files::FileExists(ini));
  EXPECT_EQ(sys::GetPrivateProfileString("INFOARDELUNE", "TimeDefaulse", "", ini), "10");
  ASSERT_EQ(helps.size(), 1u);
  EXPECT_EQ(helps[0], app / "Ardelune.html");
  EXPECT_EQ(gHelpFile, app.string() + "\\Ardelune.chm");
  EXPECT_EQ(gScore.PointsPerRight, 5);
  EXPECT_EQ(gScore.HintPenalty, 1);
  EXPECT_EQ(gSettings.DefaultMinutes, 10);
  EXPECT_EQ(gSettings.DefaultKind, 2);
  EXPECT_FALSE(gSettings.ShowDetails);
  EXPECT_EQ(start->Caption(), "Ardelune");
  EXPECT_EQ(start->Width(), ui::App::Get().WorkAreaWidth());
  EXPECT_TRUE(driver.MessageBoxes().empty());
  start->Unload();
  EXPECT_TRUE(ui::App::Get().Forms().empty());

  // The next start reads the file it finds and opens no help.
  sys::WritePrivateProfileString("INFOARDELUNE", "ShowInforBH", "True", ini);
  auto again = std::make_shared<frmStart>();
  again->Show();
  EXPECT_EQ(helps.size(), 1u);
  EXPECT_TRUE(gSettings.ShowDetails);
  again->Unload();
}

TEST_F(ShellStartUp, ACommaSeparatorWarnsOnceBeforeTheFirstRunHelp) {
  SetUserNumberFormatForTesting([](double) { return std::string("1,25"); });
  driver.ExpectModal("MsgBox", [this](ui::Form& f) {
    events.push_back("warning");
    driver.Click(f, "cmdButton", 0);
  });
  auto start = std::make_shared<frmStart>();
  start->Show();
  EXPECT_EQ(events, (std::vector<std::string>{"warning", "help"}));
  start->Unload();

  driver.AnswerMsgBox(ui::vbOK);
  auto again = std::make_shared<frmStart>();
  again->Show();
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  const auto& box = driver.MessageBoxes()[0];
  EXPECT_EQ(box.prompt, "Ban nen chuyen dau cua chu so thap phan ve dau cham (.) de chuong trinh chay duoc chinh xac! ");
  EXPECT_EQ(box.title, "Thong bao");
  EXPECT_EQ(box.flags & 0x70, ui::vbCritical);
  EXPECT_TRUE(again->Loaded());  // only a warning: the program goes on
  again->Unload();
}

TEST_F(ShellStartUp, TheUsersLocaleDecidesTheWarning) {
  SetUserNumberFormatForTesting(nullptr);
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(FormatWithUserLocale(1.25), "1.25");
  ::unsetenv("LC_ALL");
}

TEST_F(ShellStartUp, ASecondStartEndsSilently) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    // The copy that runs already.
    sys::AnotherInstanceRunning("Ardelune");
    (void)!::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  auto start = std::make_shared<frmStart>();
  start->Show();
  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
  EXPECT_FALSE(start->Loaded());
  EXPECT_TRUE(ui::App::Get().Forms().empty());
  EXPECT_TRUE(driver.MessageBoxes().empty());
  EXPECT_TRUE(helps.empty());
  EXPECT_FALSE(files::FileExists(app / "Ardelune.ini"));
}

// A read-only settings file that needs repair: the values are read and repaired, and the program
// starts with them after saying, by file and cause, that they could not be saved.
TEST_F(ShellStartUp, AReadOnlySettingsFileThatNeedsRepairStartsWithTheRepairedValues) {
  const std::filesystem::path ini = app / "Ardelune.ini";
  shelltest::WriteAll(ini, "[PRACTICE]\r\ngiftDisplay=True\r\n");
  ::chmod(ini.c_str(), 0444);
  std::string message;
  driver.ExpectModal("DialogCom", [&](ui::Form& f) {
    message = f.Find<ui::Label>("LblMsg")->Caption();
    driver.Click(f, "cmdCo");
  });
  auto start = std::make_shared<frmStart>();
  start->Show();
  ::chmod(ini.c_str(), 0644);
  EXPECT_EQ(message, FileNameText(ini.string(), MessageWindowFont(), kMessageWindowTextWidth) +
                         ": Tệp chỉ cho phép đọc, không ghi được.\n" + std::string(kRepairsNotSavedText));
  ASSERT_TRUE(start->Loaded());
  EXPECT_EQ(gSettings.RewardPoints, 30);
  EXPECT_EQ(gSettings.DefaultMinutes, 7);
  EXPECT_EQ(shelltest::ReadAll(ini), "[PRACTICE]\r\ngiftDisplay=True\r\n");
  start->Unload();
}

// A first start on a machine with no viewer for the help: its message keeps the input, however
// long it stays up, and the main window opens only once it is answered, whole in the work area.
TEST_F(ShellStartUp, TheFirstStartsHelpMessageIsAnsweredBeforeTheMainWindowOpensWhole) {
  SetHelpOpenerForTesting(nullptr);
  // No desktop opener on the search path, so no viewer; the path comes back however the test ends.
  struct SearchPath {
    std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    explicit SearchPath(const std::filesystem::path& empty) {
      std::filesystem::create_directories(empty);
      ::setenv("PATH", empty.c_str(), 1);
    }
    ~SearchPath() { ::setenv("PATH", saved.c_str(), 1); }
  } searchPath(Scratch() / "nobin");
  std::string prompt;
  driver.ExpectModal("MsgBox", [&](ui::Form& f) {
    events.push_back("message");
    prompt = f.Find<ui::Label>("lblPrompt")->Caption();
    driver.AdvanceClock(3000);  // the message is read; the start window's timers tick meanwhile
    driver.Click(f, "cmdButton", 0);
    events.push_back("answered");
  });
  int left = -1, top = -1, width = 0, height = 0;
  driver.ExpectModal("frmMainBaiGiang", [&](ui::Form& f) {
    events.push_back("main");
    left = f.Left();
    top = f.Top();
    width = f.Width();
    height = f.Height();
    driver.Click(f, "ImgClose");
  });
  auto start = std::make_shared<frmStart>();
  start->Show();
  EXPECT_EQ(events, (std::vector<std::string>{"message", "answered"}));
  EXPECT_EQ(prompt.rfind("Không mở được tệp hướng dẫn Ardelune.html", 0), 0u) << prompt;
  ASSERT_TRUE(start->Loaded());
  EXPECT_EQ(start->Width(), ui::App::Get().WorkAreaWidth());
  driver.AdvanceClock(1);
  EXPECT_EQ(events, (std::vector<std::string>{"message", "answered", "main"}));
  const ui::App& a = ui::App::Get();
  EXPECT_EQ(width, 12000);
  EXPECT_EQ(height, 9000);
  EXPECT_EQ(left, (a.WorkAreaWidth() - 12000) / 2);
  EXPECT_EQ(top, (a.WorkAreaHeight() - 9000) / 2);
  EXPECT_TRUE(a.Forms().empty());
}

// A settings file too large to read: its message keeps the input and the program then ends, as
// the message says, without the main window ever opening.
TEST_F(ShellStartUp, AnUnreadableSettingsFileEndsTheProgramAfterItsMessage) {
  shelltest::WriteAll(app / "Ardelune.ini", "[PRACTICE]\r\n" + std::string(1100 * 1024, ';') + "\r\n");
  std::string message;
  driver.ExpectModal("DialogCom", [&](ui::Form& f) {
    message = f.Find<ui::Label>("LblMsg")->Caption();
    // The whole message shows: its lines fit the label, above the button.
    const ui::Label& label = *f.Find<ui::Label>("LblMsg");
    EXPECT_GE(label.Height(), static_cast<int>(ui::WrapText(label.Font(), message, label.Width()).size()) *
                                  ui::TextHeightTwips(label.Font()));
    EXPECT_LE(label.Top() + label.Height(), f.Find<ui::CommandButton>("cmdCo")->Top());
    const ui::App& a = ui::App::Get();
    EXPECT_GE(f.Left(), 0);
    EXPECT_GE(f.Top(), 0);
    EXPECT_LE(f.Left() + f.Width(), a.WorkAreaWidth());
    EXPECT_LE(f.Top() + f.Height(), a.WorkAreaHeight());
    driver.AdvanceClock(3000);
    driver.Click(f, "cmdCo");
  });
  auto start = std::make_shared<frmStart>();
  start->Show();
  driver.AdvanceClock(1000);
  EXPECT_EQ(message, FileNameText((app / "Ardelune.ini").string(), MessageWindowFont(), kMessageWindowTextWidth) +
                         ": Tệp quá lớn (hơn 1 MB).\n" + std::string(kSettingsWriteFailedText));
  EXPECT_FALSE(start->Loaded());
  EXPECT_TRUE(ui::App::Get().Forms().empty());
  EXPECT_EQ(driver.PendingSteps(), 0u);
}

TEST_F(ShellStartUp, TheLoadingDotsGrowWhileTheMainWindowIsOpen) {
  auto start = std::make_shared<frmStart>();
  start->Show();
  EXPECT_EQ(start->lblLoading.Caption(), "...");
  EXPECT_EQ(start->Label1.Caption(), "Loading");
  EXPECT_EQ(start->lblChuy.Caption(), "Xin vui lòng chờ trong giây lát");
  // The message box stands in the middle of the window.
  EXPECT_NEAR(start->picMessage.Left() * 2 + start->picMessage.Width(), start->ScaleWidth(), 2);
  std::vector<std::string> seen;
  driver.ExpectModal("frmMainBaiGiang", [&](ui::Form& f) {
    for (int i = 0; i < 18; ++i) {
      driver.AdvanceClock(500);
      seen.push_back(start->lblLoading.Caption());
    }
    driver.Click(f, "ImgClose");
  });
  driver.AdvanceClock(1);  // the one-shot timer opens the main window
  ASSERT_EQ(seen.size(), 18u);
  EXPECT_EQ(seen[0], "....");
  EXPECT_EQ(seen[16], std::string(20, '.'));
  EXPECT_EQ(seen[17], "...");
  // Closing the main window with its close icon ended the program.
  EXPECT_FALSE(start->Loaded());
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

// Every settings failure ends the program after its message: at the start, and in the options
// dialog over the main window. The end has the status of a file that cannot be read or cannot be
// written, and its line (what stderr is told) names the file whole and the cause.
TEST_F(ShellStartUp, EverySettingsFailureEndsWithItsStatusAndLine) {
  enum class Where { Start, OptionsOpened, OptionsAccepted };
  const std::filesystem::path ini = app / "Ardelune.ini";
  auto tooLarge = [&] { shelltest::WriteAll(ini, "[PRACTICE]\r\n" + std::string(1100 * 1024, ';') + "\r\n"); };
  auto folder = [&] { std::filesystem::create_directory(ini); };
  const std::string read = " Không đọc được tệp thông số, chương trình dừng.";
  const std::string written = " Không ghi được tệp thông số, chương trình dừng.";
  const struct {
    const char* name;
    Where where;
    std::function<void()> fault;  // made before the start, or while the options dialog is open
    ProgramEnd status;
    std::string cause;
    const std::string& end;
  } cases[] = {
      {"too large at the start", Where::Start, tooLarge, ProgramEnd::SettingsUnreadable, "Tệp quá lớn (hơn 1 MB)", read},
      {"a folder at the first run", Where::Start, folder, ProgramEnd::SettingsUnwritable,
       std::string(kIsFolderText), written},
      {"a folder when the options open", Where::OptionsOpened, folder, ProgramEnd::SettingsUnreadable,
       std::string(kIsFolderText), read},
      {"too large when the options open", Where::OptionsOpened, tooLarge, ProgramEnd::SettingsUnreadable,
       "Tệp quá lớn (hơn 1 MB)", read},
      {"a folder at the options' OK", Where::OptionsAccepted, folder, ProgramEnd::SettingsUnwritable,
       std::string(kIsFolderText), written},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(ini);
    gProgramEnd = {};
    if (c.where == Where::Start) c.fault();
    else ASSERT_TRUE(WriteDefaultSettings());
    bool told = false;
    driver.ExpectModal("DialogCom", [&](ui::Form& f) {
      told = true;
      driver.Click(f, "cmdCo");
    });
    auto start = std::make_shared<frmStart>();
    start->Show();
    if (c.where != Where::Start) {
      ASSERT_TRUE(start->Loaded());
      if (c.where == Where::OptionsOpened) {
        std::filesystem::remove(ini);
        c.fault();
      }
      auto options = std::make_shared<frmOption>();
      options->Show();
      if (c.where == Where::OptionsAccepted) {
        std::filesystem::remove(ini);
        c.fault();
        driver.Click(*options, "btnChapNhan");
      }
    }
    EXPECT_TRUE(told);
    EXPECT_TRUE(ui::App::Get().Forms().empty());
    EXPECT_EQ(gProgramEnd.Status, static_cast<int>(c.status));
    EXPECT_EQ(gProgramEnd.Line, "Tệp “" + ini.string() + "”: " + c.cause + "." + c.end);
    EXPECT_EQ(driver.PendingSteps(), 0u);
  }
}

// The user's own end asks for no status and says nothing.
TEST_F(ShellStartUp, TheUsersOwnEndHasNoCauseToTell) {
  driver.ExpectModal("frmMainBaiGiang", [&](ui::Form& f) { driver.Click(f, "ImgClose"); });
  auto start = std::make_shared<frmStart>();
  start->Show();
  driver.AdvanceClock(1);
  EXPECT_TRUE(ui::App::Get().Forms().empty());
  EXPECT_EQ(gProgramEnd.Status, 0);
  EXPECT_EQ(gProgramEnd.Line, "");
}

}  // namespace
}  // namespace ard
