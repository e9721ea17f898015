#pragma once
// What every teacher-data dialog shares: the modal window over the exercise screen placed beside
// the window that started the lesson, its OK (Command1) and Cancel (Command2) buttons, the
// outcome flag, and the snapshot that makes Cancel harmless. A dialog adds its panel: what it
// shows at load, its checks and where a refusal is shown.
//
// At load InputDataOk is cleared and the record, the sub-code and DirectEntry are kept. OK runs
// the panel's check on a copy of the record: it passes, the copy becomes the record, InputDataOk
// is set and the dialog closes; it fails, the message is shown, nothing is written and the dialog
// stays open with what was typed. Cancel, Escape and the close box put back everything kept at
// load, so that what a panel wrote at load or on a pick never reaches the screen.
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "state/ProblemRecord.h"

namespace ard::teacher {

// The dialogs stand 1600 twips below and 1360 or 2360 twips right of the launcher's corner.
inline constexpr int kDialogTopOffset = 1600;
inline constexpr int kNarrowLeftOffset = 1360;
inline constexpr int kWideLeftOffset = 2360;

class DialogFrame : public ui::Form {
 public:
  ui::CommandButton Command1{this, "Command1"};  // OK
  ui::CommandButton Command2{this, "Command2"};  // Cancel

  // Presses OK as the teacher does.
  void PressOk();

 protected:
  // A dialog of that client size, its buttons at the bottom right.
  DialogFrame(std::string name, std::string caption, int clientWidth, int clientHeight);

  // The panel of the selector, shown with its defaults (after the flag is cleared).
  virtual void LoadPanel() = 0;
  // The Left offset of this use (1360 or 2360).
  virtual int LeftOffset() const = 0;
  // The panel's checks, writing `record` (a copy of the current one) when they pass.
  virtual bool CheckPanel(ProblemRecord& record, std::string& message) = 0;
  virtual void ShowRefusal(const std::string& message) = 0;

 private:
  void LoadDialog();
  void Restore();

  ProblemRecord kept_;
  std::string keptSubCode_;
  bool keptDirectEntry_ = false;
  bool done_ = false;
};

}  // namespace ard::teacher
