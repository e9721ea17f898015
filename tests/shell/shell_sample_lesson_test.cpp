// The lesson shipped with the program: every row is an activity of the catalogue under the
// catalogue's own name, played on a screen the program has, and the editor's Edit opens each.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/BindProgram.h"
#include "dispatch/ActionTable.h"
#include "dispatch/ScreenRegistry.h"
#include "platform/files/Files.h"
#include "platform/testing/Gtest.h"
#include "platform/text/Strings.h"
#include "shell/lessons/ActionList.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/frmAddEditActions.h"
#include "shell/lessons/frmEditMathFile.h"
#include "shell_support.h"

namespace ard {
namespace {

class SampleLesson : public shelltest::ShellTest {
 protected:
  testing::TestDriver driver;
};

TEST_F(SampleLesson, EveryRowIsACatalogueActivityThatEditOpens) {
  BindProgram();
  ResetActionList();
  ResetPickerState();
  ASSERT_TRUE(ReadActionList(files::AppPath() + "\\Common\\Data\\FullAction.act"));
  // A copy: the editor writes the lesson it works on.
  const std::filesystem::path copy = Scratch() / "Bai mau.math";
  std::filesystem::copy_file(std::filesystem::path(ARDELUNE_SOURCE_DIR) / "data/Common/Maths/Bai mau.math", copy);
  ASSERT_TRUE(ReadLessonFile(copy.string()));
  ASSERT_EQ(gLesson.AccessMode, 1);
  gLesson.LessonPath = copy.string();
  // A reference to the global lesson, not a copy, so the comparisons after each Edit see the
  // lesson as the editor has left it.
  const LessonFile& lesson = gLesson.CurrentLesson;
  ASSERT_GE(lesson.ActivityCount(), 3);

  for (int i = 0; i < lesson.ActivityCount(); ++i) {
    const LessonActivity& a = lesson.Activities[static_cast<size_t>(i)];
    SCOPED_TRACE(a.ActionListId);
    const ActionListEntry* entry = nullptr;
    // The search starts at element 1 and stops at the first match. IDs are compared trimmed and
    // with case folded, so "a12 " would match "A12".
    for (size_t k = 1; k < gActionList.size() && !entry; ++k)
      if (files::FoldCase(text::Trim(gActionList[k].ID)) == files::FoldCase(text::Trim(a.ActionListId))) entry = &gActionList[k];
    ASSERT_NE(entry, nullptr) << "not in the catalogue";
    EXPECT_EQ(text::Trim(a.Name), text::Trim(entry->Name));
    EXPECT_EQ(text::Trim(a.ActionCode), text::Trim(entry->ActionID));
    EXPECT_EQ(a.Class, entry->Class);
    EXPECT_FALSE(text::Trim(a.Description).empty());
    const ActionRow* row = FindAction(text::Trim(a.ActionCode));
    ASSERT_NE(row, nullptr);
    // Only a launch of kind Single needs an opener for its target; a row of another kind passes
    // without one.
    EXPECT_TRUE(row->kind != LaunchKind::Single || HasScreenOpener(row->target)) << row->target << " is not built";
  }

  auto editor = std::make_shared<frmEditMathFile>();
  editor->Show();
  for (int i = 0; i < lesson.ActivityCount(); ++i) {
    SCOPED_TRACE(i);
    gPicker.EditorIndex = static_cast<int16_t>(i);
    std::string shown;
    // The step is queued before the command that opens the dialog. It copies the name out before
    // unloading the form, so the text can be compared after Command returns.
    driver.ExpectModal("frmAddEditActions", [&](ui::Form& f) {
      shown = static_cast<frmAddEditActions&>(f).txtTenBaiHoc.Text();
      f.Unload();
    });
    editor->Command(2);
    // A step still pending would mean that Edit never opened the dialog for this row.
    EXPECT_EQ(driver.PendingSteps(), 0u);
    EXPECT_EQ(text::Trim(shown), text::Trim(lesson.Activities[static_cast<size_t>(i)].Name));
  }
  // Checked once after the loop, so a message raised for any of the rows fails the test.
  EXPECT_TRUE(driver.MessageBoxes().empty());
  editor->Unload();
}

}  // namespace
}  // namespace ard
