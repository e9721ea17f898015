#pragma once
// The control model's base: every control has the same properties, the same public event
// callbacks and the same repaint bookkeeping. See README.md in this folder for the guide.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/Fonts.h"

namespace ard::ui {

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

class Container;
class Form;
class App;
class Control;

// Called by Control::Fire with the exception of a handler in flight: true when the installed
// sink took it (the event ends there), false when it is to go on up (HandlerFaults.h).
bool TakeHandlerFault(Control& where);

// A control kind is a name the renderer looks painters up by ("Label", "TextBox", "Movie", ...).
// Kinds defined in other modules register their name the same way.
using KindId = int;
KindId RegisterKind(std::string_view name);  // the same name always gives the same id
std::string_view KindName(KindId id);        // "" for an unknown id

// What changed since the renderer last looked (bits of DirtyBits()).
constexpr uint32_t kDirtyGeometry = 1;    // Left/Top/Width/Height
constexpr uint32_t kDirtyLook = 2;        // colours, font, border, pointer, style properties
constexpr uint32_t kDirtyContent = 4;     // caption/text, picture, list items, value, caret
constexpr uint32_t kDirtyVisibility = 8;  // Visible or Enabled
constexpr uint32_t kDirtyChildren = 16;   // a child was added, removed or re-stacked

// Increases with every change of any control: a renderer polls it to know whether to repaint.
// (A drawing surface has its own Canvas::Version.)
uint64_t SceneVersion();

// MousePointer values.
enum MousePointerShape : int {
  kPointerDefault = 0,
  kPointerArrow = 1,
  kPointerCross = 2,
  kPointerIBeam = 3,
  kPointerIcon = 4,
  kPointerSize = 5,
  kPointerSizeNESW = 6,
  kPointerSizeNS = 7,
  kPointerSizeNWSE = 8,
  kPointerSizeWE = 9,
  kPointerUpArrow = 10,
  kPointerHourglass = 11,
  kPointerNoDrop = 12,
  kPointerArrowHourglass = 13,
  kPointerArrowQuestion = 14,
  kPointerSizeAll = 15,
  kPointerCustom = 99,  // MouseIcon
};

// Drag actions of Control::Drag and states of DragOver.
constexpr int kDragCancel = 0;
constexpr int kDragBegin = 1;
constexpr int kDragEnd = 2;
constexpr int kDragEnter = 0;
constexpr int kDragLeave = 1;
constexpr int kDragOverState = 2;

class Control {
 public:
  virtual ~Control();
  Control& operator=(const Control&) = delete;

  virtual KindId Kind() const = 0;

  // Identity and tree.
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 when not in a control array
  Container* Parent() const { return parent_; }
  Form* ParentForm() const { return form_; }
  void SetContainer(Container* container);  // move to another container of the same form

  // Geometry in twips, relative to the container's client area (a form: the work area).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Right() const { return left_ + width_; }
  int Bottom() const { return top_ + height_; }
  void SetLeft(int v) { Move(v, top_, width_, height_); }
  void SetTop(int v) { Move(left_, v, width_, height_); }
  void SetWidth(int v) { Move(left_, top_, v, height_); }
  void SetHeight(int v) { Move(left_, top_, width_, v); }
  void Move(int left, int top) { Move(left, top, width_, height_); }
  virtual void Move(int left, int top, int width, int height);
  // Position of the control's top-left corner in work-area twips.
  int ScreenLeft() const;
  int ScreenTop() const;
  bool ContainsScreenPoint(float x, float y) const;

  // Common properties. Setters skip unchanged values.
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // Visible and enabled up the container chain, on a loaded, visible form.
  bool IsShown() const;
  bool IsEnabledChain() const;

  // Caption and Text name the same string (labels, buttons and forms call it Caption, text
  // boxes and combo boxes Text).
  const std::string& Caption() const { return text_; }
  void SetCaption(std::string_view v) { SetText(v); }
  virtual const std::string& Text() const { return text_; }
  virtual void SetText(std::string_view v);

  uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(uint32_t c);
  uint32_t BackColor() const { return backColor_; }
  void SetBackColor(uint32_t c);
  int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void SetBackStyle(int v);
  int BorderStyle() const { return borderStyle_; }
  virtual void SetBorderStyle(int v);

  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& f);
  void SetFontName(std::string_view name);
  void SetFontSize(double size);
  void SetFontBold(bool v);
  void SetFontItalic(bool v);
  void SetFontUnderline(bool v);

  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int v);  // renumbers the others of the form, as the platform did
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v);
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string_view v);
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int v);
  const PicturePtr& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(PicturePtr p);
  int DragMode() const { return dragMode_; }  // 0 manual, 1 automatic
  void SetDragMode(int v) { dragMode_ = v; }
  const PicturePtr& DragIcon() const { return dragIcon_; }
  void SetDragIcon(PicturePtr p) { dragIcon_ = std::move(p); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view v) { tag_ = v; }

  // Methods.
  bool SetFocus();  // false when the control cannot take the focus now (the caller may ignore it)
  bool HasFocus() const;
  virtual void ZOrder(int position = 0);  // 0 to the front of its layer, 1 to the back
  void Refresh() { MarkDirty(kDirtyContent); }
  void Drag(int action = kDragBegin);  // kDragBegin, kDragEnd (drop here and now), kDragCancel

  // Events: public callbacks set by the owning form. The first argument is the index.
  std::function<void(int index)> Click;
  std::function<void(int index)> DblClick;
  std::function<void(int index, int button, int shift, float x, float y)> MouseDown;
  std::function<void(int index, int button, int shift, float x, float y)> MouseMove;
  std::function<void(int index, int button, int shift, float x, float y)> MouseUp;
  std::function<void(int index, int& keyCode, int shift)> KeyDown;  // keyCode = 0 swallows
  std::function<void(int index, int& keyCode, int shift)> KeyUp;
  std::function<void(int index, int& keyAscii)> KeyPress;  // TCVN3 byte; 0 swallows
  std::function<void(int index)> GotFocus;
  std::function<void(int index)> LostFocus;
  std::function<void(int index)> Change;
  std::function<void(int index, Control& source, float x, float y)> DragDrop;
  std::function<void(int index, Control& source, float x, float y, int state)> DragOver;

  // Repaint bookkeeping for the renderer.
  uint32_t DirtyBits() const { return dirty_; }
  void ClearDirty() { dirty_ = 0; }

  // Behaviour of the kind; a new kind overrides what it needs. The App calls the On* hooks
  // after raising the matching event (when the event did not swallow a key).
  virtual bool CanTakeFocus() const { return false; }
  virtual bool HitTestable() const { return true; }  // Shape and Line let the pointer through
  bool IsWindowed() const { return windowed_; }  // windowed controls stack above the others
  virtual bool IsContainer() const { return false; }
  virtual int DefaultPointer() const { return kPointerArrow; }
  virtual void OnMouseDown(int button, int shift, float x, float y) {}
  virtual void OnMouseMove(int button, int shift, float x, float y) {}
  virtual void OnMouseUp(int button, int shift, float x, float y) {}
  virtual void OnClick() { RaiseClick(); }  // a left press and release inside the control
  virtual void OnDblClick() { Fire(DblClick, index_); }
  // Whether a fast second press is a double click (DblClick, no MouseDown) or a press of its own:
  // only a control that does something with a double click takes it, so that a pupil pressing
  // again quickly where nothing waits for a double click loses no press.
  virtual bool WantsDoubleClicks() const { return static_cast<bool>(DblClick); }
  virtual void OnKeyDown(int keyCode, int shift) {}
  virtual void OnKeyPress(int keyAscii) {}
  virtual void OnKeyUp(int keyCode, int shift) {}
  virtual void OnGotFocus() {}
  virtual void OnLostFocus() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseLeave() {}
  // A turn of the wheel over the control, in notches (positive: away from the user). True when
  // the control scrolled or could have; false passes it on to the container.
  virtual bool OnMouseWheel(int /*steps*/) { return false; }

  void RaiseClick() { Fire(Click, index_); }
  void RaiseChange() { Fire(Change, index_); }

  // Calls an event callback, keeping the form alive (and this control) while it runs. An
  // exception that leaves the callback goes to the sink of HandlerFaults.h, which may end the
  // event there; without one it goes on up.
  template <class F, class... A>
  void Fire(const F& f, A&&... args) {
    if (!f) return;
    Busy guard(this);
    try {
      f(std::forward<A>(args)...);
    } catch (...) {
      if (!TakeHandlerFault(*this)) throw;
    }
  }
  bool InHandler() const { return busy_ > 0; }

 protected:
  Control(Container* parent, std::string name);
  // Copies the properties (not the events, container or name registration): control arrays
  // load new elements this way.
  Control(const Control& other);

  void MarkDirty(uint32_t bits);
  // Graphical kinds (labels, images, shapes, lines) call this in their constructor: they are
  // drawn on their container's surface, below every windowed control.
  void SetGraphical();
  virtual void OnTextChanged() {}
  virtual void OnFontChanged() {}
  virtual void OnGeometryChanged(bool sizeChanged) {}
  virtual void OnEnabledChanged() {}
  virtual void OnAttached() {}  // after joining a container (control arrays load this way)

  struct Busy {
    explicit Busy(Control* c);
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    Control* control;
    Form* form;
  };

  std::string text_;

 private:
  friend class Container;
  friend class Form;
  friend class App;
  template <class>
  friend class ControlArray;

  void Attach(Container* parent);
  void Detach();

  std::string name_;
  int index_ = -1;
  Container* parent_ = nullptr;
  Form* form_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  uint32_t foreColor_ = 0x80000012u;  // button text
  uint32_t backColor_ = 0x8000000Fu;  // button face
  int backStyle_ = 1;
  int borderStyle_ = 0;
  FontSpec font_;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  std::string toolTip_;
  int mousePointer_ = kPointerDefault;
  PicturePtr mouseIcon_;
  int dragMode_ = 0;
  PicturePtr dragIcon_;
  std::string tag_;
  uint32_t dirty_ = ~0u;
  int busy_ = 0;
  bool windowed_ = true;
};

// A control that holds others: the form, picture boxes, frames. Children are kept in paint
// order (back to front): all graphical controls (labels, images, shapes, lines) below all
// windowed ones, each layer in its own z-order, as the platform stacked them.
class Container : public Control {
 public:
  ~Container() override;
  bool IsContainer() const override { return true; }
  const std::vector<Control*>& Children() const { return children_; }
  // The children's origin, measured from this control's top-left corner, and the inner size.
  virtual int ClientLeft() const { return 0; }
  virtual int ClientTop() const { return 0; }
  virtual int ScaleWidth() const { return Width() - 2 * ClientLeft(); }
  virtual int ScaleHeight() const { return Height() - 2 * ClientTop(); }
  int ClientScreenLeft() const { return ScreenLeft() + ClientLeft(); }
  int ClientScreenTop() const { return ScreenTop() + ClientTop(); }

 protected:
  Container(Container* parent, std::string name) : Control(parent, std::move(name)) {}
  Container(const Container& other) : Control(other) {}

 private:
  friend class Control;
  friend class App;
  void AddChild(Control* c);
  void RemoveChild(Control* c);
  void Restack(Control* c, bool toFront);
  std::vector<Control*> children_;
};

// Declares the kind of a control class: its registered name and the property copy that control
// arrays use. Put it at the start of every concrete control class.
#define ARD_UI_CONTROL_KIND(Class)                                             \
 public:                                                                       \
  static ::ard::ui::KindId StaticKind() {                                      \
    static const ::ard::ui::KindId kind = ::ard::ui::RegisterKind(#Class);     \
    return kind;                                                               \
  }                                                                            \
  ::ard::ui::KindId Kind() const override { return StaticKind(); }             \
                                                                               \
 protected:                                                                    \
  Class(const Class&) = default;                                               \
  template <class>                                                             \
  friend class ::ard::ui::ControlArray;                                        \
                                                                               \
 public:

template <class T>
class ControlArray;

// Type test and cast by kind, for services that walk a form's controls.
template <class T>
T* As(Control* c) {
  return c && c->Kind() == T::StaticKind() ? static_cast<T*>(c) : nullptr;
}

}  // namespace ard::ui
