/*
 * Hands out fixed word lists by value, fills the year-event table from two constant arrays, and
 * copies 36 pictures to numbered files or deletes them again. Extraction and deletion both build
 * their names with ShapeFile, so they mean the same files. Extraction stops at its first failure,
 * and what it wrote before that stays until the deletion is called.
 */
#include "shell/services/WordLists.h"

#include <cerrno>
#include <string_view>

#include "platform/files/Files.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Records.h"

namespace ard {
namespace {

struct Event {
  std::string_view text;
  int year;
};

// History: the texts name the person or the event of each year.
constexpr Event kHistory[] = {
    {"Chủ tịch Hồ Chí Minh sinh năm 1890", 1890},
    {"Cách mạng tháng 8 thành công năm 1945", 1945},
    {"Vua Lý Thái Tổ dời đô về Thăng Long năm 1010", 1010},
    {"Ngô Quyền đánh tan quân Nam Hán trên sông Bạch Đằng năm 938", 938},
    {"Vua Quang Trung đại phá quân Thanh năm 1789", 1789},
    {"Chiến thắng Điện Biên Phủ năm 1954", 1954},
    {"Hai Bà Trưng khởi nghĩa chống ách đô hộ của phong kiến phương Bắc vào năm 40", 40},
    {"Bà Triệu khởi nghĩa chống quân Ngô năm 248", 248},
    {"Hồ Quý Ly lên ngôi vua vào năm 1400", 1400},
    {"Lê Lợi dựng cờ khởi nghĩa Lam Sơn năm 1418", 1418},
    {"Cuộc kháng chiến chống quân Nguyên lần thứ nhất của nhà Trần vào năm 1258", 1258},
};

constexpr Event kInventions[] = {
    {"Phát minh kính viễn vọng năm 1671", 1671},  {"Phát minh bút chì năm 1794", 1794},
    {"Đầu máy xe lửa ra đời năm 1804", 1804},     {"Phát minh ra ô tô năm 1886", 1886},
    {"Máy tính điện tử có từ năm 1946", 1946},    {"Phát minh xe đạp năm 1869", 1869},
    {"Phát minh ra máy bay năm 1903", 1903},      {"Con người bay lên mặt trăng năm 1969", 1969},
};

constexpr int kFirstShapeResource = 223, kLastShapeResource = 258;

// Group and picture are one digit each, so joining them without a separator still gives distinct
// names: group 2, picture 1 is 21.mp3.
std::string ShapeFile(int group, int picture) {
  return files::AppFile("\\Common\\HinhHoc\\" + std::to_string(group) + std::to_string(picture) + ".mp3").string();
}

}  // namespace

std::vector<std::string> GetObjectNouns() {
  return {"cá", "chim", "gà", "ô tô", "vịt", "ong", "cây kem", "gấu", "chó", "bóng", "hoa", "ngô", "nến", "vở", "sách"};
}

std::vector<std::string> GetObjectClassifiers() {
  // The empty entry holds the place of the seventh noun; dropping it would shift every later
  // classifier by one.
  return {"con", "con", "con", "cái", "con", "con", "", "con", "con", "quả", "bông", "bắp", "cây", "quyển", "quyển"};
}

std::vector<std::string> GetPersonNames() {
  return {"Tolu", "An", "Hoa", "Lan", "Huệ", "Hải", "Hiếu", "Nam", "Mai", "Hồng", "Tuấn", "Linh", "Minh"};
}

std::vector<std::string> PointLetters() {
  return {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
          "N", "O", "P", "Q", "S", "V", "R", "T", "X", "Y", "Z", "U"};
}

void GetYearEvents(int kind, std::vector<YearEvent>& table) {
  // Takes either array whatever its length, and empties the table first so that a second call does
  // not add to the first.
  const auto fill = [&table](const auto& events) {
    table.clear();
    for (const Event& e : events) table.push_back({std::string(e.text), e.year});
  };
  if (kind == 1) fill(kHistory);
  else if (kind == 2) fill(kInventions);
}

void ExtractShapePictures() {
  int group = 1, picture = 0;
  for (int resource = kFirstShapeResource; resource <= kLastShapeResource; ++resource) {
    // The next group starts after picture 9: resource 223 is group 1 picture 1, 231 is picture 9,
    // 232 is group 2 picture 1 and 258 is group 4 picture 9.
    if (picture > 8) {
      group += 1;
      picture = 1;
    } else {
      picture += 1;
    }
    const std::string source = files::AppFile("\\Common\\HinhHoc\\Res\\" + std::to_string(resource) + ".svg").string();
    const std::string target = ShapeFile(group, picture);
    // Cleared so that an older errno is not taken for the cause; readError keeps the read's value
    // past the second clearing.
    errno = 0;
    const auto bytes = files::ReadFile(source);
    const int readError = errno;
    errno = 0;
    if (bytes && files::WriteFileAtomic(target, *bytes)) continue;
    // After a failed read nothing is written, so the file and the cause come from the read,
    // otherwise from the write.
    const int error = bytes ? errno : readError;
    const std::string& file = bytes ? target : source;
    ReportDataError(FileMessage(file, FileFailureText(file, bytes ? FileAccess::Write : FileAccess::Read, error),
                                "Loi ghi file do User khong du quyen! Ban khong the thuc hien chuc nang nay."));
    return;
  }
}

void DeleteShapePictures() {
  // These bounds repeat the 36 resources in groups of nine and must follow if the resource range
  // changes.
  for (int group = 1; group <= 4; ++group)
    for (int picture = 1; picture <= 9; ++picture) files::DeleteFile(ShapeFile(group, picture));
}

}  // namespace ard
