#include "shell/EmptyExerciseForm.h"

#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "shell/lessons/ActionList.h"
#include "shell/services/Layout.h"
#include "state/DispatchState.h"

namespace ard {

namespace {
// The activity's name in the catalogue: the loaded action list, else the program's own list; the
// action code itself when neither holds it.
std::string CatalogueName(const std::string& actionCode) {
  auto find = [&](const std::vector<ActionListEntry>& list) -> std::string {
    for (size_t i = 1; i < list.size(); ++i)
      if (list[i].Type != 0 && list[i].ActionID == actionCode) return text::Trim(list[i].Name);
    return {};
  };
  if (actionCode.empty()) return {};
  std::string name = find(gActionList);
  if (name.empty()) {
    if (auto bytes = files::ReadFile(files::Resolve(CommonPath("Data\\FullAction.act")), kMaxActionListBytes))
      name = find(DecodeActionList(*bytes));
  }
  return name;
}

FrameConfig EmptyFrameConfig() {
  FrameConfig config;
  config.background = 0;
  return config;
}
}  // namespace

EmptyExerciseForm::EmptyExerciseForm(std::string_view windowName)
    : ExerciseForm(std::string(windowName), EmptyFrameConfig()) {
  using namespace movie::palette;
  const std::string name = CatalogueName(gDispatch.CurrentAction);
  lblName.SetCaption((name.empty() ? "Bài tập" : name) + "\nBài tập này đang được xây dựng.");
  lblName.SetAlignment(ui::kAlignCenter);
  lblName.SetBackStyle(0);
  lblName.SetForeColor(kInk);
  lblName.SetFontSize(16);
  lblName.SetFontBold(true);
  lblName.SetWordWrap(true);
  lblName.Move(1500, 3300, 9000, 1200);
  swfdayso.SetVisible(false);
}

void EmptyExerciseForm::ButtonPress(int index) {
  if (index == 3) return;  // no problem, so no hint to pay for
  ExerciseForm::ButtonPress(index);
}

void OpenEmptyExerciseFrame(std::string_view windowName) {
  auto screen = std::make_shared<EmptyExerciseForm>(windowName);
  screen->ShowModal();
}

}  // namespace ard
