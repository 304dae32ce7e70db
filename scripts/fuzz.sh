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
# The targets run side by side, one a core; each one's output is printed
# whole when it ends, and any failure fails the run.
run_target() {
  local n=$1 corpus=fuzz/corpus/${1#fuzz_} work log rc=0
  work=$(mktemp -d)
  log=$(mktemp)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  "$build/bin/$n" -max_total_time="$secs" -print_final_stats=0 "$work" >"$log" 2>&1 || rc=$?
  echo "== $n for ${secs}s"
  if [ $rc -eq 0 ]; then tail -n 1 "$log"; else tail -n 60 "$log"; fi
  rm -rf "$work" "$log"
  return $rc
}
export -f run_target
export build secs
printf '%s\n' "${names[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_target "$1"' _ {}
