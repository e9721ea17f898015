/*
 * Turns a fixed table of picture lists into figure-recognition problems. The table is split into
 * name lists once, on the first lookup, and the question and the deal both read it from there. A
 * deal draws from the right list and scatters those pictures over the four places, then walks the
 * places in order and fills the rest from the wrong list. The flags set in the first step tell the
 * second which places are free, so the order matters.
 */
#include "exercises/numbers/FigureKinds.h"

#include "problems/draw/Random.h"
#include "shell/services/RandomData.h"

namespace ard::numbers {
namespace {

// The lists as separated text ("h18;h19", "h102,h103"), entry by entry: a name that stands
// twice is two entries.
std::vector<std::string> Names(std::string_view list) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find_first_of(";,", start);
    if (end == std::string_view::npos) end = list.size();
    std::string name(list.substr(start, end - start));
    if (!name.empty()) names.push_back(std::move(name));
    // Steps over the separator. At the last name end is the list's size, so start passes it and
    // the loop ends: "h18;h19" gives the starts 0, 4 and 8 against a size of 7.
    start = end + 1;
  }
  return names;
}

std::vector<FigureKind> BuildKindTable() {
  struct Row {
    const char* name;
    const char* right;
    const char* wrong;
  };
  // The row order is the kind number: row 0 is kind 1, row 11 is kind 12. Every row must be
  // written out, since one left off would hold null pointers, from which no string can be made.
  static constexpr Row kRows[kFigureKinds] = {
      {"tam giác", "h18;h19;h20;h22;h23;h24;h25;h26;h27;h28",
       "h102,h103,h104,h105,h106,h107,h110,h91,h1,h4,h33,h45,h51,h61,h85"},
      {"hình vuông", "h4;h72;h68;h69;h70;h71;h67",
       "h102,h103,h104,h105,h106,h107,h110,h91,h93,h108,h33,h30,h11,h2,h87,h96"},
      {"hình tròn", "h3;h49;h50;h51;h52;h53;h54",
       "h92,h94,h95,h96,h97,h98,h99,h102,h103,h104,h105,h106,h107,h83,h79,h75,h85,h71,h40,h41,h28,h26"},
      {"hình chữ nhật", "h85;h86;h87;h88;h89;h90;h4;h72;h68;h69",
       "h20,h33,h35,h17,h112,h9,h108,h109,h110,h91,h93,h97,h99,h105,h107,h106,h104"},
      {"tứ giác",
       "h4;h72;h68;h69;h70;h71;h67;h85;h86;h87;h88;h89;h90;h1;h2;h21;h29;h30;h31;h32;h33;h34;h35;h36;h37;h38;"
       "h39;h40;h41;h42;h43;h44;h45;h46;h47;h48",
       "h108,h109,h105,h106,h104,h102,h100,h93,h92,h112,h14,h22,h56"},
      {"hình thang", "h1;h29;h30;h31;h32;h33;h34;h36;h37;h38;h40;h41;h42",
       "h108,h109,h105,h106,h104,h102,h100,h93,h92,h112,h14,h22,h56,h61,h24"},
      {"hình bình hành", "h4;h72;h68;h69;h70;h71;h67;h85;h86;h87;h88;h89;h90;h4;h73;h74;h75;h76;h77;h78",
       "h108,h109,h105,h106,h104,h102,h100,h93,h92,h112,h14,h22,h56,h61,h66,h42,h24,h33,h40"},
      {"hình thoi", "h4;h72;h68;h69;h70;h71;h67;h43;h44;h45;h46;h47;h48;h2",
       "h108,h109,h105,h106,h104,h102,h100,h93,h92,h112,h14,h22,h56,h61,h66,h42,h24,h33,h40,h76,h77,h78,h85,h89,"
       "h88,h90"},
      {"hình hộp chữ nhật", "h5;h6;h7;h8;h9;h10;h11",
       "h83,h84,h79,h85,h90,h100,h101,h102,h103,h104,h105,h106,h107,h93,h92,h99,h96,h112,h22,h23,h3,h2,h1,h4"},
      {"hình lập phương", "h12;h13;h14;h15;h16;h17",
       "h83,h84,h79,h85,h90,h100,h101,h102,h103,h104,h105,h106,h107,h93,h92,h99,h96,h112,h22,h23,h3,h2,h1,h4,h6,"
       "h5,h10,h9"},
      {"hình cầu", "h79;h80;h81;h82;h83;h84",
       "h85,h90,h100,h101,h102,h103,h104,h105,h106,h107,h93,h92,h99,h96,h112,h22,h23,h3,h2,h1,h4,h6,h5,h12,h16"},
      {"hình trụ", "h55;h56;h57;h58;h59;h60",
       "h83,h84,h79,h85,h90,h100,h101,h102,h103,h104,h105,h106,h107,h93,h92,h99,h96,h112,h22,h23,h3,h2,h1,h4,h6,"
       "h5,h12,h16,h79,h84,h83"},
  };
  std::vector<FigureKind> kinds;
  for (const Row& row : kRows) kinds.push_back({row.name, Names(row.right), Names(row.wrong)});
  return kinds;
}

// count different entries of the list, in drawing order.
std::vector<std::string> Draw(const std::vector<std::string>& list, int count) {
  std::vector<std::string> drawn;
  // Picks positions, not names, so h4, at positions 0 and 13 of one right list, can come up twice.
  // Without picks the result is empty.
  const auto picks = PickDistinct(static_cast<int32_t>(list.size()) - 1, 0, count, true);
  if (picks)
    for (int32_t p : *picks) drawn.push_back(list[static_cast<size_t>(p)]);
  return drawn;
}

}  // namespace

const FigureKind& FigureKindAt(int kind) {
  static const std::vector<FigureKind> kinds = BuildKindTable();
  return kinds[static_cast<size_t>(kind >= 1 && kind <= kFigureKinds ? kind - 1 : 0)];
}

std::string FigureQuestion(int kind) { return "Hình nào dưới đây là " + FigureKindAt(kind).name + "?"; }

FigureDeal DealFigures(int kind) {
  const FigureKind& k = FigureKindAt(kind);
  FigureDeal deal;
  deal.rightCount = static_cast<int>(RandomNumber(1, 3));
  const std::vector<std::string> right = Draw(k.right, deal.rightCount);
  // With rightCount 2 and the places 3 and 0, the first right picture goes to place 3, the second
  // to place 0, and two wrong ones fill places 1 and 2.
  const auto places = PickDistinct(kFigurePlaces - 1, 0, deal.rightCount, true);
  for (size_t i = 0; i < right.size(); ++i) {
    const int place = (*places)[i];
    deal.picture[static_cast<size_t>(place)] = right[i];
    deal.right[static_cast<size_t>(place)] = true;
    deal.rightPlaces.push_back(place);
  }
  // The names are read below without a size check, so each wrong list needs at least three
  // entries, the number taken when rightCount is 1.
  const std::vector<std::string> wrong = Draw(k.wrong, kFigurePlaces - deal.rightCount);
  size_t next = 0;
  for (int place = 0; place < kFigurePlaces; ++place)
    if (!deal.right[static_cast<size_t>(place)]) deal.picture[static_cast<size_t>(place)] = wrong[next++];
  return deal;
}

}  // namespace ard::numbers
