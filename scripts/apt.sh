# apt_get ARGS...: apt-get once another apt or dpkg lets go of its locks,
# waiting up to DYSIZE_APT_WAIT seconds (600: a fresh machine's daily jobs
# hold them for minutes), saying who holds them.
# shellcheck shell=bash
apt_get() {
  local wait=${DYSIZE_APT_WAIT:-600} err status said=""
  local deadline=$((SECONDS + wait))
  err=$(mktemp)
  while :; do
    status=0
    LC_ALL=C apt-get "$@" 2>"$err" || status=$?
    if [ "$status" -eq 0 ] || ! grep -Eq 'Could not get lock|Unable to (lock|acquire)' "$err"; then
      cat "$err" >&2; rm -f "$err"; return "$status"
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      cat "$err" >&2; rm -f "$err"
      echo "dysize: apt's lock was still held after ${wait} s: apt-get $* failed (DYSIZE_APT_WAIT sets the wait)" >&2
      return "$status"
    fi
    if [ -z "$said" ]; then
      echo "dysize: waiting up to ${wait} s for apt's lock: $(grep -m 1 'Could not get lock' "$err" || sed -n 1p "$err")" >&2
      said=yes
    fi
    sleep 2
  done
}
