#pragma once
// A window. A screen derives from Form, declares its controls as members (containers before
// what they hold) and wires their events in its constructor.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/Control.h"

namespace ard::ui {

class Canvas;

// QueryUnload modes.
constexpr int kUnloadControlMenu = 0;  // the window's close box
constexpr int kUnloadFormCode = 1;     // Unload() in code
constexpr int kUnloadAppWindows = 2;   // the session ends
constexpr int kUnloadTaskManager = 3;

// Holds a lazily made drawing surface; copying a control never copies its drawing.
class SurfaceSlot {
 public:
  SurfaceSlot();
  SurfaceSlot(const SurfaceSlot&);
  SurfaceSlot& operator=(const SurfaceSlot&) = delete;
  ~SurfaceSlot();
  bool Exists() const { return canvas_ != nullptr; }
  Canvas& Get(int widthTwips, int heightTwips);  // made (and sized) on first use
  void Resize(int widthTwips, int heightTwips);  // only when it exists
  Canvas* Peek() const { return canvas_.get(); }

 private:
  std::unique_ptr<Canvas> canvas_;
};

class Form : public Container, public std::enable_shared_from_this<Form> {
 public:
  static KindId StaticKind();
  KindId Kind() const override { return StaticKind(); }

  explicit Form(std::string name);
  ~Form() override;
  Form(const Form&) = delete;

  // Window life. Show loads the form first when needed (raising Load).
  void Show();
  // Runs a nested loop until the form is unloaded (or hidden). A form may unload itself inside
  // its own handler; the loop returns once control comes back to it.
  void ShowModal();
  void Hide();
  // Raises QueryUnload and Unloading (either may cancel: returns false), then hides the form and
  // takes it out of the forms collection at once. The object itself lives on until none of its
  // handlers runs any more (and nobody else holds it).
  bool Unload(int mode = kUnloadFormCode);
  bool Loaded() const { return loaded_; }
  bool IsModal() const { return modalDepth_ > 0; }

  // Finds a control by name, case-insensitively; index -1 for a control that is not in an
  // array. nullptr when there is none (a soft failure the caller may skip).
  Control* FindControl(std::string_view name, int index = -1) const;
  template <class T>
  T* Find(std::string_view name, int index = -1) const {
    return As<T>(FindControl(name, index));
  }
  // Every control of the form (nested ones too), in tab order.
  const std::vector<Control*>& AllControls() const { return tabOrder_; }
  Control* ActiveControl() const { return activeControl_; }

  // Window properties.
  void SetVisible(bool v) override;
  void SetBorderStyle(int v) override;  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4/5 tool
  int StartUpPosition() const { return startUpPosition_; }  // 0 manual, 1 owner, 2 screen, 3 default
  void SetStartUpPosition(int v) { startUpPosition_ = v; }
  int WindowState() const { return windowState_; }  // 0 normal, 1 minimised, 2 maximised
  void SetWindowState(int v);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  bool ControlBox() const { return controlBox_; }
  void SetControlBox(bool v);
  bool MinButton() const { return minButton_; }
  void SetMinButton(bool v);
  bool MaxButton() const { return maxButton_; }
  void SetMaxButton(bool v);
  const PicturePtr& Picture() const { return picture_; }
  void SetPicture(PicturePtr p);
  const PicturePtr& Icon() const { return icon_; }
  void SetIcon(PicturePtr p);
  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool v) { autoRedraw_ = v; }
  // A window from which the user opens others (the main window, the lesson player): while it is
  // the active window after its first frame, the memory its building left is held for the next
  // window with a reserve of touched heap pages (App::ReleaseIdleMemory).
  bool OpensWindows() const { return opensWindows_; }
  void SetOpensWindows(bool v) { opensWindows_ = v; }

  // The window frame the renderer draws around the client area, per border style, in twips.
  struct FrameMetrics {
    int left = 0, top = 0, right = 0, bottom = 0;  // top includes the title bar
  };
  static FrameMetrics FrameFor(int borderStyle, bool hasTitleBar);
  FrameMetrics Frame() const { return FrameFor(BorderStyle(), HasTitleBar()); }
  bool HasTitleBar() const;
  int ClientLeft() const override { return Frame().left; }
  int ClientTop() const override { return Frame().top; }
  int ScaleWidth() const override;
  int ScaleHeight() const override;

  // The persistent drawing surface (made on first use, sized to the client area).
  Canvas& Surface();
  bool HasSurface() const { return surface_.Exists(); }
  void Cls();  // clears the surface to BackColor

  void ZOrder(int position = 0) override;

  // Form events (the control events Click, MouseDown, KeyDown, ... apply to the form too, with
  // index -1; with KeyPreview the form sees keys before the focused control).
  std::function<void()> Load;
  std::function<void()> Activate;
  std::function<void()> Deactivate;
  std::function<void(int& cancel, int mode)> QueryUnload;
  std::function<void(int& cancel)> Unloading;  // the platform's Unload event
  std::function<void()> Resize;
  std::function<void()> Paint;

 protected:
  void OnGeometryChanged(bool sizeChanged) override;

 private:
  friend class App;
  friend class Control;
  friend class Container;
  template <class>
  friend class ControlArray;

  void Register(Control* c);
  void Unregister(Control* c);
  void Rename(Control* c);
  void MoveInTabOrder(Control* c, int position);
  void Renumber(size_t from);
  void EnsureLoaded();
  void ForceUnload();  // no events: the session ends
  void ArmTimers(bool on);

  bool loaded_ = false;
  bool unloading_ = false;
  int restoreLeft_ = 0, restoreTop_ = 0, restoreWidth_ = 0, restoreHeight_ = 0;
  bool everShown_ = false;
  int modalDepth_ = 0;
  int startUpPosition_ = 0;
  int windowState_ = 0;
  bool keyPreview_ = false;
  bool controlBox_ = true, minButton_ = true, maxButton_ = true;
  bool opensWindows_ = false;
  bool autoRedraw_ = false;
  PicturePtr picture_, icon_;
  SurfaceSlot surface_;
  Control* activeControl_ = nullptr;
  std::vector<Control*> tabOrder_;
  std::unordered_map<std::string, std::vector<Control*>> byName_;
};

}  // namespace ard::ui
