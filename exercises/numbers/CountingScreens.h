#pragma once
// The grade-1 counting and comparing screens with pictures.
namespace ard {

void RegisterCountingScreens();

}  // namespace ard
