/*
 * Shows two sums of money side by side and expects the sign that stands between them. DrawProblem
 * hides what the last problem left, then branches on gProblem.PictureKind: coins, notes and goods
 * go through ShowSide once for each side, while written amounts are put straight into two labels.
 * The coins and notes are picked at random during drawing, so the totals in left_ and right_ exist
 * only after ShowSide has run, and the expected sign is worked out last. RevealHint later writes
 * that stored sign into the answer box.
 */
#include "exercises/measure/frmSoSanhTVN.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/MoneyPictures.h"
#include "platform/movie/Palette.h"
#include "problems/time/Calendar.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace measure;

namespace money {

// A level 1 problem draws the left side's coins from three values and the right side's from five.
// Each left list is part of the right one, so asking with left = false gives all the values a
// level can show, which PicturesOfLevel relies on.
std::vector<double> ComparedMoney(int16_t kind, bool left, int16_t level) {
  if (kind == 2) {
    if (left && level == 1) return {100, 200, 500, 1000};
    if (left && level == 2) return {100, 200, 500, 1000, 2000, 5000, 10000};
    return {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
  }
  if (left && level == 1) return {200, 500, 1000};
  return {200, 500, 1000, 2000, 5000};
}

// Equality is exact, with no tolerance; totals of whole amounts of this size are held exactly in a
// double.
std::string CompareSign(double left, double right) { return left < right ? "<" : left > right ? ">" : "="; }

}  // namespace money

namespace {
constexpr uint32_t kBlueText = 0xFF0000;  // &HFF0000
constexpr uint32_t kRedText = 255;
constexpr int kMaxItems = 5;
constexpr int kCoinSize = 1500, kGoodSize = 1400, kNoteWidth = 3000, kNoteHeight = 1440;
constexpr int kShapeTop = 690, kShapeWidth = 3600, kShapeHeight = 5025;

// The design: the cream board with a frame round each side's money or goods (placed when drawn),
// the sign box between the two sides and the sign pad under it, on the board.
namespace pal = movie::palette;
// ShapeR starts at 9000 - 150 - 3600 = 5250, the mirror of ShapeL at 150. The box, 600 wide at
// 4200, has its middle at 4500, half the board. The pad's place includes the board's own 360 and
// 1260, unlike the places of the controls inside the board.
constexpr LayoutRow kLayout[] = {
    {"Picture1", -1, 360, 1260, 9000, 5880, kLightBoard},
    {"lblHoi", Indices(0, 1), 0, 0, kKeep, kKeep, Look::Label, 11, pal::kInk, false},
    {"lblHoi", 2, 0, 0, kKeep, kKeep, Look::Label, 14, pal::kInk, true},
    {"ShapeL", -1, 150, kShapeTop, kShapeWidth, kShapeHeight},
    {"ShapeR", -1, 9000 - 150 - kShapeWidth, kShapeTop, kShapeWidth, kShapeHeight},
    {"LblGiaL", Indices(0, 4), 0, 0, kKeep, kKeep, Look::Label, 11, kReadableRed},
    {"LblGiaR", Indices(0, 4), 0, 0, kKeep, kKeep, Look::Label, 11, kReadableRed},
    {"lblvalueTien", Indices(0, 1), 0, 0, kKeep, kKeep, Look::Label, 20, pal::kInk},
    {"txtda", -1, 4200, 1530, 600, 640, LightBox(24)},
    {"lblda", -1, 0, 0, kKeep, kKeep, Look::Label, 24, kReadableLeaf},
    {"swfdayso", -1, 360 + 3780, 1260 + 3200, 1440, 560},
};

// Where the i-th of n coins or goods stands: two columns filled row by row, the rows under the
// side's line.
std::pair<int, int> GridPlace(int i, int n, bool goods) {
  static const int kLefts[] = {270, 1950};
  int top = 0;
  if (n <= 2)
    top = 2000;
  else if (n <= 4)
    top = i < 2 ? 1470 : 3360;
  else
    top = (goods ? std::vector<int>{1160, 2650, 4140} : std::vector<int>{1160, 2680, 4200})[static_cast<size_t>(i / 2)];
  return {kLefts[i % 2], top};
}
// The pictures the problems of a level show: the coins and notes compared there and the goods of
// the level.
std::vector<std::string> PicturesOfLevel(int16_t level) {
  std::vector<std::string> files = money::GoodsPicturePaths(level);
  for (double value : money::ComparedMoney(1, false, level))
    files.push_back(money::MoneyPicturePath(value, money::MoneyKind::Coin));
  for (double value : money::ComparedMoney(2, false, level))
    files.push_back(money::MoneyPicturePath(value, money::MoneyKind::Note));
  return files;
}
}  // namespace

frmSoSanhTVN::frmSoSanhTVN()
    : ExerciseForm(std::string(kWindowName), MeasureConfig("sosanh.swf", kRedText).NoPointsAfterHint()) {
  using namespace movie::palette;
  for (int i = 0; i < 3; ++i) lblHoi.Add(i);
  // Both sides get one picture and one price label for each possible item; ShowSide caps its count
  // at the same kMaxItems, which keeps its indexes inside these arrays.
  for (int i = 0; i < kMaxItems; ++i) {
    for (auto* imgs : {&ImgL, &ImgR}) {
      ui::Image& img = imgs->Add(i);
      img.SetStretch(true);
      img.SetVisible(false);
    }
    LblGiaL.Add(i);
    LblGiaR.Add(i);
  }
  for (int i = 0; i < 2; ++i) lblvalueTien.Add(i);
  LayOut(kLayout);
  Picture1.SetBackColor(kCream);
  for (ui::Shape* s : {&ShapeL, &ShapeR}) {
    s->SetShape(4);
    s->SetBorderColor(kBlue);
    s->SetBorderWidth(2);
  }
  for (auto* prices : {&LblGiaL, &LblGiaR}) {
    for (ui::Label& l : *prices) {
      l.SetBackStyle(1);
      l.SetBackColor(kWhite);
      l.SetVisible(false);
    }
  }
  for (ui::Label& l : lblvalueTien) l.SetVisible(false);
  txtda.SetMaxLength(1);
  swfdayso.ZOrder(0);  // the pad stands on the board, between the two children
  // One sign, typed and padded in blue; every key finds the caret at the end of the box.
  DeclareAnswerBox(txtda,
                   BoxKind::Sign(KeyWait::AfterCheck).TypedIn(kBlueText).CaretToEndBeforeKey().RefusedKeyCaretToEnd(),
                   kNormalText, &lblda);
}

// Only turns controls on, so the caller must have hidden the old ones. The total is summed from
// what is really drawn, not read from the record, so it agrees with the pictures even when fewer
// goods are shown than asked for.
double frmSoSanhTVN::ShowSide(bool left, int16_t kind, int count, const std::vector<double>& prices) {
  auto& imgs = left ? ImgL : ImgR;
  auto& labels = left ? LblGiaL : LblGiaR;
  const int base = left ? ShapeL.Left() : ShapeR.Left();
  count = std::min(count, kMaxItems);
  double total = 0;
  if (kind == 3) {
    const RecordList<DataStructure> goods = money::GoodsOf(gProblem.UnitLevel, gProblem.ProblemSize);
    // A short goods list shows as many goods as it has.
    const std::vector<int32_t> places = money::DrawGoods(goods.size(), count);
    const int shown = static_cast<int>(places.size());
    for (int j = 0; j < shown; ++j) {
      // Prices start at place 1 of the list: item j = 0 takes prices[1]. An item beyond the end of
      // the list costs 0.
      const double price = static_cast<size_t>(j + 1) < prices.size() ? prices[static_cast<size_t>(j + 1)] : 0;
      total += price;
      const auto [x, y] = GridPlace(j, shown, true);
      ui::Image& img = imgs[j];
      img.SetPicture(ui::LoadPicture(money::GoodsPicturePath(*goods[static_cast<size_t>(places[static_cast<size_t>(j)])])));
      img.Move(base + x, y, kGoodSize, kGoodSize);
      img.SetVisible(true);
      ui::Label& l = labels[j];
      l.SetCaption(money::Digits(price) + "đ");
      // The fifth good stands alone in its row, so its price goes out to the right, over the empty
      // column; the others carry theirs on the picture's lower edge.
      if (j == 4)
        l.Move(img.Right() - 200, img.Bottom() - l.Height());
      else
        l.Move(img.Left() + 150, img.Bottom() - l.Height());
      l.SetVisible(true);
      // The price overlaps its picture and must be brought to the front to be readable.
      l.ZOrder(0);
    }
    return total;
  }
  const std::vector<double> values = money::ComparedMoney(kind, left, gProblem.UnitLevel);
  for (int j = 0; j < count; ++j) {
    // Each piece is picked on its own, so the same value can come up more than once on a side.
    const double value = RandomItem(values);
    total += value;
    ui::Image& img = imgs[j];
    if (kind == 2) {
      img.SetPicture(ui::LoadPicture(money::MoneyPicturePath(value, money::MoneyKind::Note)));
      // One column: one note in the middle, two apart, three close together.
      const int top = count == 1 ? 2000 : count == 2 ? (j == 0 ? 1560 : 1560 + kNoteHeight + 150)
                                                     : 1200 + j * (kNoteHeight + 70);
      img.Move(base + 360, top, kNoteWidth, kNoteHeight);
    } else {
      img.SetPicture(ui::LoadPicture(money::MoneyPicturePath(value, money::MoneyKind::Coin)));
      const auto [x, y] = GridPlace(j, count, false);
      img.Move(base + x, y, kCoinSize, kCoinSize);
    }
    img.SetVisible(true);
  }
  return total;
}

void frmSoSanhTVN::DrawProblem() {
  for (ui::Label& l : lblHoi) l.SetVisible(false);
  for (ui::Label& l : lblvalueTien) l.SetVisible(false);
  ShapeL.SetVisible(false);
  ShapeR.SetVisible(false);
  for (auto* imgs : {&ImgL, &ImgR})
    for (ui::Image& img : *imgs) img.SetVisible(false);
  for (auto* labels : {&LblGiaL, &LblGiaR})
    for (ui::Label& l : *labels) l.SetVisible(false);
  // The two name lists share no name, so the children are always told apart.
  const std::string first = RandomItem<std::string>({"Lan", "Mai", "Hoa", "Nga", "Thu"});
  const std::string second = RandomItem<std::string>({"Nam", "Minh", "Hùng", "Tuấn", "Bình"});
  const int16_t kind = gProblem.PictureKind;
  // The next problems of the level show other coins, notes or goods: those not shown yet are drawn
  // ahead.
  const std::vector<std::string> toCome = PicturesOfLevel(gProblem.UnitLevel);
  for (auto* imgs : {&ImgL, &ImgR})
    for (ui::Image& img : *imgs) img.SetPicturesToCome(toCome);
  // Both totals are cleared together; a kind outside 1 to 4 fills neither, and the sign then comes
  // out as "=".
  left_ = right_ = 0;
  if (kind >= 1 && kind <= 3) {
    const char* what = kind == 3 ? " có các đồ vật sau:" : " có các đồng tiền sau:";
    lblHoi[0].SetCaption(first + what);
    lblHoi[1].SetCaption(second + what);
    lblHoi[2].SetCaption(kind == 3 ? "Hãy so sánh  giá trị các đồ vật của " + first + " và " + second + "?"
                                   : "Hãy so sánh số tiền của " + first + " và " + second + "?");
    // Each side's line inside its frame, clear of the frame's rounded corners (and the first row
    // of five coins or goods under it).
    lblHoi[0].Move(ShapeL.Left() + 240, kShapeTop + 200);
    lblHoi[1].Move(ShapeR.Left() + 240, kShapeTop + 200);
    lblHoi[2].Move((Picture1.Width() - lblHoi[2].Width()) / 2, 210);
    for (ui::Control* c : std::vector<ui::Control*>{&lblHoi[0], &lblHoi[1], &lblHoi[2], &ShapeL, &ShapeR})
      c->SetVisible(true);
    // For kinds 1 to 3 ResultMajor and ResultMinor are the numbers of items, while for kind 4 the
    // same fields are the amounts themselves. The two price lists matter only for goods.
    left_ = ShowSide(true, kind, gProblem.ResultMajor, gProblem.ValueList);
    right_ = ShowSide(false, kind, gProblem.ResultMinor, gProblem.ChoiceList);
  } else if (kind == 4) {
    lblvalueTien[0].SetCaption(std::to_string(gProblem.ResultMajor) + " đồng");
    lblvalueTien[1].SetCaption(std::to_string(gProblem.ResultMinor) + " đồng");
    // The left amount is set back by its own width so that it ends 400 before the box, however
    // many digits it has; its caption must therefore be set first.
    lblvalueTien[0].Move(txtda.Left() - 400 - lblvalueTien[0].Width(), 1650);
    lblvalueTien[1].Move(txtda.Right() + 400, 1650);
    lblHoi[2].SetCaption("Hãy so sánh hai giá trị tiền sau?");
    lblHoi[2].Move((Picture1.Width() - lblHoi[2].Width()) / 2, 930);
    for (ui::Control* c : std::vector<ui::Control*>{&lblvalueTien[0], &lblvalueTien[1], &lblHoi[2]})
      c->SetVisible(true);
    left_ = gProblem.ResultMajor;
    right_ = gProblem.ResultMinor;
  }
  const std::string sign = money::CompareSign(left_, right_);
  SetExpected(0, sign);
  txtda.SetTag(sign == "<" ? "-1" : sign == "=" ? "0" : "1");
  txtda.SetText("");
  lblda.SetVisible(false);
  // Centres the answer under the box, whose middle is 4500: a label 300 wide starts at 4350. The
  // box ends at 1530 + 640 = 2170, just above it.
  lblda.Move(txtda.Left() + txtda.Width() / 2 - lblda.Width() / 2, 2190);
}

void frmSoSanhTVN::RevealHint() {
  txtda.SetForeColor(kBlueText);
  // The sign comes from the stored answers, so the hint matches the drawn pictures; with no stored
  // answer the box is emptied instead of reading past the end of the list.
  txtda.SetText(ExpectedAnswers.empty() ? "" : ExpectedAnswers[0]);
  txtda.SetFocus();
  CaretToEnd(txtda);
}

}  // namespace ard
