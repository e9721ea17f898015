#include "exercises/wordproblems/ChartProblem.h"

#include <algorithm>
#include <cmath>

#include "exercises/wordproblems/CalculatorPage.h"
#include "exercises/wordproblems/WordStories.h"
#include "platform/text/CaseMap.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"
#include "problems/draw/Random.h"

namespace ard::charts {

namespace {

bool IsMultipleOfFive(double v) {
  const double whole = std::nearbyint(v);
  return std::fmod(whole, 5.0) == 0;
}

}  // namespace

double RoundUpMaxData(double m) {
  double v = m;
  if (v > 100) v += 43;
  if (v > 1000) v += 910;
  if (v > 10000) v += 9999;
  for (int i = 0; i < 11; ++i)
    if (!IsMultipleOfFive(v)) v += 1;
  return v;
}

namespace {

// A box of the given size whose middle lies on the ray at `angle`, as near the round as `gap`
// lets it, `further` beyond that: the box's reach towards the centre along the ray is half its
// height times |cos| plus half its width times |sin|, so all of it lies past the tangent at
// radius + gap.
LabelBox OnRay(const PieLabelArea& a, const PieLabel& l, double angle, double further) {
  const double dx = std::sin(angle), dy = -std::cos(angle);
  const double reach = l.width / 2 * std::abs(dx) + l.height / 2 * std::abs(dy);
  const double d = a.radius + a.gap + reach + further;
  return {a.centreX + d * dx - l.width / 2, a.centreY + d * dy - l.height / 2, l.width, l.height};
}

bool Inside(const PieLabelArea& a, const LabelBox& b) {
  return b.left >= a.left && b.top >= a.top && b.left + b.width <= a.right && b.top + b.height <= a.bottom;
}

bool Apart(const LabelBox& p, const LabelBox& q, double gap) {
  return p.left + p.width + gap <= q.left || q.left + q.width + gap <= p.left || p.top + p.height + gap <= q.top ||
         q.top + q.height + gap <= p.top;
}

}  // namespace

std::vector<LabelBox> PlacePieLabels(const PieLabelArea& area, const std::vector<PieLabel>& labels) {
  // The moves tried: a turn of up to a third of a right angle either way, in steps of about a
  // degree, and a move out of up to a radius's fifth; a turn costs the way its middle travels.
  constexpr double kTurnStep = 0.02;
  constexpr int kTurns = 26;
  constexpr int kOutSteps = 10;
  const double outStep = area.radius / 5 / kOutSteps;
  struct Move {
    double turn, out, cost;
  };
  std::vector<Move> moves;
  for (int t = -kTurns; t <= kTurns; ++t)
    for (int o = 0; o <= kOutSteps; ++o)
      moves.push_back({t * kTurnStep, o * outStep, std::abs(t * kTurnStep) * area.radius + o * outStep});
  std::stable_sort(moves.begin(), moves.end(), [](const Move& m, const Move& n) { return m.cost < n.cost; });

  std::vector<LabelBox> placed;
  for (const PieLabel& l : labels) {
    LabelBox chosen = OnRay(area, l, l.angle, 0);
    for (const Move& m : moves) {
      const LabelBox b = OnRay(area, l, l.angle + m.turn, m.out);
      if (!Inside(area, b)) continue;
      if (!std::all_of(placed.begin(), placed.end(), [&](const LabelBox& p) { return Apart(p, b, area.gap); }))
        continue;
      chosen = b;
      break;
    }
    placed.push_back(chosen);
  }
  return placed;
}

ColumnRow ColumnRowFor(int columns) {
  if (columns == 4) return {1200, 1330, 4};
  if (columns >= 5) return {840, 1200, 3};
  return {1300, 1900, 3};
}

int ValueLabelTop(int chartTop, int chartHeight, double axisTop, double value) {
  if (axisTop <= 0) axisTop = 5;  // a chart of zeros has no height to divide by
  const double v = std::clamp(value, 0.0, axisTop);
  return chartTop + static_cast<int>(std::ceil((chartHeight - 860) * (axisTop - v) / axisTop)) + 450;
}

std::vector<std::string> CategoryNames(const ChartRecord& record) {
  std::vector<std::string> names;
  for (const std::string& part : text::Split(record.Labels, "+")) {
    if (static_cast<int>(names.size()) == kMaxColumns) break;
    names.push_back(text::Trim(part));
  }
  return names;
}

std::string DisplayName(std::string_view name) {
  if (name.empty()) return {};
  size_t pos = 0;
  const char32_t first = text::NextCodePoint(name, pos);
  std::string out;
  text::AppendUtf8(out, text::ToUpper(first));
  out.append(name.substr(pos));
  return out;
}

bool IsDrawable(const ChartRecord& record, int kind) {
  if (record.Kind != kind) return false;
  const std::vector<std::string> names = text::Split(record.Labels, "+");
  if (names.size() < 3 || names.size() > static_cast<size_t>(kMaxColumns)) return false;
  return std::none_of(names.begin(), names.end(), [](const std::string& n) { return text::Trim(n).empty(); });
}

std::string ShareText(double share) { return calc::CommaNumber(share) + "%"; }

std::optional<ChartProblem> BuildChartProblem(const ChartRecord& record, int kind, int question,
                                              const std::vector<double>& values, double total) {
  const std::vector<std::string> names = CategoryNames(record);
  const int n = static_cast<int>(names.size());
  if (n == 0) return std::nullopt;
  ChartProblem p;
  p.kind = kind == 1 ? 1 : 2;
  p.unit = record.Unit;
  for (int i = 0; i < n; ++i) {
    p.names.push_back(DisplayName(names[static_cast<size_t>(i)]));
    const double v = static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : 0;
    p.values.push_back(std::isfinite(v) ? v : 0);
  }
  double sum = 0;
  for (double v : p.values) sum += v;
  p.text = wordproblems::WithCommas(record.Content);
  if (p.kind == 2) {
    p.total = total > 0 ? total : sum;
    p.text = text::Replace(p.text, "<S>", calc::CommaNumber(p.total));
    for (double v : p.values) p.shares.push_back(p.total > 0 ? 100 * v / p.total : 0);
  } else {
    p.axisTop = RoundUpMaxData(*std::max_element(p.values.begin(), p.values.end()));
    if (p.axisTop <= 0) p.axisTop = 5;
  }
  // Two categories are asked only where there are two to tell apart.
  p.question = question == 2 && n < 2 ? 1 : std::clamp(question, 1, 3);
  if (p.question == 1 || p.question == 2) {
    p.first = static_cast<int>(RandomNumber(0, n - 1));
    std::string q = record.Question1;
    p.expected = p.values[static_cast<size_t>(p.first)];
    if (p.question == 2) {
      do {
        p.second = static_cast<int>(RandomNumber(0, n - 1));
      } while (p.second == p.first);
      q = text::Replace(record.Question2, "<index2>", names[static_cast<size_t>(p.second)]);
      p.expected += p.values[static_cast<size_t>(p.second)];
    }
    p.questionText = wordproblems::WithCommas(text::Replace(q, "<index1>", names[static_cast<size_t>(p.first)]));
  } else {
    // The whole chart: a pie's question is about its total as a bar chart's is about its sum.
    p.questionText = wordproblems::WithCommas(record.Question3);
    p.expected = sum;
  }
  return p;
}

}  // namespace ard::charts
