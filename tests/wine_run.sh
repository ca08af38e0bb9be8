#!/usr/bin/env bash
# The emulator of the Windows builds: runs a program of theirs under wine
# as the tests need it, whether ctest runs on its own or in scripts/test.
# The wine prefix is WINEPREFIX where it is set, else PREFIX (the build's
# own), made at the first run while the other tests wait; wine's
# debugging messages are off, and it has no display. One wineserver, with
# wine's services started under it, stays for the programs that follow, up
# to two minutes after the last: when none runs, the program that wine
# starts hands its output to the services that it starts too, whose
# messages then land in the program's output, and a test that reads it
# waits for them to exit.
#   wine_run.sh PREFIX PROGRAM [ARGS...]
#   wine_run.sh PREFIX --ready    sets the prefix and the server up, alone
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-$1} WINEDEBUG=-all
shift
# (Without XDG_RUNTIME_DIR, Debian 13's wine says so on stderr whenever it
# starts, into the output that the tests compare.)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$WINEPREFIX}
unset DISPLAY
mkdir -p "$WINEPREFIX"
# (What it starts is let go of the lock, which would keep it held while the
# server and services live.)
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 300 wineboot -i </dev/null >/dev/null 2>&1 9>&- && timeout 300 wineserver -w 9>&-
  fi
  # (wineserver -p starts a server where none runs, and fails where one does.)
  if wineserver -p120 </dev/null >/dev/null 2>&1 9>&-; then
    timeout 300 wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
  fi
) 9>"$WINEPREFIX.lock"
[ "${1:-}" != --ready ] || exit 0
exec wine "$@"
