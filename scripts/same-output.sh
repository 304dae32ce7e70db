#!/usr/bin/env bash
# same-output.sh BUILD_A BUILD_B: checks that two builds (say GCC's and
# clang's) write the same sample world, file for file and byte for byte, and
# that `season --seasons 2 1999 800` prints the same in both. Prints what
# differs and exits 1 when anything does.
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: same-output.sh BUILD_A BUILD_B" >&2; exit 2; }
a=$1 b=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rc=0
for side in a b; do
  build=${!side}
  for tool in makeworld season; do
    [ -x "$build/bin/$tool" ] || { echo "same-output: $build/bin/$tool is missing"; exit 1; }
  done
  "$build/bin/makeworld" "$work/world-$side" >"$work/makeworld-$side.log" 2>&1 ||
    { echo "same-output: $build/bin/makeworld failed:"; tail -n 20 "$work/makeworld-$side.log"; rc=1; }
  "$build/bin/season" --seasons 2 1999 800 >"$work/season-$side.txt" 2>"$work/season-$side.err" ||
    { echo "same-output: $build/bin/season failed:"; tail -n 20 "$work/season-$side.err"; rc=1; }
done
[ $rc -eq 0 ] || exit 1

# Every file of either world, compared with its namesake.
count=$(find "$work/world-a" -type f | wc -l)
if diff -rq "$work/world-a" "$work/world-b" >"$work/world.diff" 2>&1; then
  echo "world: the same $count files, byte for byte ($a, $b)"
else
  echo "world: $(wc -l <"$work/world.diff") files differ or are written by only one build ($a, $b):"
  sed "s|$work/world-a|$a:|g; s|$work/world-b|$b:|g" "$work/world.diff" | head -n 20
  rc=1
fi
lines=$(wc -l <"$work/season-a.txt")
if cmp -s "$work/season-a.txt" "$work/season-b.txt"; then
  echo "season --seasons 2 1999 800: the same $lines lines, byte for byte"
else
  echo "season --seasons 2 1999 800: the outputs differ ($a, $b):"
  diff "$work/season-a.txt" "$work/season-b.txt" | head -n 20
  rc=1
fi
exit $rc
