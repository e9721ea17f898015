/*
 * Works out map-scale problems in exact decimals, words them, and judges, hints and steers the
 * focus among their boxes. BuildMapScaleProblem checks the data, computes the answer and fills the
 * expected text of each slot; the judge and the hint then compare typed text with those slots.
 * Arithmetic that would overflow or give an endless decimal yields nothing instead of a rounded
 * value. The focus functions need only the direction, which decides whether the operation line
 * (slots 2 to 5) or the conversion line (slots 0 and 1) is worked first.
 */
#include "exercises/wordproblems/MapScale.h"

#include <algorithm>
#include <numeric>

#include "platform/text/Strings.h"
#include "platform/ui/TextBox.h"
#include "shell/services/Helpers.h"

namespace ard::wordproblems {

namespace {

// 10^18 is the largest power of ten that fits a signed 64-bit number, so more places could not be
// scaled.
constexpr int kMostPlaces = 18;

std::optional<int64_t> TimesTen(int64_t v, int p) {
  for (int i = 0; i < p; ++i)
    if (__builtin_mul_overflow(v, int64_t{10}, &v)) return std::nullopt;
  return v;
}

// Gives each value one form: 250 with 2 places becomes 25 with 1 place, and zero ends with no
// places. SameMapNumber and the expected texts rely on this.
MapNumber Normalized(MapNumber n) {
  while (n.places > 0 && n.digits % 10 == 0) {
    n.digits /= 10;
    --n.places;
  }
  return n;
}

std::optional<MapNumber> Times(MapNumber a, int64_t k) {
  int64_t product = 0;
  if (__builtin_mul_overflow(a.digits, k, &product)) return std::nullopt;
  return Normalized({product, a.places});
}

// q : k as a decimal, when it ends: k without the factors it shares with q must be a product of
// twos and fives.
std::optional<MapNumber> Quotient(int64_t q, int64_t k) {
  // A zero k would leave rest at 0, and the loop that strips twos would never end.
  if (k <= 0) return std::nullopt;
  const int64_t g = std::gcd(q, k);
  int64_t rest = k / g;
  int twos = 0, fives = 0;
  while (rest % 2 == 0) rest /= 2, ++twos;
  while (rest % 5 == 0) rest /= 5, ++fives;
  if (rest != 1) return std::nullopt;
  const int places = std::max(twos, fives);
  if (places > kMostPlaces) return std::nullopt;
  const auto unit = TimesTen(1, places);
  if (!unit) return std::nullopt;
  int64_t digits = 0;
  // For 6 : 8 the shared factor 2 leaves 3 : 4, two places are needed, and 3 x (100 / 4) = 75
  // gives 0,75. The inner division is exact because 10^places contains all the twos and fives
  // counted; dividing by g first keeps the product small.
  if (__builtin_mul_overflow(q / g, *unit / (k / g), &digits)) return std::nullopt;
  return Normalized({digits, places});
}

const char* MapUnitName(int unit) {
  switch (unit) {
    case 0: return "mm";
    case 1: return "cm";
    case 2: return "dm";
    default: return "";
  }
}

const char* RealUnitName(int unit) { return unit == 3 ? "m" : unit == 6 ? "km" : ""; }

// Only the letters a to z change; other bytes pass through, so both sides of a comparison must go
// through here.
std::string Upper(std::string_view text) {
  std::string s = text::Trim(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

bool IsNumberBox(int slot) { return slot >= 0 && slot < kNumberBoxes; }

}  // namespace

std::string MapNumberText(MapNumber n) {
  n = Normalized(n);
  const bool negative = n.digits < 0;
  // Negated as an unsigned number, since the lowest 64-bit value has no positive counterpart in
  // int64_t.
  std::string digits = std::to_string(negative ? -static_cast<uint64_t>(n.digits) : static_cast<uint64_t>(n.digits));
  if (n.places > 0) {
    // Zeros are added until one digit stands before the comma: 5 with 3 places becomes 0005, then
    // 0,005.
    if (static_cast<int>(digits.size()) <= n.places) digits.insert(0, static_cast<size_t>(n.places) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(n.places), ",");
  }
  return negative ? "-" + digits : digits;
}

std::optional<MapNumber> ParseMapNumber(std::string_view text) {
  // Must come first: the loop takes every character that is not a separator for a digit.
  if (!IsDecimalText(text)) return std::nullopt;
  MapNumber n;
  bool after = false;
  for (char c : text) {
    if (c == ',' || c == '.') {
      after = true;
      continue;
    }
    if (__builtin_mul_overflow(n.digits, int64_t{10}, &n.digits) ||
        __builtin_add_overflow(n.digits, int64_t{c - '0'}, &n.digits))
      return std::nullopt;
    if (after) ++n.places;
  }
  // For 2,50 the loop leaves 250 with 2 places, reduced here to 25 with 1.
  return Normalized(n);
}

bool SameMapNumber(MapNumber a, MapNumber b) {
  a = Normalized(a);
  b = Normalized(b);
  return a.digits == b.digits && a.places == b.places;
}

std::vector<int> UsableMapRecords(const std::vector<MapRecord>& records) {
  std::vector<int> usable;
  // Starts at 1, so entry 0 is passed over whatever it holds. The results index the full list, not
  // the usable ones.
  for (size_t i = 1; i < records.size(); ++i)
    if (records[i].Distance > 0) usable.push_back(static_cast<int>(i));
  return usable;
}

std::optional<MapNumber> MapLengthFor(int64_t distanceKm, int64_t scale, int mapUnit) {
  if (distanceKm <= 0 || scale <= 0 || mapUnit < 0 || mapUnit > 2) return std::nullopt;
  // A kilometre is 10^6 mm and the map unit 10^mapUnit mm. For 3700 km in cm at 1 : 100000000 this
  // gives 370000000, and the quotient is 3,7.
  const auto inMapUnit = TimesTen(distanceKm, 6 - mapUnit);
  if (!inMapUnit) return std::nullopt;
  return Quotient(*inMapUnit, scale);
}

std::optional<MapScaleProblem> BuildMapScaleProblem(const MapScaleData& d) {
  if (d.direction != 1 && d.direction != 2) return std::nullopt;
  if (d.mapUnit < 0 || d.mapUnit > 2 || (d.realUnit != 3 && d.realUnit != 6) || d.scale <= 0) return std::nullopt;
  if (d.places && d.realUnit != 6) return std::nullopt;  // the record's texts ask for kilometres
  if (d.direction == 1 && (d.length.digits <= 0 || d.length.places < 0 || d.length.places > kMostPlaces))
    return std::nullopt;
  if (d.direction == 2 && d.distance <= 0) return std::nullopt;
  MapScaleProblem p;
  p.data = d;
  const std::string M = MapUnitName(d.mapUnit), R = RealUnitName(d.realUnit), k = std::to_string(d.scale);
  // Between 1 (dm to m) and 6 (mm to km) after the checks above, so the conversion always goes by
  // a positive power of ten.
  const int e = d.realUnit - d.mapUnit;
  auto& x = p.expected;
  if (d.direction == 1) {
    const MapNumber L = Normalized(d.length);
    const auto Lk = Times(L, d.scale);
    if (!Lk || Lk->places + e > kMostPlaces) return std::nullopt;
    // Dividing by 10^e only moves the comma. A length of 2,5 cm at 1 : 1000000 gives 2500000 cm,
    // and five more places make it 25 km.
    p.answer = Normalized({Lk->digits, Lk->places + e});
    const std::string l = MapNumberText(L), lk = MapNumberText(*Lk), n = MapNumberText(p.answer);
    // Direction 1 multiplies first and converts afterwards, so slots 2 to 5 feed slots 0 and 1,
    // and lines[1] is worked before lines[0].
    x[2] = l, x[3] = "x", x[4] = k, x[5] = lk, x[UnitSlot(2)] = "(" + M + ")";
    x[0] = lk, x[UnitSlot(0)] = M, x[1] = n, x[UnitSlot(1)] = R;
    x[6] = n, x[UnitSlot(3)] = R;
    p.lines[1] = l + " x " + k + " = " + lk + " (" + M + ")";
    p.lines[0] = lk + " " + M + " = " + n + " " + R;
  } else {
    // Direction 2 converts first, so the division runs on whole map units and only its result can
    // have decimals.
    const auto NF = TimesTen(d.distance, e);
    if (!NF) return std::nullopt;
    const auto L = Quotient(*NF, d.scale);
    if (!L) return std::nullopt;
    p.answer = *L;
    const std::string n = std::to_string(d.distance), nf = std::to_string(*NF), l = MapNumberText(*L);
    x[0] = n, x[UnitSlot(0)] = R, x[1] = nf, x[UnitSlot(1)] = M;
    x[2] = nf, x[3] = ":", x[4] = k, x[5] = l, x[UnitSlot(2)] = "(" + M + ")";
    x[6] = l, x[UnitSlot(3)] = M;
    p.lines[0] = n + " " + R + " = " + nf + " " + M;
    p.lines[1] = nf + " : " + k + " = " + l + " (" + M + ")";
  }
  // Read from the answer slots, so it must follow both branches that fill them.
  p.lines[2] = x[6] + " " + x[UnitSlot(3)];

  const std::string shown = d.direction == 1 ? MapNumberText(d.length) + M : std::to_string(d.distance) + R;
  if (!d.places) {
    if (d.direction == 1) {
      p.text = "Cho một bản đồ tỷ lệ 1: " + k + ". Hỏi một đoạn thẳng dài " + shown + " sẽ tương ứng với độ " +
               "dài thật là bao nhiêu " + R + "?";
      p.sentence = "Độ dài trên thực tế là:";
    } else {
      p.text = "Cho một bản đồ tỷ lệ 1: " + k + ". Hai vị trí A, B trên thực tế cách nhau " + shown +
               ". Hỏi trên bản đồ " + "hai vị trí A, B cách nhau bao nhiêu " + M + "?";
      p.sentence = "Trên bản đồ hai vị trí này cách nhau:";
    }
  } else {
    const std::string W = d.places->MapKind == 0 ? "thế giới " : "Việt Nam ";
    const std::string P = text::Trim(d.places->PlaceA), Q = text::Trim(d.places->PlaceB);
    if (d.direction == 1) {
      p.text = "Cho một bản đồ " + W + "tỷ lệ 1: " + k + ". Khoảng cách trên bản đồ giữa " + P + " và  " + Q + " là " +
               shown + ". Hỏi khoảng cách trên thực tế " + "giữa hai địa điểm trên là bao nhiêu km?";
      p.sentence = "Khoảng cách trên thực tế giữa 2 địa điểm này là:";
    } else {
      p.text = "Cho một bản đồ " + W + "tỷ lệ 1: " + k + " . Khoảng cách trên thực tế giữa " + P + " và  " + Q +
               " là " + shown + ". Hỏi trên bản đồ khoảng " + "giữa 2 địa điểm trên là bao nhiêu " + M + "?";
      p.sentence = "Trên bản đồ 2 địa điểm này cách nhau:";
    }
  }

  // Box lengths: the widest number sets the unit W1 (one character more up to ten); a box whose
  // own number is less than half of it takes one character more than its number.
  const auto length = [&](int slot) { return ui::CharCount(x[static_cast<size_t>(slot)]); };
  int w = 0;
  if (d.full) {
    for (int slot : {2, 4, 5, 0, 1, 6}) w = std::max(w, length(slot));
  } else {
    // The short style sizes by the answer alone; the minimum of 1 keeps the width positive.
    w = std::max(1, length(6));
  }
  if (w <= 10) ++w;
  p.width = w;
  for (int slot : {0, 1, 2, 4, 5}) {
    const int t = length(slot);
    // If the widest number has 7 characters, w is 8: a number of 5 gets the full 8, while one of 4
    // gets 5 and one of 3 gets 4.
    p.limits[static_cast<size_t>(slot)] = w < 2 * t ? w : t + 1;
  }
  p.limits[3] = 1;
  p.limits[6] = w;
  p.limits[UnitSlot(0)] = p.limits[UnitSlot(1)] = p.limits[UnitSlot(3)] = 2;
  // Room for the brackets that belong to the expected text, as in (cm).
  p.limits[UnitSlot(2)] = 4;
  // The full style starts on the line worked first: the multiplication in direction 1, the
  // conversion in direction 2.
  p.firstBox = !d.full ? kAnswerNumber : d.direction == 1 ? 2 : 0;
  return p;
}

std::array<bool, kMapBoxes> JudgeMapScale(const MapScaleProblem& p, const std::array<std::string, kMapBoxes>& typed) {
  std::array<bool, kMapBoxes> right;
  // Slots that are not judged stay true, so in the short style the solution boxes never count as
  // wrong.
  right.fill(true);
  const auto& x = p.expected;
  const auto unitRight = [&](int slot) { return Upper(typed[static_cast<size_t>(slot)]) == Upper(x[static_cast<size_t>(slot)]); };
  const auto written = [&](int slot, int as) {
    const std::string& t = typed[static_cast<size_t>(slot)];
    // A typed point counts as a comma, but the digits must match as text.
    return IsDecimalText(t) && text::Replace(t, ".", ",") == x[static_cast<size_t>(as)];
  };
  if (p.data.full) {
    for (int slot : {0, 1, 2, 4, 5}) right[static_cast<size_t>(slot)] = written(slot, slot);
    right[3] = typed[3] == x[3];
    if (x[3] == "x") {  // d x k or k x d
      // A factor in its own place is right by itself; in the other's place it is right only if
      // both have changed over. For 25 x 1000, typing 1000 and 7 fails both boxes, while 25 and 7
      // fails only slot 4. These lines replace the results of the loop above.
      right[2] = written(2, 2) || (written(2, 4) && written(4, 2));
      right[4] = written(4, 4) || (written(4, 2) && written(2, 4));
    }
    for (int i = 0; i < 3; ++i) right[static_cast<size_t>(UnitSlot(i))] = unitRight(UnitSlot(i));
  }
  const auto value = ParseMapNumber(typed[kAnswerNumber]);
  // Compared by value, unlike the solution boxes: 25,0 is accepted for 25.
  right[kAnswerNumber] = value && SameMapNumber(*value, p.answer);
  right[kAnswerUnit] = unitRight(kAnswerUnit);
  return right;
}

std::string MapScaleHint(const MapScaleProblem& p, int slot, const std::array<std::string, kMapBoxes>& typed) {
  if (slot < 0 || slot >= kMapBoxes) return {};
  const auto& x = p.expected;
  // Equal limits are required because the hint may write the partner's number here, and a shorter
  // box might not hold it.
  if ((slot == 2 || slot == 4) && x[3] == "x" && typed[3] == "x" && p.limits[2] == p.limits[4]) {
    const int other = slot == 2 ? 4 : 2;
    const auto there = ParseMapNumber(typed[static_cast<size_t>(other)]);
    const auto mine = ParseMapNumber(x[static_cast<size_t>(slot)]);
    // For 250 x 500 with 250 already in slot 4, slot 2 gets 500, which completes the swapped order
    // the judge accepts.
    if (there && mine && SameMapNumber(*there, *mine)) return x[static_cast<size_t>(other)];
  }
  return x[static_cast<size_t>(slot)];
}

// Follows the order of working. Direction 1 runs 2, 3, 4, 5, 9, 0, 7, 1, 8, 6, 10; direction 2
// runs 0, 7, 1, 8, 2, 3, 4, 5, 9, 6, 10. Slot 10 is the end and returns itself.
int MapSlotAfterFull(int direction, int slot) {
  switch (slot) {
    case 0: return UnitSlot(0);
    case 1: return UnitSlot(1);
    case 2:
    case 3:
    case 4: return slot + 1;
    case 5: return UnitSlot(2);
    case 6: return kAnswerUnit;
    case UnitSlot(0): return 1;
    case UnitSlot(1): return direction == 1 ? kAnswerNumber : 2;
    case UnitSlot(2): return direction == 1 ? 0 : kAnswerNumber;
    default: return slot;
  }
}

// Left and Right leave a box only from its edge, so the caret can still travel inside the text; Up
// and Down ignore the caret. Moves to the right enter the next box at its start, other changes of
// box enter at the end.
std::optional<MapMove> MapArrowMove(int direction, bool panel, int slot, MapArrow key, bool atStart, bool atEnd) {
  const bool one = direction == 1;
  using A = MapArrow;
  // The answer line, with or without the solution lines.
  if (slot == kAnswerNumber && key == A::Right && atEnd) return MapMove{kAnswerUnit, false};
  if (slot == kAnswerUnit && key == A::Left && atStart) return MapMove{kAnswerNumber, true};
  if (slot == kAnswerUnit && key == A::Right && atEnd) return MapMove{kAnswerUnit, true};
  // Without the solution lines only the moves above exist, so the focus cannot reach a box that is
  // not shown.
  if (!panel) return std::nullopt;
  if (slot == kAnswerNumber && key == A::Left && atStart) return MapMove{one ? UnitSlot(1) : UnitSlot(2), true};
  // Returned when there is no line to go to: the key is used up and the caret goes to the end of
  // the same box.
  const MapMove here{slot, true};
  if (IsNumberBox(slot)) {
    switch (key) {
      case A::Right:
        if (!atEnd || slot == 6) return std::nullopt;
        // Shares the path taken when a box fills up, so a change of order there also changes the
        // Right key.
        return MapMove{MapSlotAfterFull(direction, slot), false};
      case A::Left:
        if (!atStart) return std::nullopt;
        if (slot == 1) return MapMove{UnitSlot(0), true};
        // In direction 1 the conversion line comes second, so Left goes back to the end of the
        // operation line. In direction 2 slot 0 is the first box, and the focus stays with the
        // caret at the start.
        if (slot == 0) return one ? MapMove{UnitSlot(2), true} : MapMove{0, false};
        if (slot == 2) return one ? MapMove{2, false} : MapMove{UnitSlot(1), true};
        if (slot >= 3 && slot <= 5) return MapMove{slot - 1, true};
        return std::nullopt;
      case A::Up:
        if (slot == 6) return MapMove{one ? 0 : 2, true};
        if (one && (slot == 0 || slot == 1)) return MapMove{slot == 0 ? 2 : 5, true};
        // The conversion line lies above in direction 2: slots 2 and 3 go up to its first number,
        // 4 and 5 to its second.
        if (!one && slot >= 2 && slot <= 5) return MapMove{slot <= 3 ? 0 : 1, true};
        return here;
      case A::Down:
        if (one) {
          if (slot == 0 || slot == 1) return MapMove{kAnswerNumber, true};
          if (slot >= 2 && slot <= 5) return MapMove{slot == 5 ? 1 : 0, true};
        } else {
          if (slot == 0 || slot == 1) return MapMove{slot == 0 ? 2 : 4, true};
          if (slot >= 2 && slot <= 5) return MapMove{kAnswerNumber, true};
        }
        return here;
    }
    return std::nullopt;
  }
  // From here on unit is 0 to 3, with 3 the answer's unit; its moves at the text's edges were
  // settled at the top.
  const int unit = slot - kNumberBoxes;
  switch (key) {
    case A::Right:
      if (!atEnd) return std::nullopt;
      if (unit == 0) return MapMove{1, false};
      // These targets repeat those of MapSlotAfterFull for the unit slots and have to change
      // together with them.
      if (unit == 1) return MapMove{one ? kAnswerNumber : 2, false};
      if (unit == 2) return MapMove{one ? 0 : kAnswerNumber, false};
      return std::nullopt;
    case A::Left:
      if (!atStart || unit > 2) return std::nullopt;
      // Each unit goes back to the number it belongs to: 0 to slot 0, 1 to slot 1, and 2 to the
      // operation's result in slot 5.
      return MapMove{unit == 0 ? 0 : unit == 1 ? 1 : 5, true};
    case A::Up:
      if (unit == 3) return MapMove{one ? UnitSlot(1) : UnitSlot(2), true};
      if (one && unit <= 1) return MapMove{UnitSlot(2), true};
      if (!one && unit == 2) return MapMove{UnitSlot(1), true};
      return here;
    case A::Down:
      if (one && unit == 2) return MapMove{UnitSlot(1), true};
      if (one && unit <= 1) return MapMove{kAnswerUnit, true};
      // In direction 2 the conversion's units go down to the operation line, to slot 4 and the
      // bracketed unit, and that unit goes down to the answer's unit.
      if (!one && unit <= 2) return MapMove{unit == 0 ? 4 : unit == 1 ? UnitSlot(2) : kAnswerUnit, true};
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace ard::wordproblems
