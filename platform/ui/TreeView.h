#pragma once
// The platform's tree view: nodes with a key, a text, a tag and a picture from an image list,
// each under a parent or at the top; expanding and collapsing by the user (the +/- box, a double
// click, the arrow keys) or by the program raise Expand and Collapse; a click on a node selects it
// and raises NodeClick. Rows that do not fit scroll with a vertical bar.
//
// Nodes are numbered from 1 in the order they were added (the collection order). The control
// draws itself into its own Canvas (Surface()), which the renderer replays in any window.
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

namespace ard::ui {

class ImageList;
class TreeView;

// Where Add puts a node, relative to the node it is given.
enum class NodeRelation { Last, First, Next, Previous, Child };

class TreeNode {
 public:
  int Index() const { return index_; }  // 1-based position in the collection
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  void SetText(std::string_view v);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view v) { tag_ = v; }
  int Image() const { return image_; }  // number in the image list, 0 for none
  void SetImage(int v);
  uint32_t BackColor() const { return backColor_; }
  void SetBackColor(uint32_t c);
  uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(uint32_t c);

  TreeNode* Parent() const { return parent_; }
  const std::vector<TreeNode*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // The top-level ancestor (the node itself at the top).
  TreeNode* Root();
  // The texts from the top-level ancestor down to this node joined by the separator.
  std::string FullPath(std::string_view separator = "\\") const;

  bool Expanded() const { return expanded_; }
  // Expanding or collapsing by the program raises Expand or Collapse as a user's would; a node
  // without children changes its state but raises nothing.
  void SetExpanded(bool v);
  bool Selected() const;
  void SetSelected(bool v);  // no NodeClick, as the platform did
  // Expands the ancestors and scrolls the node into view.
  void EnsureVisible();

 private:
  friend class TreeView;
  explicit TreeNode(TreeView* owner) : owner_(owner) {}
  void Changed();

  TreeView* owner_;
  TreeNode* parent_ = nullptr;
  std::vector<TreeNode*> children_;
  int index_ = 0;
  std::string key_, text_, tag_;
  int image_ = 0;
  uint32_t backColor_ = 0x80000005u;  // window background
  uint32_t foreColor_ = 0x80000008u;  // window text
  bool expanded_ = false;
};

class TreeView : public RowsControl {
  ARD_UI_CONTROL_KIND(TreeView)
 public:
  TreeView(Container* parent, std::string name);
  ~TreeView() override;

  // Adds a node under relative (Child), or as its sibling; with no relative, at the top (First or
  // Last; the others as Last). A key already used by another node is not given to the new one.
  TreeNode& Add(TreeNode* relative, NodeRelation relation, std::string_view key, std::string_view text,
                int image = 0);
  TreeNode& AddTop(std::string_view key, std::string_view text, int image = 0) {
    return Add(nullptr, NodeRelation::Last, key, text, image);
  }
  TreeNode& AddChild(TreeNode& parent, std::string_view key, std::string_view text, int image = 0) {
    return Add(&parent, NodeRelation::Child, key, text, image);
  }
  void Clear();
  int NodeCount() const { return static_cast<int>(nodes_.size()); }
  TreeNode& Node(int index);  // 1-based; std::out_of_range outside
  TreeNode* FindNode(std::string_view key) const;
  const std::vector<TreeNode*>& TopNodes() const { return top_; }
  TreeNode* SelectedNode() const { return selected_; }

  const ImageList* ImageListControl() const { return images_; }
  void SetImageList(const ImageList* images);
  int Indentation() const { return indentation_; }  // twips per level
  void SetIndentation(int twips);

  // The rows shown: every top node and, below an expanded node, its children, in tree order.
  std::vector<TreeNode*> VisibleNodes() const;
  int RowHeight() const;
  int VisibleRows() const;
  int TopRow() const { return topRow_; }  // 0-based row shown first
  void SetTopRow(int row);
  // The node of the row at a point of the control's twips, nullptr for none; `onButton` tells
  // whether the point is on the node's +/- box.
  TreeNode* NodeAt(float x, float y, bool* onButton = nullptr) const;
  bool HasScrollBar() const;
  // Whether the node's row cuts its text at the right edge (the scroll bar's, when there is one).
  bool TextCut(const TreeNode& node) const;

  // Events (the index is the control's).
  std::function<void(int index, TreeNode& node)> NodeClick;
  std::function<void(int index, TreeNode& node)> Expand;
  std::function<void(int index, TreeNode& node)> Collapse;

  void OnMouseDown(int button, int shift, float x, float y) override;
  void OnDblClick() override;
  bool WantsDoubleClicks() const override { return true; }  // a double click opens a node
  void OnKeyDown(int keyCode, int shift) override;

 private:
  friend class TreeNode;
  void Draw(Canvas& c) override;
  void ScrollRows(int delta) override { SetTopRow(topRow_ + delta); }
  void ChooseByUser(TreeNode* node);
  void Toggle(TreeNode& node);
  void Select(TreeNode* node);
  void EnsureRowVisible(int row);
  int Depth(const TreeNode& n) const;
  int ClientWidth() const;
  float TextLeft(const TreeNode& n) const;  // where the row's text (with its highlight) starts

  std::vector<std::unique_ptr<TreeNode>> owned_;
  std::vector<TreeNode*> nodes_;  // collection order
  std::vector<TreeNode*> top_;
  TreeNode* selected_ = nullptr;
  TreeNode* lastDown_ = nullptr;  // the node the last press chose, for the double click
  const ImageList* images_ = nullptr;
  int indentation_ = 285;
  int topRow_ = 0;
};

}  // namespace ard::ui
