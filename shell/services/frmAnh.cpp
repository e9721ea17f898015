#include "shell/services/frmAnh.h"

#include "platform/files/Paths.h"
#include "platform/ui/App.h"
#include "platform/ui/Picture.h"
#include "shell/services/Layout.h"

namespace ard {
namespace {

constexpr int kBackgrounds = 4, kAnimals = 10, kBoards = 3;

std::string PictureFile(const char* stem, int index) { return CommonPath("Anh\\" + (stem + std::to_string(index)) + ".gif"); }

// Each picture is read when a screen first asks for it: a screen shows one animal of ten.
void LoadInto(ui::ControlArray<ui::PictureBox>& boxes, const char* stem) {
  for (auto& box : boxes) box.SetPictureSource([file = PictureFile(stem, box.Index())] { return ui::LoadPicture(file); });
}

}  // namespace

frmAnh::frmAnh() : Form("frmAnh") {
  SetBorderStyle(0);
  // The backgrounds are whole screens; animals and boards take their pictures' sizes.
  for (int i = 0; i < kBackgrounds; ++i) picBG.Add(i).Move(0, 0, 12000, 9000);
  for (int i = 0; i < kAnimals; ++i) picAnimal.Add(i).SetAutoSize(true);
  for (int i = 0; i < kBoards; ++i) picbang.Add(i).SetAutoSize(true);
  // The store outlives every window; what it loaded for one is let go when windows close (the
  // pictures themselves stay in the picture cache, so asking again reads no file).
  ui::App::Get().OnWindowsClosed([this] { LetGo(); });
}

void frmAnh::Refresh() {
  const std::string& app = files::AppPath();
  if (app == loadedFrom_) return;
  loadedFrom_ = app;
  LetGo();
}

void frmAnh::LetGo() {
  if (loadedFrom_.empty()) return;
  LoadInto(picBG, "picBG");
  LoadInto(picAnimal, "picAnimal");
  LoadInto(picbang, "picbang");
}

std::vector<std::string> AnimalPictureFiles() {
  std::vector<std::string> files;
  for (int i = 0; i < kAnimals; ++i) files.push_back(PictureFile("picAnimal", i));
  return files;
}

frmAnh& Anh() {
  // Never destroyed: screens may hold its pictures until the very end of the program.
  static frmAnh* store = new frmAnh;
  store->Refresh();
  return *store;
}

}  // namespace ard
