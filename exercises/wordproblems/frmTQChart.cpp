#include "exercises/wordproblems/frmTQChart.h"

#include <algorithm>
#include <cmath>

#include "exercises/wordproblems/CalculatorPage.h"
#include "exercises/wordproblems/WordLook.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/BarCharts.h"
#include "problems/wordproblems/WordProblems.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Helpers.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

using namespace charts;

namespace {

// Windows colour numbers (0x00BBGGRR).
constexpr uint32_t kAnswerOrange = 33023;  // &H80FF orange: the box and the hint
// The orange in the shade that reads on the white box.
const uint32_t kAnswerText = ReadableOn(kAnswerOrange, movie::palette::kWhite);
constexpr uint32_t kTyped = 0xFF00FF;     // magenta: what the pupil typed
constexpr uint32_t kBlue = 0xFF0000, kMagenta = 0xFF00FF;
constexpr uint32_t kPanelBack = 0xFFFFFF;
constexpr int kMaxChars = 7;

// Places on the form and in the panels (twips).
constexpr int kLeft = 360, kPanelTop = 1740, kPanelWidth = 9000, kPanelHeight = 4300;
constexpr int kChartWidth = 6900, kChartHeight = 3950;
// The words a pupil reads off the chart (names, values, legends) at 10.5 points, 14 pixels.
constexpr double kChartText = 10.5;
// A name box as wide as the step between five columns: "Khối Năm" is 1140 twips wide.
constexpr int kNameWidth = 1200, kNameHeight = 330, kValueHeight = 300;
constexpr int kValueCharWidth = 160;  // twips a character of a value at kChartText, with room
// The bar chart's legend holds its caption at kChartText (1995 twips and the frame's inset); its
// panel reaches past the question text to hold it, and the feedback stands right of the panel.
constexpr int kLegendLeft = 6900, kLegendWidth = 2300, kBarPanelWidth = kLegendLeft + kLegendWidth + 60;
constexpr int kFeedbackLeft = kLeft + kBarPanelWidth + 60;
constexpr int kQuestionTop = 6070, kAnswerTop = 6680, kUnitHeight = 340, kUnitRoom = 90;
// The pie: its centre column and the top of its round inside BieudoPie, and its radius. A share's
// box holds its words with room to spare at every scale, and keeps a gap from the round, from
// the other shares and from the panel's edges.
constexpr int kPieX = 2610, kPieY = 645, kPieRadius = 1645;
constexpr int kShareRoom = 60, kShareGap = 30;

// Row looks. A label of the chart's words at a fixed size (size, colour and bold from the row),
// centred for the names under the columns and the shares round the pie; a legend's swatch.
void SmallText(ui::Control& c, const LayoutRow& row) {
  auto& l = dynamic_cast<ui::Label&>(c);
  l.SetBackStyle(0);
  l.SetForeColor(row.colour);
  l.SetFont({kScreenFace, row.size, row.bold});
  l.SetAutoSize(false);
  l.SetWordWrap(false);
}
// A column's value on a plain white ground of its own: the chart's grid lines stop at its box.
void ValueText(ui::Control& c, const LayoutRow& row) {
  SmallText(c, row);
  auto& l = dynamic_cast<ui::Label&>(c);
  l.SetBackStyle(1);
  l.SetBackColor(movie::palette::kWhite);
}
void NameText(ui::Control& c, const LayoutRow& row) {
  SmallText(c, row);
  dynamic_cast<ui::Label&>(c).SetAlignment(ui::kAlignCenter);
}
void Swatch(ui::Control& c, const LayoutRow&) {
  auto& swatch = dynamic_cast<ui::Label&>(c);
  swatch.SetBackStyle(1);
  swatch.SetBorderStyle(1);
}
// The texts of the problem stand on a white ground like the chart's, so that no cloud or hill of
// the background runs through the words; the text and the question wrap in their rectangles.
void QuestionText(ui::Control& c, const LayoutRow& row) {
  auto& l = dynamic_cast<ui::Label&>(c);
  StyleLabel(l, row.size, row.colour);
  l.SetBackStyle(1);
  l.SetBackColor(kPanelBack);
}
void WrappedQuestion(ui::Control& c, const LayoutRow& row) {
  QuestionText(c, row);
  auto& l = dynamic_cast<ui::Label&>(c);
  l.SetAutoSize(false);
  l.SetWordWrap(true);
}
// The unit after the box: a box that the drawing of a problem makes as wide as its words with room
// to spare, and as tall as the box row, so that no bracket's or letter's foot is cut at a scale
// where the words come out a little larger than at 100 %.
void UnitText(ui::Control& c, const LayoutRow& row) {
  QuestionText(c, row);
  dynamic_cast<ui::Label&>(c).SetAutoSize(false);
}
// The expected answer, readable on any part of the background.
void AnswerText(ui::Control& c, const LayoutRow& row) {
  auto& l = dynamic_cast<ui::Label&>(c);
  StyleLabel(l, row.size, row.colour);
  l.SetBackStyle(1);
  l.SetBackColor(movie::palette::kNight);
}
// The answer box, the chart's own words and the legends' frames.
constexpr TextStyle kAnswerBox{
    .face = kScreenFace, .size = 14, .fore = kAnswerOrange, .back = movie::palette::kWhite, .alignment = ui::kAlignCenter};
constexpr TextStyle kChartFont{.face = kScreenFace, .size = 8, .bold = false};
constexpr TextStyle kLegend{.face = kScreenFace, .size = kChartText, .fore = movie::palette::kInk, .back = kPanelBack};

static_assert(kMaxColumns == 5, "the table has a row for every column's labels");

// The design: the text above the chart's panel, the question, "Đáp số:", the answer box and the
// unit under it; the bar chart's panel (chart, names and values of the columns placed when drawn,
// legend) and the pie's panel (pie, shares placed round it, legend) in the same place; the pad
// under the feedback right of the panel.
constexpr LayoutRow kLayout[] = {
    {"LblQuestion", 0, kLeft, 1120, kPanelWidth, kPanelTop - 1120, WrappedQuestion, 12, movie::palette::kInk},
    {"LblQuestion", 1, kLeft, kQuestionTop, 7095, 590, WrappedQuestion, 12, movie::palette::kNight},
    {"LblQuestion", 2, kLeft, kAnswerTop + 30, kKeep, kKeep, QuestionText, 13, movie::palette::kInk},
    {"LblQuestion", 3, 3160, kAnswerTop + 30, kKeep, kUnitHeight, UnitText, 12, movie::palette::kInk},
    {"txtanser", -1, 1560, kAnswerTop, 1500, 400, kAnswerBox},
    {"LblAnser", -1, 0, 0, kKeep, kKeep, AnswerText, 12, wordproblems::kAnswerLabel},
    {"PicChartBar", -1, kLeft, kPanelTop, kBarPanelWidth, kPanelHeight, Look::Board, 0, movie::palette::kWhite},
    {"PicChartPie", -1, kLeft, kPanelTop, kPanelWidth, kPanelHeight, Look::Board, 0, movie::palette::kWhite},
    {"Bieudo", -1, 0, 0, kChartWidth, kChartHeight, kChartFont},
    {"txtLabel4", 0, 0, 0, kNameWidth, kNameHeight, NameText, kChartText, movie::palette::kInk},
    {"txtLabel3", 0, 0, 0, kKeep, kValueHeight, ValueText, kChartText, movie::palette::kInk},
    {"txtLabel4", 1, 0, 0, kNameWidth, kNameHeight, NameText, kChartText, movie::palette::kInk},
    {"txtLabel3", 1, 0, 0, kKeep, kValueHeight, ValueText, kChartText, movie::palette::kInk},
    {"txtLabel4", 2, 0, 0, kNameWidth, kNameHeight, NameText, kChartText, movie::palette::kInk},
    {"txtLabel3", 2, 0, 0, kKeep, kValueHeight, ValueText, kChartText, movie::palette::kInk},
    {"txtLabel4", 3, 0, 0, kNameWidth, kNameHeight, NameText, kChartText, movie::palette::kInk},
    {"txtLabel3", 3, 0, 0, kKeep, kValueHeight, ValueText, kChartText, movie::palette::kInk},
    {"txtLabel4", 4, 0, 0, kNameWidth, kNameHeight, NameText, kChartText, movie::palette::kInk},
    {"txtLabel3", 4, 0, 0, kKeep, kValueHeight, ValueText, kChartText, movie::palette::kInk},
    {"fraLegend", -1, kLegendLeft, 300, kLegendWidth, 2200, kLegend},
    {"Lbllegent", 0, 180, 420, 240, 240, Swatch},
    {"LbLegent", 0, 500, 400, kLegendWidth - 620, 290, SmallText, kChartText, movie::palette::kInk, false},
    {"Lbllegent", 1, 180, 760, 240, 240, Swatch},
    {"LbLegent", 1, 500, 740, kLegendWidth - 620, 290, SmallText, kChartText, movie::palette::kInk, false},
    {"Lbllegent", 2, 180, 1100, 240, 240, Swatch},
    {"LbLegent", 2, 500, 1080, kLegendWidth - 620, 290, SmallText, kChartText, movie::palette::kInk, false},
    {"Lbllegent", 3, 180, 1440, 240, 240, Swatch},
    {"LbLegent", 3, 500, 1420, kLegendWidth - 620, 290, SmallText, kChartText, movie::palette::kInk, false},
    {"Lbllegent", 4, 180, 1780, 240, 240, Swatch},
    {"LbLegent", 4, 500, 1760, kLegendWidth - 620, 290, SmallText, kChartText, movie::palette::kInk, false},
    {"BieudoPie", -1, 0, 0, 5400, kPanelHeight},
    {"txtLabel", Indices(0, 4), 0, 0, kKeep, kKeep, NameText, kChartText, movie::palette::kInk},
    {"fraLegendPie", -1, 5600, 300, 3300, 2200, kLegend},
    {"LbllegentPie", 0, 180, 420, 240, 240, Swatch},
    {"LbLegentPie", 0, 500, 400, 2700, 290, SmallText, kChartText, movie::palette::kInk, false},
    {"LbllegentPie", 1, 180, 760, 240, 240, Swatch},
    {"LbLegentPie", 1, 500, 740, 2700, 290, SmallText, kChartText, movie::palette::kInk, false},
    {"LbllegentPie", 2, 180, 1100, 240, 240, Swatch},
    {"LbLegentPie", 2, 500, 1080, 2700, 290, SmallText, kChartText, movie::palette::kInk, false},
    {"LbllegentPie", 3, 180, 1440, 240, 240, Swatch},
    {"LbLegentPie", 3, 500, 1420, 2700, 290, SmallText, kChartText, movie::palette::kInk, false},
    {"LbllegentPie", 4, 180, 1780, 240, 240, Swatch},
    {"LbLegentPie", 4, 500, 1760, 2700, 290, SmallText, kChartText, movie::palette::kInk, false},
    {"swfdayso", -1, 8280, 6100, 3600, 1260},
    {"swfWR", -1, kFeedbackLeft, 1560, 1800, 1800},
    {"imgWR", -1, kFeedbackLeft, 3500, 1800, 1156},
};

}  // namespace

// A wrong answer keeps its colour.
frmTQChart::frmTQChart()
    : ExerciseForm(std::string(kWindowName), {.background = 0, .padMovie = "mangso.swf", .wrongColor = kAnswerText}) {
  for (int i = 0; i < 4; ++i) LblQuestion.Add(i);
  for (int i = 0; i < kMaxColumns; ++i) {
    txtLabel4.Add(i);
    txtLabel3.Add(i);
  }
  for (int i = 0; i < kMaxColumns; ++i) {
    Lbllegent.Add(i);
    LbLegent.Add(i);
  }
  for (int i = 0; i < kMaxColumns; ++i) txtLabel.Add(i);
  for (int i = 0; i < kMaxColumns; ++i) {
    LbllegentPie.Add(i);
    LbLegentPie.Add(i);
  }
  LayOut(kLayout);
  txtanser.SetForeColor(kAnswerText);
  LblQuestion[2].SetCaption("Đáp số:");
  txtanser.SetMaxLength(kMaxChars);
  fraLegend.SetCaption("Chú giải biểu đồ:");
  fraLegendPie.SetCaption("Chú thích:");
  BieudoPie.SetChartType(ui::kChartPie2d);
  BieudoPie.SetPlot(kPieX - kPieRadius, kPieY, 2 * kPieRadius, 2 * kPieRadius);
  PicChartPie.SetVisible(false);

  // Digits, ":" and ",", typed in magenta and only while the pad shows; the pad stops at a full
  // box.
  DeclareAnswerBox(txtanser, BoxKind::Chars(":,", KeyWait::AfterCheck).TypedIn(kTyped).FullBoxLosesPadKey(),
                   kAnswerText, &LblAnser);
}

void frmTQChart::MakeProblem() {
  // The mixed activity draws its sub-code again for every problem after the first.
  if (gDispatch.CurrentAction == "C4104" && problemsMade_ > 0) {
    static const char* const kCodes[] = {"C4101", "C4102", "C4103"};
    gDispatch.CurrentSubCode = kCodes[static_cast<int>(RandomNumber(1, 3)) - 1];
  }
  ++problemsMade_;
  NewProblem(gDispatch.CurrentSubCode);
  LoadChartProblem(gProblem.ProblemType);
}

void frmTQChart::LoadChartProblem(int kind) {
  records_.clear();
  ReadRecords10(files::AppPath() + std::string(templates::kCharts), records_);
  FilterRecordsByLevel(records_, static_cast<int16_t>(kind));
  std::vector<int> drawable;
  for (size_t i = 1; i < records_.size(); ++i)
    if (IsDrawable(records_[i], kind == 1 ? 1 : 2)) drawable.push_back(static_cast<int>(i));
  values_.clear();
  gProblem.ProblemOption = 0;
  if (drawable.empty()) return;
  const int index = drawable[static_cast<size_t>(RandomNumber(0, static_cast<double>(drawable.size()) - 1))];
  gProblem.ProblemOption = static_cast<int16_t>(index);
  const ChartRecord& r = records_[static_cast<size_t>(index)];
  // As many values as the record names categories.
  const int count = static_cast<int>(CategoryNames(r).size());
  std::vector<double> drawn;
  if (kind == 1) {
    RandomTQChart1(count, r.MinValue, r.MaxValue, drawn);
  } else {
    int32_t total = 0;
    RandomTQChart2(static_cast<int16_t>(count), r.MinValue, r.MaxValue, total, drawn);
    gProblem.ResultMajor = total;
  }
  for (int i = 1; i <= count && static_cast<size_t>(i) < drawn.size(); ++i) values_.push_back(drawn[static_cast<size_t>(i)]);
}

void frmTQChart::DrawProblem() {
  problem_.reset();
  const int option = gProblem.ProblemOption;
  if (option >= 1 && static_cast<size_t>(option) < records_.size())
    problem_ = BuildChartProblem(records_[static_cast<size_t>(option)], gProblem.ProblemType, gProblem.QuestionKind,
                                 values_, gProblem.ResultMajor);
  if (!problem_) {  // no record of the kind that can be drawn: back to the lesson
    ShowMessageWindow("Dữ liệu của bài toán bị lỗi. Bạn hãy chọn bài khác.");
    Unload();
    return;
  }
  const ChartProblem& p = *problem_;
  LblQuestion[0].SetCaption(p.text);
  LblQuestion[1].SetCaption(p.questionText);
  LblQuestion[3].SetCaption("(" + p.unit + ")");
  LblQuestion[3].SetWidth(ui::TextWidthTwips(LblQuestion[3].Font(), LblQuestion[3].Caption()) + kUnitRoom);
  // The answer row follows the question: one line or two.
  const bool oneLine = ui::TextWidthTwips(LblQuestion[1].Font(), p.questionText) <= LblQuestion[1].Width() - 60;
  const int answerTop = oneLine ? kQuestionTop + 380 : kAnswerTop;
  LblQuestion[1].SetHeight(oneLine ? 330 : 590);
  txtanser.SetTop(answerTop);
  LblQuestion[2].SetTop(answerTop + 30);
  LblQuestion[3].SetTop(answerTop + 30);
  txtanser.SetText("");
  txtanser.SetForeColor(kAnswerText);
  SetExpected(0, calc::CommaNumber(p.expected));
  LblAnser.SetVisible(false);
  if (p.kind == 1)
    ShowBars(p);
  else
    ShowPie(p);
}

void frmTQChart::ShowBars(const ChartProblem& p) {
  PicChartBar.SetVisible(true);
  PicChartPie.SetVisible(false);
  const int n = static_cast<int>(p.names.size());
  const ColumnRow row = ColumnRowFor(n);
  Bieudo.SetChartType(ui::kChartBar2d);
  Bieudo.SetColumnCount(n);
  Bieudo.SetAxisMaximum(p.axisTop);
  // The plot runs from the axis top, where a value label of the top value starts, down to 0; each
  // column stands over the middle of its name.
  const int plotTop = ValueLabelTop(0, kChartHeight, p.axisTop, p.axisTop) + kValueHeight;
  Bieudo.SetPlot(row.firstLeft + kNameWidth / 2 - row.step / 2, plotTop, row.step * n, kChartHeight - 860);
  const int nameTop = plotTop + kChartHeight - 860 + 40;
  for (int i = 0; i < kMaxColumns; ++i) {
    const bool shown = i < n;
    for (ui::Label* l : {&txtLabel4[i], &txtLabel3[i], &LbLegent[i], &Lbllegent[i]}) l->SetVisible(shown);
    if (!shown) continue;
    const std::string& name = p.names[static_cast<size_t>(i)];
    const double value = p.values[static_cast<size_t>(i)];
    const std::string number = calc::CommaNumber(value);
    ui::Label& nameBox = txtLabel4[i];
    nameBox.SetCaption(name);
    nameBox.Move(row.firstLeft + i * row.step, nameTop);
    ui::Label& valueBox = txtLabel3[i];
    valueBox.SetCaption(number);
    valueBox.SetWidth(kValueCharWidth * (static_cast<int>(number.size()) + 1));
    valueBox.Move(nameBox.Left() + nameBox.Width() / row.valueDivisor,
                  ValueLabelTop(Bieudo.Top(), kChartHeight, p.axisTop, value));
    LbLegent[i].SetCaption(name);
    Bieudo.SetColumn(i + 1);
    Bieudo.SetColumnLabel(name);
    Bieudo.SetData(value);
    Lbllegent[i].SetBackColor(Bieudo.ColumnColor(i + 1));
  }
}

void frmTQChart::ShowPie(const ChartProblem& p) {
  PicChartPie.SetVisible(true);
  PicChartBar.SetVisible(false);
  const int n = static_cast<int>(p.names.size());
  BieudoPie.SetColumnCount(n);
  // Slice 3 stands out: blue, or magenta with slice 5 blue in a pie of five.
  for (int i = 1; i <= n; ++i) BieudoPie.SetColumnColor(i, ui::Chart::DefaultColumnColor(i));
  if (n >= 3) BieudoPie.SetColumnColor(3, n >= 5 ? kMagenta : kBlue);
  if (n >= 5) BieudoPie.SetColumnColor(5, kBlue);
  for (int i = 0; i < kMaxColumns; ++i) {
    const bool shown = i < n;
    for (ui::Label* l : {&txtLabel[i], &LbLegentPie[i], &LbllegentPie[i]}) l->SetVisible(shown);
    if (!shown) continue;
    const std::string text = ShareText(p.shares[static_cast<size_t>(i)]);
    BieudoPie.SetColumn(i + 1);
    BieudoPie.SetColumnLabel(p.names[static_cast<size_t>(i)]);
    BieudoPie.SetData(p.values[static_cast<size_t>(i)]);
    ui::Label& label = txtLabel[i];
    label.SetCaption(text);
    // The third share in its slice's colour, in a shade that reads on the white panel.
    label.SetForeColor(i == 2 ? ReadableOn(BieudoPie.ColumnColor(3), movie::palette::kWhite) : movie::palette::kInk);
    LbLegentPie[i].SetCaption(p.names[static_cast<size_t>(i)] + " (" + text + ")");
    LbllegentPie[i].SetBackColor(BieudoPie.ColumnColor(i + 1));
  }
  // Each share just outside the round at the middle of its slice, its box as wide as its words;
  // the shares of small slices side by side are moved apart, and none leaves the panel or reaches
  // the legend.
  PieLabelArea area;
  area.centreX = BieudoPie.Left() + kPieX;
  area.centreY = BieudoPie.Top() + kPieY + kPieRadius;
  area.radius = kPieRadius;
  area.gap = kShareGap;
  area.left = area.top = kShareGap;
  area.right = fraLegendPie.Left() - kShareGap;
  area.bottom = PicChartPie.Height() - kShareGap;
  std::vector<PieLabel> shares;
  for (int i = 0; i < n; ++i) {
    ui::Label& label = txtLabel[i];
    label.SetWidth(ui::TextWidthTwips(label.Font(), label.Caption()) + kShareRoom);
    label.SetHeight(ui::TextHeightTwips(label.Font()) + kShareRoom / 2);
    const ui::Chart::Sector slice = BieudoPie.SectorOf(i + 1);
    shares.push_back({slice.start + slice.sweep / 2, static_cast<double>(label.Width()),
                      static_cast<double>(label.Height())});
  }
  const std::vector<LabelBox> boxes = PlacePieLabels(area, shares);
  for (int i = 0; i < n; ++i)
    txtLabel[i].Move(static_cast<int>(std::lround(boxes[static_cast<size_t>(i)].left)),
                     static_cast<int>(std::lround(boxes[static_cast<size_t>(i)].top)));
}

bool frmTQChart::IsRight(int, const std::string& typed) const {
  return problem_ && IsDigitsOnly(typed) && text::Val(typed) == problem_->expected;
}

bool frmTQChart::CompareAnswers() { return IsRight(0, txtanser.Text()); }  // the box keeps its colour

void frmTQChart::ShowSolution() {
  // After the unit, level with the box: under it the answer would reach the button bar.
  LblAnser.Move(LblQuestion[3].Right() + 150, txtanser.Top() + (txtanser.Height() - LblAnser.Height()) / 2);
  ExerciseForm::ShowSolution();
}

void frmTQChart::RevealHint() {
  if (!problem_) return;
  txtanser.SetForeColor(kAnswerText);
  txtanser.SetText(ExpectedAnswers.empty() ? std::string() : ExpectedAnswers[0]);
  FocusBox(0);
}

void frmTQChart::ResetScreen() {
  ExerciseForm::ResetScreen();
  txtanser.SetForeColor(kAnswerText);
}

// The dialog chose one of the records of the kind and typed its values (ChoiceList from 1).
bool frmTQChart::TakeTeacherProblem() {
  records_.clear();
  ReadRecords10(files::AppPath() + std::string(templates::kCharts), records_);
  FilterRecordsByLevel(records_, gProblem.ProblemType);
  values_.clear();
  const int option = gProblem.ProblemOption;
  if (option >= 1 && static_cast<size_t>(option) < records_.size()) {
    const size_t count = CategoryNames(records_[static_cast<size_t>(option)]).size();
    for (size_t i = 1; i <= count; ++i) values_.push_back(i < gProblem.ChoiceList.size() ? gProblem.ChoiceList[i] : 0);
  }
  return true;
}

}  // namespace ard
