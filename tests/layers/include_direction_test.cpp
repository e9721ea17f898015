// Every quoted #include of the source tree against the order of the layers: the platform knows
// nothing of the program and its sublayers keep their order, the process-wide state lies below
// every subsystem, the problems know nothing of the windows, no exercise topic reaches into
// another, and only the composition root (app) knows everything. A new top-level folder has to
// be given its place here before its files pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace ard {
namespace {

namespace fs = std::filesystem;
using Folders = std::vector<std::string_view>;

// The platform as the program may use it; the headless driver is for tests only.
const Folders kPlatform = {"platform/text",  "platform/files", "platform/system", "platform/ui",
                           "platform/media", "platform/movie", "platform/render"};

Folders With(Folders a, const Folders& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Everything but the composition root: the tools, benchmarks and fuzz targets that sit beside the
// program and use pieces of it.
const Folders kAllButApp = With({"state", "problems", "dispatch", "shell", "worksheets", "teacher", "menus",
                                 "exercises", "keyhook", "platform/testing", "tests"},
                                kPlatform);

struct Layer {
  std::string_view folder;  // the files under it; the longest folder that holds a file is its layer
  Folders may;              // what its files may include besides their own folder
  bool anything = false;    // the composition root and the program-wide tests
};

// Platform sublayers in the order their libraries link; the program's subsystems from the state
// up. An exercise topic is the folder exercises/<topic> (see LayerOf).
const std::vector<Layer>& Layers() {
  static const std::vector<Layer> layers = {
      {"platform/text", {}},
      {"platform/files", {"platform/text"}},
      {"platform/system", {"platform/text", "platform/files"}},
      {"platform/ui", {"platform/text", "platform/files"}},
      {"platform/media", {"platform/text", "platform/files"}},
      {"platform/movie", {"platform/text", "platform/files", "platform/ui", "platform/media"}},
      {"platform/render", {"platform/text", "platform/files", "platform/ui", "platform/media", "platform/movie"}},
      {"platform/testing", {"platform/text", "platform/files", "platform/ui"}},
      // The typing engine and the library hold only themselves and the library's interface.
      {"keyhook/engine", {"keyhook/Sowentra.h"}},
      {"keyhook", {}},
      {"state", {}},
      {"problems", With({"state"}, kPlatform)},
      {"dispatch", With({"state"}, kPlatform)},
      // The shell's layers: the services, the exercise frame and the lesson files beside it, and
      // the start-up and main window over all three.
      {"shell/services", With({"state", "problems", "dispatch", "keyhook/Sowentra.h"}, kPlatform)},
      {"shell/frame", With({"shell/services", "state", "problems", "dispatch"}, kPlatform)},
      {"shell/lessons", With({"shell/services", "state", "problems", "dispatch"}, kPlatform)},
      {"shell", With({"state", "problems", "dispatch", "keyhook/Sowentra.h"}, kPlatform)},
      {"worksheets", With({"shell/services", "shell/frame", "state", "problems"}, kPlatform)},
      {"teacher", With({"shell/services", "shell/frame", "state", "problems", "dispatch"}, kPlatform)},
      {"menus", With({"dispatch", "shell", "state"}, kPlatform)},
      // The files beside the topics list every topic's registration.
      {"exercises", {}},
      {"app", {}, true},
      {"tools", kAllButApp},
      {"bench", {}, true},  // the benchmarks run the whole program, as app does
      {"fuzz", kAllButApp},
      {"cmake", kAllButApp},
  };
  return layers;
}

const Folders kExerciseTopic = With({"worksheets", "shell/services", "shell/frame", "state", "problems", "dispatch"}, kPlatform);

bool Under(std::string_view path, std::string_view folder) {
  return path == folder || (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
}

bool UnderAny(std::string_view path, const Folders& folders) {
  return std::any_of(folders.begin(), folders.end(), [&](std::string_view f) { return Under(path, f); });
}

// The layer a file of the program belongs to: its own folder and what it may include.
struct Placed {
  std::string folder;
  Folders may;
  std::string tested;  // a test's module folder, which it may include too
  bool anything = false;
  bool known = false;
};

Placed LayerOf(const std::string& path) {
  if (Under(path, "exercises")) {
    const size_t topicEnd = path.find('/', std::string_view("exercises/").size());
    if (topicEnd != std::string::npos) return {path.substr(0, topicEnd), kExerciseTopic, {}, false, true};
    return {"exercises", {}, {}, false, true};
  }
  const Layer* best = nullptr;
  for (const Layer& l : Layers())
    if (Under(path, l.folder) && (!best || l.folder.size() > best->folder.size())) best = &l;
  if (!best) return {};
  return {std::string(best->folder), best->may, {}, best->anything, true};
}

// Tests keep their module's direction with the platform and the test folders added; the tests of
// the windows (shell and above) and those of the whole program may include anything.
Placed LayerOfTest(const std::string& path) {
  const std::string inner = path.substr(std::string_view("tests/").size());
  Placed module = LayerOf(inner);
  const bool low = module.known && (Under(inner, "platform") || Under(inner, "keyhook") || Under(inner, "state") ||
                                    Under(inner, "problems") || Under(inner, "dispatch"));
  if (!low) return {"tests", {}, {}, true, true};
  module.may = With(With(module.may, kPlatform), {"platform/testing", "tests"});
  module.tested = module.folder;
  module.folder = "tests/" + module.folder;
  return module;
}

constexpr std::string_view kSourceExtensions[] = {".h", ".hpp", ".cpp", ".cc", ".c", ".inc"};

bool IsSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return std::find(std::begin(kSourceExtensions), std::end(kSourceExtensions), ext) != std::end(kSourceExtensions);
}

// Folders that hold no code of the program: data, scripts, hidden folders and build trees.
bool SkippedTopFolder(const fs::path& dir) {
  const std::string name = dir.filename().string();
  return name.starts_with(".") || name == "data" || name == "scripts" || fs::exists(dir / "CMakeCache.txt");
}

// "file:line: #include "x": why", one per include that goes against the layers.
std::vector<std::string> CheckIncludes(const fs::path& root) {
  std::vector<std::string> faults;
  std::vector<fs::path> files;
  for (const fs::directory_entry& top : fs::directory_iterator(root)) {
    if (top.is_directory()) {
      if (SkippedTopFolder(top.path())) continue;
      for (const fs::directory_entry& e : fs::recursive_directory_iterator(top.path()))
        if (e.is_regular_file() && IsSource(e.path())) files.push_back(e.path());
    } else if (top.is_regular_file() && IsSource(top.path())) {
      files.push_back(top.path());
    }
  }
  std::sort(files.begin(), files.end());

  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  for (const fs::path& file : files) {
    const std::string rel = file.lexically_relative(root).generic_string();
    const Placed layer = Under(rel, "tests") ? LayerOfTest(rel) : LayerOf(rel);
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string written = m[1].str();
      const std::string where = rel + ":" + std::to_string(number) + ": #include \"" + written + "\": ";
      if (!layer.known) {
        faults.push_back(where + "the folder of " + rel + " has no place among the layers");
        break;
      }
      // A name beside the including file is read from there, as the compiler does.
      std::string target = written;
      const fs::path beside = file.parent_path() / written;
      if (fs::exists(beside)) target = fs::weakly_canonical(beside).lexically_relative(fs::weakly_canonical(root)).generic_string();
      if (layer.anything || Under(target, layer.folder) || UnderAny(target, layer.may) ||
          (!layer.tested.empty() && Under(target, layer.tested)))
        continue;
      const Placed to = LayerOf(target);
      faults.push_back(where + layer.folder + " may not include " + (to.known ? to.folder : target));
    }
  }
  return faults;
}

TEST(IncludeDirection, TheSourceTreeKeepsTheLayers) {
  const std::vector<std::string> faults = CheckIncludes(ARDELUNE_SOURCE_DIR);
  for (const std::string& f : faults) ADD_FAILURE() << f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " includes go against the layers";
}

// One file with one include in a tree of its own: is it refused, and is it named with its line?
TEST(IncludeDirection, RefusesWhatGoesAgainstTheLayers) {
  struct Case {
    const char* file;
    const char* include;
    const char* fault;  // nullptr: allowed; else the text the fault ends with
  };
  const Case cases[] = {
      {"platform/ui/Form.cpp", "shell/AppState.h", "platform/ui may not include shell"},
      {"platform/text/Tcvn3.cpp", "platform/ui/Form.h", "platform/text may not include platform/ui"},
      {"platform/ui/Form.cpp", "platform/render/Window.h", "platform/ui may not include platform/render"},
      {"platform/render/Window.cpp", "platform/ui/Form.h", nullptr},
      {"platform/ui/Form.cpp", "platform/testing/Driver.h", "platform/ui may not include platform/testing"},
      {"state/AppState.h", "problems/NewProblem.h", "state may not include problems"},
      {"problems/NewProblem.cpp", "state/ProblemRecord.h", nullptr},
      {"problems/NewProblem.cpp", "shell/services/Settings.h", "problems may not include shell/services"},
      {"problems/NewProblem.cpp", "dispatch/RunAction.h", "problems may not include dispatch"},
      {"problems/NewProblem.cpp", "teacher/frmInputData.h", "problems may not include teacher"},
      {"problems/NewProblem.cpp", "exercises/Screens.h", "problems may not include exercises"},
      {"problems/NewProblem.cpp", "menus/frmMenu.h", "problems may not include menus"},
      {"dispatch/RunAction.cpp", "shell/frame/ExerciseForm.h", "dispatch may not include shell/frame"},
      {"dispatch/RunAction.cpp", "exercises/arithmetic/frmNgang.h", "dispatch may not include exercises/arithmetic"},
      {"shell/frame/ExerciseForm.cpp", "dispatch/ScreenRegistry.h", nullptr},
      {"shell/frame/ExerciseForm.cpp", "exercises/Screens.h", "shell/frame may not include exercises"},
      {"shell/frame/ExerciseForm.cpp", "shell/services/Layout.h", nullptr},
      {"shell/frame/ExerciseForm.cpp", "shell/lessons/ActionList.h", "shell/frame may not include shell/lessons"},
      {"shell/frame/ExerciseForm.cpp", "shell/frmStart.h", "shell/frame may not include shell"},
      {"shell/lessons/frmBaiGiang.cpp", "shell/frame/ExerciseForm.h", "shell/lessons may not include shell/frame"},
      {"shell/services/Layout.cpp", "shell/frame/Feedback.h", "shell/services may not include shell/frame"},
      {"shell/frmStart.cpp", "shell/lessons/frmMainBaiGiang.h", nullptr},
      {"worksheets/AnswerGrid.cpp", "shell/lessons/LessonFile.h", "worksheets may not include shell/lessons"},
      {"shell/services/Settings.cpp", "app/BindProgram.h", "shell/services may not include app"},
      {"exercises/fractions/frmPS.cpp", "exercises/arithmetic/Division.h",
       "exercises/fractions may not include exercises/arithmetic"},
      {"exercises/fractions/frmPS.cpp", "exercises/fractions/Logic.h", nullptr},
      {"exercises/fractions/frmPS.cpp", "worksheets/AnswerGrid.h", nullptr},
      {"exercises/fractions/frmPS.cpp", "exercises/Screens.h", "exercises/fractions may not include exercises"},
      {"exercises/Screens.h", "exercises/fractions/FractionScreens.h", nullptr},
      {"worksheets/AnswerGrid.cpp", "shell/frame/ExerciseForm.h", nullptr},
      {"worksheets/AnswerGrid.cpp", "exercises/arithmetic/frmNgang.h", "worksheets may not include exercises/arithmetic"},
      {"menus/frmMenu.cpp", "dispatch/RunAction.h", nullptr},
      {"menus/frmMenu.cpp", "exercises/arithmetic/frmNgang.h", "menus may not include exercises/arithmetic"},
      {"keyhook/engine/Engine.cpp", "platform/text/Tcvn3.h", "keyhook/engine may not include platform/text"},
      {"keyhook/engine/Engine.cpp", "keyhook/Sowentra.h", nullptr},
      {"app/BindProgram.cpp", "exercises/Screens.h", nullptr},
      {"tools/make.cpp", "app/BindProgram.h", "tools may not include app"},
      {"tests/problems/gen_test.cpp", "shell/AppState.h", "tests/problems may not include shell"},
      {"tests/problems/gen_test.cpp", "platform/testing/Gtest.h", nullptr},
      {"tests/shell/player_test.cpp", "app/BindProgram.h", nullptr},
      {"newthing/Thing.cpp", "state/AppState.h", "the folder of newthing/Thing.cpp has no place among the layers"},
  };
  const fs::path base = fs::path(ARDELUNE_TEST_TMP) / "layers";
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " <- " + c.include);
    const fs::path root = base / std::to_string(n++);
    fs::remove_all(root);
    fs::create_directories((root / c.file).parent_path());
    std::ofstream(root / c.file) << "// a file\n\n#include \"" << c.include << "\"\n";
    const std::vector<std::string> faults = CheckIncludes(root);
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << faults.front();
      continue;
    }
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].starts_with(std::string(c.file) + ":3: #include \"" + c.include + "\": ")) << faults[0];
    EXPECT_TRUE(faults[0].ends_with(c.fault)) << faults[0];
  }
  fs::remove_all(base);
}

// An include written relative to its own file is judged by where it lands.
TEST(IncludeDirection, RelativeIncludesAreJudgedByWhereTheyLand) {
  const fs::path root = fs::path(ARDELUNE_TEST_TMP) / "layers-relative";
  fs::remove_all(root);
  fs::create_directories(root / "problems/gen");
  fs::create_directories(root / "shell");
  std::ofstream(root / "shell/Form1.h") << "#pragma once\n";
  std::ofstream(root / "problems/gen/Local.h") << "#pragma once\n";
  std::ofstream(root / "problems/gen/Grade1.cpp") << "#include \"Local.h\"\n#include \"../../shell/Form1.h\"\n";
  const std::vector<std::string> faults = CheckIncludes(root);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "problems/gen/Grade1.cpp:2: #include \"../../shell/Form1.h\": problems may not include shell");
  fs::remove_all(root);
}

}  // namespace
}  // namespace ard
