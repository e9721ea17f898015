#include "exercises/numbers/frmdoiLama.h"

#include <algorithm>
#include <string>

#include "exercises/numbers/RowLooks.h"
#include "platform/movie/Palette.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kAnswer = 12640511;  // hex C0E0FF, typed, hinted and checked alike
constexpr uint32_t kBoard = movie::Rgb(0x0B, 0x4F, 0x53);

void AnswerBox(ui::Control& c, const LayoutRow&) {
  auto& box = dynamic_cast<ui::TextBox&>(c);
  box.SetBackColor(movie::Tint(kBoard, -0.35));
  box.SetForeColor(kAnswer);
  box.SetFont({kScreenFace, 20, true});
}

// The design: on the board the question, the given number with "=", the answer box right of it
// (placed and sized to the answer when drawn) and the solution under the box; the pad lies on
// the board (1920, 3600 inside it), in front of it.
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, 960, 1380, 8100, 5700, Look::Board, 0, movie::palette::kCream},
    {"lblCauHoi", -1, 480, 600, 7215, 645, Look::BoardLabel, 16, movie::palette::kWhite},
    {"lblvalue", 4, 2040, 1800, kKeep, kKeep, Look::Label, 26, kAnswer},
    {"txtKetQua", 0, 4000, 1740, 1000, 495, AnswerBox},
    {"lblDapAn", 0, 4100, 2400, kKeep, kKeep, Look::Label, 20, movie::palette::kYellow},
    {"swfdayso", -1, 960 + 1920, 1380 + 3600, 4305, 1545},
};

}  // namespace

// A wrong answer keeps its colour: the solution says the rest.
frmdoiLama::frmdoiLama()
    : ExerciseForm(std::string(kWindowName), {.background = 0, .padMovie = "mangso.swf", .wrongColor = kAnswer}) {
  lblvalue.Add(4);
  ui::TextBox& box = txtKetQua.Add(0);
  ui::Label& solution = lblDapAn.Add(0);
  LayOut(kLayout);
  picTable.SetPicture(CommonPicture("AnhDem\\DaySo\\BangDen.gif"));
  solution.SetVisible(false);
  swfdayso.ZOrder(0);

  AnswerBoxes = {&box};
  AnswerLabels = {&solution};
  AnswerForeColor = kAnswer;
}

void frmdoiLama::DrawProblem() {
  task_.number = std::clamp<int>(gProblem.ProblemOption, 1, 1000);
  task_.direction = gProblem.ProblemType == 1 ? 1 : 0;
  // A Roman numeral is read into digits, a number written in Roman letters.
  const KeyWait wait = KeyWait::FeedbackMovie;
  AnswerKinds = {task_.direction == 1 ? BoxKind::Digits(0, wait).KeyReplacesSelection() : BoxKind::Letters(wait)};
  swfdayso.SetMovie(CommonPath(task_.direction == 1 ? "Flash\\Number\\mangso.swf" : "Flash\\Number\\solama3.swf"));
  lblCauHoi.SetCaption(task_.direction == 1 ? "Chuyển số La mã sau sang số thập phân" : "Chuyển số sau sang số La mã");
  ui::Label& given = lblvalue[4];
  given.SetCaption(task_.Given() + " =");
  const std::string expected = task_.Expected();
  ui::TextBox& box = txtKetQua[0];
  box.SetText("");
  box.SetForeColor(kAnswer);
  box.SetMaxLength(static_cast<int>(expected.size()));
  box.Move(given.Left() + given.Width() + 100, box.Top(), static_cast<int>(expected.size()) * 250 + 250, box.Height());
  SetExpected(0, expected);
  lblDapAn[0].SetLeft(box.Left() + 100);
  lblDapAn[0].SetVisible(false);
}

bool frmdoiLama::IsRight(int, const std::string& typed) const { return task_.IsRight(typed); }

// Both pads: "xoa" empties the box, any other key is added while it fits.
void frmdoiLama::PadKey(const std::string& text) {
  ui::TextBox& box = txtKetQua[0];
  if (text == "xoa")
    box.SetText("");
  else if (ui::CharCount(box.Text()) < box.MaxLength())
    box.SetText(box.Text() + text);
  box.SetForeColor(kAnswer);
  box.SetFocus();
  box.SetSelStart(ui::CharCount(box.Text()));
}

void frmdoiLama::RevealHint() {
  ui::TextBox& box = txtKetQua[0];
  box.SetForeColor(kAnswer);
  box.SetText(task_.Expected());
  box.SetFocus();
  box.SetSelStart(ui::CharCount(box.Text()));
}

}  // namespace ard
