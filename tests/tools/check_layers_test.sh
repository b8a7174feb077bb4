#!/usr/bin/env bash
# The layering check on small planted trees: each case writes one include into a file of a clean
# tree and expects the check to pass or to fail naming that file and line.
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case: file | include line | expected (pass/fail)
cases=(
  "src/match/Rules.cpp|#include \"match/players/Body.h\"|pass"
  "src/match/players/Body.cpp|#include \"match/Rules.h\"|pass"
  "src/ui/Hud.cpp|#include \"match/Rules.h\"|pass"
  "src/title/Menu.cpp|#include \"season/Store.h\"|pass"
  "app/main.cpp|#include \"scenes/Game.h\"|pass"
  "src/data/Team.cpp|#include \"platform/core/Engine.h\"|pass"
  "src/match/Rules.cpp|#include \"ui/Hud.h\"|fail"
  "src/match/players/Body.cpp|#include \"ui/Hud.h\"|fail"
  "src/data/Team.cpp|#include <match/players/Body.h>|fail"
  "src/services/Ads.cpp|  #  include \"match/Rules.h\"|fail"
  "src/ui/Hud.cpp|#include \"controls/Pad.h\"|fail"
  "src/mods/Loader.cpp|#include \"season/Store.h\"|fail"
  "src/scenes/Game.cpp|#include \"app/Main.h\"|fail"
  "src/newroom/Thing.cpp|#include \"data/Team.h\"|fail"
)

plant() {  # a clean tree: every layer with one file that includes only the platform
  rm -rf "$work/tree" && mkdir -p "$work/tree"
  for f in src/platform/core/Engine.h src/data/Team.cpp src/services/Ads.cpp src/match/Rules.cpp \
           src/match/players/Body.cpp src/ui/Hud.cpp src/title/Menu.cpp src/mods/Loader.cpp \
           src/scenes/Game.cpp app/main.cpp; do
    mkdir -p "$work/tree/$(dirname "$f")"
    printf '#include <vector>\n#include "platform/core/Engine.h"\n' > "$work/tree/$f"
  done
}

plant
if ! out=$(bash "$check" "$work/tree" 2>&1); then
  echo "FAIL clean tree: $out"; failures=$((failures + 1))
fi

for c in "${cases[@]}"; do
  IFS='|' read -r file line want <<< "$c"
  plant
  mkdir -p "$work/tree/$(dirname "$file")"
  printf '// planted\n%s\n' "$line" >> "$work/tree/$file"
  lineno=$(wc -l < "$work/tree/$file")
  out=$(bash "$check" "$work/tree" 2>&1); rc=$?
  if [ "$want" = pass ] && [ $rc -ne 0 ]; then
    echo "FAIL $file '$line' should pass: $out"; failures=$((failures + 1))
  elif [ "$want" = fail ]; then
    if [ $rc -eq 0 ]; then
      echo "FAIL $file '$line' should fail"; failures=$((failures + 1))
    elif [ "${file#src/newroom}" = "$file" ] && ! grep -qF "$file:$lineno:" <<< "$out"; then
      echo "FAIL $file '$line' not reported at $file:$lineno: $out"; failures=$((failures + 1))
    fi
  fi
done

[ $failures -eq 0 ] && echo "check_layers: all cases as expected"
exit $((failures > 0))
