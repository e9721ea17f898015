#pragma once
// Watches a reader that is given a named pipe nobody writes: should the reader still wait on it
// after a second, the pipe is opened for writing once to set the reader free (so the test fails
// instead of hanging), and HadToFree tells.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace ard::filestest {

class FifoWatchdog {
 public:
  explicit FifoWatchdog(std::filesystem::path fifo) : fifo_(std::move(fifo)), thread_([this] { Watch(); }) {}
  ~FifoWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  FifoWatchdog(const FifoWatchdog&) = delete;
  FifoWatchdog& operator=(const FifoWatchdog&) = delete;

  bool HadToFree() const { return freed_; }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      if (wake_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) return;
      // Opening the writing end never waits with O_NONBLOCK; it fails while nobody reads.
      const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        freed_ = true;
        ::close(fd);
      }
    }
  }

  std::filesystem::path fifo_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::atomic<bool> freed_{false};
  std::thread thread_;
};

}  // namespace ard::filestest
