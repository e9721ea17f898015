#include "shell/Authoring.h"

#include <memory>

#include "shell/ActionList.h"
#include "shell/frmEditMathFile.h"
#include "shell/frmMainBaiGiang.h"
#include "shell/frmNewMathFile.h"
#include "shell/frmOption.h"

namespace ard {

void BindAuthoringWindows() {
  MainWindowHost host;
  host.NewLesson = [] {
    std::make_shared<frmNewMathFile>()->ShowModal();
    return gNewLesson.NewLessonDone;
  };
  host.EditLesson = [] { std::make_shared<frmEditMathFile>()->ShowModal(); };
  host.ShowOptions = [] { std::make_shared<frmOption>()->ShowModal(); };
  host.ReadActionList = [](const std::string& path) { ReadActionList(path); };
  SetMainWindowHost(std::move(host));
}

}  // namespace ard
