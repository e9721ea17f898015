#include "platform/ui/Chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/text/Numbers.h"
#include "platform/ui/Color.h"
#include "platform/ui/DrawnSurface.h"
#include "platform/ui/Fonts.h"

namespace ard::ui {

namespace {

constexpr int kPx = kTwipsPerPixel;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kSteps = 5;  // steps of the value axis
constexpr uint32_t kAxisColor = 0x404040, kGridColor = 0xC8C8C8, kEdgeColor = 0x303030;

// Our own colours for the columns, one after another (Windows colour numbers).
constexpr uint32_t kColumnColors[] = {0x3C50E6, 0x46A03C, 0x1EB4F0, 0xAAAA00, 0xBE5096};


// An angle the canvas takes for a pie edge: counter-clockwise from 3 o'clock in (0, 2 pi], never
// 0, since only a negative angle draws the radius there.
double PieEdge(double clockwiseFromTop) {
  double a = std::fmod(std::numbers::pi / 2 - clockwiseFromTop, kTurn);
  if (a <= 0) a += kTurn;
  return std::max(a, 1e-6);
}

}  // namespace

Chart::Chart(Container* parent, std::string name) : Control(parent, std::move(name)) {
  SetBackColor(0xFFFFFF);
  SetForeColor(kAxisColor);
  SetGraphical();  // drawn under the labels its owner puts on it
  columns_.resize(1);
  columns_[0].color = DefaultColumnColor(1);
}

uint32_t Chart::DefaultColumnColor(int column) {
  constexpr int n = static_cast<int>(std::size(kColumnColors));
  return kColumnColors[static_cast<size_t>(((column - 1) % n + n) % n)];
}

void Chart::Invalidate() {
  drawn_ = false;
  MarkDirty(kDirtyContent);
}

void Chart::SetChartType(int type) {
  if (type == type_) return;
  type_ = type;
  Invalidate();
}

void Chart::SetColumnCount(int n) {
  n = std::max(n, 1);
  if (n == count_) return;
  count_ = n;
  for (int i = static_cast<int>(columns_.size()) + 1; i <= n; ++i) columns_.push_back({{}, 0, DefaultColumnColor(i)});
  column_ = std::min(column_, count_);
  Invalidate();
}

void Chart::SetColumn(int column) { column_ = std::clamp(column, 1, count_); }

Chart::ColumnData& Chart::Current() { return columns_[static_cast<size_t>(column_ - 1)]; }

const std::string& Chart::ColumnLabel() const { return columns_[static_cast<size_t>(column_ - 1)].label; }

void Chart::SetColumnLabel(std::string_view label) {
  if (Current().label == label) return;
  Current().label = label;
  Invalidate();
}

double Chart::Data() const { return columns_[static_cast<size_t>(column_ - 1)].value; }

void Chart::SetData(double value) {
  if (!std::isfinite(value)) value = 0;
  if (Current().value == value) return;
  Current().value = value;
  Invalidate();
}

uint32_t Chart::ColumnColor(int column) const {
  if (column < 1 || column > count_) return DefaultColumnColor(column);
  return columns_[static_cast<size_t>(column - 1)].color;
}

void Chart::SetColumnColor(int column, uint32_t color) {
  if (column < 1 || column > count_ || columns_[static_cast<size_t>(column - 1)].color == color) return;
  columns_[static_cast<size_t>(column - 1)].color = color;
  Invalidate();
}

void Chart::SetAxisMaximum(double top) {
  if (!std::isfinite(top) || top < 0) top = 0;
  if (top == axisMax_) return;
  axisMax_ = top;
  Invalidate();
}

double Chart::AxisTop() const {
  if (axisMax_ > 0) return axisMax_;
  double largest = 0;
  for (int i = 0; i < count_; ++i) largest = std::max(largest, columns_[static_cast<size_t>(i)].value);
  // A chart of nothing still has an axis to show.
  return std::max(5.0, std::ceil(largest / 5) * 5);
}

void Chart::SetPlot(int left, int top, int width, int height) {
  plotLeft_ = left, plotTop_ = top, plotWidth_ = std::max(width, 0), plotHeight_ = std::max(height, 0);
  Invalidate();
}

Chart::Box Chart::Plot() const {
  if (plotWidth_ > 0 && plotHeight_ > 0)
    return {static_cast<float>(plotLeft_), static_cast<float>(plotTop_), static_cast<float>(plotWidth_),
            static_cast<float>(plotHeight_)};
  // Room for the axis numbers on the left and a margin elsewhere.
  const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
  const float left = type_ == kChartPie2d ? 10 * kPx : std::min(900.0f, w / 4);
  const float margin = 10 * kPx;
  return {left, margin, std::max(0.0f, w - left - margin), std::max(0.0f, h - 2 * margin)};
}

Chart::Box Chart::BarOf(int column) const {
  if (column < 1 || column > count_) return {};
  const Box p = Plot();
  const double top = AxisTop();
  const double v = std::min(columns_[static_cast<size_t>(column - 1)].value, top);
  const float slot = p.width / static_cast<float>(count_);
  const float left = p.left + slot * static_cast<float>(column - 1) + slot / 4;
  if (v <= 0) return {left, p.top + p.height, slot / 2, 0};
  const float height = static_cast<float>(p.height * v / top);
  return {left, p.top + p.height - height, slot / 2, height};
}

double Chart::ValueAtY(float y) const {
  const Box p = Plot();
  if (p.height <= 0) return 0;
  return AxisTop() * (p.top + p.height - y) / p.height;
}

Chart::Sector Chart::SectorOf(int column) const {
  if (column < 1 || column > count_) return {};
  double total = 0;
  for (int i = 0; i < count_; ++i) total += std::max(0.0, columns_[static_cast<size_t>(i)].value);
  if (total <= 0) return {};
  double before = 0;
  for (int i = 0; i < column - 1; ++i) before += std::max(0.0, columns_[static_cast<size_t>(i)].value);
  return {kTurn * before / total, kTurn * std::max(0.0, columns_[static_cast<size_t>(column - 1)].value) / total};
}

Canvas& Chart::Surface() {
  return RedrawnSurface(surface_, Width(), Height(), drawn_, [this](Canvas& c) { Draw(c); });
}

void Chart::Draw(Canvas& c) const {
  BeginSurfaceDrawing(c, BackColor(), Width(), Height());
  if (type_ == kChartPie2d)
    DrawPie(c);
  else
    DrawBars(c);
}

void Chart::DrawBars(Canvas& c) const {
  const Box p = Plot();
  const double top = AxisTop();
  const float bottom = p.top + p.height, right = p.left + p.width;
  c.Font = Font();
  c.ForeColor = ForeColor();
  const float lineHeight = static_cast<float>(TextHeightTwips(c.Font));
  for (int k = 0; k <= kSteps; ++k) {
    const float y = bottom - p.height * static_cast<float>(k) / kSteps;
    if (k > 0) c.Line(p.left, y, right, y, kGridColor);
    const std::string number = text::CStr(top * k / kSteps);
    c.CurrentX = p.left - 4 * kPx - static_cast<float>(TextWidthTwips(c.Font, number));
    c.CurrentY = y - lineHeight / 2;
    c.PrintNoNewline(number);
  }
  for (int i = 1; i <= count_; ++i) {
    const Box b = BarOf(i);
    if (b.height <= 0) continue;
    c.Line(b.left, b.top, b.left + b.width, bottom, ColumnColor(i), 2);
    c.Line(b.left, b.top, b.left + b.width, bottom, kEdgeColor, 1);
  }
  c.DrawWidth = 2;
  c.Line(p.left, p.top, p.left, bottom, kAxisColor);
  c.Line(p.left, bottom, right, bottom, kAxisColor);
  c.DrawWidth = 1;
}

void Chart::DrawPie(Canvas& c) const {
  const Box p = Plot();
  const float r = std::min(p.width, p.height) / 2;
  if (r <= 0) return;
  const float x = p.left + p.width / 2, y = p.top + p.height / 2;
  c.FillStyle = kFillSolid;
  bool any = false;
  for (int i = 1; i <= count_; ++i) {
    const Sector s = SectorOf(i);
    if (s.sweep <= 0) continue;
    any = true;
    c.FillColor = ColumnColor(i);
    if (s.sweep >= kTurn - 1e-9) {
      c.Circle(x, y, r, kEdgeColor);  // the whole round
      continue;
    }
    c.Circle(x, y, r, kEdgeColor, -PieEdge(s.start + s.sweep), -PieEdge(s.start));
  }
  c.FillStyle = kFillTransparent;
  if (!any) c.Circle(x, y, r, kEdgeColor);
}

}  // namespace ard::ui
