#include "shell/services/Dialog.h"

#include <memory>

#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Picture.h"
#include "shell/services/Layout.h"
#include "state/DispatchState.h"

namespace ard {

void DesignNoticeWindow(ui::Form& window, ui::Label& lblTitle) {
  using namespace movie::palette;
  window.SetBorderStyle(0);
  // The picture is a rounded panel on a square window: the corners it leaves take its outline's
  // colour, so the window reads as one framed piece and not as a panel on a white square.
  window.SetBackColor(kInk);
  window.Move(0, 0, 6000, 3000);
  window.SetPicture(CommonPicture("Anh\\" + window.Name() + ".gif"));

  lblTitle.SetCaption("Thông báo");
  lblTitle.SetBackStyle(0);
  lblTitle.SetForeColor(kWhite);
  lblTitle.SetFontSize(12);
  lblTitle.SetFontBold(true);
  lblTitle.Move(1050, 105, 4000, 360);
}

Dialog::Dialog() : Form("Dialog") {
  using namespace movie::palette;
  DesignNoticeWindow(*this, lblTitle);

  lblQuestion.SetCaption("Bạn có muốn tiếp tục làm bài tập dạng này nữa không?");
  lblQuestion.SetBackStyle(0);
  lblQuestion.SetForeColor(kInk);
  lblQuestion.SetFontSize(13);
  lblQuestion.SetFontBold(true);
  lblQuestion.SetWordWrap(true);
  lblQuestion.SetAlignment(ui::kAlignCenter);
  lblQuestion.Move(1950, 750, 3750, 1050);

  for (ui::CommandButton* b : {&cmdCo, &cmdKhong}) {
    b->SetFontSize(12);
    b->SetFontBold(true);
  }
  cmdCo.SetCaption("Có");
  cmdCo.Move(1800, 2100, 1500, 540);
  cmdKhong.SetCaption("Không");
  cmdKhong.Move(3750, 2100, 1500, 540);

  Load = [this] { CenterForm(*this); };
  cmdCo.Click = [this](int) {
    gDispatch.StayInForm = true;
    Unload();
  };
  cmdKhong.Click = [this](int) {
    gDispatch.StayInForm = false;
    Unload();
  };
}

bool AskToGoOn() {
  std::make_shared<Dialog>()->ShowModal();
  return gDispatch.StayInForm;
}

}  // namespace ard
