#include "menus/MenuTables.h"

#include <charconv>
#include <unordered_map>

#include "platform/text/Utf8.h"

namespace ard {
namespace {

constexpr std::string_view kMenuLists =
#include "menus/MenuLists.inc"
    ;

constexpr std::string_view kSubMenuPrefix = "SubMenuOf";
constexpr std::string_view kSubMenuNamePrefix = "mnuOf";

struct Row {
  std::string code, caption, detail;
  bool subMenu = false;
};

struct List {
  std::string name;
  std::vector<Row> rows;
};

struct Tables {
  std::vector<List> main, sub;
  std::unordered_map<std::string, size_t> mainByName, subByMenuName;
  std::vector<std::string> errors;
};

// A quoted text at `pos` (which is moved past it); false when there is none.
bool Quoted(std::string_view line, size_t& pos, std::string& out) {
  while (pos < line.size() && line[pos] == ' ') ++pos;
  if (pos >= line.size() || line[pos] != '"') return false;
  size_t end = line.find('"', pos + 1);
  if (end == std::string_view::npos) return false;
  out.assign(line.substr(pos + 1, end - pos - 1));
  pos = end + 1;
  return true;
}

// "  CODE [marks] "caption" ["detail"]"
bool ParseRow(std::string_view line, Row& row, std::string& error) {
  size_t pos = line.find_first_not_of(' ');
  size_t codeEnd = line.find_first_of(" \"", pos);
  if (pos == std::string_view::npos || codeEnd == std::string_view::npos || codeEnd == pos) {
    error = "no code";
    return false;
  }
  row.code.assign(line.substr(pos, codeEnd - pos));
  pos = codeEnd;
  while (pos < line.size() && line[pos] == ' ') ++pos;
  bool hasDetail = false;
  int pad = 0;
  if (pos < line.size() && line[pos] == '[') {
    size_t close = line.find(']', pos);
    if (close == std::string_view::npos) {
      error = "unclosed marks";
      return false;
    }
    std::string_view marks = line.substr(pos + 1, close - pos - 1);
    while (!marks.empty()) {
      size_t comma = marks.find(", ");
      std::string_view mark = marks.substr(0, comma);
      marks = comma == std::string_view::npos ? std::string_view{} : marks.substr(comma + 2);
      if (mark == "S") {
        row.subMenu = true;
      } else if (mark == "D") {
        hasDetail = true;
      } else if (mark.starts_with("pad ")) {
        auto [p, ec] = std::from_chars(mark.data() + 4, mark.data() + mark.size(), pad);
        if (ec != std::errc{} || p != mark.data() + mark.size() || pad <= 0) {
          error = "bad pad mark";
          return false;
        }
      } else {
        error = "unknown mark '" + std::string(mark) + "'";
        return false;
      }
    }
    pos = close + 1;
  }
  if (!Quoted(line, pos, row.caption)) {
    error = "no caption";
    return false;
  }
  if (hasDetail != Quoted(line, pos, row.detail)) {
    error = hasDetail ? "D without a detail" : "a detail without D";
    return false;
  }
  if (line.find_first_not_of(' ', pos) != std::string_view::npos) {
    error = "text after the row";
    return false;
  }
  if (pad > 0) {
    const size_t length = text::CodePointCount(row.caption);
    if (length > static_cast<size_t>(pad)) {
      error = "caption longer than its pad";
      return false;
    }
    row.caption.append(static_cast<size_t>(pad) - length, ' ');
  }
  return true;
}

Tables Parse() {
  Tables t;
  List* current = nullptr;
  int declared = 0;
  auto closeList = [&] {
    if (current && static_cast<int>(current->rows.size()) != declared)
      t.errors.push_back(current->name + ": " + std::to_string(current->rows.size()) + " rows, header says " +
                         std::to_string(declared));
  };
  std::string_view text = kMenuLists;
  int lineNo = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    auto fail = [&](const std::string& what) {
      t.errors.push_back("line " + std::to_string(lineNo) + ": " + what + ": " + std::string(line));
    };
    if (line.front() != ' ') {
      closeList();
      size_t space = line.find(' ');
      std::string_view name = line.substr(0, space);
      std::string_view count = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
      auto [p, ec] = std::from_chars(count.data(), count.data() + count.size(), declared);
      if (ec != std::errc{} || p != count.data() + count.size()) {
        fail("bad list header");
        current = nullptr;
        continue;
      }
      const bool isSub = name.starts_with(kSubMenuPrefix);
      auto& lists = isSub ? t.sub : t.main;
      auto& index = isSub ? t.subByMenuName : t.mainByName;
      std::string key = isSub ? std::string(kSubMenuNamePrefix) + std::string(name.substr(kSubMenuPrefix.size()))
                              : std::string(name);
      if (!index.emplace(key, lists.size()).second) fail("list named twice");
      lists.push_back(List{std::string(name), {}});
      current = &lists.back();
      continue;
    }
    if (!current) {
      fail("row outside a list");
      continue;
    }
    Row row;
    std::string error;
    if (!ParseRow(line, row, error)) {
      fail(error);
      continue;
    }
    if (row.subMenu && current->name.starts_with(kSubMenuPrefix)) fail("a sub-menu row opens a sub-menu");
    current->rows.push_back(std::move(row));
  }
  closeList();
  return t;
}

const Tables& TheTables() {
  static const Tables tables = Parse();
  return tables;
}

std::vector<std::string> Names(const std::vector<List>& lists) {
  std::vector<std::string> out;
  out.reserve(lists.size());
  for (const List& l : lists) out.push_back(l.name);
  return out;
}

}  // namespace

std::vector<MenuItem> MenuList(std::string_view listName) {
  const Tables& t = TheTables();
  auto it = t.mainByName.find(std::string(listName));
  if (it == t.mainByName.end()) return {};
  std::vector<MenuItem> out;
  for (const Row& r : t.main[it->second].rows)
    out.push_back({r.code, r.caption, r.detail, r.subMenu ? std::string(kSubMenuNamePrefix) + r.code : std::string()});
  return out;
}

std::vector<SubMenuItem> GetSubMenuItems(std::string_view subMenuName) {
  const Tables& t = TheTables();
  auto it = t.subByMenuName.find(std::string(subMenuName));
  if (it == t.subByMenuName.end()) return {};
  std::vector<SubMenuItem> out;
  for (const Row& r : t.sub[it->second].rows) out.push_back({r.code, r.caption, r.detail});
  return out;
}

std::vector<std::string> MenuListNames() { return Names(TheTables().main); }
std::vector<std::string> SubMenuListNames() { return Names(TheTables().sub); }
std::vector<std::string> CheckMenuTables() { return TheTables().errors; }

}  // namespace ard
