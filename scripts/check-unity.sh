#!/usr/bin/env bash
# Fails when two files of the screens library use one file-local name: the
# library builds in unity batches, and a file added or removed regroups them,
# so any two of its files may one day share a batch. Compiles every file of
# manager/screens as one translation unit, syntax only (about ten seconds).
set -euo pipefail
cd "$(dirname "$0")/.."
cxx=${CXX:-$(command -v clang++ || command -v g++)}
unit=$(mktemp --suffix=.cpp)
trap 'rm -f "$unit"' EXIT
find manager/screens -name '*.cpp' | LC_ALL=C sort | sed 's|.*|#include "&"|' >"$unit"
if ! "$cxx" -std=c++20 -fsyntax-only -I. -Imanager "$unit"; then
  echo "check-unity: two files of manager/screens share a file-local name; name it for its screen" >&2
  exit 1
fi
