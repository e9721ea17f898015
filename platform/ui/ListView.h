#pragma once
// The report-view list of the platform (a list view in report mode): column headers, items with
// sub-items, per-item colours and bold, one selected item, item-click and double-click events,
// keyboard navigation and a vertical scroll bar when the rows do not fit.
//
// Items and sub-items are numbered from 1, as the platform numbered them. The control draws
// itself into its own Canvas (Surface()), which the renderer replays in any window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/RowsControl.h"
#include "platform/ui/Label.h"  // kAlignLeft, kAlignRight, kAlignCenter

namespace ard::ui {

class ListView;

struct ColumnHeader {
  std::string Text;
  int Width = 1440;  // twips
  int Alignment = kAlignLeft;
};

// The text and look of one cell beyond the first column.
struct ListSubItem {
  std::string Text;
  uint32_t ForeColor = 0x80000008u;  // window text
  bool Bold = false;
};

class ListItem {
 public:
  int Index() const { return index_; }  // 1-based position in the list
  const std::string& Text() const { return text_; }
  void SetText(std::string_view v);
  const std::string& Key() const { return key_; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view v) { tag_ = v; }
  uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(uint32_t c);
  bool Bold() const { return bold_; }
  void SetBold(bool v);
  bool Selected() const;
  void SetSelected(bool v);  // selects this item (no ItemClick, as the platform did)

  // SubItems(i), i from 1: the text of column i + 1. Setting one beyond the last makes the
  // ones between empty.
  std::string SubItems(int i) const;
  void SetSubItems(int i, std::string_view text);
  // The sub-item itself, for its colour and weight (made when missing).
  ListSubItem& ListSubItems(int i);
  int SubItemCount() const { return static_cast<int>(sub_.size()); }
  const ListSubItem* FindSubItem(int i) const;

 private:
  friend class ListView;
  explicit ListItem(ListView* owner) : owner_(owner) {}
  void Changed();

  ListView* owner_;
  int index_ = 0;
  std::string text_, key_, tag_;
  uint32_t foreColor_ = 0x80000008u;
  bool bold_ = false;
  std::vector<ListSubItem> sub_;
};

class ListView : public RowsControl {
  ARD_UI_CONTROL_KIND(ListView)
 public:
  ListView(Container* parent, std::string name);
  ~ListView() override;

  // Columns.
  ColumnHeader& AddColumn(std::string_view text, int width = 1440, int alignment = kAlignLeft);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  ColumnHeader& Column(int i);  // 1-based
  void ClearColumns();
  void ColumnsChanged() { Invalidate(); }  // after changing a ColumnHeader in place
  bool HideColumnHeaders() const { return hideHeaders_; }
  void SetHideColumnHeaders(bool v);
  bool FullRowSelect() const { return fullRowSelect_; }
  void SetFullRowSelect(bool v);
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool v);

  // Items. Add inserts at a 1-based position (0: at the end) and returns the new item.
  ListItem& AddItem(std::string_view text, std::string_view key = {}, int index = 0);
  void RemoveItem(int index);
  void ClearItems();
  int ItemCount() const { return static_cast<int>(items_.size()); }
  ListItem& Item(int index);            // 1-based; std::out_of_range outside
  ListItem* FindItem(std::string_view key) const;
  ListItem* SelectedItem() const;       // nullptr when none
  void SetSelectedIndex(int index);     // 0 selects none; no ItemClick
  int SelectedIndex() const { return selected_; }

  // Scrolling: the first row shown (1-based) and the rows that fit below the headers.
  int TopIndex() const { return top_; }
  void SetTopIndex(int index);
  int VisibleRows() const;
  void EnsureVisible(int index);

  // Geometry in the control's twips.
  int RowHeight() const;
  int HeaderHeight() const;
  int ItemAt(float x, float y) const;   // the item under a point, 0 for none
  bool HasScrollBar() const { return ItemCount() > VisibleRows(); }

  // Raised when the user clicks an item or moves the selection with the keys.
  std::function<void(int index, ListItem& item)> ItemClick;

  void OnMouseDown(int button, int shift, float x, float y) override;
  void OnKeyDown(int keyCode, int shift) override;

 private:
  friend class ListItem;
  void Renumber();
  void Draw(Canvas& c) override;
  void ScrollRows(int delta) override { SetTopIndex(top_ + delta); }
  void ChooseByUser(int index);
  int ClientWidth() const;

  std::vector<ColumnHeader> columns_;
  std::vector<std::unique_ptr<ListItem>> items_;
  int selected_ = 0;
  int top_ = 1;
  bool hideHeaders_ = false;
  bool fullRowSelect_ = false;
  bool gridLines_ = false;
};

}  // namespace ard::ui
