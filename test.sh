#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit tests, scene checks, scenarios).
# SANITIZE=1 builds into build-asan with address and undefined-behaviour sanitizers instead.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
if [ "${SANITIZE:-0}" = 1 ]; then
  export BUILD_DIR=build-asan CMAKE_ARGS="-DWOOLROAD_SANITIZE=ON" BUILD_TYPE=Debug
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
fi
build_dir=${BUILD_DIR:-build}
scripts/build.sh
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
