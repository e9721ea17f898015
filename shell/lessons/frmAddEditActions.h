#pragma once
// The activity picker: a teacher chooses activities for the current lesson from the topic tree of
// the action list. Adding (PickerAddMode true) appends one activity per "Chọn" and stays open;
// editing shows the activity at EditorIndex with its record selected, and "Cập nhật" stores the
// change, writes the lesson and closes.
//
// The topic index and the tree are plain functions of the action list (below), so they can be
// checked without the window.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ImageList.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/Ui.h"
#include "shell/lessons/ActionList.h"

namespace ard {

// Process-wide state the openers set before showing the picker.
struct PickerState {
  bool PickerAddMode = false;  // true adds, false edits the activity at EditorIndex
  int16_t EditorIndex = 0;     // 0-based index of the activity the lesson editor has selected
};
inline PickerState gPicker;
inline void ResetPickerState() { gPicker = PickerState{}; }

// The records of one (group, class, term) bucket, by level, in list order.
struct TopicTerm {
  uint8_t Term = 0;
  std::vector<int16_t> Level1, Level2, Level3;  // Level3: every level but 1 and 2
};
struct TopicClass {
  uint8_t Class = 0;
  std::vector<TopicTerm> Terms;  // in order of first appearance
};
struct TopicGroup {
  int16_t Group = 0;
  std::string Name;               // GroupName(Group)
  std::vector<TopicClass> Classes;  // ascending
};
struct TopicIndex {
  std::vector<TopicGroup> Groups;  // ascending
  std::string ClassesSeen;         // " 1 2 3": the classes in order of first appearance
};

// Indexes records 1 to UBound of the list (element 0 is no catalogue entry).
TopicIndex IndexActionList(const std::vector<ActionListEntry>& list);

// Adds the topic tree of one filter shape to the (cleared) tree: useGroup/useClass 0 or 1, with
// the group and class they filter on, and whether term nodes are made. Images: 1 top node, 5 class
// and term, 7 group and heading, 9 activity. A record node's tag is its index in the list.
void BuildTopicTree(ui::TreeView& tree, const TopicIndex& index, const std::vector<ActionListEntry>& list,
                    int16_t useGroup, int16_t useClass, int16_t group, int16_t cls, bool useTerm);

class frmAddEditActions : public ui::Form {
 public:
  frmAddEditActions();

  // Set by the opener before the window is shown.
  // The new-lesson dialog opens the picker for a lesson that has no file yet: nothing is checked
  // against or written to LessonPath then.
  bool OpenedForNewLesson = false;
  // Texts for the name and description boxes, put there once the window has loaded.
  void ProposeTexts(std::string_view name, std::string_view description);

  ui::Frame Frame2{this, "Frame2"};
  ui::ControlArray<ui::CheckBox> chkCheck{&Frame2, "chkCheck"};
  ui::ControlArray<ui::ComboBox> CmbFilter{&Frame2, "CmbFilter"};
  ui::Label lblDanhSach{&Frame2, "lblDanhSach"};
  ui::TreeView TreeView1{&Frame2, "TreeView1"};
  ui::ImageList ImageList1{this, "ImageList1"};

  ui::Frame Frame1{this, "Frame1"};
  ui::Label lblTen{&Frame1, "lblTen"};
  ui::TextBox txtTenBaiHoc{&Frame1, "txtTenBaiHoc"};
  ui::Label lblMoTa{&Frame1, "lblMoTa"};
  ui::TextBox txtMoTaNgan{&Frame1, "txtMoTaNgan"};
  ui::Label lblThoiGian{&Frame1, "lblThoiGian"};
  ui::TextBox txtThoiGian{&Frame1, "txtThoiGian"};
  ui::Label lblPhut{&Frame1, "lblPhut"};
  ui::Label lblKieu{&Frame1, "lblKieu"};
  ui::ControlArray<ui::OptionButton> optKieu{&Frame1, "optKieu"};
  ui::Label lblDuongDan{&Frame1, "lblDuongDan"};
  ui::Label lblMota{&Frame1, "lblMota"};
  ui::Label lblLoi{&Frame1, "lblLoi"};

  ui::CommandButton cmdChon{this, "cmdChon"};
  ui::CommandButton cmdDongY{this, "cmdDongY"};
  // What the last "Chọn" added, so that the teacher sees it reached the lesson.
  ui::Label lblDaThem{this, "lblDaThem"};

  // Window state of the picker.
  int16_t IndClicked() const { return indClicked_; }
  uint8_t ChosenKind() const { return chosenKind_; }
  bool LessonChanged() const { return lessonChanged_; }
  const TopicIndex& Index() const { return index_; }

  void ApplyTreeFilter();
  // Stores the activity; false after a message (in lblLoi or a message box), nothing stored.
  bool AddOrUpdateActivity();
  void EnableActivityFields(bool on);

 private:
  void Form_Load();
  void chkCheck_Click(int i);
  void CmbFilter_Click(int i);
  void TreeView1_NodeClick(ui::TreeNode& node);
  void TreeView1_Expand(ui::TreeNode& node, bool expand);
  void cmdChon_Click();
  void Finish();  // what ending the window does to the lesson
  void Close();
  void ShowError(std::string_view text);
  const ActionListEntry& Record(int index) const;
  bool HasLessonFile() const { return !OpenedForNewLesson; }

  TopicIndex index_;
  int16_t indClicked_ = 0;
  int16_t recordAtOpening_ = 0;
  uint8_t chosenKind_ = 0;
  bool lessonChanged_ = false;
  bool closing_ = false;
  bool proposed_ = false;
  std::string proposedName_, proposedDescription_;
};

}  // namespace ard
