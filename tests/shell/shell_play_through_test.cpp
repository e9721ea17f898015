#include <gtest/gtest.h>

#include "platform/ui/ImageCodec.h"

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Png.h"
#include "platform/ui/Color.h"
#include "shell/frmStart.h"
#include "shell/lessons/CheckPassword.h"
#include "shell/lessons/frmBaiGiang.h"
#include "shell/lessons/frmMainBaiGiang.h"
#include "shell/services/frmAbout.h"
#include "shell_windows_support.h"

namespace ard {
namespace {

// Pictures of the windows as a teacher sees them, kept after the run to be looked at.
const std::filesystem::path kPictures = std::filesystem::path(ARDELUNE_TEST_TMP_BASE) / "windows";

struct Png {
  SDL_Surface* s = nullptr;
  explicit Png(const std::filesystem::path& p) : s(ard::ui::image::Load(SDL_RWFromFile(p.c_str(), "rb"))) {
    if (s) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      s = argb;
    }
  }
  ~Png() { SDL_FreeSurface(s); }
  uint32_t At(int x, int y) const {  // 0x00RRGGBB
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFF;
  }
  // Pixels of one colour inside a rectangle given in twips.
  int Count(int left, int top, int width, int height, uint32_t rgb) const {
    int n = 0;
    for (int y = top / 15; y < (top + height) / 15 && y < s->h; ++y)
      for (int x = left / 15; x < (left + width) / 15 && x < s->w; ++x) n += At(x, y) == rgb;
    return n;
  }
};

std::filesystem::path Picture(const ui::Form& form, const char* name) {
  std::filesystem::create_directories(kPictures);
  const std::filesystem::path p = kPictures / (std::string(name) + ".png");
  EXPECT_TRUE(render::WriteFormPng(form, p.string())) << name;
  return p;
}

class ShellPlayThrough : public shelltest::ShellWindows {};

TEST_F(ShellPlayThrough, StartMainWindowOpenALessonAndPlayItsActivities) {
  gSettings = Settings{};
  auto start = std::make_shared<frmStart>();
  start->Show();
  EXPECT_EQ(gSettings.ListColouring, 2);  // read from the new settings file
  bool inMain = false, inPlayer = false;

  driver.ExpectModal("frmMainBaiGiang", [&](ui::Form& f) {
    inMain = true;
    auto& m = static_cast<frmMainBaiGiang&>(f);
    {
      Png before(Picture(m, "frmMainBaiGiang-empty"));
      ASSERT_TRUE(before.s);
      EXPECT_EQ(before.s->w, 800);
      EXPECT_EQ(before.s->h, 600);
    }
    ChooseInDialog(Lesson("PhepCong.math"));
    driver.Click(m.btnControl[1]);
    ASSERT_EQ(gLesson.AccessMode, 1);
    Png main(Picture(m, "frmMainBaiGiang"));
    ASSERT_TRUE(main.s);
    // The lesson's name is written in the panel in the program's blue.
    EXPECT_GT(main.Count(m.lblTenBaiHoc.Left(), m.lblTenBaiHoc.Top(), m.lblTenBaiHoc.Width(), m.lblTenBaiHoc.Height(),
                         0x118AB2),
              40);

    driver.ExpectModal("frmBaiGiang", [&](ui::Form& pf) {
      inPlayer = true;
      auto& p = static_cast<frmBaiGiang&>(pf);
      ui::ListView& lv = p.ViewMathFile;
      ASSERT_EQ(lv.ItemCount(), 3);
      EXPECT_EQ(lv.Column(1).Text, "STT");
      EXPECT_EQ(lv.Column(2).Text, "Nội dung");
      EXPECT_EQ(lv.Item(2).SubItems(1), "Cộng có nhớ hai hàng");
      EXPECT_EQ(lv.Item(2).ForeColor(), ui::RGB(255, 255, 0));  // teacher-guided
      EXPECT_EQ(lv.Item(3).ForeColor(), ui::RGB(0, 255, 0));    // pupil practice
      Png player(Picture(p, "frmBaiGiang"));
      ASSERT_TRUE(player.s);
      // The board, yellow and green writing on it, the selected first row.
      EXPECT_GT(player.Count(lv.Left(), lv.Top(), lv.Width(), lv.Height(), 0x418556), 5000);
      EXPECT_GT(player.Count(lv.Left(), lv.Top(), lv.Width(), lv.Height(), 0xFFFF00), 30);
      EXPECT_GT(player.Count(lv.Left(), lv.Top(), lv.Width(), lv.Height(), 0x00FF00), 30);

      // Double-click the second row: its activity runs, then the player waits again.
      ui::App& uiApp = ui::App::Get();
      const float x = static_cast<float>(lv.ScreenLeft() + 3000);
      const float y = static_cast<float>(lv.ScreenTop() + 30 + lv.HeaderHeight() + lv.RowHeight() * 3 / 2);
      uiApp.MouseMove(x, y, 0, 0);
      uiApp.MouseDown(x, y, ui::kLeftButton, 0);
      uiApp.MouseUp(x, y, ui::kLeftButton, 0);
      uiApp.MouseDown(x, y, ui::kLeftButton, 0, true);
      uiApp.MouseUp(x, y, ui::kLeftButton, 0);
      ASSERT_EQ(started.size(), 1u);
      EXPECT_EQ(started[0].window, "frmAddSub2Row");
      EXPECT_EQ(started[0].action, "P2151");
      EXPECT_EQ(started[0].grade, 1);  // the grade of the lesson's first activity
      EXPECT_EQ(started[0].mode, 3);
      driver.Click(p.imgClose1);
    });
    driver.Click(m.btnControl[4]);
    EXPECT_TRUE(inPlayer);

    // The other windows of the road, to be looked at.
    {
      CheckWpassword w;  // drawn without being shown: closing it would refuse the open lesson
      Picture(w, "CheckWpassword");
      auto about = std::make_shared<frmAbout>();
      driver.ExpectModal("frmAbout", [&](ui::Form& af) {
        Picture(af, "frmAbout-contact");
        driver.Click(af, "cmdNhomCM");
        Picture(af, "frmAbout-credits");
        driver.Click(af, "Ok");
      });
      about->ShowModal();
      driver.ExpectModal(ui::FileDialogForm::kName, [&](ui::Form& df) {
        Picture(df, "frmFileDialog");
        driver.Click(df, "cmdCancel");
      });
      driver.Click(m.btnControl[2]);
    }
    EXPECT_TRUE(render::WriteWorkAreaPng((kPictures / "workarea.png").string()));
    driver.Click(m.ImgClose);
  });
  Picture(*start, "frmStart");
  driver.AdvanceClock(1);
  EXPECT_TRUE(inMain);
  EXPECT_TRUE(ui::App::Get().Forms().empty());
  EXPECT_EQ(driver.PendingSteps(), 0u);
}

}  // namespace
}  // namespace ard
