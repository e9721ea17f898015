// A plain driver for a fuzz target, for compilers without libFuzzer (g++). It takes the same
// command line as libFuzzer for what the project uses: corpus folders or files, -max_total_time=,
// -runs=, -max_len=, -seed=, -timeout=, -rss_limit_mb=, -malloc_limit_mb=, -artifact_prefix=
// (other -flags are ignored). Every corpus input runs once (cut to max_len, as libFuzzer does);
// then random mutations of them run until the time or the run count is used up. There is no
// coverage feedback, so it finds less than libFuzzer, but it runs under the same sanitizers, fails
// as libFuzzer does on an input that runs too long or takes too much memory, and keeps the input
// that failed. Given only files, it replays them and ends.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*)) __attribute__((weak));

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

// What the signal handler and the watchdog need: the input being run, where to keep it.
const Bytes* gCurrent = nullptr;
std::string gCrashPath;
std::string gTimeoutPath;
std::string gMemoryPath;
std::atomic<int64_t> gStartedMs{-1};
size_t gMallocLimit = 0;  // bytes; 0: none

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// Only async-signal-safe calls: this runs from a signal handler or a dying sanitizer.
void WriteArtifact(const std::string& path) {
  if (gCurrent == nullptr) return;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  size_t done = 0;
  while (done < gCurrent->size()) {
    const ssize_t n = ::write(fd, gCurrent->data() + done, gCurrent->size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  const char note[] = "\n==standalone fuzz driver: the failing input is kept in ";
  [[maybe_unused]] ssize_t w = ::write(2, note, sizeof note - 1);
  w = ::write(2, path.c_str(), path.size());
  w = ::write(2, "\n", 1);
}

void OnDeath() { WriteArtifact(gCrashPath); }

void OutOfMemory(const char* what) {
  WriteArtifact(gMemoryPath);
  const char note[] = "\n==standalone fuzz driver: out of memory: ";
  [[maybe_unused]] ssize_t w = ::write(2, note, sizeof note - 1);
  w = ::write(2, what, std::strlen(what));
  w = ::write(2, "\n", 1);
  std::_Exit(71);
}

// One allocation above the limit while an input runs (the sanitizer's allocator calls this).
void OnMalloc(const volatile void*, size_t size) {
  if (gMallocLimit != 0 && size > gMallocLimit && gStartedMs.load(std::memory_order_relaxed) >= 0)
    OutOfMemory("one allocation above -malloc_limit_mb");
}
void OnFree(const volatile void*) {}

// The resident size of the process in bytes, from /proc (0 when it cannot be read).
size_t ResidentBytes() {
  char buffer[128] = {};
  const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
  ::close(fd);
  if (n <= 0) return 0;
  unsigned long long total = 0, resident = 0;
  if (std::sscanf(buffer, "%llu %llu", &total, &resident) != 2) return 0;
  return static_cast<size_t>(resident) * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

void OnSignal(int sig) {
  WriteArtifact(gCrashPath);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void RunOne(const Bytes& input) {
  gCurrent = &input;
  // As libFuzzer does: a buffer of exactly the input's size, so that a read past its end is
  // caught, and never a null pointer (new[] of 0 bytes is not null).
  const std::unique_ptr<uint8_t[]> copy(new uint8_t[input.size()]);
  std::copy(input.begin(), input.end(), copy.get());
  gStartedMs.store(NowMs(), std::memory_order_relaxed);
  LLVMFuzzerTestOneInput(copy.get(), input.size());
  gStartedMs.store(-1, std::memory_order_relaxed);
}

// The file's first maxLen bytes.
Bytes ReadFile(const std::filesystem::path& p, size_t maxLen = ~size_t{0}) {
  std::ifstream in(p, std::ios::binary);
  Bytes out;
  for (std::istreambuf_iterator<char> it(in), end; it != end && out.size() < maxLen; ++it)
    out.push_back(static_cast<uint8_t>(*it));
  return out;
}

void Mutate(Bytes& b, const std::vector<Bytes>& corpus, size_t maxLen, std::mt19937_64& rng) {
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int s = 0; s < steps; ++s) {
    switch (rng() % 8) {
      case 0:  // flip a bit
        if (!b.empty()) b[pick(b.size())] ^= static_cast<uint8_t>(1u << (rng() % 8));
        break;
      case 1:  // a random byte
        if (!b.empty()) b[pick(b.size())] = static_cast<uint8_t>(rng());
        break;
      case 2: {  // a byte that often sits on a boundary
        static constexpr uint8_t kEdges[] = {0, 1, 0x7f, 0x80, 0xff, ' ', '0', '9', '\r', '\n'};
        if (!b.empty()) b[pick(b.size())] = kEdges[pick(sizeof kEdges)];
        break;
      }
      case 3:  // insert bytes
        if (b.size() < maxLen) {
          const size_t at = pick(b.size() + 1);
          b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), 1 + pick(8), static_cast<uint8_t>(rng()));
        }
        break;
      case 4:  // erase a run
        if (!b.empty()) {
          const size_t at = pick(b.size());
          const size_t n = std::min(b.size() - at, 1 + pick(16));
          b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        break;
      case 5:  // cut the end off
        if (!b.empty()) b.resize(pick(b.size()));
        break;
      case 6: {  // copy a run from another input
        const Bytes& other = corpus[pick(corpus.size())];
        if (!other.empty() && !b.empty()) {
          const size_t from = pick(other.size());
          const size_t to = pick(b.size());
          const size_t n = std::min({other.size() - from, b.size() - to, 1 + pick(64)});
          std::copy_n(other.begin() + static_cast<std::ptrdiff_t>(from), n, b.begin() + static_cast<std::ptrdiff_t>(to));
        }
        break;
      }
      default:  // repeat a run
        if (!b.empty() && b.size() < maxLen) {
          const size_t at = pick(b.size());
          const size_t n = std::min(b.size() - at, 1 + pick(32));
          const Bytes run(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
          b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
        }
        break;
    }
  }
  if (b.size() > maxLen) b.resize(maxLen);
}

}  // namespace

int main(int argc, char** argv) {
  long maxTotalTime = 0, runs = -1, timeout = 0, rssLimitMb = 2048, mallocLimitMb = -1;
  size_t maxLen = 4096;
  uint64_t seed = static_cast<uint64_t>(NowMs());
  std::string artifactPrefix = "./";
  std::vector<std::filesystem::path> dirs, files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* name) -> const char* {
      const size_t n = std::strlen(name);
      return a.compare(0, n, name) == 0 ? a.c_str() + n : nullptr;
    };
    if (const char* v = value("-max_total_time=")) maxTotalTime = std::atol(v);
    else if (const char* v2 = value("-runs=")) runs = std::atol(v2);
    else if (const char* v3 = value("-max_len=")) maxLen = static_cast<size_t>(std::atol(v3));
    else if (const char* v4 = value("-seed=")) seed = std::strtoull(v4, nullptr, 10);
    else if (const char* v5 = value("-timeout=")) timeout = std::atol(v5);
    else if (const char* v6 = value("-artifact_prefix=")) artifactPrefix = v6;
    else if (const char* v7 = value("-rss_limit_mb=")) rssLimitMb = std::atol(v7);
    else if (const char* v8 = value("-malloc_limit_mb=")) mallocLimitMb = std::atol(v8);
    else if (!a.empty() && a[0] == '-') continue;
    else if (std::filesystem::is_directory(a)) dirs.emplace_back(a);
    else files.emplace_back(a);
  }

  for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::signal(sig, OnSignal);
  if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(OnDeath);

  // As libFuzzer: the memory limits are in megabytes, 0 switches one off, and one allocation
  // may take what the whole process may unless -malloc_limit_mb says otherwise.
  if (mallocLimitMb < 0) mallocLimitMb = rssLimitMb;
  gMemoryPath = artifactPrefix + "oom";
  gMallocLimit = static_cast<size_t>(std::max(mallocLimitMb, 0L)) << 20;
  if (gMallocLimit != 0 && __sanitizer_install_malloc_and_free_hooks != nullptr)
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
  const size_t rssLimit = static_cast<size_t>(std::max(rssLimitMb, 0L)) << 20;
  if (timeout > 0 || rssLimit > 0) {
    gTimeoutPath = artifactPrefix + "timeout";
    std::thread([timeout, rssLimit] {
      for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const int64_t started = gStartedMs.load(std::memory_order_relaxed);
        if (timeout > 0 && started >= 0 && NowMs() - started > timeout * 1000) {
          WriteArtifact(gTimeoutPath);
          std::fprintf(stderr, "==standalone fuzz driver: an input ran longer than %ld s\n", timeout);
          std::_Exit(70);
        }
        if (rssLimit > 0 && started >= 0 && ResidentBytes() > rssLimit) OutOfMemory("the process is above -rss_limit_mb");
      }
    }).detach();
  }

  std::vector<Bytes> corpus;
  for (const auto& f : files) corpus.push_back(ReadFile(f));
  if (dirs.empty() && !files.empty()) {
    gCrashPath = artifactPrefix + "crash-replay";
    for (const auto& input : corpus) RunOne(input);
    std::printf("Executed %zu inputs\n", corpus.size());
    return 0;
  }
  for (const auto& d : dirs)
    for (const auto& e : std::filesystem::recursive_directory_iterator(d))
      if (e.is_regular_file()) corpus.push_back(ReadFile(e.path(), maxLen));
  corpus.emplace_back();  // the empty input is always worth a try

  std::printf("Standalone fuzz driver: seed %llu, %zu corpus inputs\n", static_cast<unsigned long long>(seed),
              corpus.size());
  std::fflush(stdout);
  const auto start = Clock::now();
  long done = 0;
  gCrashPath = artifactPrefix + "crash";
  for (const auto& input : corpus) {
    RunOne(input);
    ++done;
  }
  std::mt19937_64 rng(seed);
  Bytes input;
  auto timeLeft = [&] {
    return maxTotalTime <= 0 || Clock::now() - start < std::chrono::seconds(maxTotalTime);
  };
  while ((runs < 0 ? maxTotalTime > 0 : done < runs) && timeLeft()) {
    input = corpus[static_cast<size_t>(rng() % corpus.size())];
    Mutate(input, corpus, maxLen, rng);
    RunOne(input);
    ++done;
  }
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
  std::printf("Done %ld runs in %lld second(s)\n", done, static_cast<long long>(seconds));
  return 0;
}
