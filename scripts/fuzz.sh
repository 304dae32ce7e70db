#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for N seconds (default 60)
# on its seed corpus in fuzz/corpus/<name>.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
shopt -s nullglob
targets=(fuzz/*.cpp)
[ ${#targets[@]} -eq 0 ] && { echo "no fuzz targets"; exit 0; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPXL_FUZZ=ON -DPXL_TESTS=OFF -DPXL_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
names=()
for t in "${targets[@]}"; do names+=("fuzz_$(basename "$t" .cpp)"); done
cmake --build build-fuzz -j"$(nproc)" --target "${names[@]}"
for n in "${names[@]}"; do
  corpus=fuzz/corpus/${n#fuzz_}
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "== $n for ${secs}s"
  build-fuzz/bin/$n -max_total_time="$secs" -print_final_stats=0 "$work" 2>&1 | tail -n 3
  rm -rf "$work"
done
