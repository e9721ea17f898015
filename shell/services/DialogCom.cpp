#include "shell/services/DialogCom.h"

#include <memory>

#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Fonts.h"
#include "shell/services/Dialog.h"
#include "shell/services/Layout.h"
#include "shell/services/Records.h"

namespace ard {

DialogCom::DialogCom() : Form("DialogCom") {
  using namespace movie::palette;
  DesignNoticeWindow(*this, lblTitle);

  shpBody.SetVisible(false);
  shpFoot.SetVisible(false);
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

void DialogCom::Grow(int extra) {
  LblMsg.SetHeight(LblMsg.Height() + extra);
  cmdCo.SetTop(cmdCo.Top() + extra);
  SetHeight(Height() + extra);
  // The picture's outline is 4 pixels wide and its corners round off 18 pixels; the body covers
  // the picture's lower edge and reaches into the foot, whose corners round off as the picture's.
  constexpr int kOutline = 60, kFootHeight = 1440;  // a rounded shape's radius is a sixth of its height
  const int bottom = ScaleHeight() - kOutline;
  for (ui::Shape* s : {&shpBody, &shpFoot}) {
    s->SetBorderStyle(0);
    s->SetFillStyle(ui::kFillSolid);
    s->SetFillColor(movie::palette::kCream);
    s->SetVisible(true);
  }
  shpFoot.SetShape(ui::kShapeRoundedRectangle);
  shpFoot.Move(kOutline, bottom - kFootHeight, Width() - 2 * kOutline, kFootHeight);
  shpBody.Move(kOutline, 2400, Width() - 2 * kOutline, bottom - kFootHeight / 2 - 2400);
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
  if (extra > 0) window->Grow(extra);
  window->ShowModal();
}

void ShowTemplateFileMessage(std::string_view path, int kind, std::string_view sentence) {
  ShowMessageWindow(TemplateFileMessage(path, kind, sentence, MessageWindowFont(), kMessageWindowTextWidth));
}

}  // namespace ard
