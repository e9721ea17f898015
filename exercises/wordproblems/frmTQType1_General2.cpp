/*
 * Runs a two-step word problem on one screen: it draws a template and numbers, fills the boxes of
 * one of three layouts, then checks them, gives hints and shows solutions. MakeProblem leaves its
 * choices in gProblem; DrawProblem turns them into story_ and questionKind_, which the checking,
 * hint and navigation code reads. One box number runs through all of it: BoxAt maps it to a
 * control, LayoutBoxes gives the order of the current layout, and CurrentBox holds the box in use.
 * CompareAnswers must run before ShowSolution, because it leaves the wrong boxes in wrong_.
 */
#include "exercises/wordproblems/frmTQType1_General2.h"

#include <algorithm>

#include "exercises/wordproblems/WordLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/WordAndTime.h"
#include "problems/wordproblems/WordProblems.h"
#include "shell/services/DialogCom.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

using namespace wordproblems;

namespace {

// The panels end at 720 + 6960 = 7680, which leaves 180 before the pad at 7860; widening them
// means moving the pad too.
constexpr int kLeft = 720, kPanelWidth = 6960;
constexpr double kSummarySize = 13.5, kBoxSize = 16, kTextSize = 13.5;

// Centres c vertically on the box: a label 300 high beside a box at 765 that is 400 high gets the
// top 765 + 50 = 815. Both heights must be final by then.
void AlignToBox(ui::Control& c, const ui::Control& box) { c.SetTop(box.Top() + (box.Height() - c.Height()) / 2); }

// The design: the heading and the story, then either the summary panel above the solution panel
// or the single panel Pic2 of the solution alone, each with its headings; the pad right of the
// panels. The panels and the pad end above the line that closes the problem area of the
// background. The lines, boxes and answers on the panels are placed when a problem is drawn.
constexpr LayoutRow kLayout[] = {
    {"lblTitle", -1, kLeft, 1250, kKeep, kKeep, Look::Label, 16, movie::palette::kInk},
    {"LblDeB", -1, kLeft, 1800, 8640, 1000, WrappedLook, 14, movie::palette::kInk, false},
    {"Pictt", -1, kLeft, 2830, kPanelWidth, 1560, Look::DarkBoard},
    {"PicLoigiai", -1, kLeft, 4400, kPanelWidth, 2600, Look::DarkBoard},
    {"Pic2", -1, kLeft, 3000, kPanelWidth, 3300, Look::DarkBoard},
    // "Tóm tắt:", "Giải:", "Đáp số:", then the "Giải:" and "Đáp số:" of Pic2.
    {"LblTomTat", Indices(0, 2), 150, 40, kKeep, kKeep, Look::Label, kTextSize, movie::palette::kYellow},
    {"LblTomTat", Indices(4, 5), 150, 40, kKeep, kKeep, Look::Label, kTextSize, movie::palette::kYellow},
    // The lines, signs and expected answers on the panels.
    {"LblLoiTT", Indices(0, 4), 0, 0, kKeep, kKeep, Look::Label, kSummarySize, movie::palette::kWhite, false},
    {"LblTraLoi", 0, 0, 0, kKeep, kKeep, Look::Label, kTextSize, movie::palette::kWhite, false},
    {"LblTraLoi", Indices(4, 5), 0, 0, kKeep, kKeep, Look::Label, kTextSize, movie::palette::kWhite, false},
    {"LblTraLoi", 8, 0, 0, kKeep, kKeep, Look::Label, kTextSize, movie::palette::kWhite, false},
    {"LblBang", Indices(0, 3), 0, 0, kKeep, kKeep, Look::Label, kBoxSize, movie::palette::kWhite},
    {"lblnhan", Indices(0, 5), 0, 0, kKeep, kKeep, Look::Label, kTextSize, movie::palette::kWhite},
    {"lblDA", Indices(0, 3), 0, 0, kKeep, kKeep, Look::Label, 12, kAnswerLabel},
    {"lblDA", Indices(6, 9), 0, 0, kKeep, kKeep, Look::Label, 12, kAnswerLabel},
    {"swfdayso", -1, 7860, 2960, 1320, 4040},
};

}  // namespace

// Creates the array elements on their panels, places them with LayOut, then styles them and wires
// the events. The tables indexed by box number come last, because they point at the boxes made
// here.
frmTQType1_General2::frmTQType1_General2()
    : StoryScreen(std::string(kWindowName), WordConfig(1, 1, 8500, false), 6, kTwoStepBroken) {
  using namespace movie::palette;
  // One heading with the panel that owns it. The index is also the position in LblTomTat, where 3
  // is left out.
  struct Heading {
    int index;
    ui::PictureBox* panel;
    const char* text;
  };
  const Heading headings[] = {{0, &Pictt, "Tóm tắt:"}, {1, &PicLoigiai, "Giải:"}, {2, &PicLoigiai, "Đáp số:"},
                              {4, &Pic2, "Giải:"}, {5, &Pic2, "Đáp số:"}};
  for (const Heading& h : headings) LblTomTat.Add(h.index, h.panel);
  for (int i = 0; i < 5; ++i) LblLoiTT.Add(i, &Pictt);
  // Labels 0 and 4 carry the two solution sentences of the full layout, 8 and 5 the same sentences
  // on Pic2.
  for (int i : {0, 4, 5, 8}) LblTraLoi.Add(i, i == 0 || i == 4 ? &PicLoigiai : &Pic2);
  for (int i = 0; i < 4; ++i) LblBang.Add(i, i < 2 ? &PicLoigiai : &Pic2);
  for (int i = 0; i < 6; ++i) lblnhan.Add(i, i < 3 ? &Pic2 : &PicLoigiai);
  // Indices 5 and 6 are never created, so code that goes from a box number to BoxAt has to keep
  // those two out.
  for (int i : {0, 1, 2, 3, 4, 7, 8, 9}) TxtSoHang.Add(i, i < 2 ? &Pictt : &PicLoigiai);
  for (int i = 0; i < 3; ++i) txtKetQua.Add(i, &PicLoigiai);
  for (int i = 0; i < 9; ++i) txtSo.Add(i, &Pic2);
  // The position in this table is the label index. The null entries 4 and 5 get no label.
  ui::PictureBox* daPanel[] = {&Pictt, &Pictt, &PicLoigiai, &PicLoigiai, nullptr, nullptr, &PicLoigiai, &Pic2, &Pic2, &Pic2};
  for (int i = 0; i < 10; ++i)
    if (daPanel[i]) lblDA.Add(i, daPanel[i]);
  LayOut(kLayout);
  lblTitle.SetCaption(kStoryTitle);
  for (const Heading& h : headings) LblTomTat[h.index].SetCaption(h.text);
  for (ui::Label& l : LblBang) l.SetCaption("=");
  for (ui::Label& l : lblDA) l.SetVisible(false);
  // The boxes take their size and length from the problem (StyleBox again when drawn).
  for (ui::TextBox& box : TxtSoHang) {
    const int i = box.Index();
    StyleBox(box, i < 2 ? kSummarySize : kBoxSize, IsSignBox(i) ? 1 : 3);
  }
  for (ui::TextBox& box : txtKetQua) StyleBox(box, kBoxSize, 4);
  for (ui::TextBox& box : txtSo) {
    const int i = box.Index();
    // In the shorter layouts 3 and 7 are the results of the two equations and 8 is the answer, so
    // they get the longer limit of 4.
    StyleBox(box, kBoxSize, IsSignBox(kSo + i) ? 1 : i == 3 || i >= 7 ? 4 : 3);
  }

  TxtSoHang.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  // The offset turns the array index into the box number, so txtKetQua(1) becomes 11, the answer.
  // PadKey and RevealHint act on CurrentBox and rely on this.
  txtKetQua.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = kR0 + i; });
  txtSo.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = kSo + i; });
  TxtSoHang.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(i, k); });
  txtKetQua.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(kR0 + i, k); });
  txtSo.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(kSo + i, k); });

  AnswerForeColor = kBoxText;
  // 13 + 9 = 22 entries, one for each box number. Entries 5 and 6 stay null.
  AnswerBoxes.assign(kSo + 9, nullptr);
  for (ui::TextBox& b : TxtSoHang) AnswerBoxes[static_cast<size_t>(b.Index())] = &b;
  for (ui::TextBox& b : txtKetQua) AnswerBoxes[static_cast<size_t>(kR0 + b.Index())] = &b;
  for (ui::TextBox& b : txtSo) AnswerBoxes[static_cast<size_t>(kSo + b.Index())] = &b;
  // Ten entries are pushed, with or without a label, so that the position stays equal to the index
  // in lblDA.
  for (int i = 0; i < 10; ++i) AnswerLabels.push_back(lblDA.Find(i));
  // The number boxes take digits, the sign boxes the four signs ("*" written "x", "/" written
  // ":"); a full box hands the next key or pad key on through the layout's order, the pad's text
  // white. The summary and solution boxes wait after a check, the result boxes while the
  // feedback movie shows, and any key in a full result box moves on.
  const BoxKind number = BoxKind::Digits(0, KeyWait::AfterCheck).WalkingToEnd().PadKeysIn(kPadText);
  // The digit kind is the default for every number, and the two loops below replace it for the
  // sign boxes and for kR0 to kR2. The result boxes of the shorter layouts, kSo + 3, kSo + 7 and
  // kSo + 8, keep the default.
  AnswerKinds.assign(AnswerBoxes.size(), number);
  for (int box : {3, 8, kSo + 1, kSo + 5})
    AnswerKinds[static_cast<size_t>(box)] =
        BoxKind::Chars("x:+-*/", KeyWait::AfterCheck).Remap("*x/:").Only(NoDigit).WalkingToEnd().PadKeysIn(kPadText);
  for (int box = kR0; box <= kR2; ++box)
    AnswerKinds[static_cast<size_t>(box)] =
        BoxKind::Digits(0, KeyWait::AnyFeedback).WalkingToEnd().FullBoxWalksOnAnyKey().PadKeysIn(kPadText);
}

// The ranges are tested from the top down, so each test needs only its lower bound: 15 gives
// txtSo[2], 12 gives txtKetQua[2], 9 gives TxtSoHang[9]. The caller must pass an existing box from
// 0 to 21, not 5 or 6.
ui::TextBox& frmTQType1_General2::BoxAt(int box) const {
  if (box >= kSo) return txtSo[box - kSo];
  if (box >= kR0) return txtKetQua[box - kR0];
  return TxtSoHang[box];
}

// The numbers without a box are refused first, since BoxAt cannot take them. The panel is asked as
// well as the box, because DrawProblem hides whole panels while the boxes on them keep their own
// visible flag.
bool frmTQType1_General2::Shown(int box) const {
  if (box < 0 || box >= kSo + 9 || box == 5 || box == 6) return false;
  const ui::TextBox& b = BoxAt(box);
  return b.Visible() && static_cast<const ui::Control*>(b.Parent())->Visible();
}

// The order in which the pupil fills the boxes, which is not the numeric order: kR0 stands between
// 4 and 7, and the answer kR1 comes after kR2. The shorter layouts do run in numeric order.
std::vector<int> frmTQType1_General2::LayoutBoxes() const {
  switch (questionKind_) {
    case 0: return {0, 1, 2, 3, 4, kR0, 7, 8, 9, kR2, kR1};
    case 1: {
      std::vector<int> order;
      for (int i = 0; i < 9; ++i) order.push_back(kSo + i);
      return order;
    }
    default: return {kSo + 8};
  }
}

// Boxes with the same part in different layouts share a case; what falls to the default is the
// result of step 2 and the answer. For a pair that may be swapped this names just one order, while
// CompareAnswers takes the operation into account.
std::string frmTQType1_General2::ExpectedIn(int box) const {
  const TwoStepStory& s = story_;
  switch (box) {
    case 0: case 2: case kSo: return Num(s.x);
    case 1: case 4: case kSo + 2: return Num(s.d);
    case 3: case kSo + 1: return s.sign1;
    case 8: case kSo + 5: return s.sign2;
    case 7: case kSo + 4: return Num(s.secondLeft);
    case 9: case kSo + 6: return Num(s.secondRight);
    case kR0: case kSo + 3: return Num(s.y);
    default: return Num(s.result);
  }
}

// NewProblem has to come first: the picking step reads ProblemType from the record and then writes
// its own choices over QuestionKind and Operation.
void frmTQType1_General2::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  PickTwoStepProblem();
}

// Chooses layout, operation, template and numbers, and leaves them in gProblem for DrawProblem to
// tell the story from.
void frmTQType1_General2::PickTwoStepProblem() {
  ProblemRecord& p = gProblem;
  const int set = p.ProblemType;
  p.QuestionKind = static_cast<int16_t>(RandomNumber(0, 2));
  // Set 1 draws operation 1 or 2, set 2 draws 3 or 4, and other sets draw from all four.
  p.Operation = static_cast<int16_t>(set == 1 ? RandomNumber(1, 2) : set == 2 ? RandomNumber(3, 4) : RandomNumber(1, 4));
  TakeTemplates(TwoStepTemplates(p.Operation, static_cast<int16_t>(set == 1 || set == 2 ? 2 : 3)));
  // Without usable templates there is nothing to index below; DrawProblem then closes through
  // CloseWhenBroken.
  if (broken_) return;
  // The upper bound is the last valid index, 4 for five templates.
  templateIndex_ = static_cast<int>(RandomNumber(0, static_cast<double>(templates_.size()) - 1));
  const Datastructure1& t = Template();
  p.Operator1 = t.vType2;
  if (set == 1) RandomTQType1_General2_1(p.Operation, t.datatype, p.ResultMajor, p.ResultMinor, p.ProblemOption);
  else if (set == 2) RandomTQType1_General2_2(p.Operation, t.datatype, p.ResultMajor, p.ResultMinor, p.ProblemOption);
  else RandomTQType1_General2_3(p.Operation, t.datatype, p.ResultMajor, p.ResultMinor, p.ProblemOption);
}

// Sets controls side by side with gaps of 50: after one at 300 that is 600 wide, the next starts
// at 950. Widths must be settled before the call, so captions and StyleBox come first.
void frmTQType1_General2::LayOutRow(std::initializer_list<ui::Control*> row, int left, int top) {
  const ui::Control* before = nullptr;
  const ui::Control* firstBox = nullptr;
  for (ui::Control* c : row) {
    c->SetLeft(before ? before->Right() + 50 : left);
    if (dynamic_cast<ui::TextBox*>(c)) {
      c->SetTop(top);
      if (!firstBox) firstBox = c;
    }
    before = c;
  }
  // A second pass is needed because a row may begin with a label, as the answer rows do, and its
  // box has no top until the first pass is over. A row without a box keeps its tops.
  for (ui::Control* c : row)
    if (!dynamic_cast<ui::TextBox*>(c) && firstBox) AlignToBox(*c, *firstBox);
}

// Fills both the full and the shorter layout for every problem, then shows the panels that
// questionKind_ asks for. Texts and box sizes are set before the rows, since each row is built
// from the widths of its controls.
void frmTQType1_General2::DrawProblem() {
  wrong_.clear();
  // Must stay ahead of Template(), which needs a template that was really picked.
  if (CloseWhenBroken()) return;
  ProblemRecord& p = gProblem;
  const Datastructure1& t = Template();
  questionKind_ = p.QuestionKind;
  story_ = TellTwoStepStory(t, p.Operator1, p.ResultMajor, p.ResultMinor, p.ProblemOption);
  p.Amount1Major = story_.result;

  LblDeB.SetCaption(story_.text);
  // All five are emptied because only 0 to 2 are filled below.
  for (ui::Label& l : LblLoiTT) l.SetCaption("");
  LblLoiTT[0].SetCaption(story_.line1);
  LblLoiTT[1].SetCaption(story_.line2);
  LblLoiTT[2].SetCaption(story_.question);
  LblTraLoi[0].SetCaption(story_.solution1);
  LblTraLoi[8].SetCaption(story_.solution1);
  LblTraLoi[4].SetCaption(story_.solution2);
  LblTraLoi[5].SetCaption(story_.solution2);
  for (int i : {2, 5}) lblnhan[i].SetCaption(story_.unit);
  // The unit stands in brackets after an equation and bare after the answer (labels 2 and 5). An
  // empty unit gives no text instead of "()".
  for (int i : {0, 1, 3, 4}) lblnhan[i].SetCaption(story_.unit.empty() ? "" : "(" + story_.unit + ")");

  // Boxes of size 3 reach 1,000 and more; a teacher's longer number widens them too.
  size_t operand = t.datatype >= 3 ? 4 : 3, result = 4;
  // y counts for both limits, being the result of step 1 and an operand of step 2. If it takes
  // five characters, both limits become 5.
  for (int32_t n : {story_.x, story_.d, story_.y}) operand = std::max(operand, Num(n).size());
  result = std::max({result, Num(story_.y).size(), Num(story_.result).size()});
  for (int box : {0, 1, 2, 4, 7, 9, kSo, kSo + 2, kSo + 4, kSo + 6})
    StyleBox(BoxAt(box), box < 2 ? kSummarySize : kBoxSize, static_cast<int>(operand));
  for (int box : {kR0, kR1, kR2, kSo + 3, kSo + 7, kSo + 8}) StyleBox(BoxAt(box), kBoxSize, static_cast<int>(result));

  SetExpected(0, Num(story_.x));
  SetExpected(1, Num(story_.d));
  // One label holds a whole equation: 2 and 9 the first, 3 and 7 the second, for the full and the
  // shorter layout. ShowSolution relies on this pairing.
  for (int i : {2, 9}) SetExpected(i, story_.firstEquation);
  for (int i : {3, 7}) SetExpected(i, story_.secondEquation);
  for (int i : {6, 8}) SetExpected(i, Num(story_.result));

  // The summary.
  LblLoiTT[0].Move(300, 440);
  LblLoiTT[1].Move(300, 860);
  LblLoiTT[2].Move(300, 1220);
  LayOutRow({&LblLoiTT[0], &TxtSoHang[0], &lblDA[0]}, 300, 400);
  LayOutRow({&LblLoiTT[1], &TxtSoHang[1], &lblDA[1]}, 300, 800);
  // The full solution: a sentence above each equation, then the answer.
  LblTraLoi[0].Move(300, 380);
  // Each row of boxes a little below its sentence, whose lines would touch the boxes at some sizes.
  LayOutRow({&TxtSoHang[2], &TxtSoHang[3], &TxtSoHang[4], &LblBang[0], &txtKetQua[0], &lblnhan[3], &lblDA[2]}, 300, 765);
  LblTraLoi[4].Move(300, 1290);
  LayOutRow({&TxtSoHang[7], &TxtSoHang[8], &TxtSoHang[9], &LblBang[1], &txtKetQua[2], &lblnhan[4], &lblDA[3]}, 300, 1645);
  LayOutRow({&LblTomTat[2], &txtKetQua[1], &lblnhan[5], &lblDA[6]}, 300, 2125);
  // The shorter layouts.
  LblTraLoi[8].Move(300, 380);
  // The label indices do not follow the reading order here: the first equation uses LblBang[3] and
  // lblDA[9], the second LblBang[2] and lblDA[7].
  LayOutRow({&txtSo[0], &txtSo[1], &txtSo[2], &LblBang[3], &txtSo[3], &lblnhan[0], &lblDA[9]}, 300, 765);
  LblTraLoi[5].Move(300, 1320);
  LayOutRow({&txtSo[4], &txtSo[5], &txtSo[6], &LblBang[2], &txtSo[7], &lblnhan[1], &lblDA[7]}, 300, 1705);
  // Any kind other than 0 and 1 counts as answer only, the same rule as the default case of
  // LayoutBoxes.
  const bool answerOnly = questionKind_ != 0 && questionKind_ != 1;
  // The answer row moves up to 830 when it stands alone, so that it fits the panel shortened to
  // 1600 below; at 2650 it needs the full 3300.
  LayOutRow({&LblTomTat[5], &txtSo[8], &lblnhan[2], &lblDA[8]}, 300, answerOnly ? 830 : 2650);
  for (ui::Label& l : LblTraLoi) FitWidth(l, kPanelWidth - 150);
  for (ui::Label& l : LblLoiTT) FitWidth(l, kPanelWidth - 150);
  for (ui::Label& l : lblDA) FitWidth(l, kPanelWidth - 60);

  // The panels of the layout.
  Pictt.SetVisible(questionKind_ == 0);
  PicLoigiai.SetVisible(questionKind_ == 0);
  Pic2.SetVisible(questionKind_ != 0);
  LblDeB.SetTop(questionKind_ == 0 ? 1740 : 1900);  // three lines end above the summary panel
  Pic2.SetHeight(answerOnly ? 1600 : 3300);
  // Everything on Pic2 that belongs to the equations. The answer row is left out, so it shows in
  // both shorter layouts. The call also brings the controls back after an answer-only problem.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txtSo[0], &txtSo[1], &txtSo[2], &txtSo[3], &txtSo[4],
                                                            &txtSo[5], &txtSo[6], &txtSo[7], &LblTraLoi[8],
                                                            &LblTraLoi[5], &lblnhan[0], &lblnhan[1], &LblBang[2],
                                                            &LblBang[3], &LblTomTat[4]})
    c->SetVisible(!answerOnly);
  // Comes last, when the layout and the visibility of its boxes are settled.
  CurrentBox = FirstBox();
}

RecordList<Datastructure1> frmTQType1_General2::TeacherTemplates() const {
  // The dialog shows the templates of its step-1 operation.
  return TwoStepTemplates(gProblem.Operation, -1);
}

// Checks the boxes of the current layout and gathers the wrong ones in wrong_. Their order there
// has no effect, since ShowSolution only searches the list.
bool frmTQType1_General2::CompareAnswers() {
  const TwoStepStory& s = story_;
  wrong_.clear();
  const auto value = [&](int box) { return DigitValue(BoxAt(box).Text()); };
  // Numbers are compared by value, signs by their exact text.
  const auto need = [&](int box, int64_t n) {
    if (value(box) != n) wrong_.push_back(box);
  };
  const auto sign = [&](int box, const std::string& expected) {
    if (BoxAt(box).Text() != expected) wrong_.push_back(box);
  };
  // Two operands are judged together, because whether one is right can depend on the other when
  // they may be swapped.
  const auto pair = [&](int a, int b, int64_t p, int64_t q, bool either) {
    const PairMarks m = MarkPair(value(a), value(b), p, q, either);
    if (m.first) wrong_.push_back(a);
    if (m.second) wrong_.push_back(b);
  };
  // Addition (1) and multiplication (3) allow either order: 5 + 3 or 3 + 5. Step 2 only adds or
  // subtracts, so there only 1 does; 12 - 5 must keep its order.
  const bool firstEither = s.firstOperation == 1 || s.firstOperation == 3;
  const bool secondEither = s.secondOperation == 1;
  if (questionKind_ == 0) {
    need(0, s.x);
    need(1, s.d);
    sign(3, s.sign1);
    sign(8, s.sign2);
    need(kR0, s.y);
    need(kR2, s.result);
    need(kR1, s.result);
    pair(2, 4, s.x, s.d, firstEither);
    pair(7, 9, s.secondLeft, s.secondRight, secondEither);
  } else if (questionKind_ == 1) {
    sign(kSo + 1, s.sign1);
    sign(kSo + 5, s.sign2);
    pair(kSo, kSo + 2, s.x, s.d, firstEither);
    pair(kSo + 4, kSo + 6, s.secondLeft, s.secondRight, secondEither);
    need(kSo + 3, s.y);
    need(kSo + 7, s.result);
    need(kSo + 8, s.result);
  } else {
    need(kSo + 8, s.result);
  }
  // The wrong colour comes with every check, whatever the solution setting.
  for (int box : wrong_) BoxAt(box).SetForeColor(kLightGrey);
  return wrong_.empty();
}

// Shows the expected text just for the rows with a mistake, so it needs the wrong_ of the latest
// check.
void frmTQType1_General2::ShowSolution() {
  // One wrong box is enough to show its whole equation: a wrong sign in box 8 brings up label 3.
  const auto any = [&](std::initializer_list<int> boxes) {
    for (int b : boxes)
      if (std::find(wrong_.begin(), wrong_.end(), b) != wrong_.end()) return true;
    return false;
  };
  // Only ever switches a label on; ResetScreen hides them again.
  const auto show = [&](int label, bool on) {
    if (on) lblDA[label].SetVisible(true);
  };
  if (questionKind_ == 0) {
    show(0, any({0}));
    show(1, any({1}));
    show(2, any({2, 3, 4, kR0}));
    show(3, any({7, 8, 9, kR2}));
    show(6, any({kR1}));
  } else {
    show(9, any({kSo, kSo + 1, kSo + 2, kSo + 3}));
    show(7, any({kSo + 4, kSo + 5, kSo + 6, kSo + 7}));
    show(8, any({kSo + 8}));
  }
}

// Writes the right value into the current box and moves on. For an operand it first looks at what
// the partner box holds, so that the hint completes the pupil's own order.
void frmTQType1_General2::RevealHint() {
  const TwoStepStory& s = story_;
  const bool firstEither = s.firstOperation == 1 || s.firstOperation == 3;
  const bool secondEither = s.secondOperation == 1;
  const auto value = [&](int box) { return DigitValue(BoxAt(box).Text()); };
  // Box numbers of the two layouts that play the same part.
  const bool shortLayout = CurrentBox >= kSo;
  // The operand boxes of both steps: 2, 4, 7, 9 in the full layout and 13, 15, 17, 19 in the
  // shorter one. One chain of tests below then serves both.
  const int a1 = shortLayout ? kSo : 2, b1 = shortLayout ? kSo + 2 : 4;
  const int a2 = shortLayout ? kSo + 4 : 7, b2 = shortLayout ? kSo + 6 : 9;
  std::string text;
  // The full layout names its jumps to and from the result boxes, 4 to kR0, kR0 to 7, 9 to kR2 and
  // kR2 to kR1, as their numbers are not consecutive.
  int next = -1;  // -1: the next box of the order
  const int box = CurrentBox;
  // With x = 5, d = 3 and an addition, a pupil who has put 5 in the second box gets 3 in the
  // first, so the pair reads 3 + 5. In a subtraction the first box gets x whatever the other
  // holds.
  if (box == 0) text = Num(s.x);
  else if (box == 1) text = Num(s.d);
  else if (box == 3 || box == kSo + 1) text = s.sign1;
  else if (box == 8 || box == kSo + 5) text = s.sign2;
  else if (box == a1) text = Num(firstEither && value(b1) == s.x ? s.d : s.x);
  else if (box == b1) text = Num(firstEither && value(a1) == s.d ? s.x : s.d), next = shortLayout ? -1 : kR0;
  else if (box == a2) text = Num(secondEither && value(b2) == s.secondLeft ? s.secondRight : s.secondLeft);
  else if (box == b2)
    text = Num(secondEither && value(a2) == s.secondRight ? s.secondLeft : s.secondRight), next = shortLayout ? -1 : kR2;
  else if (box == kR0 || box == kSo + 3) text = Num(s.y), next = shortLayout ? -1 : 7;
  else if (box == kR2 || box == kSo + 7) text = Num(s.result), next = shortLayout ? -1 : kR1;
  else text = Num(s.result), next = box;  // the answer stays
  ui::TextBox& b = BoxAt(box);
  b.SetForeColor(kHintText);
  b.SetText(text);
  if (next < 0) Next(box);
  else MoveTo(next);
}

// Empties the boxes of the current layout for another try at the same problem; story_ and
// questionKind_ are untouched.
void frmTQType1_General2::ResetScreen() {
  swfdayso.SetVisible(true);
  for (int box : LayoutBoxes()) BoxAt(box).SetText("");  // their colours stay
  for (ui::Label& l : lblDA) l.SetVisible(false);
  MoveTo(FirstBox());
}

// Moves between boxes with the arrow keys, right and down forward, left and up back. Other keys
// leave with keyCode unchanged, so they still reach the box.
void frmTQType1_General2::BoxKeyDown(int box, int& keyCode) {
  const bool forward = keyCode == ui::VK_RIGHT || keyCode == ui::VK_DOWN;
  const bool back = keyCode == ui::VK_LEFT || keyCode == ui::VK_UP;
  if (!forward && !back) return;
  // Stays -1 at either end of the order, and then the focus does not move.
  int target = -1;
  if (box >= kSo) {
    if (forward && box < kSo + 8) target = box + 1;
    // In the answer-only layout the box before kSo + 8 is hidden, so going back stays put.
    if (back && box > kSo && Shown(box - 1)) target = box - 1;
  } else if (box == kR0) {
    target = forward ? 7 : 4;
  } else if (box == kR2) {
    target = forward ? kR1 : 9;
  } else if (box == kR1) {
    target = forward ? -1 : kR2;
  } else if (box == 4) {
    target = forward ? kR0 : 3;
  } else if (box == 9) {
    target = forward ? kR2 : 8;
  } else if (forward) {
    // Reached from 0 to 3, 7 and 8 only; 4 and 9 are handled above because their next number is
    // not the next box.
    target = box + 1;
  } else if (box == 7) {
    // One less than 7 would be 6, which does not exist; the box before it in the order is the
    // result of step 1.
    target = kR0;
  } else if (box > 0) {
    target = box - 1;
  }
  // The arrow is used up even when there is nowhere to go.
  keyCode = 0;
  if (target >= 0) MoveTo(target);
}

// Takes a key of the on-screen pad for the current box.
void frmTQType1_General2::PadKey(const std::string& text) {
  const int box = CurrentBox;
  // CurrentBox may hold a number without a box, so this test must come before BoxAt.
  if (box < 0 || box >= kSo + 9 || box == 5 || box == 6) return;
  ui::TextBox& b = BoxAt(box);
  b.SetForeColor(kPadText);
  // A sign goes only into a sign box; in a result box or a full box it moves on.
  if (!IsSignKey(text) || IsSignBox(box)) {
    PadIntoBox(box, text);
  } else if ((box >= kR0 && box <= kR2) || Full(b)) {
    // The range covers just the result boxes of the full layout. In those of the shorter layouts a
    // sign moves on only when the box is full.
    Next(box);
  } else {
    // The sign is dropped and the focus goes to the same number box, which still has room for
    // digits.
    MoveTo(box);
  }
}

}  // namespace ard
