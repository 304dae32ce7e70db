#!/usr/bin/env bash
# Installs what the build needs, builds the game, writes the sample world into
# data/ when there is none, and starts the game there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPXL_TESTS=OFF -DPXL_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
mkdir -p data
if [ ! -d data/dbdat ]; then
  build/bin/makeworld data
  build/bin/makefonts data
fi
cd data && exec ../build/bin/manager "$@"
