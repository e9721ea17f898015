/*
 * Supplies the fixed layouts and the Vietnamese wording of the money problems. The two halves are
 * independent: the layout is chosen by the number of pictures and which of them are notes, the
 * text by group, variant and kind of question. Nothing is stored between calls and nothing is
 * drawn at random here, so equal arguments give equal results.
 */
#include "exercises/measure/Shopping.h"

#include "exercises/measure/MoneyPictures.h"

namespace ard::money {

// Entry i of the result belongs to picture i, whatever order the place lists have. Two pictures
// are answered directly from their own tables; three and four go through `fill` or the order
// table.
std::vector<std::pair<int, int>> CountingPlaces(const std::vector<bool>& notes) {
  const int n = static_cast<int>(notes.size());
  int noteCount = 0;
  for (bool b : notes) noteCount += b ? 1 : 0;
  auto at = [&](std::initializer_list<std::pair<int, int>> places) { return std::vector<std::pair<int, int>>(places); };
  // The first (or only) coin among the pictures, and the notes' places in order.
  int coin = -1;
  // Stays -1 when all pictures are notes. The branches that use it have exactly one coin, so there
  // it is that coin's index.
  for (int i = 0; i < n; ++i)
    if (!notes[static_cast<size_t>(i)] && coin < 0) coin = i;
  if (n == 2) {
    if (noteCount == 0) return at({{3390, 2130}, {5610, 2130}});
    if (noteCount == 2) return at({{1900, 2130}, {5100, 2130}});
    return notes[0] ? at({{1950, 2130}, {5790, 2130}}) : at({{3000, 2130}, {5000, 2130}});
  }
  std::vector<std::pair<int, int>> places(static_cast<size_t>(n));
  // Fills the notes and the coins, each in picture order, from two lists of places.
  auto fill = [&](std::initializer_list<std::pair<int, int>> notePlaces,
                  std::initializer_list<std::pair<int, int>> coinPlaces) {
    // The iterators are not checked against the end, so each call must list as many places as
    // there are notes and coins. For coin, note, coin the case of one note gives picture 0 left
    // 1260, picture 1 the note place 5100 and picture 2 left 3120.
    auto nextNote = notePlaces.begin();
    auto nextCoin = coinPlaces.begin();
    for (int i = 0; i < n; ++i) places[static_cast<size_t>(i)] = notes[static_cast<size_t>(i)] ? *nextNote++ : *nextCoin++;
    return places;
  };
  if (n == 3) {
    switch (noteCount) {
      case 0: return fill({}, {{2580, 2130}, {4530, 2130}, {6600, 2130}});
      case 1: return fill({{5100, 2000}}, {{1260, 2000}, {3120, 2000}});
      case 2:
        // With the coin last the first note stands on the right.
        return coin == 2 ? fill({{5010, 1400}, {1620, 1400}}, {{4140, 2900}})
                         : fill({{1620, 1400}, {5010, 1400}}, {{4140, 2900}});
      default: return fill({{1620, 1220}, {5020, 1220}, {3330, 2790}}, {});
    }
  }
  if (n == 4) {
    switch (noteCount) {
      case 0: return fill({}, {{1240, 2130}, {3100, 2130}, {5000, 2130}, {6850, 2130}});
      case 1: return fill({{5520, 2000}}, {{900, 2000}, {2430, 2000}, {3930, 2000}});
      case 2: {
        // Coins in a top row and notes in a bottom row, each the lower index first.
        if (!notes[0] && !notes[1]) return fill({{2000, 2800}, {5410, 2800}}, {{2810, 1200}, {6210, 1200}});
        if (!notes[0] && !notes[2]) return fill({{2000, 2700}, {5050, 2700}}, {{2850, 1200}, {6240, 1200}});
        // Serves the four remaining pairs of coins: 0 and 3, 1 and 2, 1 and 3, 2 and 3.
        return fill({{2000, 2700}, {5410, 2700}}, {{2850, 1200}, {6240, 1200}});
      }
      case 3: {
        // The coin top left; the notes take the other three places in an order set by the coin's.
        const std::pair<int, int> grid[] = {{2820, 1200}, {5410, 1200}, {2050, 2800}, {5410, 2800}};
        // Row `coin` gives each picture its index in `grid`; it is the plain order with 0 and the
        // coin's index swapped, so the coin gets place 0. With the coin at 2 the row is 2, 1, 0,
        // 3: picture 0 moves to (2050, 2800) and picture 2 to (2820, 1200).
        static const int kOrder[4][4] = {{0, 1, 2, 3}, {1, 0, 2, 3}, {2, 1, 0, 3}, {3, 1, 2, 0}};
        for (int i = 0; i < 4; ++i) places[static_cast<size_t>(i)] = grid[kOrder[coin][i]];
        return places;
      }
      default: return fill({{1900, 1320}, {5350, 1320}, {1900, 2850}, {5350, 2850}}, {});
    }
  }
  return {};
}

// These counts have to match the branches of ShoppingQuestion, where the last variant of each
// group is the default or else branch. A new variant needs its own case there as well as a higher
// count here.
int ShoppingVariants(int16_t group) { return group == 1 ? 4 : group == 2 ? 3 : group == 3 ? 2 : 0; }

// Both question forms are prepared for the chosen variant and `change` picks one at the end. The
// variant is expected to start at 1 and stay within ShoppingVariants.
ShoppingText ShoppingQuestion(int16_t group, int variant, bool change, const std::vector<ShoppingGood>& goods,
                              double carried) {
  const std::string m = Digits(carried);
  std::string opening, total, left;
  const std::string mother = "Mẹ mang theo " + m + " đồng. Hỏi sau khi mua mẹ còn lại bao nhiêu tiền?";
  const std::string father = "Bố mang theo " + m + " đồng. Hỏi sau khi mua bố còn lại bao nhiêu tiền?";
  if (group == 1) {
    switch (variant) {
      case 1: opening = "Mẹ vào cửa hàng mua "; break;
      case 2: opening = "Mẹ đưa em vào cửa hàng mua "; break;
      // Variants 3 and 4 trade roles with the kind of question: the father goes alone in variant 3
      // when the total is asked, and in variant 4 when the money left is asked.
      case 3: opening = change ? "Bố đưa em đi siêu thị mua " : "Bố vào siêu thị mua "; break;
      default: opening = change ? "Bố vào siêu thị mua " : "Bố đưa em vào siêu thị mua "; break;
    }
    // The person asked about must be the one in the opening: variants 1 and 2 speak of the mother,
    // 3 and 4 of the father.
    total = variant <= 2 ? "Hỏi mẹ mua hết bao nhiêu tiền?" : "Hỏi bố mua hết bao nhiêu tiền?";
    left = variant <= 2 ? mother : father;
  } else if (group == 2) {
    // These join the money carried to a sentence that starts with a blank: two blanks follow.
    switch (variant) {
      case 1:
        opening = "Mẹ em mua ";
        total = "Hỏi mẹ mua hết bao nhiêu tiền?";
        left = "Mẹ mang theo " + m + " đồng. " + " Hỏi sau khi mua mẹ còn lại bao nhiêu tiền?";
        break;
      case 2:
        opening = "Ba và mẹ đi mua ";
        total = "Hỏi ba và mẹ mua hết bao nhiêu tiền?";
        left = "Ba và mẹ mang theo " + m + " đồng. " + " Hỏi sau khi mua ba và mẹ còn lại bao nhiêu tiền?";
        break;
      default:
        opening = "Bố em mua ";
        total = "Hỏi bố đã mua hết bao nhiêu tiền?";
        left = "Bố mang theo " + m + " đồng. " + " Hỏi sau khi mua bố còn lại bao nhiêu tiền?";
        break;
    }
  } else if (group == 3) {
    if (variant == 1) {
      opening = "Mẹ đi chợ mua ";
      total = "Hỏi mẹ đã mua hết bao nhiêu tiền?";
      left = mother;
    } else {
      opening = "Bà đi chợ mua ";
      total = "Hỏi bà đã mua hết bao nhiêu tiền?";
      left = "Bà mang theo " + m + " đồng. Hỏi sau khi mua bà còn lại bao nhiêu tiền?";
    }
  }
  ShoppingText text;
  // The opening is still empty only for a group outside 1 to 3, so this is the test for an unknown
  // group.
  if (opening.empty()) return text;
  // Set before the count is checked, so a list of one or six goods still yields the question, with
  // an empty sentence.
  text.question = change ? left : total;
  if (goods.size() < 2 || goods.size() > 5) return text;
  text.sentence = opening;
  for (size_t i = 0; i < goods.size(); ++i) {
    if (i > 0) text.sentence += i == 4 ? "," : ", ";
    // The opening ends in a blank, so the first price follows it directly; each good reads as
    // price, "đồng", name.
    text.sentence += Digits(goods[i].price) + " đồng " + goods[i].name;
  }
  text.sentence += ".";
  return text;
}

}  // namespace ard::money
