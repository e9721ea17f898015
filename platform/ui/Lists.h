#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/TextBox.h"

namespace ard::ui {

// The item list of list boxes and combo boxes.
class ListControl : public Control {
 public:
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int i) const;  // "" outside the list
  void SetList(int i, std::string_view text);
  void AddItem(std::string_view item, int index = -1);  // -1: the end (or sorted place)
  void RemoveItem(int index);
  void Clear();
  int32_t ItemData(int i) const;
  void SetItemData(int i, int32_t v);
  int NewIndex() const { return newIndex_; }
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v) { sorted_ = v; }
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int i);  // raises Click when it changes to an item
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int i);
  int ItemHeight() const;   // twips, one line of the font
  virtual int VisibleRows() const;  // rows that fit the control (list box) or the drop-down
  // The wheel: three rows a notch (positive steps scroll towards the first item).
  bool OnMouseWheel(int steps) override;

  bool CanTakeFocus() const override { return true; }
  void OnClick() override {}  // Click comes from choosing an item, not from any press

 protected:
  ListControl(Container* parent, std::string name);
  ListControl(const ListControl&) = default;
  virtual void OnListIndexChanged() {}
  virtual void OnItemsChanged() {}
  void ScrollIntoView(int i);

  std::vector<std::string> items_;
  std::vector<int32_t> data_;
  std::vector<bool> selected_;  // multi-select list boxes
  int listIndex_ = -1;
  int newIndex_ = -1;
  int topIndex_ = 0;
  bool sorted_ = false;
};

class ListBox : public ListControl {
  ARD_UI_CONTROL_KIND(ListBox)
 public:
  ListBox(Container* parent, std::string name);
  const std::string& Text() const override;  // the selected item
  bool Selected(int i) const;
  void SetSelected(int i, bool v);
  int SelCount() const;
  int MultiSelect() const { return multiSelect_; }  // 0 none, 1 simple, 2 extended
  void SetMultiSelect(int v) { multiSelect_ = v; }
  int RowAt(float y) const;  // item under a point in the control's twips, or -1

  void OnMouseDown(int button, int shift, float x, float y) override;
  void OnKeyDown(int keyCode, int shift) override;

 protected:
  void OnListIndexChanged() override;
  void OnItemsChanged() override;

 private:
  int multiSelect_ = 0;
};

// Style 0 drop-down combo (its text can be typed), 1 simple combo, 2 drop-down list.
class ComboBox : public ListControl {
  ARD_UI_CONTROL_KIND(ComboBox)
 public:
  ComboBox(Container* parent, std::string name);
  ~ComboBox() override;
  int Style() const { return style_; }
  void SetStyle(int v);
  void SetText(std::string_view v) override;
  int SelStart() const { return edit_.SelStart(); }
  int SelLength() const { return edit_.SelLength(); }

  bool DroppedDown() const { return dropped_; }
  void SetDroppedDown(bool v);
  // The open list below the control, in work-area twips; its hot (pointed at) row.
  void DropRect(int& left, int& top, int& width, int& height) const;
  int HotRow() const { return hot_; }
  void SetHotRow(int row);
  void ChooseRow(int row);  // a click on a row of the open list
  int ButtonWidth() const { return 255; }  // the drop-down arrow at the right
  static constexpr int kDropRows = 8;       // rows the open list shows at most
  int VisibleRows() const override;         // the open list's rows (a simple combo: its own)
  bool OnMouseWheel(int steps) override;    // scrolls the open list; a closed one keeps still

  void OnMouseDown(int button, int shift, float x, float y) override;
  void OnKeyDown(int keyCode, int shift) override;
  void OnKeyPress(int keyAscii) override;
  void OnLostFocus() override;

 protected:
  void OnListIndexChanged() override;
  void OnItemsChanged() override;

 private:
  int style_ = 0;
  bool dropped_ = false;
  int hot_ = -1;
  EditState edit_;
};

}  // namespace ard::ui
