#pragma once
// frmTQType1_GV: the teacher's board for the picture word problem. No numbers are drawn: the
// teacher drags copies of the palette's object into the two boxes (between them, within them and
// onto the recycle button), and the pictures in each box are the two numbers of the story; after
// the choice the class answers in the panels of PictureAnswers and Check shows what is right. The
// board keeps no score and has no hint; Continue ("Chọn hình khác") makes a new board, and after
// a No the board closes without dispatching another activity.
#include <string_view>

#include "exercises/wordproblems/PictureAnswers.h"
#include "exercises/wordproblems/WordStories.h"
#include "platform/movie/Movie.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/TeacherBoard.h"

namespace ard {

class frmTQType1_GV : public TeacherBoard {
 public:
  static constexpr std::string_view kWindowName = "frmTQType1_GV";
  static constexpr int kRecycle = 4;
  frmTQType1_GV();

  ui::PictureBox PicDem{this, "PicDem"};
  ui::PictureBox picDem1{this, "picDem1"};
  ui::ControlArray<ui::Image> imgDem{&PicDem, "imgDem"};
  ui::ControlArray<ui::Image> imgDem1{&picDem1, "imgDem1"};
  ui::ControlArray<ui::Shape> shOver{&PicDem, "shOver"};
  ui::ControlArray<ui::Shape> shOver1{&picDem1, "shOver1"};
  ui::Image imgSelect{this, "imgSelect"};
  ui::Shape shOverSelect{this, "shOverSelect"};
  ui::ControlArray<ui::Label> lblTitle{this, "lblTitle"};
  ui::Label LblDeB{this, "LblDeB"};
  movie::Movie SwfExe{this, "SwfExe"};
  PictureAnswers answers{*this, true};

  // The pictures in box 1 (first) or box 2.
  int PictureCount(bool first) const;
  const wordproblems::PictureStory& Story() const { return answers.Story(); }
  void Choose(const std::string& command);
  bool IsAnswered() const override { return !SwfExe.Visible(); }  // the board judges empty boxes too
  void PadKey(const std::string& text) override { answers.PadKey(text); }
  void Form_Activate() override {}

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void ClearScreen() override;
  void ResetScreen() override;
  void BoardAction(int index) override {}  // recycle works by drops

 private:
  ui::ControlArray<ui::Image>& PicturesOf(bool first) { return first ? imgDem : imgDem1; }
  ui::ControlArray<ui::Shape>& FramesOf(bool first) { return first ? shOver : shOver1; }
  void DropOnBox(bool first, ui::Control& source, float x, float y);
  void DropOnButton(int index, ui::Control& source);
  // A new picture (new) or a move of picture `moving` to the cell under (x, y); false when the
  // cell holds a shown picture.
  bool PlacePicture(float x, float y, bool first, bool isNew, int moving, const ui::PicturePtr& picture);
  void RemovePicture(bool first, int index);
  void Recount();
  void NewPalettePicture();
  void Hover(bool first, int index);
  // Which box a picture belongs to: 1 box 1, 2 box 2, 0 none.
  int BoxOf(const ui::Control& c) const;

  RecordList<DataStructure> objects_;
  RecordList<Datastructure1> templates_;
  const Datastructure1* template_ = nullptr;
  std::string word_;
  int16_t operation_ = 0;  // of this board: the templates are searched for it
  std::vector<int> wrong_;
};

}  // namespace ard
