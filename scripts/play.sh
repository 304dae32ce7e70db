#!/usr/bin/env bash
# Installs what the build needs, builds the game with GCC (only the program,
# its rendering plug-in and the two tools that write its data), writes the
# sample world into data/ when it holds no finished one, and starts the game
# there.
# A second start builds nothing that is up to date.
set -euo pipefail
cd "$(dirname "$0")/.."
stage() { echo "== $*"; }
stage "checking the packages the build needs"
scripts/deps.sh
if [ ! -f build/CMakeCache.txt ]; then
  stage "configuring build/ (GCC, Release)"
  gen=()
  command -v ninja >/dev/null && gen=(-G Ninja)
  CC=${CC:-gcc} CXX=${CXX:-g++} cmake -S . -B build "${gen[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DPXL_TESTS=OFF -DPXL_BENCH=OFF >/dev/null
fi
stage "building manager, blitvane, makeworld, makefonts"
cmake --build build -j"$(nproc)" --target manager blitvane makeworld makefonts
mkdir -p data
# Each tool writes its mark last: without it the folder holds no finished
# world (a first start stopped half way, say). The writers keep every other
# file of data/: the player's saves and settings stay.
if [ ! -f data/world.files ]; then
  stage "writing the sample world into data/"
  build/bin/makeworld data
fi
if [ ! -f data/fonts.files ]; then
  stage "writing the fonts into data/"
  build/bin/makefonts data
fi
stage "starting the game"
cd data && exec ../build/bin/manager "$@"
