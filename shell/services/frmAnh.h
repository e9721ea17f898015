#pragma once
// The picture store: a window that is never shown and only holds pictures the screens borrow.
// picBG(0..3) are the exercise screens' backgrounds (LayoutExerciseForm), picAnimal(0..9) the
// decoration animals, picbang(0..2) the board pictures that screens put behind their panels.
#include <string>
#include <vector>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"

namespace ard {

class frmAnh : public ui::Form {
 public:
  frmAnh();

  ui::ControlArray<ui::PictureBox> picBG{this, "picBG"};
  ui::ControlArray<ui::PictureBox> picAnimal{this, "picAnimal"};
  ui::ControlArray<ui::PictureBox> picbang{this, "picbang"};

  // Loads the pictures from Common\Anh\ of the program folder (again when it changed).
  void Refresh();

 private:
  // Points every box at its file again, holding no picture: a picture only closed windows
  // used then gives up its rasters (each size a screen drew a board at), as any other does.
  void LetGo();

  std::string loadedFrom_;
};

// The files of the ten decoration animals (picAnimal), as LoadPicture takes them.
std::vector<std::string> AnimalPictureFiles();

// The one store, made on first use; its pictures follow the program folder.
frmAnh& Anh();

}  // namespace ard
