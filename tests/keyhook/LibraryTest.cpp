// The built libSowentra.so: its exports and the shared settings block between processes.
// Every load happens in a child process (this test program never loads the library itself),
// so that each child is a process of its own towards the block.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "KeyhookTestSupport.h"
#include "keyhook/SettingsBlock.h"

using namespace keyhook_test;

namespace {

constexpr char kLibraryPath[] = ARDELUNE_APP_DIR "/libSowentra.so";

struct Library {
    void* handle = nullptr;
    decltype(&RegisterHookHost) registerHost = nullptr;
    decltype(&MyKeyHook) keyHook = nullptr;
    decltype(&MyMouseHook) mouseHook = nullptr;
    decltype(&InitKeyHook) initKeyHook = nullptr;
    decltype(&ChangeTypeMode) changeTypeMode = nullptr;

    // Empty when the library and its five exports are there.
    std::string Open() {
        handle = dlopen(kLibraryPath, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) return std::string("dlopen: ") + dlerror();
        registerHost = reinterpret_cast<decltype(registerHost)>(dlsym(handle, "RegisterHookHost"));
        keyHook = reinterpret_cast<decltype(keyHook)>(dlsym(handle, "MyKeyHook"));
        mouseHook = reinterpret_cast<decltype(mouseHook)>(dlsym(handle, "MyMouseHook"));
        initKeyHook = reinterpret_cast<decltype(initKeyHook)>(dlsym(handle, "InitKeyHook"));
        changeTypeMode = reinterpret_cast<decltype(changeTypeMode)>(dlsym(handle, "ChangeTypeMode"));
        if (!registerHost || !keyHook || !mouseHook || !initKeyHook || !changeTypeMode) return "an export is missing";
        return {};
    }
};

// Runs body in a child process and gives its report back ("" when every check held).
class Child {
public:
    explicit Child(std::function<std::string()> body) {
        int fds[2];
        if (pipe(fds) != 0) std::abort();
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            std::string report = body();
            if (write(fds[1], report.data(), report.size()) < 0) _exit(2);
            _exit(0);  // no unload unless the body unloaded: a crash leaves the block as it is
        }
        close(fds[1]);
        fd_ = fds[0];
    }

    std::string Report() {
        std::string out;
        char buf[256];
        ssize_t n;
        while ((n = read(fd_, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
        close(fd_);
        int status = 0;
        waitpid(pid_, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += " [the child died]";
        return out;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
};

// A one-way signal between processes: Wait returns once Signal ran (or the writer is gone).
class Signal {
public:
    Signal() {
        if (pipe(fds_) != 0) std::abort();
    }
    ~Signal() {
        close(fds_[0]);
        close(fds_[1]);
    }
    void Raise() { (void)!write(fds_[1], "x", 1); }
    void Wait() {
        char c;
        (void)!read(fds_[0], &c, 1);
    }

private:
    int fds_[2];
};

struct Checks {
    std::string failures;
    void operator()(bool ok, const std::string& what) {
        if (!ok) failures += what + "; ";
    }
};

std::u16string TypeThrough(Library& lib, std::string_view keys) {
    FakeHost host(lib.keyHook);
    lib.registerHost(host.Host());
    host.Type(keys);
    lib.registerHost(nullptr);
    return host.box;
}

template <typename T>
T At(const void* block, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(block) + offset, sizeof value);
    return value;
}

// The block as another process sees it, or an empty string when it is not there.
std::string ReadBlock() {
    const int fd = shm_open(ard::keyhook::SettingsBlockName().c_str(), O_RDONLY, 0);
    if (fd < 0) return {};
    struct stat st {};
    std::string bytes;
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        if (pread(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) bytes.clear();
    }
    close(fd);
    return bytes;
}

TEST(SowentraLibrary, ExportsAndSharedBlockAcrossProcesses) {
    // The test support gave this process a block name of its own, which no other process uses;
    // only an earlier run of this test in the same process may have left the block.
    shm_unlink(ard::keyhook::SettingsBlockName().c_str());

    // The exports, the layout of the block and typing through the host callbacks.
    EXPECT_EQ(Child([] {
                  Library lib;
                  if (std::string e = lib.Open(); !e.empty()) return e;
                  Checks check;
                  const void* block = lib.initKeyHook(0x1234, 0x5678);
                  if (block == nullptr) return std::string("InitKeyHook returned NULL");
                  check(At<uint32_t>(block, 0) == 1, "Active");
                  check(At<uint32_t>(block, 4) == 1, "TypingOn");
                  check(At<uint16_t>(block, 8) == 0, "Charset");
                  check(At<uint32_t>(block, 12) == 0, "InputMethod");
                  check(At<uint32_t>(block, 16) == 0 && At<uint32_t>(block, 20) == 0, "LateMarks, StrictTones");
                  check(At<uint32_t>(block, 24) == 1, "ModernTonePlacement");
                  check(At<uint32_t>(block, 28) == 0x1234 && At<uint32_t>(block, 32) == 0x5678, "hook handles");
                  check(At<uint32_t>(block, 36) == 1, "Reserved");
                  check(At<uint8_t>(block, 40 + 1024) == 0xB8, "Vowels starts with the TCVN3 á");
                  check(At<uint32_t>(block, 2180) == 0, "FoldCase");
                  const std::string shared = ReadBlock();
                  check(shared.size() == 2184, "the named block is 2,184 bytes");
                  check(shared.compare(0, 40, static_cast<const char*>(block), 40) == 0, "the named block is the one returned");
                  check(TypeThrough(lib, "tieengs") == Tcvn3("tiếng"), "typing through the hook");
                  dlclose(lib.handle);
                  return check.failures;
              }).Report(),
              "");

    // A second process finds the settings of the first and types with them at once.
    {
        Signal ready, release;
        Child first([&] {
            Library lib;
            const std::string error = lib.Open();
            if (error.empty()) {
                lib.initKeyHook(1, 2);
                lib.changeTypeMode(1);  // VNI
            }
            ready.Raise();
            release.Wait();
            if (error.empty()) dlclose(lib.handle);
            return error;
        });
        ready.Wait();
        EXPECT_EQ(Child([] {
                      Library lib;
                      if (std::string e = lib.Open(); !e.empty()) return e;
                      Checks check;
                      check(TypeThrough(lib, "a1") == Tcvn3("á"), "VNI from the first process's settings");
                      dlclose(lib.handle);
                      return check.failures;
                  }).Report(),
                  "");
        release.Raise();
        EXPECT_EQ(first.Report(), "");
    }

    // A process that dies with typing off leaves its block behind; the next process starts
    // afresh: inactive until InitKeyHook, then typing.
    EXPECT_EQ(Child([] {
                  Library lib;
                  if (std::string e = lib.Open(); !e.empty()) return e;
                  lib.initKeyHook(1, 2);
                  lib.changeTypeMode(-1);
                  return std::string();  // _exit: never unloaded
              }).Report(),
              "");
    const std::string left = ReadBlock();
    ASSERT_EQ(left.size(), 2184u);
    EXPECT_EQ(At<uint32_t>(left.data(), 0), 1u) << "the dead process's block is still there";
    EXPECT_EQ(Child([] {
                  Library lib;
                  if (std::string e = lib.Open(); !e.empty()) return e;
                  Checks check;
                  const std::string block = ReadBlock();
                  check(block.size() == 2184 && block.find_first_not_of('\0') == std::string::npos,
                        "the stale block is cleared on load");
                  check(TypeThrough(lib, "as") == u"as", "inactive before InitKeyHook");
                  check(lib.initKeyHook(1, 2) != nullptr, "InitKeyHook");
                  check(TypeThrough(lib, "as") == Tcvn3("á"), "typing after InitKeyHook");
                  dlclose(lib.handle);
                  return check.failures;
              }).Report(),
              "");

    // A block cut short (a process that died before it had its size, or a foreign one).
    for (off_t size : {off_t{0}, off_t{100}}) {
        SCOPED_TRACE(size);
        const int fd = shm_open(ard::keyhook::SettingsBlockName().c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, size), 0);
        close(fd);
        EXPECT_EQ(Child([] {
                      Library lib;
                      if (std::string e = lib.Open(); !e.empty()) return e;
                      Checks check;
                      check(lib.initKeyHook(1, 2) != nullptr, "InitKeyHook");
                      check(TypeThrough(lib, "as") == Tcvn3("á"), "typing");
                      dlclose(lib.handle);
                      return check.failures;
                  }).Report(),
                  "");
        EXPECT_EQ(ReadBlock().size(), 2184u);
    }
}

// Each user has his own block, named after his user number, and a name chosen in the
// environment is another block: two copies of the program with different blocks, running at the
// same time, each type with their own settings.
TEST(SowentraLibrary, BlocksOfTwoNamesSideBySide) {
    using ard::keyhook::SettingsBlockName;
    EXPECT_EQ(SettingsBlockName("KestrovaHookDllFileMap", 1000), "/KestrovaHookDllFileMap.1000");
    EXPECT_EQ(SettingsBlockName("KestrovaHookDllFileMap", 1001), "/KestrovaHookDllFileMap.1001");
    EXPECT_EQ(SettingsBlockName("a/b", 7), "/a_b.7");
    EXPECT_EQ(SettingsBlockName(), SettingsBlockName(std::getenv(ard::keyhook::kSettingsBlockVariable), getuid()));

    const std::string base = std::getenv(ard::keyhook::kSettingsBlockVariable);
    const std::string names[] = {base + ".first", base + ".second"};
    // Both copies load and set their method, then both type, then both unload: each types
    // while the other has its block loaded with the other method.
    Signal ready, go, typed, release;
    auto copy = [&](const std::string& name, int32_t method, const std::string& keys, const char* expected) {
        return [&, name, method, keys, expected] {
            setenv(ard::keyhook::kSettingsBlockVariable, name.c_str(), 1);
            Library lib;
            std::string error = lib.Open();
            if (error.empty() && lib.initKeyHook(1, 2) == nullptr) error = "InitKeyHook returned NULL";
            if (error.empty()) lib.changeTypeMode(method);
            ready.Raise();
            go.Wait();
            Checks check;
            check(error.empty(), error);
            if (error.empty()) {
                check(TypeThrough(lib, keys) == Tcvn3(expected), "typing " + keys + " with block " + name);
                check(ReadBlock().size() == 2184, "the block is named " + SettingsBlockName());
            }
            typed.Raise();
            release.Wait();
            if (error.empty()) dlclose(lib.handle);
            return check.failures;
        };
    };
    Child telex(copy(names[0], 0, "as", "á"));
    Child vni(copy(names[1], 1, "a1as", "áas"));
    ready.Wait();
    ready.Wait();
    for (const std::string& name : names) {
        const int fd = shm_open(SettingsBlockName(name, getuid()).c_str(), O_RDONLY, 0);
        EXPECT_GE(fd, 0) << "block " << name;
        if (fd >= 0) close(fd);
    }
    go.Raise();
    go.Raise();
    typed.Wait();
    typed.Wait();
    release.Raise();
    release.Raise();
    EXPECT_EQ(telex.Report(), "");
    EXPECT_EQ(vni.Report(), "");
    for (const std::string& name : names) shm_unlink(SettingsBlockName(name, getuid()).c_str());
}

}  // namespace
