#pragma once
// The developer's action-list editor: opens a ".act" file into the shared ActionList, shows its
// records in a grid, adds, inserts, changes, deletes and moves records (writing the file after
// every change), proposes IDs, checks the list's logic, finds a record by ID, runs a record's
// activity and merges the ten group files into Data\OK\FullAction.act.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/FileDialog.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Ui.h"
#include "shell/lessons/ActionList.h"

namespace ard {

// The ID "ID Auto" proposes: the group letters (the last two characters of the group box text,
// trimmed), the class and the term, upper-cased, followed by one more than the number after that
// prefix in the last ID of the list (records 1 up) that starts with it. A record of group 5 or 7
// compares its first 4 characters, any other its first 3.
std::string ProposeActionId(const std::vector<ActionListEntry>& list, std::string_view groupText,
                            std::string_view classText, std::string_view termText);

// The problems "TestLogic" reports, in order; empty when the list is sound.
std::vector<std::string> CheckActionListLogic(const std::vector<ActionListEntry>& list);

// The ten group files, in the order they are merged.
const std::vector<std::string>& GroupFileNames();
// What the merge says after the lead of a group file it could not take.
inline constexpr std::string_view kMergeFailedText = "Loi";

class NhapActionList : public ui::Form {
 public:
  NhapActionList();

  ui::Grid GridActionList{this, "GridActionList"};
  ui::Label lblFileName{this, "lblFileName"};
  ui::CommandButton cmdNew{this, "cmdNew"};
  ui::CommandButton cmdInsert{this, "cmdInsert"};
  ui::CommandButton cmdDelete{this, "cmdDelete"};
  ui::CommandButton cmdUp{this, "cmdUp"};
  ui::CommandButton cmdDown{this, "cmdDown"};
  ui::CommandButton cmdTestLogic{this, "cmdTestLogic"};
  ui::CommandButton cmdOpen{this, "cmdOpen"};
  ui::CommandButton cmdMerge{this, "cmdMerge"};
  ui::CommandButton cmdClose{this, "cmdClose"};
  ui::CommandButton cmdFind{this, "cmdFind"};
  ui::TextBox txtIDFind{this, "txtIDFind"};
  ui::CommonDialog CmDg{this, "CmDg"};

  ui::Frame fraAction{this, "fraAction"};
  ui::Label lblID{&fraAction, "lblID"};
  ui::TextBox txtID{&fraAction, "txtID"};
  ui::Label lblLevel{&fraAction, "lblLevel"};
  ui::ComboBox cbLevel{&fraAction, "cbLevel"};
  ui::Label lblPrevID{&fraAction, "lblPrevID"};
  ui::TextBox tbPrevID{&fraAction, "tbPrevID"};
  ui::Label lblName{&fraAction, "lblName"};
  ui::TextBox tbName{&fraAction, "tbName"};
  ui::Label lblGroup{&fraAction, "lblGroup"};
  ui::ComboBox cboGroup{&fraAction, "cboGroup"};
  ui::Label lblClass{&fraAction, "lblClass"};
  ui::ComboBox cbClass{&fraAction, "cbClass"};
  ui::Label lblHocKy{&fraAction, "lblHocKy"};
  ui::ComboBox cboHocKy{&fraAction, "cboHocKy"};
  ui::Label lblType{&fraAction, "lblType"};
  ui::ControlArray<ui::OptionButton> OptType{&fraAction, "OptType"};
  ui::Label lblActionID{&fraAction, "lblActionID"};
  ui::TextBox tbActionID{&fraAction, "tbActionID"};
  ui::Label lblPath{&fraAction, "lblPath"};
  ui::TextBox tbPath{&fraAction, "tbPath"};
  ui::Label lblNotes{&fraAction, "lblNotes"};
  ui::TextBox tbNotes{&fraAction, "tbNotes"};
  ui::CommandButton cmdAutoID{&fraAction, "cmdAutoID"};
  ui::CommandButton cmdRun{&fraAction, "cmdRun"};
  ui::CommandButton cmdUpdate{&fraAction, "cmdUpdate"};
  ui::CommandButton cmdCancel{&fraAction, "cmdCancel"};

  // Window state.
  const std::string& CurrentListFile() const { return currentListFile_; }
  int16_t ListCount() const { return listCount_; }
  int16_t CurrentRow() const { return currentRow_; }
  const std::string& EditMode() const { return editMode_; }
  bool AutoIdOn() const { return autoIdOn_; }

  // Opens a file as "Open file" does once the file dialog has chosen it.
  void OpenListFile(const std::string& path);
  void FillActionGrid();
  void ShowActionRecord(int r);
  void EnableRecordFields(bool on);
  void AutoActionId();
  void MergeGroupFiles();

 private:
  void Form_Load();
  void SelectRow(int row);
  void GridRowSelected(int row);
  void NewOrInsert(bool insert);
  void Update();
  void CancelEdit();
  void Delete();
  void MoveRecord(bool up);
  void Find();
  void Run();
  void TestLogic();
  void ClearFields();
  void SetEditButtons(bool on);
  void SelectNumber(ui::ComboBox& box, int value);

  std::string currentListFile_;
  int16_t listCount_ = 0;
  int16_t currentRow_ = 0;
  std::string editMode_;
  bool autoIdOn_ = false;
  int16_t chosenType_ = 0;
  int16_t chosenLevel_ = 0;
};

}  // namespace ard
