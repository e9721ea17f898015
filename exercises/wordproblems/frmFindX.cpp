#include "exercises/wordproblems/frmFindX.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "exercises/wordproblems/WordLook.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/frmAnh.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

using findx::kBoxCount;
using findx::kValueBox;

constexpr uint32_t kTypedText = 12640511;  // &HC0E0FF
constexpr uint32_t kHintText = 16761087;   // &HFFC0FF
constexpr uint32_t kWrongText = 16711935;  // &HFF00FF

// Design of the board (twips, inside picTable).
constexpr int kRowLeft = 1200;  // the left of lblDe(0): where the equation and the solution begin
constexpr int kEquationTop = 900;
constexpr int kTitleTop = 330;
constexpr int kLineTop = 1540, kValueTop = 2130;  // the boxes of the solution line and of the value
constexpr int kBoxHeight = 510;
constexpr int kSolutionTop[3] = {3510, 4050, 4590};
constexpr int kLetterW = 360, kLetterH = 480;  // the letter at the equation's size
constexpr int kSmallLetterW = 300, kSmallLetterH = 400;

const ui::FontSpec kRowFont{kScreenFace, 18, true};

// The letter as a picture: strokes in the program's orange with a dark outline, drawn on a
// 24 x 32 grid (x two crossing strokes, y a V with a long tail, z a zigzag).
ui::PicturePtr LetterPicture(char letter) {
  const char* path = letter == 'y' ? "M5 11 L12 23 M19 11 L9 30" : letter == 'z' ? "M5 12 L19 12 L5 27 L19 27"
                                                                              : "M5 12 L19 27 M19 12 L5 27";
  char svg[640];
  std::snprintf(svg, sizeof svg,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"32\" viewBox=\"0 0 24 32\">"
                "<path d=\"%s\" fill=\"none\" stroke=\"#2B2D42\" stroke-width=\"6\" stroke-linecap=\"round\" "
                "stroke-linejoin=\"round\"/>"
                "<path d=\"%s\" fill=\"none\" stroke=\"#F78C38\" stroke-width=\"3.2\" stroke-linecap=\"round\" "
                "stroke-linejoin=\"round\"/></svg>",
                path, path);
  return ui::Picture::FromMemory(svg);
}

// The worked solution's backdrop: a pale card with the board's outline.
// The card behind the worked solution, drawn in the shape of its box (twips).
ui::PicturePtr SolutionCard(int width = 6180, int height = 1860) {
  const int w = std::max(20, width / 15), h = std::max(20, height / 15);
  const std::string size = "width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"";
  return ui::Picture::FromMemory("<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " viewBox=\"0 0 " +
                                 std::to_string(w) + " " + std::to_string(h) + "\"><rect x=\"2\" y=\"2\" width=\"" +
                                 std::to_string(w - 4) + "\" height=\"" + std::to_string(h - 4) +
                                 "\" rx=\"14\" fill=\"#BDE0FE\" stroke=\"#2B2D42\" stroke-width=\"3\"/></svg>");
}

constexpr double kRowSize = 18;  // the rows' font
// A box of the solution: green, centred text at the rows' font.
constexpr TextStyle kEntry{
    .face = kScreenFace, .size = kRowSize, .fore = kTypedText, .back = wordproblems::kDeepBoxBack, .alignment = ui::kAlignCenter};
constexpr uint32_t kInk = movie::palette::kInk;

// The design: the question above the board; on the board the equation's rows (their signs and
// letters placed when a problem is drawn), the boxes of the solution line (placed along it) and
// of the value, the worked solution's card, and the pad and the feedback right of it.
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, 360, 1500, 11280, 5820, wordproblems::kBorderless},
    {"LblYc", -1, 600, kTitleTop, kKeep, kKeep, Look::Label, kRowSize, movie::palette::kBlue},
    {"LblYcColon", -1, 0, kTitleTop, kKeep, kKeep, Look::Label, kRowSize, movie::palette::kBlue},
    {"PicKQ", -1, 720, 3360, 6180, 1860, Look::Stretched},
    {"lblDe", 0, kRowLeft, kEquationTop, kKeep, kKeep, Look::Label, kRowSize, kInk},
    {"Lblbang", 0, 0, 0, kKeep, kKeep, Look::Label, kRowSize, kInk},
    {"lblDe", 1, kRowLeft, kEquationTop, kKeep, kKeep, Look::Label, kRowSize, kInk},
    {"Lblbang", 1, 0, 0, kKeep, kKeep, Look::Label, kRowSize, kInk},
    {"lblDe", 2, kRowLeft, kEquationTop, kKeep, kKeep, Look::Label, kRowSize, kInk},
    {"Lblbang", 2, 0, 0, kKeep, kKeep, Look::Label, kRowSize, kInk},
    {"ImgYc", -1, 0, 0, kLetterW, kLetterH, Look::Stretched},
    {"ImgBienDe", -1, 0, 0, kLetterW, kLetterH, Look::Stretched},
    {"LblX", Indices(0, 1), 0, 0, kLetterW, kLetterH, Look::Stretched},
    {"txtKetQua1", Indices(0, 4), 0, kLineTop, 1185, kBoxHeight, kEntry},
    {"txtKetQua1", 5, 0, kValueTop, 1185, kBoxHeight, kEntry},
    {"lblGiai", Indices(0, 3), 0, 0, kKeep, kKeep, Look::Label, kRowSize, movie::palette::kNight},
    {"ImgGiai", Indices(0, 2), 0, 0, kSmallLetterW, kSmallLetterH, Look::Stretched},
    // The pad and the feedback stand on the board, right of the worked solution; the check
    // hides the pad when the feedback comes, so they may share the corner.
    {"swfdayso", -1, 6600, 4300, 4200, 1215},
    {"swfWR", -1, 9240, 2700, 1440, 1440},
    {"imgWR", -1, 8760, 4230, 1950, 1250},
};

}  // namespace

frmFindX::frmFindX()
    : ExerciseForm(std::string(kWindowName), {.padMovie = "SoDauNgang.swf", .wrongColor = kWrongText}) {
  for (int i = 0; i < 3; ++i) {
    lblDe.Add(i);
    Lblbang.Add(i);
  }
  for (int i = 0; i < 2; ++i) LblX.Add(i);
  for (int k = 0; k < kBoxCount; ++k) AnswerBoxes.push_back(&txtKetQua1.Add(k));
  for (int j = 0; j < 4; ++j) lblGiai.Add(j);
  for (int j = 0; j < 3; ++j) ImgGiai.Add(j);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&swfdayso, &swfWR, &imgWR}) c->SetContainer(&picTable);
  LayOut(kLayout);
  picTable.Click = [this](int) { FocusBox(CurrentBox); };

  for (ui::Image* source : {&ImgX, &ImgY, &ImgZ, &ImgGiaiX, &ImgGiaiY, &ImgGiaiZ}) source->SetVisible(false);
  ImgX.SetPicture(LetterPicture('x'));
  ImgY.SetPicture(LetterPicture('y'));
  ImgZ.SetPicture(LetterPicture('z'));
  ImgGiaiX.SetPicture(LetterPicture('x'));
  ImgGiaiY.SetPicture(LetterPicture('y'));
  ImgGiaiZ.SetPicture(LetterPicture('z'));
  PicKQ.SetPicture(SolutionCard());
  PicKQ.SetVisible(false);
  for (int i = 0; i < 3; ++i) Lblbang[i].SetCaption(" = ");
  for (ui::TextBox& box : txtKetQua1) box.SetMaxLength(5);
  for (ui::Label& l : lblGiai) l.SetVisible(false);
  for (ui::Image& img : ImgGiai) img.SetVisible(false);

  txtKetQua1.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  txtKetQua1.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { KeyDownIn(i, k); });
  AnswerForeColor = kTypedText;
  // Digits and the operation signs ("*" and "X" written "x", "/" ":"); a full box hands on only
  // on the whole line, the pad as soon as it fills the box.
  const BoxKind kind = BoxKind::Chars("+-x:*X/", KeyWait::AnyFeedback).Remap("*xXx/:");
  AnswerKinds.assign(static_cast<size_t>(kBoxCount), kind.WalkingToEnd().PadMovesOnWhenFull().RefusedKeyCaretToEnd());
}

void frmFindX::PrepareScreen() {
  picTable.SetAutoRedraw(true);
  picTable.Surface().PaintPicture(Anh().picbang[1].Picture(), 0, 0, static_cast<float>(picTable.ScaleWidth()),
                                  static_cast<float>(picTable.ScaleHeight()));
  LblYc.SetCaption("Tìm");
  LblYcColon.SetCaption(":");
}

// --- the problem -------------------------------------------------------------------------------

void frmFindX::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  // A product's unknown stands first or second: drawn for every problem, so that it never
  // depends on what the previous problem left in the record.
  if (gProblem.CarryMode == 4) gProblem.CompoundUnits = static_cast<int16_t>(RandomNumber(1, 2));
  gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 2));
  gProblem.ProblemVariant = 1;
}

void frmFindX::DrawProblem() {
  BuildFindXProblem(gProblem.CarryMode, gProblem.ProblemOption, gProblem.ProblemType, gProblem.ProblemVariant,
                    gProblem.Operand1, gProblem.Operand2, gProblem.Result, gProblem.Operand3, gProblem.CompoundUnits);
}

void frmFindX::BuildFindXProblem(int kind, int termOption, int layout, int letter, int32_t a, int32_t b, int32_t x,
                                 int32_t c, int position) {
  layout_ = layout == 1 ? 1 : 2;
  equation_ = findx::BuildEquation(kind, termOption, position, a, b, x, c);

  const ui::Image& source = letter == 1 ? ImgX : letter == 2 ? ImgY : ImgZ;
  const ui::Image& small = letter == 1 ? ImgGiaiX : letter == 2 ? ImgGiaiY : ImgGiaiZ;
  ImgYc.SetPicture(source.Picture());
  ImgBienDe.SetPicture(source.Picture());
  for (int i = 0; i < 2; ++i) LblX[i].SetPicture(source.Picture());
  for (int j = 0; j < 3; ++j) ImgGiai[j].SetPicture(small.Picture());

  ExpectedAnswers.assign(equation_.expected.begin(), equation_.expected.end());
  for (int k = 0; k < kBoxCount; ++k) {
    ui::TextBox& box = txtKetQua1[k];
    box.SetText("");
    const findx::BoxSize size = findx::SizeFor(equation_.expected[static_cast<size_t>(k)]);
    box.Move(box.Left(), box.Top(), size.width, kBoxHeight);
    box.SetMaxLength(size.maxLength);
    const bool shown = k == kValueBox || (FullLine() && equation_.Uses(k));
    box.SetVisible(shown);
  }
  for (int i = 0; i < 3; ++i) {
    lblDe[i].SetAutoSize(i != equation_.gap);
    lblDe[i].SetCaption(equation_.row[static_cast<size_t>(i)]);
    if (i == equation_.gap) lblDe[i].Move(lblDe[i].Left(), kEquationTop, kLetterW + 120, lblDe[0].Height());
    lblDe[i].SetVisible(true);
  }
  for (int j = 0; j < 4; ++j) {
    lblGiai[j].SetCaption(equation_.solution[static_cast<size_t>(j)]);
    lblGiai[j].SetVisible(false);
  }
  for (int j = 0; j < 3; ++j) ImgGiai[j].SetVisible(false);
  PicKQ.SetVisible(false);
  PlaceRows();
  CurrentBox = FirstBox();
}

// Left to right from the left of lblDe(0): the equation row, the answer rows with their "=" under
// the equation's, and the worked solution under the equation.
void frmFindX::PlaceRows() {
  const int rowH = lblDe[0].Height();
  auto after = [](const ui::Control& c) { return c.Left() + c.Width(); };
  auto at = [](ui::Control& c, int left, int top) { c.Move(left, top); };
  auto letterTop = [&](int labelTop, int h) { return labelTop + (rowH - h) / 2; };

  // The title: the letter a blank after "Tìm", then ":"; each word a label of its own, so that
  // the letter stands in none.
  const int blank = ui::TextWidthTwips(kRowFont, " ");
  at(ImgYc, after(LblYc) + blank, letterTop(LblYc.Top(), kLetterH));
  at(LblYcColon, after(ImgYc), LblYc.Top());

  at(lblDe[0], kRowLeft, kEquationTop);
  at(lblDe[1], after(lblDe[0]), kEquationTop);
  at(Lblbang[0], after(lblDe[1]), kEquationTop);
  at(lblDe[2], after(Lblbang[0]), kEquationTop);

  if (FullLine()) {
    at(Lblbang[1], Lblbang[0].Left(), kLineTop + (kBoxHeight - rowH) / 2);
    at(LblX[0], Lblbang[1].Left() - kLetterW, kLineTop + (kBoxHeight - kLetterH) / 2);
    int left = after(Lblbang[1]);
    for (int k = 0; k < kValueBox; ++k) {
      at(txtKetQua1[k], left, kLineTop);
      if (txtKetQua1[k].Visible()) left += txtKetQua1[k].Width();
    }
    at(Lblbang[2], Lblbang[1].Left(), kValueTop + (kBoxHeight - rowH) / 2);
    at(LblX[1], LblX[0].Left(), kValueTop + (kBoxHeight - kLetterH) / 2);
    at(txtKetQua1[kValueBox], txtKetQua1[0].Left(), kValueTop);
  } else {
    at(Lblbang[2], Lblbang[0].Left(), kLineTop + (kBoxHeight - rowH) / 2);
    at(LblX[1], Lblbang[2].Left() - kLetterW, kLineTop + (kBoxHeight - kLetterH) / 2);
    at(txtKetQua1[kValueBox], after(Lblbang[2]), kLineTop);
  }
  LblX[0].SetVisible(FullLine());
  Lblbang[1].SetVisible(FullLine());
  LblX[1].SetVisible(true);
  Lblbang[2].SetVisible(true);

  // The unknown in the equation and in the first row of the solution.
  const int solutionH = lblGiai[0].Height();
  const int smallTop0 = kSolutionTop[0] + (solutionH - kSmallLetterH) / 2;
  switch (equation_.at) {
    case findx::UnknownAt::First:
      at(ImgBienDe, kRowLeft + 60, letterTop(kEquationTop, kLetterH));
      at(ImgGiai[0], kRowLeft, smallTop0);
      at(lblGiai[0], after(ImgGiai[0]), kSolutionTop[0]);
      at(lblGiai[1], after(lblGiai[0]), kSolutionTop[0]);
      break;
    case findx::UnknownAt::AfterFirst:
    case findx::UnknownAt::Between:
      if (equation_.at == findx::UnknownAt::AfterFirst) {
        at(ImgBienDe, lblDe[1].Left() + 60, letterTop(kEquationTop, kLetterH));
      } else {
        // Centred in the blanks between the two "+" of lblDe(0).
        const std::string& caption = lblDe[0].Caption();
        const size_t blanks = caption.find("+ ") + 1;
        const int start = ui::TextWidthTwips(kRowFont, caption.substr(0, blanks));
        const int end = ui::TextWidthTwips(kRowFont, caption) - ui::TextWidthTwips(kRowFont, "+ ");
        at(ImgBienDe, kRowLeft + (start + end - kLetterW) / 2, letterTop(kEquationTop, kLetterH));
      }
      at(lblGiai[0], kRowLeft, kSolutionTop[0]);
      at(ImgGiai[0], after(lblGiai[0]), smallTop0);
      at(lblGiai[1], after(ImgGiai[0]), kSolutionTop[0]);
      break;
  }
  ImgBienDe.SetVisible(true);

  // Rows 1 and 2: the solution line and the value, their "=" under the first row's.
  const int lineLeft = lblGiai[1].Left() + (equation_.at == findx::UnknownAt::Between ? 850 : 0);
  const int lineTop = kSolutionTop[1];
  const int valueTop = FullLine() ? kSolutionTop[2] : kSolutionTop[1];
  at(lblGiai[2], lineLeft, lineTop);
  at(ImgGiai[1], lineLeft - kSmallLetterW, lineTop + (solutionH - kSmallLetterH) / 2);
  at(lblGiai[3], lineLeft, valueTop);
  at(ImgGiai[2], ImgGiai[1].Left(), valueTop + (solutionH - kSmallLetterH) / 2);

  // The card under the worked solution reaches past its longest row.
  int right = 0;
  for (int j = 0; j < 4; ++j) right = std::max(right, after(lblGiai[j]));
  PicKQ.Move(PicKQ.Left(), PicKQ.Top(), std::max(5400, right + 240 - PicKQ.Left()), PicKQ.Height());
  PicKQ.SetPicture(SolutionCard(PicKQ.Width(), PicKQ.Height()));
}

// --- check, solution, reset ---------------------------------------------------------------------

findx::Boxes frmFindX::Typed() const {
  findx::Boxes t;
  for (int k = 0; k < kBoxCount; ++k) t[static_cast<size_t>(k)] = txtKetQua1[k].Text();
  return t;
}

bool frmFindX::IsAnswered() const {
  for (int k : {0, 2, 4, kValueBox})
    if (BoxShown(k) && !txtKetQua1[k].Text().empty()) return true;
  return false;
}

bool frmFindX::CompareAnswers() {
  const findx::Verdict v = findx::Judge(equation_, FullLine(), Typed());
  for (int k = 0; k < kBoxCount; ++k)
    if (v.wrong[static_cast<size_t>(k)]) txtKetQua1[k].SetForeColor(kWrongText);
  return v.right;
}

void frmFindX::ShowSolution() {
  PicKQ.SetVisible(true);
  for (int j : {0, 1, 3}) lblGiai[j].SetVisible(true);
  ImgGiai[0].SetVisible(true);
  ImgGiai[2].SetVisible(true);
  if (FullLine()) {
    lblGiai[2].SetVisible(true);
    ImgGiai[1].SetVisible(true);
  }
}

void frmFindX::ClearScreen() {
  // A new problem starts with every box in the typing colour: a mark of the last check would
  // otherwise stand on boxes nobody has typed into yet.
  for (int k = 0; k < kBoxCount; ++k) {
    txtKetQua1[k].SetText("");
    txtKetQua1[k].SetForeColor(kTypedText);
  }
}

void frmFindX::ResetScreen() {
  // The boxes keep their colours, the score and the check count stay.
  for (int k = 0; k < kBoxCount; ++k) txtKetQua1[k].SetText("");
  for (int j = 0; j < 4; ++j) lblGiai[j].SetVisible(false);
  for (int j = 0; j < 3; ++j) ImgGiai[j].SetVisible(false);
  PicKQ.SetVisible(false);
  swfdayso.SetVisible(true);
  CurrentBox = FirstBox();
  FocusBox(CurrentBox);
}

// --- the frame's flows with this screen's focus --------------------------------------------------

void frmFindX::Form_Activate() { FocusBox(CurrentBox); }

void frmFindX::NextProblem() {
  ExerciseForm::NextProblem();
  if (!Loaded()) return;
  CurrentBox = FirstBox();
  FocusBox(CurrentBox);
}

void frmFindX::TeacherDialogDone(bool) {
  if (!Loaded()) return;
  FocusBox(CurrentBox);
}

// --- typing, pad, arrows, hint -----------------------------------------------------------------

bool frmFindX::Full(int box) const { return wordproblems::Full(txtKetQua1[box]); }

int frmFindX::NextBoxAfter(int box) const {
  if (box >= kValueBox) return 0;
  return BoxShown(box + 1) ? box + 1 : kValueBox;
}

void frmFindX::MoveTo(int box, bool caretAtEnd) {
  if (!BoxShown(box)) return;
  CurrentBox = box;
  FocusBox(box);
  txtKetQua1[box].SetSelStart(caretAtEnd ? ui::CharCount(txtKetQua1[box].Text()) : 0);
}

int frmFindX::NextInputBox(int box) const {
  const int next = NextBoxAfter(box);
  return FullLine() && BoxShown(next) ? next : -1;
}

void frmFindX::KeyDownIn(int box, int& keyCode) {
  if (!FullLine()) return;
  const ui::TextBox& b = txtKetQua1[box];
  switch (keyCode) {
    case ui::VK_LEFT:
      if (box != 0 && b.SelStart() == 0) {
        MoveTo(BoxShown(box - 1) ? box - 1 : box - 3, true);
        keyCode = 0;
      }
      break;
    case ui::VK_UP:
      if (box == kValueBox) {
        MoveTo(0, true);
        keyCode = 0;
      }
      break;
    case ui::VK_RIGHT:
      if (box != kValueBox && b.SelStart() >= ui::CharCount(b.Text())) {
        MoveTo(BoxShown(box + 1) ? box + 1 : kValueBox, false);
        keyCode = 0;
      }
      break;
    case ui::VK_DOWN:
      if (box < kValueBox) {
        MoveTo(kValueBox, true);
        keyCode = 0;
      }
      break;
    default:
      break;
  }
}

// A box the hint filled (and nobody typed into since) is not hinted again, nor charged.
bool frmFindX::HintHasNothing() const {
  if (!BoxShown(CurrentBox)) return true;
  const ui::TextBox& b = txtKetQua1[CurrentBox];
  return b.ForeColor() == kHintText && !b.Text().empty();
}

int frmFindX::HintCost() const { return HintHasNothing() ? 0 : ExerciseForm::HintCost(); }

void frmFindX::RevealHint() {
  if (HintHasNothing()) return;
  ui::TextBox& b = txtKetQua1[CurrentBox];
  b.SetForeColor(kHintText);
  b.SetText(findx::HintText(equation_, FullLine(), CurrentBox, Typed()));
  if (FullLine()) CurrentBox = NextBoxAfter(CurrentBox);
  MoveTo(CurrentBox, true);
}

}  // namespace ard
