/*
 * Builds money word problems with a single amount as the answer: counting notes and coins, or the
 * cost of goods or the money left after buying them. FromRecord turns the shared gProblem record
 * into one Problem, whichever source filled it, and both the teacher check and the drawing work
 * from that. DrawProblem hands it to ShowCounting or ShowShopping, which place the pictures and
 * set expected_; only then can the answer box be sized and the labels around it placed.
 * CompareAnswers and RevealHint use the same expected_.
 */
#include "exercises/measure/frmTinhtoanTVN.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/MoneyPictures.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "problems/NewProblem.h"
#include "problems/time/Calendar.h"
#include "shell/services/Helpers.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

using namespace measure;

namespace {
constexpr uint32_t kBlueText = 0xFF0000;  // &HFF0000: typing
constexpr uint32_t kHintText = 16576;     // &H40C0
constexpr int kBoardWidth = 9000, kDesignWidth = 10605;
constexpr int kNoteWidth = 2560, kNoteHeight = 1230, kCoinSize = 1250, kGoodSize = 1400;

// The design's places are for a wider board.
constexpr int Across(int designLeft) { return designLeft * kBoardWidth / kDesignWidth; }

// The design: the cream board with the question lines at its top, the pictures and their prices
// (placed when drawn), the answer box and the pad on the board.
namespace pal = movie::palette;
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 360, 1260, kBoardWidth, 5880, kLightBoard},
    {"lblcauhoi", Indices(0, 1), 300, 800, 8400, 400, Look::BoardLabel, 13, pal::kInk},
    {"lblminhhoa", Indices(0, 4), 0, 0, kKeep, kKeep, Look::Label, 12, kReadableRed},
    {"txtda", 0, Across(2460), 4560, 500, 520, LightBox(18)},
    {"lblda", 0, 0, 0, kKeep, kKeep, Look::Label, 18, pal::kInk},
    {"lblda", Indices(5, 6), 0, 0, kKeep, kKeep, Look::Label, 18, kReadableLeaf},
    {"swfdayso", -1, 360 + 5100, 1260 + 4440, 3600, 1260},
};

// A place outside the list counts as 0, so a short price list needs no check by the callers, which
// also read place 5 for the money carried.
double PriceAt(const std::vector<double>& prices, int i) {
  return i >= 0 && static_cast<size_t>(i) < prices.size() ? prices[static_cast<size_t>(i)] : 0;
}
}  // namespace

frmTinhtoanTVN::frmTinhtoanTVN() : ExerciseForm(std::string(kWindowName), MeasureConfig("mangso.swf", 0).NoPointsAfterHint()) {
  using namespace movie::palette;
  for (int i = 0; i < 2; ++i) lblcauhoi.Add(i);
  for (int i = 0; i < 5; ++i) {
    ui::Image& img = ImgMinhHoa.Add(i);
    img.SetStretch(true);
    img.SetVisible(false);
    lblminhhoa.Add(i);
  }
  txtda.Add(0);
  // Only these three indexes exist in lblda, so a loop from 0 to 6 over it would not do.
  for (int i : {0, 5, 6}) lblda.Add(i);
  LayOut(kLayout);
  Pic.SetBackColor(kCream);
  for (ui::Label& l : lblcauhoi) l.SetWordWrap(true);
  for (ui::Label& l : lblminhhoa) l.SetVisible(false);
  txtda[0].SetBackColor(kWhite);
  swfdayso.ZOrder(0);  // the pad stands on the board
  AnswerBoxes = {&txtda[0]};
  // The solution is two labels, the amount and its unit, for one answer box.
  AnswerLabels = {&lblda[5], &lblda[6]};
  AnswerForeColor = kBlueText;
  AnswerKinds = {BoxKind::Digits(0, KeyWait::AfterCheck).KeyReplacesSelection().BackspaceAsKey()};
}

void frmTinhtoanTVN::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
}

// The two sources use the record's fields differently: ProblemType is the level in a teacher's
// problem but the flag for money left in a generated one. Read these values through here and not
// from gProblem directly. ProblemOption and ChoiceList mean the same in both.
frmTinhtoanTVN::Problem frmTinhtoanTVN::FromRecord() const {
  const ProblemRecord& r = gProblem;
  Problem p;
  if (Round().FromTeacher()) {
    p.level = r.ProblemType;
    p.group = r.PictureKind;
    p.count = r.QuestionKind;
    p.change = r.ProblemLevel != 0;
  } else {
    p.level = r.MoneyRange;
    p.group = r.ObjectGroup;
    p.count = r.ProblemMax;
    p.change = r.ProblemType != 0;
  }
  p.counting = r.ProblemOption != 0;
  p.prices = r.ChoiceList;
  return p;
}

// The teacher's problem is shown unless the money left would be negative; then the problem on the
// screen stays.
// Paying: the money handed over must cover the goods, else the teacher's problem is refused.
bool frmTinhtoanTVN::TakeTeacherProblem() {
  const Problem p = FromRecord();
  // Counting and total-cost problems have no money left, so they always pass. With prices 2000,
  // 3000 and 4000 the total is 9000: 8000 carried is refused, while exactly 9000 is accepted and
  // leaves 0.
  if (!p.counting && p.change) {
    double total = 0;
    for (int i = 0; i < std::min<int>(p.count, 5); ++i) total += PriceAt(p.prices, i);
    if (PriceAt(p.prices, 5) < total) return false;
  }
  return true;
}

void frmTinhtoanTVN::DrawProblem() {
  for (ui::Image& img : ImgMinhHoa) img.SetVisible(false);
  for (ui::Label& l : lblminhhoa) l.SetVisible(false);
  lblda[0].SetCaption("đồng");
  lblda[6].SetCaption("đồng");
  const Problem p = FromRecord();
  // The next problems show other notes, coins or goods of the level: those not shown yet are
  // drawn ahead.
  std::vector<std::string> toCome = money::GoodsPicturePaths(p.level);
  for (money::MoneyKind kind : {money::MoneyKind::Note, money::MoneyKind::Coin})
    for (std::string& file : money::MoneyPicturePaths(kind)) toCome.push_back(std::move(file));
  for (ui::Image& img : ImgMinhHoa) img.SetPicturesToCome(toCome);
  // One of the two must run before the lines below, which take the length and the answer from
  // expected_.
  if (p.counting)
    ShowCounting(p);
  else
    ShowShopping(p);
  SetExpected(0, expected_);
  ui::TextBox& box = txtda[0];
  const int length = ui::CharCount(expected_);
  box.SetMaxLength(length);
  // Five characters make a box 1500 wide. The box grows to the right, so the unit and the solution
  // labels are placed anew from its edges for each problem.
  box.SetWidth(250 * length + 250);
  box.SetText("");
  box.SetForeColor(kBlueText);
  lblda[0].Move(box.Right() + 100, box.Top() + (box.Height() - lblda[0].Height()) / 2);
  lblda[5].Move(box.Left(), box.Bottom() + 80);
  // Placed from the right edge of lblda[5], which must have been moved first.
  lblda[6].Move(lblda[5].Right() + 100, lblda[5].Top());
  lblda[5].SetVisible(false);
  lblda[6].SetVisible(false);
}

void frmTinhtoanTVN::ShowCounting(const Problem& p) {
  const std::string name = RandomItem<std::string>({"Lan", "Hùng", "Mai", "Nam", "Hoa", "Minh"});
  lblcauhoi[0].SetCaption(name + " có các đồng tiền sau. Hãy tính số tiền " + name + " có?");
  lblcauhoi[0].SetTop(800);
  lblcauhoi[1].SetVisible(false);
  const ProblemRecord& r = gProblem;
  // The values are taken in the order 2, 1, 4, 3: a count of 2 adds MoneyValue2 and MoneyValue1,
  // and a count of 3 adds MoneyValue4 to them.
  const double amounts[] = {r.MoneyValue2, r.MoneyValue1, r.MoneyValue4, r.MoneyValue3};
  // A count outside 2 to 4 becomes 0: no pictures are shown and the total is 0. This also keeps i
  // inside the four amounts.
  const int count = p.count >= 2 && p.count <= 4 ? p.count : 0;
  double total = 0;
  std::vector<bool> notes;
  for (int i = 0; i < count; ++i) {
    total += amounts[i];
    // The kind is picked once for each amount and kept, as the places are worked out from the
    // whole list of kinds and the picture and its size must agree with them.
    notes.push_back(money::PickMoneyKind(amounts[i]) == money::MoneyKind::Note);
  }
  const auto places = money::CountingPlaces(notes);
  for (int i = 0; i < count; ++i) {
    ui::Image& img = ImgMinhHoa[i];
    const bool note = notes[static_cast<size_t>(i)];
    img.SetPicture(ui::LoadPicture(
        money::MoneyPicturePath(amounts[i], note ? money::MoneyKind::Note : money::MoneyKind::Coin)));
    const auto [x, y] = places[static_cast<size_t>(i)];
    img.Move(Across(x), y, note ? kNoteWidth : kCoinSize, note ? kNoteHeight : kCoinSize);
    img.SetVisible(true);
  }
  expected_ = money::Digits(total);
}

void frmTinhtoanTVN::ShowShopping(const Problem& p) {
  lblcauhoi[1].SetVisible(true);
  const RecordList<DataStructure> goods = money::GoodsOf(p.level, p.group);
  // Capped at 5, the number of pictures and price labels, and the longest row of kLefts.
  const std::vector<int32_t> chosen = money::DrawGoods(goods.size(), std::min<int>(p.count, 5));
  // A goods list shorter than the count shows as many goods as it has.
  const int count = static_cast<int>(chosen.size());
  static const std::vector<int> kLefts[] = {{}, {}, {2800, 5500}, {1920, 4680, 7200}, {1320, 3700, 5890, 8170},
                                            {1120, 2950, 4810, 6670, 8620}};
  std::vector<money::ShoppingGood> shown;
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    const DataStructure& good = *goods[static_cast<size_t>(chosen[static_cast<size_t>(i)])];
    // Prices belong to positions, not to goods: the first good drawn gets the first price,
    // whichever good it is.
    const double price = PriceAt(p.prices, i);
    sum += price;
    shown.push_back({TrimTabs(good.Name), price});
    ui::Image& img = ImgMinhHoa[i];
    img.SetPicture(ui::LoadPicture(money::GoodsPicturePath(good)));
    // Rows 0 and 1 of kLefts are empty, so a single good is centred by hand at (9000 - 1400) / 2 =
    // 3800. The first of three stands at Across(1920) = 1629.
    const int left = count >= 2 ? Across(kLefts[count][static_cast<size_t>(i)]) : (kBoardWidth - kGoodSize) / 2;
    img.Move(left, 2250, kGoodSize, kGoodSize);
    img.SetVisible(true);
    ui::Label& l = lblminhhoa[i];
    l.SetCaption(money::Digits(price) + " đ");
    l.Move(img.Left() + (img.Width() - l.Width()) / 2, 3780);
    l.SetVisible(true);
  }
  const double carried = PriceAt(p.prices, 5);
  // Carrying 20000 and buying goods for 5000 and 3000 leaves 12000. The sum covers just the goods
  // shown, so the answer agrees with the picture when the goods list is short.
  expected_ = money::Digits(p.change ? carried - sum : sum);
  const int variants = money::ShoppingVariants(p.group);
  const int variant = variants > 0 ? static_cast<int>(RandomNumber(1, variants)) : 0;
  const money::ShoppingText text = money::ShoppingQuestion(p.group, variant, p.change, shown, carried);
  ui::Label& sentence = lblcauhoi[0];
  sentence.SetAutoSize(true);
  sentence.SetCaption(text.sentence);
  sentence.SetTop(count == 2 ? 960 : 800);
  lblcauhoi[1].SetAutoSize(true);
  lblcauhoi[1].SetCaption(text.question);
  lblcauhoi[1].SetTop(sentence.Bottom() + 50);
  // A long sentence pushes the goods and their prices down.
  const int push = std::max(0, lblcauhoi[1].Bottom() + 120 - 2250);
  for (int i = 0; i < count; ++i) {
    ImgMinhHoa[i].SetTop(ImgMinhHoa[i].Top() + push);
    lblminhhoa[i].SetTop(lblminhhoa[i].Top() + push);
  }
}

// Compared as numbers, so two ways of writing the same amount are equal.
bool frmTinhtoanTVN::CompareAnswers() { return text::Val(txtda[0].Text()) == text::Val(expected_); }

void frmTinhtoanTVN::RevealHint() {
  ui::TextBox& box = txtda[0];
  // The hint has its own colour to set it apart from typed digits; DrawProblem restores the typing
  // colour for the next problem.
  box.SetForeColor(kHintText);
  box.SetText(expected_);
  box.SetFocus();
  CaretToEnd(box);
}

}  // namespace ard
