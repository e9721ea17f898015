#include "shell/services/DialogCom.h"

#include <memory>

#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Fonts.h"
#include "shell/services/Dialog.h"
#include "shell/services/Layout.h"

namespace ard {

DialogCom::DialogCom() : Form("DialogCom") {
  using namespace movie::palette;
  DesignNoticeWindow(*this, lblTitle);

  swfdayso.Move(240, 780, 1050, 1050);

  LblMsg.SetBackStyle(0);
  LblMsg.SetForeColor(kInk);
  LblMsg.SetFont(MessageWindowFont());
  LblMsg.SetWordWrap(true);
  LblMsg.Move(1500, 750, kMessageWindowTextWidth, 1200);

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

ui::FontSpec MessageWindowFont() {
  ui::FontSpec font;
  font.Size = 12;
  font.Bold = true;
  return font;
}

void ShowMessageWindow(std::string_view text) {
  auto window = std::make_shared<DialogCom>();
  ui::Label& message = window->LblMsg;
  message.SetCaption(text);
  const int lines = static_cast<int>(ui::WrapText(message.Font(), text, message.Width()).size());
  const int extra = lines * ui::TextHeightTwips(message.Font()) - message.Height();
  if (extra > 0) {
    message.SetHeight(message.Height() + extra);
    window->cmdCo.SetTop(window->cmdCo.Top() + extra);
    window->SetHeight(window->Height() + extra);
  }
  window->ShowModal();
}

}  // namespace ard
