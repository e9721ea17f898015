/*
 * Lets the pupil put pictures on a board and answer with a number card dragged into a slot. The
 * number travels as text in tags: SetCard writes it on a card, CardUp copies it to imgso, and
 * CompareAnswers matches it against BoardCount(0). CardDown, CardMove and CardUp make up one drag
 * and share CardDragging, the card's running position and the grab point. Board and picture
 * handling come from the base class, whose hooks are filled in here to speak the count and delete
 * pictures.
 */
#include "exercises/numbers/frmNhanbietso.h"

#include <string>

#include "exercises/numbers/CountingLooks.h"
#include "exercises/numbers/RowLooks.h"
#include "exercises/numbers/frmDemGV.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"

namespace ard {
namespace {

constexpr uint32_t kMagenta = 16711935;  // hex FF00FF
constexpr uint32_t kHotCard = 12583104;  // hex C000C0
constexpr int kCardTops[frmNhanbietso::kCards] = {1920, 2880, 3720, 4680, 5520};

FrameConfig NhanbietsoConfig() {
  FrameConfig config = TeacherBoard::BoardConfig(3);
  config.background = 0;
  config.counting = ProblemCounting::EveryDrawn;  // the first board counts too
  return config;
}

PictureBoardScreen::Behaviour NhanbietsoBehaviour() {
  PictureBoardScreen::Behaviour b;
  b.paletteKinds = 4;
  b.hoverFrames = false;  // the board's frames are never shown here
  return b;
}

constexpr TextStyle kCard{.face = kScreenFace,
                         .size = 28,
                         .fore = kMagenta,
                         .back = movie::palette::kWhite,
                         .alignment = ui::kAlignCenter,
                         .border = 1};

// The yellow arrow boxes, pointing up under the mouse.
void ArrowPointer(ui::Control& c, const LayoutRow&) { c.SetMousePointer(ui::kPointerUpArrow); }
constexpr TextStyle kArrowBox{.back = movie::palette::kYellow, .border = 1};

constexpr int kSwatch = numbers::PictureBoard::kPictureSize;

// The design: the card column in its rounded frame on the left (arrow boxes above and below the
// five cards), the number's picture and its answer in the middle, the board in its frame, and
// the palette with its selected picture on the right.
constexpr LayoutRow kLayout[] = {
    {"picDem1", -1, 4920, 1470, 4245, 5175, numbers::DropBoard},
    {"ImgSelect", 0, 9600, 1395, kSwatch, kSwatch},
    {"ImgSelect", 1, 10530, 1380, kSwatch, kSwatch},
    {"ImgSelect", 2, 9615, 2310, kSwatch, kSwatch},
    {"ImgSelect", 3, 10545, 2310, kSwatch, kSwatch},
    {"ImgSelect", 4, 9600, 3225, kSwatch, kSwatch},
    {"ImgSelect", 5, 10545, 3225, kSwatch, kSwatch},
    {"ImgSelect", 6, 10545, 4140, kSwatch, kSwatch},
    {"ImgSelect", 7, 9600, 4170, kSwatch, kSwatch},
    {"picSelect", -1, 9975, 5115, 1005, 975},
    {"Shape1", -1, 600, 1200, 4050, 5760, numbers::RoundedBlueFrame},
    {"Shape2", -1, 4860, 1410, 4365, 5295, numbers::BlueFrame},
    {"lblso", 0, 720, kCardTops[0], 1050, 915, kCard},
    {"lblso", 1, 720, kCardTops[1], 1050, 915, kCard},
    {"lblso", 2, 720, kCardTops[2], 1050, 915, kCard},
    {"lblso", 3, 720, kCardTops[3], 1050, 915, kCard},
    {"lblso", 4, 720, kCardTops[4], 1050, 915, kCard},
    {"picSau", -1, 720, 1320, 1050, 480, ArrowPointer, kArrowBox},
    {"lblSau", -1, 0, 30, 1050, 420, numbers::CentredText(14, movie::palette::kInk)},
    {"picTruoc", -1, 720, 6360, 1050, 480, ArrowPointer, kArrowBox},
    {"lblTruoc", -1, 0, 30, 1050, 420, numbers::CentredText(14, movie::palette::kInk)},
    {"imgso", -1, 2280, 3240, 2175, 1575, Look::Stretched},
    {"lblDA", -1, 3000, 5160, kKeep, kKeep, Look::Label, 24, movie::palette::kRed},
};

}  // namespace

frmNhanbietso::frmNhanbietso() : PictureBoardScreen(std::string(kWindowName), NhanbietsoConfig(), NhanbietsoBehaviour()) {
  AddBoard(picDem1, imgDem1, shOver1, 850, 900, 32);
  shOverSelect.ZOrder(0);
  for (int i = 0; i < kCards; ++i) {
    lblso.Add(i);
    // CardUp sends a card back to this spot, so it must agree with the left and top of the lblso
    // rows in kLayout.
    cardHome_[static_cast<size_t>(i)] = {720, kCardTops[i]};
  }
  LayOut(kLayout);
  lblSau.SetCaption("▲");
  lblTruoc.SetCaption("▼");
  lblDA.SetVisible(false);
  swfdayso.SetVisible(false);
  PlaceFeedback(9600, 1300, 9480, 3300);  // over the palette, out of use after a check

  // Only the left button starts or ends a drag. Moves arrive without a button test, so CardMove
  // relies on CardDragging to tell a drag from mere hovering.
  lblso.On(&ui::Label::MouseDown, [this](int i, int button, int, float x, float y) {
    if (button == ui::kLeftButton) CardDown(i, x, y);
  });
  lblso.On(&ui::Label::MouseMove, [this](int i, int, int, float x, float y) { CardMove(i, x, y); });
  lblso.On(&ui::Label::MouseUp, [this](int i, int button, int, float, float) {
    if (button == ui::kLeftButton) CardUp(i);
  });
  imgso.Click = [this](int) {
    if (!FeedbackShown()) EmptySlot();
  };
  // Arrows: the box or its arrow label.
  picTruoc.Click = lblTruoc.Click = [this](int) { PageCards(+1); };
  picSau.Click = lblSau.Click = [this](int) { PageCards(-1); };
  // The handler already in place is copied first and called from the new one; plain assignment
  // would lose it. The addition gives the last hot card its normal colour back once the mouse is
  // over the form itself.
  auto boardMove = MouseMove;
  MouseMove = [this, boardMove](int i, int button, int shift, float x, float y) {
    if (boardMove) boardMove(i, button, shift, x, y);
    if (HotCard >= 0) lblso[HotCard].SetForeColor(kMagenta);
  };
}

// Puts the cards at 1 to 5 and gives them the numeric tags that PageCards parses, so it must run
// before any paging. DrawProblem does not touch the cards, which stay on the page the pupil chose.
void frmNhanbietso::PrepareScreen() {
  PictureBoardScreen::PrepareScreen();
  for (int i = 0; i < kCards; ++i) SetCard(i, i + 1);
  HotCard = -1;
  btnFlash[kSound].SetVisible(true);
}

void frmNhanbietso::DrawProblem() {
  NewBoard();
  lblDA.SetVisible(false);
  EmptySlot();
  // CheckJudged hides this button, so a new problem has to bring it back, as ResetScreen does.
  btnFlash[kSound].SetVisible(true);
  swfdayso.SetVisible(false);
}

void frmNhanbietso::ResetScreen() {
  lblDA.SetVisible(false);
  EmptySlot();
  if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, false, false);
  btnFlash[kSound].SetVisible(true);
}

// A negative board number means there is no count to say.
void frmNhanbietso::AfterDrop(int board) {
  if (board >= 0) SpeakCount(BoardCount(0));
}

// Deletes the picture selected last, whatever was dragged since; a single picture goes whether
// or not it was selected.
void frmNhanbietso::Recycle() {
  // With several pictures and no moving index (below 0), or with an empty board, nothing is
  // deleted; the selection is cleared in each case.
  const int count = BoardCount(0);
  if (count > 1 && MovingIndex(0) >= 0)
    DeletePicture(0, MovingIndex(0));
  else if (count == 1)
    DeletePicture(0, 0);
  ClearSelection();
}

// The tag is what the code reads back: PageCards passes it to std::stoi, which throws on text
// without a number, and CardUp builds the picture's file name from it.
void frmNhanbietso::SetCard(int i, int number) {
  lblso[i].SetCaption(std::to_string(number));
  lblso[i].SetTag(std::to_string(number));
}

// The empty tag is what marks the slot as unanswered for IsAnswered, so picture and tag are
// cleared together.
void frmNhanbietso::EmptySlot() {
  imgso.SetPicture(nullptr);
  imgso.SetTag("");
}

// Moves all five cards by one page and stops at the ends. Forward from 1-5, last is 5 and the
// cards become 6-10, up to 16-20, where last < 20 fails. Back from 6-10, first is 6 and the cards
// start at 6 - 5 = 1, where first >= 2 fails.
void frmNhanbietso::PageCards(int step) {
  const int first = std::stoi(lblso[0].Tag()), last = std::stoi(lblso[kCards - 1].Tag());
  if (step > 0 && last < 20)
    for (int i = 0; i < kCards; ++i) SetCard(i, last + 1 + i);
  if (step < 0 && first >= 2)
    for (int i = 0; i < kCards; ++i) SetCard(i, first - 5 + i);
}

void frmNhanbietso::CardDown(int i, float x, float y) {
  if (FeedbackShown()) return;
  CardDragging = true;
  cardLeft_ = static_cast<float>(lblso[i].Left());
  cardTop_ = static_cast<float>(lblso[i].Top());
  grabX_ = x;
  grabY_ = y;
}

void frmNhanbietso::CardMove(int i, float x, float y) {
  // The old hot card is reset before the new one is coloured; in the other order, a move within
  // the same card would wipe out its highlight.
  if (HotCard >= 0 && lblso.Exists(HotCard)) lblso[HotCard].SetForeColor(kMagenta);
  lblso[i].SetForeColor(kHotCard);
  HotCard = i;
  if (FeedbackShown() || !CardDragging) return;
  lblso[i].ZOrder(0);
  // x and y are measured within the card, which follows the mouse, so their distance from the grab
  // point is the travel since the last move. Grabbed at 200 and now at 260, the card goes 60 to
  // the right. The sum is kept as float and cut to int only for Move, so fractions are not lost.
  cardLeft_ += x - grabX_;
  cardTop_ += y - grabY_;
  lblso[i].Move(static_cast<int>(cardLeft_), static_cast<int>(cardTop_));
}

void frmNhanbietso::CardUp(int i) {
  if (FeedbackShown()) return;
  CardDragging = false;
  const float l = cardLeft_, t = cardTop_;
  // The card's top left corner decides, not the mouse, and the edges count as inside. With the
  // slot laid out at 2280, 3240 and sized 2175 by 1575, the corner must lie within 2280-4455 and
  // 3240-4815. A later hit replaces the number already there.
  if (l >= static_cast<float>(imgso.Left()) && l <= static_cast<float>(imgso.Left() + imgso.Width()) &&
      t >= static_cast<float>(imgso.Top()) && t <= static_cast<float>(imgso.Top() + imgso.Height())) {
    imgso.SetTag(lblso[i].Tag());
    imgso.SetPicture(CommonPicture("Anhdem\\Number\\so" + lblso[i].Tag() + ".gif"));
  }
  // Hit or miss, the card returns to its column, so the same number can be used again.
  const auto& home = cardHome_[static_cast<size_t>(i)];
  lblso[i].Move(home.first, home.second);
}

// Compared as text: an empty slot over an empty board is "" against "0" and so counts as wrong.
bool frmNhanbietso::CompareAnswers() { return imgso.Tag() == std::to_string(BoardCount(0)); }

// The count is shown only after a wrong answer, and stays until DrawProblem or ResetScreen hides
// it.
void frmNhanbietso::CheckJudged(bool right) {
  btnFlash[kSound].SetVisible(false);
  if (right) return;
  lblDA.SetCaption(std::to_string(BoardCount(0)));
  lblDA.SetVisible(true);
}

}  // namespace ard
