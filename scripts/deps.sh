#!/usr/bin/env bash
# Installs the Debian packages that are missing, for one purpose:
#   deps.sh run   what building and running the program needs (the default);
#   deps.sh test  that, and what the tests and benchmarks need besides.
# No package names a compiler version: the fuzz target is built by the same g++ as the rest.
set -euo pipefail
purpose="${1:-run}"
BUILD=(
  cmake ninja-build g++ lld pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev nettle-dev
  espeak-ng lame
)
# The fonts the text is drawn with, the help's viewer, the lesson type's registration, the MP3
# decoder the clips are played through (opened at the first MP3 clip).
RUN=(fonts-dejavu-core xdg-utils shared-mime-info libmpg123-0)
# GoogleTest, Google Benchmark, for the real-window play test an X server, X input and screenshots,
# and for the benchmark of the real program X input from its own code.
TEST=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-apps libxtst-dev)
case "$purpose" in
  run) PACKAGES=("${BUILD[@]}" "${RUN[@]}") ;;
  test) PACKAGES=("${BUILD[@]}" "${RUN[@]}" "${TEST[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
