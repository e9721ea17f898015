#!/usr/bin/env bash
# Builds the program and starts it from its own folder (build/Ardelune). Installs only what
# building and running the program needs, not the test packages.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh run
exec build/Ardelune/ardelune "$@"
