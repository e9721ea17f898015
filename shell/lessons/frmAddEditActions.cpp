#include "shell/lessons/frmAddEditActions.h"

#include <algorithm>
#include <initializer_list>

#include "platform/files/Files.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

namespace {

using namespace movie::palette;

// A lesson holds at most this many activities (its list then has its spare element at 100).
constexpr int kMostActivities = 100;
constexpr uint32_t kFoundNodeColor = movie::Rgb(192, 192, 255);
constexpr uint32_t kAddedInk = movie::Rgb(0x1B, 0x6E, 0x20);  // dark green, clear on the sky blue

std::string Num(int v) { return std::to_string(v); }

// A text of the list as a box shows it: a fixed text never assigned (zero bytes) shows nothing.
std::string Shown(const std::string& s) { return text::Trim(std::string_view(s).substr(0, s.find('\0'))); }

std::string RecordText(const ActionListEntry& e) {
  if (e.Type == 0) return text::Trim(e.Name);
  return text::Trim(e.ID) + " - " + text::Trim(e.Name);
}

void AddRecords(ui::TreeView& tree, ui::TreeNode* parent, const std::string& keyPrefix, const TopicTerm& term,
                const std::vector<ActionListEntry>& list) {
  for (int16_t d : term.Level1) {
    const ActionListEntry& rd = list[static_cast<size_t>(d)];
    const std::string idD = text::Trim(rd.ID);
    const std::string keyD = keyPrefix + idD;
    ui::TreeNode& nd = parent ? tree.AddChild(*parent, keyD, RecordText(rd), rd.Type == 0 ? 7 : 9)
                              : tree.AddTop(keyD, RecordText(rd), rd.Type == 0 ? 7 : 9);
    nd.SetTag(Num(d));
    for (int16_t e : term.Level2) {
      const ActionListEntry& re = list[static_cast<size_t>(e)];
      if (text::Trim(re.PrevID) != idD) continue;
      const std::string idE = text::Trim(re.ID);
      const std::string keyE = keyD + idE;
      ui::TreeNode& ne = tree.AddChild(nd, keyE, RecordText(re), re.Type == 0 ? 7 : 9);
      ne.SetTag(Num(e));
      for (int16_t f : term.Level3) {
        const ActionListEntry& rf = list[static_cast<size_t>(f)];
        if (text::Trim(rf.PrevID) != idE) continue;
        ui::TreeNode& nf = tree.AddChild(ne, "", text::Trim(rf.ID) + " - " + text::Trim(rf.Name), 9);
        nf.SetTag(Num(f));
      }
    }
  }
}

// The terms and records of one class below `parent` (or at the top when there is none).
void AddClassBucket(ui::TreeView& tree, ui::TreeNode* parent, const std::string& key, const TopicClass& cls,
                    const std::vector<ActionListEntry>& list, bool useTerm) {
  for (const TopicTerm& t : cls.Terms) {
    if (useTerm) {
      const std::string termKey = key + Num(t.Term);
      ui::TreeNode& nt = parent ? tree.AddChild(*parent, termKey, "Kỳ " + Num(t.Term), 5)
                                : tree.AddTop(termKey, "Kỳ " + Num(t.Term), 5);
      AddRecords(tree, &nt, termKey, t, list);
    } else {
      AddRecords(tree, parent, key, t, list);
    }
  }
}

const TopicGroup* FindGroup(const TopicIndex& index, int16_t group) {
  for (const TopicGroup& g : index.Groups)
    if (g.Group == group) return &g;
  return nullptr;
}

const TopicClass* FindClass(const TopicGroup& g, int16_t cls) {
  for (const TopicClass& c : g.Classes)
    if (c.Class == cls) return &c;
  return nullptr;
}

}  // namespace

TopicIndex IndexActionList(const std::vector<ActionListEntry>& list) {
  TopicIndex index;
  for (size_t j = 1; j < list.size(); ++j) {
    const ActionListEntry& e = list[j];
    const std::string cls = Num(e.Class);
    if (text::InStr(index.ClassesSeen, cls) == 0) index.ClassesSeen += " " + cls;
    auto g = std::find_if(index.Groups.begin(), index.Groups.end(), [&](const TopicGroup& x) { return x.Group == e.Group; });
    if (g == index.Groups.end()) {
      index.Groups.push_back({e.Group, std::string(GroupName(e.Group)), {}});
      g = index.Groups.end() - 1;
    }
    auto c = std::find_if(g->Classes.begin(), g->Classes.end(), [&](const TopicClass& x) { return x.Class == e.Class; });
    if (c == g->Classes.end()) {
      g->Classes.push_back({e.Class, {}});
      c = g->Classes.end() - 1;
    }
    auto t = std::find_if(c->Terms.begin(), c->Terms.end(), [&](const TopicTerm& x) { return x.Term == e.HocKy; });
    if (t == c->Terms.end()) {
      c->Terms.push_back({e.HocKy, {}, {}, {}});
      t = c->Terms.end() - 1;
    }
    const int16_t at = static_cast<int16_t>(std::min<size_t>(j, 32767));
    if (e.Level == 1) t->Level1.push_back(at);
    else if (e.Level == 2) t->Level2.push_back(at);
    else t->Level3.push_back(at);
  }
  // The numbers are unique, so a stable sort gives the one order.
  std::stable_sort(index.Groups.begin(), index.Groups.end(),
                   [](const TopicGroup& a, const TopicGroup& b) { return a.Group < b.Group; });
  for (TopicGroup& g : index.Groups)
    std::stable_sort(g.Classes.begin(), g.Classes.end(),
                     [](const TopicClass& a, const TopicClass& b) { return a.Class < b.Class; });
  return index;
}

void BuildTopicTree(ui::TreeView& tree, const TopicIndex& index, const std::vector<ActionListEntry>& list,
                    int16_t useGroup, int16_t useClass, int16_t group, int16_t cls, bool useTerm) {
  if (useGroup == 0 && useClass == 0) {
    ui::TreeNode& top = tree.AddTop("root", "Nhóm chủ đề", 1);
    for (const TopicGroup& g : index.Groups) {
      const std::string gKey = "root" + Num(g.Group);
      ui::TreeNode& ng = tree.AddChild(top, gKey, g.Name, 7);
      for (const TopicClass& c : g.Classes) {
        const std::string cKey = gKey + Num(c.Class);
        ui::TreeNode& nc = tree.AddChild(ng, cKey, "Lớp " + Num(c.Class), 5);
        AddClassBucket(tree, &nc, cKey, c, list, useTerm);
      }
    }
  } else if (useGroup != 0 && useClass == 0) {
    const TopicGroup* g = FindGroup(index, group);
    if (!g) return;
    const std::string gKey = "r" + Num(g->Group);
    ui::TreeNode& top = tree.AddTop(gKey, "Nhóm chủ đề: " + g->Name, 7);
    for (const TopicClass& c : g->Classes) {
      const std::string cKey = gKey + Num(c.Class);
      ui::TreeNode& nc = tree.AddChild(top, cKey, "Lớp " + Num(c.Class), 5);
      AddClassBucket(tree, &nc, cKey, c, list, useTerm);
    }
  } else if (useGroup == 0) {
    const std::string cKey = "r" + Num(cls);
    ui::TreeNode& top = tree.AddTop(cKey, "Lớp " + Num(cls), 5);
    for (const TopicGroup& g : index.Groups) {
      const TopicClass* c = FindClass(g, cls);
      if (!c) continue;
      const std::string gKey = cKey + Num(g.Group);
      ui::TreeNode& ng = tree.AddChild(top, gKey, "Nhóm chủ đề: " + g.Name, 7);
      AddClassBucket(tree, &ng, gKey, *c, list, useTerm);
    }
  } else {
    const TopicGroup* g = FindGroup(index, group);
    const TopicClass* c = g ? FindClass(*g, cls) : nullptr;
    if (!c) return;
    AddClassBucket(tree, nullptr, "r", *c, list, useTerm);
  }
}

// ---------------------------------------------------------------------------------------------

frmAddEditActions::frmAddEditActions() : Form("frmAddEditActions") {
  SetCaption("Them moi noi dung");
  SetBorderStyle(3);
  SetBackColor(kSky);
  Move(0, 0, 11520, 7950);

  auto frame = [](ui::Frame& f, std::string_view caption, int l, int t, int w, int h) {
    f.SetCaption(caption);
    f.SetBackColor(kCream);
    f.SetForeColor(kInk);
    f.SetFontBold(true);
    f.Move(l, t, w, h);
  };
  auto label = [](ui::Label& l, std::string_view caption, int left, int top, int width) {
    l.SetCaption(caption);
    l.SetBackStyle(0);
    l.SetForeColor(kInk);
    l.Move(left, top, width, 285);
  };
  frame(Frame2, "Cây chủ đề kiến thức:", 120, 120, 6120, 7200);
  const char* const checks[3] = {"Nhóm chủ đề: ", "Lớp", "Học kỳ"};
  const int checkPlace[3][3] = {{150, 330, 1860}, {150, 750, 900}, {3300, 750, 1260}};
  for (int i = 0; i < 3; ++i) {
    ui::CheckBox& c = chkCheck.Add(i);
    c.SetCaption(checks[i]);
    c.SetBackColor(kCream);
    c.SetForeColor(kInk);
    c.Move(checkPlace[i][0], checkPlace[i][1], checkPlace[i][2], 300);
  }
  chkCheck[2].SetEnabled(false);  // term nodes come with the class filter
  for (int i = 0; i < 2; ++i) {
    ui::ComboBox& c = CmbFilter.Add(i);
    c.SetStyle(2);
    c.SetEnabled(false);
  }
  CmbFilter[0].Move(2040, 300, 3930, 330);
  CmbFilter[1].Move(2040, 720, 1080, 330);
  label(lblDanhSach, "Danh sách các chủ đề:", 150, 1170, 3000);
  TreeView1.Move(150, 1470, 5820, 5580);

  for (int i = 1; i <= 9; ++i) ImageList1.AddFile(CommonPath("Anh\\TreeNode" + Num(i) + ".gif"));
  ImageList1.SetImageSize(240, 240);

  // The frame stops 600 twips above the buttons' row, which leaves a line for lblDaThem.
  frame(Frame1, "Thông tin chủ đề:", 6360, 120, 5040, 6120);
  label(lblTen, "Tên hoạt động:", 180, 330, 3000);
  txtTenBaiHoc.SetMultiLine(true);
  txtTenBaiHoc.Move(180, 630, 4680, 900);
  label(lblMoTa, "Mô tả ngắn:", 180, 1650, 3000);
  txtMoTaNgan.SetMultiLine(true);
  txtMoTaNgan.Move(180, 1950, 4680, 1500);
  WatchLessonTextBox(txtTenBaiHoc, "Tên hoạt động");
  WatchLessonTextBox(txtMoTaNgan, "Mô tả ngắn");
  label(lblThoiGian, "Thời gian", 180, 3660, 1140);
  txtThoiGian.SetMaxLength(3);
  txtThoiGian.Move(1380, 3600, 720, 360);
  label(lblPhut, "phút", 2190, 3660, 900);
  label(lblKieu, "Kiểu:", 180, 4170, 900);
  const char* const kinds[2] = {"Học sinh", "Giáo viên"};
  for (int i = 0; i < 2; ++i) {
    ui::OptionButton& o = optKieu.Add(i);
    o.SetCaption(kinds[i]);
    o.SetBackColor(kCream);
    o.SetForeColor(kInk);
    o.Move(1380 + i * 1650, 4140, 1500, 330);
  }
  label(lblDuongDan, "Đường dẫn:", 180, 4680, 1260);
  label(lblMota, "", 1440, 4680, 3420);
  lblMota.SetWordWrap(true);
  lblMota.SetHeight(900);
  lblMota.SetForeColor(kBlue);
  label(lblLoi, "", 180, 5640, 4680);
  lblLoi.SetWordWrap(true);
  lblLoi.SetHeight(540);
  lblLoi.SetForeColor(kRed);
  lblLoi.SetFontBold(true);
  lblLoi.SetVisible(false);

  cmdChon.SetCaption("Chọn");
  cmdChon.SetDefault(true);
  cmdChon.Move(6840, 6840, 1920, 480);
  cmdDongY.SetCaption("Đóng");
  cmdDongY.SetCancel(true);
  cmdDongY.Move(9000, 6840, 1920, 480);
  label(lblDaThem, "", 6480, 6330, 4920);
  lblDaThem.SetWordWrap(true);
  lblDaThem.SetHeight(480);  // a long activity code takes a second line
  lblDaThem.SetForeColor(kAddedInk);
  lblDaThem.SetFontBold(true);
  lblDaThem.SetVisible(false);

  chkCheck.On(&ui::CheckBox::Click, [this](int i) { chkCheck_Click(i); });
  CmbFilter.On(&ui::ComboBox::Click, [this](int i) { CmbFilter_Click(i); });
  optKieu.On(&ui::OptionButton::Click, [this](int i) { chosenKind_ = static_cast<uint8_t>(i); });
  TreeView1.NodeClick = [this](int, ui::TreeNode& n) { TreeView1_NodeClick(n); };
  TreeView1.Expand = [this](int, ui::TreeNode& n) { TreeView1_Expand(n, true); };
  TreeView1.Collapse = [this](int, ui::TreeNode& n) { TreeView1_Expand(n, false); };
  // A long activity name is cut at the tree's edge: the row under the pointer tells it whole,
  // and only then (a row shown whole needs no tooltip).
  TreeView1.MouseMove = [this](int, int, int, float x, float y) {
    const ui::TreeNode* node = TreeView1.NodeAt(x, y);
    TreeView1.SetToolTipText(node && TreeView1.TextCut(*node) ? node->Text() : std::string());
  };
  cmdChon.Click = [this](int) { cmdChon_Click(); };
  cmdDongY.Click = [this](int) { Close(); };
  // The close box ends the window as "Đóng" does, so what was added reaches the lesson file.
  QueryUnload = [this](int&, int mode) {
    if (mode == ui::kUnloadControlMenu && !closing_) Finish();
  };
  Load = [this] { Form_Load(); };
}

void frmAddEditActions::ProposeTexts(std::string_view name, std::string_view description) {
  proposed_ = true;
  proposedName_ = name;
  proposedDescription_ = description;
  if (Loaded()) {
    txtTenBaiHoc.SetText(name);
    txtMoTaNgan.SetText(description);
  }
}

const ActionListEntry& frmAddEditActions::Record(int index) const {
  static const ActionListEntry kNone{};
  return index >= 0 && index < static_cast<int>(gActionList.size()) ? gActionList[static_cast<size_t>(index)] : kNone;
}

void frmAddEditActions::Form_Load() {
  CenterForm(*this);
  index_ = IndexActionList(gActionList);
  TreeView1.SetImageList(&ImageList1);
  ApplyTreeFilter();
  indClicked_ = gProblem.ProblemOption;
  recordAtOpening_ = indClicked_;
  lessonChanged_ = false;
  lblLoi.SetVisible(false);
  lblDaThem.SetVisible(false);

  if (gPicker.PickerAddMode) {
    txtThoiGian.SetText(std::to_string(gSettings.DefaultMinutes));
    txtMoTaNgan.SetText("");
    txtTenBaiHoc.SetText("");
    optKieu[gSettings.DefaultKind == 1 ? 0 : 1].SetValue(true);
    cmdChon.SetEnabled(false);
    EnableActivityFields(false);
    cmdChon.SetCaption("Chọn");
    SetCaption("Them moi noi dung");
    if (proposed_) {
      txtTenBaiHoc.SetText(proposedName_);
      txtMoTaNgan.SetText(proposedDescription_);
    }
    return;
  }

  cmdChon.SetCaption("Cập nhật");
  SetCaption("Cap nhat noi dung");
  const LessonFile& lesson = gLesson.CurrentLesson;
  if (gPicker.EditorIndex >= 0 && gPicker.EditorIndex < lesson.ActivityCount()) {
    const LessonActivity& a = lesson.Activities[static_cast<size_t>(gPicker.EditorIndex)];
    txtTenBaiHoc.SetText(text::Trim(a.Name));
    txtMoTaNgan.SetText(text::Trim(a.Description));
    txtThoiGian.SetText(std::to_string(a.Minutes));
    lblMota.SetCaption(Shown(Record(indClicked_).Path));
    optKieu[a.Kind == 0 ? 0 : 1].SetValue(true);
  }
  if (proposed_) {
    txtTenBaiHoc.SetText(proposedName_);
    txtMoTaNgan.SetText(proposedDescription_);
  }

  // Show the activity's record in the tree, its branch opened.
  const std::string tag = std::to_string(indClicked_);
  ui::TreeNode* found = nullptr;
  for (int i = 1; i <= TreeView1.NodeCount() && !found; ++i)
    if (TreeView1.Node(i).Tag() == tag) found = &TreeView1.Node(i);
  if (!found) return;
  found->SetExpanded(true);
  const std::vector<std::string> texts = text::Split(found->FullPath("\\"), "\\");
  for (int i = found->Index(); i >= 1; --i) {
    ui::TreeNode& n = TreeView1.Node(i);
    if (std::find(texts.begin(), texts.end(), n.Text()) != texts.end()) n.SetExpanded(true);
  }
  found->SetBackColor(kFoundNodeColor);
  found->EnsureVisible();
}

void frmAddEditActions::EnableActivityFields(bool on) {
  Frame1.SetEnabled(on);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblTen, &lblMoTa, &lblThoiGian, &lblPhut, &lblKieu,
                                                             &txtTenBaiHoc, &txtMoTaNgan, &txtThoiGian, &lblDuongDan,
                                                             &optKieu[0], &optKieu[1]})
    c->SetEnabled(on);
}

void frmAddEditActions::ApplyTreeFilter() {
  TreeView1.Clear();
  const int16_t group = CmbFilter[0].ListIndex() >= 0 ? static_cast<int16_t>(CmbFilter[0].ItemData(CmbFilter[0].ListIndex())) : 0;
  const int16_t cls = text::TryCInt(text::Val(CmbFilter[1].Text())).value_or(0);
  const bool useTerm = chkCheck[2].Value() == 1;
  const bool byGroup = chkCheck[0].Value() == 1, byClass = chkCheck[1].Value() == 1;
  if (byGroup && !byClass) BuildTopicTree(TreeView1, index_, gActionList, 1, 0, group, 0, useTerm);
  else if (!byGroup && byClass) BuildTopicTree(TreeView1, index_, gActionList, 0, 1, 0, cls, useTerm);
  else if (byGroup && byClass) BuildTopicTree(TreeView1, index_, gActionList, 1, 1, group, cls, useTerm);
  else BuildTopicTree(TreeView1, index_, gActionList, 0, 0, 0, 0, useTerm);
}

void frmAddEditActions::chkCheck_Click(int i) {
  const bool ticked = chkCheck[i].Value() == 1;
  if (i < 2) CmbFilter[i].SetEnabled(ticked);
  if (!ticked) {
    ApplyTreeFilter();
    return;
  }
  if (i == 0) {
    CmbFilter[0].Clear();
    for (const TopicGroup& g : index_.Groups) {
      CmbFilter[0].AddItem(g.Name);
      CmbFilter[0].SetItemData(CmbFilter[0].NewIndex(), g.Group);
    }
    if (CmbFilter[0].ListCount() > 0) CmbFilter[0].SetListIndex(0);
    else ApplyTreeFilter();
  } else if (i == 1) {
    chkCheck[2].SetEnabled(true);
    CmbFilter[1].Clear();
    if (chkCheck[0].Value() == 1) {
      const int at = CmbFilter[0].ListIndex();
      if (const TopicGroup* g = at >= 0 ? FindGroup(index_, static_cast<int16_t>(CmbFilter[0].ItemData(at))) : nullptr)
        for (const TopicClass& c : g->Classes) CmbFilter[1].AddItem(Num(c.Class));
    } else {
      for (const std::string& c : text::Split(text::Trim(index_.ClassesSeen), " "))
        if (!c.empty()) CmbFilter[1].AddItem(c);
    }
    if (CmbFilter[1].ListCount() > 0) CmbFilter[1].SetListIndex(0);
    else ApplyTreeFilter();
  } else {
    ApplyTreeFilter();
  }
}

void frmAddEditActions::CmbFilter_Click(int i) {
  if (i == 0) {
    CmbFilter[1].Clear();
    const int at = CmbFilter[0].ListIndex();
    if (const TopicGroup* g = at >= 0 ? FindGroup(index_, static_cast<int16_t>(CmbFilter[0].ItemData(at))) : nullptr)
      for (const TopicClass& c : g->Classes) CmbFilter[1].AddItem(Num(c.Class));
    // Selecting the first class rebuilds the tree through its own click.
    if (chkCheck[1].Value() == 1 && CmbFilter[1].ListCount() > 0) {
      CmbFilter[1].SetListIndex(0);
      return;
    }
  }
  ApplyTreeFilter();
}

void frmAddEditActions::TreeView1_NodeClick(ui::TreeNode& node) {
  if (node.ChildCount() > 0) return;
  if (node.Text() == node.Root()->Text()) return;
  indClicked_ = text::TryCInt(text::Val(node.Tag())).value_or(0);
  cmdChon.SetEnabled(true);
  const ActionListEntry& r = Record(indClicked_);
  lblMota.SetCaption(Shown(r.Path));
  txtTenBaiHoc.SetText(Shown(r.Name));
  txtMoTaNgan.SetText(Shown(r.Notes));
  if (gPicker.PickerAddMode) EnableActivityFields(true);
}

void frmAddEditActions::TreeView1_Expand(ui::TreeNode& node, bool expand) {
  const int image = node.Image();
  if (expand) {
    if (image == 1 || image == 5 || image == 7) node.SetImage(image + 1);
  } else {
    if (image == 2 || image == 6 || image == 8) node.SetImage(image - 1);
  }
}

void frmAddEditActions::ShowError(std::string_view message) {
  lblDaThem.SetVisible(false);
  lblLoi.SetCaption(message);
  lblLoi.SetVisible(true);
}

bool frmAddEditActions::AddOrUpdateActivity() {
  if (HasLessonFile() && files::IsReadOnly(files::Resolve(text::Trim(gLesson.LessonPath)))) {
    ui::MsgBox(ReadOnlyLessonMessage(text::Trim(gLesson.LessonPath)), ui::vbOKOnly, "Thong bao");
    return false;
  }
  if (txtTenBaiHoc.Text().empty()) {
    ShowError("Chưa chọn tên hành động!");
    return false;
  }
  if (txtThoiGian.Text().empty()) {
    ShowError("Chưa nhập thời gian!");
    return false;
  }
  if (!IsDigitsOnly(txtThoiGian.Text())) {
    ShowError("Thời gian không phải là một số tự nhiên");
    return false;
  }
  const ActionListEntry& r = Record(indClicked_);
  const std::string id = Shown(r.ID);
  const std::string code = Shown(r.ActionID);

  std::vector<LessonActivity>& acts = gLesson.CurrentLesson.Activities;
  if (acts.empty()) acts.emplace_back();  // a lesson always ends with its spare element
  const int ubound = static_cast<int>(acts.size()) - 1;
  for (int i = 0; i < ubound; ++i) {
    if (!gPicker.PickerAddMode && i == gPicker.EditorIndex) continue;
    if (acts[static_cast<size_t>(i)].ActionListId == id) {
      ShowError("Nội dung này đã tồn tại, bạn hãy chọn nội dung khác!");
      return false;
    }
  }

  const std::string name = text::Left(text::Trim(txtTenBaiHoc.Text()), 255);
  const std::string description = text::Left(text::Trim(txtMoTaNgan.Text()), 255);
  const int16_t minutes = text::TryCInt(text::Val(txtThoiGian.Text())).value_or(0);

  if (gPicker.PickerAddMode) {
    if (ubound >= kMostActivities) {
      // Nothing was added, so the picker must not go on as after an addition.
      ui::MsgBox("Ban chi duoc chon so luong noi dung bai hoc <=100");
      return false;
    }
    acts.emplace_back();
    LessonActivity& a = acts[static_cast<size_t>(ubound)];
    a.ActionListId = id;
    a.ActionCode = code;
    a.Name = name;
    a.Class = r.Class;
    a.Minutes = minutes;
    a.Kind = chosenKind_;
    a.Description = description;
    return true;
  }

  if (gPicker.EditorIndex < 0 || gPicker.EditorIndex >= ubound) return false;
  LessonActivity& a = acts[static_cast<size_t>(gPicker.EditorIndex)];
  if (indClicked_ != recordAtOpening_) {
    a.ActionListId = id;
    a.ActionCode = code;
    a.Class = r.Class;
  }
  a.Name = name;
  a.Minutes = minutes;
  a.Kind = chosenKind_;
  a.Description = description;
  return true;
}

void frmAddEditActions::cmdChon_Click() {
  lblDaThem.SetVisible(false);
  if (!AddOrUpdateActivity()) return;
  lblLoi.SetVisible(false);
  cmdChon.SetEnabled(false);
  lessonChanged_ = true;
  if (gPicker.PickerAddMode) {
    EnableActivityFields(false);
    const int count = gLesson.CurrentLesson.ActivityCount();
    const LessonActivity& added = gLesson.CurrentLesson.Activities[static_cast<size_t>(count - 1)];
    lblDaThem.SetCaption("Đã thêm hoạt động thứ " + Num(count) + ": " + added.ActionListId + ".");
    lblDaThem.SetVisible(true);
    return;
  }
  WriteLessonFile(gLesson.LessonPath, gLesson.CurrentLesson);
  closing_ = true;
  Unload();
}

void frmAddEditActions::Finish() {
  if (gPicker.PickerAddMode)
    gPicker.EditorIndex = static_cast<int16_t>(std::max(gLesson.CurrentLesson.ActivityCount() - 1, -1));
  if (lessonChanged_ && HasLessonFile()) WriteLessonFile(gLesson.LessonPath, gLesson.CurrentLesson);
  lessonChanged_ = false;
}

void frmAddEditActions::Close() {
  Finish();
  closing_ = true;
  Unload();
}

}  // namespace ard
