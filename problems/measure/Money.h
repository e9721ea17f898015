#pragma once
// Amounts of Vietnamese money (đồng) for the four money screens: an amount to change into notes,
// the money of two children to compare, a written operation on amounts, and the pieces a child
// has to count. Money range 1 is amounts up to 1,000, 2 up to 10,000, 3 up to 100,000.
#include <cstdint>
#include <vector>

namespace ard {

// Change money: range (`UnitLevel`), the set of notes offered (`QuestionKind`: 1 three notes,
// 2 six, 3 nine) and the amount to change (`Result`).
void RandomTVN2204(int16_t& range, int16_t& noteSet, int32_t& amount);
void RandomTVN3204(int16_t& range, int16_t& noteSet, int32_t& amount);
void RandomTVN3205(int16_t& range, int16_t& noteSet, int32_t& amount);
void RandomTVN3213(int16_t& range, int16_t& noteSet, int32_t& amount);
void RandomTVN3214(int16_t& range, int16_t& noteSet, int32_t& amount);
void RandomTVNS5206(int16_t& range, int16_t& noteSet, int32_t& amount);

// Compare money: range (`UnitLevel`), how the money is shown (`PictureKind`: 1 coins, 2 notes,
// 4 plain amounts) and the two children's pieces or amounts (`ResultMajor`, `ResultMinor`).
void RandomTVN2203a(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
void RandomTVN2203b(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
void RandomTVN3203a(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
void RandomTVN3203b(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
void RandomTVN3212a(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
void RandomTVN3212b(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
// Two amounts at most 10, 100 or 1,000 apart (equal about four times in ten).
void RandomTVN2203d(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
void RandomTVN3203d(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
void RandomTVN3212d(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
void RandomTVNS5205a(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
void RandomTVNS5205b(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
void RandomTVNS5205d(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second);
// These may also pick the generators that show given lists of coins and notes (`ProblemSize`,
// `ValueList`, `ChoiceList`); the two take their fields in the sub-code table's orders.
void RandomTVN2203(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second, int16_t& size,
                   std::vector<double>& list1, std::vector<double>& list2);
void RandomTVNS5205c(int16_t& range, int16_t& pictureKind, int16_t& size, int32_t& first, int32_t& second,
                     std::vector<double>& list1, std::vector<double>& list2);

// Money operation: range (`MoneyRange`), `Operation` 0 to 3, `TermCountOption` (1 two amounts,
// 0 three), the amounts and the factor of a multiplication or division (`ProblemOption`).
void RandomTVN3206(int16_t& range, int16_t& operation, int16_t& termCountOption, int32_t& operand1, int32_t& operand2,
                   int32_t& operand3, int16_t& factor);
void RandomTVN3215(int16_t& range, int16_t& operation, int16_t& termCountOption, int32_t& operand1, int32_t& operand2,
                   int32_t& operand3, int16_t& factor);
void RandomTVNS5207(int16_t& range, int16_t& operation, int16_t& termCountOption, int32_t& operand1, int32_t& operand2,
                    int32_t& operand3, int16_t& factor);

// Count the money: range (`MoneyRange`), `ObjectGroup`, `ProblemType`, `ProblemOption` (1: how
// much money has the child), how many pieces are shown (`ProblemMax`) and the pieces' values in
// the order shown (`MoneyValue2`, `MoneyValue1`, `MoneyValue4`, `MoneyValue3`).
void RandomTVN2202a(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& pieces, double& value2,
                    double& value1, double& value4);
void RandomTVNS5204a(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& pieces, double& value2,
                     double& value1, double& value4, double& value3);
// One of the shopping lists of ranges 1 to 3 (their prices and the amount paid in `ChoiceList`).
void RandomTVNS5204(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count,
                    std::vector<double>& list);

}  // namespace ard
