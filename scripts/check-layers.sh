#!/usr/bin/env bash
# Fails when a library file includes a header of a layer above its own:
# platform < pxlkit, sonvik < the game's core (manager/database,
# competitions, club) < manager/app < manager/screens. Each include is
# resolved as the compiler finds it (the file's folder, then the include
# folders), so a short path ("app/X.h" through manager/) is caught as well.
# Programs, tools, tests, benchmarks and fuzz targets sit above every layer.
# The core's three folders still include one another both ways, so they
# count as one layer here.
set -euo pipefail
cd "$(dirname "$0")/.."

# rank PATH: sets R to the layer of a file (9: outside the layers).
rank() {
  case $1 in
    platform/*) R=0 ;;
    pxlkit/* | sonvik/*) R=1 ;;
    manager/database/* | manager/competitions/* | manager/club/*) R=2 ;;
    manager/app/*) R=3 ;;
    manager/screens/*) R=4 ;;
    *) R=9 ;;
  esac
}

# normal PATH: sets N to the path without "." and ".." steps.
normal() {
  local part out=()
  local IFS=/
  for part in $1; do
    case $part in
      "" | .) ;;
      ..) [ ${#out[@]} -gt 0 ] && unset 'out[${#out[@]}-1]' ;;
      *) out+=("$part") ;;
    esac
  done
  N="${out[*]}"
}

bad=0
while IFS= read -r entry; do
  file=${entry%%:*}
  rest=${entry#*:}
  line=${rest%%:*}
  inc=${rest#*\"}
  inc=${inc%%\"*}
  found=
  for cand in "${file%/*}/$inc" "$inc" "manager/$inc" "pxlkit/$inc"; do
    if [ -f "$cand" ]; then
      found=$cand
      break
    fi
  done
  if [ -z "$found" ]; then
    echo "$file:$line: includes \"$inc\", which is not in the tree"
    bad=1
    continue
  fi
  case $found in *./*) normal "$found"; found=$N ;; esac
  rank "$file"
  own=$R
  rank "$found"
  if [ "$R" -gt "$own" ]; then
    echo "$file:$line: includes $found, a layer above its own"
    bad=1
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
           platform pxlkit sonvik manager/database manager/competitions manager/club manager/app manager/screens)

if [ $bad -ne 0 ]; then
  echo "check-layers: includes must read downward only"
  exit 1
fi
echo "check-layers: every include reads downward"
