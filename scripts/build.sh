#!/usr/bin/env bash
# Configures (once) and builds into build/ (or the folder in ARDELUNE_BUILD_DIR).
#   build.sh run   the program only, with what running it needs (the default);
#   build.sh test  everything: the program, the tests, the fuzz target and the benchmarks.
# Extra CMake options (-DARDELUNE_SANITIZE=ON, ...) may be given in ARDELUNE_CMAKE_ARGS;
# ARDELUNE_JOBS sets the compile jobs (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
purpose="${1:-run}"
dir="${ARDELUNE_BUILD_DIR:-build}"
bash scripts/deps.sh "$purpose"
if [ ! -f "$dir/build.ninja" ]; then
  tests=OFF
  [ "$purpose" = test ] && tests=ON
  # shellcheck disable=SC2086
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARDELUNE_TESTS=$tests -DARDELUNE_BENCH=$tests \
    ${ARDELUNE_CMAKE_ARGS:-}
elif [ "$purpose" = test ] && ! grep -q '^ARDELUNE_TESTS:BOOL=ON' "$dir/CMakeCache.txt"; then
  # A folder configured by run.sh gains the tests.
  # shellcheck disable=SC2086
  cmake -S . -B "$dir" -DARDELUNE_TESTS=ON -DARDELUNE_BENCH=ON ${ARDELUNE_CMAKE_ARGS:-}
elif [ -n "${ARDELUNE_CMAKE_ARGS:-}" ]; then
  # shellcheck disable=SC2086
  cmake -S . -B "$dir" ${ARDELUNE_CMAKE_ARGS}
fi
if [ "$purpose" = test ]; then
  cmake --build "$dir" -j "${ARDELUNE_JOBS:-$(nproc)}"
else
  cmake --build "$dir" -j "${ARDELUNE_JOBS:-$(nproc)}" --target ardelune
fi
