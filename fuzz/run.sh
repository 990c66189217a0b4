#!/usr/bin/env bash
# Builds every fuzz target with clang++ and runs each for SECONDS, at most
# eight at a time (fewer on a smaller machine), each from a copy of its seed
# corpus in fuzz/corpus/<target>/. Prints the executions per target and
# fails when any target finds something: a crash, a sanitizer report, a
# broken rule, a leak, a time-out or too much memory. Findings are kept in
# <build>/fuzz-work/<target>/ as crash-*, leak-*, timeout-* or oom-* files.
#
#   fuzz/run.sh SECONDS        (BUILD_DIR defaults to build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=${1:?usage: fuzz/run.sh SECONDS}
build=${BUILD_DIR:-build-fuzz}
arbeit="$build/fuzz-work"

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOBA_BUILD_FUZZ=ON \
  -DVOBA_BUILD_TESTS=OFF -DVOBA_BUILD_BENCHMARKS=OFF -DVOBA_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-6}" >/dev/null

ziele=()
for quelle in fuzz/*Fuzz.cpp; do ziele+=("$(basename "$quelle" .cpp)"); done

kerne=$(nproc)
parallel=$(( kerne < 8 ? kerne : 8 ))

lauf() {
  local ziel=$1 sekunden=$2 build=$3 arbeit=$4
  local ort="$arbeit/$ziel"
  rm -rf "$ort" && mkdir -p "$ort/corpus"
  cp fuzz/corpus/"$ziel"/* "$ort/corpus/"
  local status=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/$ziel" -max_total_time="$sekunden" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$ort/" "$ort/corpus" fuzz/corpus/"$ziel" >"$ort/log" 2>&1 || status=$?
  local laeufe
  laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$ort/log" | tail -1)
  local funde
  funde=$(find "$ort" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  if [[ $status -ne 0 || $funde -ne 0 ]]; then
    echo "$ziel: ${laeufe:-?} executions, FINDING (exit $status), see $ort/log"
    return 1
  fi
  echo "$ziel: ${laeufe:-?} executions, no finding"
}
export -f lauf

echo "== fuzzing ${#ziele[@]} targets for ${sekunden} s each, $parallel at a time"
if printf '%s\n' "${ziele[@]}" | xargs -P "$parallel" -I{} bash -c 'lauf "$@"' _ {} "$sekunden" "$build" "$arbeit"; then
  echo "== fuzzing: no finding"
else
  echo "== fuzzing: findings, see above"
  exit 1
fi
