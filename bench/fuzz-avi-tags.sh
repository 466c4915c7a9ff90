#!/usr/bin/env bash
# Fuzzes the AVI tag reader with libFuzzer for SECONDS (default 600), built with clang and
# AddressSanitizer/UndefinedBehaviorSanitizer in its own build folder. Seeds: the hand-made
# files in tests/fuzz/avi-tags/seeds, the regression files and the generated AVI clips (whole:
# inputs may be up to 256 KiB).
# A crash is written to tests/fuzz/avi-tags/regressions/, which the unit tests replay: commit it
# with the fix.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_TO_RUN=${1:-600}
BUILD=${FUZZ_BUILD:-build-fuzz}
CORPUS=tests/fuzz/avi-tags

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DORVANE_FUZZ=ON -DORVANE_TESTS=OFF ${FUZZ_CMAKE_FLAGS:-} >/dev/null
cmake --build "$BUILD" --target avi-tags-fuzz -j"${JOBS:-2}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$CORPUS"/seeds/* "$work"/
for f in "$CORPUS"/regressions/* build/fixtures/*.avi; do
  [[ -f $f ]] && cp "$f" "$work"/
done

"$BUILD"/avi-tags-fuzz -max_total_time="$SECONDS_TO_RUN" -max_len=262144 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$CORPUS"/regressions/ "$work"
