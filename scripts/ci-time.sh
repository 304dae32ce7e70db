#!/usr/bin/env bash
# ci-time.sh [CORES] [REV]: runs .ci/run as CI does, on a fresh clone of REV
# (HEAD by default) pinned to the first CORES processors (2 by default), with
# no compiler cache, and prints each stage's time, the whole run's time and
# CPU, and the ten longest tests. The clone and its log stay in a temporary
# folder, named at the end.
set -euo pipefail
cores=${1:-2}
rev=${2:-HEAD}
top=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
work=$(mktemp -d /tmp/ci-time.XXXXXX)
git clone -q --no-hardlinks "$top" "$work/clone"
git -C "$work/clone" checkout -q "$(git -C "$top" rev-parse "$rev")"
cpus=$(seq -s, 0 $((cores - 1)))
echo "ci-time: $(git -C "$work/clone" log -1 --format='%h %s' | cut -c1-72), on processors $cpus"
log=$work/ci.log
start=$(date +%s.%N)
rc=0
(cd "$work/clone" && CI=true CCACHE_DISABLE=1 /usr/bin/time -f 'cpu %U user %S sys' -o "$work/cpu" \
   taskset -c "$cpus" bash .ci/run </dev/null >"$log" 2>&1) || rc=$?
end=$(date +%s.%N)
awk -v total="$(echo "$end - $start" | bc)" '
  /^== .* \([0-9]+ s\)$/ { t = $(NF - 1); sub(/\(/, "", t); if (name != "") printf "%7.1f min  %s\n", (t - at) / 60, name;
           name = $0; sub(/^== /, "", name); sub(/ \([0-9]+ s\)$/, "", name); at = t + 0 }
  END { if (name != "") printf "%7.1f min  %s (to the end)\n", (total - at) / 60, name;
        printf "%7.1f min  the whole run\n", total / 60 }' "$log"
cat "$work/cpu"
echo "the ten longest tests (s):"
grep -E '^ *[0-9]+/[0-9]+ Test +#' "$log" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' |
  sort -rn | head -n 10 | awk '{ printf "%8.1f  %s\n", $1, $2 }'
tail -n 3 "$log"
echo "exit status $rc; log: $log"
exit $rc
