/*
 * Runs a money exercise whose state lives in wallet_; the slot pictures are a view of it.
 * DrawProblem either empties the wallet and offers pictures to drag, or fills it at random for
 * counting. Drops and clicks on slots change the wallet first, then ShowSlots redraws the slots
 * and SizeAnswerBox fits the box to the new total. That order matters, since both read the wallet.
 * Checking, hint and solution take the amount from wallet_.Total() too, so they follow the same
 * state.
 */
#include "exercises/measure/frmLamquenTVN.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/MoneyPictures.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Fonts.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

using namespace measure;
using money::Wallet;

namespace {
constexpr uint32_t kCyanText = 0xFFFF00;  // &HFFFF00: typing
constexpr uint32_t kHintText = 0xFF80FF;  // &HFF80FF
constexpr int kCoinSize = 1500, kNoteWidth = 3000, kNoteHeight = 1440;

// Coin slots run down three columns. They share the tray with the note slots and overlap them:
// note slot 0 spans 4140 to 7140 across and so lies over coin slots 3 and 6.
constexpr int kCoinSlot[9][2] = {{2070, 300}, {2040, 1800}, {2040, 3300}, {3750, 300}, {3750, 1800},
                                 {3780, 3300}, {5400, 300}, {5430, 1800}, {5430, 3300}};
// Slots 0 to 2 run down the right column, 3 to 5 up the left one.
constexpr int kNoteSlot[6][2] = {{4140, 300}, {4140, 1800}, {4140, 3300}, {1860, 3300}, {1860, 1800}, {1860, 300}};
constexpr int kCoinHome[3][2] = {{210, 210}, {210, 1680}, {210, 3150}};
constexpr int kNoteHome[3][2] = {{7530, 210}, {7530, 1710}, {7530, 3240}};

// The design: the cream board with the tray of slots, the coins at its left and the notes at its
// right with their frames and "next" arrows, the question line with its box under the tray.
namespace pal = movie::palette;
// Each frame lies 30 units outside its picture, so coin 0 at 210, 210 has its frame at 180, 180;
// Drag_MouseUp adds these 30 back. The pad's position is written as the board's origin, 240 and
// 1450, plus an offset on the board.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 240, 1450, 10950, 5850, kLightBoard},
    {"Shape1", -1, 1800, 230, 5415, 4635},
    {"Imgvx", 0, kCoinSlot[0][0], kCoinSlot[0][1], kCoinSize, kCoinSize},
    {"Imgvx", 1, kCoinSlot[1][0], kCoinSlot[1][1], kCoinSize, kCoinSize},
    {"Imgvx", 2, kCoinSlot[2][0], kCoinSlot[2][1], kCoinSize, kCoinSize},
    {"Imgvx", 3, kCoinSlot[3][0], kCoinSlot[3][1], kCoinSize, kCoinSize},
    {"Imgvx", 4, kCoinSlot[4][0], kCoinSlot[4][1], kCoinSize, kCoinSize},
    {"Imgvx", 5, kCoinSlot[5][0], kCoinSlot[5][1], kCoinSize, kCoinSize},
    {"Imgvx", 6, kCoinSlot[6][0], kCoinSlot[6][1], kCoinSize, kCoinSize},
    {"Imgvx", 7, kCoinSlot[7][0], kCoinSlot[7][1], kCoinSize, kCoinSize},
    {"Imgvx", 8, kCoinSlot[8][0], kCoinSlot[8][1], kCoinSize, kCoinSize},
    {"Imgvg", 0, kNoteSlot[0][0], kNoteSlot[0][1], kNoteWidth, 1470},
    {"Imgvg", 1, kNoteSlot[1][0], kNoteSlot[1][1], kNoteWidth, 1470},
    // The bottom row's notes as high as the others': a taller slot would stretch the note.
    {"Imgvg", 2, kNoteSlot[2][0], kNoteSlot[2][1], kNoteWidth, 1470},
    {"Imgvg", 3, kNoteSlot[3][0], kNoteSlot[3][1], kNoteWidth, 1470},
    {"Imgvg", 4, kNoteSlot[4][0], kNoteSlot[4][1], kNoteWidth, 1470},
    {"Imgvg", 5, kNoteSlot[5][0], kNoteSlot[5][1], kNoteWidth, 1470},
    {"ShDragX", 0, kCoinHome[0][0] - 30, kCoinHome[0][1] - 30, kCoinSize + 60, kCoinSize + 60},
    {"ShDragG", 0, kNoteHome[0][0] - 30, kNoteHome[0][1] - 30, kNoteWidth + 60, kNoteHeight + 60},
    {"ImgDragx", 0, kCoinHome[0][0], kCoinHome[0][1], kCoinSize, kCoinSize},
    {"ImgDragG", 0, kNoteHome[0][0], kNoteHome[0][1], kNoteWidth, kNoteHeight},
    {"ShDragX", 1, kCoinHome[1][0] - 30, kCoinHome[1][1] - 30, kCoinSize + 60, kCoinSize + 60},
    {"ShDragG", 1, kNoteHome[1][0] - 30, kNoteHome[1][1] - 30, kNoteWidth + 60, kNoteHeight + 60},
    {"ImgDragx", 1, kCoinHome[1][0], kCoinHome[1][1], kCoinSize, kCoinSize},
    {"ImgDragG", 1, kNoteHome[1][0], kNoteHome[1][1], kNoteWidth, kNoteHeight},
    {"ShDragX", 2, kCoinHome[2][0] - 30, kCoinHome[2][1] - 30, kCoinSize + 60, kCoinSize + 60},
    {"ShDragG", 2, kNoteHome[2][0] - 30, kNoteHome[2][1] - 30, kNoteWidth + 60, kNoteHeight + 60},
    {"ImgDragx", 2, kCoinHome[2][0], kCoinHome[2][1], kCoinSize, kCoinSize},
    {"ImgDragG", 2, kNoteHome[2][0], kNoteHome[2][1], kNoteWidth, kNoteHeight},
    {"ImgNextx", -1, 180, 4720, 660, 675},
    {"ImgNextg", -1, 9960, 4720, 660, 675},
    {"lblCauhoi", 0, 1000, 5010, kKeep, kKeep, Look::Label, 12, pal::kInk},
    {"txtda", 0, 0, 0, kKeep, kKeep, LightBox(14)},
    {"lblda", 0, 0, 0, kKeep, kKeep, Look::Label, 12, pal::kInk},
    {"lblda", Indices(5, 6), 0, 0, kKeep, kKeep, Look::Label, 14, kReadableLeaf},
    // Two rows of keys a finger high, between the pictures' slots and the button bar.
    {"swfdayso", -1, 240 + 7000, 1450 + 4820, 2600, 930},
    // The board fills the window's width and its pictures fill the board: the feedback keeps
    // them in sight. The movie stands above the board, between the title and the icons; the
    // picture, at 73 % of its size, on the board's lower right where the pad stood (a check
    // hides it), right of the question line and its answer, inside the board's border.
    {"swfWR", -1, 8220, 45, 1380, 1380},
    {"imgWR", -1, 8280, 4725, 1620, 1040},
};

// The stock for a problem that names no kind, in rising order like the notes below.
std::vector<double> AllCoins() { return {200, 500, 1000, 2000, 5000}; }
std::vector<double> AllNotes() {
  return {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};
}
// "đồng" stands one blank of its own font after the amount or the box before it, as in a
// written sentence.
int UnitGap(const ui::Label& unit) { return ui::TextWidthTwips(unit.Font(), " "); }

}  // namespace

frmLamquenTVN::frmLamquenTVN()
    : ExerciseForm(std::string(kWindowName), MeasureConfig("mangso.swf", 0, 2)) {
  using namespace movie::palette;
  for (int i = 0; i < 9; ++i) Imgvx.Add(i).SetStretch(true);
  for (int i = 0; i < 6; ++i) Imgvg.Add(i).SetStretch(true);
  for (int i = 0; i < 3; ++i) {
    ShDragX.Add(i);
    ShDragG.Add(i);
    ImgDragx.Add(i).SetStretch(true);
    ImgDragG.Add(i).SetStretch(true);
  }
  // Each problem offers notes and coins of its own: those not shown yet are drawn ahead.
  const std::vector<std::string> notePictures = money::MoneyPicturePaths(money::MoneyKind::Note);
  const std::vector<std::string> coinPictures = money::MoneyPicturePaths(money::MoneyKind::WalletCoin);
  for (ui::Image& img : Imgvx) img.SetPicturesToCome(coinPictures);
  for (ui::Image& img : ImgDragx) img.SetPicturesToCome(coinPictures);
  for (ui::Image& img : Imgvg) img.SetPicturesToCome(notePictures);
  for (ui::Image& img : ImgDragG) img.SetPicturesToCome(notePictures);
  lblCauhoi.Add(0);
  txtda.Add(0);
  for (int i : {0, 5, 6}) lblda.Add(i);
  // The feedback picture moves onto the board before the layout is applied, because its position
  // in the table is meant within the board: its bottom edge at 4725 + 1040 = 5765 stays inside the
  // height of 5850.
  imgWR.SetContainer(&Pic);
  LayOut(kLayout);
  Pic.SetBackColor(kCream);
  Shape1.SetShape(4);
  Shape1.SetFillStyle(0);
  Shape1.SetFillColor(movie::Rgb(0xE8, 0xC9, 0x9B));
  Shape1.SetBorderColor(kBrown);
  Shape1.SetBorderWidth(3);
  for (int i = 0; i < 3; ++i) {
    ShDragX[i].SetShape(3);
    ShDragX[i].SetBorderColor(kGrey);
    ShDragG[i].SetShape(4);
    ShDragG[i].SetBorderColor(kGrey);
  }
  for (ui::Image* arrow : {&ImgNextx, &ImgNextg}) {
    arrow->SetStretch(true);
    arrow->SetPicture(CommonPicture("Flash\\Art\\icon_continue.gif"));
  }
  lblCauhoi[0].SetCaption("Có tất cả bao nhiêu tiền:");
  txtda[0].SetBackColor(kNight);
  // The box is placed from the right edge of the question, so the question's caption has to be set
  // before this.
  txtda[0].Move(lblCauhoi[0].Right() + 150, 4950, 250, 405);
  lblda[0].SetCaption("đồng");
  lblda[6].SetCaption("đồng");
  swfdayso.ZOrder(0);  // the pad stands on the board

  // Coins and notes share one set of handlers; the flag is true for notes and selects the
  // pictures, slots and offered values to work on.
  ImgDragx.On(&ui::Image::MouseDown, [this](int i, int, int, float x, float y) { Drag_MouseDown(false, i, x, y); });
  ImgDragG.On(&ui::Image::MouseDown, [this](int i, int, int, float x, float y) { Drag_MouseDown(true, i, x, y); });
  ImgDragx.On(&ui::Image::MouseMove, [this](int i, int, int, float x, float y) { Drag_MouseMove(false, i, x, y); });
  ImgDragG.On(&ui::Image::MouseMove, [this](int i, int, int, float x, float y) { Drag_MouseMove(true, i, x, y); });
  ImgDragx.On(&ui::Image::MouseUp, [this](int i, int, int, float, float) { Drag_MouseUp(false, i); });
  ImgDragG.On(&ui::Image::MouseUp, [this](int i, int, int, float, float) { Drag_MouseUp(true, i); });
  Imgvx.On(&ui::Image::Click, [this](int i) { Slot_Click(false, i); });
  Imgvg.On(&ui::Image::Click, [this](int i) { Slot_Click(true, i); });
  ImgNextg.Click = [this](int) { NextOffer(true); };
  ImgNextx.Click = [this](int) { NextOffer(false); };
  AnswerBoxes = {&txtda[0]};
  AnswerLabels = {&lblda[5], &lblda[6]};
  AnswerForeColor = kCyanText;
  AnswerKinds = {BoxKind::Digits(0, KeyWait::AfterCheck).KeyReplacesSelection().BackspaceAsKey()};
}

void frmLamquenTVN::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  // A drag left over from the last problem must not go on moving a picture in the new one.
  Dragging = false;
}

void frmLamquenTVN::DrawProblem() {
  txtda[0].SetText("");
  lblda[5].SetVisible(false);
  lblda[6].SetVisible(false);
  // Only this local copy is changed to 2 below. gProblem.ProblemType keeps its value, and
  // Slot_Click, which asks for 1, still treats such a problem as counting.
  int16_t type = gProblem.ProblemType;
  if (type != 1 && type != 2) {
    // No kind given: the pupil counts money drawn from every note and coin.
    gProblem.ValueList = AllCoins();
    gProblem.ChoiceList = AllNotes();
    type = 2;
  }
  if (type == 1) {
    ImgNextg.SetVisible(true);
    ImgNextx.SetVisible(true);
    // A teacher's problem shows notes only when YearNumber is 1 and coins only when MonthNumber is
    // 1; otherwise both are shown.
    ShowWallet(!Round().FromTeacher() || gProblem.YearNumber == 1, !Round().FromTeacher() || gProblem.MonthNumber == 1);
  } else {
    ImgNextg.SetVisible(false);
    ImgNextx.SetVisible(false);
    // The teacher's choice of money to count is kept; for other problems it is drawn here.
    if (!Round().FromTeacher()) gProblem.ProblemSize = static_cast<int16_t>(RandomNumber(1, 3));
    ShowMoneyToCount(gProblem.ProblemSize);
  }
}

// ChoiceList holds the notes and ValueList the coins. A place with nothing to offer gets the value
// 0 and a hidden picture.
void frmLamquenTVN::ShowWallet(bool notesShown, bool coinsShown) {
  const std::vector<double>& coins = gProblem.ValueList;
  const std::vector<double>& notes = gProblem.ChoiceList;
  for (int i = 0; i < 3; ++i) {
    // A list shorter than three offers what it has.
    const bool note = notesShown && static_cast<size_t>(i) < notes.size();
    offeredNotes_[static_cast<size_t>(i)] = note ? notes[static_cast<size_t>(i)] : 0;
    ImgDragG[i].SetVisible(note);
    if (note) ImgDragG[i].SetPicture(ui::LoadPicture(money::MoneyPicturePath(notes[static_cast<size_t>(i)], money::MoneyKind::Note)));
    const bool coin = coinsShown && static_cast<size_t>(i) < coins.size();
    offeredCoins_[static_cast<size_t>(i)] = coin ? coins[static_cast<size_t>(i)] : 0;
    ImgDragx[i].SetVisible(coin);
    if (coin)
      ImgDragx[i].SetPicture(ui::LoadPicture(money::MoneyPicturePath(coins[static_cast<size_t>(i)], money::MoneyKind::WalletCoin)));
  }
  // The slots are redrawn after emptying, or money from the last problem would remain in sight.
  wallet_.Empty();
  ShowSlots();
  // The box starts one character wide; the first drop fits it to the total.
  txtda[0].SetMaxLength(1);
  txtda[0].SetWidth(250);
  lblda[0].Move(txtda[0].Right() + UnitGap(lblda[0]), lblCauhoi[0].Top());
}

void frmLamquenTVN::ShowMoneyToCount(int kind) {
  for (int i = 0; i < 3; ++i) {
    ImgDragG[i].SetVisible(false);
    ImgDragx[i].SetVisible(false);
  }
  // The wallet is prepared before the loops below place money in it.
  wallet_.FreeForCounting();
  const std::vector<double>& coins = gProblem.ValueList;
  const std::vector<double>& notes = gProblem.ChoiceList;
  auto drawFrom = [](const std::vector<double>& list) {
    // The draws are independent, so a value can come up more than once. On an empty list size() -
    // 1 would wrap round to a huge number; the loops below test for that before calling.
    return list[static_cast<size_t>(RandomNumber(0, static_cast<double>(list.size() - 1)))];
  };
  // Kind 3 gives nine coins and no notes, kind 2 three notes and no coins, and any other kind
  // three of each.
  const int noteCount = kind == 3 ? 0 : 3;
  const int coinCount = kind == 2 ? 0 : kind == 3 ? 9 : 3;
  for (int i = 0; i < noteCount && !notes.empty(); ++i) wallet_.PlaceNote(drawFrom(notes));
  for (int i = 0; i < coinCount && !coins.empty(); ++i) wallet_.PlaceCoin(drawFrom(coins));
  ShowSlots();
  SizeAnswerBox(250);
}

// Call this after the wallet has changed. A five-digit total at 250 per digit allows five
// characters in a width of 250 * 5 + 150 = 1400, and the unit label then moves to the box's new
// right edge.
void frmLamquenTVN::SizeAnswerBox(int twipsPerDigit) {
  const int digits = static_cast<int>(money::Digits(wallet_.Total()).size());
  txtda[0].SetMaxLength(digits);
  txtda[0].SetWidth(twipsPerDigit * digits + 150);
  lblda[0].Move(txtda[0].Right() + UnitGap(lblda[0]), lblCauhoi[0].Top());
}

// Rebuilds every slot from the wallet, so callers need not know which ones changed. An empty slot
// gets a null picture, which removes what it showed before.
void frmLamquenTVN::ShowSlots() {
  for (int c = 0; c < Wallet::kCoinSlots; ++c) {
    const bool shown = wallet_.CoinShown(c);
    Imgvx[c].SetPicture(shown ? ui::LoadPicture(money::MoneyPicturePath(wallet_.CoinValue(c), money::MoneyKind::WalletCoin))
                              : nullptr);
    Imgvx[c].SetTag(std::to_string(wallet_.CoinTag(c)));
    // A filled slot comes to the front, as an empty slot of the other sort may overlap it.
    if (shown) Imgvx[c].ZOrder(0);
  }
  for (int n = 0; n < Wallet::kNoteSlots; ++n) {
    const bool shown = wallet_.NoteShown(n);
    Imgvg[n].SetPicture(shown ? ui::LoadPicture(money::MoneyPicturePath(wallet_.NoteValue(n), money::MoneyKind::Note))
                              : nullptr);
    Imgvg[n].SetTag(std::to_string(wallet_.NoteTag(n)));
    if (shown) Imgvg[n].ZOrder(0);
  }
  // The pictures to drag are raised after the slots, so that they pass over money already placed;
  // the feedback picture goes above them all.
  for (int i = 0; i < 3; ++i) {
    ImgDragx[i].ZOrder(0);
    ImgDragG[i].ZOrder(0);
  }
  imgWR.ZOrder(0);
}

// The three offered pictures move up one place; the last shows the value after its old one.
void frmLamquenTVN::NextOffer(bool notes) {
  // With the list 100, 200, 500, 1000 and 100, 200, 500 on offer, one step gives 200, 500, 1000.
  // The next wraps round to the front of the list and gives 500, 1000, 100.
  const std::vector<double>& list = notes ? gProblem.ChoiceList : gProblem.ValueList;
  std::array<double, 3>& offered = notes ? offeredNotes_ : offeredCoins_;
  if (list.empty()) return;
  const double old = offered[2];
  double next = old;
  if (old == list.back()) {
    next = list.front();
  } else {
    for (size_t i = 0; i + 1 < list.size(); ++i)
      if (list[i] == old) {
        next = list[i + 1];
        break;
      }
  }
  offered = {offered[1], offered[2], next};
  auto& imgs = notes ? ImgDragG : ImgDragx;
  // Hidden pictures are skipped, so a kind that is not offered stays out of sight.
  for (int i = 0; i < 3; ++i)
    if (imgs[i].Visible())
      imgs[i].SetPicture(ui::LoadPicture(money::MoneyPicturePath(
          offered[static_cast<size_t>(i)], notes ? money::MoneyKind::Note : money::MoneyKind::WalletCoin)));
}

// Remembers where the picture stands and at which point within it the pointer took hold;
// Drag_MouseMove needs both.
void frmLamquenTVN::Drag_MouseDown(bool note, int i, float x, float y) {
  ui::Image& img = note ? ImgDragG[i] : ImgDragx[i];
  Dragging = true;
  DragLeft = img.Left();
  DragTop = img.Top();
  img.ZOrder(0);
  GrabX = x;
  GrabY = y;
}

void frmLamquenTVN::Drag_MouseMove(bool note, int i, float x, float y) {
  if (FeedbackShown() || !Dragging) return;
  ui::Image& img = note ? ImgDragG[i] : ImgDragx[i];
  // x and y count from the picture's own corner, which moves along, so their distance from the
  // grab point is the step still to make. A coin at 210 grabbed at 400 with the pointer now at 460
  // moves to 270, which brings the pointer back over 400.
  img.Move(DragLeft + static_cast<int>(std::lround(x - GrabX)), DragTop + static_cast<int>(std::lround(y - GrabY)));
  DragLeft = img.Left();
  DragTop = img.Top();
}

void frmLamquenTVN::Drag_MouseUp(bool note, int i) {
  if (!Dragging) return;
  Dragging = false;
  ui::Image& img = note ? ImgDragG[i] : ImgDragx[i];
  // Half the width is the reach in both directions, 750 for a coin and 1500 for a note.
  const int h = img.Width() / 2;
  auto& slots = note ? Imgvg : Imgvx;
  // Collects each slot whose corner is within reach, the limit included. A coin let go at 2500,
  // 1000 reaches only slot 0, being 430 and 700 away; at 2100, 1050 it is exactly 750 below slot 0
  // and above slot 1, so both are candidates and the wallet gets the two.
  std::vector<int> candidates;
  for (const ui::Image& slot : slots)
    if (std::abs(DragLeft - slot.Left()) <= h && std::abs(DragTop - slot.Top()) <= h) candidates.push_back(slot.Index());
  // Once feedback is shown the wallet must keep the amount that was judged, but the picture is
  // still sent home below.
  if (!FeedbackShown()) {
    const double value = (note ? offeredNotes_ : offeredCoins_)[static_cast<size_t>(i)];
    if (note)
      wallet_.DropNote(candidates, value);
    else
      wallet_.DropCoin(candidates, value);
  }
  // Placed or not, the picture goes home, so the money to drag never runs out.
  const ui::Shape& home = note ? ShDragG[i] : ShDragX[i];
  // DragLeft and DragTop have followed the drag, so the starting place is taken from the frame,
  // which does not move.
  img.Move(home.Left() + 30, home.Top() + 30);
  ShowSlots();
  SizeAnswerBox(270);
}

// Money can be taken out only in the wallet game; when counting, the amount is fixed.
void frmLamquenTVN::Slot_Click(bool note, int slot) {
  if (gProblem.ProblemType != 1 || FeedbackShown()) return;
  // A take that fails leaves the typed answer as it is.
  if (!(note ? wallet_.TakeNote(slot) : wallet_.TakeCoin(slot))) return;
  // The amount has changed, so an answer typed for the old one is cleared.
  txtda[0].SetText("");
  ShowSlots();
  SizeAnswerBox(note ? 250 : 270);
}

// With money in the wallet an empty box is judged as 0.
bool frmLamquenTVN::CheckReady() const { return IsAnswered() || wallet_.HoldsMoney(); }

bool frmLamquenTVN::IsAnswered() const {
  return !txtda[0].Text().empty();
}

// The total is a double, but whole amounts of this size are held exactly, so a plain comparison is
// enough.
bool frmLamquenTVN::CompareAnswers() { return text::Val(txtda[0].Text()) == wallet_.Total(); }

void frmLamquenTVN::ShowSolution() {
  // Ends a drag still under way, so that the picture stops following the pointer while the
  // solution is shown.
  Dragging = false;
  lblda[5].SetCaption(money::Digits(wallet_.Total()));
  lblda[5].Move(txtda[0].Left(), txtda[0].Bottom() + 40);
  // Placed from the right edge of the total, so the total's caption and position come first.
  // DrawProblem hides both labels again.
  lblda[6].Move(lblda[5].Right() + UnitGap(lblda[6]), lblda[5].Top());
  lblda[5].SetVisible(true);
  lblda[6].SetVisible(true);
}

void frmLamquenTVN::RevealHint() {
  ui::TextBox& box = txtda[0];
  box.SetForeColor(kHintText);
  // The total fits, because SizeAnswerBox has set the box's length limit to its number of digits.
  box.SetText(money::Digits(wallet_.Total()));
  box.SetFocus();
  CaretToEnd(box);
}

}  // namespace ard
