/*
 * Registers lesson files in two places: as keys in the program's own store, through ClsReg, and as
 * files in the user's data and config folders, for the desktop. RegisterDocumentType sets the keys
 * first and then calls RegisterDesktopAssociation, whose result it drops. A key that cannot be
 * made is told to the user, while a desktop file that cannot be made shows only in the returned
 * false. The desktop's cache tools run last, since they read the folders the earlier steps fill.
 */
#include "shell/lessons/DocReg.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/files/Files.h"
#include "platform/ui/MsgBox.h"

namespace ard {

namespace {

std::string KeyPath(std::string_view root, std::string_view key) {
  std::string path(root);
  path += '\\';
  path += key;
  return path;
}

// The message of a key that could not be made, with its one button "Đồng ý".
void TellKeyFailed() {
  // The box is built by hand because its button caption has to change before ShowModal.
  auto box = std::make_shared<ui::MsgBoxForm>("Lỗi không tạo được Key.", ui::vbOKOnly, "");
  if (ui::CommandButton* ok = box->ButtonFor(ui::vbOK)) ok->SetCaption("Đồng ý");
  box->ShowModal();
}

// Holds the test hook; while it is empty, RunTool starts real processes. Being a local static, it
// is made at first use, whatever the order in which other statics are set up.
std::function<void(const std::vector<std::string>&)>& ToolRunner() {
  static std::function<void(const std::vector<std::string>&)> runner;
  return runner;
}

// Starts a desktop tool in the background, without a shell, and does not wait for it: a
// grandchild runs it, so no child is left for us to reap.
void RunTool(const std::vector<std::string>& args) {
  if (ToolRunner()) {
    ToolRunner()(args);
    return;
  }
  // The pointers borrow the strings of args, and the array is finished before the fork, so the new
  // process allocates nothing before execvp.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::fork() == 0) {
      ::signal(SIGPIPE, SIG_DFL);  // ignored by the program, not by the tool
      ::execvp(argv[0], argv.data());
      ::_exit(127);
    }
    ::_exit(0);
  }
  // The wait is short, because the child exits right after its own fork. A negative pid means the
  // fork failed: the tool is then not run and nobody is told.
  if (child > 0) {
    int status = 0;
    ::waitpid(child, &status, 0);
  }
}

// Takes the variable only when it holds an absolute path, then HOME, then the temporary folder.
// With XDG_DATA_HOME unset or relative and HOME=/home/u, the data folder is /home/u/.local/share.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackUnderHome) {
  if (const char* v = std::getenv(variable); v && *v == '/') return v;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / fallbackUnderHome;
  return std::filesystem::temp_directory_path() / fallbackUnderHome;
}

bool EnsureFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The answer comes from this test and not from create_directories, which returns false for a
  // folder that already exists. The error code keeps both calls from throwing.
  return std::filesystem::is_directory(folder, ec);
}

// Writes the file when it is missing; `made` tells whether it was written now.
bool MakeIfMissing(const std::filesystem::path& file, const std::string& content, bool& made) {
  made = false;
  // An existing file counts as success whatever it holds; its content is not compared, so later
  // changes to the template do not reach it.
  if (files::FileExists(file)) return true;
  if (!EnsureFolder(file.parent_path())) return false;
  made = files::WriteFileAtomic(file, content);
  return made;
}

std::string MimePackage() {
  std::string xml;
  xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  xml += "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  xml += "  <mime-type type=\"" + std::string(kLessonMimeType) + "\">\n";
  xml += "    <comment>Ardelune lesson</comment>\n";
  xml += "    <comment xml:lang=\"vi\">Bài giảng Ardelune</comment>\n";
  // Shared-MIME globs ignore case unless marked otherwise, so this one also covers names ending in
  // ".Math".
  xml += "    <glob pattern=\"*.math\"/>\n";
  xml += "  </mime-type>\n";
  xml += "</mime-info>\n";
  return xml;
}

// A value of a desktop entry: backslashes doubled (the entry's own escaping).
std::string EntryValue(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else out += c;
  }
  return out;
}

std::string DesktopEntry() {
  const std::filesystem::path icon = files::AppFile("Common\\Icon\\Ardelune.svg");
  std::string entry;
  entry += "[Desktop Entry]\n";
  entry += "Type=Application\n";
  entry += "Name=Ardelune\n";
  entry += "Comment=Bài giảng toán cho học sinh tiểu học\n";
  // The %f stands outside the quotes, because field codes are not expanded reliably inside a
  // quoted argument.
  entry += "Exec=" + DesktopExecQuote(ProgramFile().string()) + " %f\n";
  if (files::FileExists(icon)) entry += "Icon=" + EntryValue(icon.string()) + "\n";
  entry += "MimeType=" + std::string(kLessonMimeType) + ";\n";
  entry += "Terminal=false\n";
  entry += "Categories=Education;Math;\n";
  return entry;
}

// Adds "type=ardelune.desktop" to [Default Applications] of mimeapps.list unless the type has
// a default already.
bool EnsureDefaultApplication(const std::filesystem::path& file) {
  std::string content;
  if (files::FileExists(file)) {
    auto bytes = files::ReadFile(file);
    // Giving up matters here: going on with empty content would replace the user's other defaults
    // with this one line.
    if (!bytes) return false;
    content = *bytes;
  }
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    // A last line without a newline still counts, and a final newline adds no empty line: "a\nb"
    // and "a\nb\n" both give two lines.
    if (end == std::string::npos) end = content.size();
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  const std::string section = "[Default Applications]";
  const std::string key = std::string(kLessonMimeType) + "=";
  int sectionAt = -1;
  bool inSection = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (!l.empty() && l[0] == '[') {
      // Each header ends the section before it. The first matching section is kept as the place to
      // insert, but later ones of the same name are still searched for the key.
      inSection = l == section;
      if (inSection && sectionAt < 0) sectionAt = static_cast<int>(i);
      continue;
    }
    // Any default for the type is respected, even one naming another program, and the file is then
    // not rewritten.
    if (inSection && l.rfind(key, 0) == 0) return true;
  }
  const std::string line = key + std::string(kDesktopEntryName);
  if (sectionAt < 0) {
    if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    lines.push_back(section);
    lines.push_back(line);
  } else {
    // Directly below the header, a position that exists even when the header is the last line.
    lines.insert(lines.begin() + sectionAt + 1, line);
  }
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  if (!EnsureFolder(file.parent_path())) return false;
  return files::WriteFileAtomic(file, out);
}

}  // namespace

ClsReg::ClsReg(sys::RegistryStore store) : store_(std::move(store)) {}

void ClsReg::TaoReg(std::string_view root, std::string_view key, std::string_view valueName, std::string_view value) {
  const std::string path = KeyPath(root, key);
  // The test is on the key and not on the value: a key that exists without this value is left
  // without it.
  if (store_.KeyExists(path)) return;
  if (!store_.Set(path, valueName, value)) TellKeyFailed();
}

std::optional<std::string> ClsReg::DocReg(std::string_view root, std::string_view key, std::string_view valueName) const {
  return store_.Get(KeyPath(root, key), valueName);
}

// Unlike TaoReg, it stores without looking for the key first and leaves telling the user to the
// caller.
bool ClsReg::GhiReg(std::string_view root, std::string_view key, std::string_view valueName, std::string_view value) {
  return store_.Set(KeyPath(root, key), valueName, value);
}

std::filesystem::path ProgramFile() { return std::filesystem::path(files::AppPath()) / "ardelune"; }

std::filesystem::path UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

void RegisterDocumentType() {
  const std::string program = ProgramFile().string();
  ClsReg reg;
  // The extension's key names the document class that the last three keys describe. Each call
  // stands alone, so a failure shows its message and the next key is still tried.
  reg.TaoReg(HKEY_CLASSES_ROOT, ".Math", "", "Ardelune.document");
  reg.TaoReg(HKEY_CLASSES_ROOT, ".Math\\ShellNew", "NullFile", "");
  reg.TaoReg(HKEY_CLASSES_ROOT, "Ardelune.document", "", "Ardelune.document");
  reg.TaoReg(HKEY_CLASSES_ROOT, "Ardelune.document\\DefaultIcon", "", program + ",0");
  reg.TaoReg(HKEY_CLASSES_ROOT, "Ardelune.document\\Shell\\open\\command", "", "\"" + program + "\" %1");
  RegisterDesktopAssociation();
}

bool RegisterDesktopAssociation() {
  const std::filesystem::path data = UserDataFolder();
  bool madeMime = false, madeEntry = false;
  // The three results are taken separately and joined only at the end, so one failure does not
  // skip the other steps.
  const bool mime = MakeIfMissing(data / "mime" / "packages" / "Ardelune-lesson.xml", MimePackage(), madeMime);
  const bool entry = MakeIfMissing(data / "applications" / kDesktopEntryName, DesktopEntry(), madeEntry);
  const bool defaults = EnsureDefaultApplication(UserConfigFolder() / "mimeapps.list");
  if (madeMime) RunTool({"update-mime-database", (data / "mime").string()});
  if (madeEntry) RunTool({"update-desktop-database", (data / "applications").string()});
  return mime && entry && defaults;
}

void SetDesktopToolRunnerForTesting(std::function<void(const std::vector<std::string>&)> runner) {
  ToolRunner() = std::move(runner);
}

// Two layers of escaping, in this order: first the quoting of the Exec argument, then the escaping
// of entry values. A path /a$b becomes "/a\$b" and then "/a\\$b"; one backslash in the path ends
// as four. A percent sign is doubled, or it would be read as a field code.
std::string DesktopExecQuote(std::string_view path) {
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  return EntryValue(quoted);
}

}  // namespace ard
