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

# One source per case, alone in a tree of its own: file|include|expected,
# and a further empty file to make. Include - writes none beyond <vector>.
while IFS='|' read -r file include expected extra; do
  [ -n "$file" ] || continue
  tree="$tmp/tree"
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")"
  printf '#include <vector>\n' >"$tree/$file"
  if [ "$include" != - ]; then printf '#include %s\n' "$include" >>"$tree/$file"; fi
  if [ -n "$extra" ]; then mkdir -p "$tree/$(dirname "$extra")" && : >"$tree/$extra"; fi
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
crossword/model/Stray.cpp|"wx/string.h"|fail
boardgame/app/Stray.cpp|"crossword/app/KXFrame.h"|fail
gamewin/demo/Stray.cpp|"boardgame/app/VLFrame.h"|fail
gamewin/Stray.cpp|"gamewin/demo/DemoFrame.h"|fail
boardgame/app/Stray.cpp|"crossword/model/CrossWord.h"|fail
gamewin/Stray.cpp|"boardgame/rules/VLGame.h"|fail
gamewin/Stray.cpp|"boardgame/play/MoveEntry.h"|fail
boardgame/rules/Stray.cpp|"boardgame/play/MoveEntry.h"|fail
boardgame/play/Stray.cpp|"gamewin/GameCanvas.h"|fail
boardgame/play/Stray.cpp|<wx/string.h>|fail
tools/Stray.cpp|"gamewin/ProgramFrame.h"|fail
dictionary/Stray.cpp|"tests/support/TestDictionary.h"|fail
dictionary/Stray.cpp|"Hash.h"|fail
boardgame/extra/Stray.cpp|"dictionary/Dawg.h"|fail
dictionary/Stray.cpp|<boardgame/rules/VLGame.h>|fail
dictionary/Stray.cpp|<tests/support/TestDictionary.h>|fail
newtop/Stray.cpp|"dictionary/Dawg.h"|fail
newtop/Stray.h|-|fail
Stray.cpp|"dictionary/Dawg.h"|fail
dictionary/Stray.hh|"boardgame/rules/VLGame.h"|fail
boardgame/rules/Stray.cpp|"boardgame/rules/../../gamewin/GameFrame.h"|fail
boardgame/rules/Stray.cpp|<boardgame/rules/../../gamewin/GameFrame.h>|fail
boardgame/rules/Stray.cpp|"boardgame/rules/./../play/MoveEntry.h"|fail
boardgame/rules/Stray.cpp|"dictionary/../boardgame/play/MoveEntry.h"|fail
boardgame/rules/Stray.cpp|"boardgame//rules/../../gamewin/GameFrame.h"|fail
gamewin/Stray.cpp|"wx/../boardgame/rules/VLGame.h"|fail
dictionary/Stray.cpp|"dictionary/../../dictionary/Dawg.h"|fail
dictionary/Stray.cpp|"../dictionary/Dawg.h"|fail
build-extra/Stray.cpp|"dictionary/Dawg.h"|fail
build/gen/Stray.cpp|"boardgame/app/VLFrame.h"|pass|build/CMakeCache.txt
build-asan/Stray.cpp|"boardgame/app/VLFrame.h"|pass|build-asan/CMakeCache.txt
build-fuzz/deps/src/Stray.cc|<wx/string.h>|pass|build-fuzz/CMakeCache.txt
tests/build/Stray.cpp|"boardgame/app/VLFrame.h"|pass|tests/build/CMakeCache.txt
.git/Stray.cpp|"boardgame/app/VLFrame.h"|pass
boardgame/rules/Stray.cpp|"dictionary/Dawg.h"|pass
boardgame/rules/Stray.cpp|<dictionary/Dawg.h>|pass
boardgame/play/Stray.cpp|"boardgame/rules/VLGame.h"|pass
boardgame/app/Stray.cpp|"boardgame/play/MoveEntry.h"|pass
crossword/app/Stray.cpp|"crossword/model/CrossWord.h"|pass
crossword/app/Stray.cpp|<wx/frame.h>|pass
dictionary/Stray.cpp|<cstdint>|pass
boardgame/rules/Stray.cpp|"boardgame/rules/../../dictionary/Dawg.h"|pass
gamewin/Stray.cpp|"wx/../wx/string.h"|pass
tests/boardgame/Stray.cpp|"boardgame/app/VLFrame.h"|pass
CASES

# Every C++ extension is a source: one tree with a stray of each, all named.
tree="$tmp/tree"
rm -rf "$tree"
mkdir -p "$tree/dictionary"
exts='cpp cc cxx c++ C h hh hpp hxx h++ H ipp tpp inl ixx cppm'
for ext in $exts; do
  printf '#include "boardgame/rules/VLGame.h"\n' >"$tree/dictionary/Stray.$ext"
done
if "$check" "$tree" 2>"$tmp/out"; then
  echo "FAIL: strays of every extension: expected fail, got pass"
  failed=1
fi
for ext in $exts; do
  if ! grep -qF "dictionary/Stray.$ext:" "$tmp/out"; then
    echo "FAIL: dictionary/Stray.$ext is not checked"
    failed=1
  fi
done
exit "$failed"
