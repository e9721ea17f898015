#pragma once
// Map-scale problems: a map of scale 1 : k, and a length L on it whose real distance N is asked
// (direction 1) or a real distance N whose length on the map is asked (direction 2). The map
// unit is mm, cm or dm (0, 1, 2), the real unit m or km (3, 6): each is its power of ten in
// millimetres, so F = 10^(real - map) turns the real unit into the map unit. Numbers are exact
// decimals in 64-bit whole numbers: a scale of 1 : 100,000,000 on 3,700 km gives 3,700,000,000
// mm, beyond 32 bits. MapScaleProblem holds one problem's texts and what each box expects; the
// judge, the hint and the moves between the boxes are plain functions of it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/services/Records.h"

namespace ard::wordproblems {

// value = digits / 10^places.
struct MapNumber {
  int64_t digits = 0;
  int places = 0;
};

// The shortest text with a decimal comma ("2,5", "3700000000"); also used in the sentences.
std::string MapNumberText(MapNumber n);
// A typed decimal ("2,50", "12.5"); nothing for anything IsDecimalText refuses.
std::optional<MapNumber> ParseMapNumber(std::string_view text);
bool SameMapNumber(MapNumber a, MapNumber b);

struct MapScaleData {
  int direction = 1;  // 1 map length to real distance, 2 real distance to map length
  bool full = true;   // the two solution lines and the answer, else the answer only
  int mapUnit = 1;    // 0 mm, 1 cm, 2 dm
  int realUnit = 6;   // 3 m, 6 km
  int64_t scale = 0;  // k
  MapNumber length;   // L, shown in direction 1
  int64_t distance = 0;  // N, shown in direction 2
  // The two places of a map record, or none: points A and B, or a segment.
  std::optional<MapRecord> places;
};

// The indexes (from 1) of the records a problem can take: a line the reader could not take
// stands as an empty record without a distance.
std::vector<int> UsableMapRecords(const std::vector<MapRecord>& records);

// Box slots of the screen: the number boxes txtso 0..6 and the unit boxes txtDvi 0..3 after
// them (slot 7 + i).
constexpr int kNumberBoxes = 7, kUnitBoxes = 4, kMapBoxes = kNumberBoxes + kUnitBoxes;
constexpr int kAnswerNumber = 6, kAnswerUnit = kNumberBoxes + 3;
constexpr int UnitSlot(int i) { return kNumberBoxes + i; }
constexpr bool IsUnitSlot(int slot) { return slot >= kNumberBoxes; }

struct MapScaleProblem {
  MapScaleData data;
  std::string text, sentence;
  std::array<std::string, kMapBoxes> expected;  // by slot; numbers with a decimal comma
  std::array<std::string, 3> lines;             // LblPhepTinh 0..2: conversion, operation, answer
  int width = 1;                                // the widest number box, in characters
  std::array<int, kMapBoxes> limits{};          // characters each box takes
  int firstBox = 0;                             // where the typing starts
  MapNumber answer;                             // the value the answer box expects
};

// The problem, with the asked value worked out from the shown ones (N = L x k : F, or
// L = N x F : k). Nothing when the data make no problem: a unit, scale, length or distance out
// of range, a map length that has no end in decimals, or a number beyond 64 bits.
std::optional<MapScaleProblem> BuildMapScaleProblem(const MapScaleData& d);

// The map length for a real distance in km at scale 1 : k in map unit `mapUnit`, when it is an
// exact decimal.
std::optional<MapNumber> MapLengthFor(int64_t distanceKm, int64_t scale, int mapUnit);

// Each slot true when right. Number boxes must be decimals written as expected ("2,50" is not
// "2,5"), the operator box its sign, the factors of a multiplication may stand in either order;
// unit boxes compare trimmed and in any case; the answer number compares by value. In the short
// style only the answer's two boxes are judged.
std::array<bool, kMapBoxes> JudgeMapScale(const MapScaleProblem& p, const std::array<std::string, kMapBoxes>& typed);

// What the hint writes into `slot`: its expected text, except that a factor of the
// multiplication whose partner box already holds this box's factor takes the partner's one (the
// two boxes equally long and "x" typed in the operator box).
std::string MapScaleHint(const MapScaleProblem& p, int slot, const std::array<std::string, kMapBoxes>& typed);

// Where the focus goes once `slot` is full (the same slot when it stays).
int MapSlotAfterFull(int direction, int slot);

// An arrow key on `slot`: the slot the focus goes to and whether the caret stands at the end,
// or nothing when the key is left to the box. `panel` tells whether the solution lines show.
enum class MapArrow { Left, Right, Up, Down };
struct MapMove {
  int slot;
  bool caretAtEnd;
};
std::optional<MapMove> MapArrowMove(int direction, bool panel, int slot, MapArrow key, bool atStart, bool atEnd);

}  // namespace ard::wordproblems
