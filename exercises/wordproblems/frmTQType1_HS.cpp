#include "exercises/wordproblems/frmTQType1_HS.h"

#include <algorithm>

#include "exercises/wordproblems/WordLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/DialogCom.h"
#include "shell/Helpers.h"
#include "shell/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

using namespace wordproblems;

namespace {

constexpr int kPictureSize = 750, kGroupTop = 1560, kGroupHeight = 1740, kGroupLeft = 300;
constexpr int kPanelTop = 4600, kPanelHeight = 2160;
constexpr double kBoxSize = 16, kTextSize = 14;

int Draw(size_t count) { return static_cast<int>(RandomNumber(0, static_cast<double>(count) - 1)); }

void AlignToBox(ui::Control& c, const ui::Control& box) { c.SetTop(box.Top() + (box.Height() - c.Height()) / 2); }

}  // namespace

frmTQType1_HS::frmTQType1_HS() : ExerciseForm(std::string(kWindowName), WordConfig(1, 2, 8100)) {
  using namespace movie::palette;
  StyleLabel(LblDeB, kTextSize, kInk, false);
  LblDeB.SetAutoSize(false);
  LblDeB.SetWordWrap(true);
  LblDeB.Move(1170, 3420, 8880, 1100);
  for (ui::PictureBox* box : {&picTH1, &picTH2}) {
    box->SetBorderStyle(0);
    box->SetBackColor(kWhite);
    box->Move(kGroupLeft, kGroupTop, 4200, kGroupHeight);
  }
  Image1.SetStretch(true);
  Image1.Move(4530, kGroupTop, 600, kGroupHeight);
  for (ui::ControlArray<ui::Image>* pics : {&imgTH1, &imgTH2}) {
    ui::Image& p = pics->Add(0);
    p.SetStretch(true);
    p.Move(0, 0, kPictureSize, kPictureSize);
  }
  for (ui::ControlArray<ui::Image>* marks : {&imgDem, &imgDem2}) {
    ui::Image& m = marks->Add(0);
    m.SetStretch(true);
    m.Move(0, 0, 495, 495);
    m.SetVisible(false);
  }
  SwfExe.Move(4200, 4800, 3600, 1800);

  for (ui::PictureBox* panel : {&PicTomTat, &PicGiai}) StylePanel(*panel);
  PicTomTat.Move(845, kPanelTop, 4830, kPanelHeight);
  PicGiai.Move(5740, kPanelTop, 4410, kPanelHeight);
  const char* headings[] = {"Tóm tắt:", "Giải:"};
  for (int i = 0; i < 2; ++i) {
    ui::Label& l = LblTomTat.Add(i, i == 0 ? &PicTomTat : &PicGiai);
    StyleLabel(l, kTextSize, kYellow);
    l.SetCaption(headings[i]);
    l.Move(150, 60);
  }
  for (int i = 0; i < 3; ++i) StyleLabel(LblLoiTT.Add(i), 13, kWhite, false);
  for (int i = 0; i < 2; ++i) {
    StyleBox(TxtSoTT.Add(i), kBoxSize, 2);
    StyleLabel(LblDviTT.Add(i), 13, kWhite, false);
    ui::Label& da = LblTtatDA.Add(i);
    StyleLabel(da, 13, kAnswerLabel);
    da.SetVisible(false);
  }
  StyleLabel(LblTraLoi, 13, kWhite, false);
  for (int i = 0; i < 3; ++i) StyleBox(TxtSoHang.Add(i), kBoxSize, i == 2 ? 1 : 2);
  for (int i = 0; i < 2; ++i) StyleBox(txtKetQua.Add(i), kBoxSize, 2);
  StyleLabel(LblBang, kBoxSize, kWhite);
  LblBang.SetCaption("=");
  StyleLabel(LblDvi, 13, kWhite);
  for (int i = 0; i < 2; ++i) StyleLabel(LblDapSo.Add(i), 13, i == 0 ? kYellow : kWhite, i == 0);
  LblDapSo[0].SetCaption("Đáp số:");
  for (ui::Label* l : {&LblPTinhDA, &LblDSo}) {
    StyleLabel(*l, 13, kAnswerLabel);
    l->SetVisible(false);
  }
  // Every number box white on green; the judge paints the wrong ones magenta.
  for (int box = 0; box < 7; ++box) BoxAt(box).SetForeColor(kPadText);

  TimerDem.SetInterval(600);
  TimerDem.SetEnabled(false);
  TimerDem.Tick = [this](int) { CountStep(); };
  SwfExe.FSCommand = [this](int, const std::string& command, const std::string&) { Choose(command); };
  TxtSoTT.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i, boxFocused_ = true; });
  TxtSoHang.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i == 0 ? 2 : i == 2 ? 3 : 4, boxFocused_ = true; });
  txtKetQua.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = 5 + i, boxFocused_ = true; });
  TxtSoTT.On(&ui::TextBox::KeyPress, [this](int i, int& k) { BoxKeyPress(i, k); });
  TxtSoHang.On(&ui::TextBox::KeyPress, [this](int i, int& k) { BoxKeyPress(i == 0 ? 2 : i == 2 ? 3 : 4, k); });
  txtKetQua.On(&ui::TextBox::KeyPress, [this](int i, int& k) { BoxKeyPress(5 + i, k); });
  TxtSoTT.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(i, k); });
  TxtSoHang.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(i == 0 ? 2 : i == 2 ? 3 : 4, k); });
  txtKetQua.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(5 + i, k); });

  // The pad of digits and signs stands right of the pictures; the feedback takes its place.
  swfdayso.Move(10400, 2950, 1320, 4200);
  swfWR.Move(10350, 1450, 1400, 1400);
  imgWR.Move(10150, 3000, 1800, 1155);
  AnswerForeColor = kPadText;
  for (int box = 0; box < 7; ++box) AnswerBoxes.push_back(&BoxAt(box));
}

ui::TextBox& frmTQType1_HS::BoxAt(int box) const {
  switch (box) {
    case 0: case 1: return TxtSoTT[box];
    case 2: return TxtSoHang[0];
    case 3: return TxtSoHang[2];
    case 4: return TxtSoHang[1];
    default: return txtKetQua[box - 5];
  }
}

bool frmTQType1_HS::Shown(int box) const {
  if (box < 0 || box > 6) return false;
  return BoxAt(box).Visible() && (box < 2 ? PicTomTat.Visible() : PicGiai.Visible());
}

void frmTQType1_HS::Fail(std::string_view message) {
  // A damaged installation: the message, then the activity goes back to the lesson.
  ShowMessageWindow(message);
  gDispatch.StayInForm = false;
  Unload();
}

void frmTQType1_HS::DrawProblem() { BuildPictureProblem(false); }

void frmTQType1_HS::BuildPictureProblem(bool teacherRecords) {
  const ProblemRecord& p = gProblem;
  picTH1.SetVisible(false);
  picTH2.SetVisible(false);
  ClearScreen();
  for (ui::ControlArray<ui::Image>* a : {&imgTH1, &imgTH2, &imgDem, &imgDem2})
    for (int i = a->UBound(); i > 0; --i) a->Unload(i);
  const int group = p.ObjectGroup;
  const std::vector<int16_t> kinds = ObjectKinds(group);
  int16_t kind = kinds.empty() ? 0 : kinds[static_cast<size_t>(Draw(kinds.size()))];
  // The teacher's random problem names its object kind; its templates are searched alike.
  if (teacherRecords && p.ProblemData.IsNumber()) kind = static_cast<int16_t>(p.ProblemData.Number());
  objects_ = ObjectRecordsOf(kind, static_cast<int16_t>(group));
  if (objects_.empty()) return Fail(kObjectsBroken);
  templates_ = PictureTemplates(p.Operation, GroupMask(group));
  if (templates_.empty()) return Fail(kOneStepBroken);
  int index = Draw(templates_.size());
  if (teacherRecords) index = std::clamp<int>(p.ProblemSize, 0, static_cast<int>(templates_.size()) - 1);
  story_ = TellPictureStory(*templates_[static_cast<size_t>(index)], objects_.front()->Name, p.Operation, p.Operand1,
                            p.Operand2);

  LblDeB.SetCaption(story_.text);
  LblLoiTT[0].SetCaption(story_.line1);
  LblLoiTT[1].SetCaption(story_.line2);
  LblLoiTT[2].SetCaption(story_.question);
  LblTraLoi.SetCaption(story_.solution);
  for (ui::Label* l : {&LblDviTT[0], &LblDviTT[1], &LblDapSo[1]}) l->SetCaption(story_.word);
  LblDvi.SetCaption("(" + story_.word + ")");
  LblTtatDA[0].SetCaption(Num(story_.x));
  LblTtatDA[1].SetCaption(Num(story_.y));
  LblPTinhDA.SetCaption(story_.equation);
  LblDSo.SetCaption(Num(story_.result));

  // The summary: both boxes in the column of the later caption.
  LblLoiTT[0].Move(300, 500);
  LblLoiTT[1].Move(300, 1020);
  LblLoiTT[2].Move(300, 1560);
  const int column = std::max(RightOf(LblLoiTT[0]), RightOf(LblLoiTT[1])) + 50;
  TxtSoTT[0].Move(column, 440);
  TxtSoTT[1].Move(column, 960);
  for (int i = 0; i < 2; ++i) {
    PutRightOf(LblDviTT[i], TxtSoTT[i], 50);
    AlignToBox(LblDviTT[i], TxtSoTT[i]);
    AlignToBox(LblLoiTT[i], TxtSoTT[i]);
    PutRightOf(LblTtatDA[i], LblDviTT[i], i == 0 ? 20 : 50);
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
  for (ui::Control* c : {static_cast<ui::Control*>(&TxtSoHang[2]), static_cast<ui::Control*>(&TxtSoHang[1]),
                         static_cast<ui::Control*>(&txtKetQua[0])})
    c->SetTop(860);
  AlignToBox(LblBang, TxtSoHang[0]);
  AlignToBox(LblDvi, TxtSoHang[0]);
  LblPTinhDA.Move(300, 1330);
  LblDapSo[0].Move(300, 1700);
  txtKetQua[1].Move(RightOf(LblDapSo[0]) + 50, 1640);
  PutRightOf(LblDapSo[1], txtKetQua[1], 50);
  AlignToBox(LblDapSo[0], txtKetQua[1]);
  AlignToBox(LblDapSo[1], txtKetQua[1]);
  PutRightOf(LblDSo, LblDapSo[1], 80);
  LblDSo.SetTop(LblDapSo[1].Top());
  for (ui::Label* l : {&LblLoiTT[2], &LblTraLoi}) FitWidth(*l, 4200);
  for (ui::Label* l : {&LblDvi, &LblDSo}) FitWidth(*l, PicGiai.Width() - 60);
  for (int i = 0; i < 2; ++i) FitWidth(LblTtatDA[i], PicTomTat.Width() - 60);

  // The pictures: two rows a group; wide groups when either holds more than ten.
  const int32_t a = story_.firstCount, b = story_.secondCount;
  const bool wide = std::max(a, b) > 10;
  const int w1 = wide ? 840 * ((a + 1) / 2) : 4200, w2 = wide ? 840 * ((b + 1) / 2) : 4200;
  picTH1.SetWidth(std::max(w1, 840));
  Image1.SetLeft(RightOf(picTH1) + 30);
  picTH2.SetLeft(RightOf(Image1) + 30);
  picTH2.SetWidth(std::max(w2, 840));
  LayoutPictureGroup(a, picTH1.Width(), imgTH1, imgDem);
  LayoutPictureGroup(b, picTH2.Width(), imgTH2, imgDem2);

  PicTomTat.SetVisible(false);
  PicGiai.SetVisible(false);
  swfdayso.SetVisible(false);
  SwfExe.SetMovie(CommonPath("Flash\\Number\\DaydunganDoc.swf"));
  SwfExe.SetVisible(true);
  LblDeB.SetVisible(true);
  picTH1.SetVisible(true);
  picTH2.SetVisible(true);
  Image1.SetVisible(true);
  boxFocused_ = false;
  CurrentBox = 0;
}

void frmTQType1_HS::LayoutPictureGroup(int32_t n, int width, ui::ControlArray<ui::Image>& pictures,
                                       ui::ControlArray<ui::Image>& marks) {
  pictures[0].SetVisible(false);
  marks[0].SetVisible(false);
  if (n < 1) return;  // an empty group shows nothing
  const int columns = (n + 1) / 2, rows = 2;
  // The margins count 5 twips between pictures, which stand 50 apart.
  const int left0 = (width - (columns * (kPictureSize + 5) - 5)) / 2;
  const int top0 = (kGroupHeight - (rows * (kPictureSize + 5) - 5)) / 2;
  for (int k = 0; k < n; ++k) {
    const int i = k / columns, j = k % columns;
    ui::Image& pic = k == 0 ? pictures[0] : pictures.Load(k);
    ui::Image& mark = k == 0 ? marks[0] : marks.Load(k);
    pic.Move(left0 + j * (kPictureSize + 50), top0 + i * (kPictureSize + 50), kPictureSize, kPictureSize);
    pic.SetPicture(CommonPicture("AnhDem\\50x50\\" + text::Trim(objects_[static_cast<size_t>(Draw(objects_.size()))]->FileAnh)));
    pic.SetVisible(true);
    mark.Move(pic.Left() + kPictureSize / 2, pic.Top() + kPictureSize / 2);
    mark.SetVisible(false);
    mark.ZOrder(0);
  }
}

void frmTQType1_HS::Choose(const std::string& command) {
  SwfExe.SetVisible(false);
  swfdayso.SetVisible(true);
  if (command == "D") {
    PicTomTat.SetVisible(true);
    PicGiai.SetVisible(true);
    PicTomTat.SetLeft(845);
    PicGiai.SetLeft(RightOf(PicTomTat) + 65);
    MoveTo(0, false);
  } else if (command == "N") {
    PicTomTat.SetVisible(false);
    PicGiai.SetVisible(true);
    PicGiai.SetLeft(1200);
    MoveTo(2, false);
  }
  if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, false, false);
  CurrentBox = command == "N" ? 2 : 0;
}

bool frmTQType1_HS::IsAnswered() const {
  for (int box = 2; box < 7; ++box)
    if (BoxAt(box).Visible() && !BoxAt(box).Text().empty()) return true;
  if (PicTomTat.Visible())
    for (int box = 0; box < 2; ++box)
      if (!BoxAt(box).Text().empty()) return true;
  return false;
}

bool frmTQType1_HS::CompareAnswers() {
  const PictureStory& s = story_;
  wrong_.clear();
  const auto need = [&](int box, int64_t n) {
    if (!Holds(BoxAt(box).Text(), n)) wrong_.push_back(box);
  };
  if (PicTomTat.Visible()) {
    need(0, s.x);
    need(1, s.y);
  }
  if (BoxAt(3).Text() != s.sign) wrong_.push_back(3);
  const std::string &a = BoxAt(2).Text(), &b = BoxAt(4).Text();
  if (s.operation != 0) {
    need(2, s.x);
    need(4, s.y);
  } else {
    // An addition: the addends in either order, with the plus sign.
    const bool plain = IsDigitsOnly(a) && IsDigitsOnly(b);
    const bool pair = plain && BoxAt(3).Text() == "+" &&
                      ((Holds(a, s.x) && Holds(b, s.y)) || (Holds(a, s.y) && Holds(b, s.x)));
    if (!pair) {
      wrong_.push_back(2);
      wrong_.push_back(4);
    }
  }
  need(5, s.result);
  need(6, s.result);
  for (int box : wrong_) BoxAt(box).SetForeColor(kMagenta);
  return wrong_.empty();
}

void frmTQType1_HS::ShowSolution() {
  const auto wrong = [&](int box) { return std::find(wrong_.begin(), wrong_.end(), box) != wrong_.end(); };
  if (PicTomTat.Visible())
    for (int i = 0; i < 2; ++i)
      if (wrong(i)) LblTtatDA[i].SetVisible(true);
  if (wrong(2) || wrong(3) || wrong(4) || wrong(5)) LblPTinhDA.SetVisible(true);
  if (wrong(6)) LblDSo.SetVisible(true);
}

// The hint counts: the penalty is taken, then the marks appear one by one, 600 ms apart.
void frmTQType1_HS::RevealHint() {
  if (TimerDem.Enabled()) return;
  markCount_ = 0;
  secondMarks_ = 0;
  for (ui::ControlArray<ui::Image>* marks : {&imgDem, &imgDem2})
    for (ui::Image& m : *marks) m.SetVisible(false);
  TimerDem.SetEnabled(true);
}

void frmTQType1_HS::CountStep() {
  const ProblemRecord& p = gProblem;
  const int32_t x = p.Operand1, y = p.Operand2;
  const auto number = [](int n) { return CommonPicture("AnhDem\\Number\\" + std::to_string(n) + ".gif"); };
  if (p.Operation == 0) {
    if (markCount_ < x) {
      ui::Image& m = imgDem[markCount_];
      m.SetPicture(number(markCount_ + 1));
      m.SetVisible(true);
      ++markCount_;
    } else if (markCount_ < x + y) {
      if (imgDem2.Exists(secondMarks_)) {
        ui::Image& m = imgDem2[secondMarks_];
        m.SetPicture(number(markCount_ + 1));  // the counting runs on from the first group
        m.SetVisible(true);
      }
      ++markCount_, ++secondMarks_;
    } else {
      TimerDem.SetEnabled(false);
    }
  } else if (p.Operation == 1) {
    if (markCount_ < y) {
      ui::Image& m = imgDem[markCount_];
      m.SetPicture(CommonPicture("AnhDem\\Number\\delete.gif"));
      m.SetVisible(true);
      ++markCount_;
    } else if (markCount_ < x) {
      if (imgDem2.Exists(secondMarks_)) {
        ui::Image& m = imgDem2[secondMarks_];
        m.SetPicture(number(secondMarks_ + 1));  // what is left counts from 1
        m.SetVisible(true);
      }
      ++markCount_, ++secondMarks_;
    } else {
      TimerDem.SetEnabled(false);
    }
  }
}

void frmTQType1_HS::ClearScreen() {
  TimerDem.SetEnabled(false);
  for (int box = 0; box < 7; ++box) {
    BoxAt(box).SetText("");
    BoxAt(box).SetForeColor(kPadText);
  }
  for (ui::Label* l : {&LblTtatDA[0], &LblTtatDA[1], &LblPTinhDA, &LblDSo}) l->SetVisible(false);
  HideFeedback();
  for (ui::ControlArray<ui::Image>* marks : {&imgDem, &imgDem2})
    for (ui::Image& m : *marks) m.SetVisible(false);
}

void frmTQType1_HS::ResetScreen() {
  if (SwfExe.Visible()) return;  // nothing to reset before the choice
  ClearScreen();
  MoveTo(PicTomTat.Visible() ? 0 : 2, false);
  CurrentBox = PicTomTat.Visible() ? 0 : 2;
  swfdayso.SetVisible(true);
}

// No box can take the focus before the choice.
void frmTQType1_HS::Form_Activate() {}

void frmTQType1_HS::ButtonPress(int index) {
  if (index == 0) TimerDem.SetEnabled(false);
  ExerciseForm::ButtonPress(index);
}

void frmTQType1_HS::InputTeacherData() {
  gTeacherData.InputDataMode = 7;
  gTeacherData.InputDataOk = false;
  if (!OpenTeacherDialog("frmInputClock") || !gTeacherData.InputDataOk) return;
  HideFeedback();
  gScore.CheckCount = 0;
  ShowScoreLabel();
  if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, false, false);
  BuildPictureProblem(gProblem.AltUnitNames == 1);
}

void frmTQType1_HS::MoveTo(int box, bool caretAtStart) {
  if (!Shown(box)) return;
  CurrentBox = box;
  boxFocused_ = true;
  ui::TextBox& b = BoxAt(box);
  b.SetFocus();
  b.SetSelStart(caretAtStart ? 0 : ui::CharCount(b.Text()));
}

// From a full box to the next one of the forward order.
void frmTQType1_HS::MoveOn(int box, bool caretAtStart) {
  if (box < 6) MoveTo(box + 1, caretAtStart);
}

void frmTQType1_HS::BoxKeyPress(int box, int& keyAscii) {
  ui::TextBox& b = BoxAt(box);
  if (FeedbackShown()) {
    keyAscii = 0;
    return;
  }
  if (keyAscii == ui::VK_BACK) return;
  const bool room = ui::CharCount(b.Text()) < b.MaxLength();
  if (box == 3) {
    if (keyAscii != '+' && keyAscii != '-') {
      keyAscii = 0;
      return;
    }
    if (!room) {
      keyAscii = 0;
      return;
    }
    b.SetText(std::string(1, static_cast<char>(keyAscii)));
    keyAscii = 0;
    MoveTo(4, false);
    return;
  }
  if (!IsDigitKey(keyAscii)) {
    keyAscii = 0;
    CaretToEnd(b);
    return;
  }
  if (room) return;
  keyAscii = 0;
  MoveOn(box, true);
}

void frmTQType1_HS::BoxKeyDown(int box, int& keyCode) {
  ui::TextBox& b = BoxAt(box);
  const bool atStart = b.SelStart() == 0, atEnd = b.SelStart() >= ui::CharCount(b.Text());
  int target = -1;
  bool start = false;
  if (box < 2) {
    if (keyCode == ui::VK_UP && box == 1) target = 0;
    if (keyCode == ui::VK_DOWN && box == 0 && atEnd) target = 1;
    if (keyCode == ui::VK_DOWN && box == 1) target = 2;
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

void frmTQType1_HS::PadKey(const std::string& text) {
  if (!boxFocused_) return;  // no box had the focus yet
  const int box = CurrentBox;
  if (box < 0 || box > 6) return;
  ui::TextBox& b = BoxAt(box);
  const bool sign = text == ":" || text == "x" || text == "+" || text == "-";
  if (ui::CharCount(b.Text()) < b.MaxLength()) {
    if (sign == (box == 3)) b.SetText(b.Text() + text);
    MoveTo(box, false);
  }
  if (ui::CharCount(b.Text()) >= b.MaxLength() && box < 6) MoveOn(box, false);
  else MoveTo(box, false);
}

}  // namespace ard
