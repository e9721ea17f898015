#pragma once
// GetSubAndForm: small pickers for the grade-1 addition, subtraction, counting and comparing
// exercises. Each draws a sub-code, an exercise screen (its window name), or both, and hands them
// back through its arguments; a picker that gives only one of them leaves the other untouched.
// They show nothing and store no dispatch state: a caller stores the sub-code and opens the screen.
// No launcher uses them (the launchers and review pickers make these choices from their tables).
//
// "Half each" is one draw RandomNumber(1, 10): the first code of the pair below 6, the second
// otherwise. Every other choice is one draw RandomNumber(1, n) over the cases, numbered from 1.
#include <string>
#include <string_view>

namespace ard {

// "1104" or "1103", half each.
void PickSubCode1103(std::string& subCode);
// Half each: "1102" on frmSoSanhHS, or "1101" on frmDemHS.
void PickCountCompare1101(std::string& subCode, std::string_view& screen);
// Half each: "1202" on frmSoSanhHS, or "1201" on frmDemHS.
void PickCountCompare1201(std::string& subCode, std::string_view& screen);
// 1 frmNgang, 2 frmAddSub2Row, 3 frmCongHinhHS.
void PickAddSubScreen(std::string_view& screen);
// 1 frmNgang and 2 frmAddSub2Row with "1106" or "1105"; 3 frmAddSub3Row with "1107";
// 4 frmNgang3So with "1108" or "1107"; 5 frmCongHinhHS with "1106".
void PickAddSub1105(std::string& subCode, std::string_view& screen);
// As PickAddSub1105 with "1204"/"1203", "1205", "1206"/"1205", and "1106" on frmCongHinhHS.
void PickAddSub1203(std::string& subCode, std::string_view& screen);
// 1 frmNgang and 2 frmAddSub2Row with "1208" or "1207"; 3 frmAddSub3Row with "1209";
// 4 frmNgang3So with "1210" or "1209".
void PickAddSub1207(std::string& subCode, std::string_view& screen);
// 1 PickCountCompare1101, 2 PickAddSubScreen (the sub-code stays as it was), 3 PickAddSub1105.
void PickReview11(std::string& subCode, std::string_view& screen);
// 1 PickCountCompare1201, 2 PickAddSub1203, 3 PickAddSub1207.
void PickReview12(std::string& subCode, std::string_view& screen);

// The sub-code for a given screen, by its name compared in upper case: frmNgang or
// frmAddSub2Row "1106" or "1105" (half each); frmAddSub3Row "1107"; any other "1108" or "1107".
void SubCodeForScreen1105(std::string& subCode, std::string_view screen);
// The same with "1204"/"1203", "1205" and "1206"/"1205".
void SubCodeForScreen1203(std::string& subCode, std::string_view screen);
// The same with "1208"/"1207", "1209" and "1210"/"1209".
void SubCodeForScreen1207(std::string& subCode, std::string_view screen);

}  // namespace ard
