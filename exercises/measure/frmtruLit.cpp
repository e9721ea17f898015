#include "exercises/measure/frmtruLit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "exercises/measure/Litres.h"
#include "exercises/measure/MeasureLook.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace measure;

namespace {

constexpr uint32_t kTypedColor = 0xFF0000;  // &HFF0000
constexpr uint32_t kHintColor = 255;
constexpr int kBucketTop = 1020, kBucketLeftOffset = 450, kBucketWidth = 1800, kBucketHeight = 1800;
constexpr int kSlotTop = 690, kSlotSize = 900;
constexpr int kColumnLeft = 420, kColumnTop = 1050, kColumnStep = 500;
constexpr int kJugHomeLeft = 1300, kJugHomeTop = 2600;
// The answer line runs under the jug's home, inside the board's frame.
constexpr int kAnswerTop = 3800;
static_assert(litres::kColumnPage == 5, "the table holds one label for each amount of a page");

// The design: the light board with the model container in its frame at the right, the two
// buckets over their slots, the jug in its home, the column of amounts with its arrows at the
// left, the answer line (placed when drawn) at the bottom; the pad and the feedback under it. Its
// texts are dark: no light colour reads on the board's green.
namespace pal = movie::palette;
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 650, 1450, 10700, 4750, kLightBoard},  // below the score, above the pad
    {"Shape1", -1, 7900, 450, 2500, 3000},
    {"Imgmau", -1, 8050, 550, 2200, 2200},
    {"lblnhan", Indices(0, 1), 0, 0, kKeep, kKeep, Look::Label, 14, pal::kInk},
    {"lblnhan", 2, 0, 0, kKeep, kKeep, Look::Label, 16, kBoardYellow},
    {"Image2", -1, 10000, 3600, 450, 450},
    {"lblMax", -1, 4800, 350, kKeep, kKeep, Look::Label, 14, kBoardYellow},
    {"ImgMinhHoa", 0, frmtruLit::kSlotHomes[0] + kBucketLeftOffset, kBucketTop, kBucketWidth, kBucketHeight},
    {"Imgvo", 0, frmtruLit::kSlotHomes[0], kSlotTop, kSlotSize, kSlotSize},
    {"ImgMinhHoa", 1, frmtruLit::kSlotHomes[1] + kBucketLeftOffset, kBucketTop, kBucketWidth, kBucketHeight},
    {"Imgvo", 1, frmtruLit::kSlotHomes[1], kSlotTop, kSlotSize, kSlotSize},
    {"Shdrag", -1, kJugHomeLeft, kJugHomeTop, 1100, 1100},
    {"Imgdrag", -1, kJugHomeLeft + 100, kJugHomeTop + 100, kSlotSize, kSlotSize},
    {"lblNum", 0, kColumnLeft, kColumnTop, kKeep, kKeep, Look::Label, 16, pal::kInk},
    // Labels of a fixed size: one the last page empties still takes a click.
    {"lblNum", 1, kColumnLeft, kColumnTop + 1 * kColumnStep, 480, 400, Look::BoardLabel, 16, pal::kInk},
    {"lblNum", 2, kColumnLeft, kColumnTop + 2 * kColumnStep, 480, 400, Look::BoardLabel, 16, pal::kInk},
    {"lblNum", 3, kColumnLeft, kColumnTop + 3 * kColumnStep, 480, 400, Look::BoardLabel, 16, pal::kInk},
    {"lblNum", 4, kColumnLeft, kColumnTop + 4 * kColumnStep, 480, 400, Look::BoardLabel, 16, pal::kInk},
    {"lblNum", 5, kColumnLeft, kColumnTop + 5 * kColumnStep, 480, 400, Look::BoardLabel, 16, pal::kInk},
    {"Image4", 1, kColumnLeft - 20, 500, 520, 480},
    {"Image4", 0, kColumnLeft - 20, 4250, 520, 480},
    {"lblda", 1, 0, 0, kKeep, kKeep, Look::Label, 16, kBoardYellow},
    {"lblda", 2, 0, 0, kKeep, kKeep, Look::Label, 16, pal::kInk},
    {"lblDvDA", 2, 0, 0, kKeep, kKeep, Look::Label, 16, pal::kInk},
    {"lblDvDA", 3, 0, 0, kKeep, kKeep, Look::Label, 16, kBoardYellow},
    {"txtda", 0, 0, kAnswerTop, 700, 540, LightBox(18)},
    // The pad and the feedback picture stand between the board and the button bar; the feedback
    // movie stands on the board in the big container's frame, which the check hides.
    {"swfdayso", -1, 3600, 6220, 3600, 980},
    {"imgWR", -1, 4350, 6220, 1500, 960},
    {"swfWR", -1, 9150, 2000, 1300, 1300},
};

ui::PicturePtr Art(const std::string& name) { return ui::LoadPicture(litres::PicturePath(name)); }

}  // namespace

frmtruLit::frmtruLit() : ExerciseForm(std::string(kWindowName), MeasureConfig("mangso.swf", 255).NoPointsAfterHint().Counting(ProblemCounting::AfterFirst)) {
  using namespace movie::palette;
  for (int i = 0; i < 3; ++i) lblnhan.Add(i);
  for (int i = 0; i < 2; ++i) {
    ImgMinhHoa.Add(i);
    Imgvo.Add(i);
  }
  for (int i = 0; i <= litres::kColumnPage; ++i) lblNum.Add(i);
  for (int i = 0; i < 2; ++i) Image4.Add(i);
  for (int i : {1, 2}) lblda.Add(i);
  for (int i : {2, 3}) lblDvDA.Add(i);
  ui::TextBox& box = txtda.Add(0);
  LayOut(kLayout);
  Shape1.SetShape(4);
  Shape1.SetBorderColor(kWhite);
  Shape1.SetBorderWidth(2);
  Imgmau.SetStretch(true);
  Image2.SetStretch(true);
  Image2.SetPicture(Art("doimau.gif"));
  lblMax.SetCaption("10l");
  Imgtrang.SetPicture(Art("trang.gif"));
  Imgtrang.SetVisible(false);
  for (ui::Image& bucket : ImgMinhHoa) bucket.SetStretch(true);
  // Each problem shows its containers in one of three styles: those not shown yet are drawn ahead.
  std::vector<std::string> jugs, buckets;
  for (int style = 1; style <= 3; ++style) {
    jugs.push_back(litres::PicturePath("lorot" + std::to_string(style) + ".gif"));
    buckets.push_back(litres::PicturePath("xotru" + std::to_string(style) + ".gif"));
  }
  Imgmau.SetPicturesToCome(std::move(jugs));
  for (ui::Image& bucket : ImgMinhHoa) bucket.SetPicturesToCome(buckets);
  for (ui::Image& slot : Imgvo) slot.SetStretch(true);
  Shdrag.SetShape(4);
  Shdrag.SetBorderColor(kYellow);
  Shdrag.SetBorderWidth(2);
  Imgdrag.SetStretch(true);
  Imgdrag.SetPicture(Art("rot1.gif"));
  for (ui::Label& l : lblNum) l.SetVisible(false);
  for (int i = 1; i <= litres::kColumnPage; ++i) lblNum[i].SetAlignment(ui::kAlignCenter);
  for (int i = 0; i < 2; ++i) {
    Image4[i].SetStretch(true);
    Image4[i].SetPicture(Art("muitencot" + std::to_string(i) + ".gif"));
  }
  for (int i : {2, 3}) lblDvDA[i].SetCaption("lít");
  box.SetForeColor(kInk);
  box.SetMaxLength(2);
  // Two digits, typed and padded in blue at the end of the text, Backspace too while the box has
  // room; a full box leaves a key to its own editing and loses a pad key.
  DeclareAnswerBox(box,
                   BoxKind::Chars("")
                       .TypedIn(kTypedColor)
                       .TypedAtEnd()
                       .BackspaceAsKey()
                       .KeyReplacesSelection()
                       .FullBoxLosesPadKey(),
                   kInk);
  swfWR.ZOrder(0);
  Timer1.SetInterval(1200);
  Timer1.SetEnabled(false);
  Timer1.Tick = [this](int) { EndPour(); };

  lblNum.On(&ui::Label::Click, [this](int i) { ChooseAmount(i); });
  Image4.On(&ui::Image::Click, [this](int i) { ScrollColumn(i == 0); });
  Image2.Click = [this](int) {
    ContainerStyle = ContainerStyle % 3 + 1;
    LoadPictures();
  };
  Imgdrag.MouseDown = [this](int, int, int, float x, float y) { JugDown(x, y); };
  Imgdrag.MouseMove = [this](int, int, int, float x, float y) { JugMove(x, y); };
  Imgdrag.MouseUp = [this](int, int, int, float, float) { JugUp(); };
  Imgvo.On(&ui::Image::MouseDown, [this](int i, int, int, float x, float y) { SlotDown(i, x, y); });
  Imgvo.On(&ui::Image::MouseMove, [this](int i, int, int, float x, float y) { SlotMove(i, x, y); });
  Imgvo.On(&ui::Image::MouseUp, [this](int i, int, int, float, float) { SlotUp(i); });
  Imgvo.On(&ui::Image::DblClick, [this](int i) { PourInto(i); });
  ImgMinhHoa.On(&ui::Image::Click, [this](int i) {
    if (BucketPoured(i)) EndPour();
  });
  txtda.On(&ui::TextBox::GotFocus, [this](int) { CurrentBox = 0; });
}

void frmtruLit::PrepareScreen() {
  PaintStoreBoard(Pic, 0);
}

void frmtruLit::MakeProblem() {
  ContainerStyle = static_cast<int>(RandomNumber(1, 3));
  gProblem.LengthList[2] = static_cast<int16_t>(RandomNumber(10, 30));
}

void frmtruLit::LoadPictures() {
  Imgmau.SetPicture(Art("lorot" + std::to_string(ContainerStyle) + ".gif"));
  for (int i = 0; i < 2; ++i)
    ImgMinhHoa[i].SetPicture(Art("xotru" + std::to_string(ContainerStyle) + ".gif"));
}

void frmtruLit::DrawProblem() {
  if (Round().FromTeacher()) ContainerStyle = std::clamp<int>(gProblem.ProblemOption, 1, 3);
  // Check and Help wait behind their pictures until the first pour has ended.
  ToggleImageButtons(*this, true, false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Imgmau, &Shape1, &Image2, &lblMax}) c->SetVisible(true);
  JugFree = true;
  jug_.held = moving_.held = false;
  Timer1.SetEnabled(false);
  LoadPictures();
  for (int i = 0; i < 2; ++i) {
    ImgMinhHoa[i].SetTag("3");
    ImgMinhHoa[i].Move(SlotHome(i) + kBucketLeftOffset, kBucketTop);
    Imgvo[i].SetPicture(Imgtrang.Picture());
    Imgvo[i].SetTag("0");
    Imgvo[i].Move(SlotHome(i), kSlotTop);
    Imgvo[i].SetVisible(true);
    lblnhan[i].SetCaption("");
  }
  pouring_ = litres::Pouring(gProblem.LengthList[2]);
  gProblem.LengthList[0] = gProblem.LengthList[1] = 0;
  gProblem.LengthList[3] = static_cast<int16_t>(pouring_.Left());
  lblnhan[2].SetCaption(std::to_string(pouring_.Big()) + " lít");
  lblnhan[2].Move(Imgmau.Left() + Imgmau.Width() / 2 - lblnhan[2].Width() / 2, Imgmau.Bottom() + 80);
  for (int i : {1, 2}) lblda[i].SetVisible(false);
  for (int i : {2, 3}) lblDvDA[i].SetVisible(false);
  txtda[0].SetVisible(false);
  txtda[0].SetText("");
  // The column: five labels below the hidden model, 10 to 14, shown with the first problem;
  // later problems keep the page the pupil turned to.
  if (!lblNum[1].Visible())
    for (int i = 1; i <= litres::kColumnPage; ++i) {
      lblNum[i].SetCaption(std::to_string(i + 9));
      lblNum[i].SetVisible(true);
    }
  lblNum[0].SetVisible(false);
}

void frmtruLit::ChooseAmount(int label) {
  if (!JugFree || label < 1) return;
  const std::string& caption = lblNum[label].Caption();
  if (caption.empty()) return;  // a label the last page left empty chooses nothing
  gProblem.LengthList[2] = static_cast<int16_t>(std::stoi(caption));
  pouring_ = litres::Pouring(gProblem.LengthList[2]);
  gProblem.LengthList[3] = static_cast<int16_t>(pouring_.Left());
  lblnhan[2].SetCaption(caption + " lít");
  lblnhan[2].Move(Imgmau.Left() + Imgmau.Width() / 2 - lblnhan[2].Width() / 2, Imgmau.Bottom() + 80);
}

void frmtruLit::ScrollColumn(bool forward) {
  if (lblNum.UBound() < litres::kColumnPage) return;
  const auto page = litres::ColumnPage(std::stoi(lblNum[1].Caption()), forward);
  for (int i = 0; i < litres::kColumnPage; ++i) lblNum[i + 1].SetCaption(page[static_cast<size_t>(i)]);
}

void frmtruLit::JugDown(float x, float y) {
  if (!JugFree || SlotHoldsJug(0) || SlotHoldsJug(1)) return;
  jug_.Grab(Imgdrag, x, y);
}

void frmtruLit::JugMove(float x, float y) {
  if (jug_.held) jug_.Follow(Imgdrag, x, y);
}

void frmtruLit::JugUp() {
  if (!jug_.held) return;
  jug_.held = false;
  const int h = Imgdrag.Width() / 2;
  for (int i = 0; i < 2; ++i)
    if (std::abs(jug_.left - Imgvo[i].Left()) <= h && std::abs(jug_.top - Imgvo[i].Top()) <= h) {
      Imgvo[i].SetPicture(Imgdrag.Picture());
      Imgvo[i].SetTag("1");
      Imgvo[i].ZOrder(0);
      JugFree = false;
      break;
    }
  Imgdrag.Move(Shdrag.Left() + 100, Shdrag.Top() + 100);
}

void frmtruLit::SlotDown(int slot, float x, float y) {
  if (!SlotHoldsJug(slot) || !Imgvo[slot].Visible()) return;
  moving_.Grab(Imgvo[slot], x, y);
}

void frmtruLit::SlotMove(int slot, float x, float y) {
  if (moving_.held && SlotHoldsJug(slot)) moving_.Follow(Imgvo[slot], x, y);
}

void frmtruLit::SlotUp(int slot) {
  if (!moving_.held) return;
  moving_.held = false;
  const int other = 1 - slot;
  ui::Image& s = Imgvo[slot];
  const int h = s.Width() / 2;
  if (std::abs(s.Left() - SlotHome(other)) <= h && std::abs(s.Top() - kSlotTop) <= h && !SlotHoldsJug(other)) {
    Imgvo[other].SetPicture(s.Picture());
    Imgvo[other].SetTag("1");
    Imgvo[other].SetVisible(true);
    s.SetPicture(Imgtrang.Picture());
    s.SetTag("0");
    ImgMinhHoa[slot].SetTag("3");
  }
  s.Move(SlotHome(slot), kSlotTop);
}

void frmtruLit::PourInto(int slot) {
  // Water comes only from the jug, and only before the check.
  if (!swfdayso.Visible() || !SlotHoldsJug(slot) || !Imgvo[slot].Visible()) return;
  if (!pouring_.PourOne(slot)) return;  // refused: the bucket keeps what it holds and its state
  gProblem.LengthList[0] = static_cast<int16_t>(pouring_.Poured(0));
  gProblem.LengthList[1] = static_cast<int16_t>(pouring_.Poured(1));
  gProblem.LengthList[3] = static_cast<int16_t>(pouring_.Left());
  ui::Image& bucket = ImgMinhHoa[slot];
  bucket.SetPicture(Art("rotnuoc" + std::to_string(ContainerStyle) + ".gif"));
  bucket.SetTop(kBucketTop);
  bucket.SetTag("2");
  Imgvo[slot].SetVisible(false);
  lblnhan[slot].SetCaption(std::to_string(pouring_.Poured(slot)) + " l");
  lblnhan[slot].Move(bucket.Left() + kBucketWidth / 2 - lblnhan[slot].Width() / 2, bucket.Bottom() + 60);
  ui::Label& line = lblda[2];
  line.SetCaption(pouring_.Line());
  line.Move(kJugHomeLeft, kAnswerTop + 80);
  line.SetVisible(true);
  ui::TextBox& box = txtda[0];
  box.SetLeft(line.Right() + 100);
  box.SetVisible(true);
  lblDvDA[2].Move(box.Right() + 100, line.Top());
  lblDvDA[2].SetVisible(true);
  FocusAt(box, true);
  Timer1.SetEnabled(true);
}

void frmtruLit::EndPour() {
  for (int i = 0; i < 2; ++i)
    if (BucketPoured(i)) {
      ImgMinhHoa[i].SetPicture(Art("xotru" + std::to_string(ContainerStyle) + ".gif"));
      ImgMinhHoa[i].SetTop(kBucketTop);
      if (SlotHoldsJug(i)) {
        Imgvo[i].SetPicture(Art("rot1.gif"));
        Imgvo[i].SetVisible(true);
      }
    }
  ToggleImageButtons(*this, false, false);
}

bool frmtruLit::CompareAnswers() {
  const std::string& text = txtda[0].Text();
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         std::stoi(text) == pouring_.Left();
}

void frmtruLit::ButtonPress(int index) {
  if (index == 3 && !AnyPoured()) return;  // the hint needs water poured
  ExerciseForm::ButtonPress(index);
}

bool frmtruLit::CheckReady() const {
  const std::string& text = txtda[0].Text();
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // Without water in a bucket there is nothing to check, and the check is not used up.
  return AnyPoured();
}

void frmtruLit::CheckFinished(bool) { Timer1.SetEnabled(false); }

// The jug and its colour key go once the check is judged; the 10 l mark with a right answer.
void frmtruLit::CheckJudged(bool right) {
  Imgmau.SetVisible(false);
  Shape1.SetVisible(false);
  Image2.SetVisible(false);
  if (right) lblMax.SetVisible(false);
}

// The litres left, over the answer box.
void frmtruLit::ShowSolution() {
  lblda[1].SetCaption(std::to_string(pouring_.Left()));
  lblda[1].Move(txtda[0].Left(), txtda[0].Top() - lblda[1].Height() - 20);
  lblDvDA[3].Move(lblda[1].Right() + 50, lblda[1].Top());
  lblda[1].SetVisible(true);
  lblDvDA[3].SetVisible(true);
  lblMax.SetVisible(false);
}

void frmtruLit::RevealHint() {
  ui::TextBox& box = txtda[0];
  box.SetForeColor(kHintColor);
  box.SetText(std::to_string(pouring_.Left()));
  if (box.Visible()) FocusAt(box, true);
}

void frmtruLit::ClearScreen() {
  txtda[0].SetText("");
  txtda[0].SetForeColor(movie::palette::kInk);
  lblda[1].SetVisible(false);
  lblDvDA[3].SetVisible(false);
}

void frmtruLit::ResetScreen() {
  swfdayso.SetVisible(true);
  lblda[1].SetVisible(false);
  lblDvDA[3].SetVisible(false);
  if (txtda[0].Visible()) {
    txtda[0].SetText("");
    FocusAt(txtda[0], true);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Imgmau, &Shape1, &Image2, &lblMax}) c->SetVisible(true);
}

}  // namespace ard
