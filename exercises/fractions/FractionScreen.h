#pragma once
// What the fraction screens share on top of the exercise frame: the black problem table with the
// decoration animal beside it, the look of the numbers, bars and answer boxes, and the answer
// boxes' rules. A box takes digits up to the length of its answer; the digit that fills it sends
// the input on (NextBox); the pad, the hint and the arrow keys act on CurrentBox; only the boxes
// on the screen are compared; after a check every key in a box is swallowed until the next
// problem or a reset, whatever the feedback shows. A screen sets its boxes' expected texts and
// visibility in DrawProblem and states its own moves.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLook.h"
#include "state/ProblemRecord.h"

namespace ard::fractions {

constexpr uint32_t kBoxBack = 4194304;    // &H400000, dark blue
constexpr uint32_t kBoxText = 16777215;   // white
constexpr uint32_t kAnswerGreen = 49152;  // &HC000
constexpr uint32_t kWrongBox = 8421631;   // &H8080FF
// The width of a number label or an answer box per digit: our faces' bold digits need 280 twips
// at the sizes the screens use (narrower, a long number is cut at its ends).
constexpr int kDigitWidth = 280;

// The frame values every fraction screen passes: background, pad, picture set; the bar's gap is
// (7000 - u x 750) / (u - 1), u the upper bound of the button list.
FrameConfig FractionConfig(int background, std::string pad, int pictureSet);

// The rows of the problem table and of the decoration animal (between the feedback picture and
// the logo) that most screens' design tables start with.
constexpr LayoutRow kTableRow{"PicTable", -1, 960, 1400, 8100, 5480};
constexpr LayoutRow kAnimalRow{"imgAnimal", -1, 9300, 5060, 2000, 2280};

// Looks of the problem and its answer for the rows of a screen's design table
// (shell/frame/ScreenLayout.h), in the row's size and colour: a number label in the serif digits,
// 465 twips high; a sign label ("=", "+", "x": the row gives its size, the screen its caption) and
// "=" in the regular weight. A bar is Look::Board in the row's colour.
constexpr double kNumberSize = 20.25;
void NumberLook(ui::Control& c, const LayoutRow& row);
void SignLook(ui::Control& c, const LayoutRow& row);
void EqualsLook(ui::Control& c, const LayoutRow& row);
// An answer box's text style: bold white on dark blue, centred, no border.
constexpr TextStyle kAnswerBoxStyle{
    .face = kScreenFace, .size = 18, .fore = kBoxText, .back = kBoxBack, .alignment = ui::kAlignCenter, .border = 0};
// A number label `perDigit` twips wide per character.
void SetNumber(ui::Label& label, const std::string& text, int perDigit);
// The control centred on the bar: Left = bar.Left + Fix((bar.Width - width) / 2).
void CenterOn(ui::Control& c, const ui::Control& bar);

class FractionScreen : public ExerciseForm {
 public:
  ui::PictureBox PicTable;
  ui::Image imgAnimal{this, "imgAnimal"};

  void Form_Activate() override;
  void ShowProblem() override;
  void CheckRefused() override;
  void CheckFinished(bool right) override;
  void NextProblem() override;
  void TeacherDialogDone(bool taken) override;
  void PadKey(const std::string& text) override;
  // A check was made on this problem: keys are swallowed until the next problem or a reset.
  bool Checked() const { return checked_; }
  // The answer boxes by index, shown or not.
  const std::vector<ui::TextBox*>& Boxes() const { return AnswerBoxes; }

 protected:
  FractionScreen(std::string name, FrameConfig config, std::string tableName);

  // The box the input starts in, and where it goes once box `box` is full.
  virtual int FirstBox() const { return 0; }
  virtual int NextBox(int box) const { return box; }
  // Where an arrow key (37..40) in box `box` goes; nothing for no move. The caret must be at the
  // start for Left and at the end for Right; the frame checks that.
  virtual std::optional<int> ArrowTarget(int /*box*/, int /*keyCode*/) const { return std::nullopt; }
  // Under an activity that shares its problems with another screen, the draw may hand the next
  // problem to that screen: true when this screen has handed over and closed.
  virtual bool HandOverNextProblem() { return false; }
  // A box that holds the last digit typed or padded and passes the input on at once.
  virtual bool OneKeyBox(int /*box*/) const { return false; }

  // Screens whose wide table leaves no room for the decoration animal turn it off.
  bool showAnimal_ = true;

  // Wires box i of the answer: its keys, arrows and clicks.
  void BindBox(int index, ui::TextBox& box);
  void FocusFirstBox();
  void MoveTo(int box, bool caretAtEnd = false);
  bool BoxShown(int box) const;
  bool BoxFull(int box) const;
  // The box's width and length from its expected text, `perDigit` twips a character.
  void SizeBox(int box, int perDigit);

  bool CompareAnswers() override;
  void RevealHint() override;
  void ResetScreen() override;
  void ClearScreen() override;

 private:
  void BoxKeyPress(int box, int& keyAscii);
  void BoxKeyDown(int box, int& keyCode);
  bool checked_ = false;
};

}  // namespace ard::fractions
