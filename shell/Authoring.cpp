#include "shell/Authoring.h"

#include <memory>

#include "shell/frmOption.h"
#include "shell/lessons/ActionList.h"
#include "shell/lessons/frmEditMathFile.h"
#include "shell/lessons/frmMainBaiGiang.h"
#include "shell/lessons/frmNewMathFile.h"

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
