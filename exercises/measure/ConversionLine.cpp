#include "exercises/measure/ConversionLine.h"

#include "problems/units/Units.h"
#include "shell/services/Helpers.h"
#include "state/ProblemRecord.h"

namespace ard::measure {

ConversionProblem ConversionFromRecord() {
  ConversionProblem p;
  p.kind = gProblem.ProblemType;
  p.shape = gProblem.QuestionKind;
  p.from = gProblem.Date1Day;
  p.to = gProblem.Date2Day;
  p.a = gProblem.Operand1;
  p.aDecimals = gProblem.Operand1Decimals;
  p.b = gProblem.Operand2;
  p.bDecimals = gProblem.Operand2Decimals;
  p.r = gProblem.Result;
  p.c = gProblem.Operand3;
  p.option = gProblem.ProblemOption;
  p.altUnitNames = gProblem.AltUnitNames;
  return p;
}

std::string ScaledText(int64_t m, int places) { return ShortestDecimalText(m, places, '.'); }

namespace {

// The digits before and after the separator, without leading zeros in front and trailing zeros
// behind, so that equal numbers give equal pairs.
std::pair<std::string, std::string> Canonical(std::string text) {
  for (char& ch : text)
    if (ch == ',') ch = '.';
  const size_t dot = text.find('.');
  std::string whole = text.substr(0, dot);
  std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
  while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
  if (whole.empty()) whole = "0";
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return {whole, fraction};
}

}  // namespace

bool SameDecimal(const std::string& typed, const std::string& expected) {
  if (!IsDecimalText(typed) || !IsDecimalText(expected)) return false;
  return Canonical(typed) == Canonical(expected);
}

ConversionLine BuildConversionLine(const ConversionProblem& p) {
  ConversionLine line;
  if (p.kind < 1 || p.kind > 4 || p.shape < 1 || p.shape > 3) return line;
  std::string full;
  const int16_t alt = p.kind == 4 ? 0 : p.altUnitNames;
  const std::string u1 = UnitName(p.kind, p.from, full, alt);
  const std::string u2 = UnitName(p.kind, p.to, full, alt);
  if (u1.empty() || u2.empty()) return line;
  line.valid = true;
  line.exponent = p.kind == 2 ? "2" : p.kind == 3 ? "3" : "";
  auto hasExponent = [&](const std::string& unit) { return !line.exponent.empty() && unit != "ha"; };

  const bool toLarger = p.to >= p.from;  // U2 the larger unit
  std::string a = ScaledText(p.a, p.aDecimals);
  std::string b = ScaledText(p.b, p.bDecimals);
  if (p.shape == 2) {
    std::string& larger = toLarger ? b : a;
    for (char& ch : larger)
      if (ch == '.') ch = ',';
  }
  const std::string r = std::to_string(p.r);
  const std::string c = std::to_string(p.c);
  const bool option1 = p.option != 2;

  auto label = [&](const std::string& number, const std::string& unit) {
    return LineItem{-1, number + " " + unit, hasExponent(unit)};
  };
  auto unitAlone = [&](const std::string& unit) { return LineItem{-1, unit, hasExponent(unit)}; };
  auto box = [&](int index, const std::string& expected) {
    line.expected[index] = expected;
    line.boxes = index + 1 > line.boxes ? index + 1 : line.boxes;
    return LineItem{index, expected, false};
  };
  // "[X] U": a box and its unit after it.
  auto boxed = [&](std::vector<LineItem>& side, int index, const std::string& expected, const std::string& unit) {
    side.push_back(box(index, expected));
    side.push_back(unitAlone(unit));
  };

  const bool lengthOrMass = p.kind == 1 || p.kind == 4;
  if (p.shape == 3) {
    if (!toLarger) {
      if (option1) {  // A U1 R U2 = [B] U2
        line.left = {label(a, u1), label(r, u2)};
        boxed(line.right, 0, b, u2);
      } else {  // [A] U1 [R] U2 = B U2
        boxed(line.left, 0, a, u1);
        boxed(line.left, 1, r, u2);
        line.right = {label(b, u2)};
      }
    } else {
      if (option1) {  // A U1 = [B] U2 [C] U1
        line.left = {label(a, u1)};
        boxed(line.right, 0, b, u2);
        boxed(line.right, 1, c, u1);
      } else {  // [A] U1 = B U2 C U1
        boxed(line.left, 0, a, u1);
        line.right = {label(b, u2), label(c, u1)};
      }
    }
    return line;
  }
  // The one-number shapes: which of "B U2 = [A] U1", "[B] U2 = A U1", "A U1 = [B] U2" and
  // "[A] U1 = B U2" the kind, shape, direction and option give.
  enum { BtoBoxA, BoxBtoA, AtoBoxB, BoxAtoB } form;
  if (p.shape == 1)
    form = lengthOrMass ? (option1 ? BtoBoxA : BoxBtoA) : (option1 ? AtoBoxB : BoxAtoB);
  else if (toLarger)
    form = lengthOrMass ? (option1 ? BtoBoxA : BoxAtoB) : (option1 ? BtoBoxA : BoxBtoA);
  else
    form = option1 ? AtoBoxB : BoxAtoB;
  switch (form) {
    case BtoBoxA:
      line.left = {label(b, u2)};
      boxed(line.right, 0, a, u1);
      break;
    case BoxBtoA:
      boxed(line.left, 0, b, u2);
      line.right = {label(a, u1)};
      break;
    case AtoBoxB:
      line.left = {label(a, u1)};
      boxed(line.right, 0, b, u2);
      break;
    case BoxAtoB:
      boxed(line.left, 0, a, u1);
      line.right = {label(b, u2)};
      break;
  }
  return line;
}

}  // namespace ard::measure
