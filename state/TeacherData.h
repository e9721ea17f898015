#pragma once
// The teacher-data protocol: which input dialog an exercise screen asks for, and whether the
// teacher confirmed it. Kept with the process-wide state so that the problem tables can set the
// selector without knowing the dialogs.
#include <string>

namespace ard {

struct TeacherDataState {
  std::string InputDataCode;  // "01" .. "47"
  short InputDataMode = 0;    // 1 .. 32
  bool InputDataOk = false;
  bool DirectEntry = false;
};

inline TeacherDataState gTeacherData;

}  // namespace ard
