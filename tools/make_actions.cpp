// Makes the program's action lists from the catalogue sources: the ten group files the action-list
// editor merges (Data\Ok\1Number.act ... 10Bieu do.act) and the list the program reads at start-up
// (Common\Data\FullAction.act), which is exactly the ten group files one after the other.
//
// Usage: make_actions CATALOGUE_FOLDER PROGRAM_FOLDER
//
// A catalogue source is a UTF-8 text file of tab-separated rows, "#" starting a comment line:
//   group grade term level id type code name description
// Rows are in tree order: a level-2 or level-3 row belongs to the nearest row one level up before
// it, whose ID becomes its PrevID. The path shown to the teacher is made from the group, the grade,
// the term and the headings above the row. Every text must survive TCVN3 unchanged.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/text/Tcvn3.h"
#include "shell/lessons/ActionList.h"

namespace {

namespace fs = std::filesystem;

// The group files the editor merges, in its order.
const char* const kGroupFiles[10] = {"1Number.act",  "2FULLOperation.act",         "3Meaure.act",  "4Time.act",
                                     "5Money.act",   "6Tinh gia tri bieu thuc.act", "7ToanDo.act",  "8Hinhhoc.act",
                                     "9Tinh chat so.act", "10Bieu do.act"};

struct Row {
  std::string file;
  int line = 0;
  ard::ActionListEntry entry;
};

int errors = 0;
void Fail(const Row& r, const std::string& why) {
  std::cerr << r.file << ":" << r.line << ": " << why << "\n";
  ++errors;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return out;
    start = tab + 1;
  }
}

bool Number(const std::string& s, int lo, int hi, int& out) {
  if (s.empty() || s.size() > 3 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  out = std::stoi(s);
  return out >= lo && out <= hi;
}

std::string FoldAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

void CheckText(const Row& r, const std::string& what, const std::string& utf8, size_t most) {
  const std::string bytes = ard::text::Utf8ToTcvn3(utf8);
  if (ard::text::Tcvn3ToUtf8(bytes) != utf8) Fail(r, what + " holds a character TCVN3 cannot keep: " + utf8);
  if (bytes.size() > most) Fail(r, what + " is longer than " + std::to_string(most) + " characters");
}

std::vector<Row> ReadSource(const fs::path& file) {
  std::vector<Row> rows;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  int n = 0;
  // The headings above the current row, by level, for PrevID and the path.
  std::string parentId[4], parentName[4];
  int lastBucket[3] = {-1, -1, -1};
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    Row r;
    r.file = file.filename().string();
    r.line = n;
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() != 9) {
      Fail(r, "expected 9 columns, found " + std::to_string(f.size()));
      continue;
    }
    int group, grade, term, level, type;
    if (!Number(f[0], 1, 10, group) || !Number(f[1], 1, 5, grade) || !Number(f[2], 1, 2, term) ||
        !Number(f[3], 1, 3, level) || !Number(f[5], 0, 2, type)) {
      Fail(r, "a number column is out of range");
      continue;
    }
    ard::ActionListEntry& e = r.entry;
    e.ID = f[4];
    e.Group = static_cast<uint8_t>(group);
    e.Class = static_cast<uint8_t>(grade);
    e.HocKy = static_cast<uint8_t>(term);
    e.Level = static_cast<uint8_t>(level);
    e.Type = static_cast<uint8_t>(type);
    e.ActionID = f[6];
    e.Name = f[7];
    e.Notes = f[8];
    if (e.ID.empty()) Fail(r, "empty ID");
    if ((type == 0) != e.ActionID.empty()) Fail(r, "a heading has no action code and an activity has one");
    CheckText(r, "the name", e.Name, ard::kActionNameWidth);
    CheckText(r, "the description", e.Notes, ard::kActionNameWidth);
    const bool sameBucket = lastBucket[0] == group && lastBucket[1] == grade && lastBucket[2] == term;
    if (level > 1 && (!sameBucket || parentId[level - 1].empty()))
      Fail(r, "a level-" + std::to_string(level) + " row without a row one level up before it");
    lastBucket[0] = group, lastBucket[1] = grade, lastBucket[2] = term;
    e.PrevID = level > 1 ? parentId[level - 1] : std::string();
    e.Path = "\\" + std::string(ard::GroupName(static_cast<int16_t>(group))) + "\\Lớp " + std::to_string(grade) +
             "\\Học kỳ " + std::to_string(term);
    for (int l = 1; l < level; ++l) e.Path += "\\" + parentName[l];
    CheckText(r, "the path", e.Path, 0xFFFF);
    parentId[level] = e.ID;
    parentName[level] = e.Name;
    for (int l = level + 1; l <= 3; ++l) parentId[l].clear(), parentName[l].clear();
    rows.push_back(std::move(r));
  }
  return rows;
}

bool Write(const fs::path& file, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (!ard::files::WriteFileAtomic(file, bytes)) {
    std::cerr << "cannot write " << file << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_actions CATALOGUE_FOLDER PROGRAM_FOLDER\n";
    return 2;
  }
  std::vector<fs::path> sources;
  for (const auto& e : fs::directory_iterator(argv[1]))
    if (e.path().extension() == ".tsv") sources.push_back(e.path());
  std::sort(sources.begin(), sources.end());

  std::vector<Row> rows;
  for (const fs::path& s : sources) {
    std::vector<Row> more = ReadSource(s);
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }

  // IDs are unique without regard to case; a parent's ID must fit the 6 places of PrevID.
  std::set<std::string> ids;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ard::ActionListEntry& e = rows[i].entry;
    if (!ids.insert(FoldAscii(e.ID)).second) Fail(rows[i], "the ID " + e.ID + " is used twice");
    const bool parent = i + 1 < rows.size() && rows[i + 1].entry.Level > e.Level;
    if (parent && ard::text::Utf8ToTcvn3(e.ID).size() > ard::kActionPrevIdWidth)
      Fail(rows[i], "the parent ID " + e.ID + " is longer than 6 characters");
    if (parent && e.Type != 0) Fail(rows[i], "an activity with rows below it cannot be chosen");
    if (i > 0 && e.Group < rows[i - 1].entry.Group) Fail(rows[i], "groups out of order");
  }
  if (errors) return 1;

  // Element 0 is no catalogue entry: a record never assigned, at the head of the first group file.
  std::string groups[10];
  ard::AppendActionRecord(groups[0], ard::ActionListEntry{});
  for (const Row& r : rows) ard::AppendActionRecord(groups[r.entry.Group - 1], r.entry);
  std::string full;
  const fs::path app = argv[2];
  bool ok = true;
  for (int g = 0; g < 10; ++g) {
    ok = Write(app / "Data" / "Ok" / kGroupFiles[g], groups[g]) && ok;
    full += groups[g];
  }
  ok = Write(app / "Common" / "Data" / "FullAction.act", full) && ok;
  return ok ? 0 : 1;
}
