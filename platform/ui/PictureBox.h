#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace ard::ui {

// A container with a persistent drawing surface and an optional picture.
class PictureBox : public Container {
  ARD_UI_CONTROL_KIND(PictureBox)
 public:
  PictureBox(Container* parent, std::string name);
  ~PictureBox() override;

  // A picture given by a source is loaded when it is first asked for.
  const PicturePtr& Picture() const;
  void SetPicture(PicturePtr p);
  void SetPictureSource(std::function<PicturePtr()> source);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);  // the box takes its picture's size (plus the border)
  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool v) { autoRedraw_ = v; }
  void SetBorderStyle(int v) override;  // 0 none, 1 fixed single (a 2-pixel sunken border)

  int ClientLeft() const override;
  int ClientTop() const override { return ClientLeft(); }

  Canvas& Surface();  // made on first use, sized to ScaleWidth x ScaleHeight
  bool HasSurface() const { return surface_.Exists(); }
  void Cls();

  bool CanTakeFocus() const override { return true; }
  std::function<void(int index)> Paint;

 protected:
  void OnGeometryChanged(bool sizeChanged) override;

 private:
  void FitPicture();
  PicturePtr picture_;
  mutable std::function<PicturePtr()> source_;
  bool autoSize_ = false;
  bool autoRedraw_ = false;
  SurfaceSlot surface_;
};

// A picture an image is to show later at another place than its own, stretched to it: its
// file (as LoadPicture takes it) and the place in its container's twips, as Move takes them.
struct PlacedPicture {
  std::string file;
  int left = 0, top = 0, width = 0, height = 0;
};

// A picture on its container's surface. Without Stretch the control takes the picture's size;
// with Stretch the picture is drawn to the control's size. A missing picture leaves it empty.
class Image : public Control {
  ARD_UI_CONTROL_KIND(Image)
 public:
  Image(Container* parent, std::string name);
  const PicturePtr& Picture() const { return picture_; }
  void SetPicture(PicturePtr p);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  // The pictures (files as LoadPicture takes them) the image is to show later, one at a time:
  // drawn at the size it will show them (its box when stretched, their own size when not) while
  // the program is idle (PrepareWhenIdle), so that the picture a new problem shows is read back
  // rather than drawn then.
  const std::vector<std::string>& PicturesToCome() const { return toCome_; }
  void SetPicturesToCome(std::vector<std::string> files) { toCome_ = std::move(files); }
  // The same for drawings made in memory.
  const std::vector<PicturePtr>& DrawingsToCome() const { return drawingsToCome_; }
  void SetDrawingsToCome(std::vector<PicturePtr> drawings) { drawingsToCome_ = std::move(drawings); }
  // Pictures it is to show stretched at places a later problem works out (as Move takes them):
  // drawn ahead at the size each place shows at on the screen.
  const std::vector<PlacedPicture>& PlacedPicturesToCome() const { return placedToCome_; }
  void SetPlacedPicturesToCome(std::vector<PlacedPicture> pictures) { placedToCome_ = std::move(pictures); }

 private:
  void Fit();
  PicturePtr picture_;
  std::vector<std::string> toCome_;
  std::vector<PicturePtr> drawingsToCome_;
  std::vector<PlacedPicture> placedToCome_;
  bool stretch_ = false;
};

// A container with a caption drawn in its border.
class Frame : public Container {
  ARD_UI_CONTROL_KIND(Frame)
 public:
  Frame(Container* parent, std::string name);
};

}  // namespace ard::ui
