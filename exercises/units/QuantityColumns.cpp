/*
 * Works out the digits expected in written calculations with two-unit quantities, and the path of
 * the input through the boxes of a division. Sums, differences and products come from functions
 * that return one filled record. A division is computed once, in its constructor, which fills two
 * linked worksheets; the lookups for expected text, next box and arrow moves only read them. A box
 * is known by its index in its worksheet, so the order of appending is also the basis of the entry
 * order. Word problems about time follow, as templates with tags for the numbers.
 */
#include "exercises/units/QuantityColumns.h"

#include <algorithm>

#include "worksheets/Division.h"
#include "worksheets/TwoUnitOrder.h"

namespace ard::units {
namespace {

// The % operator keeps the sign of x, so m is added and the sum reduced again; for m > 0 the
// result lies in 0..m-1. FloorMod(-40, 60) is (-40 + 60) % 60 = 20.
int64_t FloorMod(int64_t x, int64_t m) { return ((x % m) + m) % m; }

// A worksheet of the written short division of `dividend` by `n`, its working lines starting at
// `firstLine`, its boxes numbered from `offset` (boxes before them belong to the conversion
// rows, which the caller has already placed).
void AddDivisionRows(Worksheet& w, int64_t dividend, int64_t n, int firstLine, int offset) {
  // Both numbers are narrowed to 32 bits here, so the dividend has to fit, including b + r1 * f
  // for the second worksheet.
  const arith::DivisionSheet s =
      arith::DivisionSheet::Whole(arith::DivisionForm::Short, static_cast<int32_t>(dividend), static_cast<int32_t>(n));
  for (const AnswerCell& q : s.QuotientCells()) {
    w.quotient.push_back(q.Expected);
    // Next counts the sheet's own working boxes, so it is shifted past those already in w. The
    // link back, toQuotient, is an index into the quotient digits and takes no shift.
    w.quotientNext.push_back(q.Next + offset);
  }
  if (!w.quotientNext.empty()) w.quotientNext[0] = s.QuotientCells()[0].Next + offset;
  for (int i = 0; i < s.WorksheetCount(); ++i) {
    const arith::SheetBox& b = s.Boxes()[static_cast<size_t>(i)];
    // Only a positive value is a jump to a quotient digit. The rest become -1, which leaves 0 free
    // to mark the step from the conversion rows to the first digit.
    const int next = s.WorkGrid().At(b.column, b.row).Next;
    w.boxes.push_back({b.column, b.row, firstLine + b.row, b.expected, next > 0 ? next : -1});
  }
}

// Runs after the last box is appended, because the grid is sized from the highest row and column
// in use. Each cell stores its box's index, so the arrow keys can go from box to cell and back.
void FillGrid(Worksheet& w) {
  int lastRow = 0, lastColumn = 0;
  for (const WorkBox& b : w.boxes) {
    lastRow = std::max(lastRow, b.row);
    lastColumn = std::max(lastColumn, b.column);
  }
  w.grid.Init(lastRow, lastColumn, "");
  for (int i = 0; i < w.Count(); ++i) {
    const WorkBox& b = w.boxes[static_cast<size_t>(i)];
    w.grid.Place(b.column, b.row, i, b.expected, b.toQuotient);
  }
}

}  // namespace

// Addition keeps the raw column sums in A and B and the carried result in C and G: 2 h 45 min + 1
// h 30 min with f = 60 gives A = 3, B = 75, a total of 255, then C = 4, G = 15. Subtraction
// borrows beforehand, so there the two pairs are equal.
ColumnCalc AddSubtractColumns(bool subtract, int64_t a1, int64_t b1, int64_t a2, int64_t b2, int64_t f) {
  if (f < 1) f = 1;
  ColumnCalc c;
  if (!subtract) {
    c.row1Major = a1;
    c.row1Minor = b1;
    c.secondMajor = a2;
    c.secondMinor = b2;
    c.A = a1 + a2;
    c.B = b1 + b2;
    const int64_t total = c.A * f + c.B;
    c.C = total / f;
    c.G = total % f;
    return c;
  }
  c.swapped = arith::LargerQuantityFirst(a1, b1, a2, b2, f);
  // k larger units move into the smaller column (k < 0 gives units back), so that the smaller
  // column's difference lies in 0..f-1.
  const int64_t B = FloorMod(b1 - b2, f);
  // B differs from b1 - b2 by a multiple of f, so this division is exact. For 5 h 10 min - 2 h 50
  // min, b1 - b2 = -40, B = 20 and k = 1: the first row becomes 4 h 70 min and the result 2 h 20
  // min. With b1 = 100 and b2 = 20, k is -1 and 40 minutes remain in the row.
  const int64_t k = (B - (b1 - b2)) / f;
  c.row1Major = a1 - k;
  c.row1Minor = b1 + k * f;
  c.secondMajor = a2;
  c.secondMinor = b2;
  c.A = c.C = a1 - k - a2;
  c.B = c.G = B;
  return c;
}

// Each column is multiplied on its own before anything is carried: 2 h 25 min x 4 gives A = 8, B =
// 100, and with f = 60 the carry makes C = 9, G = 40.
ColumnCalc MultiplyColumns(int64_t a, int64_t b, int64_t n, int64_t f) {
  if (f < 1) f = 1;
  ColumnCalc c;
  c.row1Major = a;
  c.row1Minor = b;
  c.secondMajor = n;
  c.A = a * n;
  c.B = b * n;
  c.C = c.A + c.B / f;
  c.G = c.B % f;
  return c;
}

// Divides the larger unit first and passes its remainder down: 7 h 30 min : 4 with f = 60 gives q1
// = 1, r1 = 3, converted = 180, dividend2 = 210, q2 = 52, r2 = 2. Negative quantities count as 0,
// and n is at least 1 before it divides.
QuantityDivision::QuantityDivision(int64_t a_, int64_t b_, int64_t n_, int64_t f_)
    : a(std::max<int64_t>(a_, 0)), b(std::max<int64_t>(b_, 0)), n(std::max<int64_t>(n_, 1)), f(std::max<int64_t>(f_, 0)) {
  q1 = a / n;
  r1 = a % n;
  exact = r1 == 0;
  converted = exact ? 0 : r1 * f;
  dividend2 = b + converted;
  q2 = dividend2 / n;
  r2 = dividend2 % n;
  // False when nothing is left for the smaller unit, as in 8 h 0 min : 4. Worksheet 2 then stays
  // empty, so code that indexes into it must test this first.
  second = dividend2 > 0;

  AddDivisionRows(ws1, a, n, 0, 0);
  FillGrid(ws1);
  const int k1 = static_cast<int>(ws1.quotient.size()) - 1;
  if (!second) return;
  if (exact) {
    // b stands on the line of worksheet 1's last row; its rows follow under it.
    AddDivisionRows(ws2, b, n, k1 + 1, 0);
  } else {
    // The conversion rows take grid rows k2 + 1 and k2 + 2, after those of the division, although
    // they stand on the lines above it. The wrapping row numbers in Arrow depend on this.
    const int k2 = static_cast<int>(std::to_string(q2).size()) - 1;
    // The converted remainder on the line of the remainder r1, left to right; the sum under it
    // from its units digit leftwards.
    const std::string conv = converted > 0 ? std::to_string(converted) : std::string();
    const int m = static_cast<int>(conv.size());
    // Column 0 holds the units, so the 1 of 180 is box 0 in column 2 and its last digit is box 2
    // in column 0.
    for (int i = 0; i < m; ++i) ws2.boxes.push_back({m - 1 - i, k2 + 1, k1, std::string(1, conv[static_cast<size_t>(i)]), -1});
    int firstLine = k1 + 1;
    if (b > 0) {
      // The boxes of 210 run the other way: box 3 is the units digit, box 5 the leading 2. With b
      // = 0 the converted number is itself the dividend, so there is no sum row and the division
      // starts one line higher.
      const std::string sum = std::to_string(dividend2);
      const int s = static_cast<int>(sum.size());
      for (int i = 0; i < s; ++i) ws2.boxes.push_back({i, k2 + 2, k1 + 1, std::string(1, sum[static_cast<size_t>(s - 1 - i)]), -1});
      firstLine = k1 + 2;
    }
    if (!ws2.boxes.empty()) {
      // The last box before the division leads to the first quotient digit. In the example this is
      // box 5, and the division's own boxes start at 6.
      ws2.boxes.back().toQuotient = 0;
      lastDividendBox = ws2.Count() - 1;
    }
    const int offset = ws2.Count();
    AddDivisionRows(ws2, dividend2, n, firstLine, offset);
    ws2.quotientNext[0] = offset;
  }
  FillGrid(ws2);
}

// Expected, NextRaw and Arrow ask this first, so it is the bounds check for their indexing. A new
// family needs a case here, or its boxes count as missing.
bool QuantityDivision::Exists(DivBox box) const {
  if (box.index < 0) return false;
  switch (box.family) {
    case DivFamily::Work1: return box.index < ws1.Count();
    case DivFamily::Quot1: return box.index < static_cast<int>(ws1.quotient.size());
    case DivFamily::Work2: return second && box.index < ws2.Count();
    case DivFamily::Quot2: return second && box.index < static_cast<int>(ws2.quotient.size());
    case DivFamily::Major: return box.index == 0;
    case DivFamily::Minor: return box.index == 0 && MinorAsked();
  }
  return false;
}

std::string QuantityDivision::Expected(DivBox box) const {
  if (!Exists(box)) return "";
  const auto i = static_cast<size_t>(box.index);
  switch (box.family) {
    case DivFamily::Work1: return ws1.boxes[i].expected;
    case DivFamily::Quot1: return ws1.quotient[i];
    case DivFamily::Work2: return ws2.boxes[i].expected;
    case DivFamily::Quot2: return ws2.quotient[i];
    case DivFamily::Major: return MajorText();
    case DivFamily::Minor: return MinorText();
  }
  return "";
}

// Gives the natural successor, whether or not that box is already filled. The flag is true where
// the input passes to the other worksheet or to the answer, and on the straightOn path. The answer
// boxes have no successor.
std::optional<QuantityDivision::Next> QuantityDivision::NextRaw(DivBox filled, bool straightOn) const {
  if (!Exists(filled)) return std::nullopt;
  const int i = filled.index;
  const auto at = static_cast<size_t>(i);
  switch (filled.family) {
    case DivFamily::Quot1: return Next{{DivFamily::Work1, i == 0 ? 0 : ws1.quotientNext[at]}, false};
    case DivFamily::Quot2:
      return Next{{DivFamily::Work2, exact && i == 0 ? 0 : ws2.quotientNext[at]}, false};
    case DivFamily::Work1: {
      // Tested before toQuotient, so that the last box hands over and i + 1 below stays a valid
      // index.
      if (i == ws1.Count() - 1) {
        if (!second) return Next{{DivFamily::Major, 0}, true};
        return Next{exact ? DivBox{DivFamily::Quot2, 0} : DivBox{DivFamily::Work2, 0}, true};
      }
      const int q = ws1.boxes[at].toQuotient;
      if (q > 0) return Next{{DivFamily::Quot1, q}, false};
      return Next{{DivFamily::Work1, i + 1}, false};
    }
    case DivFamily::Work2: {
      if (i == ws2.Count() - 1) return Next{{DivFamily::Major, 0}, true};
      if (straightOn && !exact && i < lastDividendBox) return Next{{DivFamily::Work2, i + 1}, true};
      const int q = ws2.boxes[at].toQuotient;
      // A link to digit 0 counts only after a conversion: box 5 of the example leads to digit 0,
      // which leads on to box 6.
      if (q >= 0 && (q > 0 || !exact)) return Next{{DivFamily::Quot2, q}, false};
      return Next{{DivFamily::Work2, i + 1}, false};
    }
    case DivFamily::Major:
    case DivFamily::Minor: return std::nullopt;
  }
  return std::nullopt;
}

ArrowMove QuantityDivision::Arrow(DivBox from, ArrowKey key) const {
  ArrowMove none, swallow{ArrowMove::Swallow, {}};
  auto move = [](DivFamily family, int at) { return ArrowMove{ArrowMove::Move, {family, at}}; };
  auto moveIfExists = [&](DivBox box, ArrowMove otherwise) { return Exists(box) ? ArrowMove{ArrowMove::Move, box} : otherwise; };
  if (!Exists(from)) return none;
  const int i = from.index;
  switch (from.family) {
    case DivFamily::Quot1: {
      const int last = static_cast<int>(ws1.quotient.size()) - 1;
      if (key == ArrowKey::Right) return i < last ? move(DivFamily::Quot1, i + 1) : moveIfExists({DivFamily::Quot2, 0}, swallow);
      if (key == ArrowKey::Left) {
        if (i > 0) return move(DivFamily::Quot1, i - 1);
        if (!second) return moveIfExists({DivFamily::Work1, ws1.quotientNext[0]}, none);
        // With the remainder converted the row before the last has no box of its own to lead
        // to: Left stays.
        if (exact) return moveIfExists({DivFamily::Work2, ws2.quotientNext[0]}, none);
        return none;
      }
      return key == ArrowKey::Down ? swallow : none;
    }
    case DivFamily::Quot2: {
      const int last = static_cast<int>(ws2.quotient.size()) - 1;
      if (key == ArrowKey::Right) return i < last ? move(DivFamily::Quot2, i + 1) : swallow;
      if (key == ArrowKey::Left)
        return i > 0 ? move(DivFamily::Quot2, i - 1) : move(DivFamily::Quot1, static_cast<int>(ws1.quotient.size()) - 1);
      return key == ArrowKey::Down ? swallow : none;
    }
    case DivFamily::Work1:
    case DivFamily::Work2: break;
    case DivFamily::Major:
    case DivFamily::Minor: return none;
  }
  const bool first = from.family == DivFamily::Work1;
  const Worksheet& w = first ? ws1 : ws2;
  const DivFamily fam = from.family;
  const std::optional<GridSpot> spot = w.grid.FindCellOfBox(i);
  if (!spot) return none;  // a box without a cell moves nowhere
  const int row = spot->row, col = spot->column, lastRow = w.grid.LastRow();
  auto to = [&](std::optional<int> box, ArrowMove otherwise) { return box ? move(fam, *box) : otherwise; };
  if (first) {
    switch (key) {
      case ArrowKey::Right:
        // Column 0 is the rightmost, so from the bottom right box the move leaves the grid, for
        // worksheet 2 or else the first quotient digit.
        if (row == lastRow && col == 0) return second ? move(DivFamily::Work2, 0) : move(DivFamily::Quot1, 0);
        return to(w.grid.CellToRight(row, col), none);
      case ArrowKey::Left: return to(w.grid.CellToLeft(row, col), none);
      case ArrowKey::Down: return to(w.grid.CellBelow(row, col), swallow);
      case ArrowKey::Up: return to(w.grid.CellAbove(row, col), none);
    }
    return none;
  }
  if (exact) {
    switch (key) {
      case ArrowKey::Right:
        if (row == lastRow && col == 0) return move(DivFamily::Quot1, 0);
        return to(w.grid.CellToRight(row, col), none);
      case ArrowKey::Left: {
        const std::optional<int> back = w.grid.CellToLeft(row, col);
        // Box 0 is the way into worksheet 2, so Left goes back to the end of worksheet 1 when the
        // grid offers no other box.
        if (i == 0 && (!back || *back == 0)) return move(DivFamily::Work1, ws1.Count() - 1);
        return to(back, none);
      }
      case ArrowKey::Down:
        if (row == lastRow) return move(DivFamily::Major, 0);
        return to(w.grid.CellBelow(row, col), swallow);
      case ArrowKey::Up: return to(w.grid.CellAbove(row, col), none);
    }
    return none;
  }
  const int rows = lastRow + 1;
  auto inRow = [&](int r) -> std::optional<int> {
    if (w.grid.HasBox(col, r)) return w.grid.At(col, r).Position;
    return std::nullopt;
  };
  switch (key) {
    case ArrowKey::Right:
      if (col == 0 && row >= lastRow - 1) return move(DivFamily::Quot1, 0);
      return to(w.grid.CellToRight(row, col), none);
    case ArrowKey::Left:
      if (i == 0) return move(DivFamily::Work1, ws1.Count() - 1);
      return to(w.grid.CellToLeft(row, col), none);
    case ArrowKey::Down:
      if (i == w.Count() - 1) return move(DivFamily::Major, 0);
      // With the quotient 52 the division has grid rows 0 and 1, the converted number row 2 and
      // the sum row 3. Stepping modulo 4 from row 2 visits 2, 3, 0, 1, the order on the board. A
      // row without a box in this column leads to the answer.
      return to(inRow((row + 1) % rows), move(DivFamily::Major, 0));
    case ArrowKey::Up: return to(inRow((row + rows - 1) % rows), swallow);
  }
  return none;
}

// Walks from the first quotient digit, offering AfterFilled only boxes not yet listed. It ends at
// the answer, at a repeated box or when no move is left; the count of boxes in both worksheets
// plus two answer boxes bounds the loop.
std::vector<DivBox> QuantityDivision::FillingOrder() const {
  std::vector<DivBox> order;
  auto filled = [&](DivBox box) { return std::find(order.begin(), order.end(), box) != order.end(); };
  DivBox at{DivFamily::Quot1, 0};
  const size_t all = ws1.quotient.size() + static_cast<size_t>(ws1.Count()) + ws2.quotient.size() +
                     static_cast<size_t>(ws2.Count()) + 2;
  while (order.size() < all && !filled(at)) {
    order.push_back(at);
    if (at.family == DivFamily::Major) {
      if (MinorAsked()) order.push_back({DivFamily::Minor, 0});
      break;
    }
    const DivBox next = AfterFilled(at, [&](DivBox box) { return !filled(box); }, false, false);
    if (next == at) break;
    at = next;
  }
  return order;
}

// --- the stories ----------------------------------------------------------------------------

namespace {

// The rows are +, -, x and :. In subtraction X1 and Y1 are the larger quantity even where the text
// names X2 first, as in a journey from X2 to X1. The last two rows use P instead of a second
// quantity.
const char* const kHourMinute[4][3] = {
    {"Gia đình em đi về quê ngoại bằng ô tô. Xuất phát lúc <X1> giờ <Y1> phút. Thời gian đi là <X2> giờ <Y2> "
     "phút. Hỏi khi nào gia đình em về đến quê?",
     "Một xưởng mộc cần sản xuất một cái bàn và một cái tủ. Thời gian để hoàn thành cái bàn là <X1> giờ <Y1> "
     "phút. Thời gian sản xuất cái tủ là <X2> giờ <Y2> phút. Hỏi tổng thời gian làm bàn và tủ là bao lâu?",
     "Từ Hà Nội đi tàu hỏa vào Huế hết <X1> giờ <Y1> phút. Từ Huế vào thành phố Hồ Chí Minh hết <X2> giờ <Y2> "
     "phút. Hỏi từ Hà Nội vào thành phố Hồ Chí Minh hết bao nhiêu thời gian?"},
    {"Gia đình em đi về quê ngoại bằng ô tô. Xuất phát lúc <X2> giờ <Y2> phút. Về đến quê lúc <X1> giờ <Y1> "
     "phút. Hỏi thời gian đi về quê là bao nhiêu?",
     "Một xưởng mộc cần sản xuất một cái tủ và một cái bàn. Làm xong cái tủ mất <X1> giờ <Y1> phút. Làm xong "
     "cái bàn mất <X2> giờ <Y2> phút. Hỏi làm cái tủ lâu hơn làm cái bàn bao nhiêu thời gian?",
     "Từ nhà em về quê nếu đi ô tô mất <X2> giờ <Y2> phút. Nếu đi xe đạp hết <X1> giờ <Y1> phút. Hỏi thời gian "
     "đi ô tô nhanh hơn xe đạp là bao lâu?"},
    {"Nhà máy sản xuất một chiếc xe đạp trung bình trong <X1> giờ <Y1> phút. Hỏi nhà máy sản xuất <P> xe đạp "
     "trong thời gian bao lâu?",
     "Tàu vũ trụ con thoi bay một vòng quanh trái đất trong thời gian <X1> giờ <Y1> phút. Hỏi nếu tàu bay <P> "
     "vòng quanh trái đất hết bao nhiêu thời gian?",
     "Nếu đi máy bay từ Hà nội vào thành phố Hồ Chí Minh hết <X1> giờ <Y1> phút. Đi bằng tàu hỏa sẽ chậm hơn "
     "máy bay <P> lần. Hỏi đi bằng tàu hỏa từ Hà Nội vào thành phố Hồ Chí Minh sẽ mất bao nhiêu thời gian?"},
    {"Nhà máy sản xuất <P> xe đạp trong thời gian <X1> giờ <Y1> phút. Hỏi trung bình nhà máy làm ra một xe "
     "đạp trong bao nhiêu thời gian?",
     "Tàu vũ trụ con thoi bay <P> vòng quanh trái đất trong thời gian <X1> giờ <Y1> phút. Hỏi trung bình tàu "
     "con thoi bay một vòng trái đất trong bao nhiêu thời gian?",
     "Đi tàu hỏa từ Hà Nội vào thành phố Hồ Chí Minh hết <X1> giờ <Y1> phút. Nếu đi bằng máy bay sẽ nhanh hơn "
     "tàu hỏa <P> lần. Hỏi thời gian đi bằng máy bay từ Hà Nội vào thành phố Hồ Chí Minh là bao nhiêu?"},
};

const char* const kMinuteSecond[4][3] = {
    {"Chương trình những bông hoa nhỏ của đài truyền hình kéo dài trong <X1> phút <Y1> giây. Chương trình ca "
     "nhạc được trình diễn trong <X2> phút <Y2> giây. Hỏi cả hai chương trình trên chiếu trên Ti vi trong bao "
     "nhiêu thời gian?",
     "Một vận động viên đua xe đạp cần vượt qua hai chặng đường. Chặng đường thứ nhất, vận động viên đi hết "
     "<X1> phút <Y1> giây. Chặng đường thứ hai, vận động viên đi hết <X2> phút <Y2> giây. Hỏi cả hai chặng "
     "đường vận động viên đi hết bao nhiêu thời gian?",
     "Trong một cuộc thi học sinh giỏi Toán, Tolu cần làm 2 bài. Bài thứ nhất Tolu làm ra trong <X1> phút <Y1> "
     "giây. Bài thứ hai Tolu nghĩ ra trong <X2> phút <Y2> giây. Hỏi Tolu làm cả hai bài toán trong bao nhiêu "
     "thời gian?"},
    {"Thời gian của chương trình những bông hoa nhỏ trên VTV là <X2> phút <Y2> giây. Chương trình ca nhạc được "
     "phát sóng trong <X1> phút <Y1> giây. Hỏi chương trình ca nhạc phát nhiều hơn chương trình những bông hoa "
     "nhỏ bao nhiêu thời gian?",
     "Hai vận động viên cùng đua xe trên một chặng đường. Người thứ nhất đi hết thời gian là <X1> phút <Y1> "
     "giây. Người thứ hai đi hết <X2> phút <Y2> giây. Hỏi người thứ hai đi nhanh hơn người thứ nhất bao nhiêu "
     "thời gian?",
     "Trong một cuộc thi học sinh giỏi, Tolu và Mavi cùng phải giải một bài toán khó. Tolu tìm ra đáp số bài "
     "toán trong <X1> phút <Y1> giây. Mavi làm xong bài toán hết <X2> phút <Y2> giây. Hỏi Tolu làm chậm hơn "
     "Mavi bao nhiêu thời gian?"},
    {"Trong buổi lao động trồng cây, lớp của Tolu cần phải trồng và chăm sóc <P> cây. Với mỗi cây thời gian để "
     "hoàn thành công việc là <X1> phút <Y1> giây. Hỏi tổng thời gian lớp Tolu phải lao động là bao nhiêu?",
     "Yêu cầu của cuộc chạy Maratông là cần chạy <P> vòng quanh sân vận động. Một vận động viên chạy trung bình "
     "một vòng quanh sân vận động hết <X1> phút <Y1> giây. Hỏi thời gian chạy Maratông của vận động viên này là "
     "bao nhiêu?",
     "Cô giáo giao <P> bài tập về nhà yêu cầu cả lớp làm. Về nhà Tolu giở sách ra học bài ngay. Trung bình Tolu "
     "làm một bài hết <X1> phút <Y1> giây. Hỏi để làm xong tất cả các bài cô giáo yêu cầu thì Tolu cần bao "
     "nhiêu thời gian?"},
    {"Trong buổi lao động trồng cây, lớp của Tolu cần phải trồng và chăm sóc <P> cây. Tổng thời gian lao động "
     "của lớp là <X1> phút <Y1> giây. Hỏi trung bình lớp của Tolu chăm sóc một cây hết bao nhiêu thời gian?",
     "Trong một cuộc chạy Maratông, vận động viên đã chạy tổng cộng <P> vòng quanh sân vận động hết <X1> phút "
     "<Y1> giây. Hỏi trung bình vận động viên chạy một vòng quanh sân hết bao nhiêu thời gian?",
     "Cuối giờ, cô giáo giao <P> bài tập về nhà. Về nhà Tolu làm bài rất chăm chỉ và hoàn thành trong thời "
     "gian là <X1> phút <Y1> giây. Hỏi trung bình một bài Tolu làm hết bao nhiêu thời gian?"},
};

// The search resumes behind the inserted text, so a replacement is not scanned again. The string
// from must not be empty: it would match at each position and the loop would not end.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

}  // namespace

// Stories count from 1, operations from 0. Level 1 selects minutes and seconds, every other level
// hours and minutes.
std::string TimeOperationStory(int level, int operation, int story) {
  if (operation < 0 || operation > 3 || story < 1 || story > 3) return "";
  const auto op = static_cast<size_t>(operation), st = static_cast<size_t>(story - 1);
  return level == 1 ? kMinuteSecond[op][st] : kHourMinute[op][st];
}

// Works on its own copy of the template. Which tags count depends on the operation: for x and :
// the X2 and Y2 tags are blanked, while for + and - the value p is ignored and a P tag would stay
// in the text.
std::string FillStory(std::string story, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t p, int operation) {
  const bool addSub = operation == 0 || operation == 1;
  ReplaceAll(story, "<X1>", std::to_string(x1));
  ReplaceAll(story, "<Y1>", std::to_string(y1));
  ReplaceAll(story, "<X2>", addSub ? std::to_string(x2) : "");
  ReplaceAll(story, "<Y2>", addSub ? std::to_string(y2) : "");
  if (!addSub) ReplaceAll(story, "<P>", std::to_string(p));
  return story;
}

}  // namespace ard::units
