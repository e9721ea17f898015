#include "exercises/geometry/frmHTruCau.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "exercises/geometry/FigureLook.h"
#include "exercises/geometry/MeasureBoard.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "shell/services/Records.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

namespace {

constexpr uint32_t kFrameBlue = movie::Rgb(0, 0, 255);
constexpr uint32_t kTyped = 16711680;           // blue
// A wrong count's magenta, in the shade that reads on the white answer box.
const uint32_t kWrongCount = ReadableOn(16711935, movie::palette::kWhite);
constexpr uint32_t kWrongPick = 16576;          // brown-orange
constexpr uint32_t kMissedPick = 12648384;      // light green
constexpr uint32_t kCylinderShown = 16777088;   // light cyan
// The board's picture: its green, lightest under its shine.
constexpr uint32_t kBoardShine = movie::Rgb(0x5C, 0xBF, 0x55);
// The hint's mark blinks blue and green, each in a shade that reads on the board.
const uint32_t kBlinkBlue = ReadableOn(16711680, kBoardShine, true);
const uint32_t kBlinkGreen = ReadableOn(49152, kBoardShine, true);
constexpr int kPictureSize = 1500, kGap = 500;
// The board keeps nearly its picture's own proportions (10,605 x 5,880), so that the answer rows
// stand inside its frame; under the score it ends at the button bar's plate, 30 twips shorter.
constexpr int kBoardLeft = 750, kBoardWidth = 10605;

using movie::palette::kInk;
// The count a wrong check reveals, in a red that reads on the board's green.
const uint32_t kRevealed = movie::LegibleOn(movie::palette::kRed, movie::palette::kLeaf, 3);

// A wrapped question that keeps clear of the frame's right side; the row of pictures with their
// names and frames (placed when a problem is drawn); the answer rows; the pad, and after a check
// the feedback in its place, on the board right of the answer rows and under the pictures' names.
const LayoutRow kLayout[] = {
    {"lblcauhoi", -1, 630, 240, 9300, 700, Look::Label, 13, kInk},
    {"ImgMinhHoa", Indices(0, 4, kPictureSize + kGap), kGap, 1950, kPictureSize, kPictureSize},
    {"lblminhhoa", Indices(0, 4), 0, 0, kKeep, kKeep, Look::Label, 11, kInk},
    {"ShBorder", Indices(0, 4), 0, 0, 1545, 1515},
    {"lblNhay", 0, 0, 0, kKeep, kKeep, Look::Label, 28, kBlinkBlue},
    {"ImgDapso", -1, 690, 3870, 1305, 555},
    {"lblDapso", -1, 690, 3960, 1305, 400, geometry::CentredBoardText(13, kInk)},
    {"lblTraLoi", 0, 3060, 4440, kKeep, kKeep, Look::Label, 12, kInk},
    {"lblTraLoi", 1, 2910, 5010, kKeep, kKeep, Look::Label, 12, kInk},
    {"txtTraLoi", Indices(0, 1, 0, 570), 5190, 4410, 555, 450},
    {"lblda", Indices(0, 1, 0, 570), 5880, 4440, kKeep, kKeep, Look::Label, 12, kRevealed},
    {"swfdayso", -1, 6450, 4150, 3600, 1260},
    {"swfWR", -1, 6400, 4100, 1350, 1350},
    {"imgWR", -1, 7950, 4100, 2100, 1350},
};

std::string SolidRecordFile() { return CommonPath("khac\\hinh\\htruhcau.gif"); }

RecordList<DataStructure> SolidRecords(int family, int kind) {
  if (kind != 3 && kind != 4 && kind != 6) return {};
  DataSource source;
  source.Init(SolidRecordFile(), 0);
  return kind == 6 ? source.GetALL() : source.Search(static_cast<int16_t>(family), 0);
}

}  // namespace

frmHTruCau::frmHTruCau() : ExerciseForm(std::string(kWindowName), geometry::BoardConfig("mangso.swf", 1, kWrongCount).Counting(ProblemCounting::AfterFirst)) {
  for (int i = 0; i < 5; ++i) {
    ImgMinhHoa.Add(i);
    lblminhhoa.Add(i);
    ShBorder.Add(i);
  }
  lblNhay.Add(0);
  for (int b = 0; b < 2; ++b) {
    lblTraLoi.Add(b);
    txtTraLoi.Add(b);
    lblda.Add(b);
  }
  swfdayso.SetContainer(&pic);
  geometry::FeedbackOnBoard(*this, pic);
  LayOut(kLayout);
  geometry::SpanUnderScore(*this, pic, kBoardLeft, kBoardWidth);
  geometry::SetUpBoard(pic, 0);
  lblcauhoi.SetAutoSize(false);
  lblcauhoi.SetWordWrap(true);
  for (int i = 0; i < 5; ++i) {
    ImgMinhHoa[i].SetStretch(true);
    lblminhhoa[i].SetAutoSize(false);
    lblminhhoa[i].SetAlignment(ui::kAlignCenter);
    ui::Shape& frame = ShBorder[i];
    frame.SetShape(ui::kShapeRectangle);
    frame.SetBorderWidth(3);
    frame.SetBorderColor(kFrameBlue);
    frame.SetVisible(false);
  }
  // A problem shows five of the fourteen drawings or five of the objects of the record file: those
  // not shown yet are drawn ahead. The file is read quietly here; a fault in it is told when a
  // problem of objects reads it.
  std::vector<std::string> solids;
  for (int k = 1; k <= 14; ++k) solids.push_back(CommonPath("khac\\hinh\\TruCau" + std::to_string(k) + ".gif"));
  if (const std::optional<std::string> bytes = files::ReadFile(files::Resolve(SolidRecordFile())))
    for (const TemplateRecordPtr& r : ParseTemplateRecords(*bytes, 0).records)
      if (const auto* object = r ? std::get_if<DataStructure>(r.get()) : nullptr)
        solids.push_back(CommonPath("khac\\hinh\\" + object->FileAnh));
  for (ui::Image& img : ImgMinhHoa) img.SetPicturesToCome(solids);
  ImgMinhHoa.On(&ui::Control::Click, [this](int i) { Picture_Click(i); });
  ShBorder.On(&ui::Control::Click, [this](int i) { Picture_Click(i); });
  lblNhay[0].SetCaption("*");
  lblNhay[0].SetVisible(false);
  ImgDapso.SetStretch(true);
  ImgDapso.SetPicture(CommonPicture("khac\\hinh\\dapso.gif"));
  lblDapso.SetCaption("Đáp số");
  for (int b = 0; b < 2; ++b) {
    geometry::AnswerBox(txtTraLoi[b], 1, movie::palette::kWhite);
    txtTraLoi[b].SetForeColor(kTyped);
    lblda[b].SetVisible(false);
  }
  txtTraLoi.On(&ui::Control::KeyDown, [this](int b, int& k, int) { Box_KeyDown(b, k); });
  txtTraLoi.On(&ui::Control::GotFocus, [this](int b) { CurrentBox = b; });
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(false);
  Timer1.Tick = [this](int) { Blink(); };

  AnswerBoxes = {&txtTraLoi[0], &txtTraLoi[1]};
  // One digit a box; a digit that finds box 0 full goes on to box 1 (caret at its end).
  AnswerKinds.assign(2, BoxKind::Digits(1).WalkingToEnd());
  AnswerLabels = {&lblda[0], &lblda[1]};
  AnswerForeColor = kTyped;
}

void frmHTruCau::MakeProblem() {
  gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 3));
  gProblem.ProblemOption = static_cast<int16_t>(gProblem.ProblemType == 3 ? RandomNumber(5, 6) : RandomNumber(1, 4));
}

// Family ProblemType and kind ProblemOption, drawn here or chosen by the teacher.
void frmHTruCau::DrawProblem() {
  int family = gProblem.ProblemType, kind = gProblem.ProblemOption;
  if (family < 1 || family > 3) family = 1;
  if (family == 3 ? kind < 5 || kind > 6 : kind < 1 || kind > 4) kind = family == 3 ? 5 : 1;
  problem_ = geometry::MakeSolidsProblem(family, kind, SolidRecords(family, kind));
  StopBlinking();
  RemoveMarks();
  const bool counting = Counting();
  lblcauhoi.SetCaption(geometry::SolidsQuestion(family, kind));
  lblcauhoi.SetTop(counting ? 800 : 1000);
  const int top = counting ? 1700 : 1950;
  for (int i = 0; i < 5; ++i) {
    const bool shown = i < static_cast<int>(problem_.pictures.size());
    ui::Image& img = ImgMinhHoa[i];
    img.SetVisible(shown);
    lblminhhoa[i].SetVisible(shown);
    ShBorder[i].SetVisible(false);
    if (!shown) continue;
    const geometry::SolidPicture& p = problem_.pictures[static_cast<size_t>(i)];
    img.SetPicture(CommonPicture("khac\\hinh\\" + p.file));
    img.SetTop(top);
    lblminhhoa[i].SetCaption(p.label);
    lblminhhoa[i].Move(img.Left() - kGap / 2 + 20, top + kPictureSize + 20, kPictureSize + kGap - 40, 600);
    ShBorder[i].Move(img.Left() - 22, top - 7);
    ShBorder[i].SetBorderColor(kFrameBlue);
  }
  swfdayso.SetVisible(counting);
  ImgDapso.SetVisible(counting);
  lblDapso.SetVisible(counting);
  for (int b = 0; b < 2; ++b) {
    lblTraLoi[b].SetVisible(counting);
    txtTraLoi[b].SetVisible(counting);
    txtTraLoi[b].SetText("");
    txtTraLoi[b].SetForeColor(kTyped);
    lblda[b].SetVisible(false);
  }
  const bool objects = kind == 6;
  lblTraLoi[0].SetCaption(objects ? "Số đồ vật có dạng hình trụ là:" : "Số hình trụ là:");
  lblTraLoi[1].SetCaption(objects ? "Số đồ vật có dạng hình cầu là:" : "Số hình cầu là:");
  for (int b = 0; b < 2; ++b) lblTraLoi[b].SetLeft(5190 - 150 - lblTraLoi[b].Width());
  SetExpected(0, std::to_string(problem_.cylinders));
  SetExpected(1, std::to_string(problem_.spheres));
  CurrentBox = 0;
  if (counting) txtTraLoi[0].SetFocus();
}

void frmHTruCau::Picture_Click(int i) {
  if (Counting() || FeedbackShown()) return;
  ShBorder[i].SetVisible(!ShBorder[i].Visible());
  ShBorder[i].SetBorderColor(kFrameBlue);
  for (int m = lblNhay.UBound(); m >= 1; --m)
    if (lblNhay.Exists(m) && lblNhay[m].Left() == ImgMinhHoa[i].Left()) lblNhay.Unload(m);
}

bool frmHTruCau::IsAnswered() const {
  if (Counting()) return ExerciseForm::IsAnswered();
  for (const ui::Shape& f : ShBorder)
    if (f.Visible()) return true;
  return false;
}

bool frmHTruCau::CompareAnswers() {
  if (Counting()) return ExerciseForm::CompareAnswers();
  for (size_t i = 0; i < problem_.pictures.size(); ++i)
    if (ShBorder[static_cast<int>(i)].Visible() != problem_.pictures[i].answer) return false;
  return true;
}

// Any press of a button stops the blinking; the marks shown stay.
void frmHTruCau::ButtonPress(int index) {
  StopBlinking();
  ExerciseForm::ButtonPress(index);
}

void frmHTruCau::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  swfdayso.SetVisible(false);
}

void frmHTruCau::ShowSolution() {
  for (size_t i = 0; i < problem_.pictures.size(); ++i) {
    ui::Shape& frame = ShBorder[static_cast<int>(i)];
    const geometry::SolidPicture& p = problem_.pictures[i];
    if (Counting()) {
      if (p.answer) {
        frame.SetBorderColor(p.family == 1 ? kCylinderShown : kMissedPick);
        frame.SetVisible(true);
      }
    } else if (frame.Visible() && !p.answer) {
      frame.SetBorderColor(kWrongPick);
    } else if (!frame.Visible() && p.answer) {
      frame.SetBorderColor(kMissedPick);
      frame.SetVisible(true);
    }
  }
  if (!Counting()) {
    RemoveMarks();
    return;
  }
  for (int b = 0; b < 2; ++b) {
    const std::string typed = txtTraLoi[b].Text();
    if (typed != ExpectedAnswers[static_cast<size_t>(b)]) lblda[b].SetVisible(true);
  }
}

// Kinds 1 to 4: wrong selections go and a blinking mark stands on each answer picture; kinds 5
// and 6: the current box gets its count.
void frmHTruCau::RevealHint() {
  if (Counting()) {
    const int box = CurrentBox == 1 ? 1 : 0;
    txtTraLoi[box].SetText(ExpectedAnswers[static_cast<size_t>(box)]);
    txtTraLoi[box].SetForeColor(kTyped);
    CurrentBox = 1;
    geometry::FocusAtEnd(txtTraLoi[1]);
    return;
  }
  RemoveMarks();
  for (size_t i = 0; i < problem_.pictures.size(); ++i) {
    const int p = static_cast<int>(i);
    if (!problem_.pictures[i].answer) {
      ShBorder[p].SetVisible(false);
      continue;
    }
    ui::Label& mark = lblNhay.Load(lblNhay.UBound() + 1);
    mark.Move(ImgMinhHoa[p].Left(), ImgMinhHoa[p].Top());
    mark.SetVisible(true);
    mark.ZOrder(0);
  }
  blinks_ = 0;
  Timer1.SetEnabled(true);
}

void frmHTruCau::Blink() {
  if (blinks_ > 2) {
    RemoveMarks();
    StopBlinking();
    return;
  }
  for (int m = 1; m <= lblNhay.UBound(); ++m)
    if (lblNhay.Exists(m)) lblNhay[m].SetForeColor(lblNhay[m].ForeColor() == kBlinkGreen ? kBlinkBlue : kBlinkGreen);
  ++blinks_;
}

void frmHTruCau::StopBlinking() {
  blinks_ = 0;
  Timer1.SetEnabled(false);
}

void frmHTruCau::RemoveMarks() {
  for (int m = lblNhay.UBound(); m >= 1; --m) lblNhay.Unload(m);
}

void frmHTruCau::ResetScreen() {
  StopBlinking();
  if (!Counting()) {
    RemoveMarks();
    for (ui::Shape& f : ShBorder) {
      f.SetVisible(false);
      f.SetBorderColor(kFrameBlue);
    }
    return;
  }
  for (int b = 0; b < 2; ++b) {
    txtTraLoi[b].SetText("");
    txtTraLoi[b].SetForeColor(kTyped);
    lblda[b].SetVisible(false);
  }
  for (ui::Shape& f : ShBorder) f.SetVisible(false);
  swfdayso.SetVisible(true);
  CurrentBox = 0;
  txtTraLoi[0].SetFocus();
}

// The pad's digit goes in whatever the box holds (only typed keys keep to one digit); the input
// is then in box 1.
void frmHTruCau::PadKey(const std::string& text) {
  if (!Counting() || !swfdayso.Visible() || text.size() != 1 || text[0] < '0' || text[0] > '9') return;
  const int box = CurrentBox == 1 ? 1 : 0;
  txtTraLoi[box].SetText(txtTraLoi[box].Text() + text);
  txtTraLoi[box].SetForeColor(kTyped);
  CurrentBox = 1;
  geometry::FocusAtEnd(txtTraLoi[1]);
}

void frmHTruCau::Box_KeyDown(int box, int& keyCode) {
  if (keyCode == ui::VK_UP && box == 1) {
    keyCode = 0;
    geometry::FocusAtEnd(txtTraLoi[0]);
  } else if (keyCode == ui::VK_DOWN && box == 0) {
    keyCode = 0;
    geometry::FocusAtEnd(txtTraLoi[1]);
  }
}

}  // namespace ard
