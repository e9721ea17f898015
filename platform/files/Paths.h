#pragma once
// Windows-style paths on a case-sensitive file system. The program builds its paths as lesson
// data and the screens name them, AppPath & "\Common\Flash\Button\btnNew.swf", with "\" separators, letters in
// whatever case the author typed and now and then a blank left at the end of a name. Resolve
// turns such a text into the file that really lies on disk.
#include <filesystem>
#include <string>
#include <string_view>

namespace ard::files {

// The program folder without a trailing separator: the folder of the running executable,
// unless SetAppPath chose another one (tests point it at the built program folder).
const std::string& AppPath();
void SetAppPath(std::string_view folder);

// "\" and "/" both separate; a name that is not found as written is looked up again without
// its trailing blanks, and then without regard to case (ASCII and the accented Latin letters,
// Vietnamese among them). An exact match always wins over a case-insensitive one.
// From the first name that cannot be found on, the rest is appended as written (less trailing
// blanks), so a writer gets the path of the file it is about to create.
std::filesystem::path Resolve(std::string_view windowsPath);

// Resolve(AppPath() & "\" & relative); the leading "\" of relative is optional:
// AppFile("\Common\Data\FullAction.act").
std::filesystem::path AppFile(std::string_view relative);

// Forgets what is cached about a folder's entries; the writers of this module call it for
// every file they create, replace or delete.
void ForgetFolder(const std::filesystem::path& folder);

// Folds a name for case-insensitive comparison (UTF-8 in, UTF-8 out; bytes that are not valid
// UTF-8 stay as they are).
std::string FoldCase(std::string_view name);

}  // namespace ard::files
