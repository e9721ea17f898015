#include "shell/frmStart.h"

#include <clocale>
#include <cstdio>
#include <locale.h>
#include <memory>

#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/system/Process.h"
#include "platform/ui/Color.h"
#include "shell/lessons/frmMainBaiGiang.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Helpers.h"
#include "shell/services/Settings.h"
#include "state/AppState.h"

namespace ard {

namespace {

constexpr uint32_t kNavy = 0x57351D;   // the desktop the program's windows stand on
constexpr uint32_t kCream = 0xE7F8FF;
constexpr uint32_t kInk = 0x422D2B;
constexpr uint32_t kBlue = 0xB28A11;

std::function<std::string(double)>& NumberFormatOverride() {
  static std::function<std::string(double)> f;
  return f;
}

}  // namespace

std::string FormatWithUserLocale(double value) {
  if (NumberFormatOverride()) return NumberFormatOverride()(value);
  char buf[64];
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) {
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
  }
  // Only this thread, only for this call: the program's own number texts never depend on it.
  locale_t old = uselocale(user);
  std::snprintf(buf, sizeof buf, "%g", value);
  uselocale(old);
  freelocale(user);
  return buf;
}

void SetUserNumberFormatForTesting(std::function<std::string(double)> format) {
  NumberFormatOverride() = std::move(format);
}

frmStart::frmStart() : Form("frmStart") {
  SetCaption("Ardelune");
  SetBorderStyle(0);
  SetBackColor(kNavy);
  SetWindowState(2);  // it fills the work area the other windows are centred on

  picMessage.SetBorderStyle(0);
  picMessage.SetBackColor(kNavy);
  picMessage.Move(0, 0, 5400, 1800);
  shWait.SetShape(ui::kShapeRoundedRectangle);
  shWait.SetBorderColor(kBlue);
  shWait.SetBorderWidth(3);
  shWait.SetFillStyle(ui::kFillSolid);
  shWait.SetFillColor(kCream);
  shWait.ZOrder(1);  // the card lies under the texts
  shWait.Move(60, 60, 5280, 1680);
  Label1.SetBackStyle(0);
  Label1.SetCaption("Loading");
  Label1.SetForeColor(kInk);
  Label1.SetFontSize(16);
  Label1.SetFontBold(true);
  Label1.SetAutoSize(true);
  Label1.Move(600, 360);
  lblLoading.SetBackStyle(0);
  lblLoading.SetCaption("...");
  lblLoading.SetForeColor(kBlue);
  lblLoading.SetFontSize(16);
  lblLoading.SetFontBold(true);
  lblLoading.Move(600 + Label1.Width() + 60, 360, 3600, 480);
  lblChuy.SetBackStyle(0);
  lblChuy.SetCaption("Xin vui lòng chờ trong giây lát");
  lblChuy.SetForeColor(kInk);
  lblChuy.SetFontSize(11);
  lblChuy.SetAutoSize(true);
  lblChuy.Move(600, 1080);

  tmrLoading.SetInterval(500);
  tmrLoading.Tick = [this](int) { tmrLoading_Timer(); };
  tmrTimer.SetInterval(1);
  // Started by the load once it has done its work: a message the load shows (the first run's
  // help, the settings) keeps the input until it is answered, and the main window opens over
  // the start window standing in the whole work area, never over the message or under it.
  tmrTimer.SetEnabled(false);
  tmrTimer.Tick = [this](int) { tmrTimer_Timer(); };

  Load = [this] { Form_Load(); };
  Resize = [this] { PlaceMessage(); };
  Unloading = [](int&) { EndProgram(); };
}

void frmStart::Form_Load() {
  if (sys::AnotherInstanceRunning("Ardelune")) {
    // Another copy runs: this one ends at once, without a window or a word.
    tmrLoading.SetEnabled(false);
    tmrTimer.SetEnabled(false);
    Unloading = nullptr;
    Unload();
    return;
  }
  gScore.PointsPerRight = 5;
  gScore.HintPenalty = 1;
  if (files::AppPath().empty()) SetAppPath();
  gHelpFile = files::AppPath() + "\\Ardelune.chm";
  gScore.Score = 0;
  gScore.ScoreAtLastReward = 0;

  if (FormatWithUserLocale(1.25) != "1.25")
    ui::MsgBox("Ban nen chuyen dau cua chu so thap phan ve dau cham (.) de chuong trinh chay duoc chinh xac! ",
               ui::vbCritical, "Thong bao");

  std::string message;
  if (!files::FileExists(SettingsFilePath())) {
    if (!WriteDefaultSettings(&message)) {
      EndAfterSettingsFailure(message);
      return;
    }
    OpenHelpFile();  // the only time the help opens by itself
  }
  if (!ReadSettings(&message)) {
    EndAfterSettingsFailure(message);
    return;
  }
  // The values could be read, but not all kept as they were: said, and the program goes on.
  if (!message.empty()) ShowMessageWindow(message);
  tmrTimer.SetEnabled(true);
}

void frmStart::PlaceMessage() {
  // Kept in the middle of the window whatever its size.
  const int left = (ScaleWidth() - picMessage.Width()) / 2;
  const int top = (ScaleHeight() - picMessage.Height()) / 2;
  picMessage.Move(std::max(left, 0), std::max(top, 0));
}

void frmStart::tmrLoading_Timer() {
  const std::string& dots = lblLoading.Caption();
  if (dots.size() >= 20) lblLoading.SetCaption("...");
  else lblLoading.SetCaption("." + dots);
}

void frmStart::tmrTimer_Timer() {
  std::make_shared<frmMainBaiGiang>()->ShowModal();
  tmrLoading.SetEnabled(false);
  tmrTimer.SetEnabled(false);
}

}  // namespace ard
