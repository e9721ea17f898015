#include "shell/services/TestMode.h"

#include <algorithm>

#include "state/AppState.h"

namespace ard {
namespace {

constexpr std::string_view kGrade1[] = {"1103", "1104", "1105", "1106", "1203", "1204", "1205", "1230",
                                        "1215", "1242", "1207", "1208", "1209", "S11",  "S12"};
constexpr std::string_view kGrade2[] = {
    "N2103",  "N2104",  "N2105",  "M2105",  "2101",   "2102",   "2103",   "2104",   "G2101",  "2105c9",
    "2105c8", "2105c7", "2105c6", "2105c5", "2105c4", "2105c3", "2105c2", "2105c1", "2106a",  "2106d1",
    "2106d2", "2106d3", "2106d4", "2106d5", "2106d6", "2106d7", "2106",   "2109",   "2110",   "G2104",
    "S21",    "2210",   "2211",   "2212",   "M2202",  "M2203",  "S22",    "2106d8", "FTU2107", "FTU2110"};
constexpr std::string_view kGrade3[] = {
    "N3102", "3103", "3104", "3105",    "3106",    "3107", "3108", "FTU3101", "FTU3102", "M3101",
    "FTU3105", "FTU3118", "FTU3119", "3115", "3116", "3117", "3118", "3119",    "3120",    "3121",
    "3122",  "3123", "3124", "3125",    "S31",     "3204", "3205", "3206",    "3207",    "3230",
    "3209",  "3210", "3211", "3212",    "3213",    "3214", "3225", "3218",    "FTU3201", "FTU3202",
    "3220",  "3221", "3222", "3223",    "S32",     "3226", "3227", "3217"};
constexpr std::string_view kGrade4[] = {
    "4101",  "4102",  "4103",  "4106",  "4107",  "4150",    "4151",  "4152",  "4109",  "4109a", "4109b",
    "4109c", "4109d", "4109e", "4110",  "4110a", "4110b",   "4110c", "4110d", "4110e", "4111",  "4111a",
    "4111b", "4111c", "4111d", "4112",  "4112d", "4113",    "4125",  "4126",  "FTU4101", "4155", "4156",
    "4114",  "4115",  "4116",  "4117",  "4118",  "4119",    "4120",  "4121",  "4122",  "4122a", "4122b",
    "4122c", "4130",  "4131",  "S41",   "T4201", "4112a",   "4112b", "4112c", "S42"};
constexpr std::string_view kGrade5[] = {
    "5101",  "5102",  "5103",  "5104",  "5106a", "5106b", "5106c", "5106d", "5107",  "5107a",
    "5107b", "S5201", "S5202", "S5203", "S5204", "S5205", "S5206", "S5207", "S5208", "S5209",
    "S5210", "S5211", "S5212", "S5213", "S5214", "S5215", "5107c", "T5204", "S51"};

}  // namespace

std::span<const std::string_view> ProblemLimitCodes(int grade) {
  switch (grade) {
    case 1: return kGrade1;
    case 2: return kGrade2;
    case 3: return kGrade3;
    case 4: return kGrade4;
    case 5: return kGrade5;
    default: return {};
  }
}

void SetProblemLimitFlag(std::string_view actionCode) {
  const int grade = gActivity.ActivityClass;
  if (grade < 1 || grade > 5) return;
  auto codes = ProblemLimitCodes(grade);
  gFrame.LimitProblems = std::find(codes.begin(), codes.end(), actionCode) != codes.end();
}

std::string TestModeWrongMessage() {
  return "    Bạn làm sai rồi!\r\n     Bạn phải làm đúng " + std::to_string(gTestMode.RightInRowNeeded) +
         " bài toán liên tục.";
}

}  // namespace ard
