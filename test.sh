#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit tests, scene checks, scenarios).
# SANITIZE=1 builds into build-asan with address and undefined-behaviour sanitizers instead.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
if [ "${SANITIZE:-0}" = 1 ]; then
  export BUILD_DIR=build-asan CMAKE_ARGS="-DWOOLROAD_SANITIZE=ON" BUILD_TYPE=Debug
  # Mesa's EGL, which SDL's offscreen video loads and unloads again, leaks at every start; once
  # unloaded, its frames cannot be told apart from ours, so leak checking stays off here.
  export ASAN_OPTIONS="detect_leaks=0"
fi
build_dir=${BUILD_DIR:-build}
scripts/build.sh
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
