#pragma once
// The current-problem record: one process-wide instance that the generators fill, the exercise
// screens draw from and the teacher's input dialogs write. Fields keep their values from one
// problem to the next unless something writes them; NewProblem clears only a fixed subset.
#include <array>
#include <span>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ard {

// A datum that is a number, a text or a list of numbers (or nothing yet).
struct ProblemValue {
  std::variant<std::monostate, double, std::string, std::vector<double>> v;

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(v); }
  bool IsNumber() const { return std::holds_alternative<double>(v); }
  bool IsText() const { return std::holds_alternative<std::string>(v); }
  bool IsList() const { return std::holds_alternative<std::vector<double>>(v); }
  double Number() const { return IsNumber() ? std::get<double>(v) : 0.0; }
  const std::string& Text() const {
    static const std::string empty;
    return IsText() ? std::get<std::string>(v) : empty;
  }
  const std::vector<double>& List() const {
    static const std::vector<double> empty;
    return IsList() ? std::get<std::vector<double>>(v) : empty;
  }
  std::vector<double>& MutableList() {
    if (!IsList()) v = std::vector<double>{};
    return std::get<std::vector<double>>(v);
  }
};

struct YearEvent {
  std::string Text;
  int32_t Year = 0;
};

struct NumberTriple {
  int32_t First = 0, Second = 0, Third = 0;
};

struct ProblemRecord {
  // Cleared by NewProblem.
  int32_t Result = 0, Operand1 = 0, Operand2 = 0, Operand3 = 0;
  int16_t ResultDecimals = 0, Operand1Decimals = 0, Operand2Decimals = 0, Operand3Decimals = 0;
  int16_t ProblemOption = 0, ProblemSize = 0, UnitLevel = 0, QuestionKind = 0, ProblemType = 0;
  int32_t Amount1Major = 0, Amount1Minor = 0, Amount2Major = 0, Amount2Minor = 0;

  // Kept from problem to problem.
  int16_t Operation = 0;  // 0 add, 1 subtract, 2 multiply, 3 divide
  int16_t Operator1 = 0, Operator2 = 0;
  int16_t ProblemVariant = 0, ProblemMax = 0, ProblemLevel = 0;
  int32_t ResultMajor = 0, ResultMinor = 0;
  int16_t CompoundUnits = 0, CarryMode = 0, AltUnitNames = 0;
  int32_t Numerator = 0, Denominator = 0;
  int32_t Fraction1Num = 0, Fraction1Den = 0, Fraction2Num = 0, Fraction2Den = 0;
  double RealValue1 = 0, RealValue2 = 0, RealValue3 = 0, RealValue4 = 0;
  int16_t ClockHour = 0, ClockMinute = 0, PictureKind = 0, ShowDayWindow = 0;
  int16_t Date1Day = 0, DayCount = 0, Date2Day = 0, Date2Month = 0, Date2Year = 0;
  int16_t TimeQuestionFlag = 0;
  std::vector<YearEvent> YearEvents;
  int32_t ExtraNumber1 = 0, ExtraNumber2 = 0;
  std::vector<double> ValueList, ChoiceList;
  ProblemValue ProblemData, ProblemData2;
  std::array<int16_t, 32> LengthList{};
  int16_t FirstWeekday = 0, DaysInMonth = 0, MonthNumber = 0, YearNumber = 0, DayNumber = 0;
  int16_t CalendarKind = 0;
  std::string WeekdayText, UnitText;
  double MoneyValue1 = 0, MoneyValue2 = 0, MoneyValue3 = 0, MoneyValue4 = 0;
  int16_t MoneyRange = 0, ObjectGroup = 0, TermCountOption = 0;
  std::vector<NumberTriple> NumberTriples;
  ProblemValue TestResults;
  int16_t ResultStored = 0;  // -1 set, 0 clear
};

inline ProblemRecord gProblem;

// A field of the record by name, for the data tables that name fields in their steps.
using FieldPtr = std::variant<int16_t ProblemRecord::*, int32_t ProblemRecord::*, double ProblemRecord::*,
                              std::string ProblemRecord::*, std::vector<double> ProblemRecord::*,
                              ProblemValue ProblemRecord::*, std::array<int16_t, 32> ProblemRecord::*,
                              std::vector<YearEvent> ProblemRecord::*,
                              std::vector<NumberTriple> ProblemRecord::*>;

// The field of that name (exact, case-sensitive); nullptr when there is none.
const FieldPtr* FindField(std::string_view name);

// Every field's name, in the record's order.
std::span<const std::string_view> FieldNames();

}  // namespace ard
