#pragma once
// frmNobong: the grade-1 counting game. The game movie reports every count it reaches; the
// screen says each count aloud and gives the points of a right answer the first time the count
// reaches 10 in a game. Only Close and Continue are on the bar; Continue starts the game again.
#include <string>
#include <string_view>

#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmNobong : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmNobong";
  frmNobong();

  movie::Movie swfHinh{this, "swfHinh"};

  void ButtonPress(int index) override;
  void CountReached(const std::string& count);

 protected:
  void PrepareScreen() override;
  void MakeProblem() override;
  void DrawProblem() override;

 private:
};

}  // namespace ard
