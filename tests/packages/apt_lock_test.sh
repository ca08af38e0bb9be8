#!/usr/bin/env bash
# scripts/apt.sh's calls wait for a process that holds apt's lock, saying
# so, and fail past their wait, saying why (the lock as dpkg holds it).
#   apt_lock_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
source "$1/scripts/apt.sh"
make_work apt-lock
# hold SECONDS: holds the lock in the background for SECONDS.
hold() {
  timeout 120 python3 -c 'import fcntl, os, sys, time
fd = os.open("/var/lib/dpkg/lock-frontend", os.O_RDWR | os.O_CREAT, 0o640)
fcntl.lockf(fd, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(float(sys.argv[1]))' "$1" "$work/held" &
  holder=$!
  while [ ! -e "$work/held" ]; do sleep 0.1; done
  rm -f "$work/held"
}
trap 'kill "${holder:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

hold 4
status=0
DYSIZE_APT_WAIT=60 apt_get check -qq >/dev/null 2>"$work/err" || status=$?
wait "$holder" || true
check "held for 4 s: apt-get check waits, says so, and passes (status $status)" \
  bash -c '[ "$1" -eq 0 ] && grep -q "waiting up to 60 s for apt.s lock" "$2"' - "$status" "$work/err"
[ "$status" -eq 0 ] || cat "$work/err"

hold 60
status=0
DYSIZE_APT_WAIT=3 apt_get check -qq >/dev/null 2>"$work/err" || status=$?
kill "$holder" 2>/dev/null || true
check "held past the wait of 3 s: apt-get check fails, and says why (status $status)" \
  bash -c '[ "$1" -ne 0 ] && grep -q "apt.s lock was still held after 3 s" "$2"' - "$status" "$work/err"
[ "$status" -ne 0 ] || cat "$work/err"
exit $fail
