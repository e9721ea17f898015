#include "menus/ShowMenu.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace ard {
namespace {

// Every control the menu uses is part of its contract with the host: a missing one is the
// host's mistake, reported by name rather than left to crash.
ui::Control& Need(const ui::Form& host, std::string_view name, int index = -1) {
  ui::Control* c = host.FindControl(name, index);
  if (!c) {
    std::string what(name);
    if (index >= 0) what += "(" + std::to_string(index) + ")";
    throw std::logic_error("the menu's host " + host.Name() + " has no " + what);
  }
  return *c;
}

// One panel's containers: the panel itself (absent for a numbered panel), its backdrop and the
// three strips.
struct Panel {
  ui::Control* frame;
  ui::Control& backdrop;
  ui::Control& right;
  ui::Control& bottom;
  ui::Control& corner;
};

// The main panel's controls (suffix "": pMenu1, Picnen, ...) or the sub-menu's ("2": pMenu2,
// Picnen2, ...).
Panel FramedPanel(const ui::Form& host, std::string_view suffix) {
  auto name = [&](std::string_view base) { return std::string(base) + std::string(suffix); };
  return {&Need(host, suffix.empty() ? "pMenu1" : "pMenu2"), Need(host, name("Picnen")),
          Need(host, name("picRight")), Need(host, name("picBottom")),
          Need(host, name("picConner"))};
}

void SetStripThickness(Panel& p) {
  p.bottom.SetHeight(kMenuStrip);
  p.right.SetWidth(kMenuStrip);
  p.corner.SetHeight(p.bottom.Height());
  p.corner.SetWidth(p.right.Width());
}

// The backdrop gets its size; the strips go along its right and bottom edges and into the
// corner; the panel, when there is one, wraps backdrop and strips.
void SizePanel(Panel& p, int contentWidth, size_t rows) {
  const ui::Control& b = p.backdrop;
  p.backdrop.SetWidth(contentWidth);
  p.backdrop.SetHeight(static_cast<int>(rows) * kMenuRowPitch);
  if (p.frame) p.frame->Move(p.frame->Left(), p.frame->Top(), b.Width() + p.right.Width(), b.Height() + p.bottom.Height());
  p.right.Move(b.Left() + b.Width(), b.Top(), p.right.Width(), b.Height());
  p.bottom.Move(b.Left(), b.Top() + b.Height(), b.Width(), p.bottom.Height());
  p.corner.Move(b.Left() + b.Width(), b.Top() + b.Height());
}

// Sets a label's caption so that an auto-sizing label measures it afresh even when the text is
// the one it already shows.
void Recaption(ui::Label& label, const std::string& caption) {
  label.SetCaption("");
  label.SetCaption(caption);
}

// The rows of the main and the sub-menu panel: labels at one left, `rowHeight` apart, one
// column width; an arrow beside each row with a sub-menu when `arrows` is given. Run-time
// labels and arrows of the previous layout go first.
int LayoutRows(const ui::Form& host, ui::ControlArray<ui::Label>& labels, ui::ControlArray<ui::Image>* arrows,
               std::string_view button, const std::vector<std::string>& captions, const std::vector<bool>& hasArrow,
               int rowHeight) {
  const int buttonWidth = Need(host, button).Width();
  for (int i = labels.UBound(); i >= 1; --i) labels.Unload(i);
  if (arrows) {
    for (int i = arrows->UBound(); i >= 1; --i) arrows->Unload(i);
  }
  ui::Label& first = labels[0];
  ui::Image* arrow0 = arrows ? &(*arrows)[0] : nullptr;
  if (captions.empty()) {  // nothing to list: no row stays from an earlier layout
    first.SetVisible(false);
    if (arrow0) arrow0->SetVisible(false);
    return buttonWidth + 100;
  }
  first.SetLeft(buttonWidth + 50);
  Recaption(first, captions[0]);
  const int offset = (rowHeight - first.Height()) / 2;
  first.SetTop(offset);
  first.SetVisible(true);
  if (arrow0) {
    if (hasArrow[0]) arrow0->SetTop(first.Top() + 50);
    arrow0->SetVisible(hasArrow[0]);
  }

  int column = first.Width();
  bool anyArrow = hasArrow[0];
  for (size_t i = 1; i < captions.size(); ++i) {
    ui::Image* arrow = nullptr;
    if (arrows && hasArrow[i]) arrow = &arrows->Load(arrows->Count());
    ui::Label& label = labels.Load(static_cast<int>(i));
    label.Move(labels[static_cast<int>(i) - 1].Left(), offset + rowHeight * static_cast<int>(i));
    label.SetCaption(captions[i]);
    label.SetVisible(true);
    if (arrow) {
      arrow->SetTop(label.Top() + 50);
      arrow->SetVisible(true);
      anyArrow = true;
    }
    column = std::max(column, label.Width());
  }
  if (arrows && anyArrow) {
    // In front of the labels, so that a row the host highlights keeps its arrow.
    for (ui::Image& a : *arrows) {
      a.SetLeft(first.Left() + column + 50);
      a.ZOrder(0);
    }
    column += (*arrows)[0].Width() + 100;
  }
  for (ui::Label& l : labels) l.Move(l.Left(), l.Top(), column, kMenuLabelHeight);
  return column + buttonWidth + 50 + 50;
}

// The panel stands at the host's bottom margin and right edge when it would pass them, and
// never above the host's top or left of its left edge.
void FitMainPanel(const ui::Form& host, ui::Control& panel) {
  int top = panel.Top(), left = panel.Left();
  if (top + panel.Height() > host.ScaleHeight() - kMenuBottomMargin)
    top = host.ScaleHeight() - panel.Height() - kMenuBottomMargin;
  if (left + panel.Width() > host.ScaleWidth()) left = host.ScaleWidth() - panel.Width();
  panel.Move(std::max(left, 0), std::max(top, 0));
}

}  // namespace

void OpenMenu(MenuHost& host, int index) {
  if (index == -1) Need(host, "pMenu1").SetVisible(false);
  if (gMenu.MenuItems.empty()) return;
  const ui::Control& anchor = Need(host, "imgMenu", gMenu.MenuItemIndex);
  DrawMenuPanel(host, anchor.Top() + anchor.Height(), anchor.Left(), kMenuRowPitch, index);
  if (index >= 0) return;
  FitMainPanel(host, Need(host, "pMenu1"));
}

void DrawMenuPanel(MenuHost& host, int top, int left, int rowHeight, int index) {
  if (index < 0) {
    Panel p = FramedPanel(host, "");
    p.frame->Move(left, top);
    p.frame->SetBackColor(kMenuBackColor);
    p.backdrop.Move(kMenuBackdropOffset, kMenuBackdropOffset);
    SetStripThickness(p);
    SizePanel(p, LayoutMenuRows(host, rowHeight), gMenu.MenuItems.size());
    return;
  }
  Panel p{nullptr, Need(host, "ImgPicNen", index), Need(host, "picRight", index),
          Need(host, "picBottom", index), Need(host, "picConner", index)};
  p.backdrop.Move(left + kMenuNumberedInset, top + kMenuNumberedInset);
  SetStripThickness(p);
  SizePanel(p, AppendPanelRows(host, rowHeight, index), gMenu.MenuItems.size());
}

int LayoutMenuRows(MenuHost& host, int rowHeight) {
  std::vector<std::string> captions;
  std::vector<bool> arrows;
  for (const MenuItem& m : gMenu.MenuItems) {
    captions.push_back(m.Caption);
    arrows.push_back(!m.SubMenuName.empty());
  }
  return LayoutRows(host, host.MenuLabelArray(), &host.ArrowArray(), "imgButton", captions, arrows, rowHeight);
}

int AppendPanelRows(MenuHost& host, int rowHeight, int index) {
  ui::ControlArray<ui::Label>& labels = host.MenuLabelArray();
  ui::ControlArray<ui::Image>& arrows = host.ArrowArray();
  const ui::Control& backdrop = Need(host, "ImgPicNen", index);
  const int buttonWidth = Need(host, "imgButton").Width();
  // The first panel takes the design-time label; later ones add their own, so that a panel never
  // takes over the last row of the one drawn before it (a used label carries its row's tag).
  int u = labels.UBound();
  if (u > 0 || !labels[0].Tag().empty()) ++u;
  std::vector<ui::Image*> rowArrows;
  int offset = 0;
  for (size_t w = 0; w < gMenu.MenuItems.size(); ++w) {
    const MenuItem& item = gMenu.MenuItems[w];
    ui::Image* arrow = nullptr;
    if (!item.SubMenuName.empty()) arrow = &arrows.Load(arrows.UBound() + 1);
    const int at = u + static_cast<int>(w);
    ui::Label& label = labels.Exists(at) ? labels[at] : labels.Load(at);
    if (w == 0) {
      label.SetLeft(backdrop.Left() + buttonWidth + 50);
      Recaption(label, item.Caption);
      offset = (rowHeight - label.Height()) / 2;
      label.SetTop(backdrop.Top() + offset);
    } else {
      const ui::Label& above = labels[at - 1];
      label.Move(above.Left(), above.Top() + above.Height() + 2 * offset);
      label.SetCaption(item.Caption);
    }
    label.SetTag(item.Code + "+" + item.Detail);
    label.SetVisible(true);
    label.ZOrder(0);
    rowArrows.push_back(arrow);
  }
  int column = 0;
  for (size_t w = 0; w < gMenu.MenuItems.size(); ++w) column = std::max(column, labels[u + static_cast<int>(w)].Width());
  if (std::any_of(rowArrows.begin(), rowArrows.end(), [](ui::Image* a) { return a != nullptr; })) {
    for (size_t w = 0; w < rowArrows.size(); ++w) {
      if (!rowArrows[w]) continue;
      const ui::Label& label = labels[u + static_cast<int>(w)];
      rowArrows[w]->Move(label.Left() + column + 50, label.Top() + 50);
      rowArrows[w]->SetVisible(true);
      rowArrows[w]->ZOrder(0);
    }
    column += arrows[arrows.LBound()].Width() + 100;
  }
  for (size_t w = 0; w < gMenu.MenuItems.size(); ++w) {
    ui::Label& label = labels[u + static_cast<int>(w)];
    label.Move(label.Left(), label.Top(), column, kMenuLabelHeight);
  }
  return column + buttonWidth + 50 + 50;
}

bool OpenSubMenu(MenuHost& host) {
  const int row = gMenu.MenuTopRow;
  if (row < 0 || row >= static_cast<int>(gMenu.MenuItems.size())) return false;
  const std::string& name = gMenu.MenuItems[static_cast<size_t>(row)].SubMenuName;
  if (name.empty()) return false;
  gMenu.SubMenuItems = GetSubMenuItems(name);
  if (gMenu.SubMenuItems.empty()) return false;
  const ui::Control& main = Need(host, "pMenu1");
  // The sub-panel starts 100 below the middle of the chosen row.
  const int top = main.Top() + row * kMenuRowPitch + kMenuRowPitch / 2 + 100;
  const int left = main.Left() + main.Width() - Need(host, "picRight2").Width() - 200;
  DrawSubMenuPanel(host, top, left, kMenuRowPitch);
  return true;
}

void DrawSubMenuPanel(MenuHost& host, int top, int left, int rowHeight) {
  Panel p = FramedPanel(host, "2");
  p.frame->Move(left, top);
  p.frame->SetBackColor(kMenuBackColor);
  p.backdrop.Move(kMenuBackdropOffset, kMenuBackdropOffset);
  SetStripThickness(p);
  SizePanel(p, LayoutSubMenuRows(host, rowHeight), gMenu.SubMenuItems.size());

  const ui::Control& main = Need(host, "pMenu1");
  ui::Control& panel = *p.frame;
  // Too low: it opens upwards, its bottom at the middle of the chosen row.
  if (panel.Top() + panel.Height() > host.ScaleHeight() - kMenuBottomMargin)
    panel.SetTop(std::max(main.Top() + gMenu.MenuTopRow * kMenuRowPitch + kMenuRowPitch / 2 - panel.Height(), 0));
  // Too far right: it opens to the left of the main panel, overlapping it by 200.
  if (panel.Left() + panel.Width() > host.ScaleWidth()) {
    const int l = main.Left() - panel.Width() + 200;
    panel.SetLeft(l < 0 ? 500 : l);
  }
}

int LayoutSubMenuRows(MenuHost& host, int rowHeight) {
  ui::ControlArray<ui::Label>* labels = host.SubMenuLabelArray();
  if (!labels) throw std::logic_error("the menu's host " + host.Name() + " has no labMenu2");
  std::vector<std::string> captions;
  for (const SubMenuItem& s : gMenu.SubMenuItems) captions.push_back(s.Caption);
  return LayoutRows(host, *labels, nullptr, "imgButton2", captions, std::vector<bool>(captions.size(), false), rowHeight);
}

void SetMenuCode(uint8_t grade, int index) {
  const int g = grade >= 2 && grade <= 5 ? grade : 2;
  gMenu.MenuCode = std::to_string(g) + std::to_string(index + 1);
}

}  // namespace ard
