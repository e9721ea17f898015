#pragma once
// The platform's grid: a table of text cells with fixed header rows at the top (and fixed
// columns at the left) drawn as headers, one selected row chosen by a click or the arrow keys,
// and a vertical scroll bar when the rows do not fit. Rows and columns are numbered from 0; the
// fixed rows come first.
//
// The control draws itself into its own Canvas (Surface()), which the renderer replays in any
// window.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/RowsControl.h"
#include "platform/ui/Label.h"  // kAlignLeft, kAlignRight, kAlignCenter

namespace ard::ui {

class Grid : public RowsControl {
  ARD_UI_CONTROL_KIND(Grid)
 public:
  Grid(Container* parent, std::string name);

  int Rows() const { return rows_; }
  void SetRows(int n);  // cells of new rows are empty; rows removed take their cells along
  int Cols() const { return cols_; }
  void SetCols(int n);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int n);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int n);

  const std::string& TextMatrix(int row, int col) const;  // "" outside the grid
  void SetTextMatrix(int row, int col, std::string_view text);
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int alignment);

  // The selected row: a row below the fixed ones, or -1 for none. Setting it raises nothing.
  int Row() const { return row_; }
  void SetRow(int row);
  int TopRow() const { return topRow_; }  // first scrolling row shown
  void SetTopRow(int row);
  int RowHeight() const;
  int VisibleRows() const;  // scrolling rows that fit below the fixed ones
  void ShowRow(int row);
  int RowAt(float y) const;  // the scrolling row under a point, -1 for none
  bool HasScrollBar() const { return rows_ - fixedRows_ > VisibleRows(); }

  // Raised when the user chose a row with the mouse or the keys.
  std::function<void(int index, int row)> RowSelected;

  void OnMouseDown(int button, int shift, float x, float y) override;
  void OnKeyDown(int keyCode, int shift) override;

 private:
  void Draw(Canvas& c) override;
  void ScrollRows(int delta) override { SetTopRow(topRow_ + delta); }
  void ChooseByUser(int row);

  int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 0;
  std::vector<std::vector<std::string>> cells_;
  std::vector<int> widths_, alignments_;
  int row_ = -1;
  int topRow_ = 1;
};

}  // namespace ard::ui
