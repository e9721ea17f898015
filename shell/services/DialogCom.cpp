#include "shell/services/DialogCom.h"

#include <memory>

#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "shell/services/Dialog.h"
#include "shell/services/Layout.h"

namespace ard {

DialogCom::DialogCom() : Form("DialogCom") {
  using namespace movie::palette;
  DesignNoticeWindow(*this, lblTitle);

  swfdayso.Move(240, 780, 1050, 1050);

  LblMsg.SetBackStyle(0);
  LblMsg.SetForeColor(kInk);
  LblMsg.SetFontSize(12);
  LblMsg.SetFontBold(true);
  LblMsg.SetWordWrap(true);
  LblMsg.Move(1500, 750, 4260, 1200);

  cmdCo.SetCaption("Đồng ý");
  cmdCo.SetFontSize(12);
  cmdCo.SetFontBold(true);
  cmdCo.Move(2250, 2100, 1500, 540);

  Load = [this] {
    swfdayso.SetMovie(CommonPath("Flash\\Khac\\star.swf"));
    CenterForm(*this);
  };
  cmdCo.Click = [this](int) { Unload(); };
}

void ShowMessageWindow(std::string_view text) {
  auto window = std::make_shared<DialogCom>();
  window->LblMsg.SetCaption(text);
  window->ShowModal();
}

}  // namespace ard
