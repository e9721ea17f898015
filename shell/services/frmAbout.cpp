/*
 * Builds a fixed-size window whose two pages share the same area, and switches between them by
 * showing one set of controls and hiding the other. The constructor places the controls and ties
 * the events to the private methods; Form_Load then fills in the texts and starts on the contact
 * page. The web address is a label of its own laid over the contact text, and a left click on it
 * goes to the opener, which is the desktop's unless a replacement was set.
 */
#include "shell/services/frmAbout.h"

#include <cstring>

#include "platform/files/Files.h"
#include "platform/movie/Palette.h"
#include "platform/system/Process.h"
#include "platform/ui/Fonts.h"
#include "shell/services/Layout.h"

namespace ard {

namespace {

using namespace movie::palette;

// The makers' data: our own team.
constexpr const char* kCompany = "Nhóm phát triển phần mềm Ardelune";
constexpr const char* kWebsite = "https://ardelune.example/";
constexpr const char* kAddress = "Phòng Tin học, Trường Tiểu học Hoa Sen";
constexpr const char* kCityPhone = "Hà Nội - Điện thoại: (024) 0000 0000";
constexpr const char* kFaxMail = "Fax: (024) 0000 0001 - Email: lienhe@ardelune.example";
constexpr const char* kDesigner = "Trần Minh Châu";
constexpr const char* kArtists[] = {"Lê Thu Hà", "Phạm Quốc Bảo"};
constexpr const char* kProgrammers[] = {"Nguyễn Hải Đăng", "Vũ Thanh Mai", "Đỗ Gia Khánh"};
constexpr const char* kRights[] = {"Bản quyền thuộc Nhóm phát triển phần mềm Ardelune.",
                                   "Chương trình dùng để dạy và học toán ở bậc tiểu học.",
                                   "Khi sao chép chương trình, xin giữ nguyên thông báo này."};

constexpr const char* kCrLf = "\r\n";

// Made on first use and empty until something is set. An empty opener means the desktop's, which
// is how a null pointer restores it.
UrlOpener& Opener() {
  static UrlOpener opener;
  return opener;
}

// n must not be negative, as the cast would turn it into a huge length.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

}  // namespace

void SetUrlOpenerForTesting(UrlOpener opener) { Opener() = std::move(opener); }

frmAbout::frmAbout() : Form("frmAbout") {
  SetCaption("About");
  SetBorderStyle(3);
  SetMinButton(false);
  SetMaxButton(false);
  SetBackColor(kCream);
  // The frame's edges are added so that the inside stays 7200 by 5760, which the positions below
  // count on.
  const FrameMetrics f = FrameFor(3, true);
  Move(0, 0, 7200 + f.left + f.right, 5760 + f.top + f.bottom);

  swfdayso.Move(300, 150, 6600, 960);

  // Both headings get the same place, since only one page shows at a time.
  auto heading = [](ui::Label& l, std::string_view text) {
    l.SetBackStyle(0);
    l.SetForeColor(kBlue);
    l.SetFontSize(13);
    l.SetFontBold(true);
    l.Move(480, 1230, 6240, 390);
    l.SetCaption(text);
  };
  auto block = [](ui::Label& l, int top, int height) {
    l.SetBackStyle(0);
    l.SetForeColor(kInk);
    l.SetFontSize(10);
    l.SetWordWrap(true);
    l.Move(480, top, 6240, height);
  };
  heading(lblDC, "Địa chỉ liên hệ");
  block(lblDiachi, 1680, 1980);
  lblDiachi.SetFontBold(false);
  lblURL.SetBackStyle(0);
  lblURL.SetForeColor(kBlue);
  lblURL.SetFontSize(10);
  lblURL.SetFontUnderline(true);
  lblURL.SetAutoSize(true);
  lblURL.SetMousePointer(ui::kPointerUpArrow);

  heading(lblNhom, "Nhóm Lập trình");
  const int blockTops[] = {1680, 2280, 3060};
  const int blockHeights[] = {570, 780, 1050};
  // No block reaches into the next: they end at 2250, 3060 and 4110, and Label12 starts at 4170.
  for (int i = 0; i < 3; ++i) block(lblNhom1.Add(i), blockTops[i], blockHeights[i]);

  Label12.SetBackStyle(0);
  Label12.SetForeColor(kTeal);
  Label12.SetFontSize(11);
  Label12.SetFontBold(true);
  Label12.SetFontItalic(true);
  Label12.SetAlignment(ui::kAlignCenter);
  Label12.Move(300, 4170, 6600, 330);
  Label12.SetCaption("Cảm ơn bạn đã sử dụng chương trình!");
  for (int i = 0; i < 3; ++i) {
    ui::Label& l = Label3.Add(i);
    l.SetBackStyle(0);
    l.SetForeColor(kInk);
    l.SetFontSize(8);
    l.SetAlignment(ui::kAlignCenter);
    // The rows start at 4530, 4755 and 4980, so the last ends at 5205, above the buttons at 5250.
    l.Move(300, 4530 + i * 225, 6600, 225);
    l.SetCaption(kRights[i]);
  }

  cmdNhomCM.Move(480, 5250, 2280, 405);
  cmdNhomCM.SetCaption("Nhóm lập trình");
  // This lies exactly on cmdNhomCM; ShowPage keeps just one of the two visible.
  cmdDiaChi.Move(480, 5250, 2280, 405);
  cmdDiaChi.SetCaption("Địa chỉ liên hệ");
  Ok.Move(4440, 5250, 2280, 405);
  Ok.SetCaption("Đóng");
  Ok.SetDefault(true);
  Ok.SetCancel(true);

  cmdNhomCM.Click = [this](int) { ShowPage(false); };
  cmdDiaChi.Click = [this](int) { ShowPage(true); };
  Ok.Click = [this](int) { Unload(); };
  lblURL.MouseDown = [this](int, int button, int, float, float) { lblURL_MouseDown(button); };
  Load = [this] { Form_Load(); };
}

void frmAbout::Form_Load() {
  CenterForm(*this);
  swfdayso.SetMovie(CommonPath("Flash\\Khac\\Ardelune.swf"));
  ShowPage(true);
  lblNhom1[0].SetCaption("        Phân tích và thiết kế:" + std::string(kCrLf) + Blanks(18) + kDesigner);
  std::string artists = "        Thiết kế đồ họa:";
  for (const char* name : kArtists) artists += kCrLf + Blanks(18) + name;
  lblNhom1[1].SetCaption(artists);
  std::string programmers = "     Nhóm lập trình:" + std::string(kCrLf);
  for (const char* name : kProgrammers) programmers += Blanks(12) + name + kCrLf;
  lblNhom1[2].SetCaption(programmers);
  // The company is the first line and "Website: " the second, with nothing after it: lblURL is
  // moved there below, one text height down. Another line in front would leave the link beside the
  // wrong text.
  lblDiachi.SetCaption(std::string(kCompany) + kCrLf + "Website: " + kCrLf + kCrLf + kAddress + kCrLf + kCityPhone +
                       kCrLf + kFaxMail + kCrLf + kCrLf);
  lblURL.SetCaption(kWebsite);
  // The address stands on the "Website: " line of the contact text.
  lblURL.Move(lblDiachi.Left() + ui::TextWidthTwips(lblDiachi.Font(), "Website: "),
              lblDiachi.Top() + ui::TextHeightTwips(lblDiachi.Font()));
}

// The two sets always get opposite values, so each page shows the button that leads to the other.
// The movie, Label12, Label3 and Ok are not touched. lblDiachi has to stay in the contact set
// because ShowsContactPage reads its visibility.
void frmAbout::ShowPage(bool contact) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblDC, &lblDiachi, &lblURL, &cmdNhomCM})
    c->SetVisible(contact);
  lblNhom.SetVisible(!contact);
  for (ui::Label& l : lblNhom1) l.SetVisible(!contact);
  cmdDiaChi.SetVisible(!contact);
}

void frmAbout::lblURL_MouseDown(int button) {
  if (button != ui::kLeftButton) return;
  ui::App& app = ui::App::Get();
  // The caption itself is opened, so the address shown and the address used cannot differ.
  const std::string url = lblURL.Caption();
  app.SetScreenMousePointer(ui::kPointerHourglass);
  int error = 0;
  const bool opened = Opener() ? Opener()(url, &error) : sys::OpenWithDesktop(url, &error);
  // Restored before the message box, which would otherwise wait for its answer under an hourglass.
  app.SetScreenMousePointer(ui::kPointerDefault);
  if (!opened)
    ui::MsgBox("Unable to load '" + url + "' : " + std::strerror(error) + " (Error " + std::to_string(error) + ")",
               ui::vbOKOnly);
}

}  // namespace ard
