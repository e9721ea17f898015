#pragma once
// frmTinhtoanTVN: money word problems answered with one amount. Counting: two to four notes or
// coins a child has (each drawn as a note or a coin anew); shopping: two to five goods with their
// prices, a sentence of who buys them and the question of the total cost or of the money left
// (Shopping, tested alone). Goods come from the whole goods list of the level and group. Teacher
// data whose money left would be negative is refused; a hint before the first check takes that
// check's points.
#include <string_view>
#include <vector>

#include "exercises/measure/Shopping.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmTinhtoanTVN : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTinhtoanTVN";
  frmTinhtoanTVN();

  ui::PictureBox Pic{this, "Pic"};
  ui::ControlArray<ui::Label> lblcauhoi{&Pic, "lblcauhoi"};     // 0 the sentence, 1 the question
  ui::ControlArray<ui::Image> ImgMinhHoa{&Pic, "ImgMinhHoa"};   // 0..4
  ui::ControlArray<ui::Label> lblminhhoa{&Pic, "lblminhhoa"};   // the prices, 0..4
  ui::ControlArray<ui::TextBox> txtda{&Pic, "txtda"};           // 0
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};             // 0 "đồng"; 5 the answer, 6 "đồng"

  // What the problem shows: the level, group, count, whether the money left is asked, the prices
  // (places 0..4, the money carried at 5) and whether money is counted.
  struct Problem {
    int16_t level = 0, group = 0, count = 0;
    bool change = false, counting = false;
    std::vector<double> prices;
  };
  const std::string& Expected() const { return expected_; }
  bool TakeTeacherProblem() override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputCalenders", "07"); }

 private:
  Problem FromRecord() const;
  void ShowCounting(const Problem& p);
  void ShowShopping(const Problem& p);

  std::string expected_;
};

}  // namespace ard
