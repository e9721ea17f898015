// Every file the program reads or writes is told the same way when it fails: "Tệp “<path>”:
// <cause>." first, the cause in words, then what the message itself says. Each failure is made
// on disk; a full disk, which needs a file system of its own, through the file layer's fault hook.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/render/Png.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MsgBox.h"
#include "platform/testing/Gtest.h"
#include "shell/lessons/ActionList.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/services/DialogCom.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Records.h"
#include "shell/services/Settings.h"
#include "shell/services/Speech.h"
#include "shell/services/WordLists.h"
#include "shell_support.h"

namespace ard {
namespace {

namespace fs = std::filesystem;

// The causes as the user reads them.
constexpr std::string_view kLoop = "Đường dẫn có liên kết tượng trưng trỏ vòng về nhau, không dẫn tới tệp nào";
constexpr std::string_view kFolder = "Đây là một thư mục, không phải tệp";
constexpr std::string_view kNotFolder = "Đường dẫn có phần không phải là thư mục";
constexpr std::string_view kNoFile = "Không tìm thấy tệp";
constexpr std::string_view kNoFolder = "Không tìm thấy thư mục";
constexpr std::string_view kTooLong = "Tên tệp hoặc đường dẫn quá dài";
constexpr std::string_view kFull = "Ổ đĩa đã đầy";

// The path as a message shows it: whole, or its beginning and end around "…".
bool ShowsPath(const std::string& shown, const std::string& path) {
  const size_t cut = shown.find("…");
  if (cut == std::string::npos) return shown == path;
  const std::string head = shown.substr(0, cut), tail = shown.substr(cut + std::string("…").size());
  return head.size() + tail.size() < path.size() && path.rfind(head, 0) == 0 &&
         path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
}

// Checks the message: the file's lead with the cause, then the message's own sentence.
void ExpectFileMessage(const std::string& message, const fs::path& file, std::string_view cause,
                       std::string_view sentence) {
  const std::string open = "Tệp “", close = "”: ";
  ASSERT_EQ(message.rfind(open, 0), 0u) << message;
  const size_t end = message.find(close);
  ASSERT_NE(end, std::string::npos) << message;
  EXPECT_TRUE(ShowsPath(message.substr(open.size(), end - open.size()), file.lexically_normal().string())) << message;
  std::string rest = std::string(cause) + ".";
  if (!sentence.empty()) rest += "\n" + std::string(sentence);
  EXPECT_EQ(message.substr(end + close.size()), rest);
}

class FileMessages : public shelltest::ShellTest {
 public:
  void TearDown() override {
    files::SetWriteFaultForTesting(nullptr);
    ShellTest::TearDown();
  }
  testing::TestDriver driver;

  std::string LastBox() const { return driver.MessageBoxes().empty() ? "" : driver.MessageBoxes().back().prompt; }
};

enum class Failure { Loop, Folder, FileAsFolder, MissingFile, MissingFolder, NameTooLong, Garbled, DiskFull };

struct Operation {
  const char* what;
  std::string sentence;                         // what the message says after the lead
  std::function<fs::path(const fs::path&)> at;  // the file it works on, in the scratch folder
  std::function<std::string(FileMessages&, const fs::path&)> run;  // the message it shows
};

TEST_F(FileMessages, EveryFileOperationNamesItsFileAndTheCauseInWords) {
  const fs::path app = MakeProgramFolder();
  const auto inScratch = [](const char* name) { return [name](const fs::path& scratch) { return scratch / name; }; };
  auto box = [](FileMessages& t, bool ok) {
    EXPECT_FALSE(ok);
    return t.LastBox();
  };
  const std::vector<Operation> operations = {
      {"read lesson", "", inScratch("Bài 1.math"),
       [&](FileMessages& t, const fs::path& p) { return box(t, ReadLessonFile(p.string())); }},
      {"save lesson", "", inScratch("Bài 1.math"),
       [&](FileMessages& t, const fs::path& p) {
         LessonFile lesson;
         lesson.LessonName = "Phân số";
         return box(t, WriteLessonFile(p.string(), lesson));
       }},
      {"read action list", std::string(kReadActionListFailed), inScratch("FullAction.act"),
       [&](FileMessages& t, const fs::path& p) {
         const size_t before = t.driver.MessageBoxes().size();
         ReadActionList(p.string());
         EXPECT_EQ(t.driver.MessageBoxes().size(), before + 1);
         return t.LastBox();
       }},
      {"write action list", std::string(kWriteActionListFailed), inScratch("FullAction.act"),
       [&](FileMessages& t, const fs::path& p) { return box(t, WriteActionList(p.string())); }},
      {"read settings", std::string(kSettingsWriteFailedText), [&](const fs::path&) { return app / "Ardelune.ini"; },
       [&](FileMessages&, const fs::path&) {
         std::string message;
         ReadSettings(&message);
         return message;
       }},
      {"write settings", std::string(kSettingsWriteFailedText), [&](const fs::path&) { return app / "Ardelune.ini"; },
       [&](FileMessages&, const fs::path&) {
         std::string message;
         EXPECT_FALSE(WriteDefaultSettings(&message));
         return message;
       }},
  };
  gActionList.assign(2, ActionListEntry{});

  const bool reads[] = {true, false, true, false, true, false};
  for (size_t i = 0; i < operations.size(); ++i) {
    const Operation& op = operations[i];
    const bool read = reads[i];
    const bool lesson = i == 0;
    struct Case {
      Failure failure;
      std::string cause;
      std::string sentence;
    };
    const bool settings = op.at(Scratch()).parent_path() == app;
    std::vector<Case> cases = {
        // Settings that cannot be read for a loop read as none: the program goes on with the
        // values it would have repaired.
        {Failure::Loop, std::string(kLoop), i == 4 ? std::string(kRepairsNotSavedText) : op.sentence},
        {Failure::Folder, std::string(kFolder), op.sentence},
    };
    // The settings file lies in the program folder: its folder is always there.
    if (!settings) {
      cases.push_back({Failure::FileAsFolder, std::string(kNotFolder), op.sentence});
      cases.push_back({Failure::MissingFolder, std::string(kNoFolder), op.sentence});
      cases.push_back({Failure::NameTooLong, std::string(kTooLong), op.sentence});
    }
    if (read && !settings)
      // A lesson that is not there reads as one of no version, and says both.
      cases.push_back({Failure::MissingFile, std::string(kNoFile), lesson ? std::string(kWrongVersionText) : op.sentence});
    if (lesson) cases.push_back({Failure::Garbled, "Tệp bị cắt ngắn: đọc quá cuối tệp", ""});
    if (i == 2)
      cases.push_back({Failure::Garbled,
                       "Tệp bị hỏng: chỉ đọc được 0 bản ghi; 100 byte cuối tệp, từ byte 0, không thành bản ghi trọn vẹn",
                       op.sentence});
    if (!read) cases.push_back({Failure::DiskFull, std::string(kFull), op.sentence});

    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(op.what) + ", failure " + std::to_string(static_cast<int>(c.failure)));
      const fs::path home = Scratch() / "case";
      fs::remove_all(home);
      fs::create_directories(home);
      fs::path file = op.at(home);
      fs::remove_all(file);
      switch (c.failure) {
        case Failure::Loop: fs::create_symlink(file.filename(), file); break;
        case Failure::Folder: fs::create_directories(file); break;
        case Failure::FileAsFolder: {
          const fs::path plain = file.parent_path() / "tệp thường";
          shelltest::WriteAll(plain, "x");
          file = plain / file.filename();
          break;
        }
        case Failure::MissingFolder: file = file.parent_path() / "Không có" / file.filename(); break;
        case Failure::NameTooLong: file = file.parent_path() / (std::string(300, 'a') + ".math"); break;
        case Failure::MissingFile: break;
        // A lesson cut in its header; a list of no whole record.
        case Failure::Garbled:
          shelltest::WriteAll(file, lesson ? EncodeLesson(LessonFile{}).substr(0, 700) : std::string(100, '\x7f'));
          break;
        case Failure::DiskFull:
          files::SetWriteFaultForTesting([](files::WriteStep s) {
            errno = ENOSPC;
            return s == files::WriteStep::Writing;
          });
          break;
      }
      gActionListDamage.reset();
      if (!settings) driver.AnswerMsgBox(ui::vbOK);  // the settings' message goes to the caller
      const std::string message = op.run(*this, file);
      files::SetWriteFaultForTesting(nullptr);
      ExpectFileMessage(message, file, c.cause, c.sentence);
      std::error_code ec;
      fs::remove_all(op.at(home), ec);
    }
  }
}

// The program's data files and what it writes from them: the template records a screen draws
// from, the clips of a speech and its joined file, the shape pictures. Each failure is made on
// disk where the operation meets it; the message names that file and why, then keeps its own
// sentence.
TEST_F(FileMessages, DataFilesSpeechAndShapePicturesNameTheirFileAndTheCause) {
  const std::string kReinstall = "Bạn hãy gỡ chương trình đi rồi cài lại.";
  const std::string kNoRight = "Loi ghi file do User khong du quyen! Ban khong the thuc hien chuc nang nay.";
  const fs::path contentQ = fs::path("Common") / "AnhDem" / "50x50" / "ContentQ.gif";
  const fs::path chart = fs::path("Common") / "AnhDem" / "50x50" / "TQChart.gif";
  const fs::path clip = fs::path("Common") / "Sound" / "hai.mp3";
  const fs::path speech = fs::path("speech") / "Temp.mp3";
  const fs::path svg = fs::path("Common") / "HinhHoc" / "Res" / "223.svg";
  const fs::path shape = fs::path("Common") / "HinhHoc" / "11.mp3";
  // A one-step template whole, cut after its fourth field, and with a word for its group.
  const std::string record = "Có <a> quả cam|x|y|z|s|quả|quả|1|0000|1";
  const std::string cut = "Có <a> quả cam|x|y|z";
  const std::string badNumber = "Có <a> quả cam|x|y|z|s|quả|quả|một|0000|1";
  const std::string chartRecord = "1|3|Số cây|4A+4B+4C|q1|q2|q3|cây|10|100";

  std::vector<std::string> caught;
  const DataErrorReporter before = SetDataErrorReporter([&caught](std::string_view m) { caught.emplace_back(m); });
  const auto reported = [&caught] {
    EXPECT_EQ(caught.size(), 1u);
    return caught.empty() ? std::string() : caught.back();
  };
  const struct {
    const char* what;
    std::function<std::string()> run;  // the message it shows
  } operations[] = {
      {"template records", [&] {
         DataSource().Init(files::AppPath() + std::string(templates::kOneStep), 1);
         return reported();
       }},
      {"chart records", [&] {
         std::vector<ChartRecord> records;
         ReadRecords10(files::AppPath() + std::string(templates::kCharts), records);
         return reported();
       }},
      // What a screen says when the templates gave it nothing to use.
      {"screen's template", [&] { return TemplateFileMessage(files::AppPath() + std::string(templates::kOneStep), 1); }},
      {"speech", [&] {
         SpeakText("hai");
         return reported();
       }},
      {"shape pictures", [&] {
         ExtractShapePictures();
         return reported();
       }},
  };
  enum Op { kRecords, kChart, kScreen, kSpeech, kShapes };
  enum class Make { Loop, Folder, FileAsFolder, Missing, Text, DiskFull, ReadOnlyFolder };
  const struct Case {
    Op op;
    Make make;
    fs::path at;           // the file the failure is made at, under the program folder
    std::string contents;  // for Make::Text
    std::string cause, sentence;
  } cases[] = {
      {kRecords, Make::Missing, contentQ, "", std::string(kNoFile), "Lỗi file ContentQ.gif. " + kReinstall},
      {kRecords, Make::Loop, contentQ, "", std::string(kLoop), "Lỗi file ContentQ.gif. " + kReinstall},
      {kRecords, Make::Folder, contentQ, "", std::string(kFolder), "Lỗi file ContentQ.gif. " + kReinstall},
      {kRecords, Make::Text, contentQ, record + "\r\n" + badNumber + "\r\n", "Bản ghi thứ 2 có trường không phải là số",
       "Lỗi file ContentQ.gif. " + kReinstall},
      {kChart, Make::Missing, chart, "", std::string(kNoFile), "Lỗi file TQChart.gif. " + kReinstall},
      {kChart, Make::FileAsFolder, chart, "", std::string(kNotFolder), "Lỗi file TQChart.gif. " + kReinstall},
      {kChart, Make::Text, chart, chartRecord + "\r\n1|3|Số cây", "Bản ghi thứ 2 có 3 trường, cần 10 trường",
       "ban ghi loi"},
      {kScreen, Make::Missing, contentQ, "", std::string(kNoFile), "Lỗi file ContentQ.gif. " + kReinstall},
      {kScreen, Make::Loop, contentQ, "", std::string(kLoop), "Lỗi file ContentQ.gif. " + kReinstall},
      {kScreen, Make::Text, contentQ, "\r\n", "Tệp rỗng, không có bản ghi nào", "Lỗi file ContentQ.gif. " + kReinstall},
      {kScreen, Make::Text, contentQ, cut, "Bản ghi thứ 1 có 4 trường, cần 10 trường", "Lỗi file ContentQ.gif. " + kReinstall},
      {kScreen, Make::Text, contentQ, record + "\r\n", "Không có bản ghi nào dùng được cho bài này",
       "Lỗi file ContentQ.gif. " + kReinstall},
      {kSpeech, Make::Missing, clip, "", std::string(kNoFile), kNoRight},
      {kSpeech, Make::Loop, clip, "", std::string(kLoop), kNoRight},
      {kSpeech, Make::Folder, clip, "", std::string(kFolder), kNoRight},
      {kSpeech, Make::Folder, speech, "", std::string(kFolder), kNoRight},
      {kSpeech, Make::Loop, speech, "", std::string(kLoop), kNoRight},
      {kSpeech, Make::FileAsFolder, speech, "", std::string(kNotFolder), kNoRight},
      {kSpeech, Make::DiskFull, speech, "", std::string(kFull), kNoRight},
      {kShapes, Make::Missing, svg, "", std::string(kNoFile), kNoRight},
      {kShapes, Make::Folder, svg, "", std::string(kFolder), kNoRight},
      {kShapes, Make::Loop, shape, "", std::string(kLoop), kNoRight},
      {kShapes, Make::Folder, shape, "", std::string(kFolder), kNoRight},
      {kShapes, Make::DiskFull, shape, "", std::string(kFull), kNoRight},
      {kShapes, Make::ReadOnlyFolder, shape, "", "Thư mục chỉ cho phép đọc, không thể ghi tệp vào thư mục này", kNoRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(operations[c.op].what) + " at " + c.at.string() + ", failure " +
                 std::to_string(static_cast<int>(c.make)));
    // A program folder whose files all work but the one the case breaks.
    const fs::path home = Scratch() / "data case";
    fs::remove_all(home);
    files::SetAppPath(home.string());
    SetSpeechFolderForTesting(home / "speech");
    for (const fs::path& folder : {contentQ.parent_path(), clip.parent_path(), svg.parent_path(), speech.parent_path()})
      fs::create_directories(home / folder);
    shelltest::WriteAll(home / contentQ, record + "\r\n");
    shelltest::WriteAll(home / chart, chartRecord + "\r\n");
    shelltest::WriteAll(home / clip, "HAI");
    shelltest::WriteAll(home / svg, "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'/>");
    const fs::path file = home / c.at;
    fs::remove_all(file);
    switch (c.make) {
      case Make::Loop: fs::create_symlink(file.filename(), file); break;
      case Make::Folder: fs::create_directories(file); break;
      case Make::FileAsFolder:
        // The file's folder is a plain file.
        fs::remove_all(file.parent_path());
        shelltest::WriteAll(file.parent_path(), "x");
        break;
      case Make::Missing: break;
      case Make::Text: shelltest::WriteAll(file, c.contents); break;
      case Make::DiskFull:
        files::SetWriteFaultForTesting([](files::WriteStep s) {
          errno = ENOSPC;
          return s == files::WriteStep::Writing;
        });
        break;
      case Make::ReadOnlyFolder: fs::permissions(file.parent_path(), fs::perms::owner_write, fs::perm_options::remove); break;
    }
    caught.clear();
    const std::string message = operations[c.op].run();
    files::SetWriteFaultForTesting(nullptr);
    if (c.make == Make::ReadOnlyFolder) fs::permissions(file.parent_path(), fs::perms::owner_write, fs::perm_options::add);
    ExpectFileMessage(message, file, c.cause, c.sentence);
  }
  SetDataErrorReporter(before);
  SetSpeechFolderForTesting({});
  gCurrentDataSet.clear();

  // As a screen shows it: the message window holds the file, the cause and the sentence whole.
  files::SetAppPath(ARDELUNE_APP_DIR);  // the window's pictures
  const fs::path missing = Scratch() / "Chương trình" / contentQ;
  bool shown = false;
  driver.ExpectModal("DialogCom", [&](ui::Form& f) {
    auto& window = static_cast<DialogCom&>(f);
    shown = true;
    ExpectFileMessage(window.LblMsg.Caption(), missing, kNoFolder, "Lỗi file ContentQ.gif. " + kReinstall);
    const auto lines = ui::WrapText(window.LblMsg.Font(), window.LblMsg.Caption(), window.LblMsg.Width());
    for (const std::string& line : lines) EXPECT_LE(ui::TextWidthTwips(window.LblMsg.Font(), line), window.LblMsg.Width());
    EXPECT_GE(window.LblMsg.Height(), static_cast<int>(lines.size()) * ui::TextHeightTwips(window.LblMsg.Font()));
    EXPECT_LE(window.LblMsg.Top() + window.LblMsg.Height(), window.cmdCo.Top());
    EXPECT_TRUE(render::WriteFormPng(window, (Scratch() / "template_message.png").string(), 1));
    driver.Click(f, "cmdCo");
  });
  ShowTemplateFileMessage(missing.string(), 1);
  EXPECT_TRUE(shown);
}


// A path is shown whole while it fits the window's lines, broken after a "/" where it is wider
// than one; only a path that would take more lines than a message gives it is cut in its middle,
// keeping its beginning and its file name.
TEST(FileNames, APathIsCutInItsMiddleOnlyWhenItDoesNotFit) {
  const ui::FontSpec window = MessageWindowFont();
  const std::string shortPath = "/home/giaovien/Ardelune.ini";  // 27 characters
  ASSERT_EQ(shortPath.size(), 27u);
  const std::string wide = "/home/giaovien/Bài giảng lớp 4A/Phân số.math";
  std::string endless = "/srv";
  for (int i = 0; i < 20; ++i) endless += "/thư mục số " + std::to_string(i);
  endless += "/Bài 1.math";
  const struct {
    std::string path;
    ui::FontSpec font;
    int width;
    bool whole;
  } cases[] = {
      {shortPath, window, kMessageWindowTextWidth, true},
      {"/home/WWWWWWWW/ARDELUNE.INI", window, kMessageWindowTextWidth, true},
      {shortPath, ui::MessageBoxFont(), ui::kMessageBoxTextWidth, true},
      {wide, window, kMessageWindowTextWidth, true},
      {wide, ui::MessageBoxFont(), ui::kMessageBoxTextWidth, true},
      {endless, window, kMessageWindowTextWidth, false},
      {endless, ui::MessageBoxFont(), ui::kMessageBoxTextWidth, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " in " + std::to_string(c.width));
    const std::string lead = FileMessageLead(c.path, "Không tìm thấy tệp", c.font, c.width);
    const std::vector<std::string> lines = ui::WrapText(c.font, lead, c.width);
    for (const std::string& line : lines) EXPECT_LE(ui::TextWidthTwips(c.font, line), c.width) << line;
    const std::string shown = lead.substr(std::string("Tệp “").size(), lead.find("”: ") - std::string("Tệp “").size());
    if (c.whole) {
      EXPECT_EQ(shown, c.path);
    } else {
      EXPECT_TRUE(ShowsPath(shown, c.path)) << shown;
      EXPECT_NE(shown.find("…"), std::string::npos);
      EXPECT_NE(shown.find("/Bài 1.math"), std::string::npos) << shown;
      EXPECT_EQ(shown.rfind("/srv/thư mục số 0", 0), 0u) << shown;
    }
  }
}

// A long message makes the message window taller, and every line of it stands on the window's
// panel, none below it on the outline's colour.
TEST_F(FileMessages, TheMessageWindowShowsEveryLineOfALongMessage) {
  const std::string message =
      FileMessageLead("/srv/Ardelune/Các bài giảng/Ardelune.ini", "Tệp không đúng định dạng", MessageWindowFont(),
                      kMessageWindowTextWidth) +
      "\nKhông giữ lại được bản sao của tệp (Thư mục chỉ cho phép đọc, không thể ghi tệp vào thư mục này), nên "
      "tệp không bị ghi đè; chương trình dùng các thông số ban đầu nhưng không lưu được.";
  const int lines = static_cast<int>(ui::WrapText(MessageWindowFont(), message, kMessageWindowTextWidth).size());
  ASSERT_GE(lines, 7);
  bool shown = false;
  driver.ExpectModal("DialogCom", [&](ui::Form& f) {
    auto& window = static_cast<DialogCom&>(f);
    shown = true;
    EXPECT_EQ(window.LblMsg.Caption(), message);
    const std::string png = (Scratch() / "long_message.png").string();
    EXPECT_TRUE(render::WriteFormPng(window, png, 1)) << png;
    SDL_Surface* s = render::RenderForm(window, 1);
    ASSERT_TRUE(s);
    auto pixel = [s](int x, int y) {
      return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFFu;
    };
    constexpr uint32_t kPanel = 0xFFF8E7u, kOutline = 0x2B2D42u;
    const int lineHeight = ui::TextHeightTwips(MessageWindowFont()) / 15;
    const int left = window.LblMsg.Left() / 15, width = window.LblMsg.Width() / 15;
    // Each line's band lies on the panel: most of its pixels are the panel's colour.
    for (int line = 0; line < lines; ++line) {
      const int top = window.LblMsg.Top() / 15 + line * lineHeight;
      int panel = 0, all = 0;
      for (int y = top; y < top + lineHeight; ++y)
        for (int x = left; x < left + width; ++x, ++all) panel += pixel(x, y) == kPanel;
      EXPECT_GT(panel * 2, all) << "line " << line + 1 << " of " << lines;
    }
    EXPECT_LE(window.LblMsg.Top() + window.LblMsg.Height(), window.cmdCo.Top());
    EXPECT_EQ(pixel(window.cmdCo.Left() / 15 - 10, window.cmdCo.Top() / 15 + 5), kPanel);
    // The panel's outline goes round the taller window: its sides and its rounded foot.
    const int h = s->h;
    EXPECT_EQ(pixel(1, h / 2), kOutline);
    EXPECT_EQ(pixel(s->w - 2, h / 2), kOutline);
    EXPECT_EQ(pixel(200, h - 2), kOutline);
    EXPECT_EQ(pixel(200, h - 10), kPanel);
    EXPECT_EQ(pixel(6, h - 6), kOutline);  // the corner is round, not square
    SDL_FreeSurface(s);
    driver.Click(f, "cmdCo");
  });
  ShowMessageWindow(message);
  EXPECT_TRUE(shown);

  // A message box about a lesson deep in folders: the path goes on over the lines it needs.
  std::string deep = "/home/giaovien";
  for (int i = 1; i <= 8; ++i) deep += "/Bài giảng học kỳ " + std::to_string(i);
  auto box = std::make_shared<ui::MsgBoxForm>(FileMessage(deep + "/Phân số.math", "Không tìm thấy thư mục"), ui::vbOKOnly,
                                              "Ardelune");
  box->Show();
  EXPECT_TRUE(render::WriteFormPng(*box, (Scratch() / "deep_path_box.png").string(), 1));
  EXPECT_EQ(box->Prompt().find("…"), std::string::npos);
  const auto boxLines = ui::WrapText(box->lblPrompt.Font(), box->Prompt(), box->lblPrompt.Width());
  EXPECT_GE(boxLines.size(), 2u);
  for (const std::string& line : boxLines)
    EXPECT_LE(ui::TextWidthTwips(box->lblPrompt.Font(), line), box->lblPrompt.Width()) << line;
  EXPECT_EQ(box->lblPrompt.Height(), static_cast<int>(boxLines.size()) * ui::TextHeightTwips(box->lblPrompt.Font()));
  box->Unload();
}

}  // namespace
}  // namespace ard
