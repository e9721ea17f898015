#pragma once
// The problems of the cylinders and spheres screen, without controls: five pictures (drawings of
// solids or objects of the record file), which of them the answer takes, and for the counting
// kinds how many cylinders and spheres there are.
#include <string>
#include <vector>

#include "shell/services/Records.h"

namespace ard::geometry {

struct SolidPicture {
  std::string file;   // under Common\khac\hinh\ ("TruCau5.gif", "qbong.gif")
  std::string label;  // a letter under a drawing, the name under an object
  bool answer = false;  // to be selected (kinds 1 to 4), to be counted (kinds 5 and 6)
  int family = 0;       // 1 cylinder, 2 sphere
};

struct SolidsProblem {
  int family = 1, kind = 1;
  std::vector<SolidPicture> pictures;
  int cylinders = 0, spheres = 0;  // kinds 5 and 6
};

// Family 1 cylinders, 2 spheres, 3 both; kind 1 to 4 for families 1 and 2, 5 or 6 for family 3.
std::string SolidsQuestion(int family, int kind);
// Draws five pictures. Kinds 3 and 4 take the records of the family, kind 6 all the records (as
// the record file gives them). A problem of kinds 1 to 4 always has an answer picture: a pupil
// cannot check a selection of none.
SolidsProblem MakeSolidsProblem(int family, int kind, const RecordList<DataStructure>& records);

}  // namespace ard::geometry
