#include "shell/frame/Feedback.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/files/Paths.h"
#include "platform/movie/Movie.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "shell/frame/frmThuong.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/frmAnh.h"
#include "state/AppState.h"

namespace ard {
namespace {

// A feedback or decoration picture keeps the proportions of its drawing: in a box of another
// shape it takes the largest box of the drawing's shape inside it, centred. A box within a pixel
// of the shape stays, so showing the picture again leaves it where it is.
void KeepProportions(ui::Image& image) {
  const ui::PicturePtr& p = image.Picture();
  if (!p || !image.Stretch() || p->WidthTwips() <= 0 || p->HeightTwips() <= 0) return;
  const int64_t pw = p->WidthTwips(), ph = p->HeightTwips(), w = image.Width(), h = image.Height();
  const int64_t fitW = std::min(w, h * pw / ph), fitH = std::min(h, w * ph / pw);
  if (w - fitW < ui::kTwipsPerPixel && h - fitH < ui::kTwipsPerPixel) return;
  image.Move(image.Left() + static_cast<int>((w - fitW) / 2), image.Top() + static_cast<int>((h - fitH) / 2),
             static_cast<int>(fitW), static_cast<int>(fitH));
}

void ShowFeedback(ui::Control* movieControl, ui::Control* pictureControl, bool right, int pictureSet) {
  const int style = gSettings.FeedbackStyle;
  const bool showMovie = style == 1 || style == 3;
  const bool showPicture = style == 1 || style == 2;
  if (showMovie && movieControl) {
    const int k = static_cast<int>(RandomBetween(8, 1));
    const std::string path = CommonPath((right ? "Flash\\Right\\R" : "Flash\\Wrong\\W") + std::to_string(k) + ".swf");
    if (auto* m = ui::As<movie::Movie>(movieControl)) m->SetMovie(path);
    movieControl->SetVisible(true);
  }
  if (showPicture && pictureControl) {
    const char* stem = pictureSet == 1 ? (right ? "Dungroi" : "Sairoi") : (right ? "rightAnser" : "wrongAnser");
    ui::PicturePtr picture = CommonPicture(std::string("Khac\\") + stem + ".gif");
    if (auto* image = ui::As<ui::Image>(pictureControl)) {
      image->SetPicture(picture);
      KeepProportions(*image);
    } else if (auto* box = ui::As<ui::PictureBox>(pictureControl)) {
      box->SetPicture(picture);
    }
    pictureControl->SetVisible(true);
  }
}

}  // namespace

void ShowDecorationAnimal(ui::Image& image) {
  // One of ten a problem: those not shown yet are drawn ahead.
  if (image.PicturesToCome().empty()) image.SetPicturesToCome(AnimalPictureFiles());
  image.SetPicture(Anh().picAnimal[static_cast<int>(RandomBetween(9, 0))].Picture());
  KeepProportions(image);
}

void ShowRightFeedback(ui::Control* movie, ui::Control* picture, int pictureSet) {
  ShowFeedback(movie, picture, true, pictureSet);
}

void ShowWrongFeedback(ui::Control* movie, ui::Control* picture, int pictureSet) {
  ShowFeedback(movie, picture, false, pictureSet);
}

bool ShowRewardIfDue(int score, int& last) {
  if (score - last < gSettings.RewardPoints) return false;
  last = score;
  std::make_shared<frmThuong>()->ShowModal();
  return true;
}

}  // namespace ard
