#!/usr/bin/env bash
# Tells how many test rows the last run in a build folder skipped, and why: the rows the
# QtTest programs reported as skipped (build/testprotokolle/*.tap), counted by reason.
#   tests/uebersprungen.sh <build-folder>
set -euo pipefail
protokolle="$1/testprotokolle"
shopt -s nullglob
dateien=("$protokolle"/*.tap)
if [ ${#dateien[@]} -eq 0 ]; then
  echo "No test reports in $protokolle."
  exit 0
fi
gruende=$(grep -h '^ok .* # SKIP' "${dateien[@]}" | sed 's/^.* # SKIP *//' || true)
if [ -z "$gruende" ]; then
  echo "Skipped test rows in $1: none."
  exit 0
fi
echo "Skipped test rows in $1: $(printf '%s\n' "$gruende" | wc -l), by reason:"
printf '%s\n' "$gruende" | sort | uniq -c | sort -rn
