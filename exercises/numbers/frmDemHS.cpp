#include "exercises/numbers/frmDemHS.h"

#include <string>
#include <utility>
#include <vector>

#include "exercises/numbers/CountingLooks.h"
#include "exercises/numbers/PictureCounting.h"
#include "exercises/numbers/RowLooks.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Picture.h"
#include "problems/draw/Random.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "shell/services/WordLists.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kBoxText = 0xFFFFFF;
constexpr uint32_t kSolutionGreen = 8454016;  // hex 80FF80
constexpr int kBadgeSide = 450;

// The design: the paper the pictures are counted on, its first picture and badge (the others
// placed when drawn), the question reading into the box (it ends 120 twips before it, placed
// when drawn), the box with its solution below, the animal below the feedback picture, right of
// the pad and above the logo.
constexpr LayoutRow kLayout[] = {
    {"PicDem", -1, 960, 1400, 8100, 4350, numbers::kPaperBoard},
    {"imgDem", 0, 300, 300, 1500, 1500, Look::Place},  // each picture at its own size
    {"picNumber", 0, 4065, 1620, kBadgeSide, kBadgeSide, Look::Stretched},
    {"lblCauHoi", -1, 960, 6210, 4050, 405, Look::Label, 14, movie::palette::kNight},  // dark on the paper
    {"txtKetQua", -1, 5130, 6150, 600, 480, numbers::GreenAnswerBox(16, kBoxText)},
    {"lblKQDung", -1, 5130, 6660, 600, 480, numbers::CentredText(16, movie::palette::kLeaf)},
    {"imgAnimal", -1, 9400, 5100, 1990, 2200, Look::Stretched},
    {"swfdayso", -1, 5880, 5790, 3405, 1035},
};

std::string Badge(int number) { return CommonPath("AnhDem\\Number\\" + std::to_string(number) + ".gif"); }

// A picture or badge made from the first: the first names what is drawn ahead, once.
ui::Image& Copy(ui::Image& made) {
  made.SetPicturesToCome({});
  return made;
}

}  // namespace

frmDemHS::frmDemHS()
    : BadgeCountingScreen(std::string(kWindowName), {.background = 1, .padMovie = "mangso.swf", .pictureSet = 1},
                          counting_) {
  imgDem.Add(0);
  picNumber.Add(0);
  LayOut(kLayout);
  // The expected count in the light green of a correction, as dark a shade of it as reads on the
  // cream ground.
  lblKQDung.SetForeColor(ReadableOn(kSolutionGreen, movie::palette::kCream));
  picNumber[0].SetVisible(false);
  // Each problem shows pictures of one kind in one size, and its badges: every picture and badge
  // of the others is drawn ahead.
  std::vector<std::string> pictures;
  for (const std::string& file : numbers::CountingPictureFiles(0, 14)) pictures.push_back(CommonPath(file));
  imgDem[0].SetPicturesToCome(std::move(pictures));
  std::vector<std::string> badges;
  for (int number = 0; number <= 20; ++number) badges.push_back(Badge(number));
  picNumber[0].SetPicturesToCome(std::move(badges));
  // As many digits as the count has; a pad key replaces a one-digit count.
  DeclareAnswerBox(txtKetQua, BoxKind::Digits().LastKeyWins(), kBoxText, &lblKQDung);
}

void frmDemHS::DrawProblem() {
  counting_.Stop();
  for (int i = imgDem.UBound(); i > 0; --i) imgDem.Unload(i);
  for (int i = picNumber.UBound(); i > 0; --i) picNumber.Unload(i);
  picNumber[0].SetVisible(false);
  ShowDecorationAnimal(imgAnimal);

  count_ = static_cast<int>(gProblem.Result);
  const std::string expected = std::to_string(count_);
  SetExpected(0, expected);
  txtKetQua.SetMaxLength(static_cast<int>(expected.size()));

  kind_ = static_cast<int>(RandomNumber(0, 14));
  const auto nouns = GetObjectNouns();
  const auto classifiers = GetObjectClassifiers();
  lblCauHoi.SetCaption("Có bao nhiêu " + classifiers[static_cast<size_t>(kind_)] + " " +
                       nouns[static_cast<size_t>(kind_)] + "?");
  lblCauHoi.SetLeft(txtKetQua.Left() - 150 - lblCauHoi.Width());

  if (count_ < 1) {
    imgDem[0].SetVisible(false);
    return;
  }
  const numbers::CountingGrid grid = numbers::CountingGridFor(count_);
  const int s = grid.side;
  const std::string folder = std::string("AnhDem\\") + (grid.small() ? "50x50\\" : "100x100\\");
  const auto spots = numbers::GridSpots(count_, grid.shape, s, s, 350, 200, PicDem.Width(), PicDem.Height());
  for (size_t n = 0; n < spots.size(); ++n) {
    const int i = static_cast<int>(n);
    ui::Image& picture = i == 0 ? imgDem[0] : Copy(imgDem.Load(i));
    const int variant = static_cast<int>(RandomNumber(1, 4));
    picture.SetPicture(CommonPicture(folder + std::to_string(kind_) + std::to_string(variant) + ".gif"));
    picture.Move(spots[n].left, spots[n].top, s, s);
    picture.SetVisible(true);
  }
  // The badges after the pictures, so that they lie over them, in the lower right part.
  for (size_t n = 0; n < spots.size(); ++n) {
    const int i = static_cast<int>(n);
    ui::Image& badge = i == 0 ? picNumber[0] : Copy(picNumber.Load(i));
    badge.SetPicture(ui::LoadPicture(Badge(i + 1)));
    badge.Move(spots[n].left + s - kBadgeSide - 100, spots[n].top + s - kBadgeSide - 200, kBadgeSide, kBadgeSide);
    badge.SetVisible(false);
    badge.ZOrder(0);
  }
}

// Without pictures the "0" badge says it; otherwise the badges count the pictures. A hint while
// they are appearing lets them go on.
void frmDemHS::RevealHint() {
  ShowScoreLabel();
  txtKetQua.SetForeColor(kBoxText);
  if (count_ < 1) {
    picNumber[0].SetPicture(ui::LoadPicture(Badge(0)));
    picNumber[0].SetVisible(true);
  } else {
    counting_.Start();
  }
  txtKetQua.SetFocus();
}

}  // namespace ard
