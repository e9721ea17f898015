#pragma once
// Right and wrong feedback after a check, in the look the settings ask for (FeedbackStyle: 1
// movie and picture, 2 picture only, 3 movie only, anything else nothing), and the reward
// window every RewardPoints points.
namespace ard {

namespace ui {
class Control;
class Image;
}  // namespace ui

// The movie control (a Movie) plays one of R1..R8 (W1..W8) of Common\Flash\Right (Wrong) and
// the picture control (an Image or a PictureBox) shows Common\Khac\Dungroi (Sairoi) for picture
// set 1, rightAnser (wrongAnser) for any other set; what is shown is made visible. Either
// control may be missing (nullptr). The exercise frame hides both again when it clears or resets
// the problem.
void ShowRightFeedback(ui::Control* movie, ui::Control* picture, int pictureSet);
void ShowWrongFeedback(ui::Control* movie, ui::Control* picture, int pictureSet);

// The decoration animal beside a problem: one of the picture store's ten animals, drawn anew
// with each problem.
void ShowDecorationAnimal(ui::Image& image);

// When score - last >= RewardPoints: last := score and the reward window frmThuong is shown
// modally; returns whether it was. Callers test GiftDisplay first and pass ScoreAtLastReward.
bool ShowRewardIfDue(int score, int& last);

}  // namespace ard
