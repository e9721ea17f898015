#!/usr/bin/env bash
# Builds everything and runs every test, headless. The long fuzz run (label "long") is left out;
# run it with: ctest --test-dir build -L long
# ARDELUNE_BUILD_DIR picks another build folder (the sanitizer build: see the README);
# ARDELUNE_JOBS sets the compile jobs and the tests run side by side (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh test
dir="${ARDELUNE_BUILD_DIR:-build}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$dir" --output-on-failure -j "${ARDELUNE_JOBS:-$(nproc)}" --timeout 300 -LE long --no-tests=error
