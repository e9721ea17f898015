#include "app/Faults.h"

#include <SDL2/SDL.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "platform/render/Window.h"
#include "platform/system/FaultLog.h"
#include "platform/ui/App.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/HandlerFaults.h"
#include "shell/services/Program.h"
#include "state/AppState.h"
#include "state/DispatchState.h"

namespace ard {

namespace {

// A handler that fails on every tick of a timer would fill the log: the first ones tell enough.
constexpr int kMaxHandlerFaultLines = 50;

// Every signal that comes from outside (another process, a timer, a resource limit) and whose
// default would end the program without a word, the real-time ones apart.
constexpr int kStopSignals[] = {SIGTERM, SIGINT,    SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                                SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGPWR};

volatile sig_atomic_t g_stopSignal = 0;
bool g_stopTraced = false;
bool g_mainEnded = false;

// The window and action of the last pump, for the lines written from a signal handler, which
// may touch nothing that the interrupted code could be changing.
char g_snapshot[512] = "window=- | action=-";

const char* SignalName(int sig) {
  switch (sig) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    case SIGUSR1: return "SIGUSR1";
    case SIGUSR2: return "SIGUSR2";
    case SIGALRM: return "SIGALRM";
    case SIGVTALRM: return "SIGVTALRM";
    case SIGPROF: return "SIGPROF";
    case SIGXCPU: return "SIGXCPU";
    case SIGXFSZ: return "SIGXFSZ";
    case SIGPOLL: return "SIGPOLL";
    case SIGPWR: return "SIGPWR";
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "a signal";
  }
}

void Trace(std::string_view what, std::string_view where, std::string_view context) {
  const std::string line = std::string(what) + " | where=" + std::string(where) + " | " + std::string(context);
  sys::AppendFaultLine(line);
  std::fprintf(stderr, "ardelune: %s\n", line.c_str());
}

void Trace(std::string_view what, std::string_view where) { Trace(what, where, FaultContext()); }

// An end the user did not ask for: the log's line, and the user's one line on stderr that names
// the cause in the program's language.
void TraceEnd(std::string_view what, std::string_view where, std::string_view context, std::string_view cause) {
  sys::AppendFaultLine(std::string(what) + " | where=" + std::string(where) + " | " + std::string(context));
  std::fprintf(stderr, "Ardelune: %.*s\n", static_cast<int>(cause.size()), cause.data());
  std::fflush(stderr);
}

// Async-signal-safe: fixed buffers, strlen, memcpy and write only. `cause` goes before the
// signal's name on stderr, `after` behind it.
void TraceFromSignal(const char* what, int sig, const char* cause, const char* after) {
  char line[1024];
  size_t n = 0;
  auto put = [&](const char* s) {
    const size_t len = std::strlen(s);
    const size_t room = sizeof line - 1 - n;
    const size_t take = len < room ? len : room;
    std::memcpy(line + n, s, take);
    n += take;
  };
  put(what);
  put(" ");
  put(SignalName(sig));
  put(" | where=signal handler | ");
  put(g_snapshot);
  sys::AppendFaultLine(std::string_view(line, n));
  n = 0;
  put("Ardelune: ");
  put(cause);
  put(SignalName(sig));
  put(after);
  line[n++] = '\n';
  (void)!::write(STDERR_FILENO, line, n);
}

void OnStopSignal(int sig) {
  if (g_stopSignal == 0) {
    g_stopSignal = sig;  // the event loop ends the program at its next turn
    return;
  }
  // Asked again while the first request waits for a program that does not come back to its loop.
  TraceFromSignal("ended at once by a second", sig, "chương trình dừng ngay vì nhận tín hiệu ", " lần thứ hai.");
  ::_exit(static_cast<int>(ProgramEnd::StoppedBySignal) + sig);
}

void OnFatalSignal(int sig) {
  TraceFromSignal("crashed with", sig, "chương trình gặp lỗi nghiêm trọng (tín hiệu ", ") và phải dừng.");
  // The handler was reset on entry: the signal raised again ends the process as it would have.
  ::raise(sig);
}

// Ends the process at once with the status, what stdio holds written out first.
[[noreturn]] void EndNow(ProgramEnd status) {
  std::fflush(nullptr);
  ::_exit(static_cast<int>(status));
}

void OnTerminate() {
  const std::exception_ptr error = std::current_exception();
  const std::string text = ui::ExceptionText(error);
  bool outOfMemory = false;
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  } catch (...) {
  }
  TraceEnd("ended by an exception that no handler caught: " + text, "outside the event handlers", FaultContext(),
           outOfMemory ? "chương trình dừng vì hết bộ nhớ."
                       : "chương trình dừng vì một lỗi không được xử lý (" + text + ").");
  EndNow(outOfMemory ? ProgramEnd::OutOfMemory : ProgramEnd::ProgramFault);
}

void OnExit() {
  // The windows may be gone already (exit() destroys what was made after this was installed):
  // the context is the one of the last pump. The status the library gave is not the user's
  // end: whatever it was, the program's own for this end replaces it.
  if (g_mainEnded) return;
  TraceEnd("ended by a call to exit() from inside a library", "outside the event loop", g_snapshot,
           "một thư viện đã kết thúc chương trình (bằng lệnh exit).");
  EndNow(ProgramEnd::LibraryExit);
}

void OnDisplayLost(const char* display) {
  // Called from inside the X library: the context is the one of the last pump.
  TraceEnd(std::string("lost the connection to the display ") + display, "the X library", g_snapshot,
           std::string("mất kết nối với màn hình X “") + display + "”, chương trình dừng.");
  EndNow(ProgramEnd::DisplayLost);
}

void Catch(int sig, void (*handler)(int), int flags, bool onlyOverDefault) {
  struct sigaction old {};
  if (onlyOverDefault && (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL)) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  ::sigaction(sig, &action, nullptr);
}

void RefreshSnapshot() {
  const std::string now = FaultContext();
  if (now.size() < sizeof g_snapshot && std::strcmp(now.c_str(), g_snapshot) != 0) {
    g_snapshot[0] = '\0';  // a signal landing mid-copy reads a short text, never a broken one
    std::memcpy(g_snapshot + 1, now.c_str() + 1, now.size());
    g_snapshot[0] = now[0];
  }
}

}  // namespace

std::string FaultContext() {
  const ui::App& app = ui::App::Get();
  const ui::Form* window = app.ModalForm();
  if (!window) window = app.ActiveForm();
  if (!window)
    for (const ui::Form* f : app.Forms())
      if (f->Loaded() && f->Visible()) window = f;
  const std::string& action = gDispatch.CurrentAction;
  return "window=" + (window ? window->Name() : std::string("-")) + " | action=" + (action.empty() ? "-" : action);
}

bool TraceHandlerFault(ui::Control& where, std::exception_ptr error) {
  static int traced = 0;
  if (traced <= kMaxHandlerFaultLines) {
    std::string place = where.Name();
    if (where.Index() >= 0) place += "(" + std::to_string(where.Index()) + ")";
    if (const ui::Form* form = where.ParentForm(); form && static_cast<const ui::Control*>(form) != &where)
      place = form->Name() + "." + place;
    Trace(traced < kMaxHandlerFaultLines ? "an event handler failed, the program goes on: " + ui::ExceptionText(error)
                                         : std::string("more event handlers failed; they are not traced"),
          place);
  }
  ++traced;
  return true;
}

bool StopAsked() {
  RefreshSnapshot();
  const int sig = g_stopSignal;
  if (sig == 0) return false;
  if (!g_stopTraced) {
    g_stopTraced = true;
    TraceEnd(std::string("stopped from outside by ") + SignalName(sig), "the event loop", FaultContext(),
             std::string("chương trình dừng vì nhận tín hiệu ") + SignalName(sig) + " từ bên ngoài.");
  }
  return true;
}

int EndStatus() {
  g_mainEnded = true;
  if (StopAsked()) return static_cast<int>(ProgramEnd::StoppedBySignal) + g_stopSignal;
  const ProgramEndState& end = gProgramEnd;
  if (end.Status != 0)
    TraceEnd("ended with status " + std::to_string(end.Status) + ": " + end.Line, "main", FaultContext(), end.Line);
  return end.Status;
}

void InstallFaultHandling() {
  sys::SetFaultLog(sys::FaultLogPath("Ardelune"));
  // SDL would turn SIGTERM and SIGINT into a quit event, the same as the user closing the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  ::signal(SIGPIPE, SIG_IGN);
  for (int sig : kStopSignals) Catch(sig, &OnStopSignal, 0, false);
  // The sanitizers keep the handlers they installed, and report the crash themselves.
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) Catch(sig, &OnFatalSignal, SA_RESETHAND, true);
  render::Window::SetDisplayLostHandler(&OnDisplayLost);
  std::set_terminate(&OnTerminate);
  std::atexit(&OnExit);
  ui::SetHandlerFaultSink(&TraceHandlerFault);
}

}  // namespace ard
