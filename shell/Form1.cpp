#include "shell/Form1.h"

#include <memory>

#include "platform/files/Files.h"
#include "platform/movie/Palette.h"
#include "shell/frmStart.h"
#include "shell/lessons/NhapActionList.h"
#include "shell/lessons/frmMainBaiGiang.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"

namespace ard {

namespace {

using namespace movie::palette;

ui::PicturePtr AnhPicture(const char* name) {
  return CommonPicture(std::string("Anh\\") + name + ".gif");
}

}  // namespace

Form1::Form1() : Form("Form1") {
  SetCaption("Form1");
  SetBorderStyle(3);
  SetBackColor(kCream);
  Move(0, 0, 4800, 3000);
  struct Button {
    ui::CommandButton& b;
    const char* caption;
    int top;
  };
  for (const Button& b : {Button{Command1, "Ardelune", 300}, Button{Command2, "Nhap ActionList", 960},
                          Button{Command3, "Close", 1620}}) {
    b.b.SetCaption(b.caption);
    b.b.Move(900, b.top, 2760, 480);
  }
  ImgClose.SetStretch(true);
  ImgClose.Move(4080, 120, 480, 480);
  ImgClose.SetPicture(AnhPicture("ImgClose"));

  Command1.Click = [](int) { std::make_shared<frmMainBaiGiang>()->ShowModal(); };
  Command2.Click = [](int) { std::make_shared<NhapActionList>()->ShowModal(); };
  Command3.Click = [](int) { EndProgram(); };
  Unloading = [](int&) { EndProgram(); };
  Load = [this] { Form_Load(); };
}

void Form1::Form_Load() {
  CenterForm(*this);
  gWindows.LauncherForm = std::static_pointer_cast<ui::Form>(shared_from_this());
  // Every activity started from here runs in teacher mode.
  gActivity.ActivityKind = 2;
  gActivity.ExerciseMode = 3;
  gFrame.LimitProblems = true;
  gScore.RightInRow = 0;
  gScore.Score = 0;
  gScore.ScoreAtLastReward = 0;
  gFrame.ShowScore = true;
  gFrame.LockButtonsAfterCheck = true;
}

MsgThongBao::MsgThongBao() : Form("MsgThongBao") {
  SetCaption("Dialog Caption");
  SetBorderStyle(3);
  SetBackColor(kSky);
  SetKeyPreview(true);
  Move(0, 0, 6000, 4200);
  PicBeGin.SetBackColor(kCream);
  PicBeGin.Move(300, 300, 5220, 2880);
  swfdayso.Move(120, 1200, 4200, 1500);
  ImgClose2.SetStretch(true);
  ImgClose2.Move(4620, 120, 420, 420);
  ImgClose2.SetPicture(AnhPicture("ImgClose"));
  struct Text {
    ui::Label& l;
    const char* caption;
    int left, top;
  };
  for (const Text& t : {Text{LblBai, "7", 360, 360}, Text{LblLop, "1", 1560, 360}, Text{LblSoTop, "45", 2760, 360}}) {
    t.l.SetCaption(t.caption);
    t.l.SetBackStyle(0);
    t.l.SetForeColor(kInk);
    t.l.SetFontSize(14);
    t.l.SetFontBold(true);
    t.l.Move(t.left, t.top, 900, 420);
  }
  for (const Text& t : {Text{LblTopicHT, "7", 600, 3360}, Text{LblSoTopic, "45", 1800, 3360}}) {
    t.l.SetCaption(t.caption);
    t.l.SetBackStyle(0);
    t.l.SetForeColor(kInk);
    t.l.SetFontSize(12);
    t.l.Move(t.left, t.top, 900, 360);
  }
  ImgClose.SetStretch(true);
  ImgClose.Move(5280, 3300, 480, 480);
  ImgClose.SetPicture(AnhPicture("ImgClose"));

  auto close = [this](int) { Unload(); };
  Click = close;
  PicBeGin.Click = close;
  ImgClose.Click = close;
  ImgClose2.Click = close;
  KeyPress = [this](int, int& key) {
    if (key == 27) Unload();
  };
}

}  // namespace ard
