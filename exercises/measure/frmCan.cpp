/*
 * Runs a weighing question from the drawing of its mass to the check of the typed number.
 * DrawGoods settles the unit, the goods and GoodsMass; DrawProblem turns them into captions, the
 * expected answer and the box, then hands over to EmptyPan, which clears the three slots and in
 * reading mode fills them again. The mouse handlers change one slot at a time. The slots' tags,
 * WeightsTotal and WeightsPlaced describe the same load and must change together, and PlacePans
 * must follow, since it derives the tilt from GoodsMass and WeightsTotal.
 */
#include "exercises/measure/frmCan.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "exercises/measure/MeasureLook.h"
#include "platform/movie/Palette.h"
#include "shell/frame/ScreenLook.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace measure;
using namespace balance;

namespace {

constexpr uint32_t kBoxText = 12648447;  // &HC0FFFF
constexpr uint32_t kWrongText = 16744703;  // &HFF80FF
constexpr int kPanWidth = 2600, kPanHeight = 600;
constexpr int kPanLefts[] = {2300, 6300};
// Slot 0 is the middle one, slots 1 and 2 stand left and right of it, so the pan fills from the
// middle outwards.
constexpr int kSlotLefts[] = {7250, 6500, 8000};
constexpr int kSlotWidth = 750;
constexpr int kWeightTop = 5250;
// The answer row, high enough that the solution shown under its box stays above the button bar.
constexpr int kBoxTop = 6150;
constexpr int kHomeLeft = 6400, kHomeStep = 950;

// The design: the two pans and the arrow of the balance, the weights in their framed homes at the
// right, the question above and the answer line (its box placed when drawn) at the bottom.
namespace pal = movie::palette;
// The 75 centres a 750 wide weight in its 900 wide frame. EmptyPan and WeightUp use the same 75
// and kWeightTop to send a weight home, so a change here must be made there too. The goods and the
// slots have no row: DrawProblem and PlacePans place them.
constexpr LayoutRow kLayout[] = {
    {"imgDiacan", 0, kPanLefts[0], kPanLevel, kPanWidth, kPanHeight},
    {"imgDiacan", 1, kPanLefts[1], kPanLevel, kPanWidth, kPanHeight},
    {"imgMuiten", -1, 5000, 3300, 1200, 1500},
    {"shDrag", 0, kHomeLeft + 0 * kHomeStep, kWeightTop - 100, 900, 1000},
    {"imgDrag", 0, kHomeLeft + 0 * kHomeStep + 75, kWeightTop, kSlotWidth, 810},
    {"shDrag", 1, kHomeLeft + 1 * kHomeStep, kWeightTop - 100, 900, 1000},
    {"imgDrag", 1, kHomeLeft + 1 * kHomeStep + 75, kWeightTop, kSlotWidth, 810},
    {"shDrag", 2, kHomeLeft + 2 * kHomeStep, kWeightTop - 100, 900, 1000},
    {"imgDrag", 2, kHomeLeft + 2 * kHomeStep + 75, kWeightTop, kSlotWidth, 810},
    {"lblcauhoi", 0, 1500, 1500, kKeep, kKeep, Look::Label, 18, pal::kInk},
    {"lblcauhoi", 1, 1500, kBoxTop + 60, kKeep, kKeep, Look::Label, 16, pal::kInk},
    {"txtDA", -1, 0, 0, kKeep, kKeep, Look::DarkBox, 18, kBoxText},
    {"LblDonvi", Indices(0, 1), 0, 0, kKeep, kKeep, Look::Label, 16, pal::kInk},
    {"lblda", -1, 0, 0, kKeep, kKeep, Look::Label, 16, kReadableRed},
    // The pad under the weights' homes and clear of the button bar, two rows of keys a finger wide.
    {"swfdayso", -1, 5600, 6240, 2900, 930},
    {"imgWR", -1, 9700, 4300, 1640, 1050},
    {"swfWR", -1, 9600, 2200, 1800, 1800},
};

ui::PicturePtr Art(const std::string& name) { return ui::LoadPicture(litres::PicturePath(name)); }

}  // namespace

frmCan::frmCan()
    : ExerciseForm(std::string(kWindowName), {.background = 2, .padMovie = "mangsoBe.swf", .wrongColor = kWrongText, .hintBeforeCheckScoresNothing = true}) {
  using namespace movie::palette;
  for (int i = 0; i < 2; ++i) imgDiacan.Add(i);
  for (int i = 0; i < 3; ++i) {
    imgVo.Add(i);
    shDrag.Add(i);
    imgDrag.Add(i);
  }
  lblcauhoi.Add(0);
  lblcauhoi.Add(1);
  for (int i = 0; i < 2; ++i) LblDonvi.Add(i);
  LayOut(kLayout);
  for (ui::Image& pan : imgDiacan) {
    pan.SetStretch(true);
    pan.SetPicture(Art("diacan.gif"));
  }
  imgDV.SetStretch(true);
  // Each problem weighs goods of its own with weights in its own unit: those not shown yet are drawn ahead.
  std::vector<std::string> goods, weights;
  for (int unit = 0; unit <= 1; ++unit)
    for (const MeasureItem& item : Goods(unit)) goods.push_back(litres::PicturePath(item.Picture));
  // These six names must match those EmptyPan builds from the weight's index and the unit's
  // suffix.
  for (int i = 0; i < 3; ++i)
    for (const char* suffix : {".gif", "g.gif"}) weights.push_back(litres::PicturePath("quacan" + std::to_string(i) + suffix));
  imgDV.SetPicturesToCome(std::move(goods));
  for (ui::Image& weight : imgDrag) weight.SetPicturesToCome(weights);
  for (ui::Image& slot : imgVo) slot.SetPicturesToCome(weights);
  imgMuiten.SetStretch(true);
  // Never shown itself: it holds the blank picture that EmptyPan and TakeOff put into a freed
  // slot.
  imgTrang.SetPicture(Art("trang.gif"));
  imgTrang.SetVisible(false);
  for (int i = 0; i < 3; ++i) {
    imgVo[i].SetStretch(true);
    imgVo[i].SetVisible(false);
    shDrag[i].SetShape(4);
    shDrag[i].SetBorderColor(kBlue);
    shDrag[i].SetBorderWidth(2);
    imgDrag[i].SetStretch(true);
  }
  lblcauhoi[1].SetCaption("Trả lời:");
  LblDonvi[1].SetVisible(false);
  DeclareAnswerBox(txtDA, BoxKind::Digits(0, KeyWait::AfterCheck).KeyReplacesSelection(), kBoxText, &lblda);
  imgDrag.On(&ui::Image::MouseDown, [this](int i, int, int, float x, float y) { WeightDown(i, x, y); });
  imgDrag.On(&ui::Image::MouseMove, [this](int i, int, int, float x, float y) { WeightMove(i, x, y); });
  imgDrag.On(&ui::Image::MouseUp, [this](int i, int, int, float, float) { WeightUp(i); });
  imgVo.On(&ui::Image::Click, [this](int i) { TakeOff(i); });
}

void frmCan::DrawGoods(int unit) {
  WeightUnit = unit == 1 ? 1 : 0;
  const auto& goods = Goods(WeightUnit);
  // The goods come first because the least and greatest amounts depend on them. The list must not
  // be empty, or the upper bound would be -1.
  GoodsIndex = static_cast<int>(RandomNumber(0, static_cast<double>(goods.size() - 1)));
  const int amount = static_cast<int>(
      RandomNumber(LeastAmount(WeightUnit, GoodsIndex), goods[static_cast<size_t>(GoodsIndex)].MaxAmount));
  // The amount counts steps, not kilograms or grams, so the mass is always a whole multiple of the
  // unit's step.
  GoodsMass = amount * StepOf(WeightUnit);
}

void frmCan::MakeProblem() {
  ExerciseForm::MakeProblem();
  WeighingMode = gProblem.ProblemOption == 1 ? 1 : 0;
  DrawGoods(gProblem.ProblemVariant);
}

// The right pan emptied: the weights back home, the pans where the goods alone put them.
void frmCan::EmptyPan() {
  // Zeroed before anything else, because the reading branch below adds its weights onto these two.
  WeightsPlaced = 0;
  WeightsTotal = 0;
  const std::vector<int> values = WeightValues(WeightUnit);
  const std::string suffix = WeightUnit == 1 ? "g.gif" : ".gif";
  for (int i = 0; i < 3; ++i) {
    imgDrag[i].SetPicture(Art("quacan" + std::to_string(i) + suffix));
    // The tag carries the weight's value as text; WeightUp copies it to a slot and adds it to the
    // total.
    imgDrag[i].SetTag(std::to_string(values[static_cast<size_t>(i)]));
    imgDrag[i].Move(shDrag[i].Left() + 75, kWeightTop);
    imgDrag[i].SetVisible(WeighingMode == 1);
    shDrag[i].SetVisible(WeighingMode == 1);
    imgVo[i].SetPicture(imgTrang.Picture());
    // A tag of "0" marks a free slot, for WeightUp as for TakeOff; the picture and visibility are
    // only for show.
    imgVo[i].SetTag("0");
    imgVo[i].SetVisible(false);
  }
  if (WeighingMode != 1) {
    // Reading: the weights that balance the goods already stand on the pan.
    const std::vector<int> placed = BalancingWeights(GoodsMass, WeightUnit);
    for (size_t j = 0; j < placed.size(); ++j) {
      const int slot = static_cast<int>(j);
      // Finds which drawing belongs to the value: with values 1, 2 and 5, a placed 5 stops at kind
      // 2 and borrows the picture of imgDrag[2]. The pictures must therefore be set above even
      // though those weights are hidden in this mode.
      size_t kind = 0;
      while (kind + 1 < values.size() && values[kind] != placed[j]) ++kind;
      imgVo[slot].SetPicture(imgDrag[static_cast<int>(kind)].Picture());
      imgVo[slot].SetTag(std::to_string(placed[j]));
      imgVo[slot].SetVisible(true);
      WeightsTotal += placed[j];
      WeightsPlaced += 1;
    }
  }
  PlacePans();
}

// The pans, the goods, the weights on the pan and the pointer for the weights on the pan.
void frmCan::PlacePans() {
  const Pans p = PansFor(GoodsMass, WeightsTotal, WeightUnit);
  imgDiacan[0].SetTop(p.left);
  imgDiacan[1].SetTop(p.right);
  imgDV.SetTop(p.goods);
  // The weights keep their drawing's shape: the lower front slot is as much narrower as it is lower.
  for (int i = 0; i < 3; ++i) {
    const int height = i == 0 ? 675 : 810;
    // Multiplied before dividing, as 675 / 810 alone would be 0 in integers. Slot 0 becomes 750 *
    // 675 / 810 = 625 wide and moves right by 62 to stay centred; the others keep 750. Subtracting
    // the height from the pan's top stands each weight on the pan.
    const int width = kSlotWidth * height / 810;
    imgVo[i].Move(kSlotLefts[i] + (kSlotWidth - width) / 2, p.right - height, width, height);
  }
  pointer_ = p.pointer;
  // The pointer's numeric value is part of the file name, so renumbering the enum would pick other
  // pictures.
  imgMuiten.SetPicture(Art("muiten" + std::to_string(static_cast<int>(p.pointer)) + ".gif"));
}

void frmCan::DrawProblem() {
  if (Round().FromTeacher()) {
    WeighingMode = gProblem.ProblemOption == 1 ? 1 : 0;
    // Teacher data gives the mode and the unit, the latter in ProblemType where MakeProblem reads
    // ProblemVariant; the goods and their mass are still drawn at random.
    DrawGoods(gProblem.ProblemType);
  }
  const MeasureItem& goods = Goods(WeightUnit)[static_cast<size_t>(GoodsIndex)];
  imgDV.SetPicture(Art(goods.Picture));
  // Fixes the left edge and the size; EmptyPan ends in PlacePans, which then corrects the top for
  // the tilt.
  imgDV.Move(kPanLefts[0] + (kPanWidth - 1300) / 2, kGoodsDown, 1300, kPanDown - kGoodsDown);
  const bool grams = WeightUnit == 1;
  for (ui::Label& l : LblDonvi) l.SetCaption(grams ? "g" : "kg");
  lblcauhoi[0].SetCaption(goods.Name + (grams ? " nặng bao nhiêu gam?" : " nặng bao nhiêu kg?"));
  const int chars = grams ? 4 : 2;
  txtDA.SetMaxLength(chars);
  // The width follows the digits allowed: 1200 for four, 660 for two. The box moves before the
  // unit and the solution, which are placed from its edges.
  txtDA.Move(lblcauhoi[1].Right() + 150, kBoxTop, 270 * chars + 120, 560);
  txtDA.SetText("");
  SetExpected(0, std::to_string(GoodsMass));
  lblda.SetVisible(false);
  LblDonvi[1].SetVisible(false);
  LblDonvi[0].Move(txtDA.Right() + 60, kBoxTop + 60);
  lblda.Move(txtDA.Left(), txtDA.Bottom() + 10);
  LblDonvi[1].SetTop(lblda.Top());
  PutWordAfter(LblDonvi[1], lblda);
  EmptyPan();
}

void frmCan::WeightDown(int i, float x, float y) {
  // Weights move only in weighing mode and while the pad is visible; TakeOff keeps the same rule.
  if (WeighingMode != 1 || !swfdayso.Visible()) return;
  grip_.Grab(imgDrag[i], x, y);
}

void frmCan::WeightMove(int i, float x, float y) {
  if (grip_.held) grip_.Follow(imgDrag[i], x, y);
}

void frmCan::WeightUp(int i) {
  if (!grip_.held) return;
  grip_.held = false;
  ui::Image& w = imgDrag[i];
  // A drop counts within half a weight's width, 375, of a slot's corner both across and down. At
  // left 7650 slot 0 (7312) and slot 2 (8000) are both near enough across; the lower index wins if
  // it is free, and the break keeps one drop from filling two slots.
  const int h = w.Width() / 2;
  for (int j = 0; j < 3; ++j)
    if (std::abs(grip_.left - imgVo[j].Left()) <= h && std::abs(grip_.top - imgVo[j].Top()) <= h && imgVo[j].Tag() == "0") {
      imgVo[j].SetPicture(w.Picture());
      imgVo[j].SetVisible(true);
      imgVo[j].SetTag(w.Tag());
      WeightsPlaced += 1;
      WeightsTotal += std::stoi(w.Tag());
      PlacePans();
      break;
    }
  // The dragged weight goes home whether it landed or not, since the slot shows a copy. The same
  // weight can thus be used again: 5 dragged twice makes 10.
  w.Move(shDrag[i].Left() + 75, kWeightTop);
  // With no slot free the homes are hidden; TakeOff shows them again.
  if (WeightsPlaced == 3)
    for (ui::Image& d : imgDrag) d.SetVisible(false);
}

void frmCan::TakeOff(int slot) {
  if (WeighingMode != 1 || !swfdayso.Visible() || imgVo[slot].Tag() == "0") return;
  // The tag is read before it is set back to "0" below, or nothing would be subtracted.
  WeightsTotal -= std::stoi(imgVo[slot].Tag());
  WeightsPlaced -= 1;
  imgVo[slot].SetPicture(imgTrang.Picture());
  imgVo[slot].SetVisible(false);
  imgVo[slot].SetTag("0");
  for (ui::Image& d : imgDrag) d.SetVisible(true);
  PlacePans();
}

bool frmCan::IsRight(int, const std::string& typed) const {
  if (typed.empty()) return false;
  try {
    // Compared as numbers, so leading zeros do no harm: "0300" equals 300. Text that is no number
    // or too large throws, and counts as wrong.
    return std::stoi(typed) == GoodsMass;
  } catch (...) {
    return false;
  }
}

bool frmCan::CheckReady() const { return !txtDA.Text().empty() && ExerciseForm::CheckReady(); }

// An empty box gets the focus back; a refusal for another reason returns to the current box.
void frmCan::CheckRefused() { FocusBox(txtDA.Text().empty() ? 0 : CurrentBox); }

void frmCan::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  if (!right && gSettings.ShowSolutionFlag) LblDonvi[1].SetVisible(true);
  // Hidden after right and wrong answers alike; in weighing mode EmptyPan shows them again on a
  // reset.
  for (ui::Image& d : imgDrag) d.SetVisible(false);
}

void frmCan::RevealHint() {
  txtDA.SetForeColor(kBoxText);
  txtDA.SetText(std::to_string(GoodsMass));
  FocusAt(txtDA, true);
}

void frmCan::ResetScreen() {
  // Weighing: the same goods again with an empty pan; the check count stays, so a check after
  // the reset does not score.
  if (WeighingMode == 1) {
    // GoodsMass is untouched, so the expected answer still holds. Reading mode skips this because
    // its pan cannot have changed.
    EmptyPan();
    if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, false, false);
  }
  txtDA.SetText("");
  txtDA.SetForeColor(kBoxText);
  lblda.SetVisible(false);
  LblDonvi[1].SetVisible(false);
  // Besides bringing the keys back, this lets WeightDown and TakeOff respond again.
  swfdayso.SetVisible(true);
  FocusAt(txtDA, true);
}

}  // namespace ard
