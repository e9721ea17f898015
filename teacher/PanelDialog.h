#pragma once
// A teacher dialog with one panel per selector value. Only the panel of the selector is built,
// when the dialog loads: a class of its own that builds its controls inside the dialog's panel
// box, sets its defaults, checks at OK (writing the record when the data passes) and shows its
// refusal. A dialog opens only for a selector whose panel it has, so that the other screens keep
// drawing their own problems.
#include <memory>
#include <string>

#include "platform/ui/PictureBox.h"
#include "teacher/DialogFrame.h"

namespace ard::teacher {

// Where the panel stands inside these dialogs, and the client size that leaves room for the
// buttons below it.
inline constexpr int kPanelLeft = 210, kPanelTop = 360, kPanelWidth = 6880, kPanelHeight = 4470;
inline constexpr int kPanelDialogWidth = 7300, kPanelDialogHeight = 5640;

class DialogPanel {
 public:
  DialogPanel() = default;
  DialogPanel(const DialogPanel&) = delete;
  DialogPanel& operator=(const DialogPanel&) = delete;
  virtual ~DialogPanel() = default;

  // The defaults at load; setting a list entry or an option runs its pick as the teacher's does.
  virtual void Load() {}
  // Once the dialog is on screen (where the focus goes first).
  virtual void Activate() {}
  // The checks of OK, in the panel's order; they write `record` (a copy of the current one) when
  // the data passes and set `message` when it does not.
  virtual bool Check(ProblemRecord& /*record*/, std::string& /*message*/) { return true; }
  // A refused OK: the message in the panel's own label.
  virtual void ShowRefusal(const std::string& /*message*/) {}
};

// A panel in its picture box, placed where the dialog's panels stand and shown.
class BoxPanel : public DialogPanel {
 public:
  ui::PictureBox Pic;

 protected:
  BoxPanel(ui::Form& dialog, std::string boxName);
};

// Builds the panel of one selector inside a dialog.
using PanelMaker = std::unique_ptr<DialogPanel> (*)(ui::Form& dialog);

template <class P>
std::unique_ptr<DialogPanel> MakePanelOf(ui::Form& dialog) {
  return std::make_unique<P>(dialog);
}

// The same for a panel that serves several selectors, told which one it shows.
template <class P, auto... Args>
std::unique_ptr<DialogPanel> MakePanelWith(ui::Form& dialog) {
  return std::make_unique<P>(dialog, Args...);
}

class PanelDialog : public DialogFrame {
 public:
  // The panel shown; null for a selector without one.
  DialogPanel* Panel() const { return panel_.get(); }
  template <class P>
  P& PanelAs() const {
    return dynamic_cast<P&>(*panel_);
  }

 protected:
  PanelDialog(std::string name, std::string caption, int leftOffset, int clientHeight = kPanelDialogHeight,
              int clientWidth = kPanelDialogWidth);
  // For a dialog whose place depends on the selector: set before the dialog is placed (in MakePanel).
  void SetLeftOffset(int leftOffset) { leftOffset_ = leftOffset; }

  // The panel of the selector now set, built inside this dialog; null when there is none.
  virtual std::unique_ptr<DialogPanel> MakePanel() = 0;

 private:
  void LoadPanel() final;
  int LeftOffset() const final { return leftOffset_; }
  bool CheckPanel(ProblemRecord& record, std::string& message) final;
  void ShowRefusal(const std::string& message) final;

  int leftOffset_;
  std::unique_ptr<DialogPanel> panel_;
};

// A panel dialog whose panel is picked by the teacher data's InputDataMode as it loads.
class ModePanelDialog : public PanelDialog {
 public:
  // The mode the dialog opened in.
  int Mode() const { return mode_; }

 protected:
  using PanelDialog::PanelDialog;
  // Keeps the mode now set as the one the dialog opens in, and returns it (in MakePanel).
  int KeepMode();

 private:
  int mode_ = 0;
};

}  // namespace ard::teacher
