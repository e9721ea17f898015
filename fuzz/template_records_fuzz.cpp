// Fuzz target for the template record files: any bytes parse, with every parser of the loaders,
// into records drawn from the file's lines. A line with the wrong fields or a bad number is the
// reader's report (its message), not a fault.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/Tcvn3.h"
#include "shell/services/Records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t items = ard::ReadTextItems(ard::text::Tcvn3ToUtf8(bytes)).size();
  for (int kind = -1; kind <= 8; ++kind) {
    const ard::TemplateParse parse = ard::ParseTemplateRecords(bytes, kind);
    if (parse.records.size() > items) std::abort();
    if ((kind < 0 || kind > 7) && (!parse.records.empty() || parse.badNumber)) std::abort();
    for (const auto& record : parse.records)
      if (!record) std::abort();
  }
  // One record a line, after the record 0 that stands for none.
  const auto charts = ard::ParseChartRecords(bytes);
  const auto maps = ard::ParseMapRecords(bytes);
  if (charts.records.size() != items + 1 || maps.records.size() != items + 1) std::abort();
  return 0;
}
