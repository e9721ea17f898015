// The authoring windows as a teacher sees them, rendered without a display.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>

#include "platform/render/Png.h"
#include "platform/testing/Gtest.h"
#include "platform/text/Strings.h"
#include "shell/frmOption.h"
#include "shell/lessons/ActionList.h"
#include "shell/lessons/NhapActionList.h"
#include "shell/lessons/frmAddEditActions.h"
#include "shell/lessons/frmChonThuMuc.h"
#include "shell/lessons/frmEditMathFile.h"
#include "shell/lessons/frmNewMathFile.h"
#include "shell_support.h"

namespace ard {
namespace {

class AuthoringRender : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetActionList();
    ResetPickerState();
    ReadActionList(files::AppPath() + "\\Common\\Data\\FullAction.act");
  }
  std::string Png(const std::string& name) {
    std::filesystem::create_directories(ARDELUNE_TEST_TMP);
    return (std::filesystem::path(ARDELUNE_TEST_TMP) / name).string();
  }
  // Distinct colours in the picture: a blank or failed render has only one or two.
  static int Colours(const ui::Form& form) {
    SDL_Surface* s = render::RenderForm(form);
    if (!s) return 0;
    std::vector<uint32_t> seen;
    const auto* px = static_cast<const uint32_t*>(s->pixels);
    for (int y = 0; y < s->h; y += 3)
      for (int x = 0; x < s->w; x += 3) {
        const uint32_t v = px[y * (s->pitch / 4) + x];
        if (std::find(seen.begin(), seen.end(), v) == seen.end() && seen.size() < 64) seen.push_back(v);
      }
    SDL_FreeSurface(s);
    return static_cast<int>(seen.size());
  }
  testing::TestDriver driver;
};

TEST_F(AuthoringRender, ThePickerShowsTheRealCatalogue) {
  ASSERT_GT(gActionList.size(), 1000u);
  gPicker.PickerAddMode = true;
  auto picker = std::make_shared<frmAddEditActions>();
  picker->Show();
  // Open the way to a grade-2 lesson and choose one of its activities.
  ui::TreeView& tree = picker->TreeView1;
  ASSERT_GE(tree.NodeCount(), 1500);
  ui::TreeNode* group = tree.FindNode("root2");
  ASSERT_NE(group, nullptr);
  group->SetExpanded(true);
  ui::TreeNode* grade = tree.FindNode("root22");
  ASSERT_NE(grade, nullptr);
  grade->SetExpanded(true);
  ASSERT_GT(grade->ChildCount(), 0);
  ui::TreeNode* lesson = grade->Children().front();
  lesson->SetExpanded(true);
  ASSERT_GT(lesson->ChildCount(), 0);
  ui::TreeNode& activity = *lesson->Children().front();
  activity.SetSelected(true);
  tree.NodeClick(tree.Index(), activity);
  EXPECT_TRUE(picker->cmdChon.Enabled());
  EXPECT_FALSE(picker->txtTenBaiHoc.Text().empty());
  EXPECT_EQ(group->Image(), 8);  // the open group's picture
  ASSERT_TRUE(render::WriteFormPng(*picker, Png("picker.png")));
  EXPECT_GT(Colours(*picker), 12);

  // The class filter with term nodes.
  picker->chkCheck[1].SetValue(1);
  picker->chkCheck[2].SetValue(1);
  ASSERT_NE(tree.FindNode("r1"), nullptr);
  tree.FindNode("r1")->SetExpanded(true);
  ASSERT_TRUE(render::WriteFormPng(*picker, Png("picker_class_filter.png")));
}

TEST_F(AuthoringRender, TheOtherWindows) {
  gLesson.CurrentLesson.LessonName = "Phép cộng có nhớ";
  gLesson.CurrentLesson.Description = "Luyện tập cộng có nhớ trong phạm vi 100";
  LessonActivity a;
  a.ActionListId = "P2112";
  a.Name = "Cộng có nhớ, số thứ nhất tận cùng là 9";
  a.ActionCode = "2105c9";
  a.Class = 2;
  a.Minutes = 10;
  gLesson.CurrentLesson.Activities.insert(gLesson.CurrentLesson.Activities.begin(), a);
  a.ActionListId = "P2116";
  a.Name = "Trừ có nhớ trong phạm vi 100";
  a.Kind = 1;
  gLesson.CurrentLesson.Activities.insert(gLesson.CurrentLesson.Activities.begin() + 1, a);

  auto editor = std::make_shared<frmEditMathFile>();
  editor->Show();
  ASSERT_TRUE(render::WriteFormPng(*editor, Png("editor.png")));
  EXPECT_GT(Colours(*editor), 12);
  editor->Unload();

  auto dialog = std::make_shared<frmNewMathFile>();
  dialog->Show();
  dialog->txtTenBaiHoc.SetText("Bài 1");
  dialog->chkUsePassword.SetValue(1);
  ASSERT_TRUE(render::WriteFormPng(*dialog, Png("new_lesson.png")));
  EXPECT_GT(Colours(*dialog), 6);
  auto chooser = std::make_shared<frmChonThuMuc>(dialog.get());
  chooser->Show();
  ASSERT_TRUE(render::WriteFormPng(*chooser, Png("folder_chooser.png")));
  EXPECT_GT(Colours(*chooser), 6);
  chooser->Unload();
  dialog->Unload();

  auto info = std::make_shared<frmEditMathFile2>();
  info->Show();
  ASSERT_TRUE(render::WriteFormPng(*info, Png("lesson_information.png")));
  EXPECT_GT(Colours(*info), 6);
  info->Unload();

  // The options dialog reads and writes the settings file of the program folder: it gets a folder
  // of its own with the two tick pictures.
  const auto ticks = Scratch() / "Common" / "Anh";
  std::filesystem::create_directories(ticks);
  for (const char* name : {"Tick1.svg", "Tick2.svg"})
    std::filesystem::copy_file(files::AppFile(std::string("\\Common\\Anh\\") + name), ticks / name);
  files::SetAppPath(Scratch().string());
  auto options = std::make_shared<frmOption>();
  options->Show();
  ASSERT_TRUE(render::WriteFormPng(*options, Png("options.png")));
  EXPECT_GT(Colours(*options), 6);
  options->Unload();
  files::SetAppPath(ARDELUNE_APP_DIR);

  auto lists = std::make_shared<NhapActionList>();
  lists->Show();
  lists->OpenListFile(files::AppPath() + "\\Common\\Data\\FullAction.act");
  ASSERT_TRUE(render::WriteFormPng(*lists, Png("action_list_editor.png")));
  EXPECT_GT(Colours(*lists), 6);
}

}  // namespace
}  // namespace ard
