#!/usr/bin/env bash
# Fuzzes the player's parsers with libFuzzer: bench/fuzz.sh [SECONDS] [TARGET...]
# Each target runs SECONDS (default 600), one after another; no TARGET means all of them:
#   avi-tags config-file hotkeys playlist-file resume-cache mimeapps-list
# One clang build with AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz (FUZZ_BUILD).
# Seeds: tests/corpus/<target>/ and the tests' own fixtures; the dictionary is
# tests/fuzz/<target>.dict. A finding is written into tests/corpus/<target>/, which the unit
# test fuzz-corpus.<target> replays under the normal build: commit it with the fix.
# Exits non-zero when any target found something.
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
failed=()
for target in "${TARGETS[@]}"; do
  corpus=tests/corpus/$target
  mkdir -p "$work/$target"
  cp "$corpus"/* "$work/$target"/
  for f in $(seeds "$target"); do cp "$f" "$work/$target"/; done
  max_len=16384
  [[ $target == avi-tags ]] && max_len=262144 # whole generated clips
  echo "== $target: $SECONDS_TO_RUN s"
  if ! "$BUILD/$target-fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=$max_len -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -dict="tests/fuzz/$target.dict" \
      -artifact_prefix="$corpus/" "$work/$target" 2>"$work/$target.log"; then
    failed+=("$target")
  fi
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
