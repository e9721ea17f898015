/*
 * Builds and runs the written-calculation board for quantities in two units: addition and
 * subtraction, multiplication, or division, with measurement units or, when time_ is set, time
 * units. DrawProblem computes the current problem into calc_ or div_, lays out the matching panel
 * and stores the expected answers, in the Tag of column and answer-line boxes and in div_ for
 * division digits. Key, mouse, pad and hint handlers then share CurrentBox, EntryState and the
 * four division indices to know which box receives input. CompareAnswers, ShowSolution and
 * ClearScreen read or reset what the last draw left, so a problem must be drawn before any of them
 * runs.
 */
#include "exercises/units/QuantityColumnScreen.h"

#include <algorithm>

#include "exercises/units/QuantityLine.h"
#include "exercises/units/UnitsLook.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "problems/units/Units.h"
#include "shell/frame/ScreenLook.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"
#include "worksheets/WorksheetLook.h"

namespace ard::units {
namespace {

constexpr int kChar = 210;  // one digit of the worksheet's face, and one character of a box
constexpr int kRow = 465;   // one written line
constexpr uint32_t kWrongColumn = 0xFF80FF;  // &HFF80FF
constexpr uint32_t kWrongCell = 0x8080FF;    // &H8080FF
constexpr uint32_t kWhite = 0xFFFFFF;

// The font is a function-local static, built on the first call and shared afterwards, so the
// returned reference stays valid for the controls that are styled later.
const ui::FontSpec& SheetFont() {
  static const ui::FontSpec font = arith::DigitFont(kDigitFace, 21);
  return font;
}

// Auto-sizing matters to the whole layout: the drawing methods read Width() and Right() of these
// labels straight after setting a caption and place the neighbours from them.
void Style(ui::Label& l, uint32_t colour = kWhite) {
  l.SetBackStyle(0);
  l.SetForeColor(colour);
  l.SetFont(SheetFont());
  l.SetAutoSize(true);
}
// The exponent marks are small beside their unit, yet a pupil reads them: 14 pixels high at the
// default window.
void StyleMark(ui::Label& l) {
  StyleLabel(l, 10.5, kWhite);
  l.SetVisible(false);
}
void StyleBar(ui::PictureBox& p) {
  p.SetBorderStyle(0);
  p.SetBackColor(kWhite);
  p.SetTabStop(false);
}
void StyleCell(ui::TextBox& t) {
  t.SetBorderStyle(0);
  t.SetBackColor(movie::Rgb(0x10, 0x22, 0x3B));
  t.SetForeColor(kEntryText);
  t.SetFont(SheetFont());
  t.SetAlignment(ui::kAlignCenter);
}
// Adapts StyleCell to the look signature of the layout table. The reference cast throws
// std::bad_cast if a row with this look names a control that is not a text box.
void CellLook(ui::Control& c, const LayoutRow&) { StyleCell(dynamic_cast<ui::TextBox&>(c)); }
void StylePanel(ui::PictureBox& p) {
  p.SetBorderStyle(0);
  p.SetBackColor(movie::palette::kNight);
}
// Sets a caption and returns the label's width.
int Put(ui::Label& l, const std::string& text, int left, int top) {
  // The caption goes in before the width is read, because an auto-sized label is only as wide as
  // its present text.
  l.SetCaption(text);
  l.Move(left, top);
  return l.Width();
}
// Right-aligns a control by its present width: with right = 1000 and a width of 420 the left edge
// becomes 580. Call it after the caption or box width is set, or numbers of different lengths will
// not line up on their units digit.
void EndAt(ui::Control& c, int right) { c.SetLeft(right - c.Width()); }
std::string Num(int64_t v) { return std::to_string(v); }

// The design: the dark board, the first cell of each of the division's digit rows (copied and
// placed when a problem is drawn) and the pad on the board; the panels, their numbers, units and
// boxes are placed when a problem is drawn.
constexpr LayoutRow kLayout[] = {
    {"pic", -1, 300, 1150, 9060, 6200, Look::DarkBoard},
    {"txtChia", 0, 0, 0, kChar, kRow - 30, CellLook},
    {"txtChia1", 0, 0, 0, kChar, kRow - 30, CellLook},
    {"txtKetQua", 0, 0, 0, kChar, kRow - 30, CellLook},
    {"txtKetQua1", 0, 0, 0, kChar, kRow - 30, CellLook},
    {"swfdayso", -1, 5340, 4820, 3600, 1260},
};

}  // namespace

// Creates every array element in the container it will live in, lays out the fixed controls, then
// attaches the handlers. Positions that depend on the numbers are left to DrawProblem. The
// elements must exist before the code below indexes them or hangs handlers on them.
QuantityColumnScreen::QuantityColumnScreen(std::string name, bool timeScreen)
    : ExerciseForm(std::move(name), UnitsConfig(timeScreen ? 3 : 0, "mangso.swf", kWrongColumn)), time_(timeScreen) {
  for (int i = 0; i < 5; ++i) {
    ui::Label& l = lblCH.Add(i);
    StyleLabel(l, time_ ? 13 : 16, kWhite);
  }
  // The time question is one story in lblCH[0], so that label gets a fixed width and wraps; the
  // measurement question is spread over the five auto-sized labels instead.
  if (time_) {
    lblCH[0].SetAutoSize(false);
    lblCH[0].SetWordWrap(true);
    lblCH[0].Move(240, 120, 8580, 1300);
  }
  for (int i = 0; i < 3; ++i) StylePanel(picOP.Add(i));
  for (int i = 0; i < 2; ++i) StylePanel(picTL.Add(i));
  for (int i = 0; i < 2; ++i) {
    StyleLabel(lblDA.Add(i), 16, movie::palette::kGreen);
    lblDA[i].SetVisible(false);
  }
  ui::PictureBox* add = &picOP[0];
  ui::PictureBox* mul = &picOP[1];
  ui::PictureBox* div = &picOP[2];
  // A column panel: its numbers, unit labels (the last of each unit on the answer line), the four
  // boxes (2 and 3 on the answer line), the corrections, the sign and the bar.
  auto columnPanel = [this](ui::PictureBox* panel, ui::PictureBox* line, ui::ControlArray<ui::Label>& numbers, int count,
                            ui::ControlArray<ui::Label>& units, ui::ControlArray<ui::TextBox>& boxes,
                            ui::ControlArray<ui::Label>& corrections, ui::Label& sign, const char* signText,
                            ui::PictureBox& bar) {
    for (int i = 0; i < count; ++i) Style(numbers.Add(i, panel));
    // Four numbers go with four labels per unit, three numbers with three. With 4 the larger unit
    // has indices 0-3 and the smaller 4-7, and 3 and 7 stand on the answer line; with 3 the groups
    // are 0-2 and 3-5, and 2 and 5 stand there. The drawing methods rely on these numbers.
    const int perUnit = count == 4 ? 4 : 3;
    for (int i = 0; i < 2 * perUnit; ++i) Style(units.Add(i, i % perUnit == perUnit - 1 ? line : panel));
    for (int i = 0; i < 4; ++i) StyleCell(boxes.Add(i, i >= 2 ? line : panel));
    for (int i = 0; i < 2; ++i) {
      Style(corrections.Add(i, panel), movie::palette::kGreen);
      corrections[i].SetVisible(false);
    }
    sign.SetContainer(panel);
    Style(sign);
    sign.SetCaption(signText);
    bar.SetContainer(panel);
    StyleBar(bar);
  };
  columnPanel(add, &picTL[0], lblSo, 4, lblChu, txtValue, lblValue, lblPT, "+", lblGach);
  columnPanel(mul, &picTL[1], lblSo1, 3, lblChu1, txtValue1, LblValue1, lblPT1, "x", lblGach1);
  picPT.SetContainer(add);
  StyleBar(picPT);
  for (ui::Label* l : {&lblTH1, &lblTH2, &lblTH3, &lblTH4}) {
    l->SetContainer(div);
    Style(*l);
  }
  for (int i = 0; i < 10; ++i) Style(lblText.Add(i, div));
  for (int i = 0; i < 2; ++i) StyleBar(PicNgang.Add(i, div));
  StyleBar(PicDoc.Add(0, div));
  for (ui::ControlArray<ui::TextBox>* a : {&txtChia, &txtChia1, &txtKetQua, &txtKetQua1}) {
    // Only element 0 of each digit row is made here; DrawDivision loads the others from index 1
    // up. One character per box is what lets the key handlers replace the text rather than insert
    // into it.
    a->Add(0, div).SetMaxLength(1);
  }
  // Exponent marks: 0-5 on the addition panel, 6-7 the multiplication answer line, 8-9 the
  // other answer line, 10-13 the question, 14-15 the solution, 16-19 the multiplication panel,
  // 20-25 the division panel.
  for (int i = 0; i < 26; ++i) {
    ui::Container* in = i <= 5 ? add : i <= 7 ? &picTL[1] : i <= 9 ? &picTL[0] : i <= 15 ? &pic : i <= 19 ? mul : div;
    StyleMark(lblMu.Add(i, in));
  }
  if (time_) {
    for (int i = 0; i < 4; ++i) {
      for (auto* shapes : {&ShapeValue, &ShapeValue1}) {
        // Each frame shares the container of the box with its index, because FrameBox copies the
        // box's coordinates unchanged.
        ui::Shape& s = shapes->Add(i, shapes == &ShapeValue ? (i >= 2 ? &picTL[0] : add) : (i >= 2 ? &picTL[1] : mul));
        s.SetBorderColor(movie::palette::kYellow);
        s.SetVisible(false);
      }
    }
    for (int i = 0; i < 2; ++i) {
      Style(lblDAPicOP.Add(i, i == 0 ? add : mul), movie::palette::kGreen);
      lblDAPicOP[i].SetVisible(false);
    }
  }
  swfdayso.SetContainer(&pic);
  LayOut(kLayout);

  // The column boxes; the answer line of the division types through its own handler.
  txtValue.On(&ui::TextBox::KeyPress, [this](int i, int& k) { AnswerLine_KeyPress(i, k); });
  for (auto* boxes : {&txtValue, &txtValue1}) {
    boxes->On(&ui::TextBox::KeyDown, [this, boxes](int i, int& k, int) { Column_KeyDown(*boxes, i, k); });
    // A click makes the box current, so that the next hint or pad key goes to the box the pupil
    // chose and not to the one filled last.
    boxes->On(&ui::TextBox::MouseUp, [this](int i, int, int, float, float) { CurrentBox = i; });
  }
  // In a division, boxes 2 and 3 belong to the answer line, and focus reaching them by any route
  // must update EntryState; otherwise CurrentDivisionBox would still send pad digits to a digit
  // box.
  txtValue.On(&ui::TextBox::GotFocus, [this](int i) {
    if (Op() == 3 && i >= 2) EntryState = i == 2 ? 5 : 6;
  });
  // The division boxes.
  const std::pair<ui::ControlArray<ui::TextBox>*, DivFamily> families[] = {
      {&txtChia, DivFamily::Work1}, {&txtChia1, DivFamily::Work2}, {&txtKetQua, DivFamily::Quot1}, {&txtKetQua1, DivFamily::Quot2}};
  for (const auto& [array, family] : families) {
    // The family is copied to a plain variable because a structured binding cannot be captured by
    // a lambda before C++20. The handlers capture it by value, as they outlive this loop.
    const DivFamily f = family;
    array->On(&ui::TextBox::KeyPress, [this, f](int i, int& k) { Div_KeyPress({f, i}, k); });
    array->On(&ui::TextBox::KeyDown, [this, f](int i, int& k, int) { Div_KeyDown({f, i}, k); });
    array->On(&ui::TextBox::MouseUp, [this, f](int i, int, int, float, float) { MakeCurrent({f, i}); });
  }
  // A click on the bare panel puts the input back at the start of the calculation: the first
  // quotient digit for panel 2, column box 0 for the other two.
  for (int i = 0; i < 3; ++i)
    picOP[i].MouseUp = [this, i](int, int, int, float, float) {
      if (i == 2) {
        CurrentQuotientBox = 0;
        EntryState = 3;
        FocusDivision({DivFamily::Quot1, 0});
      } else {
        CurrentBox = 0;
        FocusColumnBox(i == 1 ? txtValue1 : txtValue, 0, false);
      }
    };
  AnswerForeColor = kEntryText;
}

// The time screen asks for its dialog with the fixed mode 4, while the measurement screen passes
// the operation of the current problem, so the result depends on gProblem at the moment of the
// call.
TeacherDialog QuantityColumnScreen::TeacherDataDialog() const {
  if (time_) return TeacherDialog::ByMode("frmInputTQTimer", 4).KeepingSubCode();
  return TeacherDialog::ByMode("frmInputTinhtoanDL", gProblem.Operation).KeepingSubCode();
}

// A dialog that was not taken leaves focus and current box as they were.
void QuantityColumnScreen::TeacherDialogDone(bool taken) {
  if (taken) Form_Activate();
}

// Chooses the sub-code first and draws the problem last, since NewProblem is called with the
// sub-code that stands at that moment. The first measurement problem keeps the sub-code it was
// opened with; the random choice starts with the second.
void QuantityColumnScreen::MakeProblem() {
  if (!time_) {
    if (!firstProblem_) {
      // Three activities draw one of two sub-codes afresh for every problem.
      static const char* const kPairs[][3] = {
          {"FTU4203", "FTU4201", "FTU4202"}, {"M4103", "FTU4103", "FTU4104"}, {"FTU5203", "FTU5201", "FTU5202"}};
      // Column 0 is the activity, columns 1 and 2 its two sub-codes. With CurrentAction "M4103" a
      // draw of 1 gives "FTU4103" and a draw of 2 gives "FTU4104"; an activity that is not in the
      // table keeps its sub-code.
      for (const auto& p : kPairs)
        if (gDispatch.CurrentAction == p[0]) gDispatch.CurrentSubCode = RandomNumber(1, 2) == 1 ? p[1] : p[2];
    }
    gProblem.AltUnitNames = 0;
  }
  firstProblem_ = false;
  NewProblem(gDispatch.CurrentSubCode);
}

// Fills in the larger unit's name, the name of the unit one level below it, and the factor between
// them. UnitLevel - 1 is read in both branches, so the level must have a unit below it. The factor
// is looked up by the lower level for time, but by the kind of quantity for measurement.
void QuantityColumnScreen::Units(std::string& U, std::string& u, int64_t& f) const {
  if (time_) {
    U = TimeUnitName(gProblem.UnitLevel);
    u = TimeUnitName(static_cast<int16_t>(gProblem.UnitLevel - 1));
    f = TimeUnitFactor(static_cast<int16_t>(gProblem.UnitLevel - 1));
  } else {
    std::string full;
    U = UnitName(gProblem.ProblemVariant, gProblem.UnitLevel, full, gProblem.AltUnitNames);
    u = UnitName(gProblem.ProblemVariant, static_cast<int16_t>(gProblem.UnitLevel - 1), full, gProblem.AltUnitNames);
    f = UnitStep(gProblem.ProblemVariant);
  }
}

// An exponent mark `gap` twips after a label, raised; shown only for area and volume under
// their own unit names.
void QuantityColumnScreen::PlaceMark(int mark, const ui::Control& after, int gap, int raise, bool show) {
  // The mark is placed from the label's present edge and shown only if that label is visible, so
  // call this after the label has its caption, position and visibility. Both must share a
  // container, as the coordinates are used as they are. Asking for a mark on a hidden label is
  // harmless: it stays hidden.
  ui::Label& m = lblMu[mark];
  const int16_t kind = gProblem.ProblemVariant;
  const bool marks = !time_ && gProblem.AltUnitNames == 0 && (kind == 2 || kind == 3);
  m.SetCaption(ExponentOf(kind));
  m.Move(after.Right() + gap, after.Top() - raise);
  m.SetVisible(marks && show && after.Visible());
}

// The answer line beside the column panel at the height of its result row, or under the panel
// when the board has no room beside it.
void QuantityColumnScreen::PlaceAnswerLine(ui::PictureBox& line, const ui::PictureBox& panel, int resultTop, int width) {
  const int beside = panel.Right() + 300;
  if (beside + width <= pic.Width() - 120)
    line.Move(beside, panel.Top() + resultTop - 60, width, kRow + 120);
  else
    line.Move(panel.Left(), panel.Top() + panel.Height(), width, kRow + 120);
}

// Stores the expected number as text in the Tag, which CompareAnswers, ShowSolution and the hint
// read later, and sizes the box from it. For 1250 the Tag is "1250", the box takes 4 characters
// and is 840 twips wide; 0 still gives a box of one digit. The width therefore shows the pupil how
// many digits are wanted.
void QuantityColumnScreen::SetColumnBox(ui::TextBox& box, int64_t expected) {
  const std::string tag = Num(expected);
  box.SetTag(tag);
  box.SetMaxLength(static_cast<int>(tag.size()));
  box.SetWidth(static_cast<int>(tag.size()) * kChar);
  box.SetHeight(kRow - 30);
  box.SetText("");
  box.SetForeColor(kEntryText);
}

// Writes the question line and places its exponent marks. For addition and subtraction it reads
// calc_.swapped, so DrawProblem has to compute the columns before calling it; the other operations
// do not consult that flag.
void QuantityColumnScreen::DrawQuestion(const std::string& U, const std::string& u) {
  const int op = Op();
  const ProblemRecord& p = gProblem;
  if (time_) {
    const std::string story = FillStory(TimeOperationStory(p.UnitLevel, op, p.ProblemSize), p.Amount1Major,
                                        p.Amount1Minor, p.Amount2Major, p.Amount2Minor, p.ProblemOption, op);
    ui::Label& question = lblCH[0];
    question.SetCaption(story);
    // A long story takes as many lines as it needs; the panels start under it.
    const int lines = static_cast<int>(ui::WrapText(question.Font(), story, question.Width()).size());
    // The label keeps at least 1300 twips and grows with the wrapped line count. DrawProblem reads
    // this height afterwards to place the panels, so it must be final here.
    question.SetHeight(std::max(1300, lines * ui::TextHeightTwips(question.Font())));
    for (int i = 1; i < 5; ++i) lblCH[i].SetVisible(false);
    return;
  }
  const bool addSub = op == 0 || op == 1;
  // When the column calculation exchanged the two amounts, the question exchanges them as well, so
  // that its first amount is the one in the upper row of the panel.
  const int64_t a1 = addSub && calc_.swapped ? p.Amount2Major : p.Amount1Major;
  const int64_t b1 = addSub && calc_.swapped ? p.Amount2Minor : p.Amount1Minor;
  const int64_t a2 = addSub && calc_.swapped ? p.Amount1Major : p.Amount2Major;
  const int64_t b2 = addSub && calc_.swapped ? p.Amount1Minor : p.Amount2Minor;
  static const char* const kOps[] = {" + ", " - ", " x ", " : "};
  int x = 300;
  const int top = 200;
  // x carries the left edge of the next part. A first label 900 wide with a gap of 200 moves it
  // from 300 to 1400. When the smaller part is 0 its label is hidden and x stays, so the sign
  // closes up to the larger part.
  x += Put(lblCH[0], Num(a1) + " " + U, x, top) + gap_;
  lblCH[1].SetVisible(b1 >= 1);
  if (b1 >= 1) x += Put(lblCH[1], Num(b1) + " " + u, x, top) + gap_;
  // An operation outside 0 to 3 takes the division sign, which keeps the index inside the table
  // and agrees with DrawProblem, where whatever is not 0, 1 or 2 is drawn as a division.
  x += Put(lblCH[2], kOps[op >= 0 && op <= 3 ? op : 3], x, top) + 80;
  Put(lblCH[3], addSub ? Num(a2) + " " + U : Num(p.ProblemOption), x, top);
  lblCH[4].SetVisible(addSub && b2 >= 1);
  if (addSub && b2 >= 1) Put(lblCH[4], Num(b2) + " " + u, lblCH[3].Right() + gap_, top);
  for (int i = 0; i < 4; ++i) lblCH[i].SetVisible(i != 1 || b1 >= 1);
  // The marks come last because PlaceMark reads the positions and visibility set just above.
  PlaceMark(10, lblCH[0], 3, 60, true);
  PlaceMark(11, lblCH[1], 3, 60, b1 >= 1);
  PlaceMark(12, lblCH[3], 3, 60, addSub);
  PlaceMark(13, lblCH[4], 3, 60, addSub && b2 >= 1);
}

// Redraws the whole board for gProblem. The order counts: hide what the last problem showed,
// compute the columns, write the question, place the panels under it, then draw the one panel in
// use. The input state is reset at the end to the first box.
void QuantityColumnScreen::DrawProblem() {
  gProblemOp_ = gProblem.Operation;
  const int op = Op();
  std::string U, u;
  int64_t f = 0;
  Units(U, u, f);
  const int16_t kind = gProblem.ProblemVariant;
  // Area and volume get a wider gap because their unit names may carry an exponent mark that needs
  // room before the next number.
  gap_ = !time_ && (kind == 2 || kind == 3) ? 300 : 200;
  for (ui::Label& l : lblDA) {
    l.SetVisible(false);
    l.SetCaption("");
  }
  // The solution and its marks stand on the board unless the division puts them on its panel.
  for (ui::Label* l : {&lblDA[0], &lblDA[1], &lblMu[14], &lblMu[15]}) l->SetContainer(&pic);
  for (ui::Label& l : lblMu) l.SetVisible(false);
  for (ui::Label* l : {&lblValue[0], &lblValue[1], &LblValue1[0], &LblValue1[1]}) l->SetVisible(false);
  for (ui::Label& l : lblDAPicOP) l.SetVisible(false);
  for (ui::Shape& s : ShapeValue) s.SetVisible(false);
  for (ui::Shape& s : ShapeValue1) s.SetVisible(false);
  picOP[0].SetVisible(op == 0 || op == 1);
  picOP[1].SetVisible(op == 2);
  picOP[2].SetVisible(op != 0 && op != 1 && op != 2);
  picTL[0].SetVisible(op != 2);
  picTL[1].SetVisible(op == 2);
  // With no division held, MoveAfterFill, Div_KeyDown and FillDivisionBox do nothing, so a column
  // problem cannot act on the previous division. DrawDivision fills it again.
  div_.reset();
  if (op == 0 || op == 1) {
    calc_ = AddSubtractColumns(op == 1, gProblem.Amount1Major, gProblem.Amount1Minor, gProblem.Amount2Major,
                               gProblem.Amount2Minor, f);
  } else if (op == 2) {
    calc_ = MultiplyColumns(gProblem.Amount1Major, gProblem.Amount1Minor, gProblem.ProblemOption, f);
  }
  DrawQuestion(U, u);
  int panelTop = 900;
  // The story's height is known only after DrawQuestion. With the label at 120 and 1300 high the
  // panels start at 1620.
  if (time_) panelTop = lblCH[0].Top() + std::max(lblCH[0].Height(), 600) + 200;
  // The three panels share one position, as only the one for the current operation is visible.
  for (ui::PictureBox& p : picOP) p.Move(240, panelTop);
  if (op == 0 || op == 1)
    DrawAddSubtract(U, u);
  else if (op == 2)
    DrawMultiply(U, u);
  else
    DrawDivision(U, u);
  // The column results are written from their units digit leftwards, the answer line left to
  // right; a full box hands the input on.
  const BoxKind digits = BoxKind::Digits(0, KeyWait::AfterCheck).KeyKeepsSelection().FullBoxKeyColours();
  const BoxKind result = digits.Walking().TypedFromTheRight();
  const BoxKind answer = digits.WalkingToEnd();
  // The kinds pair by position with the four AnswerBoxes of a column problem: two column results,
  // then two answer-line boxes. A division has none, since its digits go through the handlers
  // attached in the constructor.
  if (op == 0 || op == 1 || op == 2)
    AnswerKinds = {result, result, answer, answer};
  else
    AnswerKinds.clear();
  CurrentBox = 0;
  EntryState = 3;
  CurrentCell = CurrentCell2 = CurrentQuotientBox = CurrentQuotientBox2 = 0;
}

// Sets all captions and box widths first, then works from the smaller unit's left edge back
// towards the left, so that each column is as wide as its widest number and both columns end on
// their units digit.
void QuantityColumnScreen::DrawAddSubtract(const std::string& U, const std::string& u) {
  const ColumnCalc& c = calc_;
  const bool subtract = Op() == 1;
  const int g = gap_, numGap = time_ ? 100 : 50;
  // Subtraction draws its sign as a small bar, addition as the label "+"; the label's width is
  // still used as room for the sign in both cases.
  picPT.SetVisible(subtract);
  lblPT.SetVisible(!subtract);
  for (int i = 0; i < 4; ++i) lblChu[i].SetCaption(U);
  for (int i = 4; i < 8; ++i) lblChu[i].SetCaption(u);
  lblSo[0].SetCaption(Num(c.row1Major));
  lblSo[2].SetCaption(Num(c.row1Minor));
  lblSo[1].SetCaption(Num(c.secondMajor));
  lblSo[3].SetCaption(Num(c.secondMinor));
  SetColumnBox(txtValue[0], c.A);
  SetColumnBox(txtValue[1], c.B);
  SetColumnBox(txtValue[2], c.C);
  SetColumnBox(txtValue[3], c.G);
  // With kRow = 465 the rows stand at 100 and 625, the bar at 1110 and the result at 1495.
  const int tops[] = {100, 100 + kRow + 60, 0, 100 + 3 * kRow};
  const int barTop = tops[1] + kRow + 20;
  // The smaller-unit column stands right of the widest of its numbers.
  const int w = std::max({lblSo[2].Width(), lblSo[3].Width(), txtValue[1].Width()});
  const int wMajor = std::max({lblSo[0].Width(), lblSo[1].Width(), txtValue[0].Width()});
  const int signRoom = lblPT.Width() + 200;
  // Sums the widths from the left. With sign room 400, gap 200, larger numbers 630, number gap 50,
  // unit 300 and smaller numbers 420, uLeft is 2250. The larger unit then stands at 1280 and its
  // numbers run from 600 to 1230, just clear of the sign.
  const int uLeft = signRoom + g + wMajor + numGap + lblChu[0].Width() + g + w + numGap;
  const int rows[] = {tops[0], tops[1], tops[3]};
  for (int r = 0; r < 3; ++r) {
    lblChu[4 + r].Move(uLeft, rows[r]);
    lblChu[r].Move(uLeft - g - w - numGap - lblChu[0].Width(), rows[r]);
  }
  EndAt(lblSo[2], uLeft - numGap);
  EndAt(lblSo[3], uLeft - numGap);
  lblSo[2].SetTop(tops[0]);
  lblSo[3].SetTop(tops[1]);
  txtValue[1].Move(uLeft - numGap - txtValue[1].Width(), tops[3]);
  lblSo[0].Move(lblChu[0].Left() - numGap - lblSo[0].Width(), tops[0]);
  lblSo[1].Move(lblChu[1].Left() - numGap - lblSo[1].Width(), tops[1]);
  txtValue[0].Move(lblChu[2].Left() - numGap - txtValue[0].Width(), tops[3]);
  // Measurement leaves out a smaller part that is 0, both in the rows and in the result; time
  // writes it even when it is 0. A hidden result box is also skipped when answers are judged.
  const bool minorRow1 = c.row1Minor > 0 || time_, minorRow2 = c.secondMinor > 0 || time_, minorResult = c.B != 0 || time_;
  lblSo[2].SetVisible(minorRow1);
  lblChu[4].SetVisible(minorRow1);
  lblSo[3].SetVisible(minorRow2);
  lblChu[5].SetVisible(minorRow2);
  txtValue[1].SetVisible(minorResult);
  lblChu[6].SetVisible(minorResult);
  // On this panel the larger unit has the even marks 0, 2, 4 and the smaller unit the odd marks 1,
  // 3, 5, one pair for each row.
  for (int r = 0; r < 3; ++r) PlaceMark(r * 2, lblChu[r], 10, 60, true);
  PlaceMark(1, lblChu[4], 10, 60, minorRow1);
  PlaceMark(3, lblChu[5], 10, 60, minorRow2);
  PlaceMark(5, lblChu[6], 10, 60, minorResult);
  const int left0 = std::min({lblSo[0].Left(), lblSo[1].Left(), txtValue[0].Left()});
  // The bar starts one gap left of the longest number and runs to the end of the smaller unit's
  // label; the sign is then placed from the bar.
  lblGach.Move(left0 - g, barTop, lblChu[4].Right() - left0 + g, 30);
  lblPT.Move(lblGach.Left() - lblPT.Width() - 40, tops[1] + (kRow - lblPT.Height()) / 2);
  picPT.Move(lblGach.Left() - 200, tops[1] + kRow / 2 - 15, 160, 30);
  picOP[0].SetWidth(lblChu[4].Right() + std::max(lblChu[4].Width(), 200) + 200);
  picOP[0].SetHeight(tops[3] + 2 * kRow + 100);
  // The panel must have its final size before this call, because the answer line is placed from
  // the panel's right edge and height.
  LayOutAnswer(0, U, u, tops[3]);
  AnswerBoxes = {&txtValue[0], &txtValue[1], &txtValue[2], &txtValue[3]};
}

// The answer line of the column panel `which` (0 + and -, 1 x): boxes 2 and 3 with their
// units beside the panel, the solution labels under it, the corrections of the column results
// and, on the time screen, the box frames and the column result shown after a wrong check.
void QuantityColumnScreen::LayOutAnswer(int which, const std::string& U, const std::string& u, int resultTop) {
  const ColumnCalc& c = calc_;
  ui::ControlArray<ui::TextBox>& boxes = which == 0 ? txtValue : txtValue1;
  ui::Label& majorUnit = which == 0 ? lblChu[3] : lblChu1[2];
  ui::Label& minorUnit = which == 0 ? lblChu[7] : lblChu1[5];
  const int majorMark = which == 0 ? 8 : 6, step = time_ ? 100 : 50;
  boxes[2].Move(60, 60);
  majorUnit.Move(boxes[2].Right() + step, 60);
  PlaceMark(majorMark, majorUnit, 5, 60, true);
  boxes[3].Move(majorUnit.Right() + (time_ ? 100 : gap_), 60);
  minorUnit.Move(boxes[3].Right() + step, 60);
  // A smaller part of 0 is not asked for: its box, unit and mark are hidden, and the second
  // solution label keeps the empty caption DrawProblem gave it.
  const bool minorAsked = c.G != 0;
  boxes[3].SetVisible(minorAsked);
  minorUnit.SetVisible(minorAsked);
  PlaceMark(majorMark + 1, minorUnit, 5, 60, minorAsked);
  // The time screen leaves the larger part out of the answer line when it is 0.
  const bool majorAsked = !time_ || c.C != 0;
  boxes[2].SetVisible(majorAsked);
  majorUnit.SetVisible(majorAsked);
  PlaceAnswerLine(picTL[which], picOP[which], resultTop, minorUnit.Right() + 500);
  lblDA[0].SetCaption(Num(c.C) + " " + U);
  lblDA[0].Move(picTL[which].Left() + 60, picTL[which].Top() + picTL[which].Height() + 200);
  if (minorAsked) {
    lblDA[1].SetCaption(Num(c.G) + " " + u);
    lblDA[1].Move(lblDA[0].Right() + gap_, lblDA[0].Top());
  }
  ui::ControlArray<ui::Label>& corrections = which == 0 ? lblValue : LblValue1;
  for (int i = 0; i < 2; ++i) {
    // The correction text comes from the Tag, so SetColumnBox must have run for these boxes
    // already. It stands one row below the box it corrects.
    corrections[i].SetCaption(boxes[i].Tag());
    corrections[i].Move(boxes[i].Left(), boxes[i].Top() + kRow);
  }
  // The frames and the combined correction label are created only for the time screen; indexing
  // them on the measurement screen would reach elements that do not exist.
  if (!time_) return;
  lblDAPicOP[which].SetCaption(Num(c.A) + " " + U + " " + Num(c.B) + " " + u);
  lblDAPicOP[which].Move(boxes[0].Left(), boxes[0].Top() + kRow);
  ui::ControlArray<ui::Shape>& frames = which == 0 ? ShapeValue : ShapeValue1;
  for (int i = 0; i < 4; ++i) FrameBox(frames[i], boxes[i]);
}

void QuantityColumnScreen::FrameBox(ui::Shape& frame, const ui::TextBox& box) {
  // The frame lies a little outside the box: a box at (60, 60) of 420 by 435 gets a frame at (45,
  // 50) of 444 by 459. It takes over the box's visibility, so call this after that is decided.
  frame.Move(box.Left() - 15, box.Top() - 10, box.Width() + 24, box.Height() + 24);
  frame.SetVisible(box.Visible());
}

// Lays out like the addition panel, right to left from the smaller unit, but with a single
// multiplier in the second row instead of a second amount.
void QuantityColumnScreen::DrawMultiply(const std::string& U, const std::string& u) {
  const ColumnCalc& c = calc_;
  const int g = gap_, numGap = time_ ? 100 : 50;
  for (int i = 0; i < 3; ++i) lblChu1[i].SetCaption(U);
  for (int i = 3; i < 6; ++i) lblChu1[i].SetCaption(u);
  lblSo1[0].SetCaption(Num(c.row1Major));
  lblSo1[1].SetCaption(Num(c.secondMajor));
  lblSo1[2].SetCaption(Num(c.row1Minor));
  SetColumnBox(txtValue1[0], c.A);
  SetColumnBox(txtValue1[1], c.B);
  SetColumnBox(txtValue1[2], c.C);
  SetColumnBox(txtValue1[3], c.G);
  const int tops[] = {100, 100 + kRow + 60, 100 + 3 * kRow};
  const int barTop = tops[1] + kRow + 20;
  const bool minor = c.row1Minor >= 1 || time_;
  const int t = std::max(lblSo1[2].Width(), txtValue1[1].Width());
  // The multiplier counts towards the larger column's width only when the smaller column is
  // hidden, since only then does it stand there.
  const int wMajor = std::max({lblSo1[0].Width(), txtValue1[0].Width(), minor ? 0 : lblSo1[1].Width()});
  const int uLeft = lblPT1.Width() + 200 + g + wMajor + numGap + lblChu1[0].Width() + g + t + numGap;
  lblChu1[3].Move(uLeft, tops[0]);
  lblChu1[4].Move(uLeft, tops[2]);
  lblChu1[0].Move(uLeft - g - t - numGap - lblChu1[0].Width(), tops[0]);
  lblChu1[1].Move(lblChu1[0].Left(), tops[2]);
  EndAt(lblSo1[2], uLeft - numGap);
  lblSo1[2].SetTop(tops[0]);
  txtValue1[1].Move(uLeft - numGap - txtValue1[1].Width(), tops[2]);
  lblSo1[0].Move(lblChu1[0].Left() - numGap - lblSo1[0].Width(), tops[0]);
  txtValue1[0].Move(lblChu1[1].Left() - numGap - txtValue1[0].Width(), tops[2]);
  lblSo1[1].SetTop(tops[1]);
  // The multiplier goes under the rightmost number shown: under the smaller part when there is
  // one, otherwise under the larger part.
  EndAt(lblSo1[1], minor ? uLeft - numGap : lblSo1[0].Right());
  lblSo1[2].SetVisible(minor);
  lblChu1[3].SetVisible(minor);
  const bool minorResult = c.B != 0 || time_;
  txtValue1[1].SetVisible(minorResult);
  lblChu1[4].SetVisible(minorResult);
  PlaceMark(16, lblChu1[0], 10, 60, true);
  PlaceMark(17, lblChu1[3], 10, 60, minor);
  PlaceMark(18, lblChu1[1], 10, 60, true);
  PlaceMark(19, lblChu1[4], 10, 60, minorResult);
  const int left0 = std::min({lblSo1[0].Left(), lblSo1[1].Left(), txtValue1[0].Left()});
  const int right = minor || minorResult ? lblChu1[4].Right() : lblChu1[1].Right();
  lblGach1.Move(left0 - g, barTop, right - left0 + g, 30);
  lblPT1.Move(lblGach1.Left() - lblPT1.Width() - 40, tops[1]);
  picOP[1].SetWidth(uLeft + std::max(lblChu1[4].Width(), 200) + 400);
  picOP[1].SetHeight(tops[2] + 2 * kRow + 100);
  // Called after the panel's width and height are set, as in DrawAddSubtract, because the answer
  // line is placed from them.
  LayOutAnswer(1, U, u, tops[2]);
  AnswerBoxes = {&txtValue1[0], &txtValue1[1], &txtValue1[2], &txtValue1[3]};
}

// Unloads the digit boxes of the last division from the highest index down to 1 and clears box 0,
// which stays as the model for the next ones. DrawDivision loads from index 1 again, so this must
// run before it places any box.
void QuantityColumnScreen::RemoveDivisionBoxes() {
  for (auto* a : {&txtChia, &txtChia1, &txtKetQua, &txtKetQua1}) {
    for (int i = a->UBound(); i >= 1; --i) a->Unload(i);
    (*a)[0].SetText("");
    (*a)[0].SetForeColor(kEntryText);
  }
}

// Computes the division and lays out the dividend, the working rows, the bars, the quotients and
// the answer line. Positions build on one another from left to right: dividend, second working
// column, upright bar, then divisor and quotients.
void QuantityColumnScreen::DrawDivision(const std::string& U, const std::string& u) {
  std::string U2, u2;
  int64_t f = 0;
  Units(U2, u2, f);
  const ProblemRecord& p = gProblem;
  div_.emplace(p.Amount1Major, p.Amount1Minor, p.ProblemOption, f);
  const QuantityDivision& d = *div_;
  ExactDivision = d.exact;
  // When the division is not exact the converted remainder and the second dividend are written
  // back to the problem record, so gProblem changes while it is being drawn.
  if (!d.exact) {
    gProblem.Amount2Major = static_cast<int32_t>(d.converted);
    gProblem.Amount2Minor = static_cast<int32_t>(d.dividend2);
  }
  RemoveDivisionBoxes();
  const int g = gap_;
  const int dividendTop = 60;
  auto lineTop = [&](int line) { return dividendTop + kRow * (line + 1); };
  Put(lblTH1, Num(d.a), 100, dividendTop);
  Put(lblText[0], U, lblTH1.Right() + 80, dividendTop);
  const bool b = d.b > 0;
  lblTH3.SetVisible(b);
  lblText[1].SetVisible(b);
  lblTH4.SetVisible(d.exact && b);
  // The last line of the first worksheet, counted from its quotient digits: a quotient of two
  // digits gives k1 = 1, so the second worksheet's first row stands at 990.
  const int k1 = static_cast<int>(d.ws1.quotient.size()) - 1;
  // The column of worksheet 2 (b, the converted remainder, the sum, the rows under them): its
  // units end at ws2Right.
  int ws2Right = lblText[0].Right();
  int unitsLeft = 0;  // the smaller-unit labels of that column
  if (b || d.second) {
    int digits = static_cast<int>(Num(d.b).size());
    // The column must hold the longest of the numbers written in it. With 45, 100 and 145 that is
    // 3 digits, so it reaches 630 twips beyond the gap after the larger unit.
    if (!d.exact) digits = std::max({digits, static_cast<int>(Num(d.dividend2).size()), static_cast<int>(Num(d.converted).size())});
    ws2Right = lblText[0].Right() + g + digits * kChar;
    unitsLeft = ws2Right + 80;
  }
  if (b) {
    Put(lblTH3, Num(d.b), 0, dividendTop);
    EndAt(lblTH3, ws2Right);
    Put(lblText[1], u, unitsLeft, dividendTop);
  }
  int barLeft = (b || d.second ? unitsLeft + std::max(lblText[1].Width(), 200) : lblText[0].Right()) + g;
  // Worksheet 1 under a.
  const int ws1Right = lblTH1.Right();
  auto place = [&](ui::ControlArray<ui::TextBox>& array, const Worksheet& w, int right) {
    for (int i = 0; i < w.Count(); ++i) {
      const WorkBox& cell = w.boxes[static_cast<size_t>(i)];
      ui::TextBox& t = i == 0 ? array[0] : array.Load(i);
      // Columns count from the right, with column 0 ending at `right`. For right = 940 and column
      // 2 the box starts at 940 - 3 * 210 = 310.
      t.Move(right - kChar * (cell.column + 1), lineTop(cell.line) + 15, kChar, kRow - 30);
      t.SetText("");
      t.SetForeColor(kEntryText);
      t.SetVisible(true);
    }
  };
  place(txtChia, d.ws1, ws1Right);
  lblText[8].SetVisible(false);
  lblText[9].SetVisible(false);
  PicNgang[1].SetVisible(false);
  txtChia1[0].SetVisible(d.second);
  txtKetQua1[0].SetVisible(d.second);
  if (d.second) {
    place(txtChia1, d.ws2, ws2Right);
    // In an exact division the smaller part is written again on the first worksheet's last line,
    // where the second worksheet goes on from it.
    if (d.exact) {
      Put(lblTH4, Num(d.b), 0, lineTop(k1));
      EndAt(lblTH4, ws2Right);
      Put(lblText[8], u, unitsLeft, lineTop(k1));
      lblText[8].SetVisible(true);
    } else {
      Put(lblText[8], u, unitsLeft, lineTop(k1));
      // A converted remainder of 0 shows no unit label. Without a smaller part in the dividend
      // there is nothing to add, so the bar and the sum's unit appear only when b is set.
      lblText[8].SetVisible(d.converted > 0);
      if (b) {
        const int sumDigits = static_cast<int>(Num(d.dividend2).size());
        PicNgang[1].Move(ws2Right - sumDigits * kChar - 40, lineTop(k1 + 1) - 8, sumDigits * kChar + 80 + lblText[8].Width(), 30);
        PicNgang[1].SetVisible(true);
        // The sum's unit under the bar drawn over the sum.
        Put(lblText[9], u, unitsLeft, lineTop(k1 + 1) + 30);
        lblText[9].SetVisible(true);
      }
    }
  }
  // The upright bar is moved out again if needed, because the unit in lblText[8] got its caption
  // only after the first estimate.
  barLeft = std::max(barLeft, unitsLeft + std::max(lblText[8].Width(), lblText[1].Width()) + g);
  int lines = k1 + 1;
  if (d.second) {
    // The height follows the lowest line any box of the second worksheet uses, so the bar and the
    // panel reach past the whole working.
    int last = 0;
    for (const WorkBox& w : d.ws2.boxes) last = std::max(last, w.line);
    lines = last + 1;
  }
  PicDoc[0].Move(barLeft, dividendTop, 30, kRow * (lines + 1));
  Put(lblTH2, Num(d.n), barLeft + 200, dividendTop);
  const int qTop = dividendTop + kRow + 15;
  int x = barLeft + 200;
  // A quotient's digit boxes on the quotient row from x on, then its unit; x ends after the unit.
  auto placeQuotient = [&](ui::ControlArray<ui::TextBox>& boxes, size_t digits, ui::Label& unit,
                           const std::string& unitText) {
    // x is captured by reference and moves 210 per digit, so the boxes touch; after the unit it
    // marks where the second quotient may begin and, later, how far the bar across must reach.
    for (int i = 0; i < static_cast<int>(digits); ++i) {
      ui::TextBox& t = i == 0 ? boxes[0] : boxes.Load(i);
      t.Move(x, qTop, kChar, kRow - 30);
      t.SetVisible(true);
      x += kChar;
    }
    // Beside the boxes, under the bar above them (which the boxes' tops meet).
    Put(unit, unitText, x + 80, qTop + 30);
    x = unit.Right();
  };
  placeQuotient(txtKetQua, d.ws1.quotient.size(), lblText[2], U);
  if (d.second) {
    x += g;
    placeQuotient(txtKetQua1, d.ws2.quotient.size(), lblText[3], u);
  }
  lblText[3].SetVisible(d.second);
  // Drawn after both quotients, since its length depends on the final x.
  PicNgang[0].Move(barLeft, dividendTop + kRow, x - barLeft + 120, 30);
  PlaceMark(20, lblText[0], 3, 60, true);
  PlaceMark(21, lblText[1], 3, 60, b);
  // The quotient's marks keep under the bar.
  PlaceMark(22, lblText[2], 3, 0, true);
  PlaceMark(23, lblText[3], 3, 0, d.second);
  // The request is made for any second worksheet, yet PlaceMark still hides the mark when the
  // converted remainder is 0 and its unit label is therefore hidden.
  PlaceMark(24, lblText[8], 3, 60, d.second);
  PlaceMark(25, lblText[9], 3, 60, lblText[9].Visible());
  picOP[2].SetWidth(std::max(x, lblTH2.Right()) + 300);
  picOP[2].SetHeight(lineTop(lines) + 100);
  // The answer line under the quotients, right of the bar.
  SetColumnBox(txtValue[2], d.q1);
  SetColumnBox(txtValue[3], d.q2);
  lblChu[3].SetCaption(U);
  lblChu[7].SetCaption(u);
  txtValue[2].Move(60, 60);
  lblChu[3].Move(txtValue[2].Right() + 100, 60);
  PlaceMark(8, lblChu[3], 5, 60, true);
  txtValue[3].Move(lblChu[3].Right() + g, 60);
  lblChu[7].Move(txtValue[3].Right() + 100, 60);
  txtValue[2].SetVisible(true);
  lblChu[3].SetVisible(true);
  txtValue[3].SetVisible(d.MinorAsked());
  lblChu[7].SetVisible(d.MinorAsked());
  PlaceMark(9, lblChu[7], 5, 60, d.MinorAsked());
  const int tlLeft = std::max(picOP[2].Left() + barLeft + 200, picOP[2].Right() + 200);
  // The upper limit on the left edge keeps the line on the board: its width is the last unit's
  // right edge plus 500, so it ends at least 100 twips before the board's right side.
  picTL[0].Move(std::min(tlLeft, pic.Width() - lblChu[7].Right() - 600), picOP[2].Top() + lineTop(1) + kRow,
                lblChu[7].Right() + 500, kRow + 120);
  lblDA[0].SetCaption(Num(d.q1) + " " + U);
  lblDA[0].Move(picTL[0].Left() + 60, picTL[0].Top() + picTL[0].Height() + 200);
  if (d.MinorAsked()) {
    lblDA[1].SetCaption(Num(d.q2) + " " + u);
    lblDA[1].Move(lblDA[0].Right() + g, lblDA[0].Top());
  }
  // Where the board has no room beside the panel the answer line stands over the panel's empty
  // corner right of the bar; the solution under it is then written on the panel, which would
  // otherwise hide it, and the panel reaches far enough to hold it.
  ui::PictureBox& panel = picOP[2];
  const int solutionRight = (d.MinorAsked() ? lblDA[1].Right() : lblDA[0].Right()) + 400;
  if (lblDA[0].Left() < panel.Right() && lblDA[0].Top() < panel.Bottom()) {
    for (ui::Label* l : {&lblDA[0], &lblDA[1], &lblMu[14], &lblMu[15]}) {
      l->SetContainer(&panel);
      // The labels change from board to panel coordinates, hence the subtraction. The marks move
      // into the same container because ShowSolution later places them from the labels'
      // coordinates.
      l->Move(l->Left() - panel.Left(), l->Top() - panel.Top());
    }
    // The panel widens to hold the solution but never past the board's inner edge; its height only
    // grows.
    panel.SetWidth(std::min(std::max(panel.Width(), solutionRight - panel.Left()), pic.ScaleWidth() - panel.Left()));
    panel.SetHeight(std::max(panel.Height(), lblDA[0].Bottom() + 100));
  }
  if (time_)
    for (int i = 2; i < 4; ++i) FrameBox(ShapeValue[i], txtValue[i]);
  AnswerBoxes = {&txtKetQua[0]};
}

// Turns a logical position into its control. The answer line has one box for each part, so there
// only index 0 is valid. A null result stands for a box that the current division does not have,
// and callers have to test for it.
ui::TextBox* QuantityColumnScreen::DivisionBox(DivBox b) const {
  switch (b.family) {
    case DivFamily::Work1: return txtChia.Find(b.index);
    case DivFamily::Work2: return txtChia1.Find(b.index);
    case DivFamily::Quot1: return txtKetQua.Find(b.index);
    case DivFamily::Quot2: return txtKetQua1.Find(b.index);
    case DivFamily::Major: return b.index == 0 ? txtValue.Find(2) : nullptr;
    case DivFamily::Minor: return b.index == 0 ? txtValue.Find(3) : nullptr;
  }
  return nullptr;
}

bool QuantityColumnScreen::Shown(const ui::ControlArray<ui::TextBox>& boxes, int i) const {
  const ui::TextBox* b = boxes.Find(i);
  return b && b->Visible();
}

// Puts the input at the start of the problem. It also serves after a taken teacher dialog, a
// refused check and a reset. For a division the state is set together with the focus, so that pad
// keys reach the same box as typed ones.
void QuantityColumnScreen::Form_Activate() {
  CurrentBox = 0;
  if (Op() == 0 || Op() == 1) {
    txtValue[0].SetFocus();
  } else if (Op() == 2) {
    txtValue1[0].SetFocus();
  } else {
    CurrentQuotientBox = 0;
    EntryState = 3;
    txtKetQua[0].SetFocus();
  }
}

// A check with nothing typed counts nothing: the measurement screen puts the focus back on the
// panel's first box, the time screen does nothing at all.
void QuantityColumnScreen::CheckRefused() {
  if (!time_) Form_Activate();
}

// One character in one visible box is enough. Hidden boxes are left out, so text in a box that the
// current problem does not show cannot count as an answer.
bool QuantityColumnScreen::IsAnswered() const {
  auto any = [](const ui::ControlArray<ui::TextBox>& a, int from, int to) {
    for (int i = from; i <= to; ++i)
      if (const ui::TextBox* b = a.Find(i); b && b->Visible() && !b->Text().empty()) return true;
    return false;
  };
  if (Op() == 0 || Op() == 1) return any(txtValue, 0, 3);
  if (Op() == 2) return any(txtValue1, 0, 3);
  return any(txtChia, 0, txtChia.UBound()) || any(txtKetQua, 0, txtKetQua.UBound()) ||
         any(txtChia1, 0, txtChia1.UBound()) || any(txtKetQua1, 0, txtKetQua1.UBound()) || any(txtValue, 2, 3);
}

// Every shown box against its expected text; a wrong one takes the wrong colour (a division cell
// its own, and a right one white).
bool QuantityColumnScreen::CompareAnswers() {
  bool allRight = true;
  // A missing or hidden box is passed over and cannot make the answer wrong. The comparison is on
  // text: an empty box is wrong, and "05" does not match "5".
  auto judge = [&](ui::TextBox* t, const std::string& expected, bool cell) {
    if (!t || !t->Visible()) return;
    const bool right = t->Text() == expected;
    if (!right) allRight = false;
    if (cell && !time_)
      t->SetForeColor(right ? kWhite : kWrongCell);
    else if (!right)
      t->SetForeColor(kWrongColumn);
  };
  if (Op() == 0 || Op() == 1 || Op() == 2) {
    ui::ControlArray<ui::TextBox>& boxes = ColumnBoxes();
    for (int i = 0; i < 4; ++i) judge(&boxes[i], boxes[i].Tag(), false);
    return allRight;
  }
  // Needs the division that DrawDivision stored; the column operations have returned above.
  const QuantityDivision& d = *div_;
  for (DivFamily f : {DivFamily::Quot1, DivFamily::Work1, DivFamily::Quot2, DivFamily::Work2}) {
    for (int i = 0;; ++i) {
      const DivBox b{f, i};
      // Each family is walked until the division says an index does not exist, so the number of
      // boxes comes from the calculation and not from the control array.
      if (!d.Exists(b)) break;
      judge(DivisionBox(b), d.Expected(b), true);
    }
  }
  judge(&txtValue[2], txtValue[2].Tag(), false);
  judge(&txtValue[3], txtValue[3].Tag(), false);
  return allRight;
}

// Compares the boxes with their Tags afresh, so it has to run while the pupil's text is still
// there. In a division only the answer line gets a written solution.
void QuantityColumnScreen::ShowSolution() {
  auto wrong = [](const ui::TextBox& t) { return t.Visible() && t.Text() != t.Tag(); };
  if (Op() == 0 || Op() == 1 || Op() == 2) {
    ui::ControlArray<ui::TextBox>& boxes = ColumnBoxes();
    if (time_) {
      // The time screen has one label with the whole column result, shown when either part is
      // wrong; the measurement screen corrects each box separately.
      if (wrong(boxes[0]) || wrong(boxes[1])) lblDAPicOP[Op() == 2 ? 1 : 0].SetVisible(true);
    } else {
      ui::ControlArray<ui::Label>& corrections = Op() == 2 ? LblValue1 : lblValue;
      for (int i = 0; i < 2; ++i)
        if (wrong(boxes[i])) corrections[i].SetVisible(true);
    }
    // The answer counts as a whole: an error in one part shows both parts, the second only if it
    // was asked for.
    const bool answerWrong = wrong(boxes[2]) || wrong(boxes[3]);
    lblDA[0].SetVisible(answerWrong);
    lblDA[1].SetVisible(answerWrong && boxes[3].Visible());
  } else {
    const bool answerWrong = wrong(txtValue[2]) || wrong(txtValue[3]);
    lblDA[0].SetVisible(answerWrong);
    lblDA[1].SetVisible(answerWrong && txtValue[3].Visible());
  }
  const int16_t kind = gProblem.ProblemVariant;
  const bool marks = !time_ && gProblem.AltUnitNames == 0 && (kind == 2 || kind == 3);
  // The marks are placed after the solution labels have their visibility, which PlaceMark checks.
  PlaceMark(14, lblDA[0], 5, 60, marks && lblDA[0].Visible());
  PlaceMark(15, lblDA[1], 5, 60, marks && lblDA[1].Visible());
}

// Empties all boxes of the three operations, shown or not, and hides the solution. Tags, positions
// and the stored calculation stay, so the same problem can be answered again.
void QuantityColumnScreen::ClearScreen() {
  for (ui::Label& l : lblDA) l.SetVisible(false);
  lblMu[14].SetVisible(false);
  lblMu[15].SetVisible(false);
  for (ui::Label* l : {&lblValue[0], &lblValue[1], &LblValue1[0], &LblValue1[1]}) l->SetVisible(false);
  for (ui::Label& l : lblDAPicOP) l.SetVisible(false);
  for (auto* a : {&txtValue, &txtValue1, &txtChia, &txtChia1, &txtKetQua, &txtKetQua1})
    for (ui::TextBox& t : *a) {
      t.SetText("");
      t.SetForeColor(kEntryText);
    }
}

// Starts the same problem over without drawing it again; the indices go back to 0 before the focus
// is set.
void QuantityColumnScreen::ResetScreen() {
  ClearScreen();
  swfdayso.SetVisible(true);
  CurrentBox = 0;
  CurrentCell = CurrentCell2 = CurrentQuotientBox = CurrentQuotientBox2 = 0;
  Form_Activate();
}

// --- the column boxes -------------------------------------------------------------------------

void QuantityColumnScreen::FocusColumnBox(ui::ControlArray<ui::TextBox>& boxes, int i, bool caretAtEnd) {
  CurrentBox = i;
  ui::TextBox& b = boxes[i];
  b.SetFocus();
  // The caret position counts characters, not bytes.
  b.SetSelStart(caretAtEnd ? ui::CharCount(b.Text()) : 0);
}

void QuantityColumnScreen::NextColumnBox(ui::ControlArray<ui::TextBox>& boxes) {
  const int t = ColumnTarget(boxes, CurrentBox);
  // Boxes 2 and 3 are written left to right, so their caret goes to the end; column results grow
  // from the units digit leftwards, so theirs goes to the start.
  FocusColumnBox(boxes, t, t >= 2);
}

int QuantityColumnScreen::NextInputBox(int box) const {
  return ColumnTarget(Op() == 2 ? txtValue1 : txtValue, box);
}

// The next box from box c after a full one: the first rule's box when it is shown and empty, else
// box c itself.
int QuantityColumnScreen::ColumnTarget(const ui::ControlArray<ui::TextBox>& boxes, int c) const {
  auto shown = [&](int i) { return Shown(boxes, i); };
  auto empty = [&](int i) { return boxes[i].Text().empty(); };
  int t = -1;
  switch (c) {
    // The measurement screen skips box 1 when its expected text is "0", since that box is then
    // hidden. With a Tag of "45" a full box 0 leads to box 1, with "0" to box 2.
    case 0: t = time_ ? 1 : (boxes[1].Tag() != "0" ? 1 : 2); break;
    // From the second column result the input goes to the answer line; if the box there is already
    // filled, it returns to box 0.
    case 1: t = shown(2) ? 2 : 3; if (shown(t) && !empty(t)) t = 0; break;
    case 2:
      if (shown(3) && empty(3)) t = 3;
      else if (Op() == 3) t = -1;
      else t = time_ ? 1 : (shown(1) ? 1 : 0);
      break;
    case 3: t = shown(2) ? 2 : 1; break;
    default: break;
  }
  // The order of the tests matters: -1 must be caught before it is used as an index, and a missing
  // box before its text is read. A filled target gives box c, so finished work is not overwritten.
  if (t < 0 || !shown(t) || !empty(t)) t = c;
  return t;
}

// The division's answer line (boxes 2 and 3 of txtValue): a digit goes in at the caret, the
// selected characters staying; a full box hands the input on.
void QuantityColumnScreen::AnswerLine_KeyPress(int i, int& keyAscii) {
  if (Op() != 3) return;
  CurrentBox = i;
  if (HoldKey(keyAscii, KeyWait::AfterCheck)) return;
  // Backspace passes on with its code intact, so the box deletes by itself.
  if (keyAscii == ui::VK_BACK) return;
  const int key = keyAscii;
  // Clearing the code keeps the box from entering the character a second time; keys that are not
  // digits end here as well.
  keyAscii = 0;
  if (!IsDigitKey(key)) return;
  ui::TextBox& b = txtValue[i];
  b.SetForeColor(kEntryText);
  if (ui::CharCount(b.Text()) >= b.MaxLength()) {
    // A full larger box hands this very digit to the smaller one. In the other case only the focus
    // may move and the digit is not entered.
    if (i == 2 && txtValue[3].Visible())
      IntoSmallerBox(std::string(1, static_cast<char>(key)));
    else
      NextColumnBox(txtValue);
    return;
  }
  std::string text = b.Text();
  const int caret = b.SelStart();
  // The caret counts characters while insert needs a byte offset. With "12", the caret at 1 and
  // key 5, the text becomes "152" and the caret 2.
  text.insert(ui::ByteOffset(text, caret), 1, static_cast<char>(key));
  b.SetText(text);
  b.SetSelStart(caret + 1);
}

// An arrow leaves the box only at the end of the text in its direction; elsewhere it moves the
// caret as usual. Clearing keyCode after a move keeps the newly focused box from acting on the
// same key.
void QuantityColumnScreen::Column_KeyDown(ui::ControlArray<ui::TextBox>& boxes, int i, int& keyCode) {
  ui::TextBox& b = boxes[i];
  CurrentBox = i;
  // In measurement addition and subtraction the right arrow goes from box 0 to the larger part of
  // the answer, and the left arrow back; the other column problems pass through box 1.
  const bool measurementAddSub = !time_ && &boxes == &txtValue;
  int t = -1;
  if (keyCode == ui::VK_RIGHT && b.SelStart() == ui::CharCount(b.Text())) {
    if (i == 0) t = measurementAddSub ? 2 : 1;
    else if (i == 1) t = Shown(boxes, 2) ? 2 : 3;
    else if (i == 2) t = 3;
    if (t >= 0 && Shown(boxes, t)) {
      FocusColumnBox(boxes, t, false);
      keyCode = 0;
    }
  } else if (keyCode == ui::VK_LEFT && b.SelStart() == 0) {
    if (i == 1) t = 0;
    else if (i == 2) t = measurementAddSub ? 0 : 1;
    else if (i == 3) t = Shown(boxes, 2) ? 2 : 1;
    if (t >= 0 && Shown(boxes, t)) {
      FocusColumnBox(boxes, t, true);
      keyCode = 0;
    }
  }
}

// Division digits need the routing by EntryState; the column problems leave pad keys to the base
// class.
void QuantityColumnScreen::PadKey(const std::string& text) {
  if (Op() == 3) {
    FillDivisionBox(text);
    return;
  }
  ExerciseForm::PadKey(text);
}

// Writes the current box's whole expected number and moves on, so repeated hints work through the
// empty boxes. For a division the empty text tells FillDivisionBox that a hint is meant.
void QuantityColumnScreen::RevealHint() {
  if (Op() == 3) {
    FillDivisionBox("");
    return;
  }
  ui::ControlArray<ui::TextBox>& boxes = ColumnBoxes();
  ui::TextBox& b = boxes[CurrentBox];
  b.SetForeColor(kEntryText);
  b.SetText(b.Tag());
  NextColumnBox(boxes);
}

// --- the division boxes -----------------------------------------------------------------------

DivBox QuantityColumnScreen::CurrentDivisionBox() const {
  // The reverse of MakeCurrent, which stores the family's numeric value in EntryState: the
  // enumerators and these case numbers must stay in step. Any other state means the first
  // quotient.
  switch (EntryState) {
    case 1: return {DivFamily::Work1, CurrentCell};
    case 2: return {DivFamily::Work2, CurrentCell2};
    case 4: return {DivFamily::Quot2, CurrentQuotientBox2};
    case 5: return {DivFamily::Major, 0};
    case 6: return {DivFamily::Minor, 0};
    default: return {DivFamily::Quot1, CurrentQuotientBox};
  }
}

void QuantityColumnScreen::MakeCurrent(DivBox box) {
  // Only the index of the named family changes, so each digit row remembers its own position. The
  // answer-line boxes need no index.
  EntryState = static_cast<int>(box.family);
  switch (box.family) {
    case DivFamily::Work1: CurrentCell = box.index; break;
    case DivFamily::Work2: CurrentCell2 = box.index; break;
    case DivFamily::Quot1: CurrentQuotientBox = box.index; break;
    case DivFamily::Quot2: CurrentQuotientBox2 = box.index; break;
    default: break;
  }
}

void QuantityColumnScreen::FocusDivision(DivBox box) {
  ui::TextBox* t = DivisionBox(box);
  if (!t || !t->Visible()) return;  // a hidden or missing box is never moved to
  MakeCurrent(box);
  t->SetFocus();
  t->SetSelStart(box.family == DivFamily::Major || box.family == DivFamily::Minor ? ui::CharCount(t->Text()) : 0);
}

// The division decides which box follows, from the box just filled, whether it was typed, and a
// test for empty boxes; a missing box counts as not empty. If the answer is the same box, it keeps
// the focus with the caret at the start.
void QuantityColumnScreen::MoveAfterFill(DivBox filled, bool typed) {
  if (!div_) return;
  const DivBox next = div_->AfterFilled(
      filled,
      [this](DivBox b) {
        const ui::TextBox* t = DivisionBox(b);
        return t && t->Text().empty();
      },
      typed, !time_);
  if (next == filled) {
    if (ui::TextBox* t = DivisionBox(filled)) {
      t->SetFocus();
      t->SetSelStart(0);
    }
    return;
  }
  FocusDivision(next);
  if (next.family == DivFamily::Major) EntryState = 5;
}

// A digit replaces the content of its box, so a filled box can be corrected by typing over it;
// then the input moves on. Backspace is left to the box.
void QuantityColumnScreen::Div_KeyPress(DivBox box, int& keyAscii) {
  MakeCurrent(box);
  if (HoldKey(keyAscii, KeyWait::AfterCheck)) return;
  if (keyAscii == ui::VK_BACK) return;
  const int key = keyAscii;
  keyAscii = 0;
  if (!IsDigitKey(key)) return;
  ui::TextBox* t = DivisionBox(box);
  if (!t) return;
  // The time screen types the conversion rows on only into an empty next box; otherwise the box
  // keeps the focus and takes the digit only while it is empty itself.
  if (time_ && div_ && box.family == DivFamily::Work2 && !div_->exact && box.index < div_->lastDividendBox) {
    const ui::TextBox* next = DivisionBox({DivFamily::Work2, box.index + 1});
    if (next && !next->Text().empty()) {
      if (t->Text().empty()) {
        t->SetForeColor(kEntryText);
        t->SetText(std::string(1, static_cast<char>(key)));
      }
      return;
    }
  }
  t->SetForeColor(kEntryText);
  t->SetText(std::string(1, static_cast<char>(key)));
  MoveAfterFill(box, true);
}

void QuantityColumnScreen::Div_KeyDown(DivBox box, int& keyCode) {
  MakeCurrent(box);
  if (!div_) return;
  ArrowKey key;
  switch (keyCode) {
    case ui::VK_LEFT: key = ArrowKey::Left; break;
    case ui::VK_RIGHT: key = ArrowKey::Right; break;
    case ui::VK_UP: key = ArrowKey::Up; break;
    case ui::VK_DOWN: key = ArrowKey::Down; break;
    default: return;
  }
  // With None the key is left to the text box. Otherwise it is used up here, and the focus changes
  // only when the division names a target.
  const ArrowMove m = div_->Arrow(box, key);
  if (m.kind == ArrowMove::None) return;
  keyCode = 0;
  if (m.kind == ArrowMove::Move) FocusDivision(m.target);
}

// A pad key (text) or the hint (empty text) on the current division box.
// A digit for the smaller-unit box of the division's answer line: a pad key there, or a digit,
// typed or from the pad, that found the larger-unit box full and goes on here, so that the result
// is written straight on. It goes in at the end while the box has room, the caret behind it.
void QuantityColumnScreen::IntoSmallerBox(const std::string& digit) {
  ui::TextBox& three = txtValue[3];
  // When the box is full the digit is dropped, but the focus still moves here. With room for 2
  // characters, "3" and the digit 5 give "35".
  if (ui::CharCount(three.Text()) < three.MaxLength()) three.SetText(three.Text() + digit);
  EntryState = 6;
  three.SetFocus();
  CaretToEnd(three);
}

// Pad keys and hints share this path: the answer-line boxes hold several digits and are appended
// to, while a digit box is replaced as a whole.
void QuantityColumnScreen::FillDivisionBox(const std::string& text) {
  if (!div_) return;
  const QuantityDivision& d = *div_;
  const DivBox box = CurrentDivisionBox();
  if (box.family == DivFamily::Major || box.family == DivFamily::Minor) {
    ui::TextBox& two = txtValue[2];
    ui::TextBox& three = txtValue[3];
    const bool threeInUse = three.Visible();
    auto toThree = [&](bool caretAtEnd) {
      EntryState = 6;
      three.SetFocus();
      three.SetSelStart(caretAtEnd ? ui::CharCount(three.Text()) : 0);
    };
    if (box.family == DivFamily::Major) {
      // A hint writes the whole larger part and moves to the smaller one if it is asked for;
      // otherwise the focus stays.
      if (text.empty()) {
        two.SetText(two.Tag());
        if (threeInUse) {
          toThree(false);
        } else {
          two.SetFocus();
          CaretToEnd(two);
        }
      } else if (ui::CharCount(two.Text()) < two.MaxLength()) {
        two.SetText(two.Text() + text);
        two.SetFocus();
        CaretToEnd(two);
      } else if (threeInUse) {
        IntoSmallerBox(text);
      } else {
        two.SetFocus();
        CaretToEnd(two);
      }
      return;
    }
    if (text.empty()) {
      three.SetText(three.Tag());
      // After a hint the caret stands at the end only on the time screen with a division that is
      // not exact; in the other cases it stands at the start.
      toThree(time_ && !ExactDivision);
    } else {
      IntoSmallerBox(text);
    }
    return;
  }
  ui::TextBox* t = DivisionBox(box);
  // The current index may point at no box of this division, so both the control and the
  // calculation are asked before Expected is read.
  if (!t || !d.Exists(box)) return;
  t->SetText(text.empty() ? d.Expected(box) : text);
  t->SetForeColor(kEntryText);
  // Passing false tells the division that this digit came from the pad or a hint, which may lead
  // to another next box than typing does.
  MoveAfterFill(box, false);
}

}  // namespace ard::units
