#!/usr/bin/env bash
# Fuzzes the player's parsers with libFuzzer: bench/fuzz.sh [SECONDS] [TARGET...]
# Each target runs SECONDS (default 600), one after another; no TARGET means all of them:
#   avi-tags config-file hotkeys playlist-file resume-cache mimeapps-list
# One clang build with AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz (FUZZ_BUILD).
# Seeds: tests/corpus/<target>/ and the tests' own fixtures; the dictionary is
# tests/fuzz/<target>.dict. A finding is written into tests/corpus/<target>/, which the unit
# test fuzz-corpus.<target> replays under the normal build: commit it with the fix.
# FUZZ_JOBS=N runs N targets at once. Exits non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

ALL=(avi-tags config-file hotkeys playlist-file resume-cache mimeapps-list)
SECONDS_TO_RUN=${1:-600}
shift || true
TARGETS=("$@")
[[ ${#TARGETS[@]} -gt 0 ]] || TARGETS=("${ALL[@]}")
BUILD=${FUZZ_BUILD:-build-fuzz}
FIXTURES=${FUZZ_FIXTURES:-build/fixtures}

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DORVANE_FUZZ=ON -DORVANE_TESTS=OFF ${FUZZ_CMAKE_FLAGS:-} >/dev/null
cmake --build "$BUILD" -j"${JOBS:-2}" --target "${TARGETS[@]/%/-fuzz}"

# Seeds beyond the corpus, taken from what the tests already use.
seeds() {
  case $1 in
    avi-tags) ls "$FIXTURES"/*.avi 2>/dev/null || true ;;
    config-file | hotkeys) ls tests/core/data/*.xml ;;
  esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One target: its corpus and seeds into a work folder of its own, then the run; <target>.rc
# says whether it found something.
fuzz_one() {
  local target=$1 corpus=tests/corpus/$1 max_len=16384
  mkdir -p "$work/$target"
  cp "$corpus"/* "$work/$target"/
  for f in $(seeds "$target"); do cp "$f" "$work/$target"/; done
  [[ $target == avi-tags ]] && max_len=262144 # whole generated clips
  local rc=0
  "$BUILD/$target-fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=$max_len -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -dict="tests/fuzz/$target.dict" \
    -artifact_prefix="$corpus/" "$work/$target" 2>"$work/$target.log" || rc=$?
  echo $rc >"$work/$target.rc"
}

# FUZZ_JOBS targets at a time (default 1).
for target in "${TARGETS[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge ${FUZZ_JOBS:-1} ]]; do wait -n || true; done
  echo "== $target: $SECONDS_TO_RUN s"
  fuzz_one "$target" &
done
wait

failed=()
for target in "${TARGETS[@]}"; do
  [[ $(cat "$work/$target.rc" 2>/dev/null) == 0 ]] || failed+=("$target")
  echo "== $target"
  # The summary, and a finding's report in full.
  if [[ " ${failed[*]} " == *" $target "* ]]; then
    tail -n 60 "$work/$target.log"
  else
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb|INFO: seed corpus)' \
      "$work/$target.log" || tail -n 5 "$work/$target.log"
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "findings in: ${failed[*]} (new files in tests/corpus/<target>/)"
  exit 1
fi
