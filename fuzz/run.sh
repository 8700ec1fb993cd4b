#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs both side by side over the seed corpus (tests/fixtures, fuzz/korpus).
#
#   fuzz/run.sh                  the short, repeatable run of ./test.sh: fixed seeds and a
#                                fixed number of inputs per target, new inputs thrown away
#   FUZZ_SECONDS=3600 fuzz/run.sh   a longer session: an hour per target, a random seed,
#                                inputs up to 64 KB; the inputs it finds stay in
#                                build-fuzz/corpus-<target> and seed the next session
#   FUZZ_SECONDS=180 FUZZ_ZIEL=zeichnen fuzz/run.sh   one target only (projektdatei or
#                                zeichnen), for instance to time it on a quiet machine
#
# A finding stops its target, is saved as build-fuzz/finding-<target>-* and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${FUZZ_ZIEL:-}" in
  "" | projektdatei | zeichnen) ;;
  *) echo "fuzz/run.sh: no target \"$FUZZ_ZIEL\" (projektdatei or zeichnen)" >&2; exit 2 ;;
esac
if [ -n "${FUZZ_ZIEL:-}" ] && [ -z "${FUZZ_SECONDS:-}" ]; then
  echo "fuzz/run.sh: FUZZ_ZIEL picks a target of a longer session; set FUZZ_SECONDS too" >&2
  exit 2
fi

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVENDA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
# Without a session's runtime folder Qt makes one in /tmp; the drawing target gets one in
# build-fuzz instead, so a run leaves /tmp as it found it.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -p -m 700 build-fuzz/laufzeit
  export XDG_RUNTIME_DIR=$PWD/build-fuzz/laufzeit
fi
# Hash tables in the same order on every run, so a run with a fixed seed repeats itself.
export QT_HASH_SEED=0
# A finding (leaks too) halts at once.
export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# run name, target, inputs and seed of the short run. The drawing target's inputs are
# drawn by two runs of their own seeds side by side: the project file target is done in
# seconds, and its processor would stand idle. A longer session runs each target once.
if [ -n "${FUZZ_SECONDS:-}" ]; then
  ziele=()
  for z in projektdatei zeichnen; do
    if [ -z "${FUZZ_ZIEL:-}" ] || [ "$FUZZ_ZIEL" = "$z" ]; then ziele+=("$z $z"); fi
  done
else
  ziele=("projektdatei projektdatei 12000 20261216" "zeichnen zeichnen 10000 20261216"
    "zeichnen-2 zeichnen 10000 20261217")
fi

lauf() {
  local name=$1 ziel=$2 anzahl=${3:-} saat=${4:-} korpus=build-fuzz/corpus-$1 optionen
  if [ -n "${FUZZ_SECONDS:-}" ]; then
    # Inputs may grow to the limit at once: with libFuzzer's gradual limit they never
    # grow past the largest seed, as something new turns up every few hundred inputs.
    optionen=(-max_total_time="$FUZZ_SECONDS" -seed=0 -len_control=0)
  else
    # The same inputs on every run: a fresh corpus, a fixed seed and count, and no
    # rereading of the corpus folder (libFuzzer does that every second, so where in the
    # run it happens depends on the machine's speed).
    rm -rf "$korpus"
    optionen=(-runs="$anzahl" -seed="$saat" -reload=0)
  fi
  mkdir -p "$korpus"
  # Inputs up to 64 KB. The short run keeps the gradual limit and no input of it comes
  # near 64 KB: it draws the same inputs as with any other limit.
  "${fest[@]}" "build-fuzz/fuzz_$ziel" "${optionen[@]}" -max_len=65536 -timeout=30 \
    -dict=fuzz/gpf.dict -print_final_stats=1 \
    -artifact_prefix="build-fuzz/finding-$name-" \
    "$korpus" tests/fixtures fuzz/korpus >"build-fuzz/fuzz-$name.log" 2>&1
}

# Without address randomisation the mutations that follow compared values repeat too.
fest=()
if setarch "$(uname -m)" -R true 2>/dev/null; then fest=(setarch "$(uname -m)" -R); fi

pids=()
for z in "${ziele[@]}"; do
  # shellcheck disable=SC2086
  lauf $z &
  pids+=($!)
done
fehler=0
for i in "${!pids[@]}"; do
  read -r name _ <<<"${ziele[$i]}"
  if wait "${pids[$i]}"; then
    grep -E '^(Done|stat::number_of_executed_units)' "build-fuzz/fuzz-$name.log" \
      | sed "s/^/fuzz_$name: /" || true
  else
    fehler=1
    echo "fuzz_$name found a fault (build-fuzz/fuzz-$name.log):" >&2
    tail -n 60 "build-fuzz/fuzz-$name.log" >&2
  fi
done
exit "$fehler"
