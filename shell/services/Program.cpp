/*
 * Keeps the program's command line in one shared text and ends the program by asking the UI
 * application to quit.
 */
#include "shell/services/Program.h"

#include "platform/files/Paths.h"
#include "platform/ui/App.h"
#include "platform/ui/Form.h"
#include "state/AppState.h"

namespace ard {

namespace {
std::string& CommandLineText() {
  static std::string text;
  return text;
}
}  // namespace

void EndProgram() { ui::App::Get().RequestQuit(); }

void EndProgram(ProgramEnd cause, std::string_view line) {
  // Status 0 means no cause is stored yet: after DisplayLost stores 4, a later ProgramFault leaves
  // it at 4.
  if (gProgramEnd.Status == 0) gProgramEnd = {static_cast<int>(cause), std::string(line)};
  EndProgram();
}

void UnloadStartWindow() {
  for (ui::Form* f : ui::App::Get().Forms())
    if (files::FoldCase(f->Name()) == "frmstart") {
      f->Unload();
      return;
    }
}

void SetCommandLine(std::string_view text) { CommandLineText() = text; }
const std::string& CommandLine() { return CommandLineText(); }

}  // namespace ard
