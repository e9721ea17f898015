/*
 * Edits a list of activity records held in the global gActionList and stores it in an .act file.
 * Grid row r shows element r of the list; row 0 is the header and element 0 is no record. Picking
 * a row, New or Insert sets editMode_, and Update then checks the fields and replaces, appends or
 * inserts a record accordingly. Update, Delete and MoveRecord change the list in memory first,
 * refill the grid and then hand the list to WriteActionList with currentListFile_. currentRow_ and
 * listCount_ must follow each change of the list, since the next edit takes its index from them.
 */
#include "shell/lessons/NhapActionList.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

#include "dispatch/RunAction.h"
#include "platform/files/Files.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/TypingLoss.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"

namespace ard {

namespace {

using namespace movie::palette;

std::string Num(long v) { return std::to_string(v); }

// The one comparison of IDs for the duplicate checks, the parent lookup and Find: "s121 " and
// "S121" are the same ID.
bool SameId(std::string_view a, std::string_view b) {
  return files::FoldCase(text::Trim(a)) == files::FoldCase(text::Trim(b));
}

}  // namespace

// Builds a prefix from the last two characters of the group's text, the class and the term, then
// adds one to the number that follows this prefix in the list. With "S", "1" and "2" the prefix is
// "S12"; if the last record that matches is "S127", the result is "S128". With no match, n stays 0
// and the result is "S121".
std::string ProposeActionId(const std::vector<ActionListEntry>& list, std::string_view groupText,
                            std::string_view classText, std::string_view termText) {
  // The inner Trim drops a blank among the last two characters, so a group text ending in a blank
  // and one letter gives a prefix one character shorter.
  const std::string prefix = text::UCase(text::Trim(text::Right(text::Trim(groupText), 2)) + text::Trim(classText) +
                                         text::Trim(termText));
  double n = 0;
  for (size_t i = 1; i < list.size(); ++i) {
    const std::string id = text::Trim(list[i].ID);
    // The prefix length is taken from the record's own group: 4 characters for groups 5 and 7, 3
    // for the others. Element 0 is skipped by starting at 1.
    const long k = list[i].Group == 5 || list[i].Group == 7 ? 4 : 3;
    if (text::Left(id, k) != prefix) continue;
    // The rest read as a whole number; a rest that is not one counts as 0.
    const double v = text::Int(text::Val(text::Mid(id, k + 1)));
    // Each match overwrites n, so the last one in list order decides. The bound of 1e15 keeps n +
    // 1 exact in a double.
    n = std::isfinite(v) && std::fabs(v) < 1e15 ? v : 0;
  }
  return prefix + text::CStr(n + 1);
}

// Runs in two passes over records 1 to ubound and returns one message per problem, or an empty
// vector for a consistent list. The first pass looks for duplicate IDs and for records below level
// 1 that name no parent; the second looks up the parents.
std::vector<std::string> CheckActionListLogic(const std::vector<ActionListEntry>& list) {
  std::vector<std::string> problems;
  const int ubound = static_cast<int>(list.size()) - 1;
  // The outer loop stops one short of the end because each record is compared with those after it.
  // The last record has none after it, so its PrevID is checked separately below, which also
  // covers a list of one record.
  for (int i = 1; i <= ubound - 1; ++i) {
    for (int j = i + 1; j <= ubound; ++j)
      if (SameId(list[static_cast<size_t>(i)].ID, list[static_cast<size_t>(j)].ID))
        problems.push_back("Loi logic: trung ID giua ban ghi " + Num(i) + " va " + Num(j));
    const ActionListEntry& e = list[static_cast<size_t>(i)];
    if (e.Level > 1 && text::Trim(e.PrevID).empty())
      problems.push_back("Loi logic: ban ghi " + Num(i) + "co level >1 nhung PrevID = rong");
  }
  if (ubound >= 1) {
    const ActionListEntry& last = list[static_cast<size_t>(ubound)];
    if (last.Level > 1 && text::Trim(last.PrevID).empty())
      problems.push_back("Loi logic: ban ghi cuoi co level >1 nhung PrevID = rong");
  }
  // Parents are looked up only once the IDs are unique and each deeper record names one; otherwise
  // a match would not point to a single record.
  if (!problems.empty()) return problems;
  for (int i = 1; i <= ubound; ++i) {
    const ActionListEntry& e = list[static_cast<size_t>(i)];
    if (e.Level <= 1) continue;
    bool found = false;
    for (int j = 1; j <= ubound && !found; ++j) {
      const ActionListEntry& p = list[static_cast<size_t>(j)];
      // The parent may stand before or after the record, but must be exactly one level up: a
      // record of level 3 with PrevID "S121" needs an "S121" of level 2.
      found = SameId(p.ID, e.PrevID) && p.Level + 1 == e.Level;
    }
    if (!found) problems.push_back("Loi logic: PrevID cua ban ghi " + Num(i) + " khong ton tai.");
  }
  return problems;
}

// Split once, on the first call, and kept. The order of the names is the order in which
// MergeGroupFiles joins the records.
const std::vector<std::string>& GroupFileNames() {
  static const std::vector<std::string> names = text::Split(
      "1Number.act;2FULLOperation.act;3Meaure.act;4Time.act;5Money.act;6Tinh gia tri bieu thuc.act;7ToanDo.act;"
      "8Hinhhoc.act;9Tinh chat so.act;10Bieu do.act",
      ";");
  return names;
}

// ---------------------------------------------------------------------------------------------

NhapActionList::NhapActionList() : Form("NhapActionList") {
  SetCaption("Nhap ActionList");
  SetBorderStyle(3);
  SetBackColor(kCream);
  Form::Move(0, 0, 12240, 8640);

  lblFileName.SetCaption("Tên file: ");
  lblFileName.SetBackStyle(0);
  lblFileName.SetForeColor(kInk);
  lblFileName.SetFontBold(true);
  lblFileName.SetFontSize(9);
  lblFileName.SetWordWrap(true);
  lblFileName.Move(120, 90, 7320, 480);

  GridActionList.SetCols(8);
  GridActionList.SetRows(1);
  // The fixed row holds the headers, which lets a grid row number serve directly as an index into
  // gActionList.
  GridActionList.SetFixedRows(1);
  GridActionList.Move(120, 660, 7320, 6420);
  const char* const headers[8] = {"Stt", "ID", "Level", "PrevID", "Group", "L", "K", "Name"};
  const int widths[8] = {660, 900, 660, 840, 720, 360, 360, 2535};
  for (int c = 0; c < 8; ++c) {
    GridActionList.SetTextMatrix(0, c, headers[c]);
    GridActionList.SetColWidth(c, widths[c]);
    if (c != 1 && c != 3 && c != 7) GridActionList.SetColAlignment(c, ui::kAlignCenter);
  }

  struct Button {
    ui::CommandButton& b;
    const char* caption;
    int left, top, width;
  };
  for (const Button& b : {Button{cmdNew, "New", 120, 7260, 1140}, Button{cmdInsert, "Insert", 1350, 7260, 1140},
                          Button{cmdDelete, "Delete", 2580, 7260, 1140}, Button{cmdUp, "Up", 3810, 7260, 1140},
                          Button{cmdDown, "Down", 5040, 7260, 1140}, Button{cmdTestLogic, "TestLogic", 6270, 7260, 1170},
                          Button{cmdOpen, "Open file", 7620, 120, 1380}, Button{cmdMerge, "Ghép file", 9090, 120, 1380},
                          Button{cmdClose, "Close ", 10560, 120, 1380}, Button{cmdFind, "Find", 10560, 660, 1380}}) {
    b.b.SetCaption(b.caption);
    b.b.Move(b.left, b.top, b.width, 420);
  }
  txtIDFind.Move(7620, 660, 2850, 420);

  fraAction.SetCaption("Thông tin Action:");
  fraAction.SetBackColor(kCream);
  fraAction.SetForeColor(kInk);
  fraAction.SetFontBold(true);
  fraAction.Move(7620, 1260, 4320, 6840);
  struct Field {
    ui::Label& label;
    const char* caption;
    ui::Control& box;
    int top, left, width;
  };
  for (const Field& f : {Field{lblID, "ID:", txtID, 300, 1200, 1500}, Field{lblLevel, "Level:", cbLevel, 780, 1200, 900},
                         Field{lblPrevID, "Prev ID:", tbPrevID, 780, 3120, 1020},
                         Field{lblName, "Name:", tbName, 1260, 1200, 2940},
                         Field{lblGroup, "Group:", cboGroup, 1740, 1200, 2940},
                         Field{lblClass, "Class:", cbClass, 2220, 1200, 900},
                         Field{lblHocKy, "Hoc Ky", cboHocKy, 2220, 3120, 1020},
                         Field{lblActionID, "ActionID:", tbActionID, 3720, 1200, 2940},
                         Field{lblPath, "Path:", tbPath, 4200, 1200, 2940},
                         Field{lblNotes, "Notes:", tbNotes, 4680, 1200, 2940}}) {
    f.label.SetCaption(f.caption);
    f.label.SetBackStyle(0);
    f.label.SetForeColor(kInk);
    // The box's left edge tells the column: fields at 1200 get their label at 150, those at 3120
    // get it at 2220. The label sits 45 lower than its box.
    f.label.Move(f.left == 1200 ? 150 : 2220, f.top + 45, f.left == 1200 ? 1000 : 900, 285);
    f.box.Move(f.left, f.top, f.width, 360);
  }
  tbNotes.SetMultiLine(true);
  tbNotes.SetHeight(900);
  for (auto [box, what] : {std::pair<ui::TextBox*, const char*>{&txtID, "ID"}, {&tbPrevID, "Prev ID"}, {&tbName, "Name"},
                           {&tbActionID, "ActionID"}, {&tbPath, "Path"}, {&tbNotes, "Notes"}})
    ui::RefuseUnkeptTyping(*box, what, "tệp danh sách hoạt động (bảng mã TCVN3)");
  lblType.SetCaption("Type:");
  lblType.SetBackStyle(0);
  lblType.SetForeColor(kInk);
  lblType.Move(150, 2745, 1000, 285);
  const char* const types[3] = {"No Action", "Single Action", "Complex"};
  for (int i = 0; i < 3; ++i) {
    ui::OptionButton& o = OptType.Add(i);
    o.SetCaption(types[i]);
    o.SetBackColor(kCream);
    o.SetForeColor(kInk);
    o.Move(1200, 2670 + i * 330, 2400, 300);
  }
  for (const char* l : {"1", "2", "3"}) cbLevel.AddItem(l);
  for (const char* c : {"1", "2", "3", "4", "5"}) cbClass.AddItem(c);
  for (const char* t : {"1", "2"}) cboHocKy.AddItem(t);
  for (ui::ComboBox* box : {&cbLevel, &cboGroup, &cbClass, &cboHocKy}) box->SetStyle(2);
  for (const Button& b : {Button{cmdAutoID, "ID Auto", 150, 5820, 960}, Button{cmdRun, "RUN", 1170, 5820, 960},
                          Button{cmdUpdate, "Update", 2190, 5820, 960}, Button{cmdCancel, "Cancel", 3210, 5820, 960}}) {
    b.b.SetCaption(b.caption);
    b.b.Move(b.left, b.top, b.width, 420);
  }
  cmdUpdate.SetDefault(true);
  cmdCancel.SetCancel(true);

  GridActionList.RowSelected = [this](int, int row) { GridRowSelected(row); };
  // Update takes the level from chosenLevel_, not from the box, so this handler has to keep the
  // two in step. Level 1 is the top and has no parent, hence the disabled Prev ID.
  cbLevel.Click = [this](int) {
    chosenLevel_ = text::TryCInt(text::Val(cbLevel.Text())).value_or(0);
    lblPrevID.SetEnabled(chosenLevel_ > 1);
    tbPrevID.SetEnabled(chosenLevel_ > 1);
  };
  // Type 0 has no action, so there is no ActionID to type or run. Update reads chosenType_ to
  // decide whether an ActionID is required.
  OptType.On(&ui::OptionButton::Click, [this](int i) {
    chosenType_ = static_cast<int16_t>(i);
    lblActionID.SetEnabled(i != 0);
    tbActionID.SetEnabled(i != 0);
    cmdRun.SetEnabled(i != 0);
  });
  // Until ID Auto is pressed these boxes leave the ID alone; from then on a new choice in one of
  // them proposes the ID again.
  for (ui::ComboBox* box : {&cboGroup, &cbClass, &cboHocKy})
    box->Click = [this](int) {
      if (autoIdOn_) AutoActionId();
    };
  cmdOpen.Click = [this](int) {
    // Cleared before the dialog opens, because with CancelError off an empty name is the sign of a
    // cancelled dialog; a name left from an earlier opening would look like a choice.
    CmDg.SetFileName("");
    CmDg.SetDialogTitle("Mo tep");
    CmDg.SetFilter("Actions Files(*.act)|*.act|All Files (*.*)|*.*");
    CmDg.SetCancelError(false);
    CmDg.ShowOpen();
    // A cancelled dialog leaves everything as it was.
    if (!CmDg.FileName().empty()) OpenListFile(CmDg.FileName());
  };
  cmdNew.Click = [this](int) { NewOrInsert(false); };
  cmdInsert.Click = [this](int) { NewOrInsert(true); };
  cmdUpdate.Click = [this](int) { Update(); };
  cmdCancel.Click = [this](int) { CancelEdit(); };
  cmdDelete.Click = [this](int) { Delete(); };
  cmdUp.Click = [this](int) { MoveRecord(true); };
  cmdDown.Click = [this](int) { MoveRecord(false); };
  cmdFind.Click = [this](int) { Find(); };
  cmdRun.Click = [this](int) { Run(); };
  cmdAutoID.Click = [this](int) { AutoActionId(); };
  cmdTestLogic.Click = [this](int) { TestLogic(); };
  cmdMerge.Click = [this](int) { MergeGroupFiles(); };
  cmdClose.Click = [this](int) { Unload(); };
  Load = [this] { Form_Load(); };
}

void NhapActionList::Form_Load() {
  CenterForm(*this);
  // shared_from_this needs a shared_ptr that already owns the form, so this belongs in Load and
  // cannot move into the constructor.
  gWindows.LauncherForm = std::static_pointer_cast<ui::Form>(shared_from_this());
  for (ui::CommandButton* b : {&cmdNew, &cmdInsert, &cmdDelete, &cmdUp, &cmdDown, &cmdTestLogic, &cmdUpdate})
    b->SetEnabled(false);
  fraAction.SetEnabled(false);
  EnableRecordFields(false);
  editMode_.clear();
  autoIdOn_ = false;
  cboGroup.Clear();
  // The group's number travels as item data beside its text; SelectNumber and Update read the
  // number from there and never parse the text.
  for (int16_t g = 1; g <= 10; ++g) {
    cboGroup.AddItem(GroupBoxText(g));
    cboGroup.SetItemData(cboGroup.NewIndex(), g);
  }
  GridActionList.SetRows(1);
}

void NhapActionList::OpenListFile(const std::string& path) {
  // A list that cannot be read is told by the reader; the editor stays on what it had, so no
  // later change is written over a file it never showed.
  if (!ReadActionList(path)) return;
  currentListFile_ = path;
  lblFileName.SetCaption("Tên file: " + path);
  const int ubound = static_cast<int>(gActionList.size()) - 1;
  // Records are numbered from 1, so the highest index is also the count. The clamp fits it into 16
  // bits and turns the -1 of an empty vector into 0.
  listCount_ = static_cast<int16_t>(std::clamp(ubound, 0, 32767));
  FillActionGrid();
  // The last record is selected after opening; with no records this is row 0, the header.
  currentRow_ = static_cast<int16_t>(GridActionList.Rows() - 1);
  SelectRow(currentRow_);
  GridActionList.SetEnabled(true);
  cmdNew.SetEnabled(true);
  fraAction.SetEnabled(true);
  cmdInsert.SetEnabled(true);
  // Has to follow SelectRow: if setting the row raises RowSelected, GridRowSelected turns Update
  // on. NewOrInsert or a picked row enables it again.
  cmdUpdate.SetEnabled(false);
}

// Rebuilds the rows from gActionList and must run after each change of it, before SelectRow, so
// that the row to select exists. An empty vector has ubound -1; the max still leaves the header
// row.
void NhapActionList::FillActionGrid() {
  const int ubound = static_cast<int>(gActionList.size()) - 1;
  GridActionList.SetRows(std::max(ubound, 0) + 1);
  for (int r = 1; r <= ubound; ++r) {
    const ActionListEntry& e = gActionList[static_cast<size_t>(r)];
    const std::string cells[8] = {Num(r),       text::Trim(e.ID), Num(e.Level), text::Trim(e.PrevID),
                                  Num(e.Group), Num(e.Class),     Num(e.HocKy), text::Trim(e.Name)};
    for (int c = 0; c < 8; ++c) GridActionList.SetTextMatrix(r, c, cells[c]);
  }
  const bool any = ubound >= 1;
  for (ui::CommandButton* b : {&cmdDelete, &cmdUp, &cmdDown, &cmdTestLogic}) b->SetEnabled(any);
}

void NhapActionList::SelectRow(int row) { GridActionList.SetRow(row); }

// Finds the item by its number, from the item data for the group box and from the item's text for
// the others. A value that is not in the box leaves the selection as it was.
void NhapActionList::SelectNumber(ui::ComboBox& box, int value) {
  for (int i = 0; i < box.ListCount(); ++i) {
    const int v = &box == &cboGroup ? box.ItemData(i) : text::TryCInt(text::Val(box.List(i))).value_or(-1);
    if (v == value) {
      box.SetListIndex(i);
      return;
    }
  }
}

// Fills the fields from element r and does nothing for an index outside the list. The boxes are
// set before the ID: should that raise their Click while autoIdOn_ is set, a proposed ID would
// land in txtID, and the record's own ID written afterwards replaces it.
void NhapActionList::ShowActionRecord(int r) {
  if (r < 0 || r >= static_cast<int>(gActionList.size())) return;
  const ActionListEntry& e = gActionList[static_cast<size_t>(r)];
  SelectNumber(cboGroup, e.Group);
  SelectNumber(cbClass, e.Class);
  SelectNumber(cboHocKy, e.HocKy);
  SelectNumber(cbLevel, e.Level);
  txtID.SetText(text::Trim(e.ID));
  tbName.SetText(text::Trim(e.Name));
  tbPath.SetText(text::Trim(e.Path));
  tbActionID.SetText(text::Trim(e.ActionID));
  tbNotes.SetText(text::Trim(e.Notes));
  // Index 0 of the box is level 1, so an index above 0 means level 2 or 3, where a parent applies.
  const bool below = cbLevel.ListIndex() > 0;
  tbPrevID.SetEnabled(below);
  tbPrevID.SetText(below ? text::Trim(e.PrevID) : "");
  // There are buttons for types 0 to 2 only; a record with a larger Type must not index past them.
  if (e.Type < OptType.Count()) OptType[e.Type].SetValue(true);
}

// The Prev ID label and box are left out on purpose of this list: they depend on the chosen level,
// not on whether the record is open for editing.
void NhapActionList::EnableRecordFields(bool on) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &lblID, &lblActionID, &lblName, &lblLevel, &lblType, &lblGroup, &lblClass, &lblHocKy, &lblPath, &lblNotes,
           &tbActionID, &tbName, &cbLevel, &cboGroup, &cbClass, &cboHocKy, &tbPath, &tbNotes, &OptType[0], &OptType[1],
           &OptType[2], &cmdAutoID, &cmdRun, &cmdUpdate, &cmdCancel})
    c->SetEnabled(on);
}

// Turned off while a new record is being typed, so that the list and the selected row cannot shift
// before Update stores it.
void NhapActionList::SetEditButtons(bool on) {
  for (ui::CommandButton* b : {&cmdNew, &cmdInsert, &cmdDelete, &cmdUp, &cmdDown}) b->SetEnabled(on);
}

void NhapActionList::GridRowSelected(int row) {
  currentRow_ = static_cast<int16_t>(row);
  ShowActionRecord(currentRow_);
  fraAction.SetEnabled(true);
  EnableRecordFields(true);
  editMode_ = "Update";
  SetEditButtons(true);
}

// Item 0 is level 1, so Prev ID is emptied and disabled with it. ID, Path and Notes are left to
// NewOrInsert, which treats them differently for New and Insert.
void NhapActionList::ClearFields() {
  tbActionID.SetText("");
  tbName.SetText("");
  cbLevel.SetListIndex(0);
  OptType[0].SetValue(true);
  tbPrevID.SetEnabled(false);
  tbPrevID.SetText("");
}

// Prepares the fields only; the list is not touched until Update, which reads editMode_ to know
// where the record goes. Group, class and term start from the last record of the list, or from the
// first item of each box when there is none.
void NhapActionList::NewOrInsert(bool insert) {
  fraAction.SetEnabled(true);
  EnableRecordFields(true);
  if (listCount_ != 0 && !gActionList.empty()) {
    const ActionListEntry& last = gActionList.back();
    SelectNumber(cboGroup, last.Group);
    SelectNumber(cbClass, last.Class);
    SelectNumber(cboHocKy, last.HocKy);
  } else {
    cboGroup.SetListIndex(0);
    cbClass.SetListIndex(0);
    cboHocKy.SetListIndex(0);
  }
  // Insert keeps the ID shown for the selected row as a starting point; it has to be altered,
  // since Update refuses an ID already in the list.
  if (!insert) txtID.SetText("");
  ClearFields();
  // A lone backslash is not blank, so it passes the Path check in Update if left as it is.
  tbPath.SetText("\\");
  tbNotes.SetText("");
  editMode_ = insert ? "Insert" : "AddNew";
  SetEditButtons(false);
  cmdOpen.SetEnabled(false);
  cmdUpdate.SetEnabled(true);
}

// Checks the fields from top to bottom and stops at the first fault with its message, before
// anything is changed. A valid record is then built in e, put into the list according to
// editMode_, shown and written.
void NhapActionList::Update() {
  auto refuse = [](const char* message) {
    ui::MsgBox(message);
    return;
  };
  if (cboGroup.ListIndex() < 0) return refuse("Ban chua chon Group");
  if (cbClass.ListIndex() < 0) return refuse("Ban chua chon Class");
  if (cboHocKy.ListIndex() < 0) return refuse("Ban chua chon Hoc ky");
  const std::string id = text::Trim(txtID.Text());
  if (id.empty()) return refuse("Ban chua nhap ID");
  std::string prevId;
  // At level 1 whatever stands in the Prev ID box is ignored and the record is stored with an
  // empty PrevID.
  if (chosenLevel_ >= 2) {
    prevId = text::Trim(tbPrevID.Text());
    if (prevId.empty()) return refuse("Ban chua nhap PrevID");
  }
  if (text::Trim(tbName.Text()).empty()) return refuse("Ban chua nhap Name");
  if (text::Trim(tbPath.Text()).empty()) return refuse("Ban chua nhap Path");
  if (chosenType_ != 0 && text::Trim(tbActionID.Text()).empty()) return refuse("Ban chua nhap ActionID");
  const int ubound = static_cast<int>(gActionList.size()) - 1;
  const bool updating = editMode_ == "Update";
  // "Update" works on a record of the grid; element 0 is no catalogue record.
  if (updating && (currentRow_ < 1 || currentRow_ > ubound)) return;
  for (int i = 1; i <= ubound; ++i) {
    if (!SameId(gActionList[static_cast<size_t>(i)].ID, id)) continue;
    // A new record may not use an ID already present. An updated one may keep its own ID even if
    // another row has it too: row 4 with "S124" can still be saved as "S124", but changing it to
    // "S125" is refused when row 6 holds that.
    if (!updating || (i != currentRow_ && !SameId(gActionList[static_cast<size_t>(currentRow_)].ID, id)))
      return refuse("ID nay da ton tai trong danh sach, ban hay nhap ID khac!");
  }

  ActionListEntry e;
  e.Group = static_cast<uint8_t>(cboGroup.ItemData(cboGroup.ListIndex()));
  e.Class = static_cast<uint8_t>(text::TryCInt(text::Val(cbClass.Text())).value_or(0));
  e.HocKy = static_cast<uint8_t>(text::TryCInt(text::Val(cboHocKy.Text())).value_or(0));
  e.ID = id;
  e.Level = static_cast<uint8_t>(chosenLevel_);
  e.PrevID = prevId;
  e.Name = text::Left(text::Trim(tbName.Text()), 255);
  e.Path = text::Trim(tbPath.Text());
  e.Type = static_cast<uint8_t>(chosenType_);
  e.ActionID = chosenType_ == 0 ? std::string() : text::Trim(tbActionID.Text());
  e.Notes = text::Trim(tbNotes.Text());

  if (gActionList.empty()) gActionList.emplace_back();  // a list always has its element 0
  if (editMode_ == "AddNew" || (editMode_ == "Insert" && listCount_ == 0)) {
    ++listCount_;
    // Record n stands at index n, so the vector is one longer than the count: with 12 records,
    // listCount_ becomes 13, the size 14, and the new record goes to index 13.
    gActionList.resize(static_cast<size_t>(listCount_) + 1);
    gActionList[static_cast<size_t>(listCount_)] = e;
    currentRow_ = listCount_;
  } else if (editMode_ == "Insert") {
    // The new record takes the selected row (never element 0) and the old one follows it.
    const int at = std::clamp<int>(currentRow_, 1, listCount_ + 1);
    // With 12 records and row 5 selected, the new record becomes 5, the old 5 becomes 6 and the
    // vector grows from 13 to 14, which is the size the resize below asks for.
    ++listCount_;
    gActionList.insert(gActionList.begin() + at, e);
    gActionList.resize(static_cast<size_t>(listCount_) + 1);
    currentRow_ = static_cast<int16_t>(at);
  } else {
    // currentRow_ was checked against the list above, before the search for duplicates.
    gActionList[static_cast<size_t>(currentRow_)] = e;
  }

  FillActionGrid();
  SelectRow(currentRow_);
  WriteActionList(currentListFile_);
  // The fields are closed and emptied after SelectRow, since a RowSelected raised there would fill
  // and enable them again. Group, class and term keep their choice, unlike in CancelEdit.
  fraAction.SetEnabled(false);
  EnableRecordFields(false);
  txtID.SetText("");
  tbPrevID.SetText("");
  tbName.SetText("");
  tbPath.SetText("");
  tbActionID.SetText("");
  tbNotes.SetText("");
  cbLevel.SetListIndex(0);
  OptType[0].SetValue(true);
  SetEditButtons(true);
}

// No record has to be restored, because typing reaches the list only through Update. Clearing the
// three boxes to -1 makes Update ask for group, class and term again.
void NhapActionList::CancelEdit() {
  fraAction.SetEnabled(false);
  EnableRecordFields(false);
  txtID.SetText("");
  tbActionID.SetText("");
  tbName.SetText("");
  tbPrevID.SetText("");
  tbPath.SetText("");
  tbNotes.SetText("");
  cbLevel.SetListIndex(0);
  OptType[0].SetValue(true);
  cboGroup.SetListIndex(-1);
  cbClass.SetListIndex(-1);
  cboHocKy.SetListIndex(-1);
  SetEditButtons(true);
}

void NhapActionList::Delete() {
  const int ubound = static_cast<int>(gActionList.size()) - 1;
  if (currentRow_ < 1 || currentRow_ > ubound) return;
  const std::string which = currentRow_ > 1 ? Num(currentRow_) : "cuoi cung";
  if (ui::MsgBox("Chac chan ban muon xoa phan tu thu " + which + " ?", ui::vbYesNo) != ui::vbYes) return;
  gActionList.erase(gActionList.begin() + currentRow_);
  listCount_ = static_cast<int16_t>(std::max(listCount_ - 1, 0));
  gActionList.resize(static_cast<size_t>(listCount_) + 1);
  FillActionGrid();
  const int newUbound = static_cast<int>(gActionList.size()) - 1;
  // Deleting row 12 of 12 moves the selection to row 11; deleting the only record leaves row 0,
  // the header. Otherwise the record that followed takes the same row.
  if (currentRow_ > newUbound) currentRow_ = static_cast<int16_t>(newUbound);
  SelectRow(currentRow_);
  WriteActionList(currentListFile_);
}

// Swaps the selected record with its neighbour, and only when both have the same level. The
// selection follows the record, which is then open for editing as if its row had been picked.
void NhapActionList::MoveRecord(bool up) {
  const int ubound = static_cast<int>(gActionList.size()) - 1;
  // Row 1 cannot go up, as that would swap it with element 0; the last row cannot go down.
  if (up ? currentRow_ < 2 : (currentRow_ < 1 || currentRow_ >= ubound)) return;
  const int other = up ? currentRow_ - 1 : currentRow_ + 1;
  if (gActionList[static_cast<size_t>(currentRow_)].Level != gActionList[static_cast<size_t>(other)].Level) {
    ui::MsgBox(up ? "Khong the dich chuyen len level tren!" : "Khong the dich chuyen xuong level tren!");
    return;
  }
  std::swap(gActionList[static_cast<size_t>(currentRow_)], gActionList[static_cast<size_t>(other)]);
  currentRow_ = static_cast<int16_t>(other);
  FillActionGrid();
  WriteActionList(currentListFile_);
  ShowActionRecord(currentRow_);
  SelectRow(currentRow_);
  if (!fraAction.Enabled()) {
    fraAction.SetEnabled(true);
    EnableRecordFields(true);
  }
  editMode_ = "Update";
  SetEditButtons(true);
}

void NhapActionList::Find() {
  const std::string id = text::Trim(txtIDFind.Text());
  for (size_t i = 1; i < gActionList.size(); ++i) {
    if (!SameId(gActionList[i].ID, id)) continue;
    currentRow_ = static_cast<int16_t>(std::min<size_t>(i, 32767));
    ui::MsgBox(Num(currentRow_));
    ShowActionRecord(currentRow_);
    SelectRow(currentRow_);
    return;
  }
  ui::MsgBox("Chua ton tai ID nay");
}

// The class comes from the stored record, the action from the box as it stands, so a changed
// ActionID can be tried before Update stores it.
void NhapActionList::Run() {
  if (currentRow_ >= 0 && currentRow_ < static_cast<int>(gActionList.size()))
    gActivity.ActivityClass = gActionList[static_cast<size_t>(currentRow_)].Class;
  StartActivity(tbActionID.Text());
}

// Proposes an ID from the chosen group, class and term and, below level 1, a parent for it.
// Setting autoIdOn_ makes later choices in those boxes call this again.
void NhapActionList::AutoActionId() {
  autoIdOn_ = true;
  txtID.SetText(ProposeActionId(gActionList, cboGroup.Text(), cbClass.Text(), cboHocKy.Text()));
  if (cbLevel.ListIndex() < 0) return;
  const int level = text::TryCInt(text::Val(cbLevel.Text())).value_or(0);
  if (level <= 1) {
    tbPrevID.SetText("");
    return;
  }
  // The nearest record at or above the selected row that is one level higher becomes the parent:
  // for level 3 with row 8 selected, a level 2 record in row 7 is taken if row 8 is not level 2
  // itself. With none found, Prev ID stays as it was.
  const int from = std::min<int>(currentRow_, static_cast<int>(gActionList.size()) - 1);
  for (int i = from; i >= 1; --i)
    if (gActionList[static_cast<size_t>(i)].Level == level - 1) {
      tbPrevID.SetText(gActionList[static_cast<size_t>(i)].ID);
      return;
    }
}

void NhapActionList::TestLogic() {
  const std::vector<std::string> problems = CheckActionListLogic(gActionList);
  for (const std::string& p : problems) ui::MsgBox(p);
  if (problems.empty()) ui::MsgBox("File OK!");
}

// Gathers the group files into a local list, so that a file which cannot be read or is damaged
// ends the merge with gActionList and the editor unchanged.
void NhapActionList::MergeGroupFiles() {
  std::vector<ActionListEntry> merged;
  for (const std::string& name : GroupFileNames()) {
    const std::filesystem::path file = files::AppFile("\\Data\\Ok\\" + name);
    errno = 0;
    const std::optional<std::string> bytes = files::ReadFile(file, kMaxActionListBytes);
    if (!bytes) {
      // Copied at once, because building the message may itself change errno.
      const int error = errno;
      ui::MsgBox(FileMessage(file.string(), FileFailureText(file.string(), FileAccess::Read, error, kMaxActionListBytes),
                             kMergeFailedText));
      return;
    }
    ActionListParse part = ParseActionList(*bytes);
    // A merged list without the records a damaged group file still holds would be short of them
    // without a word: nothing is merged until that file is mended.
    if (part.damaged) {
      ui::MsgBox(FileMessage(file.string(),
                             DamagedActionListCause({file.string(), part.records.size(), part.wholeBytes,
                                                     part.fileBytes, part.zeroFilled}),
                             kMergeFailedText));
      return;
    }
    merged.insert(merged.end(), std::make_move_iterator(part.records.begin()),
                  std::make_move_iterator(part.records.end()));
  }
  gActionList = std::move(merged);
  // Damage noted for an earlier list does not describe this one, whose parts were all parsed
  // without damage.
  gActionListDamage.reset();
  const std::string target = files::AppPath() + "\\Data\\OK\\FullAction.act";
  WriteActionList(target);
  // The editor goes on with the merged list, so a later change is written to it and never over
  // the group file it showed before.
  currentListFile_ = target;
  lblFileName.SetCaption("Tên file: " + target);
  listCount_ = static_cast<int16_t>(std::clamp(static_cast<int>(gActionList.size()) - 1, 0, 32767));
  FillActionGrid();
  currentRow_ = static_cast<int16_t>(std::max(GridActionList.Rows() - 1, 0));
  SelectRow(currentRow_);
}

}  // namespace ard
