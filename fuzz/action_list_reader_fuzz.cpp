// Fuzz target for the action-list reader: any bytes give the whole records before the first
// damage, and those records write back as exactly the bytes they were read from. A damaged file
// is an answer of the reader, not a fault.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/lessons/ActionList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ard::ActionListParse parse = ard::ParseActionList(bytes);
  if (parse.fileBytes != size || parse.wholeBytes > size || parse.damaged != (parse.wholeBytes != size)) std::abort();
  if (ard::EncodeActionList(parse.records) != bytes.substr(0, parse.wholeBytes)) std::abort();
  // Every record takes its fixed part at least, so no more records come out than the bytes hold.
  if (parse.records.size() > size / ard::kActionRecordFixedSize) std::abort();
  return 0;
}
