/*
 * Keeps the size of picture controls in step with what they show. Both picture classes do this
 * through a fit step that ends in Move, run after a new picture or a changed sizing mode, and for
 * the box after a border change too. The box may hold a source instead of a picture until
 * Picture() is first called, and resizes its drawing surface along with its inside.
 */
#include "platform/ui/PictureBox.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"

namespace ard::ui {

PictureBox::PictureBox(Container* parent, std::string name) : Container(parent, std::move(name)) {
  SetBorderStyle(1);
}

PictureBox::~PictureBox() = default;

int PictureBox::ClientLeft() const { return BorderStyle() == 1 ? 2 * kTwipsPerPixel : 0; }

const PicturePtr& PictureBox::Picture() const {
  if (source_) {
    // Taken out before it runs, so a source that calls Picture() itself does not start again.
    auto source = std::move(source_);
    source_ = nullptr;
    const_cast<PictureBox*>(this)->SetPicture(source());
  }
  return picture_;
}

void PictureBox::SetPictureSource(std::function<PicturePtr()> source) {
  // Comes first because SetPicture clears source_; the other way round the new source would be
  // lost.
  SetPicture(nullptr);
  source_ = std::move(source);
}

void PictureBox::SetPicture(PicturePtr p) {
  source_ = nullptr;
  if (p == picture_) return;
  picture_ = std::move(p);
  MarkDirty(kDirtyContent);
  FitPicture();
}

void PictureBox::SetAutoSize(bool v) {
  if (v == autoSize_) return;
  autoSize_ = v;
  FitPicture();
}

void PictureBox::SetBorderStyle(int v) {
  Control::SetBorderStyle(v);
  FitPicture();
  // A border change can leave the outer size alone, so this does not wait for OnGeometryChanged.
  surface_.Resize(ScaleWidth(), ScaleHeight());
}

void PictureBox::FitPicture() {
  if (!autoSize_ || !picture_) return;
  // Both sides count: border style 1 adds 4 pixels, in twips, each way.
  int border = 2 * ClientLeft();
  Move(Left(), Top(), picture_->WidthTwips() + border, picture_->HeightTwips() + border);
}

Canvas& PictureBox::Surface() { return surface_.Get(ScaleWidth(), ScaleHeight()); }

void PictureBox::Cls() { Surface().Cls(BackColor(), Picture()); }

void PictureBox::OnGeometryChanged(bool sizeChanged) {
  if (sizeChanged) surface_.Resize(ScaleWidth(), ScaleHeight());
}

// ---------------------------------------------------------------------------------------------

Image::Image(Container* parent, std::string name) : Control(parent, std::move(name)) {
  SetGraphical();
  SetBackStyle(0);
}

void Image::SetPicture(PicturePtr p) {
  if (p == picture_) return;
  picture_ = std::move(p);
  MarkDirty(kDirtyContent);
  Fit();
}

void Image::SetStretch(bool v) {
  if (v == stretch_) return;
  stretch_ = v;
  MarkDirty(kDirtyLook);
  Fit();
}

void Image::Fit() {
  if (stretch_ || !picture_) return;
  Move(Left(), Top(), picture_->WidthTwips(), picture_->HeightTwips());
}

// ---------------------------------------------------------------------------------------------

// A frame shows its border and caption unless told otherwise, as the platform's did.
Frame::Frame(Container* parent, std::string name) : Container(parent, std::move(name)) { SetBorderStyle(1); }

}  // namespace ard::ui
