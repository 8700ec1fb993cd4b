#!/usr/bin/env bash
# Fails, saying why and how to mend it, where a build folder holds what a run of the tests
# as another user (root, with sudo) left there and this user may not remove: the tests'
# folders (testtmp/, testprotokolle/), which stop the next run in testtmp_anlegen, and
# ctest's log folder (Testing/), which stops ctest before any test runs.
#   tests/fremde_reste.sh <build-folder>
set -euo pipefail
bau="$1"
ich=$(id -u)
if [ "$ich" = 0 ]; then
  exit 0
fi
fremd=$( {
  find "$bau/testtmp" "$bau/testprotokolle" ! -uid "$ich" -printf '  %u %p\n' 2>/dev/null || true
  find "$bau/Testing" -type d ! -uid "$ich" -printf '  %u %p\n' 2>/dev/null || true
} | head -n 5 || true)
if [ -n "$fremd" ]; then
  echo "The tests cannot run in $bau: a run of the tests as another user (as root, with sudo," \
       "say) left files there that $(id -un) may not remove, among them:" >&2
  printf '%s\n' "$fremd" >&2
  echo "Remove them, then run the tests again:" >&2
  echo "  sudo rm -rf $bau/testtmp $bau/testprotokolle $bau/Testing" >&2
  exit 1
fi
