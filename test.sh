#!/usr/bin/env bash
# Builds and runs every test, once plainly and once with AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short fuzzing run of the project file reader and the
# page drawing (fuzz/run.sh). After each test run, passed or failed, it tells which test
# programs and rows were skipped and why (most of the writer's rows act as other users or
# mount a share, which needs root); a failed run then ends the script with ctest's status.
set -euo pipefail
cd "$(dirname "$0")"
# What a run as root left in the build folders stops a run as anyone else: say so first.
tests/fremde_reste.sh build
tests/fremde_reste.sh build-asan
./setup.sh
export QT_QPA_PLATFORM=offscreen

# Runs the tests of build folder $1, with the command words before ctest that follow
# (env settings), and tells what they skipped.
testlauf() {
  local bau="$1"
  shift
  local beginn status=0
  beginn=$(date +%s)
  "$@" ctest --test-dir "$bau" --output-on-failure -j"$(nproc)" || status=$?
  echo
  tests/uebersprungen.sh "$bau" "$beginn" || true
  if [ "$status" -ne 0 ]; then
    local fehlgeschlagen="$bau/Testing/Temporary/LastTestsFailed.log"
    echo
    if [ -f "$fehlgeschlagen" ] && [ "$(stat -c %Y "$fehlgeschlagen")" -ge "$beginn" ]; then
      local n
      n=$(wc -l <"$fehlgeschlagen")
      echo "Failed in $bau (ctest status $status):"
      sed -n '1,10s/^[0-9]*:/  /p' "$fehlgeschlagen"
      if [ "$n" -gt 10 ]; then
        echo "  and $((n - 10)) more"
      fi
    else
      echo "Failed in $bau (ctest status $status): see ctest's output above."
    fi
    exit "$status"
  fi
}

testlauf build
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORVENDA_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
testlauf build-asan env ASAN_OPTIONS=detect_leaks=0
fuzz/run.sh
