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
  local n=$1 corpus=fuzz/corpus/${1#fuzz_} work log rc=0 extra=()
  work=$(mktemp -d)
  log=$(mktemp)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  # The saved game starts from a real save too (one leading odd byte marks a
  # whole file), written by the season tool of the same build; a save of the
  # full leagues is about 9 MB, past libFuzzer's usual length limit.
  if [ "$n" = fuzz_saved_game ] && [ -x "$build/bin/season" ]; then
    local tmp season
    tmp=$(mktemp -d)
    season=$(cd "$build/bin" && pwd)/season
    if (cd "$tmp" && "$season" --save-at 2 real.sav 1 2 301 >/dev/null 2>&1); then
      { printf '\001'; cat "$tmp/real.sav"; } >"$work/real_save"
    else
      echo "== $n: the season tool could not write a save to start from"
      rm -rf "$tmp" "$work" "$log"
      return 1
    fi
    rm -rf "$tmp"
    extra=(-max_len=12000000 -rss_limit_mb=4096)
  fi
  "$build/bin/$n" -max_total_time="$secs" -print_final_stats=0 "${extra[@]}" "$work" >"$log" 2>&1 || rc=$?
  echo "== $n for ${secs}s"
  if [ $rc -eq 0 ]; then tail -n 1 "$log"; else tail -n 60 "$log"; fi
  rm -rf "$work" "$log"
  return $rc
}
export -f run_target
export build secs
printf '%s\n' "${names[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_target "$1"' _ {}
