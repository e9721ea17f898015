#include "exercises/wordproblems/frmTQMapScale.h"

#include <vector>
#include <algorithm>
#include <string>

#include "exercises/wordproblems/WordLook.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/WordProblems.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

using namespace wordproblems;

namespace {
constexpr uint32_t kTyped = kBoxText;    // light yellow &HC0FFFF
constexpr uint32_t kWrong = 33023;       // orange &H80FF
constexpr uint32_t kHinted = 16777215;   // white
constexpr int kBoxHeight = 450, kGap = 15, kSignGap = 30;
constexpr int kPanelLeft = 480, kPanelWidth = 8880;
constexpr int kMapWidth = 1650, kTextWidth = kPanelWidth - kMapWidth - 120;
constexpr int kSolutionTop = 3000, kSolutionHeight = 3100;
constexpr int kAnswerTop = 6180, kAnswerOnlyTop = 3840, kAnswerHeight = 700;
constexpr int kCharWidth = 250;  // twips a character of a number box
constexpr double kBoxFont = 14;

// The design: the story and its map above the solution panel, the answer panel under it, the pad
// in five rows under the feedback. The boxes, signs and operations are placed when a problem is
// drawn; the answer number, unit and operation stand on the answer panel.
constexpr LayoutRow kLayout[] = {
    {"lblTitle", -1, kPanelLeft, 1400, kKeep, kKeep, Look::Label, 15, movie::palette::kYellow},
    {"LblDeB", -1, kPanelLeft, 1780, kTextWidth, 1180, StoryTextLook, 12, movie::palette::kWhite},  // four lines for the longest names of places
    {"imgMap", -1, kPanelLeft + kPanelWidth - kMapWidth, 1800, kMapWidth, 1100, Look::Stretched},
    {"PicGiai", -1, kPanelLeft, kSolutionTop, kPanelWidth, kSolutionHeight, Look::Board, 0, kStoryBoard},
    {"PicDS", -1, kPanelLeft, kAnswerTop, kPanelWidth, kAnswerHeight, Look::Board, 0, kStoryBoard},
    {"LblGiai", -1, 60, 60, kKeep, kKeep, Look::Label, 12, movie::palette::kYellow},
    {"LblTraLoi", 0, 300, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kWhite},
    {"LblDS", -1, 100, 150, kKeep, kKeep, Look::Label, 14, movie::palette::kYellow},
    {"txtso", Indices(0, 6), 0, 0, kKeep, kBoxHeight, TypedBox(kBoxFont, kBoxText, kDeepBoxBack)},
    {"txtDvi", Indices(0, 1), 0, 0, 700, kBoxHeight, TypedBox(kBoxFont, kBoxText, kDeepBoxBack)},
    {"txtDvi", 2, 0, 0, 1000, kBoxHeight, TypedBox(kBoxFont, kBoxText, kDeepBoxBack)},
    {"txtDvi", 3, 0, 0, 700, kBoxHeight, TypedBox(kBoxFont, kBoxText, kDeepBoxBack)},
    {"LblBang", Indices(0, 1), 0, 0, kKeep, kKeep, Look::Label, 14, movie::palette::kWhite},
    {"LblPhepTinh", Indices(0, 2), 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kGreen},
    {"swfdayso", -1, 9420, 4920, 2520, 2400},
};

bool IsDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}
}  // namespace

frmTQMapScale::frmTQMapScale()
    : ExerciseForm(std::string(kWindowName),
                   {.background = 3, .padMovie = "daysodonvi.swf", .pictureSet = 2, .wrongColor = kWrong}) {
  LblTraLoi.Add(0);
  for (int i = 0; i < kNumberBoxes; ++i) i == kAnswerNumber ? txtso.Add(i, &PicDS) : txtso.Add(i);
  for (int i = 0; i < kUnitBoxes; ++i) i == 3 ? txtDvi.Add(i, &PicDS) : txtDvi.Add(i);
  for (int i = 0; i < 2; ++i) LblBang.Add(i);
  for (int i = 0; i < 3; ++i) i == 2 ? LblPhepTinh.Add(i, &PicDS) : LblPhepTinh.Add(i);
  LayOut(kLayout);
  // Each problem shows one of the three maps: those not shown yet are drawn ahead.
  std::vector<std::string> maps;
  for (const char* map : {"DoanThangAB", "BanDoTheGioi", "BanDoVietNam"}) maps.push_back(CommonPath(std::string("Khac\\BanDo\\") + map + ".gif"));
  imgMap.SetPicturesToCome(std::move(maps));
  // Five rows of keys under the feedback picture, which stands a little higher to make room.
  imgWR.SetTop(3450);
  swfdayso.ZOrder(0);

  lblTitle.SetCaption(kStoryTitle);
  LblGiai.SetCaption("Giải:");
  LblDS.SetCaption("Đáp số:");
  for (int i = 0; i < 2; ++i) LblBang[i].SetCaption("=");
  for (int i = 0; i < kUnitBoxes; ++i) txtDvi[i].SetMaxLength(i == 2 ? 4 : 2);
  AnswerBoxes.clear();
  for (ui::TextBox& b : txtso) AnswerBoxes.push_back(&b);
  for (ui::TextBox& b : txtDvi) AnswerBoxes.push_back(&b);
  AnswerForeColor = kTyped;
  // Number boxes take digits and the signs ("/" and ";" written ":", "*" "x", "." ","), unit
  // boxes digits, the letters of the units and brackets. A full box loses the key and hands
  // over, the pad as soon as it fills the box.
  const BoxKind number = BoxKind::Chars("+-*;/:,.x").Remap("/:;:*x.,");
  const BoxKind unit = BoxKind::Chars("kKmMdDcC()");
  AnswerKinds.assign(kNumberBoxes, number.WalkingToEnd().PadMovesOnWhenFull().RefusedKeyCaretToEnd());
  AnswerKinds.resize(kMapBoxes, unit.WalkingToEnd().PadMovesOnWhenFull().RefusedKeyCaretToEnd());
  txtso.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { ArrowKey(i, k); });
  txtDvi.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { ArrowKey(UnitSlot(i), k); });
  txtso.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  txtDvi.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = UnitSlot(i); });
}

ui::TextBox& frmTQMapScale::BoxAt(int slot) {
  slot = std::clamp(slot, 0, kMapBoxes - 1);
  return IsUnitSlot(slot) ? txtDvi[slot - kNumberBoxes] : txtso[slot];
}

void frmTQMapScale::MoveTo(int slot, bool caretAtEnd) {
  CurrentBox = std::clamp(slot, 0, kMapBoxes - 1);
  ui::TextBox& b = BoxAt(CurrentBox);
  FocusBox(CurrentBox);
  CurrentBox = std::clamp(slot, 0, kMapBoxes - 1);  // even where the focus cannot go
  b.SetSelStart(caretAtEnd ? ui::CharCount(b.Text()) : 0);
}

bool frmTQMapScale::Full(int slot) { return wordproblems::Full(BoxAt(slot)); }

// --- the problem -------------------------------------------------------------------------------

void frmTQMapScale::PickMapProblem() {
  ProblemRecord& r = gProblem;
  r.ProblemSize = static_cast<int16_t>(RandomNumber(0, 1));
  r.QuestionKind = static_cast<int16_t>(RandomNumber(0, 1));
  std::vector<int> usable;
  if (r.ProblemSize == 1) {
    ReadRecords5(files::AppPath() + std::string(templates::kMaps), MapRecords);
    usable = UsableMapRecords(MapRecords);
    if (usable.empty()) r.ProblemSize = 0;  // no place to take: the numbers of a segment
  }
  if (r.ProblemSize == 0) {
    RandomTQMapScale1(r.ProblemOption, r.ProblemVariant, r.ExtraNumber1, r.ExtraNumber2, r.Result, r.ResultDecimals);
    return;
  }
  r.ProblemVariant = 6;
  r.TermCountOption = static_cast<int16_t>(usable[static_cast<size_t>(RandomNumber(0, static_cast<double>(usable.size()) - 1))]);
  r.ExtraNumber2 = MapRecords[static_cast<size_t>(r.TermCountOption)].Distance;
  RandomTQMapScale2(r.ExtraNumber2, r.ProblemOption, r.ExtraNumber1, r.Result, r.ResultDecimals);
}

std::optional<MapScaleData> frmTQMapScale::DataFromRecord() const {
  const ProblemRecord& r = gProblem;
  MapScaleData d;
  d.direction = r.ProblemType;
  d.full = r.QuestionKind == 0;
  d.mapUnit = r.ProblemOption;
  d.realUnit = r.ProblemVariant;
  d.scale = r.ExtraNumber1;
  d.distance = r.ExtraNumber2;
  d.length = {r.Result, r.ResultDecimals};
  if (r.ProblemSize == 1) {
    const int i = r.TermCountOption;
    if (i < 1 || i >= static_cast<int>(MapRecords.size())) return std::nullopt;
    d.places = MapRecords[static_cast<size_t>(i)];
  }
  return d;
}

std::optional<MapScaleProblem> frmTQMapScale::FromRecord() const {
  const auto d = DataFromRecord();
  return d ? BuildMapScaleProblem(*d) : std::nullopt;
}

void frmTQMapScale::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  PickMapProblem();
  problem_ = FromRecord();
  // The generators always make a problem; should a record ever not, the numbers of a segment do.
  for (int guard = 0; !problem_ && guard < 20; ++guard) {
    ProblemRecord& r = gProblem;
    r.ProblemSize = 0;
    RandomTQMapScale1(r.ProblemOption, r.ProblemVariant, r.ExtraNumber1, r.ExtraNumber2, r.Result, r.ResultDecimals);
    problem_ = FromRecord();
  }
}

void frmTQMapScale::DrawProblem() {
  ClearScreen();
  if (!problem_) return;
  const MapScaleProblem& p = *problem_;
  LblDeB.SetWidth(kTextWidth);
  // Broken into lines a little narrower than the board: drawn large, the letters grow by more
  // than the scale, and a line that just fits would push its last word past the edge.
  std::string lines;
  for (const std::string& line : ui::WrapText(LblDeB.Font(), p.text, kTextWidth - kTextWidth / 50))
    lines += (lines.empty() ? "" : "\n") + line;
  LblDeB.SetCaption(lines);
  const char* picture = !p.data.places ? "DoanThangAB" : p.data.places->MapKind == 0 ? "BanDoTheGioi" : "BanDoVietNam";
  imgMap.SetPicture(CommonPicture(std::string("Khac\\BanDo\\") + picture + ".gif"));
  LblTraLoi[0].SetCaption(p.sentence);
  ExpectedAnswers.assign(p.expected.begin(), p.expected.end());
  for (int slot = 0; slot < kMapBoxes; ++slot) BoxAt(slot).SetTag(p.expected[static_cast<size_t>(slot)]);
  for (int i = 0; i < 3; ++i) LblPhepTinh[i].SetCaption(p.lines[static_cast<size_t>(i)]);
  Place();
  CurrentBox = p.firstBox;
}

// The rows left to right: 15 twips between boxes, 30 either side of the "=" signs (their box
// would touch the green at some sizes). Boxes take 250
// twips a character; numbers too long for the panel at that width share what room there is.
void frmTQMapScale::Place() {
  const MapScaleProblem& p = *problem_;
  const bool full = p.data.full;
  const bool one = p.data.direction == 1;
  PicGiai.SetVisible(full);
  PicDS.SetTop(full ? kAnswerTop : kAnswerOnlyTop);
  const auto limit = [&](int slot) { return p.limits[static_cast<size_t>(slot)]; };
  const int left = LblTraLoi[0].Left() + 200;
  const int fixed = left + 3 * kGap + 2 * kSignGap + 400 + LblBang[1].Width() + txtDvi[2].Width() + 100;
  const int chars = limit(2) + limit(4) + limit(5);
  int cw = kCharWidth;
  if (full && fixed + chars * cw > kPanelWidth) cw = std::max(120, (kPanelWidth - fixed) / chars);
  const double font = std::min(kBoxFont, kBoxFont * cw / 180.0);
  for (int slot = 0; slot < kNumberBoxes; ++slot) {
    ui::TextBox& b = txtso[slot];
    b.SetMaxLength(limit(slot));
    b.SetWidth(slot == 3 ? 400 : std::max(cw * limit(slot), 400));
    b.SetFont({kScreenFace, font, true});
  }
  txtso[6].SetWidth(std::max(kCharWidth * limit(6), 400));
  txtso[6].SetFont({kScreenFace, kBoxFont, true});

  const int operationTop = one ? 930 : 1890, conversionTop = one ? 1890 : 510;
  LblTraLoi[0].SetTop(one ? 510 : 1470);
  for (int slot = 2; slot <= 5; ++slot) txtso[slot].SetTop(operationTop);
  txtDvi[2].SetTop(operationTop);
  LblBang[1].SetTop(operationTop + 30);
  txtso[2].SetLeft(left);
  PutRightOf(txtso[3], txtso[2], kGap);
  PutRightOf(txtso[4], txtso[3], kGap);
  PutRightOf(LblBang[1], txtso[4], kSignGap);
  PutRightOf(txtso[5], LblBang[1], kSignGap);
  PutRightOf(txtDvi[2], txtso[5], kGap);
  LblPhepTinh[1].Move(txtso[3].Left(), operationTop + 540);

  for (ui::TextBox* b : {&txtso[0], &txtso[1], &txtDvi[0], &txtDvi[1]}) b->SetTop(conversionTop);
  LblBang[0].SetTop(conversionTop + 30);
  txtso[0].SetLeft(left);
  PutRightOf(txtDvi[0], txtso[0], kGap);
  PutRightOf(LblBang[0], txtDvi[0], kSignGap);
  PutRightOf(txtso[1], LblBang[0], kSignGap);
  PutRightOf(txtDvi[1], txtso[1], kGap);
  LblPhepTinh[0].Move(txtso[0].Left() + txtso[0].Width() / 2, conversionTop + 600);

  PutRightOf(txtso[6], LblDS, 150);
  txtso[6].SetTop(120);
  txtDvi[3].Move(txtso[6].Right() + kGap, 120);
  LblPhepTinh[2].Move(txtDvi[3].Right() + 300, 190);
}

// --- answers -----------------------------------------------------------------------------------

bool frmTQMapScale::IsAnswered() const {
  for (const ui::TextBox* b : AnswerBoxes)
    if (b && b->IsShown() && !b->Text().empty()) return true;
  return false;
}

bool frmTQMapScale::CompareAnswers() {
  if (!problem_) return false;
  std::array<std::string, kMapBoxes> typed;
  for (int slot = 0; slot < kMapBoxes; ++slot) typed[static_cast<size_t>(slot)] = BoxAt(slot).Text();
  judged_ = JudgeMapScale(*problem_, typed);
  bool all = true;
  for (int slot = 0; slot < kMapBoxes; ++slot)
    if (!judged_[static_cast<size_t>(slot)]) {
      BoxAt(slot).SetForeColor(kWrong);
      all = false;
    }
  return all;
}

void frmTQMapScale::ShowSolution() {
  const auto wrong = [&](std::initializer_list<int> slots) {
    for (int s : slots)
      if (!judged_[static_cast<size_t>(s)]) return true;
    return false;
  };
  LblPhepTinh[0].SetVisible(wrong({0, UnitSlot(0), 1, UnitSlot(1)}));
  LblPhepTinh[1].SetVisible(wrong({2, 3, 4, 5, UnitSlot(2)}));
  LblPhepTinh[2].SetVisible(wrong({kAnswerNumber, kAnswerUnit}));
}

void frmTQMapScale::RevealHint() {
  if (!problem_) return;
  const int slot = std::clamp(CurrentBox, 0, kMapBoxes - 1);
  ui::TextBox& b = BoxAt(slot);
  if (!b.Text().empty() && b.ForeColor() == kHinted) {
    MoveTo(slot);
    return;
  }
  std::array<std::string, kMapBoxes> typed;
  for (int s = 0; s < kMapBoxes; ++s) typed[static_cast<size_t>(s)] = BoxAt(s).Text();
  b.SetForeColor(kHinted);
  b.SetText(text::Replace(MapScaleHint(*problem_, slot, typed), ".", ","));
  MoveTo(MapSlotAfterFull(problem_->data.direction, slot));
}

void frmTQMapScale::ClearScreen() {
  for (int slot = 0; slot < kMapBoxes; ++slot) {
    ui::TextBox& b = BoxAt(slot);
    b.SetText("");
    b.SetForeColor(kTyped);
  }
  for (ui::Label& l : LblPhepTinh) l.SetVisible(false);
  judged_.fill(true);
}

void frmTQMapScale::ResetScreen() {
  ClearScreen();
  swfdayso.SetVisible(true);
  MoveTo(problem_ ? problem_->firstBox : 0);
}

// --- keys and the pad --------------------------------------------------------------------------

int frmTQMapScale::NextInputBox(int slot) const {
  return MapSlotAfterFull(problem_ ? problem_->data.direction : 1, slot);
}

void frmTQMapScale::ArrowKey(int slot, int& keyCode) {
  CurrentBox = slot;
  if (!problem_) return;
  MapArrow key;
  switch (keyCode) {
    case ui::VK_LEFT: key = MapArrow::Left; break;
    case ui::VK_RIGHT: key = MapArrow::Right; break;
    case ui::VK_UP: key = MapArrow::Up; break;
    case ui::VK_DOWN: key = MapArrow::Down; break;
    default: return;
  }
  const ui::TextBox& b = BoxAt(slot);
  const bool atStart = b.SelStart() == 0 && b.SelLength() == 0;
  const bool atEnd = b.SelStart() >= ui::CharCount(b.Text());
  const auto move = MapArrowMove(problem_->data.direction, PicGiai.Visible(), slot, key, atStart, atEnd);
  if (!move) return;
  keyCode = 0;
  MoveTo(move->slot, move->caretAtEnd);
}

// A unit's name from the pad goes into the answer's unit box in brackets.
void frmTQMapScale::PadKey(const std::string& text) {
  if (!problem_ || text.empty()) return;
  PadIntoBox(CurrentBox, CurrentBox == UnitSlot(2) && !IsDigits(text) ? "(" + text + ")" : text);
}

void frmTQMapScale::Form_Activate() {
  if (problem_) MoveTo(CurrentBox);
}

void frmTQMapScale::NextProblem() {
  ExerciseForm::NextProblem();
  if (Loaded() && problem_) MoveTo(problem_->firstBox);
}

// The teacher's problem: typed numbers (ProblemSize 0), or a map record (1) whose distance gets
// a scale and a map length: the teacher's scale when the dialog gave one, with the teacher's map
// unit (cm when none is given), else drawn as for a pupil. Data that make no problem are refused
// and the problem shown stays.
void frmTQMapScale::PrepareTeacherDialog() {
  gProblem.ExtraNumber1 = 0;  // what the dialog leaves here is the teacher's scale
  gProblem.ProblemOption = -1;
}

bool frmTQMapScale::TakeTeacherProblem() {
  ProblemRecord& r = gProblem;
  std::optional<MapNumber> teacherLength;
  if (r.ProblemSize == 1) {
    ReadRecords5(files::AppPath() + std::string(templates::kMaps), MapRecords);
    const int i = r.TermCountOption;
    if (i >= 1 && i < static_cast<int>(MapRecords.size()) && MapRecords[static_cast<size_t>(i)].Distance > 0) {
      r.ProblemVariant = 6;
      r.ExtraNumber2 = MapRecords[static_cast<size_t>(i)].Distance;
      if (r.ExtraNumber1 > 0) {
        if (r.ProblemOption < 0 || r.ProblemOption > 2) r.ProblemOption = 1;
        teacherLength = MapLengthFor(r.ExtraNumber2, r.ExtraNumber1, r.ProblemOption);
        if (!teacherLength) r.ExtraNumber1 = 0;  // no exact map length: refused below
      } else {
        RandomTQMapScale2(r.ExtraNumber2, r.ProblemOption, r.ExtraNumber1, r.Result, r.ResultDecimals);
      }
    }
  }
  std::optional<MapScaleProblem> built;
  auto data = DataFromRecord();
  if (data && (r.ProblemSize != 1 || r.ExtraNumber1 > 0)) {
    if (teacherLength) {
      data->length = *teacherLength;
      // The record keeps 32 bits of it; the problem keeps the whole length.
      r.Result = static_cast<int32_t>(std::clamp<int64_t>(teacherLength->digits, INT32_MIN, INT32_MAX));
      r.ResultDecimals = static_cast<int16_t>(teacherLength->places);
    }
    built = BuildMapScaleProblem(*data);
  }
  if (!built) return false;
  problem_ = built;
  return true;
}

}  // namespace ard
