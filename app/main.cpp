#include <cstdlib>
#include <memory>
#include <string>

#include "app/BindProgram.h"
#include "app/Faults.h"
#include "platform/render/Window.h"
#include "platform/ui/App.h"
#include "shell/frmStart.h"
#include "shell/services/Program.h"

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The window could not open: why, as the user is told.
void EndWithoutWindow(const ard::render::Window& window) {
  using Failure = ard::render::Window::OpenFailure;
  const std::string display = Variable("DISPLAY");
  // The video library's own words, where it gave them.
  std::string sdl = window.OpenFailureText().empty() ? "" : " (SDL: " + window.OpenFailureText() + ")";
  switch (window.LastOpenFailure()) {
    case Failure::Headless:
      // Asked for by name; else the video library fell back on it, finding no display.
      if (!Variable("SDL_VIDEODRIVER").empty()) {
        ard::EndProgram(ard::ProgramEnd::NoDisplay, "trình điều khiển màn hình “" + window.OpenFailureText() +
                                                        "” (SDL_VIDEODRIVER) không có màn hình để hiện cửa sổ.");
        return;
      }
      sdl.clear();  // its name, which tells nothing here
      break;
    case Failure::NoWindow:
      ard::EndProgram(ard::ProgramEnd::NoWindow, "không tạo được cửa sổ của chương trình trên màn hình “" + display +
                                                     "”" + sdl + ".");
      return;
    case Failure::NoFailure:
    case Failure::NoVideo:
      break;
  }
  if (display.empty() && Variable("WAYLAND_DISPLAY").empty())
    ard::EndProgram(ard::ProgramEnd::NoDisplay,
                    "không có màn hình để mở cửa sổ: biến DISPLAY chưa được đặt (chương trình cần một màn hình X, "
                    "không chạy được qua ssh không chuyển tiếp X hay từ một dịch vụ).");
  else
    ard::EndProgram(ard::ProgramEnd::NoDisplay, "không kết nối được với màn hình “" + display + "”" + sdl + ".");
}

}  // namespace

int main(int argc, char** argv) {
  ard::InstallFaultHandling();
  ard::ui::App& app = ard::ui::App::Get();
  app.SetTitle("Ardelune");
  // The command line is one text: the path of a lesson to open, blanks and all.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
  ard::SetCommandLine(commandLine);
  ard::BindProgram();
  // The program's window plays the work area; without a display there is none.
  ard::render::Window window;
  if (!window.Open()) {
    EndWithoutWindow(window);
    return ard::EndStatus();
  }
  window.SetStopCheck(&ard::StopAsked);
  app.SetEventSource(&window);
  auto start = std::make_shared<ard::frmStart>();
  start->Show();
  app.Run();
  return ard::EndStatus();
}
