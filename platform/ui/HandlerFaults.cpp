#include "platform/ui/HandlerFaults.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/ui/Control.h"

namespace ard::ui {

namespace {

HandlerFaultSink& Sink() {
  static HandlerFaultSink sink;
  return sink;
}

std::string Demangled(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(name);
}

}  // namespace

void SetHandlerFaultSink(HandlerFaultSink sink) { Sink() = std::move(sink); }

bool TakeHandlerFault(Control& where) {
  if (!Sink()) return false;
  // A copy: the sink may replace itself while it runs.
  HandlerFaultSink sink = Sink();
  return sink(where, std::current_exception());
}

std::string ExceptionText(std::exception_ptr error) {
  if (!error) return "no exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return Demangled(typeid(e).name()) + ": " + e.what();
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? Demangled(type->name()) : std::string("unknown exception");
  }
}

}  // namespace ard::ui
