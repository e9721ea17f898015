#include "exercises/geometry/frmGeomRectangle.h"

#include <algorithm>
#include <string>

#include "exercises/geometry/FigureDrawing.h"
#include "exercises/geometry/MeasureBoard.h"
#include "exercises/geometry/SideLetters.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/text/Tcvn3.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/services/DialogCom.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Layout.h"
#include "shell/services/frmAnh.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace geometry;

namespace {

constexpr uint32_t kMarked = 33023;        // orange: empty, malformed or wrong
constexpr uint32_t kHinted = 16777088;     // light cyan
constexpr uint32_t kWorked = 8454143;      // light yellow: the worked solution
constexpr uint32_t kSentence = 12648384;   // light green
constexpr uint32_t kFigureGreen = 49152;
constexpr const char* kTemplateFile = "AnhDem\\50x50\\GeomRectangle.gif";

// The problem (room for five lines, down to "Lời giải:") and its headings; the answer line (its
// brackets, equals signs, signs and exponents, the latter placed when the line is laid) and the
// worked solution's labels; the
// drawing's panel with its frame and measures; the pad and the feedback share the board's lower
// right corner (the pad hides at a check), under the trapezoid's second line (to 4,445) and
// inside the board's border.
constexpr LayoutRow kLayout[] = {
    {"lblcauhoi", 0, 300, 330, 1260, 360, Look::Heading, 15.75, kBoardYellow},
    {"lblcauhoi", 1, 510, 870, 4920, 1650, Look::BoardLabel, 13.5, kSentence},
    {"lblcauhoi", 2, 270, 2520, 1260, 360, Look::Heading, 15.75, kBoardYellow},
    {"lblcauhoi", 3, 270, 4530, 1300, 420, Look::Heading, 18, kBoardYellow},
    {"lblCTraLoi", -1, 390, 3060, 3435, 360, Look::BoardLabel, 13.5, kBoardTyped, false},
    {"lblNgoac", Indices(0, 1, 2460), 540, 3480, 165, 555, Look::BoardLabel, 24, kBoardTyped},
    {"LblBang", Indices(0, 1), 2960, 3540, 585, 555, Look::BoardLabel, 24, kBoardTyped},
    {"lbldau", 0, 0, 3660, 720, 360, Look::BoardLabel, 13.5, kBoardTyped},
    {"lbldau", 1, 0, 3660, 555, 360, Look::BoardLabel, 13.5, kBoardTyped},
    {"lblMu", Indices(0, 1), 0, 0, 135, 240, Look::BoardLabel, 9.75, kBoardTyped},
    {"lblda", Indices(0, 3), 0, 0, 300, 450, Look::BoardLabel, 18, kWorked},
    {"Picnen", -1, 5790, 210, 4845, 2745},
    {"Shape1", -1, 15, 15, 4800, 2715},
    {"lb", Indices(0, 2), 0, 0, 300, 330, CentredBoardText(13.5, kBoardTyped, false)},
    {"swfdayso", -1, 6900, 4500, 3600, 1260},
    {"swfWR", -1, 6600, 4450, 1330, 1330},
    {"imgWR", -1, 8150, 4450, 2070, 1330},
};

}  // namespace

frmGeomRectangle::frmGeomRectangle()
    : ExerciseForm(std::string(kWindowName), BoardConfig("sodaungang.swf", 2, kMarked)) {
  for (int i = 0; i < 4; ++i) lblcauhoi.Add(i);
  for (int i = 0; i < 2; ++i) {
    lblNgoac.Add(i);
    LblBang.Add(i);
    lbldau.Add(i);
    lblMu.Add(i);
  }
  for (int i = 0; i < 4; ++i) lblda.Add(i);
  for (int i = 0; i < kLineBoxes; ++i) AnswerBoxes.push_back(&TxtNum.Add(i));
  for (int i = 0; i < 3; ++i) lb.Add(i);
  LayOut(kLayout);
  PutOnBoard(*this, Pic, 630);
  Pic.Click = [this](int) { MoveInput(CurrentBox, true); };
  SetUpHeadings(lblcauhoi);
  lblCTraLoi.SetAutoSize(true);
  for (int i = 0; i < 2; ++i) {
    lblNgoac[i].SetCaption(i == 0 ? "(" : ")");
    LblBang[i].SetCaption(" = ");
    lbldau[i].SetAutoSize(true);
    lblMu[i].SetCaption("2");
  }
  for (int i = 0; i < 4; ++i) {
    lblda[i].SetAutoSize(true);
    lblda[i].SetVisible(false);
  }
  LinePChia.SetBorderColor(kBoardTyped);
  LinePChia.SetBorderWidth(2);
  LinePChia.SetPoints(720, 4140, 2970, 4140);
  LinePChiaTrue.SetBorderColor(kWorked);
  LinePChiaTrue.SetBorderWidth(2);
  for (int i = 0; i < kLineBoxes; ++i) StyleAnswerBox(TxtNum[i], kBoardBack, kBoardTyped, 18);
  Picnen.SetBackColor(kDrawingBack);
  Shape1.SetBorderColor(kFigureGreen);
  Shape1.SetBorderWidth(2);
  ShpHinh.SetBorderColor(kBoardYellow);
  ShpHinh.SetBorderWidth(2);
  ShpHinh.SetVisible(false);
  StyleSide(Line1.Add(0));
  for (int i = 0; i < 3; ++i) {
    OnPlainPatch(lb[i], kDrawingBack);
    lb[i].SetVisible(false);
  }

  TxtNum.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  // Digits, signs and the decimal comma ("*" written "x", "/" written ":", "." written ","), any
  // other key refused with the caret at the end; a full box loses the key and the input goes on
  // in the line's order (NextInputBox), as after a pad key that fills it.
  AnswerKinds.assign(kLineBoxes, BoxKind::Chars("+-*/,.", KeyWait::AfterCheck)
                                     .Remap("*x/:.,")
                                     .Walking()
                                     .PadMovesOnWhenFull()
                                     .RefusedKeyCaretToEnd());
  // A written sign or comma goes at the end of the text; digits, "+" and "-" where the caret is.
  TxtNum.On(&ui::TextBox::KeyPress, [this](int i, int& k) {
    if (k == 'x' || k == ':' || k == ',') TxtNum[i].SetSelStart(ui::CharCount(TxtNum[i].Text()));
  });
  TxtNum.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { KeyDownIn(i, k); });
  AnswerForeColor = kBoardTyped;
}

FigureKind frmGeomRectangle::Figure() const { return static_cast<FigureKind>(gProblem.ProblemVariant); }
Question frmGeomRectangle::Asked() const {
  return gProblem.ProblemType == 1 ? Question::Perimeter : Question::Area;
}

// --- the problem -------------------------------------------------------------------------------

void frmGeomRectangle::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  // The first problem of a visit takes the built-in ranges; later ones the file half the time.
  gProblem.ProblemOption = static_cast<int16_t>(opened_ ? RandomNumber(0, 1) : 0);
  opened_ = true;
  broken_ = !FillMeasures();
}

bool frmGeomRectangle::FillMeasures() {
  records_.clear();
  chosen_ = -1;
  const int figure = gProblem.ProblemVariant;
  if (figure < 1 || figure > 5) return true;
  if (gProblem.ProblemOption != 0) {
    const std::string path = CommonPath(kTemplateFile);
    const auto bytes = files::ReadFile(files::Resolve(path));
    int bad = 0;
    if (bytes) records_ = SelectFigureRecords(Figure(), Asked(), ReadFigureRecords(text::Tcvn3ToUtf8(*bytes), bad));
    for (int i = 0; i < bad; ++i)
      ui::MsgBox(FileMessage(path, "Một bản ghi không có đúng 7 trường", "Loi file GeomRectangle.txt"));
    if (records_.empty()) return false;
  }
  measures_ = MakeFigureData(Asked(), Figure(), records_, chosen_);
  gProblem.UnitLevel = static_cast<int16_t>(measures_.unit);
  gProblem.RealValue2 = measures_.a;
  gProblem.RealValue3 = measures_.b;
  gProblem.RealValue4 = measures_.h;
  gProblem.Operand1Decimals = gProblem.Operand2Decimals = gProblem.Operand3Decimals = 0;
  return true;
}

void frmGeomRectangle::DrawProblem() {
  if (Round().FromTeacher()) {
    // The dialog wrote the figure and the question, and either the measures or option 1: take
    // them from the file.
    if (gProblem.ProblemOption == 1) {
      broken_ = !FillMeasures();
    } else {
      records_.clear();
      chosen_ = -1;  // the teacher's measures make the built-in sentence
      measures_ = {gProblem.UnitLevel, gProblem.RealValue2, gProblem.RealValue3, gProblem.RealValue4};
    }
  }
  if (broken_) {
    // A damaged installation: the message, then the activity goes back to the lesson.
    broken_ = false;
    ShowTemplateFileMessage(CommonPath(kTemplateFile), -1);
    gDispatch.StayInForm = false;
    Unload();
    return;
  }
  if (gProblem.UnitLevel >= 0 && gProblem.UnitLevel <= 3) gProblem.UnitText = UnitSymbol(gProblem.UnitLevel);
  const int figure = gProblem.ProblemVariant;
  for (int i = 0; i < kLineBoxes; ++i) {
    TxtNum[i].SetText("");
    TxtNum[i].SetVisible(false);
    TxtNum[i].SetForeColor(kBoardTyped);
  }
  for (ui::Label& l : lblda) l.SetVisible(false);
  LinePChiaTrue.SetVisible(false);
  DrawFigure();
  if (figure < 1 || figure > 5) return;  // no figure, no problem
  const FigureSentence sentence =
      chosen_ >= 0 && static_cast<size_t>(chosen_) < records_.size()
          ? RecordSentence(records_[static_cast<size_t>(chosen_)], measures_)
                   : BuiltInSentence(Figure(), Asked(), measures_);
  lblcauhoi[1].SetCaption(sentence.question);
  lblCTraLoi.SetCaption(sentence.answerLabel);
  solution_ = FigureLines(Figure(), Asked(), measures_.a, measures_.b, measures_.h);
  LayLines();
  CurrentBox = 0;
}

// The boxes, the signs between them, the units and the worked solution of the layout.
void frmGeomRectangle::LayLines() {
  const SolutionLines& l = solution_.lines;
  const bool area = Asked() == Question::Area;
  const FigureKind figure = Figure();
  const std::string unit = gProblem.UnitText;
  for (int i = 0; i < kLineBoxes; ++i) {
    const LineBox& b = l.boxes[static_cast<size_t>(i)];
    if (!b.shown) continue;
    ui::TextBox& box = TxtNum[i];
    box.Move(b.left, b.top, b.width, b.height);
    box.SetMaxLength(b.maxLength);
    box.SetVisible(true);
  }
  const bool perimeterLine = l.boxes[1].expected == "+" && figure != FigureKind::Trapezoid;
  lblNgoac[0].SetVisible(perimeterLine);
  lblNgoac[1].SetVisible(perimeterLine);
  lblNgoac[1].SetLeft(figure == FigureKind::Rectangle ? 2960 : 3000);
  LinePChia.SetVisible(l.fractionBox >= 0);
  LblBang[1].SetVisible(figure == FigureKind::Trapezoid);
  lbldau[0].SetCaption(area ? " (" + unit + " )" : " (" + unit + ")");
  lbldau[1].SetCaption(" " + unit);
  // The result box of the calculation line and the answer box.
  const int result = figure == FigureKind::Trapezoid ? 8 : figure == FigureKind::Rhombus ? 4 : l.lastBox - 1;
  const int answer = l.lastBox;
  int equalsLeft = TxtNum[2].Right(), equalsTop = 3540;
  if (perimeterLine) equalsLeft = TxtNum[4].Right();
  if (figure == FigureKind::Rhombus) equalsLeft = 3000, equalsTop = 3890;
  if (figure == FigureKind::Trapezoid) {
    equalsLeft = 4315, equalsTop = 3890;
    LblBang[1].Move(TxtNum[7].Right(), 3890);
  }
  LblBang[0].Move(equalsLeft, equalsTop);
  const int dauTop = figure == FigureKind::Rhombus ? 3890 : figure == FigureKind::Trapezoid ? 3980 : 3660;
  lbldau[0].Move(TxtNum[result].Right(), dauTop);
  const bool lower = figure == FigureKind::Rhombus || figure == FigureKind::Trapezoid;
  lblcauhoi[3].SetTop(lower ? 4980 : 4530);
  // The answer box keeps clear of the "Đáp số:" heading beside it.
  TxtNum[answer].SetLeft(std::max(TxtNum[answer].Left(), lblcauhoi[3].Right() + 50));
  // The answer's unit stands right after the answer box (for the rhombus, too, so as not to
  // cover its edge).
  lbldau[1].Move(TxtNum[answer].Right(), figure == FigureKind::Rhombus ? 5100 : TxtNum[answer].Top() + 90);
  for (int i = 0; i < 2; ++i) {
    lblMu[i].SetVisible(area);
    lblMu[i].Move(lbldau[i].Right() - (i == 0 ? 200 : 0), lbldau[i].Top() - 60);
  }
  // The worked solution, hidden until a wrong check reveals it.
  const WorkedLine& w = solution_.worked;
  for (int i = 0; i < 4; ++i) lblda[i].SetCaption(w.labels[static_cast<size_t>(i)]);
  const int lastLeft = lbldau[1].Left() + 1500, lastTop = lbldau[1].Top();
  if (!w.bar) {
    lblda[0].Move(1200, 4095);
    lblda[1].Move(lastLeft, lastTop);
    return;
  }
  const bool rhombus = figure == FigureKind::Rhombus;
  lblda[0].Move(rhombus ? lbldau[0].Right() + 500 : lblCTraLoi.Right() + 200, rhombus ? 3700 : 2800);
  const int barY = rhombus ? 4140 : 3240;
  LinePChiaTrue.SetPoints(lblda[0].Left(), barY, lblda[0].Right(), barY);
  lblda[1].Move(lblda[0].Left() + lblda[0].Width() / 2 - 100, rhombus ? 4150 : 3250);
  lblda[2].Move(lblda[0].Right(), rhombus ? 3930 : 3030);
  lblda[3].Move(lastLeft, lastTop);
}

void frmGeomRectangle::DrawFigure() {
  ShpHinh.SetVisible(false);
  Line1[0].SetVisible(false);
  for (int i = Line1.UBound(); i >= 1; --i) Line1.Unload(i);
  for (ui::Label& l : lb) l.SetVisible(false);
  const int figure = gProblem.ProblemVariant;
  if (figure < 1 || figure > 5) return;
  const FigurePicture p =
      geometry::DrawFigure(Figure(), Asked(), measures_.a, measures_.b, measures_.h, Picnen.Width(), Picnen.Height());
  if (p.box) {
    ShpHinh.SetShape(Figure() == FigureKind::Square ? ui::kShapeSquare : ui::kShapeRectangle);
    ShpHinh.Move(p.boxLeft, p.boxTop, p.boxWidth, p.boxHeight);
    ShpHinh.SetVisible(true);
  }
  for (size_t i = 0; i < p.lines.size(); ++i) {
    const int k = static_cast<int>(i);
    ui::Line& line = k == 0 ? Line1[0] : Line1.Load(k);
    const Segment& s = p.lines[i];
    line.SetPoints(s.x1, s.y1, s.x2, s.y2);
    line.SetBorderStyle(s.dotted ? 3 : 1);
    line.SetBorderWidth(s.dotted ? 1 : 2);
    line.SetVisible(true);
  }
  // A letter stands where the figure puts it unless that touches a line (a flat or steep
  // figure): then beside what it names, on the same side first; a dotted height's or
  // diagonal's on whichever side has room nearer.
  std::vector<SideLine> sides;
  for (const Segment& s : p.lines) sides.push_back({s.x1, s.y1, s.x2, s.y2});
  if (p.box) {
    const int right = p.boxLeft + p.boxWidth, bottom = p.boxTop + p.boxHeight;
    sides.push_back({p.boxLeft, p.boxTop, right, p.boxTop});
    sides.push_back({right, p.boxTop, right, bottom});
    sides.push_back({p.boxLeft, bottom, right, bottom});
    sides.push_back({p.boxLeft, p.boxTop, p.boxLeft, bottom});
  }
  SideLetters letters(Picnen.Width(), Picnen.Height(), sides, {});
  for (size_t i = 0; i < p.letters.size() && i < 3; ++i) {
    ui::Label& l = lb[static_cast<int>(i)];
    const Letter& letter = p.letters[i];
    l.SetCaption(letter.text);
    const LetterBox wanted{letter.centred ? letter.left - l.Width() / 2 : letter.left, letter.top, l.Width(),
                           l.Height()};
    const LetterBox ink = InkOf(l);
    const Segment& s = letter.side;
    // The mirror of the wanted words through the middle of what they name.
    const double mirrorX = s.x1 + s.x2 - (wanted.left + ink.left + ink.width / 2.0);
    const double mirrorY = s.y1 + s.y2 - (wanted.top + ink.top + ink.height / 2.0);
    const auto [left, top] = letters.Place(wanted, ink, {s.x1, s.y1, s.x2, s.y2}, mirrorX, mirrorY, s.dotted);
    l.Move(left, top);
    l.SetVisible(true);
    l.ZOrder(0);  // its patch over any line it still meets
  }
}

// --- check, hint, reset ------------------------------------------------------------------------

LineTexts frmGeomRectangle::Texts() const {
  LineTexts t;
  for (int i = 0; i < kLineBoxes; ++i) t[static_cast<size_t>(i)] = TxtNum[i].Visible() ? TxtNum[i].Text() : "";
  return t;
}

bool frmGeomRectangle::CompareAnswers() {
  const LineVerdict v = solution_.lines.Judge(Texts());
  for (int i = 0; i < kLineBoxes; ++i)
    if (v.marked[static_cast<size_t>(i)]) TxtNum[i].SetForeColor(kMarked);
  return v.right;
}

void frmGeomRectangle::ShowSolution() {
  const LineTexts t = Texts();
  LineVerdict marked;
  for (int i = 0; i < kLineBoxes; ++i) marked.marked[static_cast<size_t>(i)] = TxtNum[i].ForeColor() == kMarked;
  const SolutionLines& l = solution_.lines;
  for (int g : l.GroupsToReveal(t, marked)) {
    const SolutionGroup& group = l.groups[static_cast<size_t>(g)];
    for (int label : group.labels) lblda[label].SetVisible(true);
    if (group.bar) LinePChiaTrue.SetVisible(true);
  }
}

void frmGeomRectangle::RevealHint() {
  const int c = CurrentBox;
  if (!TxtNum.Exists(c) || !TxtNum[c].Visible()) return;
  TxtNum[c].SetText(solution_.lines.HintText(c, Texts()));
  TxtNum[c].SetForeColor(kHinted);
  MoveInput(solution_.lines.Next(c), true);
}

void frmGeomRectangle::ResetScreen() {
  swfdayso.SetVisible(true);
  // The texts go; the colours stay until the next key.
  for (int i = 0; i < kLineBoxes; ++i)
    if (TxtNum[i].Visible()) TxtNum[i].SetText("");
  for (ui::Label& l : lblda) l.SetVisible(false);
  LinePChiaTrue.SetVisible(false);
  MoveInput(0, true);
}

// --- typing ------------------------------------------------------------------------------------

void frmGeomRectangle::KeyDownIn(int i, int& keyCode) {
  const SolutionLines& l = solution_.lines;
  ui::TextBox& box = TxtNum[i];
  const int caret = box.SelStart();
  const bool atEnd = caret >= ui::CharCount(box.Text());
  std::optional<int> target;
  bool caretAtEnd = true;
  if (keyCode == ui::VK_LEFT && caret == 0) target = l.Left(i);
  if (keyCode == ui::VK_RIGHT && atEnd) {
    target = l.Right(i);
    caretAtEnd = false;
  }
  if (keyCode == ui::VK_UP) target = l.Up(i);
  if (keyCode == ui::VK_DOWN) target = l.Down(i);
  if (!target || !TxtNum[*target].Visible()) return;
  keyCode = 0;
  MoveInput(*target, caretAtEnd);
}

int frmGeomRectangle::NextInputBox(int box) const { return solution_.lines.Next(box); }

}  // namespace ard
