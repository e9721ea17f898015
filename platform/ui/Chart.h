#pragma once
// The platform's chart: one row of data in columns 1..ColumnCount, drawn as a two-dimensional bar
// chart (one bar a column, each in its column's colour, on a value axis from 0 to AxisMaximum
// with five steps) or as a two-dimensional pie (one sector a column, from the top clockwise in
// column order). The owner chooses a column (SetColumn) and then sets that column's label and
// data, as the platform's chart was driven; the plot rectangle and the axis top are the owner's
// too, so that labels it places itself line up with what is drawn.
//
// The control draws itself into its own Canvas (Surface()), which the renderer replays sharply at
// any scale. It writes no category names: the screens write those where they want them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace ard::ui {

constexpr int kChartBar2d = 1, kChartPie2d = 14;

class Chart : public Control {
  ARD_UI_CONTROL_KIND(Chart)
 public:
  Chart(Container* parent, std::string name);

  int ChartType() const { return type_; }
  void SetChartType(int type);  // kChartBar2d or kChartPie2d; anything else draws bars

  // Columns keep their label, data and colour when the count grows back.
  int ColumnCount() const { return count_; }
  void SetColumnCount(int n);  // at least 1
  int Column() const { return column_; }
  void SetColumn(int column);  // 1..ColumnCount, clamped
  const std::string& ColumnLabel() const;
  void SetColumnLabel(std::string_view label);
  double Data() const;
  void SetData(double value);
  // The fill colour of a column's bar or sector (1-based; a default colour per column).
  uint32_t ColumnColor(int column) const;
  void SetColumnColor(int column, uint32_t color);
  static uint32_t DefaultColumnColor(int column);

  // The value at the top of the bar axis; 0 (the default) takes the largest data rounded up to a
  // multiple of five.
  double AxisMaximum() const { return axisMax_; }
  void SetAxisMaximum(double top);
  double AxisTop() const;  // the top in use

  // The plot rectangle in the control's twips; a width or height of 0 (the default) leaves a
  // margin inside the control.
  void SetPlot(int left, int top, int width, int height);
  struct Box {
    float left = 0, top = 0, width = 0, height = 0;
  };
  Box Plot() const;

  // What is drawn, read back: a column's bar (empty for a column without a positive value within
  // the axis), the value the axis gives at a height of the plot, and a sector's start and sweep
  // in radians clockwise from the top (sweep 0 when the data add up to nothing).
  Box BarOf(int column) const;
  double ValueAtY(float y) const;
  struct Sector {
    double start = 0, sweep = 0;
  };
  Sector SectorOf(int column) const;

  Canvas& Surface();

 protected:
  void OnGeometryChanged(bool) override { Invalidate(); }
  void OnFontChanged() override { Invalidate(); }

 private:
  struct ColumnData {
    std::string label;
    double value = 0;
    uint32_t color = 0;
  };
  void Invalidate();
  ColumnData& Current();
  void Draw(Canvas& c) const;
  void DrawBars(Canvas& c) const;
  void DrawPie(Canvas& c) const;

  int type_ = kChartBar2d;
  int count_ = 1, column_ = 1;
  std::vector<ColumnData> columns_;
  double axisMax_ = 0;
  int plotLeft_ = 0, plotTop_ = 0, plotWidth_ = 0, plotHeight_ = 0;
  bool drawn_ = false;
  SurfaceSlot surface_;
};

}  // namespace ard::ui
