#include "exercises/arithmetic/frmNgang.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/arithmetic/RowLooks.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/ui/App.h"
#include "platform/ui/Color.h"
#include "platform/ui/Picture.h"
#include "problems/draw/Random.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/frmAnh.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"

namespace ard {
namespace {

using namespace arith;

constexpr int kRowTop = 1500;            // the numbers, signs and boxes stand on one line
constexpr int kBoxTop = kRowTop - 15;    // a box's text starts one pixel inside it
constexpr int kBoxHeight = 465;
constexpr int kSolutionTop = 2280;      // the expected answer under the plain row
// The pictures behind the numbers of the picture style, their rims above the numbers' lines.
constexpr int kPictureTop = 970;
constexpr int kPlainBoxWidth = 220, kPictureBoxWidth = 320;
constexpr int kStripHeight = 1200;       // a strip of the counting picture
constexpr uint32_t kPictureBoxBack = 0xFDE906;  // RGB(6, 233, 253)
constexpr uint32_t kBlueText = 0xFF0000;
constexpr uint32_t kRedText = 0x0000FF;
constexpr uint32_t kMagentaText = 0xFF00FF;
constexpr uint32_t kNumberPictureGrey = 0xC7C1C0;  // RGB(192, 193, 199): the greyest picture behind a number

// The counting picture's sum: ink digits of the sans face (DigitFont) at the row's size.
void PanelText(ui::Control& c, const LayoutRow& row, int alignment) {
  auto& label = dynamic_cast<ui::Label&>(c);
  label.SetBackStyle(0);
  label.SetForeColor(movie::palette::kInk);
  label.SetFont(DigitFont(kScreenFace, row.size));
  label.SetAlignment(alignment);
}
void PanelRight(ui::Control& c, const LayoutRow& row) { PanelText(c, row, ui::kAlignRight); }
void PanelCentre(ui::Control& c, const LayoutRow& row) { PanelText(c, row, ui::kAlignCenter); }
void PanelLeft(ui::Control& c, const LayoutRow& row) { PanelText(c, row, ui::kAlignLeft); }

// The design: on the black board one line of the numbers, the sign, "=" and the boxes (lefts set
// when drawn) with the pictures of the picture style behind the numbers, the minus bar and the
// rules under the boxes, "dư" and the expected answers below; the title picture; the pad on the
// board; the feedback and the animal right of it. Over it all the counting picture: its cream
// board with the sum "a + b =" and the minus bar, its two strips and its badge.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, 600, 1350, 8400, 5600, kBlackBoard},
    {"imgBGNumber", Indices(0, 2), 0, kPictureTop},
    {"lblTH1", -1, 0, kRowTop, kKeep, kKeep, SerifDigits, 20, kWhite},
    {"lblTH2", -1, 0, kRowTop, kKeep, kKeep, SerifDigits, 20, kWhite},
    {"lblPT", -1, 0, kRowTop - 20, kKeep, kKeep, SerifDigits, 22, kWhite},
    {"lblDauBang", -1, 0, kRowTop - 20, kKeep, kKeep, SerifDigits, 22, kWhite},
    {"lblTru", -1, 0, 0, 240, 60, PaintedBar, 0, kWhite},
    {"shKe", Indices(0, 1), 0, kBoxTop + kBoxHeight, kPlainBoxWidth, 15, SilverRule},
    {"lblDu", -1, 0, kRowTop + 30, kKeep, kKeep, SansDigits, 18, kWhite},
    {"lblKQDung", -1, 0, kSolutionTop, kKeep, kKeep, SerifDigits, 20, kSolutionGreen},
    {"lblDuDung", -1, 0, 2280, kKeep, kKeep, SerifDigits, 20, kSolutionGreen},
    {"Image1", -1, 120, 120, 3690, 555, Look::Stretched},
    {"txtKetQua", 0, 0, kBoxTop, kPlainBoxWidth, kBoxHeight, BlackDigitBox, 20, kWhite},
    {"swfdayso", -1, 4680, 3960, 3525, 1425},
    {"swfWR", -1, 9300, 1500, 1800, 1800},
    {"imgWR", -1, 9180, 3360, 2220, 1425},
    {"imgAnimal", -1, 9300, 4800, 1950, 2400, Look::Stretched},
    {"PicDem", -1, 600, 1445, 10800, 5500, Look::Board, 0, movie::palette::kCream},
    {"lblSS", -1, 3950, 420, 850, 700, PanelRight, 32},
    {"lblHCong", -1, 4850, 420, 600, 700, PanelCentre, 32},
    {"lblSS1", -1, 5500, 420, 850, 700, PanelLeft, 32},
    {"Label1", -1, 6350, 420, 600, 700, PanelCentre, 32},
    {"lblHTru", -1, 4970, 745, 360, 90, PaintedBar, 0, movie::palette::kInk},
    {"imgDem", Indices(0, 1), 0, 0, CountingPicture::kCellWidth, kStripHeight, Look::Stretched},
};

}  // namespace

frmNgang::frmNgang()
    : DigitBoxFrame(std::string(kWindowName), {.background = 1, .padMovie = "mangso.swf"},
                    BoxRules{BoxOrder::LeftToRight, false, true}) {
  for (int i = 0; i < 3; ++i) imgBGNumber.Add(i);
  // Each problem shows one of three sets of backgrounds: those not shown yet are drawn ahead.
  std::vector<std::string> backgrounds;
  for (int set = 1; set <= 3; ++set)
    for (const char* part : {"", "1"}) backgrounds.push_back(CommonPath("NenCongTru\\" + std::to_string(set) + part + ".jpg"));
  for (ui::Image& img : imgBGNumber) img.SetPicturesToCome(backgrounds);
  for (int i = 0; i < 2; ++i) shKe.Add(i);
  swfdayso.SetContainer(&PicTable);
  for (int i = 0; i < 2; ++i) imgDem.Add(i);
  picNumber.Add(0);
  LayOut(kLayout);
  for (int i = 0; i < 3; ++i) {
    imgBGNumber[i].SetVisible(false);
    imgBGNumber[i].ZOrder(1);  // behind the numbers they carry
  }
  lblDauBang.SetCaption("=");
  lblPT.SetVisible(false);
  lblTru.SetVisible(false);
  shKe[1].SetVisible(false);
  lblDu.SetCaption("dư");
  lblDu.SetVisible(false);
  lblKQDung.SetVisible(false);
  lblDuDung.SetVisible(false);
  Image1.SetPicture(CommonPicture("Anh\\ThucHienPhepTinh.gif"));
  PicDem.SetVisible(false);
  lblHCong.SetCaption("+");
  Label1.SetCaption("=");
  lblHTru.SetVisible(false);
  auto close = [this](int) { CloseCountingPanel(); };
  PicDem.Click = close;
  imgDem.On(&ui::Image::Click, close);
  picNumber.On(&ui::Image::Click, close);
  Click = [this](int) {
    if (PicDem.Visible()) CloseCountingPanel();
  };
  // While the counting picture is open, a button press only closes it.
  btnFlash.On(&movie::Movie::FSCommand, [this](int index, const std::string& command, const std::string&) {
    if (!PicDem.Visible()) {
      ButtonCommand(index, command);
    } else if (command != "2" && command != "3") {
      CloseCountingPanel();
    }
  });

  PicCusor.SetPicture(UnderlineCaret(16, 31, 4, kWhite));
  PicCusor2.SetVisible(false);
  PicCusor2.SetBorderStyle(0);
  PicCusor2.SetAutoSize(true);
  PicCusor2.SetPicture(UnderlineCaret(21, 40, 5, kWhite));
}

void frmNgang::PrepareScreen() {
  // The board picture of the store is the panel's background, drawn to the panel's size.
  PicDem.SetAutoRedraw(true);
  PicDem.Surface().PaintPicture(Anh().picbang[1].Picture(), 0, 0, static_cast<float>(PicDem.ScaleWidth()),
                                static_cast<float>(PicDem.ScaleHeight()));
}

ui::PicturePtr frmNgang::CaretPicture() const { return boxStyle_ == 1 ? PicCusor2.Picture() : PicCusor.Picture(); }

uint32_t frmNgang::NormalTextColour() const { return boxStyle_ == 1 ? kBlueText : kWhite; }

void frmNgang::DrawProblem() {
  ShowDecorationAnimal(imgAnimal);
  int64_t a = gProblem.Operand1, b = gProblem.Operand2;
  if (gDispatch.CurrentSubCode == "4156" && !Round().FromTeacher()) {
    // The generator took k zeros off both numbers; the screen gives them back.
    for (int k = 0; k < gProblem.ProblemOption; ++k) {
      a *= 10;
      b *= 10;
    }
  }
  problem_ = MakeHorizontalProblem(gProblem.Operation, a, b);
  lblTH1.SetCaption(problem_.first);
  lblTH2.SetCaption(problem_.second);
  lblPT.SetCaption(OperatorSymbol(problem_.operation));
  const bool minus = problem_.operation == kSubtract;
  lblPT.SetVisible(!minus);
  lblTru.SetVisible(minus);
  lblKQDung.SetCaption(problem_.result);
  ExpectedAnswers = problem_.expected;

  if (problem_.pictureStyle)
    LayoutPictures();
  else
    LayoutPlain();
  // The minus bar takes the sign's place and width, at the middle of the digits: the picture
  // style leaves no gap beside the sign.
  lblTru.Move(lblPT.Left(), lblTH1.Top() + DigitMiddle(lblTH1.Font()) - lblTru.Height() / 2, lblPT.Width(),
              lblTru.Height());

  // The result boxes run right from box 0, the remainder boxes after "dư".
  ui::TextBox& box0 = txtKetQua[0];
  const int r = problem_.ResultBoxes(), q = problem_.RemainderBoxes();
  LoadBoxes(r + q);
  for (int i = 1; i < r; ++i) {
    txtKetQua[i].SetLeft(txtKetQua[i - 1].Left() + box0.Width());
    txtKetQua[i].SetVisible(true);
  }
  if (q > 0) {
    lblDu.SetLeft(shKe[0].Left() + shKe[0].Width() + 120);
    shKe[1].SetLeft(lblDu.Left() + lblDu.Width() + 120);
    lblDuDung.SetLeft(shKe[1].Left());
    for (int j = 0; j < q; ++j) {
      ui::TextBox& box = txtKetQua[r + j];
      box.SetLeft(j == 0 ? shKe[1].Left() : txtKetQua[r + j - 1].Left() + kPlainBoxWidth);
      box.SetVisible(true);
    }
  }
}

void frmNgang::LayoutPlain() {
  boxStyle_ = 2;
  for (ui::Image& img : imgBGNumber) img.SetVisible(false);
  lblKQDung.SetTop(kSolutionTop);
  ui::TextBox& box0 = txtKetQua[0];
  box0.SetBackColor(kBoardBlack);
  box0.SetForeColor(kWhite);
  lblTH1.SetForeColor(kWhite);
  lblTH2.SetForeColor(kWhite);
  const ui::FontSpec font = DigitFont(kDigitFace, 20);
  lblTH1.SetFont(font);
  lblTH2.SetFont(font);
  box0.SetFont(font);
  box0.SetWidth(kPlainBoxWidth);
  const int r = problem_.ResultBoxes();
  shKe[0].Move(shKe[0].Left(), box0.Top() + kBoxHeight, kPlainBoxWidth * r, shKe[0].Height());
  shKe[1].SetTop(shKe[0].Top());

  const int width = PicTable.ScaleWidth();
  int left = 0, gap = 200;
  const int W = lblTH1.Width() + lblPT.Width() + lblTH2.Width() + lblDauBang.Width() + shKe[0].Width();
  if (!problem_.remainder.empty()) {
    lblDuDung.SetCaption(problem_.remainder);
    shKe[1].SetWidth(kPlainBoxWidth * problem_.RemainderBoxes());
    shKe[1].SetVisible(true);
    lblDu.SetVisible(true);
    const int Wd = W + lblDu.Width() + shKe[1].Width();
    left = (width - (Wd + 1600)) / 2;
    if (left < 0) {
      left = (width - (Wd + 800)) / 2;
      gap = 100;
    }
  } else {
    lblDuDung.SetCaption("");
    lblDu.SetVisible(false);
    shKe[1].SetVisible(false);
    left = (width - (W + 1200)) / 2;
  }
  lblTH1.SetLeft(left);
  lblPT.SetLeft(lblTH1.Left() + lblTH1.Width() + gap);
  lblTH2.SetLeft(lblPT.Left() + lblPT.Width() + gap);
  lblDauBang.SetLeft(lblTH2.Left() + lblTH2.Width() + gap);
  box0.SetLeft(lblDauBang.Left() + lblDauBang.Width() + gap);
  shKe[0].SetLeft(box0.Left());
  lblKQDung.SetLeft(box0.Left());
}

void frmNgang::LayoutPictures() {
  boxStyle_ = 1;
  const int h = static_cast<int>(RandomBetween(3, 1));
  const std::string set = std::to_string(h);
  imgBGNumber[0].SetPicture(CommonPicture("NenCongTru\\" + set + ".jpg"));
  imgBGNumber[2].SetPicture(CommonPicture("NenCongTru\\" + set + ".jpg"));
  imgBGNumber[1].SetPicture(CommonPicture("NenCongTru\\" + set + "1.jpg"));
  lblDuDung.SetCaption("");
  lblDu.SetVisible(false);
  shKe[1].SetVisible(false);
  ui::TextBox& box0 = txtKetQua[0];
  box0.SetBackColor(kPictureBoxBack);
  box0.SetForeColor(kBlueText);
  // The numbers stand on the pictures: red and magenta in the shades that read on the greyest of
  // them (and so on the lighter ones).
  lblTH1.SetForeColor(ReadableOn(kRedText, kNumberPictureGrey, true));
  lblTH2.SetForeColor(ReadableOn(kMagentaText, kNumberPictureGrey, true));
  const ui::FontSpec font = DigitFont(kDigitFace, 26);
  lblTH1.SetFont(font);
  lblTH2.SetFont(font);
  box0.SetFont(font);
  box0.SetWidth(kPictureBoxWidth);
  shKe[0].Move(shKe[0].Left(), box0.Top() + box0.Height() - 80, kPictureBoxWidth * problem_.ResultBoxes(),
               shKe[0].Height());

  // The three pictures side by side, the operator and "=" between them, no gaps.
  const int P = imgBGNumber[0].Width();
  const int left = (PicTable.ScaleWidth() - (3 * P + lblPT.Width() + lblDauBang.Width())) / 2;
  ui::Image &first = imgBGNumber[0], &second = imgBGNumber[1], &answer = imgBGNumber[2];
  first.SetLeft(left);
  lblTH1.SetLeft(first.Left() + (first.Width() - lblTH1.Width()) / 2);
  lblPT.SetLeft(first.Left() + first.Width());
  second.SetLeft(lblPT.Left() + lblPT.Width());
  lblTH2.SetLeft(second.Left() + (second.Width() - lblTH2.Width()) / 2);
  lblDauBang.SetLeft(second.Left() + second.Width());
  answer.SetLeft(lblDauBang.Left() + lblDauBang.Width());
  box0.SetLeft(answer.Left() + (answer.Width() - shKe[0].Width()) / 2);
  shKe[0].SetLeft(box0.Left());
  lblKQDung.SetLeft(box0.Left());
  lblKQDung.SetTop(answer.Top() + answer.Height() + 30);  // under the picture, not on its rim
  for (ui::Image& img : imgBGNumber) img.SetVisible(true);
}

bool frmNgang::CompareAnswers() {
  const bool right = DigitBoxFrame::CompareAnswers();
  // The light red of a wrong box does not read on the cyan box of the picture style: there it
  // takes the nearest shade that does.
  if (boxStyle_ == 1)
    for (ui::TextBox& b : txtKetQua)
      if (b.ForeColor() == Config.wrongColor) b.SetForeColor(ReadableOn(Config.wrongColor, kPictureBoxBack, true));
  return right;
}

void frmNgang::ShowSolution() {
  lblKQDung.SetVisible(true);
  if (!lblDuDung.Caption().empty()) lblDuDung.SetVisible(true);
}

void frmNgang::ClearAnswers() {
  for (ui::TextBox& b : txtKetQua) {
    b.SetText("");
    b.SetForeColor(NormalTextColour());
  }
  CurrentBox = 0;
  lblKQDung.SetVisible(false);
  lblDuDung.SetVisible(false);
}

void frmNgang::ClearScreen() {
  RemoveBoxes();
  lblPT.SetVisible(false);
  lblTru.SetVisible(false);
  ClearAnswers();
}

void frmNgang::ResetScreen() {
  ClearAnswers();
  swfdayso.SetVisible(true);
  MoveTo(0);
}

void frmNgang::RevealHint() {
  const int operation = gProblem.Operation;
  if ((operation == kAdd || operation == kSubtract) && gProblem.Operand1 <= 10 && gProblem.Operand2 <= 10)
    ShowCountingPanel(gProblem.Operand1, gProblem.Operand2, operation);
  else
    RevealDigit();
}

void frmNgang::RevealDigit() {
  if (!txtKetQua.Exists(CurrentBox) || static_cast<size_t>(CurrentBox) >= ExpectedAnswers.size()) return;
  ui::TextBox& b = txtKetQua[CurrentBox];
  b.SetText(ExpectedAnswers[static_cast<size_t>(CurrentBox)]);
  b.SetForeColor(NormalTextColour());
  MoveTo(NextBox(CurrentBox));
}

void frmNgang::ShowCountingPanel(int a, int b, int operation) {
  for (int i = picNumber.UBound(); i >= 1; --i) picNumber.Unload(i);
  const int set = static_cast<int>(RandomNumber(1, 6));
  const CountingPicture panel(a, b, operation, set, PicDem.ScaleWidth(), kStripHeight);
  lblSS.SetCaption(std::to_string(a));
  lblSS1.SetCaption(std::to_string(b));
  lblHCong.SetVisible(operation == kAdd);
  lblHTru.SetVisible(operation != kAdd);

  for (int i = 0; i < 2; ++i) {
    const CountingPicture::Strip& s = panel.StripAt(i);
    ui::Image& strip = imgDem[i];
    strip.SetPicture(CommonPicture("AnhDem\\AddSub\\" + s.file));
    strip.Move(s.left, s.top, s.width, kStripHeight);
    strip.SetVisible(s.visible);
  }
  const auto& badges = panel.Badges();
  for (size_t i = 0; i < badges.size(); ++i) {
    const CountingPicture::Badge& badge = badges[i];
    ui::Image& img = i == 0 ? picNumber[0] : picNumber.Load(static_cast<int>(i));
    img.SetPicture(CommonPicture("AnhDem\\Number\\" + badge.file));
    img.Move(panel.BadgeLeft(badge, img.Width()), panel.BadgeTop(badge, img.Height()));
    img.SetVisible(badge.visible);
  }
  PicDem.ZOrder(0);
  PicDem.SetVisible(true);
  // The box under the panel keeps the focus; its caret must not show through.
  ui::App::Get().HideCaret();
}

void frmNgang::CloseCountingPanel() {
  PicDem.SetVisible(false);
  MoveTo(0);
}

}  // namespace ard
