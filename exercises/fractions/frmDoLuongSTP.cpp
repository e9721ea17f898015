#include "exercises/fractions/frmDoLuongSTP.h"

#include <algorithm>
#include <initializer_list>

#include "exercises/fractions/DecimalLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "problems/NewProblem.h"
#include "problems/draw/Draw.h"
#include "problems/units/Units.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

using namespace decimals;

namespace {

constexpr uint32_t kBoxText = 12640511;  // &HC0E0FF
constexpr uint32_t kWrongGrey = 12632256;  // &HC0C0C0
constexpr int kBoardWidth = 9000, kRowTop = 1300, kSolutionTop = 150, kExponent = 165;
constexpr int kCharWidth = 220;  // the box is this wide per character of the answer

// The design: the board; on it the row of the problem (its numbers, exponents, "=" and the box,
// placed when drawn), the solution's strip with its own row under it, and the pad below.
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, 480, 1320, kBoardWidth, 4440, Look::DarkBoard},
    {"lblDe", Indices(0, 2), 0, 0, kKeep, kKeep, Look::Label, 26, kWhiteText},
    {"lblmu", Indices(0, 2), 0, 0, kKeep, kKeep, Look::Label, 14, kWhiteText},
    {"lblDA", Indices(0, 2), 0, 0, kKeep, kKeep, Look::Label, 26, kSolutionGreen},
    {"lblmuDA", Indices(0, 2), 0, 0, kKeep, kKeep, Look::Label, 14, kSolutionGreen},
    {"LblBang", 0, 0, 0, kKeep, kKeep, Look::Label, 26, kWhiteText},
    {"LblBang", 1, 0, 0, kKeep, kKeep, Look::Label, 26, kSolutionGreen},
    {"txtKetQua", -1, 0, kRowTop - 40, 660, 660, Look::DarkBox, 26, kBoxText},
    {"PicKQ", -1, 0, 2350, kBoardWidth, 900},
    // Under the solution's strip, two rows of keys a finger high (the board is deep enough for them).
    {"swfdayso", -1, 2760, 3300, 3480, 1020},
};

std::string Unit(int16_t kind, int16_t index) {
  std::string full;
  return UnitName(kind, index, full, 0);
}

}  // namespace

frmDoLuongSTP::frmDoLuongSTP()
    : ExerciseForm(std::string(kWindowName),
                   {.background = 0, .padMovie = "mangsophay.swf", .wrongColor = kWrongGrey}) {
  for (int i = 0; i < 3; ++i) {
    lblDe.Add(i);
    lblmu.Add(i);
    lblDA.Add(i);
    lblmuDA.Add(i);
  }
  LblBang.Add(0);
  LblBang.Add(1, &PicKQ);
  swfdayso.SetContainer(&picTable);
  LayOut(kLayout);
  LblBang[0].SetCaption(" = ");
  LblBang[1].SetCaption(" = ");
  PicKQ.SetBorderStyle(0);
  PicKQ.SetBackColor(movie::Rgb(0x14, 0x2A, 0x45));
  // Typing stops at the check (the pad hides) until Reset or the next problem.
  DeclareAnswerBox(txtKetQua, BoxKind::Decimal(KeyWait::AfterCheck), kBoxText);
}

void frmDoLuongSTP::FDoluongSTP(int16_t kind, int16_t larger, int16_t& smaller, int32_t& largerValue,
                                int32_t& smallerValue) {
  DrawMeasure(kind, larger, smaller, largerValue, smallerValue);
}

void frmDoLuongSTP::MakeProblem() {
  if (!gDispatch.CurrentSubCode.empty())
    NewProblem(gDispatch.CurrentSubCode);
  else
    gProblem.ProblemVariant = draw::Draw16(1, 4);
  gProblem.UnitLevel = DrawLargerUnit(gProblem.ProblemVariant);
  FDoluongSTP(gProblem.ProblemVariant, gProblem.UnitLevel, gProblem.QuestionKind, gProblem.Amount1Major,
              gProblem.Amount1Minor);
}

// The teacher picks the kind and perhaps the larger unit; the rest is drawn afresh.
bool frmDoLuongSTP::TakeTeacherProblem() {
  FDoluongSTP(gProblem.ProblemVariant, gProblem.UnitLevel, gProblem.QuestionKind, gProblem.Amount1Major,
              gProblem.Amount1Minor);
  return true;
}

void frmDoLuongSTP::DrawProblem() {
  measure_ = {gProblem.ProblemVariant, gProblem.UnitLevel, gProblem.QuestionKind, gProblem.Amount1Major,
              gProblem.Amount1Minor};
  const std::string expected = measure_.Expected();
  const std::string u1 = Unit(measure_.kind, measure_.larger), u2 = Unit(measure_.kind, measure_.smaller);
  SetExpected(0, expected);
  txtKetQua.SetText("");
  txtKetQua.SetForeColor(kBoxText);
  txtKetQua.SetMaxLength(static_cast<int>(expected.size()));
  const std::string exponent = measure_.Exponent();
  const bool exponents = !exponent.empty();
  for (int i = 0; i < 3; ++i) {
    lblmu[i].SetCaption(exponent);
    lblmu[i].SetVisible(exponents);
    lblmuDA[i].SetCaption(exponent);
  }
  const int extra = exponents ? 3 * kExponent : 0;
  // The rows in the board's face; a row of long numbers and units that would pass the board's
  // edges takes a smaller one.
  int total = 0;
  for (double size : {26.0, 24.0, 22.0, 20.0, 18.0}) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblDe[0], &lblDe[1], &lblDe[2], &lblDA[0], &lblDA[1],
                                                             &lblDA[2], &LblBang[0], &LblBang[1], &txtKetQua})
      c->SetFontSize(size);
    // Room for the answer, so that the solution row under it fits as well.
    lblDA[2].SetCaption(expected);
    txtKetQua.SetWidth(std::max({660, static_cast<int>(expected.size()) * kCharWidth, lblDA[2].Width() + 160}));
    lblDe[0].SetCaption(std::to_string(measure_.largerValue) + " " + u1);
    lblDe[1].SetCaption(std::to_string(measure_.smallerValue) + " " + u2);
    lblDe[2].SetCaption(u1);
    lblDA[0].SetCaption(lblDe[0].Caption());
    lblDA[1].SetCaption(lblDe[1].Caption());
    lblDA[2].SetCaption(expected + " " + u1);
    total = lblDe[0].Width() + lblDe[1].Width() + lblDe[2].Width() + txtKetQua.Width() + LblBang[0].Width() + extra + 250;
    if (total <= kBoardWidth - 600) break;
  }
  // The row centred on the board; each exponent after its unit.
  int x = 250 + (kBoardWidth - 300 - total) / 2;
  auto place = [&](ui::Control& c, int top) {
    c.Move(x, top);
    x += c.Width();
  };
  place(lblDe[0], kRowTop);
  if (exponents) place(lblmu[0], kRowTop - 60);
  x += 200;
  place(lblDe[1], kRowTop);
  if (exponents) place(lblmu[1], kRowTop - 60);
  place(LblBang[0], kRowTop);
  place(txtKetQua, kRowTop - 40);
  x += 50;
  place(lblDe[2], kRowTop);
  if (exponents) place(lblmu[2], kRowTop - 60);
  // The solution row under the same lefts.
  for (int i = 0; i < 2; ++i) {
    lblDA[i].Move(lblDe[i].Left(), kSolutionTop);
    lblmuDA[i].Move(lblmu[i].Left(), kSolutionTop - 60);
  }
  LblBang[1].Move(LblBang[0].Left(), kSolutionTop);
  lblDA[2].Move(txtKetQua.Left(), kSolutionTop);
  lblmuDA[2].Move(lblDA[2].Right(), kSolutionTop - 60);
  ShowSolutionRow(false);
}

void frmDoLuongSTP::ShowSolutionRow(bool shown) {
  PicKQ.SetVisible(shown);
  LblBang[1].SetVisible(shown);
  for (int i = 0; i < 3; ++i) {
    lblDA[i].SetVisible(shown);
    lblmuDA[i].SetVisible(shown && !measure_.Exponent().empty());
  }
}

void frmDoLuongSTP::ClearScreen() {
  ExerciseForm::ClearScreen();
  txtKetQua.SetForeColor(kBoxText);
  ShowSolutionRow(false);
}

bool frmDoLuongSTP::IsRight(int, const std::string& typed) const {
  return !ExpectedAnswers.empty() && text::Trim(typed) == ExpectedAnswers[0];
}

void frmDoLuongSTP::ShowSolution() { ShowSolutionRow(true); }

void frmDoLuongSTP::RevealHint() {
  txtKetQua.SetForeColor(kLightYellowText);
  txtKetQua.SetText(ExpectedAnswers.empty() ? "" : ExpectedAnswers[0]);
  txtKetQua.SetFocus();
  CaretToEnd(txtKetQua);
}


}  // namespace ard
