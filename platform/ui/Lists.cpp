/*
 * Keeps the rows of list boxes and combo boxes, with the current row, scrolling, mouse and
 * keyboard choice, and the text a combo box shows. The shared base holds texts, numbers and
 * selection flags in three parallel vectors, so an insert or a removal must touch all three at the
 * same place. A change of the current row goes through SetListIndex, which scrolls, runs the
 * OnListIndexChanged hook and then raises Click; a few paths write listIndex_ directly where the
 * hook or the early return would do harm. A combo box uses the hooks to copy the current item into
 * its text and to close its open list when the items are gone.
 */
#include "platform/ui/Lists.h"

#include <algorithm>

#include "platform/text/Tcvn3.h"
#include "platform/ui/App.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Keys.h"

namespace ard::ui {

namespace {

// List() returns a reference, so an index outside the list needs a string that outlives the call.
const std::string kEmpty;

// Only A to Z are folded; other bytes compare as unsigned values. A UTF-8 letter such as "Đ"
// starts with byte 196 and so sorts after "z" (122), where a signed char would put it before every
// ASCII letter.
bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
  });
}

}  // namespace

ListControl::ListControl(Container* parent, std::string name) : Control(parent, std::move(name)) {
  SetBackColor(0x80000005u);
  SetForeColor(0x80000008u);
  SetBorderStyle(1);
}

const std::string& ListControl::List(int i) const {
  return i >= 0 && i < ListCount() ? items_[static_cast<size_t>(i)] : kEmpty;
}

void ListControl::SetList(int i, std::string_view text) {
  if (i < 0 || i >= ListCount() || items_[static_cast<size_t>(i)] == text) return;
  items_[static_cast<size_t>(i)] = text;
  MarkDirty(kDirtyContent);
  // A combo box holds its own copy of the current item's text, so the hook has to copy it again.
  if (i == listIndex_) OnListIndexChanged();
}

void ListControl::AddItem(std::string_view item, int index) {
  std::string s(item);
  int pos;
  // A valid index wins over sorting. Otherwise a sorted list is searched by halves, which relies
  // on the items already being in LessNoCase order; upper_bound places an equal text after those
  // present.
  if (index >= 0 && index <= ListCount())
    pos = index;
  else if (sorted_)
    pos = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), s, LessNoCase) - items_.begin());
  else
    pos = ListCount();
  items_.insert(items_.begin() + pos, std::move(s));
  data_.insert(data_.begin() + pos, 0);
  selected_.insert(selected_.begin() + pos, false);
  newIndex_ = pos;
  // The current row stays on the same item: with row 2 current, an insert at 1 makes it 3. No hook
  // or Click follows, as the choice itself did not change. With none current, -1 is below any
  // position and stays.
  if (listIndex_ >= pos) ++listIndex_;
  MarkDirty(kDirtyContent);
  OnItemsChanged();
}

void ListControl::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  items_.erase(items_.begin() + index);
  data_.erase(data_.begin() + index);
  selected_.erase(selected_.begin() + index);
  // The vectors are already shortened here, so the hook sees the list without the item. Removing
  // the current item leaves none current rather than passing the choice to a neighbour; removing
  // an earlier one only shifts the number down.
  if (listIndex_ == index) {
    listIndex_ = -1;
    OnListIndexChanged();
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  topIndex_ = std::clamp(topIndex_, 0, std::max(ListCount() - 1, 0));
  MarkDirty(kDirtyContent);
  OnItemsChanged();
}

void ListControl::Clear() {
  if (items_.empty() && listIndex_ < 0) return;
  items_.clear();
  data_.clear();
  selected_.clear();
  topIndex_ = 0;
  newIndex_ = -1;
  // Remembered before the reset, because the hook runs only if an item was current. It must run
  // after the reset: a combo box reads listIndex_ there and empties its text.
  bool had = listIndex_ >= 0;
  listIndex_ = -1;
  MarkDirty(kDirtyContent);
  if (had) OnListIndexChanged();
  OnItemsChanged();
}

int32_t ListControl::ItemData(int i) const { return i >= 0 && i < ListCount() ? data_[static_cast<size_t>(i)] : 0; }

void ListControl::SetItemData(int i, int32_t v) {
  if (i >= 0 && i < ListCount()) data_[static_cast<size_t>(i)] = v;
}

// An index out of range or already current does nothing, so choosing the same row twice raises one
// Click. The hook runs before RaiseClick so that a Click handler reads the new text of a combo
// box. Passing -1 clears the choice without a Click.
void ListControl::SetListIndex(int i) {
  if (i < -1 || i >= ListCount() || i == listIndex_) return;
  listIndex_ = i;
  if (i >= 0) ScrollIntoView(i);
  MarkDirty(kDirtyContent);
  OnListIndexChanged();
  if (i >= 0) RaiseClick();
}

void ListControl::SetTopIndex(int i) {
  i = std::clamp(i, 0, std::max(ListCount() - 1, 0));
  if (i == topIndex_) return;
  topIndex_ = i;
  MarkDirty(kDirtyContent);
}

int ListControl::ItemHeight() const { return TextHeightTwips(Font()); }

int ListControl::VisibleRows() const {
  int h = std::max(ItemHeight(), 1);
  // Two pixels of border at the top and two at the bottom. The division drops a partly visible
  // last row, and the result is at least 1, so paging keys still move in a very low control.
  int border = BorderStyle() == 1 ? 4 * kTwipsPerPixel : 0;
  return std::max((Height() - border) / h, 1);
}

bool ListControl::OnMouseWheel(int steps) {
  // The wheel stops when the last page is full, while SetTopIndex alone would go on to the last
  // item. With 20 items, 8 rows and top row 11, one step down asks for 14 and gets 12.
  SetTopIndex(std::clamp(topIndex_ - 3 * steps, 0, std::max(0, ListCount() - VisibleRows())));
  return true;
}

// Scrolls by the least that shows the row: with 8 rows from 0, row 10 makes the top 3, so rows 3
// to 10 show.
void ListControl::ScrollIntoView(int i) {
  int rows = VisibleRows();
  if (i < topIndex_)
    SetTopIndex(i);
  else if (i >= topIndex_ + rows)
    SetTopIndex(i - rows + 1);
}

// ---------------------------------------------------------------------------------------------

ListBox::ListBox(Container* parent, std::string name) : ListControl(parent, std::move(name)) {}

const std::string& ListBox::Text() const { return List(listIndex_); }

bool ListBox::Selected(int i) const {
  if (i < 0 || i >= ListCount()) return false;
  // With single selection the flags in selected_ are not consulted; the current row is the
  // selection.
  return multiSelect_ == 0 ? i == listIndex_ : selected_[static_cast<size_t>(i)];
}

void ListBox::SetSelected(int i, bool v) {
  if (i < 0 || i >= ListCount()) return;
  if (multiSelect_ == 0) {
    if (v)
      SetListIndex(i);
    else if (i == listIndex_)
      listIndex_ = -1, MarkDirty(kDirtyContent);
    return;
  }
  if (selected_[static_cast<size_t>(i)] == v) return;
  selected_[static_cast<size_t>(i)] = v;
  MarkDirty(kDirtyContent);
  RaiseClick();
}

int ListBox::SelCount() const {
  if (multiSelect_ == 0) return listIndex_ >= 0 ? 1 : 0;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

int ListBox::RowAt(float y) const {
  int border = BorderStyle() == 1 ? 2 * kTwipsPerPixel : 0;
  // Tested before the division, because the cast rounds towards zero and a point just above the
  // rows would count as the first one.
  if (y < static_cast<float>(border)) return -1;
  int row = topIndex_ + static_cast<int>((y - static_cast<float>(border)) / static_cast<float>(std::max(ItemHeight(), 1)));
  return row < ListCount() ? row : -1;
}

void ListBox::OnListIndexChanged() {}
void ListBox::OnItemsChanged() {}

void ListBox::OnMouseDown(int button, int shift, float, float y) {
  if (button != kLeftButton) return;
  int row = RowAt(y);
  if (row < 0) return;
  if (multiSelect_ == 0) {
    SetListIndex(row);
    return;
  }
  // With row 2 current, Shift and a click on row 5 select 2 to 5 and clear the rest. Simple mode,
  // and Ctrl in extended mode, toggle just the clicked row.
  if (multiSelect_ == 2 && !(shift & kCtrlMask)) {
    // Extended selection: a plain click selects one row, Shift a range from the current row.
    int from = (shift & kShiftMask) && listIndex_ >= 0 ? std::min(listIndex_, row) : row;
    int to = (shift & kShiftMask) && listIndex_ >= 0 ? std::max(listIndex_, row) : row;
    for (int i = 0; i < ListCount(); ++i) selected_[static_cast<size_t>(i)] = i >= from && i <= to;
  } else {
    selected_[static_cast<size_t>(row)] = !selected_[static_cast<size_t>(row)];
  }
  // Set directly, because SetListIndex returns early for the current row, and a click that toggles
  // that row again must still raise Click.
  listIndex_ = row;
  MarkDirty(kDirtyContent);
  RaiseClick();
}

void ListBox::OnKeyDown(int keyCode, int) {
  int n = ListCount();
  if (n == 0) return;
  int i = listIndex_;
  switch (keyCode) {
    case VK_UP: i = std::max(i - 1, 0); break;
    case VK_DOWN: i = std::min(i + 1, n - 1); break;
    case VK_HOME: i = 0; break;
    case VK_END: i = n - 1; break;
    case VK_PRIOR: i = std::max(i - VisibleRows(), 0); break;
    case VK_NEXT: i = std::min(i + VisibleRows(), n - 1); break;
    default: return;
  }
  // The flags are set before SetListIndex, so a Click handler already sees the new selection.
  if (multiSelect_ != 0 && i >= 0) {
    for (int k = 0; k < n; ++k) selected_[static_cast<size_t>(k)] = k == i;
  }
  SetListIndex(i);
}

// ---------------------------------------------------------------------------------------------

ComboBox::ComboBox(Container* parent, std::string name) : ListControl(parent, std::move(name)) {}

ComboBox::~ComboBox() = default;

void ComboBox::SetStyle(int v) {
  if (v == style_) return;
  style_ = v;
  MarkDirty(kDirtyLook);
}

void ComboBox::SetText(std::string_view v) {
  if (style_ == 2) {
    // A drop-down list shows only its items: the text chooses the item it names.
    for (int i = 0; i < ListCount(); ++i)
      if (List(i) == v) {
        // The match is exact, case included. Text that names no item leaves the choice as it was.
        SetListIndex(i);
        return;
      }
    return;
  }
  if (v == text_) return;
  text_.assign(v);
  edit_.anchor = edit_.caret = CharCount(text_);
  MarkDirty(kDirtyContent);
  RaiseChange();
}

// Runs whenever the current item or its text changes through the base class. With no current item
// the text becomes empty. The anchor at 0 and the caret at the end select the whole text, so the
// next typed character replaces it.
void ComboBox::OnListIndexChanged() {
  std::string t = listIndex_ >= 0 ? List(listIndex_) : std::string();
  if (t != text_) {
    text_ = std::move(t);
    MarkDirty(kDirtyContent);
  }
  edit_.anchor = 0;
  edit_.caret = CharCount(text_);
  hot_ = listIndex_;
}

void ComboBox::OnItemsChanged() {
  if (dropped_ && ListCount() == 0) SetDroppedDown(false);
}

void ComboBox::SetDroppedDown(bool v) {
  if (v == dropped_) return;
  if (v && ListCount() == 0) return;
  dropped_ = v;
  hot_ = listIndex_;
  if (v) {
    // The open list starts at the first item; it scrolls only when the current one lies below.
    topIndex_ = 0;
    ScrollIntoView(std::max(listIndex_, 0));
  }
  MarkDirty(kDirtyContent);
  App& app = App::Get();
  // Closing clears the application's record only if it still names this box, so another open combo
  // box stays registered.
  if (v)
    app.SetDroppedCombo(this);
  else if (app.DroppedCombo() == this)
    app.SetDroppedCombo(nullptr);
}

int ComboBox::VisibleRows() const {
  if (style_ == 1) return ListControl::VisibleRows();
  // 3 items give 3 rows, 20 give 8, and an empty list still gives 1.
  return std::clamp(ListCount(), 1, kDropRows);
}

bool ComboBox::OnMouseWheel(int steps) {
  if (style_ == 1 || dropped_) return ListControl::OnMouseWheel(steps);
  return true;
}

void ComboBox::DropRect(int& left, int& top, int& width, int& height) const {
  left = ScreenLeft();
  top = ScreenTop() + Height();
  width = Width();
  height = VisibleRows() * ItemHeight() + 2 * kTwipsPerPixel;
}

void ComboBox::SetHotRow(int row) {
  if (row >= ListCount()) row = -1;
  if (row == hot_) return;
  hot_ = row;
  MarkDirty(kDirtyContent);
}

void ComboBox::ChooseRow(int row) {
  // Closed first, so that a Click handler finds the list already shut. Closing puts the hot row
  // back to the old item, and SetListIndex then moves it to the new one.
  SetDroppedDown(false);
  if (row >= 0 && row < ListCount()) SetListIndex(row);
}

void ComboBox::OnMouseDown(int button, int, float x, float) {
  if (button != kLeftButton) return;
  // A drop-down list opens from any point, an editable one only from its arrow: at width 3000,
  // from x 2745 on.
  if (style_ == 2 || (style_ == 0 && x >= static_cast<float>(Width() - ButtonWidth()))) SetDroppedDown(!dropped_);
}

void ComboBox::OnKeyDown(int keyCode, int shift) {
  // Tested before the plain arrows below, which would change the item instead of opening the list.
  if (keyCode == VK_F4 || ((shift & kAltMask) && (keyCode == VK_DOWN || keyCode == VK_UP))) {
    SetDroppedDown(!dropped_);
    return;
  }
  int n = ListCount();
  switch (keyCode) {
    case VK_UP:
      if (n) SetListIndex(std::max(listIndex_ - 1, 0));
      return;
    case VK_DOWN:
      if (n) SetListIndex(std::min(listIndex_ + 1, n - 1));
      return;
    default: break;
  }
  // Home and End go to the first and the last item of a drop-down list and of any open list; a
  // closed box with an edit field moves its caret instead (below).
  if ((style_ == 2 || dropped_) && (keyCode == VK_HOME || keyCode == VK_END)) {
    if (n) SetListIndex(keyCode == VK_HOME ? 0 : n - 1);
    return;
  }
  if (style_ == 2) return;
  int len = CharCount(text_);
  bool extend = (shift & kShiftMask) != 0;
  // Without Shift the anchor follows the caret and the selection collapses; with Shift it stays,
  // and the text between them is selected.
  auto moveTo = [&](int pos) {
    edit_.caret = std::clamp(pos, 0, len);
    if (!extend) edit_.anchor = edit_.caret;
    MarkDirty(kDirtyContent);
  };
  switch (keyCode) {
    case VK_LEFT: moveTo(edit_.caret - 1); break;
    case VK_RIGHT: moveTo(edit_.caret + 1); break;
    case VK_HOME: moveTo(0); break;
    case VK_END: moveTo(len); break;
    case VK_DELETE:
      if (edit_.SelLength() == 0 && edit_.caret < len) edit_.anchor = edit_.caret + 1;
      OnKeyPress(8);
      break;
    default: break;
  }
}

void ComboBox::OnKeyPress(int keyAscii) {
  if (style_ == 2) {
    // Typing a letter chooses the next item that starts with it.
    if (keyAscii < 32) return;
    char byte = static_cast<char>(keyAscii);
    std::string ch = ard::text::Tcvn3ToUtf8(std::string_view(&byte, 1));
    int n = ListCount();
    // The search starts after the current item, wraps, and tries the current one last: with 5
    // items and 3 current, the order is 4, 0, 1, 2, 3. An empty list never reaches the modulo.
    for (int k = 1; k <= n; ++k) {
      int i = (listIndex_ + k) % n;
      const std::string& item = List(i);
      // Neither text being less than the other means they are equal apart from ASCII case. The
      // prefix is as many bytes as the typed character takes in UTF-8.
      if (item.size() >= ch.size() && !LessNoCase(item.substr(0, ch.size()), ch) && !LessNoCase(ch, item.substr(0, ch.size()))) {
        SetListIndex(i);
        return;
      }
    }
    return;
  }
  int start = edit_.SelStart(), count = edit_.SelLength();
  std::string insert;
  if (keyAscii == 8) {
    if (count == 0) {
      if (start == 0) return;
      --start;
      count = 1;
    }
  } else if (keyAscii >= 32) {
    char byte = static_cast<char>(keyAscii);
    insert = ard::text::Tcvn3ToUtf8(std::string_view(&byte, 1));
  } else {
    return;
  }
  // Selection positions count characters while the string holds UTF-8 bytes. In "Đà", erasing the
  // second character (start 1, count 1) cuts bytes 2 to 4.
  size_t a = ByteOffset(text_, start), b = ByteOffset(text_, start + count);
  text_ = text_.substr(0, a) + insert + text_.substr(b);
  edit_.anchor = edit_.caret = start + CharCount(insert);
  // Typed text that no longer equals the current item leaves no item current. The hook is bypassed
  // on purpose: for -1 it would empty the text just typed.
  if (listIndex_ >= 0 && List(listIndex_) != text_) listIndex_ = -1;
  MarkDirty(kDirtyContent);
  RaiseChange();
}

void ComboBox::OnLostFocus() { SetDroppedDown(false); }

}  // namespace ard::ui
