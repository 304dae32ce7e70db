#!/usr/bin/env bash
# Checks that every include reads downward through the layers
# (scripts/check-layers.sh) and that no two files of the screens library share
# a file-local name (scripts/check-unity.sh); installs what the build needs and builds
# everything once with clang, AddressSanitizer, UndefinedBehaviorSanitizer
# (the test programs' own files without its vptr check and without line
# tables) and the fuzzers' coverage instrumentation, warnings as errors (with every
# benchmark's source, linked into one program that is not run); builds the
# game, the libraries and the tools with GCC in Release, warnings as errors,
# as players build them, and checks that both builds write the same world
# and play the same seasons;
# runs each fuzz target briefly, then every test (last, so that the test
# summary closes the output). Exits non-zero when any step failed.
set -euo pipefail
cd "$(dirname "$0")/.."
# A second, not an hour: a wrong include fails before anything is built.
scripts/check-layers.sh
scripts/deps.sh
scripts/check-unity.sh
jobs=$(nproc)
start=$SECONDS
stage() { echo "== $* ($((SECONDS - start)) s)"; }

# Ninja starts a program's files while the libraries it links still build,
# which Make does not. A folder configured before keeps its generator.
configure() {
  local dir=$1; shift
  local gen=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then gen=(-G Ninja); fi
  cmake -S . -B "$dir" "${gen[@]}" "$@" >/dev/null
}
# ccache, where the machine has it, only makes a second run faster.
launch=()
if command -v ccache >/dev/null; then
  launch=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi

# PXL_WERROR: a warning in our own code fails CI. The benchmarks run in
# Release builds only: CI builds no benchmark program, but compiles every
# benchmark's source and links them all into one program that it never runs
# (PXL_BENCH_CHECK: bench_check), so a benchmark that no longer builds fails
# here. lld links the sanitizer programs about three times faster than the
# default linker. Line tables are all the sanitizers' reports need, and full
# debug information doubles the size of every object and link.
link=()
if command -v ld.lld >/dev/null; then
  link=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld
        -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld)
fi
stage "clang: configure build-ci (Debug, AddressSanitizer, UndefinedBehaviorSanitizer, fuzzers)"
CC=clang CXX=clang++ configure build-ci -DPXL_SANITIZE=ON -DPXL_FUZZ=ON -DPXL_BENCH=OFF -DPXL_BENCH_CHECK=ON \
  -DPXL_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only \
  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only "${link[@]}" "${launch[@]}"
stage "clang: build everything"
cmake --build build-ci -j"$jobs"

failed=()
# What players build (scripts/play.sh), and the season tool the comparison runs.
stage "gcc: configure and build build-gcc (Release: the game, the plug-in, the world and season tools)"
if CC=gcc CXX=g++ configure build-gcc -DCMAKE_BUILD_TYPE=Release -DPXL_TESTS=OFF -DPXL_BENCH=OFF \
     -DPXL_FUZZ=OFF -DPXL_SANITIZE=OFF -DPXL_WERROR=ON "${launch[@]}" &&
   cmake --build build-gcc -j"$jobs" --target manager blitvane makeworld makefonts season; then
  stage "gcc and clang: the same world and the same seasons"
  scripts/same-output.sh build-gcc build-ci || failed+=("gcc and clang builds differ")
else
  failed+=("gcc build")
fi

stage "fuzz targets, 3 s each"
scripts/fuzz.sh 3 build-ci || failed+=("fuzz targets")
stage "tests"
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED before the tests: ${failed[*]}"
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
rc=0
# Two tests more than processors: the game's Xvfb program runs as two shards,
# started first, that spend most of their time waiting on the real clock for
# the game's windows.
(cd build-ci && ctest --output-on-failure -j"$((jobs + 2))") || rc=$?
[ ${#failed[@]} -eq 0 ] || exit 1
exit $rc
