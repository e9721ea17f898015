#include "exercises/numbers/frmGroupIMG.h"

#include <array>
#include <string>
#include <utility>

#include "exercises/numbers/RowLooks.h"
#include "exercises/numbers/ShapeScreens.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kMagenta = 16711935, kLightYellow = 12648447;
constexpr int kPanelLeft = 600, kPanelTop = 1000, kNumber = 300, kPixel = 15;
const char* const kArrayNames[numbers::kCompositeKinds] = {"lblVuong", "lblTron", "lblCN", "lblTG"};

// A drawing's panel, without a border: its picture is the drawing.

// The answer box: large magenta digits on light yellow.
constexpr TextStyle kAnswerBox{
    .face = kPlainFace, .size = 24, .fore = kMagenta, .back = kLightYellow, .alignment = ui::kAlignCenter};

// The design: the drawings' panels in one place (one shows at a time; the numbers on their
// figures are placed from the figures), the question below, the pad, the box and its solution.
template <int... I>
constexpr auto GroupLayout(std::integer_sequence<int, I...>) {
  return std::array{
      LayoutRow{"picHome", I, kPanelLeft, kPanelTop, numbers::kCompositeWidth * kPixel,
                numbers::kCompositeHeight * kPixel, numbers::kBorderless}...,
      LayoutRow{"lblCauhoi", -1, kPanelLeft, 5550, kKeep, kKeep, Look::Label, 16, movie::palette::kNight},
      LayoutRow{"Txtketqua", -1, 7020, 6420, 1395, 735, kAnswerBox},
      LayoutRow{"lblKQdung", -1, 8580, 6480, 900, 600, Look::BoardLabel, 24, movie::palette::kRed},
      LayoutRow{"swfdayso", -1, kPanelLeft, 6100, 3600, 1260},
  };
}
constexpr auto kLayout = GroupLayout(std::make_integer_sequence<int, numbers::kCompositeDrawings>());

bool Digits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A wrong number keeps its magenta: on the box's light yellow it reads, where the frame's light red
// would not.
FrameConfig GroupConfig() {
  FrameConfig config = NarrowBarConfig("mangso2.swf").Counting(ProblemCounting::AfterFirst);
  config.wrongColor = kMagenta;
  return config;
}

}  // namespace

frmGroupIMG::frmGroupIMG() : ExerciseForm(std::string(kWindowName), GroupConfig()) {
  using namespace movie::palette;
  // The hint's numbers on their white squares: the palette's red a shade darker, to read on white.
  const uint32_t numberRed = ReadableOn(kRed, kWhite);
  for (int d = 1; d <= numbers::kCompositeDrawings; ++d) {
    ui::PictureBox& panel = picHome.Add(d - 1);
    panel.SetPicture(ui::Picture::FromMemory(numbers::CompositeSvg(d)));
    panel.SetVisible(false);
    const std::string suffix = d == 1 ? "" : std::to_string(d - 1);
    std::array<int, numbers::kCompositeKinds> next{};
    for (int kind = 0; kind < numbers::kCompositeKinds; ++kind)
      numbers_[static_cast<size_t>(d - 1)][static_cast<size_t>(kind)] =
          std::make_unique<ui::ControlArray<ui::Label>>(&panel, kArrayNames[kind] + suffix);
    // Label k of a kind stands on the (k + 1)-th figure of that kind.
    for (const numbers::CompositeFigure& f : numbers::CompositeFigures(d)) {
      const int kind = numbers::KindOf(f);
      const int k = next[static_cast<size_t>(kind)]++;
      int x = 0, y = 0;
      numbers::CentreOf(f, x, y);
      ui::Label& label = Numbers(d, kind).Add(k);
      label.SetBackColor(kWhite);
      label.SetForeColor(numberRed);
      label.SetFont({kScreenFace, 10.5, true});  // 14 pixels: the smallest a pupil reads
      label.SetAlignment(ui::kAlignCenter);
      label.SetCaption(std::to_string(k + 1));
      label.Move(x * kPixel - kNumber / 2, y * kPixel - kNumber / 2, kNumber, kNumber);
      label.SetVisible(false);
    }
  }
  LayOut(kLayout);
  // The question and the correction stand where the hill's edge and its green run behind them: a
  // plain backing of the sky keeps the question whole, one of white the red correction legible.
  for (auto [label, back] : {std::pair{&lblCauhoi, kSky}, std::pair{&lblKQdung, kWhite}}) {
    label->SetBackStyle(1);
    label->SetBackColor(back);
  }
  Txtketqua.SetMaxLength(2);
  DeclareAnswerBox(Txtketqua, BoxKind::Digits(2, KeyWait::FeedbackMovie).CaretToEndBeforeKey(), kMagenta, &lblKQdung);
}

void frmGroupIMG::MakeProblem() {
  gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, numbers::kCompositeDrawings));
  gProblem.Operand1 = static_cast<int32_t>(RandomNumber(0, numbers::kCompositeKinds - 1));
}

void frmGroupIMG::DrawProblem() {
  ShowNumbers(drawing_, kind_, false);
  picHome[drawing_ - 1].SetVisible(false);
  // A drawing or kind outside the table (from the teacher's data) is drawn anew.
  if (gProblem.ProblemOption < 1 || gProblem.ProblemOption > numbers::kCompositeDrawings)
    gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, numbers::kCompositeDrawings));
  if (gProblem.Operand1 < 0 || gProblem.Operand1 >= numbers::kCompositeKinds)
    gProblem.Operand1 = static_cast<int32_t>(RandomNumber(0, numbers::kCompositeKinds - 1));
  drawing_ = gProblem.ProblemOption;
  kind_ = gProblem.Operand1;
  picHome[drawing_ - 1].SetVisible(true);
  lblCauhoi.SetCaption("Bạn hãy đếm xem hình trên có bao nhiêu " + numbers::KindName(kind_) + "?");
  numbers::FitOnBacking(lblCauhoi, movie::palette::kSky);
  SetExpected(0, std::to_string(numbers::AnswerCount(drawing_, kind_)));
  Txtketqua.SetText("");
  Txtketqua.SetForeColor(kMagenta);
}

bool frmGroupIMG::IsRight(int, const std::string& typed) const {
  // Compared as numbers.
  return Digits(typed) && std::stoi(typed) == numbers::AnswerCount(drawing_, kind_);
}

void frmGroupIMG::ResetScreen() {
  ShowNumbers(drawing_, kind_, false);
  ExerciseForm::ResetScreen();
}

void frmGroupIMG::ShowNumbers(int drawing, int kind, bool shown) {
  for (ui::Label& label : Numbers(drawing, kind)) label.SetVisible(shown);
}

// A pad key replaces the typed number and hides the hint's numbers.
void frmGroupIMG::PadKey(const std::string& text) {
  if (!Digits(text)) return;
  Txtketqua.SetForeColor(kMagenta);
  Txtketqua.SetText(text);
  Txtketqua.SetFocus();
  Txtketqua.SetSelStart(ui::CharCount(Txtketqua.Text()));
  ShowNumbers(drawing_, kind_, false);
}

}  // namespace ard
