#!/usr/bin/env bash
# Builds and runs every test, once plainly and once with AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short fuzzing run of the project file reader and the
# page drawing (fuzz/run.sh). After each test run it tells how many test rows were skipped
# and why (most of the writer's rows act as other users or mount a share, which needs root).
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
tests/uebersprungen.sh build
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORVENDA_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
tests/uebersprungen.sh build-asan
fuzz/run.sh
