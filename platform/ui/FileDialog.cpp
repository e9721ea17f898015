#include "platform/ui/FileDialog.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/files/Paths.h"
#include "platform/text/Utf8.h"
#include "platform/ui/App.h"
#include "platform/ui/TypingLoss.h"

namespace ard::ui {

namespace {

std::string TrimBlanks(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  return std::string(s.substr(a, b - a));
}

// One pass over the name: a "*" that fails to stretch far enough is taken back only to the
// last "*" seen, never to the ones before it (whatever those matched, the last one can match
// more instead), so a pattern of many stars costs no more than one.
bool Glob(const std::u32string& name, const std::u32string& pat) {
  constexpr size_t none = std::u32string::npos;
  size_t n = 0, p = 0, star = none, starName = 0;
  while (n < name.size()) {
    if (p < pat.size() && pat[p] == U'*') {
      star = p++;
      starName = n;
    } else if (p < pat.size() && (pat[p] == U'?' || pat[p] == name[n])) {
      ++p;
      ++n;
    } else if (star != none) {
      p = star + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == U'*') ++p;
  return p == pat.size();
}

// The folder of the last file chosen in any of the program's dialogs.
std::filesystem::path& LastFolder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path StartFolder(std::string_view initDir) {
  std::error_code ec;
  if (!initDir.empty()) {
    std::filesystem::path p = files::Resolve(initDir);
    if (std::filesystem::is_directory(p, ec)) return p;
  }
  // Without a folder of its own the dialog opens where the user last chose a file.
  if (!LastFolder().empty() && std::filesystem::is_directory(LastFolder(), ec)) return LastFolder();
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  if (!ec) return cwd;
  if (const char* home = std::getenv("HOME")) return home;
  return "/";
}

bool LessFolded(const std::string& a, const std::string& b) { return files::FoldCase(a) < files::FoldCase(b); }

}  // namespace

std::vector<FileFilter> ParseFileFilter(std::string_view filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= filter.size()) {
    size_t bar = filter.find('|', start);
    if (bar == std::string_view::npos) bar = filter.size();
    parts.emplace_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  std::vector<FileFilter> out;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileFilter f{parts[i], {}};
    size_t s = 0;
    const std::string& pats = parts[i + 1];
    while (s <= pats.size()) {
      size_t semi = pats.find(';', s);
      if (semi == std::string::npos) semi = pats.size();
      std::string one = TrimBlanks(std::string_view(pats).substr(s, semi - s));
      if (!one.empty()) f.patterns.push_back(one);
      s = semi + 1;
    }
    out.push_back(std::move(f));
  }
  return out;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  return Glob(text::DecodeUtf8(files::FoldCase(name)), text::DecodeUtf8(files::FoldCase(pattern)));
}

// ---------------------------------------------------------------------------------------------

CommonDialog::CommonDialog(Container* parent, std::string name) : Control(parent, std::move(name)) {
  Control::SetVisible(false);
  SetTabStop(false);
}

std::string CommonDialog::FileTitle() const { return std::filesystem::path(fileName_).filename().string(); }

void CommonDialog::ShowOpen() { Show(false); }
void CommonDialog::ShowSave() { Show(true); }

void CommonDialog::Show(bool save) {
  std::filesystem::path folder = StartFolder(initDir_);
  std::string name = fileName_;
  if (!name.empty()) {
    const std::filesystem::path given = files::Resolve(name);
    if (given.has_parent_path() && std::filesystem::is_directory(given.parent_path())) {
      folder = given.parent_path();
      name = given.filename().string();
    }
  }
  auto form = std::make_shared<FileDialogForm>(save, title_, filter_, filterIndex_, folder, name);
  form->ShowModal();
  fileName_ = form->Result();
  if (!fileName_.empty()) {
    filterIndex_ = form->ChosenFilterIndex();
    LastFolder() = std::filesystem::path(fileName_).parent_path();
  }
  if (fileName_.empty() && cancelError_) throw DialogCancelled();
}

// ---------------------------------------------------------------------------------------------

FileDialogForm::FileDialogForm(bool save, std::string_view title, std::string_view filter, int filterIndex,
                               const std::filesystem::path& folder, std::string_view fileName)
    : Form(kName), filters_(ParseFileFilter(filter)) {
  SetCaption(title.empty() ? (save ? "Save As" : "Open") : title);
  SetBorderStyle(3);
  SetStartUpPosition(2);
  SetMinButton(false);
  SetMaxButton(false);
  const FrameMetrics f = FrameFor(3, true);
  Move(0, 0, 8220 + f.left + f.right, 5400 + f.top + f.bottom);

  auto label = [](Label& l, int left, int top, int width, std::string_view text) {
    l.Move(left, top, width, 285);
    l.SetBackStyle(0);
    l.SetCaption(text);
  };
  label(lblFolderCaption, 120, 150, 1080, "Thư mục:");
  label(lblFolder, 1200, 150, 6900, "");
  lblFolder.SetFontBold(true);
  label(lblFolders, 120, 540, 3000, "Thư mục con:");
  label(lblFiles, 3240, 540, 4860, "Tệp:");
  lstFolders.Move(120, 840, 3000, 3060);
  lstFiles.Move(3240, 840, 4860, 3060);
  label(lblFileName, 120, 4110, 1080, "Tên tệp:");
  txtFileName.Move(1200, 4050, 4860, 345);
  txtFileName.SetBackColor(0xFFFFFF);
  txtFileName.SetText(fileName);
  // Patterns are typed here, so only what a name cannot hold at all is refused.
  RefuseUnkeptTyping(txtFileName, "Tên tệp", "tên tệp");
  cmdOK.Move(6240, 4035, 1860, 375);
  cmdOK.SetCaption(save ? "Lưu" : "Mở");
  cmdOK.SetDefault(true);
  label(lblFilter, 120, 4620, 1080, "Kiểu tệp:");
  cboFilter.Move(1200, 4560, 4860, 345);
  cboFilter.SetStyle(2);
  cmdCancel.Move(6240, 4545, 1860, 375);
  cmdCancel.SetCaption("Hủy");
  cmdCancel.SetCancel(true);

  for (const FileFilter& ff : filters_) cboFilter.AddItem(ff.description);
  if (cboFilter.ListCount() > 0) cboFilter.SetListIndex(std::clamp(filterIndex, 1, cboFilter.ListCount()) - 1);

  lstFiles.Click = [this](int) {
    if (lstFiles.ListIndex() >= 0) txtFileName.SetText(lstFiles.Text());
  };
  lstFiles.DblClick = [this](int) {
    if (lstFiles.ListIndex() < 0) return;
    txtFileName.SetText(lstFiles.Text());
    Accept();
  };
  lstFolders.DblClick = [this](int) {
    const int i = lstFolders.ListIndex();
    if (i >= 0 && static_cast<size_t>(i) < folderPaths_.size()) OpenFolder(folderPaths_[static_cast<size_t>(i)]);
  };
  lstFolders.KeyPress = [this](int, int& key) {
    if (key != 13) return;
    key = 0;
    const int i = lstFolders.ListIndex();
    if (i >= 0 && static_cast<size_t>(i) < folderPaths_.size()) OpenFolder(folderPaths_[static_cast<size_t>(i)]);
  };
  cboFilter.Click = [this](int) {
    typedPattern_.clear();
    Refresh();
  };
  cmdOK.Click = [this](int) { Accept(); };
  cmdCancel.Click = [this](int) {
    result_.clear();
    Unload();
  };
  Activate = [this] { txtFileName.SetFocus(); };

  OpenFolder(folder);
}

void FileDialogForm::OpenFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
  folder_ = ec ? folder : canonical;
  Refresh();
}

void FileDialogForm::Refresh() {
  lblFolder.SetCaption(folder_.string());
  std::vector<std::string> folders, names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_, std::filesystem::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code e2;
    if (it->is_directory(e2)) folders.push_back(name);
    else if (it->is_regular_file(e2)) names.push_back(name);
  }
  std::sort(folders.begin(), folders.end(), LessFolded);
  std::sort(names.begin(), names.end(), LessFolded);

  lstFolders.Clear();
  folderPaths_.clear();
  if (folder_.has_parent_path() && folder_.parent_path() != folder_) {
    lstFolders.AddItem("[..]");
    folderPaths_.push_back(folder_.parent_path());
  }
  for (const std::string& d : folders) {
    lstFolders.AddItem("[" + d + "]");
    folderPaths_.push_back(folder_ / d);
  }

  std::vector<std::string> patterns;
  if (!typedPattern_.empty()) patterns.push_back(typedPattern_);
  else if (const int i = cboFilter.ListIndex(); i >= 0 && static_cast<size_t>(i) < filters_.size())
    patterns = filters_[static_cast<size_t>(i)].patterns;
  lstFiles.Clear();
  for (const std::string& n : names) {
    const bool shown = patterns.empty() || std::any_of(patterns.begin(), patterns.end(),
                                                       [&](const std::string& p) { return MatchesPattern(n, p); });
    if (shown) lstFiles.AddItem(n);
  }
}

void FileDialogForm::Accept() {
  const std::string typed = TrimBlanks(txtFileName.Text());
  if (typed.empty()) return;
  const bool absolute = typed[0] == '/' || typed[0] == '\\';
  std::filesystem::path p = files::Resolve(absolute ? typed : (folder_ / typed).string());
  std::error_code ec;
  if (std::filesystem::is_directory(p, ec)) {
    txtFileName.SetText("");
    OpenFolder(p);
    return;
  }
  const std::string name = p.filename().string();
  // A file of exactly that name is opened, whatever its name holds; other names with "*" or "?"
  // are patterns.
  if (name.find_first_of(kFileNamePatternCharacters) != std::string::npos && !std::filesystem::is_regular_file(p, ec)) {
    // A pattern typed in the box filters the list, as the platform's dialog did.
    typedPattern_ = name;
    OpenFolder(p.parent_path());
    return;
  }
  result_ = p.lexically_normal().string();
  Unload();
}

}  // namespace ard::ui
