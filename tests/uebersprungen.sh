#!/usr/bin/env bash
# Tells what the last test run in a build folder left out, and why:
#  - which QtTest programs it ran: each writes <build>/testprotokolle/<program>.tap, which
#    each run makes anew; <build>/testprogramme.txt names them all (a run of some tests
#    only, ctest -R, leaves the others out);
#  - which of them skipped every row (a skip in initTestCase), and why;
#  - how many rows the others skipped, counted by reason;
#  - for the rows that need root, the command that runs those programs as root.
#   tests/uebersprungen.sh <build-folder> [<since>]
# With since (seconds since 1970, as date +%s), the reports written before it are not
# counted: a run that stopped before its tests could start leaves those of an earlier one.
set -euo pipefail
bau="$1"
seit="${2:-0}"
protokolle="$bau/testprotokolle"
shopt -s nullglob
dateien=()
alte=0
for d in "$protokolle"/*.tap; do
  if [ "$(stat -c %Y "$d")" -ge "$seit" ]; then
    dateien+=("$d")
  else
    alte=$((alte + 1))
  fi
done
if [ "$alte" -gt 0 ]; then
  echo "Test reports in $protokolle of an earlier run, not counted: $alte"
fi
if [ ${#dateien[@]} -eq 0 ]; then
  echo "No test reports of the last run in $protokolle: no QtTest program of $bau ran."
  exit 0
fi

# Names, a line each, wrapped and indented.
liste() { tr '\n' ' ' | fmt -w 88 | sed 's/^/  /'; }

gelaufen=$(for d in "${dateien[@]}"; do basename "$d" .tap; done | sort)
n_gelaufen=$(printf '%s\n' "$gelaufen" | wc -l)
if [ -f "$bau/testprogramme.txt" ]; then
  alle=$(grep -v '^$' "$bau/testprogramme.txt" | sort)
  n_alle=$(printf '%s\n' "$alle" | wc -l)
  fehlen=$(comm -23 <(printf '%s\n' "$alle") <(printf '%s\n' "$gelaufen"))
  if [ -z "$fehlen" ]; then
    echo "The last test run in $bau ran all $n_alle QtTest programs."
  else
    n_fehlen=$(printf '%s\n' "$fehlen" | wc -l)
    if [ "$n_gelaufen" -le "$n_fehlen" ]; then
      echo "The last test run in $bau ran $n_gelaufen of the $n_alle QtTest programs" \
           "(what follows counts these only):"
      printf '%s\n' "$gelaufen" | liste
    else
      echo "The last test run in $bau left out $n_fehlen of the $n_alle QtTest programs" \
           "(what follows counts the others only):"
      printf '%s\n' "$fehlen" | liste
    fi
  fi
else
  echo "The last test run in $bau ran $n_gelaufen QtTest programs."
fi

# "<program><TAB><reason>" of each skip: a skip in initTestCase skips the whole program
# (its report has that one line), any other one a row.
uebersprungen() {
  awk -v ganz="$1" '
    / # SKIP/ && /^ok [0-9]+ - / {
      ist_ganz = ($0 ~ /^ok [0-9]+ - initTestCase\(\) # SKIP/)
      if (ist_ganz != ganz) next
      name = FILENAME; sub(/.*\//, "", name); sub(/\.tap$/, "", name)
      grund = $0; sub(/^.* # SKIP */, "", grund)
      print name "\t" grund
    }' "${dateien[@]}"
}
ganz=$(uebersprungen 1)
zeilen=$(uebersprungen 0)

if [ -n "$ganz" ]; then
  echo "Test programs in $bau skipped whole (a skip in initTestCase skips every row):" \
       "$(printf '%s\n' "$ganz" | wc -l)"
  printf '%s\n' "$ganz" | sed 's/\t/: /; s/^/  /'
fi
if [ -z "$zeilen" ]; then
  echo "Skipped test rows in $bau: none."
else
  echo "Skipped test rows in $bau: $(printf '%s\n' "$zeilen" | wc -l), by reason:"
  printf '%s\n' "$zeilen" | cut -f2 | sort | uniq -c | sort -rn
fi

# The programs that skipped rows, or every row, for want of root.
root=$(printf '%s\n' "$ganz" "$zeilen" | awk -F'\t' 'tolower($2) ~ /root/ { print $1 }' | sort -u)
if [ -n "$root" ]; then
  echo "The rows that need root run when the tests run as root (see \"Tests\" in README.md);" \
       "only the programs that skipped them:"
  echo "  sudo env QT_QPA_PLATFORM=offscreen ctest --test-dir $bau -R '^($(printf '%s\n' "$root" | paste -sd'|'))\$'"
  echo "and after it, before the next run as yourself:"
  echo "  sudo rm -rf $bau/testtmp $bau/testprotokolle $bau/Testing"
fi
