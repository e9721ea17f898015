#pragma once
// What becomes of an exception that leaves an event handler. Without a sink it goes on up to
// whoever raised the event, as the tests want it (the headless driver fails through exceptions).
// The program installs a sink that writes its trace and lets the event end there: the window
// and its loop go on with the next input.
#include <exception>
#include <functional>
#include <string>

namespace ard::ui {

class Control;

// Returns true when it took the exception; false lets it go on up.
using HandlerFaultSink = std::function<bool(Control& where, std::exception_ptr error)>;
void SetHandlerFaultSink(HandlerFaultSink sink);

// "type: what()" of an exception, the type demangled ("std::invalid_argument: stoi").
std::string ExceptionText(std::exception_ptr error);

}  // namespace ard::ui
