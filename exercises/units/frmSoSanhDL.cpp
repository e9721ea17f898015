/*
 * Puts two quantities on one line with a one-character box between them and checks the sign typed
 * there. DrawProblem reads the shared problem record, places up to four labels around the box and
 * stores the right sign in expected_. Checking, the hint and the worked answer all read that
 * value, so it must be set before they run. The worked answer is filled in along with each
 * problem, and ShowSolution only makes it visible.
 */
#include "exercises/units/frmSoSanhDL.h"

#include "exercises/units/UnitsLook.h"
#include "platform/movie/Palette.h"
#include "problems/NewProblem.h"
#include "shell/services/Layout.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace units;

namespace {
constexpr int kLineTop = 1200, kBoxWidth = 560, kBoxHeight = 520;
// The board is 8880 wide and the box 560, so the box starts at (8880 - 560) / 2 = 4160 and ends at
// 4720.
constexpr int kBoardLeft = 480, kBoardTop = 1320, kBoardWidth = 8880, kBoardHeight = 4140;

// The design: the dark board with the sign box in the middle of the problem's line, the worked
// answer's band and its picture under it, the pad under the board; the line's quantities and
// exponents (in white, the answer's in green) are placed when the problem is drawn.
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight, Look::DarkBoard},
    {"PicDapAn", -1, 0, 2400, kBoardWidth, 900, Look::DarkBoard},
    {"lblvaluenew", 1, 0, 0, kKeep, kKeep, Look::Label, 17, movie::palette::kWhite},
    {"lblMu", 0, 0, 0, kKeep, kKeep, Look::Label, 10, movie::palette::kWhite},
    {"lblDapAn", 1, 0, 0, kKeep, kKeep, Look::Label, 17, movie::palette::kGreen},
    {"lblMuDA", 0, 0, 0, kKeep, kKeep, Look::Label, 10, movie::palette::kGreen},
    {"lblvaluenew", 2, 0, 0, kKeep, kKeep, Look::Label, 17, movie::palette::kWhite},
    {"lblMu", 1, 0, 0, kKeep, kKeep, Look::Label, 10, movie::palette::kWhite},
    {"lblDapAn", 2, 0, 0, kKeep, kKeep, Look::Label, 17, movie::palette::kGreen},
    {"lblMuDA", 1, 0, 0, kKeep, kKeep, Look::Label, 10, movie::palette::kGreen},
    {"lblvaluenew", 3, 0, 0, kKeep, kKeep, Look::Label, 17, movie::palette::kWhite},
    {"lblMu", 2, 0, 0, kKeep, kKeep, Look::Label, 10, movie::palette::kWhite},
    {"lblDapAn", 3, 0, 0, kKeep, kKeep, Look::Label, 17, movie::palette::kGreen},
    {"lblMuDA", 2, 0, 0, kKeep, kKeep, Look::Label, 10, movie::palette::kGreen},
    {"lblvaluenew", 4, 0, 0, kKeep, kKeep, Look::Label, 17, movie::palette::kWhite},
    {"lblMu", 3, 0, 0, kKeep, kKeep, Look::Label, 10, movie::palette::kWhite},
    {"lblDapAn", 4, 0, 0, kKeep, kKeep, Look::Label, 17, movie::palette::kGreen},
    {"lblMuDA", 3, 0, 0, kKeep, kKeep, Look::Label, 10, movie::palette::kGreen},
    {"lblDauDA", -1, 0, 0, kKeep, kKeep, Look::Label, 17, movie::palette::kGreen},
    {"TxtKetQua", -1, (kBoardWidth - kBoxWidth) / 2, kLineTop - 50, kBoxWidth, kBoxHeight, Look::DarkBox, 18,
     kNormalText},
    {"PicKQ", -1, 240, 2520, 1100, 700},
    {"swfdayso", -1, 3360, 5700, 2700, 1260},
};
}  // namespace

frmSoSanhDL::frmSoSanhDL() : ExerciseForm(std::string(kWindowName), UnitsConfig(0, "sosanh.swf", kLightBlueText)) {
  // Quantity labels count from 1 and exponent labels from 0, so exponent i - 1 belongs to label i.
  // All are added before LayOut, whose rows name them by index.
  for (int i = 1; i <= 4; ++i) {
    lblvaluenew.Add(i);
    lblMu.Add(i - 1);
    lblDapAn.Add(i);
    lblMuDA.Add(i - 1);
  }
  LayOut(kLayout);
  PicDapAn.SetVisible(false);
  TxtKetQua.SetMaxLength(1);
  PicKQ.SetStretch(true);
  PicKQ.SetVisible(false);
  DeclareAnswerBox(TxtKetQua,
                   BoxKind::Sign(KeyWait::AfterCheck)
                       .CaretToEndBeforeKey()
                       .RefusedKeyCaretToEnd()
                       .KeysKeepColour()
                       .PadKeysIn(kEntryText),
                   kNormalText);
}

void frmSoSanhDL::MakeProblem() {
  // The record is shared, so the field is reset here before the new problem is made.
  gProblem.AltUnitNames = 0;
  NewProblem(gDispatch.CurrentSubCode);
}

// The focus returns to the sign box whether or not the teacher's data was taken.
void frmSoSanhDL::TeacherDialogDone(bool) {
  TxtKetQua.SetFocus();
}

void frmSoSanhDL::DrawProblem() {
  // Everything is hidden first, so the early return below leaves no label of the previous problem
  // on the line.
  for (int i = 1; i <= 4; ++i) {
    lblvaluenew[i].SetVisible(false);
    lblDapAn[i].SetVisible(false);
    lblMu[i - 1].SetVisible(false);
    lblMuDA[i - 1].SetVisible(false);
  }
  const ComparedQuantities q = ComparedFromRecord();
  if (q.size < 1 || q.size > 3) return;
  const ComparisonLine line = BuildComparisonLine(q);
  expected_ = ExpectedSign(q);
  PicDapAn.SetTag(std::to_string(expected_));
  SetExpected(0, SignText(expected_));
  const bool area = q.kind == 2 || q.kind == 3;
  // Exponents stand to the right of their labels, so kinds 2 and 3 double the gap. With the box at
  // 4160, label 2 ends at 4160 - 100 - 200 = 3860 and its exponent starts at 3870, clear of the
  // box.
  const int g = area ? 200 : 100;
  auto& L = lblvaluenew;
  // Captions come before positions, because the placing below reads label widths and right edges.
  for (int i = 1; i <= 4; ++i) {
    L[i].SetCaption(line.labels[static_cast<size_t>(i)]);
    L[i].SetTop(kLineTop);
  }
  // Labels are placed outwards from the box: 2 before 1 and 3 before 4, since each outer label is
  // measured from its inner neighbour.
  L[2].SetLeft(TxtKetQua.Left() - 100 - g - L[2].Width());
  L[1].SetLeft(L[2].Left() - g - L[1].Width());
  L[3].SetLeft(TxtKetQua.Right() + g + 100);
  L[4].SetLeft(L[3].Right() + g);
  const std::string exponent = ExponentOf(q.kind);
  for (int i = 1; i <= 4; ++i) {
    // An empty text hides its label, and with it the exponent, even if the exponent flag is set.
    const bool shown = !line.labels[static_cast<size_t>(i)].empty();
    L[i].SetVisible(shown);
    lblMu[i - 1].SetCaption(exponent);
    lblMu[i - 1].Move(L[i].Right() + 10, kLineTop - 60);
    lblMu[i - 1].SetVisible(shown && line.exponent[static_cast<size_t>(i)]);
    // The worked answer lines up under the problem.
    lblDapAn[i].SetCaption(L[i].Caption());
    // PicDapAn starts at the board's left edge, so the same Left values line up in both. The tops
    // 120 and 60 keep the exponent 60 above its label, as on the problem's line.
    lblDapAn[i].Move(L[i].Left(), 120);
    lblDapAn[i].SetVisible(shown);
    lblMuDA[i - 1].SetCaption(exponent);
    lblMuDA[i - 1].Move(lblMu[i - 1].Left(), 60);
    lblMuDA[i - 1].SetVisible(lblMu[i - 1].Visible());
  }
  lblDauDA.SetCaption(SignText(expected_));
  // Centres the sign under the box: a sign 200 wide gets 4160 + (560 - 200) / 2 = 4340.
  lblDauDA.Move(TxtKetQua.Left() + (TxtKetQua.Width() - lblDauDA.Width()) / 2, 120);
}

void frmSoSanhDL::ClearScreen() {
  ExerciseForm::ClearScreen();
  PicDapAn.SetVisible(false);
  PicKQ.SetVisible(false);
}

// The box number is ignored because there is one box; the typed text must equal the sign exactly.
bool frmSoSanhDL::IsRight(int, const std::string& typed) const { return typed == SignText(expected_); }

void frmSoSanhDL::ShowSolution() {
  PicKQ.SetVisible(true);
  PicDapAn.SetVisible(true);
}

void frmSoSanhDL::RevealHint() {
  TxtKetQua.SetForeColor(kLightBlueText);
  // The text goes in before the caret is moved, so that the caret ends up behind the sign.
  TxtKetQua.SetText(SignText(expected_));
  TxtKetQua.SetFocus();
  CaretToEnd(TxtKetQua);
}

}  // namespace ard
