/*
 * Ties the name of each ProblemRecord field to its member pointer in one constant table, from
 * which FindField looks up a single field and FieldNames lists them all.
 */
#include "state/ProblemRecord.h"

#include <algorithm>

namespace ard {
namespace {

struct NamedField {
  std::string_view name;
  FieldPtr field;
};

// One spelling gives both the text and the member pointer, so the two cannot disagree.
#define F(x) NamedField{#x, &ProblemRecord::x}
// A new field of the record needs an entry at the same position here; without it FindField returns
// nullptr for the name and FieldNames leaves it out.
const NamedField kFields[] = {
    F(Result), F(Operand1), F(Operand2), F(Operand3), F(ResultDecimals), F(Operand1Decimals),
    F(Operand2Decimals), F(Operand3Decimals), F(ProblemOption), F(ProblemSize), F(UnitLevel),
    F(QuestionKind), F(ProblemType), F(Amount1Major), F(Amount1Minor), F(Amount2Major),
    F(Amount2Minor), F(Operation), F(Operator1), F(Operator2), F(ProblemVariant), F(ProblemMax),
    F(ProblemLevel), F(ResultMajor), F(ResultMinor), F(CompoundUnits), F(CarryMode),
    F(AltUnitNames), F(Numerator), F(Denominator), F(Fraction1Num), F(Fraction1Den),
    F(Fraction2Num), F(Fraction2Den), F(RealValue1), F(RealValue2), F(RealValue3), F(RealValue4),
    F(ClockHour), F(ClockMinute), F(PictureKind), F(ShowDayWindow), F(Date1Day), F(DayCount),
    F(Date2Day), F(Date2Month), F(Date2Year), F(TimeQuestionFlag), F(YearEvents), F(ExtraNumber1),
    F(ExtraNumber2), F(ValueList), F(ChoiceList), F(ProblemData), F(ProblemData2), F(LengthList),
    F(FirstWeekday), F(DaysInMonth), F(MonthNumber), F(YearNumber), F(DayNumber), F(CalendarKind),
    F(WeekdayText), F(UnitText), F(MoneyValue1), F(MoneyValue2), F(MoneyValue3), F(MoneyValue4),
    F(MoneyRange), F(ObjectGroup), F(TermCountOption), F(NumberTriples), F(TestResults),
    F(ResultStored),
};
#undef F

std::vector<std::string_view> MakeNames() {
  std::vector<std::string_view> names;
  for (const auto& f : kFields) names.push_back(f.name);
  return names;
}

}  // namespace

std::span<const std::string_view> FieldNames() {
  // Built at the first call and kept, so the returned span stays valid between calls.
  static const std::vector<std::string_view> names = MakeNames();
  return names;
}

// The result points into the constant table, so the caller does not own it.
const FieldPtr* FindField(std::string_view name) {
  for (const auto& f : kFields)
    if (f.name == name) return &f.field;
  return nullptr;
}

}  // namespace ard
