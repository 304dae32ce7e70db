#!/usr/bin/env bash
# Renews the README's pictures in docs/ from the screenshots the Xvfb check
# keeps in build/e2e/ (run the check first: ctest -R test_manager_e2e_xvfb),
# reduced to 400 x 300.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs
for name in main-menu new-game manager-menu league-table match-report; do
  convert "build/e2e/$name.png" -resize 400x300 "docs/$name.png"
done
