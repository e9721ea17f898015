#include "exercises/wordproblems/frmCalculate.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/wordproblems/WordLook.h"
#include "platform/movie/Draw.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Fonts.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

// The answer box: a deep green, on which its white and yellow read.
constexpr uint32_t kBoxGreen = wordproblems::kBoxBack;
constexpr uint32_t kTypedYellow = 0x00FFFF;
constexpr int kGuideLeft = 180, kKeyWidth = 600, kKeyHeight = 420;

// The key guide: its lines (runs of blanks leave room for the keys) and their tops in the panel;
// the four operation keys stand in a row of their own under line 1. The calculator beside it is
// always on and has no keys to switch it on or off, so the guide tells only the keys it has.
const char* const kGuide[] = {
    "Các phím số từ             đến               để nhập số",
    "Các phím phép tính cộng, trừ, nhân, chia:",
    "Phím              để ghi dấu phẩy trong các số thập phân",
    "Phím              để hiện kết quả phép tính trên màn hình",
    "Phím              để xoá số vừa nhập vào nếu nhập sai",
};
constexpr int kGuideTop[] = {700, 1240, 2360, 2900, 3440};
constexpr int kOperationRowTop = 1760;

// The faces of the key pictures, as the calculator writes them on its keys, and the guide line
// whose gap each fills (-1: the row of operation keys).
struct Key {
  const char* face;
  int line;
};
const Key kKeys[] = {{"0", 0},  {"9", 0},  {"+", -1}, {"−", -1}, {"×", -1},
                     {":", -1}, {",", 2}, {"=", 3},  {"C", 4}};

// The panel is wide enough for the guide's longest line at 10.5 points (14 pixels at the default
// window, the smallest a pupil reads), with the calculator beside it.
constexpr int kPanelLeft = 240, kPanelWidth = 6840;
constexpr double kLeastPoints = 10.5;

// The guide's font: 12 points, or smaller until its longest line fits the panel.
ui::FontSpec GuideFont() {
  ui::FontSpec f{kScreenFace, 12, true};
  for (; f.Size > kLeastPoints; f.Size -= 0.5) {
    int widest = 0;
    for (const char* line : kGuide) widest = std::max(widest, ui::TextWidthTwips(f, line));
    if (widest <= kPanelWidth - 2 * kGuideLeft) break;
  }
  return f;
}
constexpr double kProblemPoints = 14;
ui::FontSpec ProblemFont() { return {kScreenFace, kProblemPoints, true}; }

// The key as the calculator draws its keys: a rounded face with an ink outline.
void DrawKey(ui::PictureBox& key, const Key& k) {
  using namespace movie;
  const std::string_view face = k.face;
  const uint32_t fill = face == "=" ? palette::kOrange : face == "C" ? palette::kRed : palette::kWhite;
  ui::Canvas& c = key.Surface();
  const float w = static_cast<float>(key.ScaleWidth()), h = static_cast<float>(key.ScaleHeight());
  draw::RoundBox(c, 15, 15, w - 30, h - 30, std::min(w, h) * 0.25f, fill, palette::kInk, 2);
  draw::FittedText(c, k.face, w * 0.2f, h * 0.15f, w * 0.6f, h * 0.7f, palette::kInk, true, 24);
}

// The runs of three or more blanks of a caption: where they begin and end in it, and where they
// begin and how wide they are in twips.
struct Gap {
  size_t from, to;
  int left, width;
};
std::vector<Gap> Gaps(const ui::FontSpec& f, const std::string& caption) {
  std::vector<Gap> out;
  for (size_t i = 0; i < caption.size();) {
    if (caption[i] != ' ') {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < caption.size() && caption[j] == ' ') ++j;
    if (j - i >= 3)
      out.push_back({i, j, ui::TextWidthTwips(f, caption.substr(0, i)), ui::TextWidthTwips(f, caption.substr(i, j - i))});
    i = j;
  }
  return out;
}

// Row looks and styles: the key pictures on the guide's white panel; the problem's text in the
// problem font and `fore` (the question wraps); the guide's lines (their font follows the panel's
// width) and the green answer box.
void KeyLook(ui::Control& c, const LayoutRow&) {
  auto& key = dynamic_cast<ui::PictureBox&>(c);
  key.SetBorderStyle(0);
  key.SetBackColor(movie::palette::kWhite);
  key.SetAutoRedraw(true);
}
constexpr TextStyle ProblemText(uint32_t fore) {
  return {.face = kScreenFace, .size = kProblemPoints, .fore = fore, .transparent = true, .autoSize = true};
}
void QuestionText(ui::Control& c, const LayoutRow& row) {
  auto& label = dynamic_cast<ui::Label&>(c);
  label.SetBackStyle(0);
  label.SetForeColor(row.colour);
  label.SetFont(ProblemFont());
  label.SetAutoSize(true);
  label.SetWordWrap(true);
}
constexpr TextStyle kGuideText{.fore = movie::palette::kInk, .transparent = true, .autoSize = true};
constexpr TextStyle kAnswerBox{.face = kScreenFace, .size = kProblemPoints, .fore = movie::palette::kWhite, .back = kBoxGreen};

static_assert(std::size(kGuide) == 5 && std::size(kKeys) == 9, "the table has a row for every line and key");

// The design: the guide's panel with the calculator beside it; on the panel the question, the
// line of the sum with its answer box, the guide's lines and the key pictures (placed in the
// guide's gaps when its font is known).
constexpr LayoutRow kLayout[] = {
    {"PicLessCalcu", -1, kPanelLeft, 1320, kPanelWidth, 4500, Look::Board, 0, movie::palette::kWhite},
    {"swfCalcu", -1, kPanelLeft + kPanelWidth + 120, 1320, 2220, 3900},
    {"LblCauhoi", -1, kGuideLeft, 1000, 6000, 400, QuestionText, 0, movie::palette::kInk},
    {"lblso", 0, kGuideLeft + 200, 2000, 3000, 400, ProblemText(movie::palette::kNight)},
    {"txtkq", -1, 4000, 1950, 900, 480, kAnswerBox},
    {"lblDA", -1, 0, 0, kKeep, kKeep, ProblemText(movie::palette::kRed)},
    {"LblGuid", 0, kGuideLeft, kGuideTop[0], 6000, 330, kGuideText},
    {"LblGuid", 1, kGuideLeft, kGuideTop[1], 6000, 330, kGuideText},
    {"LblGuid", 2, kGuideLeft, kGuideTop[2], 6000, 330, kGuideText},
    {"LblGuid", 3, kGuideLeft, kGuideTop[3], 6000, 330, kGuideText},
    {"LblGuid", 4, kGuideLeft, kGuideTop[4], 6000, 330, kGuideText},
    {"ImgBtnHelp", Indices(0, 8), 0, 0, kKeyWidth, kKeyHeight, KeyLook},
};

}  // namespace

std::vector<std::string> frmCalculate::GuideKeyFaces() {
  std::vector<std::string> faces;
  for (const Key& k : kKeys) faces.emplace_back(k.face);
  return faces;
}

frmCalculate::frmCalculate()
    : ExerciseForm(std::string(kWindowName),
                   {.background = 0,
                    .padMovie = "Mangsophay.swf",
                    .pictureSet = 2,
                    // Typing goes on while the feedback shows.
                    .swallowKeysDuringFeedback = false}) {
  using namespace movie::palette;
  lblso.Add(0);
  for (int i = 0; i < static_cast<int>(std::size(kGuide)); ++i) LblGuid.Add(i);
  for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i) ImgBtnHelp.Add(i);
  LayOut(kLayout);
  lblDA.SetForeColor(ReadableOn(lblDA.ForeColor(), movie::palette::kWhite));  // on the white panel
  for (int i = 0; i < static_cast<int>(std::size(kGuide)); ++i) LblGuid[i].SetCaption(kGuide[i]);
  LayOutGuide(GuideFont());

  // Digits, "." and "," (each as typed), held to the box's limit and taken while the feedback
  // shows too; a key or pad key that goes in turns the text yellow.
  DeclareAnswerBox(txtkq, BoxKind::Chars(".,", KeyWait::Never).KeyReplacesSelection().TypedIn(kTypedYellow), kWhite,
                   &lblDA);
}

void frmCalculate::LayOutGuide(const ui::FontSpec& font) {
  std::vector<std::vector<Gap>> gaps;
  int rest = 0;
  for (int i = 0; i < static_cast<int>(std::size(kGuide)); ++i) {
    ui::Label& line = LblGuid[i];
    line.SetFont(font);
    const std::string text = kGuide[i];
    const std::vector<Gap>& lineGaps = gaps.emplace_back(Gaps(font, text));
    // No key stands inside a label's box: the line keeps its words before its first key, and the
    // words after each key are a label of their own, where the blanks of the line end.
    line.SetCaption(lineGaps.empty() ? text : text.substr(0, lineGaps[0].from));
    for (size_t k = 0; k < lineGaps.size(); ++k) {
      const size_t end = k + 1 < lineGaps.size() ? lineGaps[k + 1].from : text.size();
      ui::Label& words = LblGuidRest.Exists(rest) ? LblGuidRest[rest] : LblGuidRest.Add(rest);
      ++rest;
      words.SetBackStyle(0);
      words.SetAutoSize(true);
      words.SetFont(font);
      words.SetForeColor(line.ForeColor());
      words.SetCaption(text.substr(lineGaps[k].to, end - lineGaps[k].to));
      words.Move(line.Left() + lineGaps[k].left + lineGaps[k].width, line.Top());
    }
  }
  std::vector<size_t> used(std::size(kGuide), 0);
  int inRow = 0;
  for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i) {
    ui::PictureBox& key = ImgBtnHelp[i];
    const int line = kKeys[i].line;
    if (line < 0) {
      key.Move(kGuideLeft + 600 + inRow++ * (kKeyWidth + 360), kOperationRowTop);
    } else {
      const ui::Label& g = LblGuid[line];
      const auto& lineGaps = gaps[static_cast<size_t>(line)];
      const Gap gap = used[static_cast<size_t>(line)] < lineGaps.size() ? lineGaps[used[static_cast<size_t>(line)]++]
                                                                         : Gap{0, 0, g.Width(), kKeyWidth};
      key.Move(g.Left() + gap.left + (gap.width - kKeyWidth) / 2, g.Top() + (g.Height() - kKeyHeight) / 2);
    }
    DrawKey(key, kKeys[i]);
  }
}

void frmCalculate::PrepareScreen() {
  swfdayso.Move(1500, 5940, 3600, 1260);
  swfdayso.SetVisible(true);
  swfCalcu.SetMovie(CommonPath("Flash\\Khac\\maytinh2.swf"));
}

void frmCalculate::MakeProblem() {
  if (!gDispatch.CurrentSubCode.empty())
    NewProblem(gDispatch.CurrentSubCode);
  else
    gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(0, 2));
  pageToShow_ = gProblem.ProblemOption;
  kindToShow_ = 0;
  teacherNumbers_ = false;
}

void frmCalculate::DrawProblem() {
  lblDA.SetVisible(false);
  int kind = kindToShow_;
  if (!teacherNumbers_) kind = calc::DrawNumbers(gProblem, pageToShow_);
  page_ = calc::Describe(gProblem, pageToShow_, kind, teacherNumbers_);
  ShowPage();
}

void frmCalculate::ShowPage() {
  const bool guide = page_.page == calc::kKeyGuide;
  ui::Label& line = lblso[0];
  line.SetVisible(!guide);
  LblCauhoi.SetVisible(!guide);
  txtkq.SetVisible(!guide);
  if (guide) swfdayso.SetVisible(false);
  for (int i = 0; i < static_cast<int>(std::size(kGuide)); ++i) LblGuid[i].SetVisible(guide);
  for (ui::Label& words : LblGuidRest) words.SetVisible(guide);
  for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i) ImgBtnHelp[i].SetVisible(guide);

  txtkq.SetText("");
  txtkq.SetForeColor(movie::palette::kWhite);
  const int length = ui::CharCount(page_.expected);
  txtkq.SetMaxLength(length);
  SetExpected(0, page_.expected);
  if (guide) return;

  line.SetFontSize(ProblemFont().Size);
  LblCauhoi.SetCaption(page_.question);
  LblCauhoi.SetTop(1000);
  line.SetCaption(page_.line);
  line.Move(LblCauhoi.Left() + 200, LblCauhoi.Top() + LblCauhoi.Height() + 500);
  // Room for every character of the answer, its border and the caret.
  txtkq.SetWidth(180 * length + 180);
  // A long sentence (or one with its box beside it) is written smaller until it fits the panel.
  const int beside = page_.boxUnderLine ? 0 : 50 + txtkq.Width();
  for (double size = ProblemFont().Size; size > kLeastPoints && line.Left() + line.Width() + beside > kPanelWidth - 120;) {
    size -= 0.5;
    line.SetFontSize(size);
  }
  if (page_.boxUnderLine)
    txtkq.Move(line.Left() + line.Width() / 2 - txtkq.Width() / 2, line.Top() + line.Height() + 200);
  else
    txtkq.Move(line.Left() + line.Width() + 50, line.Top() - 50);
}

bool frmCalculate::CompareAnswers() {
  if (!txtkq.Visible() || calc::IsRightAnswer(page_, txtkq.Text())) return true;
  lblDA.SetCaption(page_.expected);
  lblDA.Move(txtkq.Left() + txtkq.Width() / 2 - lblDA.Width() / 2, txtkq.Top() + txtkq.Height() + 20);
  lblDA.SetVisible(true);
  return false;
}

bool frmCalculate::TakeTeacherProblem() {
  // A dialog that left a number out asks for a page of random numbers.
  teacherNumbers_ = gProblem.RealValue1 != 0 && gProblem.RealValue2 != 0 && gProblem.RealValue3 != 0;
  pageToShow_ = gProblem.ProblemType;
  kindToShow_ = gProblem.UnitLevel;
  return true;
}

}  // namespace ard
