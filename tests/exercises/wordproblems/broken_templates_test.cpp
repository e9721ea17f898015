// A template file that holds nothing a problem needs is a damaged installation: each screen says
// so once and the activity goes back to the lesson, without indexing an empty list or ending the
// program.
#include "tests/exercises/wordproblems/wordproblems_support.h"

#include <filesystem>
#include <fstream>

#include "exercises/wordproblems/WordStories.h"
#include "platform/files/Paths.h"
#include "platform/ui/Label.h"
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
  struct Case {
    const char* window;
    const char* subCode;
    std::string message;
  };
  const Case cases[] = {
      {"frmTQType1_General", "FTQ1_3200", std::string(wordproblems::kOneStepBroken)},
      {"frmTQType1_General2", "FTQ2_3201", std::string(wordproblems::kTwoStepBroken)},
      {"frmTQType1_HS", "1250", std::string(wordproblems::kObjectsBroken)},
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
