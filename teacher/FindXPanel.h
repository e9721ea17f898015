#pragma once
// The find-the-unknown panel of the calculation data dialog (mode 7): the kind of equation, the
// place of the unknown, the solution style, its letter and the known numbers. Its check is
// CheckFindXData; its auto-fill draws the numbers with the generator of the chosen kind.
#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

class FindXPanel : public BoxPanel {
 public:
  explicit FindXPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblFindX{&Pic, "lblFindX"};
  ui::ComboBox CboDangToan{&Pic, "CboDangToan"};
  ui::Frame Frame8{&Pic, "Frame8"};
  ui::ControlArray<ui::OptionButton> OptCachGiai{&Frame8, "OptCachGiai"};
  ui::Frame Frame10{&Pic, "Frame10"};
  ui::ControlArray<ui::OptionButton> OptViTriBien{&Frame10, "OptViTriBien"};
  ui::Label LblViTriKhac{&Pic, "LblViTriKhac"};
  ui::Frame Frame9{&Pic, "Frame9"};
  ui::ControlArray<ui::OptionButton> OptKieuBien{&Frame9, "OptKieuBien"};
  ui::Image ImgX{&Frame9, "ImgX"};
  ui::Image ImgY{&Frame9, "ImgY"};
  ui::Image ImgZ{&Frame9, "ImgZ"};
  ui::ControlArray<ui::TextBox> txtConstA{&Pic, "txtConstA"};
  ui::Label LblErrFindX{&Pic, "LblErrFindX"};
  ui::CommandButton Command6{&Pic, "Command6"};

  int16_t Kind() const { return kind_; }
  int16_t Position() const { return position_; }
  int16_t Letter() const { return letter_; }
  int16_t Style() const { return style_; }

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseKind();
  void Fill();

  int16_t kind_ = 1, position_ = 1, letter_ = 1, style_ = 0;
};

}  // namespace ard::teacher
