// A template file that holds nothing a problem needs is a damaged installation: each screen says
// so once and the activity goes back to the lesson, without indexing an empty list or ending the
// program.
#include "tests/exercises/wordproblems/wordproblems_support.h"

#include <filesystem>
#include <fstream>

#include "exercises/wordproblems/WordStories.h"
#include "platform/files/Paths.h"
#include "platform/ui/Label.h"
#include "shell/services/DialogCom.h"
#include "shell/services/FileErrors.h"
#include "state/DispatchState.h"

namespace ard::wordtest {
namespace {

TEST_F(WordTest, EmptyTemplateFilesGiveTheirMessageAndReturnToTheLesson) {
  // A program folder whose template files are there but empty.
  const std::filesystem::path folder = std::filesystem::path(ARDELUNE_TEST_TMP) / "broken";
  std::filesystem::create_directories(folder / "Common" / "AnhDem" / "50x50");
  for (const char* file : {"ContentQ.gif", "ListTD.gif", "debaitd2.gif"})
    std::ofstream(folder / "Common" / "AnhDem" / "50x50" / file) << "\r\n";
  files::SetAppPath(folder.string());
  const auto empty = [&](const char* file) {
    return FileMessageLead((folder / "Common" / "AnhDem" / "50x50" / file).string(), "Tệp rỗng, không có bản ghi nào",
                           MessageWindowFont(), kMessageWindowTextWidth) + "\n";
  };
  struct Case {
    const char* window;
    const char* subCode;
    std::string message;
  };
  const Case cases[] = {
      {"frmTQType1_General", "FTQ1_3200", empty("ContentQ.gif") + "Lỗi file ContentQ.gif. Bạn hãy gỡ chương trình đi rồi cài lại."},
      {"frmTQType1_General2", "FTQ2_3201",
       empty("debaitd2.gif") + "Du lieu da bi loi, ban co the cho dia vao cai dat lai de sua chua loi nay!"},
      {"frmTQType1_HS", "1250", empty("ListTD.gif") + "Lỗi file ListTD.gif. Bạn hãy gỡ chương trình đi rồi cài lại."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = c.subCode;
    gDispatch.StayInForm = true;
    std::vector<std::string> messages;
    driver.ExpectModal("DialogCom", [&](ui::Form& d) {
      const ui::Label* text = d.Find<ui::Label>("LblMsg");
      messages.push_back(text ? text->Caption() : "");
      driver.Click(d, "cmdCo");
    });
    EXPECT_TRUE(OpenScreen(c.window));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], c.message);
    EXPECT_FALSE(gDispatch.StayInForm);
    EXPECT_TRUE(ui::App::Get().Forms().empty()) << "the screen closed, nothing else is left";
  }
}

}  // namespace
}  // namespace ard::wordtest
