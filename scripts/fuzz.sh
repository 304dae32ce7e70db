#!/usr/bin/env bash
# Runs each libFuzzer target for N seconds (default 60) on a copy of its seeds
# in fuzz/corpus/<name>. Builds the targets with clang in build-fuzz, unless a
# build folder that already holds them is given.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
build=${2:-}
shopt -s nullglob
targets=(fuzz/*.cpp)
[ ${#targets[@]} -eq 0 ] && { echo "no fuzz targets"; exit 0; }
names=()
for t in "${targets[@]}"; do names+=("fuzz_$(basename "$t" .cpp)"); done
if [ -z "$build" ]; then
  build=build-fuzz
  CC=clang CXX=clang++ cmake -S . -B "$build" -DPXL_FUZZ=ON -DPXL_TESTS=OFF -DPXL_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)" --target "${names[@]}"
fi
for n in "${names[@]}"; do
  corpus=fuzz/corpus/${n#fuzz_}
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "== $n for ${secs}s"
  "$build/bin/$n" -max_total_time="$secs" -print_final_stats=0 "$work" 2>&1 | tail -n 1
  rm -rf "$work"
done
