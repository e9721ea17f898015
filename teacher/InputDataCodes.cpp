/*
 * Maps a problem code to what its input dialog needs: captions, hint, offset, panel kind and the
 * validator to run. Codes whose dialog is the same for every problem sit in a static table that is
 * searched first; the rest are handled by branches that look at the record or the variant counter.
 * The list of codes is built from that same table plus the branch codes, so both functions have to
 * agree on the second group.
 */
#include "teacher/InputDataCodes.h"

namespace ard::teacher {

namespace {

// The digits in these hints are the operator codes the validators store (0 +, 1 -, 2 x, 3 :), so
// the texts must change together with those codes.
const char* const kAddSubHint = "Phép toán chỉ là cộng(+ hoặc 0); trừ(- hoặc 1)";
const char* const kFourHint = "Phép toán chỉ là cộng(+ hoặc 0); trừ(- hoặc 1); nhân(x hoặc 2); chia(: hoặc 3)";
const char* const kMulDivHint = "Phép toán chỉ là nhân(x hoặc 2); chia(: hoặc 3)";

using Captions = std::vector<std::string>;
// These shared lists are copied into the table on the first call of FixedRows, so that call must
// come after this file's globals are initialised.
const Captions kTwoNumbers = {"Số thứ 1", "Số thứ 2"};
const Captions kNumberOpNumber = {"Số thứ 1", "Phép toán", "Số thứ 2"};
const Captions kDivision = {"Số bị chia", "Số chia"};
const Captions kFraction = {"Tử số", "Mẫu số"};
const Captions kTwoFractionsOp = {"Tử số của phân số thứ 1", "Mẫu số của phân số thứ 1", "Phép toán",
                                  "Tử số của phân số thứ 2", "Mẫu số của phân số thứ 2"};

struct Row {
  const char* code;
  // One caption per box, in the order the validator reads its texts: "15" has five captions
  // because TestFractionAddSub takes n1, d1, op, n2, d2. Reordering captions alone would feed
  // values to the wrong checks.
  Captions captions;
  const char* hint;
  int leftOffset;
  Validator check;
  // The last two fields have defaults so that most rows can stop at the validator; "44" spells out
  // the 0 only to reach `hidden`.
  int maxLength = 0;
  bool hidden = false;
};

// The codes whose rows do not depend on the problem; "12", "17", "43", "45" to "47" below.
const std::vector<Row>& FixedRows() {
  static const std::vector<Row> rows = {
      {"01", kNumberOpNumber, kAddSubHint, 1360, &TestAddSubDecimal},
      {"02", {"Số thứ 1", "Số thứ 2", "Số thứ 3"}, "", 1360, &TestThreeNumbers},
      {"03", {"Bảng chia với số k = "}, "k=0, Chia hỗn hợp từ 6 - 10\r\n k = 1, Chia hỗn hợp từ 1 - 10; k<=10", 1360,
       &TestTableNumber, 2},
      {"04", {"Bảng nhân với số k = "}, "k=0, Nhân hỗn hợp từ 6 - 10\r\n k = 1, Nhân hỗn hợp từ 1 - 10; k<=10", 1360,
       &TestTableNumber, 2},
      {"05", kDivision, "", 2360, &TestDivision4},
      {"06", kDivision, "", 2360, &TestDivision8},
      {"07", kNumberOpNumber, kFourHint, 1360, &TestHorizontal},
      {"08", {"Số thứ 1", "Phép toán thứ nhất", "Số thứ 2", "Phép toán thứ hai", "Số thứ 3"}, kAddSubHint, 2360,
       &TestThreeTerms},
      {"09", kTwoNumbers, "", 1360, &TestMultiply},
      {"10", {"Nhập số cần phân tích"}, "", 1360, &TestNatural12, 10},
      {"11", kTwoNumbers, "", 1360, &TestCompareDecimals},
      {"11b", kTwoNumbers, "", 1360, &TestCompareNaturals},
      {"13", kFraction, "", 1360, &TestFraction},
      {"14",
       {"Tử số của phân số thứ 1", "Mẫu số của phân số thứ 1", "Tử số của phân số thứ 2", "Mẫu số của phân số thứ 2"},
       "",
       1360,
       &TestTwoFractions},
      {"15", kTwoFractionsOp, kAddSubHint, 2360, &TestFractionAddSub},
      {"16", kTwoFractionsOp, kMulDivHint, 2360, &TestFractionMulDiv},
      {"18", kDivision, "", 2360, &TestDivisionZeros},
      {"19", {"Số ảnh để đếm"}, "", 1360, &TestPictureCount},
      {"20", {"Số ảnh bên trái", "Số ảnh bên phải"}, "", 2360, &TestPictureCounts},
      {"21", kNumberOpNumber, kFourHint, 1360, &TestDecimalOperation},
      {"22", kTwoNumbers, "", 1360, &TestDecimalProduct},
      {"23", kDivision, "", 2360, &TestDecimalQuotient},
      {"24", kDivision, "", 2360, &TestNaturalByDecimal},
      {"25", kDivision, "", 2360, &TestDecimalByDecimal},
      {"26", {"Số ảnh bên trái", "Phép toán", "Số ảnh bên phải"}, kAddSubHint, 2360, &TestPictureAddSub},
      {"30", kNumberOpNumber, "Phép toán chỉ là nhân(x hoặc 2); chia(: hoặc 3)\r\nSố thứ 1 và số thứ 2 <= 5", 2360,
       &TestPictureMulDiv},
      {"31", kTwoNumbers, "", 2360, &TestTwoDigitPair},
      {"42", kDivision, "", 2360, &TestDecimalByNatural},
      {"44", kFraction, "", 1360, &TestProperFraction, 0, true},
  };
  return rows;
}

}  // namespace

bool InputDataLayoutFor(std::string_view code, const ProblemRecord& record, int variantCounter, InputDataLayout& out) {
  // Clears whatever an earlier call left, since the branches below set only the fields they need.
  // An unknown code therefore returns false with a default layout.
  out = {};
  for (const Row& row : FixedRows()) {
    // The whole text is compared, so "11" does not match the row "11b".
    if (code != row.code) continue;
    out.captions = row.captions;
    out.hint = row.hint;
    out.leftOffset = row.leftOffset;
    out.check = row.check;
    out.maxLength = row.maxLength;
    out.hidden = row.hidden;
    return true;
  }
  if (code == "12" || code == "43") {
    // A number to read ("12") or to write ("43"): a fraction when the screen shows one.
    const bool read = code == "12";
    out.maxLength = 10;
    out.hidden = !read;
    // Size 3 gives two boxes and TestPS for both codes. Otherwise there is one box: size 1 takes a
    // natural number, checked by TestNatural12 for "12" and TestNatural10 for "43", and any other
    // size goes to TestDecimalText.
    if (record.ProblemSize == 3) {
      out.captions = kFraction;
      out.hint = read ? "Nhập vào phân số để đọc" : "Nhập số cần Viết";
      out.check = &TestPS;
    } else {
      out.captions = {read ? "Nhập vào số để đọc" : "Nhập số cần Viết"};
      out.check = record.ProblemSize == 1 ? (read ? &TestNatural12 : &TestNatural10) : &TestDecimalText;
    }
    return true;
  }
  if (code == "17") {
    out.leftOffset = 2360;
    // A nonzero option puts the natural number first and has no operator box (three texts); zero
    // puts the fraction first and asks for the operator (four texts). Captions and validator must
    // switch together.
    if (record.ProblemOption != 0) {
      out.captions = {"Số tự nhiên", "Tử số của phân số thứ 1", "Mẫu số của phân số thứ 1"};
      out.check = &TestNaturalTimesFraction;
    } else {
      out.captions = {"Tử số của phân số thứ 1", "Mẫu số của phân số thứ 1", "Phép toán", "Số tự nhiên"};
      out.hint = kMulDivHint;
      out.check = &TestFractionByNatural;
    }
    return true;
  }
  // The counting panel gets ranges instead of a validator, so `check` keeps its default here. The
  // variant counter matters only for "46", where 2 selects the other caption.
  if (code == "45" || code == "46") {
    out.panel = InputPanel::Counting;
    out.captions = {code == "45" ? "Nhập số nến muốn châm" : (variantCounter == 2 ? "Nhập số gà" : "Nhập số hoa")};
    out.ranges = {"Phạm vi 5 ", "Phạm vi 10 ", "Phạm vi 15 "};
    if (code == "46") out.ranges.push_back("Phạm vi 20 ");
    out.mostCount = code == "45" ? 12 : 0;
    return true;
  }
  // Captions and hint stay at their defaults; only the panel kind and the validator are set.
  if (code == "47") {
    out.panel = InputPanel::Analysis;
    out.check = &TestNatural12;
    return true;
  }
  return false;
}

const std::vector<std::string>& InputDataCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> all;
    for (const Row& row : FixedRows()) all.push_back(row.code);
    // Must name the same codes as the branches of InputDataLayoutFor; a table row is picked up by
    // the loop above, but a new branch has to be added here by hand.
    for (const char* c : {"12", "17", "43", "45", "46", "47"}) all.push_back(c);
    return all;
  }();
  return codes;
}

}  // namespace ard::teacher
