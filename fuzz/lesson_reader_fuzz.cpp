// libFuzzer target for the lesson-file reader: any bytes must either be refused or read into a
// record that writes back as exactly the bytes it was read from.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/lessons/LessonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ard::LessonFile lesson;
  if (ard::DecodeLesson(bytes, lesson) != ard::LessonDecodeStatus::Ok) return 0;
  if (lesson.Activities.empty()) std::abort();
  // A record read is the file's first bytes; what follows it (an older, longer save) is ignored.
  const std::string again = ard::EncodeLesson(lesson);
  if (again.size() > size || bytes.substr(0, again.size()) != again) std::abort();
  ard::LessonFile reread;
  // (Compared as bytes: a date that is not a number never equals itself.)
  if (ard::DecodeLesson(again, reread) != ard::LessonDecodeStatus::Ok || ard::EncodeLesson(reread) != again) std::abort();
  return 0;
}
