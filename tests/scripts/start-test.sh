#!/bin/sh
# Guards scripts/start's choice of display: the program starts on the one
# given, or, with none, on a virtual X server of its own:
#   start-test.sh source-root
# The script runs in a tree of its own, with the set-up, cmake and the
# programs stood in for (each writes what it was given), and the real
# RunUnderXvfb.sh and xvfb-run.
set -eu
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

tree="$tmp/tree"
mkdir -p "$tree/scripts" "$tree/tests/gamewin" "$tree/build/run" "$tmp/bin"
cp "$src/scripts/start" "$tree/scripts/start"
cp "$src/tests/gamewin/RunUnderXvfb.sh" "$tree/tests/gamewin/RunUnderXvfb.sh"
log="$tmp/log"
printf '#!/bin/sh\necho setup >>"%s"\n' "$log" >"$tree/scripts/setup"
printf '#!/bin/sh\necho "cmake $*" >>"%s"\n' "$log" >"$tmp/bin/cmake"
# A program names itself and its display, and whether an X server listens
# there.
for program in winvl32 winkx32; do
  cat >"$tree/build/run/$program" <<PROGRAM
#!/bin/sh
socket=/tmp/.X11-unix/X\${DISPLAY#:}
if [ -S "\$socket" ]; then server=listening; else server=none; fi
echo "$program display=\${DISPLAY:-} wayland=\${WAYLAND_DISPLAY:-} server=\$server" >>"$log"
PROGRAM
done
chmod +x "$tree/scripts/start" "$tree/tests/gamewin/RunUnderXvfb.sh" "$tree/scripts/setup" \
  "$tmp/bin/cmake" "$tree/build/run/winvl32" "$tree/build/run/winkx32"

# One case a line: DISPLAY|WAYLAND_DISPLAY|argument|the program's line, as
# an extended regular expression ("-" for unset or none).
while IFS='|' read -r display wayland argument expected; do
  [ -n "$display" ] || continue
  : >"$log"
  set -- env -u DISPLAY -u WAYLAND_DISPLAY PATH="$tmp/bin:$PATH"
  if [ "$display" != - ]; then set -- "$@" DISPLAY="$display"; fi
  if [ "$wayland" != - ]; then set -- "$@" WAYLAND_DISPLAY="$wayland"; fi
  set -- "$@" "$tree/scripts/start"
  if [ "$argument" != - ]; then set -- "$@" "$argument"; fi
  name="DISPLAY=$display WAYLAND_DISPLAY=$wayland start $argument"
  if ! "$@" >"$tmp/out" 2>&1; then
    echo "FAIL: $name: exit status not 0"
    cat "$tmp/out"
    failed=1
    continue
  fi
  program=$(tail -n 1 "$log")
  if ! printf '%s\n' "$program" | grep -Eqx "$expected"; then
    echo "FAIL: $name: expected a line matching $expected, got: $program"
    cat "$tmp/out"
    failed=1
  fi
  built=${program%% *}
  if [ "$(head -n 1 "$log")" != setup ] ||
    ! grep -q -- "--target $built dictionary_data" "$log"; then
    echo "FAIL: $name: the set-up and the build of $built did not come first"
    cat "$log"
    failed=1
  fi
  if [ "$display$wayland" = -- ] && ! grep -Eq "on display :[0-9]+ \(XAUTHORITY=" "$tmp/out"; then
    echo "FAIL: $name: the virtual display is not named"
    cat "$tmp/out"
    failed=1
  fi
done <<'CASES'
-|-|-|winvl32 display=:[0-9]+ wayland= server=listening
-|-|winkx32|winkx32 display=:[0-9]+ wayland= server=listening
:42|-|-|winvl32 display=:42 wayland= server=[a-z]+
:42|-|winkx32|winkx32 display=:42 wayland= server=[a-z]+
-|wayland-7|-|winvl32 display= wayland=wayland-7 server=none
CASES
exit "$failed"
