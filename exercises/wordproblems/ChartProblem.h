#pragma once
// What the chart reading screen shows, worked out without controls: the categories of a chart
// record, the question about them and its answer, the axis top of a bar chart with the heights
// of the value labels, the columns' places, and the shares of a pie chart with the places of their
// labels round the pie.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/services/Records.h"

namespace ard::charts {

constexpr int kMaxColumns = 5;

// The top of a bar chart's value axis for the largest value m.
double RoundUpMaxData(double m);

// The percentage boxes round a pie: the pie (centre and radius) and the rectangle the boxes must
// stay in, in one system of twips with y downwards, and the least room kept between a box and the
// round and between two boxes.
struct PieLabelArea {
  double centreX = 0, centreY = 0, radius = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
  double gap = 0;
};
// One box: the middle of its slice (radians clockwise from the top) and its size.
struct PieLabel {
  double angle = 0, width = 0, height = 0;
};
struct LabelBox {
  double left = 0, top = 0, width = 0, height = 0;
};
// Each box lies outside the round, its middle on its slice's middle ray, as near the round as the
// gap lets it. A box that would touch one placed before it (or leave the area) is turned a little
// round the pie or moved out along its ray, whichever moves it least, until it is clear; the
// boxes are placed in slice order. A box that finds no clear place keeps its first place.
std::vector<LabelBox> PlacePieLabels(const PieLabelArea& area, const std::vector<PieLabel>& labels);

// The row of category boxes under a bar chart of `columns` columns: the first box's left, the
// step to the next and the fraction of a box's width at which its value label starts. A chart of
// fewer than three columns uses the row of three.
struct ColumnRow {
  int firstLeft = 0, step = 0, valueDivisor = 3;
};
ColumnRow ColumnRowFor(int columns);

// The top of a value label over a bar: the chart's top and height, the axis top and the value.
int ValueLabelTop(int chartTop, int chartHeight, double axisTop, double value);

// The trimmed category names of a record (its Labels split at "+"), at most kMaxColumns.
std::vector<std::string> CategoryNames(const ChartRecord& record);
// The name as the chart writes it: the first letter upper-cased.
std::string DisplayName(std::string_view name);
// A record of the kind the screen can draw: three to five named categories.
bool IsDrawable(const ChartRecord& record, int kind);

// The share of each value in the total, in per cent, and how a label writes it ("12,5%").
std::string ShareText(double share);

struct ChartProblem {
  int kind = 1;      // 1 bar chart, 2 pie chart
  int question = 1;  // 1 one category, 2 two of them, 3 all of them
  std::string text, questionText, unit;
  std::vector<std::string> names;  // display forms, in chart order
  std::vector<double> values;      // one per name
  int first = -1, second = -1;     // the categories the question names
  double expected = 0;
  double axisTop = 0;              // bar charts
  double total = 0;                // pie charts: what the shares are of
  std::vector<double> shares;      // pie charts, per cent
};

// One problem from a record and the drawn values (values[0] for the first category; missing ones
// count 0). The categories of the question are drawn with RandomNumber. A question needs two
// different categories only when there are two; a pie chart's question 3 asks for its total.
// Nothing when the record names no category.
std::optional<ChartProblem> BuildChartProblem(const ChartRecord& record, int kind, int question,
                                              const std::vector<double>& values, double total);

}  // namespace ard::charts
