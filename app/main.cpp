#include <memory>
#include <string>

#include "app/BindProgram.h"
#include "app/Faults.h"
#include "platform/render/Window.h"
#include "platform/ui/App.h"
#include "shell/frmStart.h"

int main(int argc, char** argv) {
  ard::InstallFaultHandling();
  ard::ui::App& app = ard::ui::App::Get();
  app.SetTitle("Ardelune");
  // The command line is one text: the path of a lesson to open, blanks and all.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
  ard::SetCommandLine(commandLine);
  ard::BindProgram();
  // The program's window plays the work area; without a display there is none, and nothing
  // to show or say.
  ard::render::Window window;
  if (!window.Open()) return ard::EndStatus();
  window.SetStopCheck(&ard::StopAsked);
  app.SetEventSource(&window);
  auto start = std::make_shared<ard::frmStart>();
  start->Show();
  app.Run();
  return ard::EndStatus();
}
