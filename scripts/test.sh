#!/usr/bin/env bash
# Installs what the build needs and builds everything once with clang,
# AddressSanitizer, UndefinedBehaviorSanitizer and the fuzzers' coverage
# instrumentation, warnings as errors; runs each fuzz target briefly, then
# every test (last, so that the test summary closes the output).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
# PXL_WERROR: a warning in our own code fails CI. The benchmarks run in
# Release builds only: CI does not build them. lld links the sanitizer
# programs about three times faster than the default linker.
link=()
if command -v ld.lld >/dev/null; then
  link=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld
        -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld)
fi
CC=clang CXX=clang++ cmake -S . -B build-ci -DPXL_SANITIZE=ON -DPXL_FUZZ=ON -DPXL_BENCH=OFF \
  -DPXL_WERROR=ON -DCMAKE_BUILD_TYPE=Debug "${link[@]}" >/dev/null
cmake --build build-ci -j"$jobs"
scripts/fuzz.sh 3 build-ci
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-ci && ctest --output-on-failure -j"$jobs")
