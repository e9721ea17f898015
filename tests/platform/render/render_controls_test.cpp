// Every control kind rendered headless to a picture and checked at pixels where it must show.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Controls.h"
#include "platform/render/Png.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ImageCodec.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RasterStore.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/Ui.h"
#include "tests/platform/render/RenderSupport.h"

using namespace ard::ui;
using namespace rendertest;
using ard::render::RenderForm;
using ard::render::RenderWorkArea;

namespace {

constexpr int P(int px) { return px * kTwipsPerPixel; }
const Rgb kWhiteRgb{255, 255, 255};
const Rgb kRedRgb{255, 0, 0};
const Rgb kAccentRgb{0, 120, 215};

// A 20 x 20 picture: the left half opaque red, the right half transparent.
std::string HalfRedPicture() {
  const std::string path = TmpPath("half_red.png");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0x00000000u);
  SDL_Rect left{0, 0, 10, 20};
  SDL_FillRect(s, &left, 0xFFFF0000u);
  ard::ui::image::SavePng(s, path.c_str());
  SDL_FreeSurface(s);
  return path;
}

class frmAll : public Form {
 public:
  Label lblTitle{this, "lblTitle"};
  Label lblBox{this, "lblBox"};
  Label lblAn{this, "lblAn"};
  TextBox txtKetQua{this, "txtKetQua"};
  CommandButton cmdKiemTra{this, "cmdKiemTra"};
  CheckBox chkNho{this, "chkNho"};
  OptionButton optCong{this, "optCong"};
  OptionButton optTru{this, "optTru"};
  ListBox lstSo{this, "lstSo"};
  ComboBox cboPhep{this, "cboPhep"};
  ard::ui::Frame fraChon{this, "fraChon"};
  OptionButton optNhan{&fraChon, "optNhan"};
  PictureBox picBang{this, "picBang"};
  Image imgTao{this, "imgTao"};
  Shape shpDo{this, "shpDo"};
  Shape shpTron{this, "shpTron"};
  Shape shpBo{this, "shpBo"};
  Line linCheo{this, "linCheo"};
  Timer tmrDem{this, "tmrDem"};

  frmAll() : Form("frmAll") {
    SetBorderStyle(0);
    SetBackColor(0xFFFFFF);
    Move(0, 0, P(640), P(400));
    lblTitle.Move(P(10), P(10), P(300), P(24));
    lblTitle.SetBackStyle(0);
    lblTitle.SetFontSize(12);
    lblTitle.SetFontBold(true);
    lblTitle.SetForeColor(0);
    lblTitle.SetCaption("Phép cộng: Đúng rồi!");
    lblBox.Move(P(330), P(10), P(140), P(24));
    lblBox.SetBackColor(0x00FFFF);  // yellow
    lblBox.SetBorderStyle(1);
    lblBox.SetAlignment(kAlignCenter);
    lblBox.SetCaption("Ô chữ");
    lblAn.Move(P(500), P(10), P(100), P(30));
    lblAn.SetBackColor(0x0000FF);
    lblAn.SetVisible(false);
    txtKetQua.Move(P(10), P(50), P(120), P(28));
    txtKetQua.SetFontSize(12);
    txtKetQua.SetText("125");
    cmdKiemTra.Move(P(150), P(50), P(110), P(32));
    cmdKiemTra.SetCaption("Kiểm tra");
    chkNho.Move(P(280), P(50), P(150), P(24));
    chkNho.SetBackColor(0xFFFFFF);
    chkNho.SetCaption("Nhớ số");
    chkNho.SetValue(1);
    optCong.Move(P(10), P(90), P(120), P(24));
    optCong.SetBackColor(0xFFFFFF);
    optCong.SetCaption("Cộng");
    optCong.SetValue(true);
    optTru.Move(P(140), P(90), P(120), P(24));
    optTru.SetBackColor(0xFFFFFF);
    optTru.SetCaption("Trừ");
    lstSo.Move(P(10), P(125), P(120), P(90));
    for (const char* s : {"Một", "Hai", "Ba", "Bốn", "Năm", "Sáu", "Bảy"}) lstSo.AddItem(s);
    lstSo.SetListIndex(1);
    cboPhep.Move(P(150), P(125), P(130), P(24));
    cboPhep.SetStyle(2);
    for (const char* s : {"Cộng", "Trừ", "Nhân", "Chia"}) cboPhep.AddItem(s);
    cboPhep.SetListIndex(0);
    fraChon.Move(P(300), P(90), P(180), P(120));
    fraChon.SetBackColor(0xFFFFFF);
    fraChon.SetBorderStyle(1);
    fraChon.SetCaption("Chọn phép tính");
    optNhan.Move(P(10), P(30), P(120), P(24));
    optNhan.SetBackColor(0xFFFFFF);
    optNhan.SetCaption("Nhân");
    picBang.Move(P(10), P(230), P(200), P(120));
    picBang.SetBackColor(0xE0FFE0);
    imgTao.Move(P(230), P(230), P(60), P(60));
    imgTao.SetStretch(true);
    imgTao.SetPicture(LoadPicture(HalfRedPicture()));
    shpDo.Move(P(310), P(230), P(60), P(40));
    shpDo.SetFillStyle(kFillSolid);
    shpDo.SetFillColor(0x0000FF);
    shpDo.SetBorderColor(0);
    shpTron.Move(P(390), P(230), P(60), P(60));
    shpTron.SetShape(kShapeCircle);
    shpTron.SetFillStyle(kFillCross);
    shpTron.SetFillColor(0xFF0000);
    shpTron.SetBorderWidth(2);
    shpBo.Move(P(470), P(230), P(80), P(50));
    shpBo.SetShape(kShapeRoundedRectangle);
    shpBo.SetBackStyle(1);
    shpBo.SetBackColor(0x00C000);
    shpBo.SetBorderStyle(2);
    linCheo.SetPoints(P(310), P(320), P(450), P(360));
    linCheo.SetBorderWidth(3);
    linCheo.SetBorderColor(0xFF0000);
    tmrDem.SetInterval(1000);
    // Drawings on the picture box's surface: a red filled box and a black circle.
    Canvas& c = picBang.Surface();
    c.Cls(picBang.BackColor());
    c.Line(P(20), P(20), P(60), P(50), 0x0000FF, 2);
    c.DrawWidth = 2;
    c.Circle(P(130), P(60), P(30), 0);
  }
};

class RenderControls : public ::testing::Test {
 protected:
  ard::testing::TestDriver driver;
};

}  // namespace

TEST_F(RenderControls, EveryKindIsDrawnWhereItStands) {
  auto f = std::make_shared<frmAll>();
  f->Show();
  SurfacePtr s(RenderForm(*f));
  ASSERT_TRUE(s);
  Save(s.get(), "all_controls.png");
  ASSERT_EQ(s->w, 640);
  ASSERT_EQ(s->h, 400);
  const SDL_Surface* p = s.get();

  // Labels: dark text inside the transparent one, yellow around the boxed one's text.
  EXPECT_GT(CountDark(p, 10, 10, 300, 24), 80);
  EXPECT_TRUE(Near(At(p, 335, 14), {255, 255, 0}));
  EXPECT_GT(CountDark(p, 330, 10, 140, 24), 30);
  // A hidden control leaves the form's back colour.
  EXPECT_EQ(CountNot(p, 500, 10, 100, 30, kWhiteRgb), 0);
  // Text box: white inside, its text dark, a border at its edge.
  EXPECT_TRUE(Near(At(p, 125, 72), kWhiteRgb));
  EXPECT_GT(CountDark(p, 12, 52, 60, 24), 20);
  EXPECT_LT(Luma(At(p, 10, 64)), 200);
  // Button: its face and caption.
  EXPECT_TRUE(Near(At(p, 155, 66), {240, 240, 240}, 20));
  EXPECT_GT(CountDark(p, 160, 55, 90, 22), 30);
  // Check box: checked, so its box is the accent colour.
  EXPECT_TRUE(Near(At(p, 283, 58), kAccentRgb, 30));
  EXPECT_GT(CountDark(p, 300, 50, 100, 24), 20);
  // Option buttons: the chosen one has the accent dot, the other is white inside.
  EXPECT_TRUE(Near(At(p, 17, 102), kAccentRgb, 30));
  EXPECT_TRUE(Near(At(p, 147, 102), kWhiteRgb, 10));
  // List box: the selected second row is banded grey (the list has no focus), the first not.
  const int rowH = TextHeightTwips(FontSpec{}) / kTwipsPerPixel;
  EXPECT_TRUE(Near(At(p, 100, 125 + 2 + rowH + rowH / 2), {215, 215, 215}, 10));
  EXPECT_TRUE(Near(At(p, 100, 125 + 2 + rowH / 2), kWhiteRgb, 10));
  // Combo box: its text and the arrow at its right.
  EXPECT_GT(CountDark(p, 152, 127, 80, 20), 15);
  EXPECT_GT(CountDark(p, 280 - 17, 130, 17, 14, 140), 4);
  // Frame: its border line and caption; the option inside it is drawn at the frame's place.
  EXPECT_LT(Luma(At(p, 300, 160)), 230);
  EXPECT_GT(CountDark(p, 305, 90, 120, 16), 20);
  EXPECT_GT(CountDark(p, 325, 120, 60, 24), 10);
  // Picture box: its back colour and the red box drawn on its surface (inside the 2-pixel border).
  EXPECT_TRUE(Near(At(p, 200, 340), {224, 255, 224}, 6));
  EXPECT_TRUE(Near(At(p, 10 + 2 + 40, 230 + 2 + 35), kRedRgb, 6));
  EXPECT_GT(CountDark(p, 10 + 2 + 100, 230 + 2 + 30, 60, 60, 60), 60);
  // Image, stretched: red on the left, the transparent right half shows the form.
  EXPECT_TRUE(Near(At(p, 245, 260), kRedRgb, 6));
  EXPECT_TRUE(Near(At(p, 280, 260), kWhiteRgb, 6));
  // Shapes: a solid red rectangle, a cross-hatched circle, a rounded box with its back colour.
  EXPECT_TRUE(Near(At(p, 340, 250), kRedRgb, 4));
  EXPECT_TRUE(Near(At(p, 310, 231), {0, 0, 0}, 40));
  const int blue = Count(p, 400, 240, 40, 40, [](Rgb c) { return c.b > 200 && c.r < 80; });
  const int white = Count(p, 400, 240, 40, 40, [](Rgb c) { return Near(c, {255, 255, 255}, 10); });
  EXPECT_GT(blue, 100);
  EXPECT_GT(white, 600);
  EXPECT_TRUE(Near(At(p, 510, 255), {0, 192, 0}, 6));
  // Line: blue along its middle.
  EXPECT_TRUE(Near(At(p, 380, 340), {0, 0, 255}, 40));
}

TEST_F(RenderControls, FocusAndDisabledStatesShow) {
  auto f = std::make_shared<frmAll>();
  f->Show();
  auto edgeOf = [&](const Control& c) {
    SurfacePtr s(RenderForm(*f));
    return At(s.get(), c.Left() / 15 + c.Width() / 30, c.Top() / 15);
  };
  ASSERT_TRUE(f->txtKetQua.SetFocus());
  EXPECT_FALSE(Near(edgeOf(f->cmdKiemTra), kAccentRgb, 40));
  EXPECT_TRUE(Near(edgeOf(f->txtKetQua), kAccentRgb, 40));
  ASSERT_TRUE(f->cmdKiemTra.SetFocus());
  EXPECT_TRUE(Near(edgeOf(f->cmdKiemTra), kAccentRgb, 40));  // the focus ring
  EXPECT_FALSE(Near(edgeOf(f->txtKetQua), kAccentRgb, 40));
  // A disabled button's caption is grey, not black.
  f->cmdKiemTra.SetEnabled(false);
  SurfacePtr s(RenderForm(*f));
  EXPECT_EQ(CountDark(s.get(), 160, 55, 90, 22, 110), 0);
  EXPECT_GT(CountDark(s.get(), 160, 55, 90, 22, 200), 10);
}

TEST_F(RenderControls, DoubleScaleKeepsTheLayoutProportional) {
  auto f = std::make_shared<frmAll>();
  f->Show();
  SurfacePtr one(RenderForm(*f, 1));
  SurfacePtr two(RenderForm(*f, 2));
  ASSERT_TRUE(one && two);
  Save(two.get(), "all_controls_2x.png");
  EXPECT_EQ(two->w, 1280);
  EXPECT_EQ(two->h, 800);
  // The same places show the same things at twice the coordinates.
  const struct {
    int x, y;
  } kPoints[] = {{340, 250}, {335, 14}, {245, 260}, {283, 58}, {17, 102}, {52, 267}, {510, 255}, {125, 72}};
  for (const auto& pt : kPoints) {
    EXPECT_TRUE(Near(At(one.get(), pt.x, pt.y), At(two.get(), 2 * pt.x, 2 * pt.y), 24)) << pt.x << "," << pt.y;
  }
  // Text is drawn at the larger size, not enlarged: about four times the dark pixels.
  const int small = CountDark(one.get(), 10, 10, 300, 24);
  const int large = CountDark(two.get(), 20, 20, 600, 48);
  EXPECT_GT(large, 3 * small);
  EXPECT_LT(large, 5 * small);
  // The red shape's edges stay where they were, doubled.
  EXPECT_TRUE(Near(At(two.get(), 2 * 310 + 4, 2 * 250), kRedRgb, 4));
  EXPECT_FALSE(Near(At(two.get(), 2 * 310 - 2, 2 * 250), kRedRgb, 60));
}

// A large drawing is kept as runs once a control has drawn it, not as a raster besides the
// texture: drawn again, from the runs, it shows the same pixels (a small copy beside it too).
// A form for the drawing tests: borderless, 400 x 300.
std::shared_ptr<Form> RingsForm(const char* name) {
  auto f = std::make_shared<Form>(name);
  f->SetBorderStyle(0);
  f->Move(0, 0, P(400), P(300));
  return f;
}

// Renders the form twice: after the first the picture holds runs at w x h, and the second
// (drawn from them) shows the same pixels. Returns the second.
SurfacePtr RenderedTwiceFromRuns(Form& f, const Picture& pic, int w, int h) {
  SurfacePtr first(RenderForm(f));
  EXPECT_TRUE(first);
  EXPECT_NE(pic.Runs(w, h), nullptr);
  SurfacePtr again(RenderForm(f));
  EXPECT_TRUE(again);
  if (!first || !again) return again;
  int differ = 0;
  for (int y = 0; y < first->h; ++y)
    for (int x = 0; x < first->w; ++x) differ += !Near(At(first.get(), x, y), At(again.get(), x, y), 0);
  EXPECT_EQ(differ, 0);
  return again;
}

// A large drawing is kept as runs once a control has drawn it, not as a raster besides the
// texture: drawn again, from the runs, it shows the same pixels (a small copy beside it too).
// Pixels that differ between two renders of one size.
int RingsDiffer(const SDL_Surface* a, const SDL_Surface* b) {
  int differ = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) differ += !Near(At(a, x, y), At(b, x, y), 0);
  return differ;
}

std::string RingsDrawingPath() {
  const std::string path = TmpPath("rings.svg");
  std::ofstream out(path);
  out << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30' viewBox='0 0 40 30'>"
         "<rect width='20' height='30' fill='#ff0000'/><circle cx='24' cy='15' r='11' fill='#0000ff' opacity='0.6'/>"
         "<circle cx='30' cy='10' r='4' fill='none' stroke='#00a000' stroke-width='1.5'/></svg>";
  return path;
}

// In a later session (the picture read again), a large drawing the store keeps is drawn from
// the store's runs, neither drawn again nor unpacked whole on the way: the same pixels as `again`.
void LaterSessionDrawsFromStoredRuns(Form& f, const std::function<void(const PicturePtr&)>& use, int w, int h,
                                     const SDL_Surface* again) {
  ClearPictureCache();
  const PicturePtr fresh = LoadPicture(RingsDrawingPath());
  ASSERT_NE(fresh, nullptr);
  use(fresh);
  const uint64_t found = raster_store::SurfacesFound(), decodes = image::Decodes();
  SurfacePtr later(RenderForm(f));
  ASSERT_TRUE(later);
  EXPECT_EQ(raster_store::SurfacesFound(), found);
  EXPECT_EQ(image::Decodes(), decodes);
  EXPECT_NE(fresh->Runs(w, h), nullptr);
  int differ = 0;
  for (int y = 0; y < later->h; ++y)
    for (int x = 0; x < later->w; ++x) differ += !Near(At(later.get(), x, y), At(again, x, y), 0);
  EXPECT_EQ(differ, 0);
}

TEST_F(RenderControls, ALargeDrawingIsKeptAsRunsOnceDrawnAndDrawsTheSame) {
  auto f = RingsForm("frmRings");
  Image big(f.get(), "imgBig"), small(f.get(), "imgSmall");
  big.SetStretch(true);
  big.Move(P(10), P(10), P(240), P(180));
  small.SetStretch(true);
  small.Move(P(300), P(10), P(40), P(30));
  const PicturePtr pic = LoadPicture(RingsDrawingPath());
  ASSERT_NE(pic, nullptr);
  big.SetPicture(pic);
  small.SetPicture(pic);
  f->Show();
  SurfacePtr again = RenderedTwiceFromRuns(*f, *pic, 240, 180);
  ASSERT_TRUE(again);
  EXPECT_TRUE(Near(At(again.get(), 10 + 60, 10 + 90), kRedRgb, 4));
  LaterSessionDrawsFromStoredRuns(
      *f,
      [&](const PicturePtr& p) { big.SetPicture(p); },
      240, 180, again.get());
}

// The same for a drawing painted on a picture box's surface (a replay draws it).
TEST_F(RenderControls, ALargeDrawingPaintedOnASurfaceIsKeptAsRunsAndDrawsTheSame) {
  auto f = RingsForm("frmRingsBoard");
  PictureBox board(f.get(), "picBoard");
  board.SetBorderStyle(0);
  board.Move(P(10), P(10), P(300), P(250));
  const PicturePtr pic = LoadPicture(RingsDrawingPath());
  ASSERT_NE(pic, nullptr);
  board.Surface().PaintPicture(pic, P(20), P(20), P(200), P(150));
  f->Show();
  SurfacePtr again = RenderedTwiceFromRuns(*f, *pic, 200, 150);
  ASSERT_TRUE(again);
  EXPECT_TRUE(Near(At(again.get(), 10 + 20 + 50, 10 + 20 + 75), kRedRgb, 4));
  LaterSessionDrawsFromStoredRuns(
      *f,
      [&](const PicturePtr& p) {
        board.Surface().Cls(board.BackColor());
        board.Surface().PaintPicture(p, P(20), P(20), P(200), P(150));
      },
      200, 150, again.get());
}

TEST_F(RenderControls, MissingPicturesLeaveTheirControlsEmpty) {
  auto f = std::make_shared<Form>("frmEmpty");
  f->SetBorderStyle(0);
  f->SetBackColor(0xFFFFFF);
  f->Move(0, 0, P(200), P(100));
  Image img(f.get(), "imgMissing");
  img.Move(P(10), P(10), P(60), P(60));
  img.SetStretch(true);
  PictureBox pic(f.get(), "picMissing");
  pic.Move(P(100), P(10), P(60), P(60));
  pic.SetBorderStyle(0);
  pic.SetBackColor(0xFFFFFF);
  EXPECT_NO_THROW({
    img.SetPicture(LoadPicture("C:\\Ardelune\\Common\\AnhDem\\khong_co.gif"));
    pic.SetPicture(LoadPicture("C:\\Ardelune\\Common\\Anh\\khong_co.jpg"));
    f->SetPicture(LoadPicture("nowhere/at/all.png"));
  });
  EXPECT_EQ(img.Picture(), nullptr);
  f->Show();
  SurfacePtr s(RenderForm(*f));
  ASSERT_TRUE(s);
  EXPECT_EQ(CountNot(s.get(), 0, 0, 200, 100, kWhiteRgb), 0);
}

TEST_F(RenderControls, WorkAreaShowsTheOpenListTheCaretAndModalBoxOnTop) {
  App::Get().SetWorkArea(P(640), P(400));
  auto f = std::make_shared<frmAll>();
  f->Show();
  ASSERT_TRUE(f->txtKetQua.SetFocus());
  f->cboPhep.SetDroppedDown(true);
  SurfacePtr s(RenderWorkArea());
  ASSERT_TRUE(s);
  Save(s.get(), "work_area.png");
  // The open list below the combo box, its chosen row lit.
  int l, t, w, h;
  f->cboPhep.DropRect(l, t, w, h);
  const int rowH = f->cboPhep.ItemHeight() / kTwipsPerPixel;
  EXPECT_TRUE(Near(At(s.get(), l / 15 + w / 30, t / 15 + rowH / 2), kAccentRgb, 20));
  EXPECT_TRUE(Near(At(s.get(), l / 15 + 5, t / 15 + rowH + rowH / 2), kWhiteRgb, 10));
  // The focused text box has the caret after its text... once the list is closed.
  f->cboPhep.SetDroppedDown(false);
  f->txtKetQua.SetSelStart(3);
  int cx, cy;
  f->txtKetQua.CaretPoint(cx, cy);
  s.reset(RenderWorkArea());
  const int x = (f->txtKetQua.Left() + cx) / 15, y = (f->txtKetQua.Top() + cy) / 15 + 6;
  EXPECT_LT(Luma(At(s.get(), x, y)), 40);
  EXPECT_GT(Luma(At(s.get(), x + 3, y)), 200);
}

TEST_F(RenderControls, CaretInvertsTheBoxColourAndADragShowsItsOutline) {
  App::Get().SetWorkArea(P(640), P(400));
  auto f = std::make_shared<frmAll>();
  f->Show();
  f->txtKetQua.SetBackColor(0);
  f->txtKetQua.SetForeColor(0xFFFFFF);
  ASSERT_TRUE(f->txtKetQua.SetFocus());
  int cx, cy;
  f->txtKetQua.CaretPoint(cx, cy);
  SurfacePtr s(RenderWorkArea());
  ASSERT_TRUE(s);
  const int x = (f->txtKetQua.Left() + cx) / 15, y = (f->txtKetQua.Top() + cy) / 15 + 6;
  EXPECT_GT(Luma(At(s.get(), x, y)), 220);  // a white bar on the black box

  // A picture caret shows where the picture is white, in the inverse of the box colour.
  const std::string path = TmpPath("caret.png");
  SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 8, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(bmp, nullptr, 0xFF000000u);
  SDL_Rect bottom{0, 12, 8, 4};
  SDL_FillRect(bmp, &bottom, 0xFFFFFFFFu);
  ard::ui::image::SavePng(bmp, path.c_str());
  SDL_FreeSurface(bmp);
  App::Get().CreateCaret(f->txtKetQua, LoadPicture(path), 0, 0);
  App::Get().SetCaretPos(P(20), P(4));
  App::Get().ShowCaret();
  s.reset(RenderWorkArea());
  const int bx = (f->txtKetQua.Left() + P(20)) / 15, by = (f->txtKetQua.Top() + P(4)) / 15;
  EXPECT_GT(Luma(At(s.get(), bx + 4, by + 14)), 220);  // the white rows: inverted black
  EXPECT_LT(Luma(At(s.get(), bx + 4, by + 2)), 40);    // the black rows: the box shows through

  // Dragging a control without a drag icon shows its outline at the pointer.
  App::Get().MouseMove(P(160), P(60), 0, 0);
  f->cmdKiemTra.Drag(kDragBegin);
  App::Get().MouseMove(P(400), P(330), kLeftButton, 0);
  s.reset(RenderWorkArea());
  Save(s.get(), "drag.png");
  const DragState* d = App::Get().Dragging();
  ASSERT_NE(d, nullptr);
  const int ox = static_cast<int>((d->x - d->grabX) / 15), oy = static_cast<int>((d->y - d->grabY) / 15);
  EXPECT_LT(Luma(At(s.get(), ox + 20, oy)), 120);
  EXPECT_LT(Luma(At(s.get(), ox, oy + 10)), 120);
}

TEST_F(RenderControls, MessageBoxIsAFormWithTitleIconTextAndButtons) {
  MsgBoxForm box("Em hãy làm lại bài này nhé.", vbYesNo | vbQuestion, "Ardelune");
  SurfacePtr s(RenderForm(box));
  ASSERT_TRUE(s);
  Save(s.get(), "msgbox.png");
  const Form::FrameMetrics m = box.Frame();
  // The title strip in the active colour with its caption.
  const int strip = m.top / 15 / 2;
  EXPECT_TRUE(Near(At(s.get(), s->w / 2, strip), {44, 102, 178}, 10));
  EXPECT_GT(Count(s.get(), 4, 2, 120, m.top / 15 - 4, [](Rgb c) { return Luma(c) > 200; }), 20);
  EXPECT_EQ(box.cmdButton.Count(), 2);
  // The question icon: an accent disc at its corner of the client area.
  EXPECT_TRUE(Near(At(s.get(), m.left / 15 + 12 + 4, m.top / 15 + 12 + 16), kAccentRgb, 20));
  // The prompt and both buttons.
  const CommandButton& yes = box.cmdButton[0];
  EXPECT_GT(CountDark(s.get(), (m.left + box.lblPrompt.Left()) / 15, (m.top + box.lblPrompt.Top()) / 15,
                      box.lblPrompt.Width() / 15, box.lblPrompt.Height() / 15),
            40);
  EXPECT_GT(CountDark(s.get(), (m.left + yes.Left()) / 15, (m.top + yes.Top()) / 15, yes.Width() / 15, yes.Height() / 15), 10);

  // The same picture as a file, at any scale; a path that cannot be written is a failure.
  const std::string path = TmpPath("msgbox_file.png");
  ASSERT_TRUE(ard::render::WriteFormPng(box, path, 1.5));
  SurfacePtr back(ard::ui::image::Load(SDL_RWFromFile(path.c_str(), "rb")));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->w, static_cast<int>(std::lround(box.Width() / 15.0 * 1.5)));
  EXPECT_FALSE(ard::render::WriteWorkAreaPng("/proc/no/such/folder/work.png"));
}

namespace {

// The "&" that marks an access key is not drawn: "&Thoát" looks exactly like "Thoát".
TEST(RenderCaptions, AccessKeyMarksAreNotDrawn) {
  auto pixelsOf = [](const std::string& caption) {
    auto f = std::make_shared<Form>("frmNut");
    f->Move(0, 0, P(200), P(80));
    CommandButton cmd(f.get(), "cmdThoat");
    cmd.Move(P(10), P(10), P(120), P(30));
    cmd.SetCaption(caption);
    f->Show();
    SurfacePtr s(RenderForm(*f));
    std::vector<Rgb> px;
    for (int y = 10; y < 40; ++y)
      for (int x = 10; x < 130; ++x) px.push_back(At(s.get(), x, y));
    return px;
  };
  const auto plain = pixelsOf("Thoát");
  const auto marked = pixelsOf("&Thoát");
  int differ = 0;
  for (size_t i = 0; i < plain.size(); ++i) differ += !Near(plain[i], marked[i], 2);
  EXPECT_EQ(differ, 0);
  const auto doubled = pixelsOf("A && B");
  const auto single = pixelsOf("A & B");
  differ = 0;
  for (size_t i = 0; i < single.size(); ++i) differ += !Near(single[i], doubled[i], 2);
  EXPECT_EQ(differ, 0);
}

}  // namespace

// The list view, the tree view and the grid paint in any window, with nothing registered by the
// program: each shows its white window colour and its dark rows on a red form.
TEST_F(RenderControls, RowsControlsPaintInAnyWindow) {
  auto f = std::make_shared<Form>("frmRows");
  f->SetBackColor(0x0000FF);
  f->Move(0, 0, P(600), P(200));
  ListView list(f.get(), "lvwBai");
  list.Move(P(10), P(10), P(180), P(150));
  list.AddColumn("Tên", P(170));
  list.AddItem("Phép cộng");
  TreeView tree(f.get(), "tvwMuc");
  tree.Move(P(210), P(10), P(180), P(150));
  tree.AddTop("a", "Lớp 1");
  Grid grid(f.get(), "grdSo");
  grid.Move(P(410), P(10), P(180), P(150));
  grid.SetRows(3);
  grid.SetCols(2);
  grid.SetTextMatrix(1, 0, "Một");
  f->Show();
  SurfacePtr s(RenderForm(*f));
  ASSERT_TRUE(s);
  Save(s.get(), "rows_controls.png");
  for (int left : {10, 210, 410}) {
    SCOPED_TRACE(left);
    EXPECT_TRUE(Near(At(s.get(), left + 90, 140), kWhiteRgb, 10));
    EXPECT_GT(CountDark(s.get(), left + 2, 12, 170, 60), 20);
  }
  f->Unload();
}

TEST(RenderToolTip, AlwaysLiesInsideTheWorkArea) {
  const SDL_Rect scene{10, 20, 800, 600};
  struct Case {
    int px, py, w, h;
  };
  // In the open, at each edge and corner, and wider than the work area.
  const Case cases[] = {{100, 100, 120, 20}, {805, 100, 120, 20}, {100, 615, 120, 20}, {805, 615, 120, 20},
                        {0, 0, 120, 20},     {400, 300, 900, 20}};
  for (const Case& c : cases) {
    const SDL_Rect r = ard::render::PlaceToolTip(scene, c.px, c.py, c.w, c.h, 1.0);
    SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
    EXPECT_GE(r.x, scene.x);
    EXPECT_GE(r.y, scene.y);
    if (c.w <= scene.w) {
      EXPECT_LE(r.x + r.w, scene.x + scene.w);
    }
    EXPECT_LE(r.y + r.h, scene.y + scene.h);
  }
  // Below the pointer where there is room, above it where there is not.
  EXPECT_GT(ard::render::PlaceToolTip(scene, 100, 100, 120, 20, 1.0).y, 100);
  EXPECT_LT(ard::render::PlaceToolTip(scene, 100, 615, 120, 20, 1.0).y, 615);
}
