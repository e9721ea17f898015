#include "platform/ui/TreeView.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/Color.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Keys.h"

namespace ard::ui {

namespace {

constexpr int kPx = kTwipsPerPixel;
constexpr int kImageSize = 16 * kPx;  // the pictures of an image list without a size of its own
constexpr int kButtonSize = 9 * kPx;

void CollectVisible(const std::vector<TreeNode*>& level, std::vector<TreeNode*>& out) {
  for (TreeNode* n : level) {
    out.push_back(n);
    if (n->Expanded()) CollectVisible(n->Children(), out);
  }
}

std::vector<TreeNode*>& SiblingsOf(TreeNode* n, std::vector<TreeNode*>& top) {
  return n->Parent() ? const_cast<std::vector<TreeNode*>&>(n->Parent()->Children()) : top;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void TreeNode::Changed() {
  if (owner_) owner_->Invalidate();
}

void TreeNode::SetText(std::string_view v) {
  if (text_ == v) return;
  text_ = v;
  Changed();
}

void TreeNode::SetImage(int v) {
  if (image_ == v) return;
  image_ = v;
  Changed();
}

void TreeNode::SetBackColor(uint32_t c) {
  if (backColor_ == c) return;
  backColor_ = c;
  Changed();
}

void TreeNode::SetForeColor(uint32_t c) {
  if (foreColor_ == c) return;
  foreColor_ = c;
  Changed();
}

TreeNode* TreeNode::Root() {
  TreeNode* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

std::string TreeNode::FullPath(std::string_view separator) const {
  std::string path = text_;
  for (const TreeNode* n = parent_; n; n = n->parent_) path = n->text_ + std::string(separator) + path;
  return path;
}

void TreeNode::SetExpanded(bool v) {
  if (expanded_ == v) return;
  expanded_ = v;
  if (!owner_) return;
  if (!v && owner_->selected_) {
    // A collapsed branch takes the selection of a node hidden inside it.
    for (TreeNode* p = owner_->selected_->parent_; p; p = p->parent_)
      if (p == this) {
        owner_->selected_ = this;
        break;
      }
  }
  owner_->SetTopRow(owner_->topRow_);
  owner_->Invalidate();
  if (children_.empty()) return;
  if (v) owner_->Fire(owner_->Expand, owner_->Index(), *this);
  else owner_->Fire(owner_->Collapse, owner_->Index(), *this);
}

bool TreeNode::Selected() const { return owner_ && owner_->selected_ == this; }

void TreeNode::SetSelected(bool v) {
  if (!owner_) return;
  if (v) owner_->Select(this);
  else if (Selected()) owner_->Select(nullptr);
}

void TreeNode::EnsureVisible() {
  for (TreeNode* p = parent_; p; p = p->parent_) p->SetExpanded(true);
  if (!owner_) return;
  const std::vector<TreeNode*> rows = owner_->VisibleNodes();
  const auto it = std::find(rows.begin(), rows.end(), this);
  if (it != rows.end()) owner_->EnsureRowVisible(static_cast<int>(it - rows.begin()));
}

// ---------------------------------------------------------------------------------------------

TreeView::TreeView(Container* parent, std::string name) : RowsControl(parent, std::move(name)) {}

TreeView::~TreeView() = default;

TreeNode& TreeView::Add(TreeNode* relative, NodeRelation relation, std::string_view key, std::string_view text,
                        int image) {
  auto owned = std::unique_ptr<TreeNode>(new TreeNode(this));
  TreeNode& n = *owned;
  if (!key.empty() && !FindNode(key)) n.key_ = key;
  n.text_ = text;
  n.image_ = image;
  if (!relative) {
    if (relation == NodeRelation::First) top_.insert(top_.begin(), &n);
    else top_.push_back(&n);
  } else if (relation == NodeRelation::Child) {
    n.parent_ = relative;
    relative->children_.push_back(&n);
  } else {
    n.parent_ = relative->parent_;
    std::vector<TreeNode*>& siblings = SiblingsOf(relative, top_);
    auto at = std::find(siblings.begin(), siblings.end(), relative);
    switch (relation) {
      case NodeRelation::First: siblings.insert(siblings.begin(), &n); break;
      case NodeRelation::Previous: siblings.insert(at, &n); break;
      case NodeRelation::Next: siblings.insert(at + 1, &n); break;
      default: siblings.push_back(&n); break;
    }
  }
  nodes_.push_back(&n);
  owned_.push_back(std::move(owned));
  n.index_ = NodeCount();
  Invalidate();
  return n;
}

void TreeView::Clear() {
  if (nodes_.empty()) return;
  nodes_.clear();
  top_.clear();
  owned_.clear();
  selected_ = nullptr;
  lastDown_ = nullptr;
  topRow_ = 0;
  Invalidate();
}

TreeNode& TreeView::Node(int index) {
  if (index < 1 || index > NodeCount()) throw std::out_of_range("node " + std::to_string(index) + " does not exist");
  return *nodes_[static_cast<size_t>(index - 1)];
}

TreeNode* TreeView::FindNode(std::string_view key) const {
  if (key.empty()) return nullptr;
  for (TreeNode* n : nodes_)
    if (n->key_ == key) return n;
  return nullptr;
}

void TreeView::SetImageList(const ImageList* images) {
  images_ = images;
  Invalidate();
}

void TreeView::SetIndentation(int twips) {
  if (twips == indentation_ || twips < 0) return;
  indentation_ = twips;
  Invalidate();
}

std::vector<TreeNode*> TreeView::VisibleNodes() const {
  std::vector<TreeNode*> out;
  CollectVisible(top_, out);
  return out;
}

int TreeView::RowHeight() const {
  int image = kImageSize;
  if (images_ && images_->ImageHeight() > 0) image = images_->ImageHeight();
  return std::max(TextHeightTwips(Font()) + 4 * kPx, image + 2 * kPx);
}

int TreeView::VisibleRows() const {
  const int border = Border();
  return std::max((Height() - 2 * border) / std::max(RowHeight(), 1), 1);
}

bool TreeView::HasScrollBar() const { return static_cast<int>(VisibleNodes().size()) > VisibleRows(); }

int TreeView::ClientWidth() const { return RowsWidth(HasScrollBar()); }

void TreeView::SetTopRow(int row) {
  const int rows = static_cast<int>(VisibleNodes().size());
  row = std::clamp(row, 0, std::max(rows - VisibleRows(), 0));
  if (row == topRow_) return;
  topRow_ = row;
  Invalidate();
}

void TreeView::EnsureRowVisible(int row) {
  if (const int top = TopToShow(row, topRow_, VisibleRows()); top != topRow_) SetTopRow(top);
}

int TreeView::Depth(const TreeNode& n) const {
  int d = 0;
  for (const TreeNode* p = n.parent_; p; p = p->parent_) ++d;
  return d;
}

float TreeView::TextLeft(const TreeNode& n) const {
  float x = static_cast<float>(Border() + 2 * kPx + Depth(n) * indentation_ + indentation_);
  if (images_ && n.image_ > 0 && images_->Picture(n.image_))
    x += static_cast<float>((images_->ImageWidth() > 0 ? images_->ImageWidth() : kImageSize) + 3 * kPx);
  return x;
}

bool TreeView::TextCut(const TreeNode& node) const {
  const float right = static_cast<float>(Border() + ClientWidth());
  return TextLeft(node) + static_cast<float>(2 * kPx + TextWidthTwips(Font(), node.text_)) > right;
}

TreeNode* TreeView::NodeAt(float x, float y, bool* onButton) const {
  if (onButton) *onButton = false;
  const int border = Border();
  if (y < static_cast<float>(border) || x < static_cast<float>(border) ||
      x >= static_cast<float>(border + ClientWidth()))
    return nullptr;
  const int row = topRow_ + static_cast<int>((y - static_cast<float>(border)) / static_cast<float>(RowHeight()));
  const std::vector<TreeNode*> rows = VisibleNodes();
  if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
  TreeNode* n = rows[static_cast<size_t>(row)];
  if (onButton && !n->children_.empty()) {
    const float left = static_cast<float>(border + 2 * kPx + Depth(*n) * indentation_);
    *onButton = x >= left && x < left + static_cast<float>(indentation_);
  }
  return n;
}

void TreeView::Select(TreeNode* node) {
  if (node == selected_) return;
  selected_ = node;
  if (node) node->EnsureVisible();
  Invalidate();
}

void TreeView::ChooseByUser(TreeNode* node) {
  if (!node) return;
  Select(node);
  Fire(NodeClick, Index(), *node);
}

void TreeView::Toggle(TreeNode& node) {
  if (node.children_.empty()) return;
  node.SetExpanded(!node.expanded_);
}

void TreeView::OnMouseDown(int button, int, float x, float y) {
  if (button != kLeftButton) return;
  const int border = Border();
  if (HasScrollBar() && x >= static_cast<float>(border + ClientWidth())) {
    const float thumb = ThumbTop(static_cast<float>(border), static_cast<float>(Height() - 2 * border), topRow_,
                                 static_cast<int>(VisibleNodes().size()));
    SetTopRow(y < thumb ? topRow_ - VisibleRows() : topRow_ + VisibleRows());
    return;
  }
  bool onButton = false;
  TreeNode* n = NodeAt(x, y, &onButton);
  lastDown_ = n;
  if (!n) return;
  if (onButton) Toggle(*n);
  else ChooseByUser(n);
}

void TreeView::OnDblClick() {
  if (lastDown_ && lastDown_ == selected_) Toggle(*lastDown_);
  Fire(DblClick, Index());
}

void TreeView::OnKeyDown(int keyCode, int) {
  const std::vector<TreeNode*> rows = VisibleNodes();
  if (rows.empty()) return;
  int at = -1;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i] == selected_) at = static_cast<int>(i);
  const int last = static_cast<int>(rows.size()) - 1;
  auto go = [&](int row) { ChooseByUser(rows[static_cast<size_t>(std::clamp(row, 0, last))]); };
  switch (keyCode) {
    case VK_UP: go(at < 0 ? 0 : at - 1); break;
    case VK_DOWN: go(at + 1); break;
    case VK_HOME: go(0); break;
    case VK_END: go(last); break;
    case VK_PRIOR: go(at - VisibleRows()); break;
    case VK_NEXT: go(at + VisibleRows()); break;
    case VK_LEFT:
      if (!selected_) break;
      if (selected_->expanded_ && !selected_->children_.empty()) selected_->SetExpanded(false);
      else if (selected_->parent_) ChooseByUser(selected_->parent_);
      break;
    case VK_RIGHT:
      if (!selected_ || selected_->children_.empty()) break;
      if (!selected_->expanded_) selected_->SetExpanded(true);
      else ChooseByUser(selected_->children_.front());
      break;
    case VK_ADD:
      if (selected_) selected_->SetExpanded(true);
      break;
    case VK_SUBTRACT:
      if (selected_) selected_->SetExpanded(false);
      break;
    default: break;
  }
}

void TreeView::Draw(Canvas& c) {
  BeginDraw(c);
  const float h = static_cast<float>(Height());
  const float b = static_cast<float>(Border());
  const bool enabled = IsEnabledChain();
  const float right = b + static_cast<float>(ClientWidth());
  const int rowH = RowHeight();
  const std::vector<TreeNode*> rows = VisibleNodes();
  const int shown = VisibleRows() + 1;
  c.Font = Font();
  for (int r = 0; r < shown; ++r) {
    const int index = topRow_ + r;
    if (index >= static_cast<int>(rows.size())) break;
    const TreeNode& n = *rows[static_cast<size_t>(index)];
    const float y = b + static_cast<float>(r * rowH);
    if (y >= h - b) break;
    const float left = b + static_cast<float>(2 * kPx + Depth(n) * indentation_);
    const float mid = y + static_cast<float>(rowH) / 2;
    // The +/- box of a node with children.
    if (!n.children_.empty()) {
      const float bx = left + static_cast<float>(indentation_ - kButtonSize) / 2;
      const float by = mid - static_cast<float>(kButtonSize) / 2;
      const float s = static_cast<float>(kButtonSize);
      c.Line(bx, by, bx + s, by + s, kColorWindowBackground, 2);
      c.Line(bx, by, bx + s, by + s, kColorButtonShadow, 1);
      c.Line(bx + 2 * kPx, mid, bx + s - 2 * kPx, mid, kColorWindowText);
      if (!n.expanded_) c.Line(bx + s / 2, by + 2 * kPx, bx + s / 2, by + s - 2 * kPx, kColorWindowText);
    }
    // The node's picture.
    if (images_ && n.image_ > 0) {
      if (PicturePtr p = images_->Picture(n.image_)) {
        const int iw = images_->ImageWidth() > 0 ? images_->ImageWidth() : kImageSize;
        const int ih = images_->ImageHeight() > 0 ? images_->ImageHeight() : kImageSize;
        c.PaintPicture(p, left + static_cast<float>(indentation_), mid - static_cast<float>(ih) / 2,
                       static_cast<float>(iw), static_cast<float>(ih));
      }
    }
    const float x = TextLeft(n);
    // The text, on the node's back colour; the selected node shows the highlight.
    const int tw = TextWidthTwips(Font(), n.text_);
    const float textRight = std::min(x + static_cast<float>(tw + 4 * kPx), right);
    uint32_t back = n.backColor_;
    uint32_t fore = n.foreColor_;
    if (&n == selected_) {
      back = HasFocus() ? kColorHighlight : kColorButtonFace;
      fore = HasFocus() ? kColorHighlightText : kColorWindowText;
    }
    if (!enabled) fore = kColorGrayText;
    if (back != kColorWindowBackground && x < textRight)
      c.Line(x, y + kPx, textRight - 1, y + static_cast<float>(rowH) - kPx - 1, back, 2);
    c.ForeColor = ResolveColor(fore);
    c.CurrentX = x + 2 * kPx;
    c.CurrentY = mid - static_cast<float>(TextHeightTwips(Font())) / 2;
    c.PrintNoNewline(n.text_);
  }
  if (HasScrollBar()) DrawScrollBar(c, right, b, topRow_, VisibleRows(), static_cast<int>(rows.size()));
  DrawBorder(c);
}

}  // namespace ard::ui
