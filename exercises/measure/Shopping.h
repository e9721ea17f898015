#pragma once
// The two kinds of money word problem of the shopping screen: counting the notes and coins a
// child has (where each picture stands, by how many there are and which of them are notes), and
// shopping (the sentence that lists the goods with their prices and the question of the total
// cost or of the money left).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ard::money {

// The places (left, top in twips of the design's 10605-twip board) of two to four pictures, in
// picture order; `notes[i]` tells whether picture i is a note. Empty for another count.
std::vector<std::pair<int, int>> CountingPlaces(const std::vector<bool>& notes);

struct ShoppingGood {
  std::string name;
  double price = 0;
};
struct ShoppingText {
  std::string sentence, question;
};
// The opening of group 1 to 3 in its variant (1..4, 1..3, 1..2), the goods with their prices and
// the question; `change` asks for the money left of `carried`. Another group gives empty texts,
// a count other than 2 to 5 an empty sentence.
ShoppingText ShoppingQuestion(int16_t group, int variant, bool change, const std::vector<ShoppingGood>& goods,
                              double carried);
// How many variants the openings of a group have (0 for another group).
int ShoppingVariants(int16_t group);

}  // namespace ard::money
