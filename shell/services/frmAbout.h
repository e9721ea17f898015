#pragma once
// The about box: who made the program and how to reach them, on two pages (contact, shown
// first, and credits) switched by two buttons, with a web address that opens in the browser.
#include <functional>
#include <string>

#include "platform/movie/Movie.h"
#include "platform/ui/Ui.h"

namespace ard {

class frmAbout : public ui::Form {
 public:
  frmAbout();

  // Contact page.
  ui::Label lblDC{this, "lblDC"};
  ui::Label lblDiachi{this, "lblDiachi"};
  ui::Label lblURL{this, "lblURL"};
  ui::CommandButton cmdNhomCM{this, "cmdNhomCM"};
  // Credits page.
  ui::Label lblNhom{this, "lblNhom"};
  ui::ControlArray<ui::Label> lblNhom1{this, "lblNhom1"};
  ui::CommandButton cmdDiaChi{this, "cmdDiaChi"};
  // Both pages.
  ui::ControlArray<ui::Label> Label3{this, "Label3"};
  ui::Label Label12{this, "Label12"};
  movie::Movie swfdayso{this, "swfdayso"};
  ui::CommandButton Ok{this, "Ok"};

  bool ShowsContactPage() const { return lblDiachi.Visible(); }

 private:
  void Form_Load();
  void ShowPage(bool contact);
  void lblURL_MouseDown(int button);
};

// Opens a web address with the desktop's browser; false, with the system's error number, when
// that failed. Tests replace it (nullptr restores the desktop's).
using UrlOpener = std::function<bool(const std::string& url, int* error)>;
void SetUrlOpenerForTesting(UrlOpener opener);

}  // namespace ard
