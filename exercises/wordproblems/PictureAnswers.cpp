#include "exercises/wordproblems/PictureAnswers.h"

#include <algorithm>

#include "exercises/wordproblems/WordLook.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "shell/services/Helpers.h"

namespace ard {

using namespace wordproblems;

namespace {

constexpr double kBoxSize = 16, kTextSize = 14;

void AlignToBox(ui::Control& c, const ui::Control& box) { c.SetTop(box.Top() + (box.Height() - c.Height()) / 2); }

// The design of the answer panels under the story: the summary left of the solution, each with
// its heading; their lines, boxes and expected answers are placed when a problem is shown.
constexpr LayoutRow kAnswerLayout[] = {
    {"PicTomTat", -1, 845, 4600, 4830, 2160, Look::DarkBoard},
    {"PicGiai", -1, 5740, 4600, 4410, 2160, Look::DarkBoard},
    {"LblTomTat", Indices(0, 1), 150, 60, kKeep, kKeep, Look::Label, kTextSize, movie::palette::kYellow},  // "Tóm tắt:", "Giải:"
    {"LblLoiTT", Indices(0, 2), 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite, false},
    {"LblDviTT", 0, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite, false},
    {"LblTtatDA", 0, 0, 0, kKeep, kKeep, Look::Label, 13, kAnswerLabel},
    {"LblDviTT", 1, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite, false},
    {"LblTtatDA", 1, 0, 0, kKeep, kKeep, Look::Label, 13, kAnswerLabel},
    {"LblTraLoi", -1, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite, false},
    {"LblBang", -1, 0, 0, kKeep, kKeep, Look::Label, kBoxSize, movie::palette::kWhite},
    {"LblDvi", -1, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite, false},
    {"LblDapSo", 0, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kYellow},
    {"LblDapSo", 1, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite, false},
    {"LblPTinhDA", -1, 0, 0, kKeep, kKeep, Look::Label, 13, kAnswerLabel},
    {"LblDSo", -1, 0, 0, kKeep, kKeep, Look::Label, 13, kAnswerLabel},
};

}  // namespace

PictureAnswers::PictureAnswers(ScreenFrame& form, bool boardCarets) : form_(form), boardCarets_(boardCarets) {
  using namespace movie::palette;
  for (int i = 0; i < 2; ++i) LblTomTat.Add(i, i == 0 ? &PicTomTat : &PicGiai);
  for (int i = 0; i < 3; ++i) LblLoiTT.Add(i);
  for (int i = 0; i < 2; ++i) {
    TxtSoTT.Add(i);
    LblDviTT.Add(i);
    LblTtatDA.Add(i);
  }
  for (int i = 0; i < 3; ++i) TxtSoHang.Add(i);
  for (int i = 0; i < 2; ++i) txtKetQua.Add(i);
  for (int i = 0; i < 2; ++i) LblDapSo.Add(i);
  ApplyLayout(form_, kAnswerLayout);
  PicTomTat.SetVisible(false);
  PicGiai.SetVisible(false);
  const char* headings[] = {"Tóm tắt:", "Giải:"};
  for (int i = 0; i < 2; ++i) LblTomTat[i].SetCaption(headings[i]);
  LblBang.SetCaption("=");
  LblDapSo[0].SetCaption("Đáp số:");
  for (ui::Label* l : {&LblTtatDA[0], &LblTtatDA[1], &LblPTinhDA, &LblDSo}) l->SetVisible(false);
  // Green boxes of two digits, the sign box of one.
  for (ui::TextBox& box : TxtSoTT) StyleBox(box, kBoxSize, 2);
  for (ui::TextBox& box : TxtSoHang) StyleBox(box, kBoxSize, box.Index() == 2 ? 1 : 2);
  for (ui::TextBox& box : txtKetQua) StyleBox(box, kBoxSize, 2);
  // Every box white on green; the judge paints the wrong ones magenta.
  for (int box = 0; box < 7; ++box) BoxAt(box).SetForeColor(kPadText);

  const auto focus = [this](int box) {
    form_.CurrentBox = box;
    focused_ = true;
  };
  const auto fromSign = [](int i) { return i == 0 ? 2 : i == 2 ? 3 : 4; };
  TxtSoTT.On(&ui::TextBox::GotFocus, [focus](int i) { focus(i); });
  TxtSoHang.On(&ui::TextBox::GotFocus, [focus, fromSign](int i) { focus(fromSign(i)); });
  txtKetQua.On(&ui::TextBox::GotFocus, [focus](int i) { focus(5 + i); });
  TxtSoTT.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { KeyDown(i, k); });
  TxtSoHang.On(&ui::TextBox::KeyDown, [this, fromSign](int i, int& k, int) { KeyDown(fromSign(i), k); });
  txtKetQua.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { KeyDown(5 + i, k); });
}

std::vector<BoxKind> PictureAnswers::Kinds() {
  const BoxKind number = BoxKind::Digits(0, KeyWait::FeedbackMovie).KeysKeepColour().RefusedKeyCaretToEnd().Walking();
  std::vector<BoxKind> kinds(7, number.PadMovesOnWhenFull().PadKeysIn(kPadText));
  kinds[3] = BoxKind::Chars("+-", KeyWait::FeedbackMovie)
                 .Only(NoDigit)
                 .KeysKeepColour()
                 .RefusedKeyCaretToEnd()
                 .KeyMovesOnWhenItFills()
                 .PadMovesOnWhenFull()
                 .PadKeysIn(kPadText);
  return kinds;
}

ui::TextBox& PictureAnswers::BoxAt(int box) const {
  switch (box) {
    case 0: case 1: return TxtSoTT[box];
    case 2: return TxtSoHang[0];
    case 3: return TxtSoHang[2];
    case 4: return TxtSoHang[1];
    default: return txtKetQua[box - 5];
  }
}

std::vector<ui::TextBox*> PictureAnswers::Boxes() const {
  std::vector<ui::TextBox*> boxes;
  for (int box = 0; box < 7; ++box) boxes.push_back(&BoxAt(box));
  return boxes;
}

bool PictureAnswers::Shown(int box) const {
  if (box < 0 || box > 6) return false;
  return BoxAt(box).Visible() && (box < 2 ? PicTomTat.Visible() : PicGiai.Visible());
}

void PictureAnswers::SetNumbers(const PictureStory& story) {
  story_ = story;
  LblTtatDA[0].SetCaption(Num(story.x));
  LblTtatDA[1].SetCaption(Num(story.y));
  LblPTinhDA.SetCaption(story.equation);
  LblDSo.SetCaption(Num(story.result));
  PutRightOf(LblDSo, LblDapSo[1], 80);
  for (int i = 0; i < 2; ++i) PutRightOf(LblTtatDA[i], LblDviTT[i], i == 0 ? 20 : 50);
}

void PictureAnswers::Show(const PictureStory& story) {
  LblLoiTT[0].SetCaption(story.line1);
  LblLoiTT[1].SetCaption(story.line2);
  LblLoiTT[2].SetCaption(story.question);
  LblTraLoi.SetCaption(story.solution);
  for (ui::Label* l : {&LblDviTT[0], &LblDviTT[1], &LblDapSo[1]}) l->SetCaption(story.word);
  LblDvi.SetCaption("(" + story.word + ")");
  LblDvi.SetFontSize(13);
  LblDSo.SetFontSize(13);

  // The summary: both boxes in the column of the later caption.
  LblLoiTT[0].Move(300, 500);
  LblLoiTT[1].Move(300, 1020);
  LblLoiTT[2].Move(300, 1560);
  const int column = std::max(LblLoiTT[0].Right(), LblLoiTT[1].Right()) + 50;
  TxtSoTT[0].Move(column, 440);
  TxtSoTT[1].Move(column, 960);
  for (int i = 0; i < 2; ++i) {
    PutRightOf(LblDviTT[i], TxtSoTT[i], 50);
    AlignToBox(LblDviTT[i], TxtSoTT[i]);
    AlignToBox(LblLoiTT[i], TxtSoTT[i]);
    LblTtatDA[i].SetTop(LblDviTT[i].Top());
  }
  // The solution: the sentence, the equation, the answer.
  LblTraLoi.Move(300, 480);
  TxtSoHang[0].Move(300, 860);
  PutRightOf(TxtSoHang[2], TxtSoHang[0], 50);
  PutRightOf(TxtSoHang[1], TxtSoHang[2], 50);
  PutRightOf(LblBang, TxtSoHang[1], 50);
  PutRightOf(txtKetQua[0], LblBang, 50);
  PutRightOf(LblDvi, txtKetQua[0], 50);
  for (ui::TextBox* b : {&TxtSoHang[2], &TxtSoHang[1], &txtKetQua[0]}) b->SetTop(860);
  AlignToBox(LblBang, TxtSoHang[0]);
  AlignToBox(LblDvi, TxtSoHang[0]);
  LblPTinhDA.Move(300, 1330);
  LblDapSo[0].Move(300, 1700);
  txtKetQua[1].Move(LblDapSo[0].Right() + 50, 1640);
  PutRightOf(LblDapSo[1], txtKetQua[1], 50);
  AlignToBox(LblDapSo[0], txtKetQua[1]);
  AlignToBox(LblDapSo[1], txtKetQua[1]);
  LblDSo.SetTop(LblDapSo[1].Top());
  SetNumbers(story);
  for (ui::Label* l : {&LblLoiTT[2], &LblTraLoi}) FitWidth(*l, 4200);
  for (ui::Label* l : {&LblDvi, &LblDSo}) FitWidth(*l, PicGiai.Width() - 60, 8);
  for (int i = 0; i < 2; ++i) FitWidth(LblTtatDA[i], PicTomTat.Width() - 60);
  PicTomTat.SetVisible(false);
  PicGiai.SetVisible(false);
  focused_ = false;
}

void PictureAnswers::Choose(const std::string& command, int solutionAloneLeft, int gap) {
  if (command == "D") {
    PicTomTat.SetVisible(true);
    PicGiai.SetVisible(true);
    PicTomTat.SetLeft(845);
    PicGiai.SetLeft(PicTomTat.Right() + gap);
  } else if (command == "N") {
    PicTomTat.SetVisible(false);
    PicGiai.SetVisible(true);
    PicGiai.SetLeft(solutionAloneLeft);
  }
  FocusFirst();
}

void PictureAnswers::FocusFirst() {
  MoveTo(PicTomTat.Visible() ? 0 : 2, false);
  form_.CurrentBox = PicTomTat.Visible() ? 0 : 2;
}

void PictureAnswers::Clear() {
  for (int box = 0; box < 7; ++box) {
    BoxAt(box).SetText("");
    BoxAt(box).SetForeColor(kPadText);
    BoxAt(box).SetBackColor(kBoxBack);
  }
  for (ui::Label* l : {&LblTtatDA[0], &LblTtatDA[1], &LblPTinhDA, &LblDSo}) l->SetVisible(false);
}

bool PictureAnswers::AnyTyped() const {
  for (int box = 2; box < 7; ++box)
    if (BoxAt(box).Visible() && !BoxAt(box).Text().empty()) return true;
  if (PicTomTat.Visible())
    for (int box = 0; box < 2; ++box)
      if (!BoxAt(box).Text().empty()) return true;
  return false;
}

std::vector<int> PictureAnswers::Judge(bool addendsEitherOrder) {
  const PictureStory& s = story_;
  std::vector<int> wrong;
  const auto need = [&](int box, int64_t n) {
    if (!Holds(BoxAt(box).Text(), n)) wrong.push_back(box);
  };
  if (PicTomTat.Visible()) {
    need(0, s.x);
    need(1, s.y);
  }
  if (BoxAt(3).Text() != s.sign) wrong.push_back(3);
  const std::string &a = BoxAt(2).Text(), &b = BoxAt(4).Text();
  if (s.operation != 0 || !addendsEitherOrder) {
    need(2, s.x);
    need(4, s.y);
  } else if (!(BoxAt(3).Text() == "+" && ((Holds(a, s.x) && Holds(b, s.y)) || (Holds(a, s.y) && Holds(b, s.x))))) {
    // A sum: the addends in either order, with the plus sign; otherwise both are marked.
    wrong.push_back(2);
    wrong.push_back(4);
  }
  need(5, s.result);
  need(6, s.result);
  // Magenta reads on none of the greens of a box but the darkest.
  for (int box : wrong) {
    BoxAt(box).SetForeColor(kMagenta);
    BoxAt(box).SetBackColor(kNightBoxBack);
  }
  return wrong;
}

void PictureAnswers::ShowSolution(const std::vector<int>& wrong) {
  const auto isWrong = [&](int box) { return std::find(wrong.begin(), wrong.end(), box) != wrong.end(); };
  if (PicTomTat.Visible())
    for (int i = 0; i < 2; ++i)
      if (isWrong(i)) LblTtatDA[i].SetVisible(true);
  if (isWrong(2) || isWrong(3) || isWrong(4) || isWrong(5)) LblPTinhDA.SetVisible(true);
  if (isWrong(6)) LblDSo.SetVisible(true);
}

void PictureAnswers::MoveTo(int box, bool caretAtStart) {
  if (!Shown(box)) return;
  form_.CurrentBox = box;
  focused_ = true;
  ui::TextBox& b = BoxAt(box);
  b.SetFocus();
  b.SetSelStart(caretAtStart ? 0 : ui::CharCount(b.Text()));
}

// From a full box to the next one of the forward order.
void PictureAnswers::MoveOn(int box, bool caretAtStart) {
  if (box < 6) MoveTo(box + 1, caretAtStart);
}

void PictureAnswers::KeyDown(int box, int& keyCode) {
  ui::TextBox& b = BoxAt(box);
  const bool atStart = b.SelStart() == 0, atEnd = b.SelStart() >= ui::CharCount(b.Text());
  int target = -1;
  bool start = false;
  if (box < 2) {
    if (keyCode == ui::VK_UP && box == 1) target = 0;
    if (keyCode == ui::VK_DOWN && ((box == 0 && atEnd) || box == 1)) {
      target = box + 1;
      start = boardCarets_;
    }
  } else if (keyCode == ui::VK_LEFT && atStart) {
    target = box == 2 ? (PicTomTat.Visible() ? 1 : -1) : box - 1;
  } else if (keyCode == ui::VK_RIGHT && atEnd && box < 6) {
    target = box + 1;
    start = true;
  }
  if (target < 0 || !Shown(target)) return;
  keyCode = 0;
  MoveTo(target, start);
}

void PictureAnswers::PadKey(const std::string& text) {
  if (!focused_) return;  // no box had the focus yet
  const int box = form_.CurrentBox;
  if (box < 0 || box > 6) return;
  // Signs go only into the sign box, the other keys only into the other boxes.
  if (IsSignKey(text) == (box == 3)) {
    form_.ScreenFrame::PadKey(text);
    return;
  }
  if (Full(BoxAt(box)) && box < 6) MoveOn(box, false);
  else MoveTo(box, false);
}

}  // namespace ard
