#!/bin/sh
# Guards against a layer check that lets an include from a forbidden folder
# through (or fails a clean tree):
#   check-layers-test.sh source-root
set -eu
src=$1
check="$src/scripts/check-layers"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

"$check" "$src" || { echo "FAIL: the source tree itself"; failed=1; }

# One source per case, alone in a tree of its own: file|include|expected.
while IFS='|' read -r file include expected; do
  [ -n "$file" ] || continue
  tree="$tmp/tree"
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")"
  printf '#include <vector>\n#include %s\n' "$include" >"$tree/$file"
  if "$check" "$tree" 2>"$tmp/out"; then actual=pass; else actual=fail; fi
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $file including $include: expected $expected, got $actual"
    cat "$tmp/out"
    failed=1
  elif [ "$actual" = fail ] && ! grep -q "^$file" "$tmp/out"; then
    echo "FAIL: $file including $include: the message does not name the file"
    cat "$tmp/out"
    failed=1
  fi
done <<'CASES'
dictionary/Stray.cpp|"boardgame/rules/VLGame.h"|fail
boardgame/rules/Stray.h|"crossword/model/CrossWord.h"|fail
crossword/model/Stray.cpp|"boardgame/rules/VLGame.h"|fail
crossword/model/Stray.cpp|<wx/string.h>|fail
boardgame/app/Stray.cpp|"crossword/app/KXFrame.h"|fail
gamewin/demo/Stray.cpp|"boardgame/app/VLFrame.h"|fail
gamewin/Stray.cpp|"gamewin/demo/DemoFrame.h"|fail
boardgame/app/Stray.cpp|"crossword/model/CrossWord.h"|fail
gamewin/Stray.cpp|"boardgame/rules/VLGame.h"|fail
tools/Stray.cpp|"gamewin/ProgramFrame.h"|fail
dictionary/Stray.cpp|"tests/support/TestDictionary.h"|fail
dictionary/Stray.cpp|"Hash.h"|fail
boardgame/extra/Stray.cpp|"dictionary/Dawg.h"|fail
boardgame/rules/Stray.cpp|"dictionary/Dawg.h"|pass
crossword/app/Stray.cpp|"crossword/model/CrossWord.h"|pass
crossword/app/Stray.cpp|<wx/frame.h>|pass
tests/boardgame/Stray.cpp|"boardgame/app/VLFrame.h"|pass
CASES
exit "$failed"
