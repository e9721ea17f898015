// libSowentra.so: maps the shared settings block when loaded and unmaps it when unloaded;
// the exports forward to this process's hook state.
#include "keyhook/Sowentra.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "keyhook/SettingsBlock.h"
#include "keyhook/engine/KeyHookProcess.h"

namespace {

using ard::keyhook::HookSettings;
using ard::keyhook::KeyHookProcess;

constexpr off_t kMapSize = sizeof(HookSettings);

// Two bytes of the object are used as locks (open-file-description locks, which the kernel
// drops when the process ends, however it ends):
// - kInitLock, held while a process maps its view, so that two loads never mix;
// - kPresenceLock, read-locked by every process that has the block mapped. A load that can
//   write-lock it is alone: whatever the object holds was left by processes that are gone
//   (perhaps mid-write, or cut short before it had its size), so it starts afresh, as a new
//   block would.
constexpr off_t kInitLock = 0;
constexpr off_t kPresenceLock = 1;

constinit KeyHookProcess g_process;
int g_mapFd = -1;
HookSettings* g_view = nullptr;

enum class LockResult { Taken, Busy, Failed };

LockResult Lock(int fd, short type, off_t start, bool wait) {
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = start;
    request.l_len = 1;
    for (;;) {
        if (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &request) == 0) return LockResult::Taken;
        if (errno == EINTR) continue;
        return (errno == EAGAIN || errno == EACCES) ? LockResult::Busy : LockResult::Failed;
    }
}

__attribute__((constructor)) void MapSettings() {
    const int fd = shm_open(ard::keyhook::SettingsBlockName().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (Lock(fd, F_WRLCK, kInitLock, true) != LockResult::Taken) {
        close(fd);
        return;
    }
    const LockResult alone = Lock(fd, F_WRLCK, kPresenceLock, false);
    const bool existing = alone == LockResult::Busy;
    bool ok = alone != LockResult::Failed;
    if (ok && !existing) {
        // Truncating first zero-fills every byte, like a newly created block.
        ok = ftruncate(fd, 0) == 0 && ftruncate(fd, kMapSize) == 0;
    } else if (ok) {
        struct stat st {};
        ok = fstat(fd, &st) == 0 && st.st_size == kMapSize;
    }
    void* view = ok ? mmap(nullptr, kMapSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    // Turns the probe's write lock into this process's read lock in one step.
    ok = view != MAP_FAILED && Lock(fd, F_RDLCK, kPresenceLock, false) == LockResult::Taken;
    struct flock unlock {};
    unlock.l_type = F_UNLCK;
    unlock.l_whence = SEEK_SET;
    unlock.l_start = kInitLock;
    unlock.l_len = 1;
    fcntl(fd, F_OFD_SETLK, &unlock);
    if (!ok) {
        // Not mapped: InitKeyHook returns NULL and the hooks let everything through.
        if (view != MAP_FAILED) munmap(view, kMapSize);
        close(fd);
        return;
    }
    g_mapFd = fd;
    g_view = static_cast<HookSettings*>(view);
    g_process.Attach(g_view, existing);
}

__attribute__((destructor)) void UnmapSettings() {
    g_process.Detach();
    if (g_view != nullptr) munmap(g_view, kMapSize);
    g_view = nullptr;
    if (g_mapFd >= 0) close(g_mapFd);  // drops this process's presence lock
    g_mapFd = -1;
}

}  // namespace

void RegisterHookHost(const SowentraHost* host) { g_process.RegisterHost(host); }

intptr_t MyKeyHook(int32_t code, uintptr_t wParam, intptr_t lParam) { return g_process.MyKeyHook(code, wParam, lParam); }

intptr_t MyMouseHook(int32_t code, uintptr_t wParam, intptr_t lParam) {
    return g_process.MyMouseHook(code, wParam, lParam);
}

void* InitKeyHook(uint32_t keyboardHook, uint32_t mouseHook) { return g_process.InitKeyHook(keyboardHook, mouseHook); }

void ChangeTypeMode(int32_t method) { g_process.ChangeTypeMode(method); }
