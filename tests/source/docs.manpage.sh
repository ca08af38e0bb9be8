#!/bin/sh
# The manual page renders without a warning, and names HOOK if given.
#   docs.manpage.sh PAGE [HOOK]
set -u
page=$1 hook=${2:-}
LC_ALL=C
export LC_ALL
# (man-db's seccomp sandbox refuses what a preloaded library calls, such as
# libfaketime under reprotest: with one preloaded, man runs without it.)
if [ -n "${LD_PRELOAD:-}" ]; then
  MAN_DISABLE_SECCOMP=1
  export MAN_DISABLE_SECCOMP
fi
for tool in groff tbl man; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (Debian: groff-base, man-db)"; exit 77; }
done
warnings=$(groff -t -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  printf '%s\n' "$warnings"; echo "FAIL: groff -t -man -ww warns of $page"; exit 1
fi
rendered=$(man -l "$page" 2>&1)
if ! printf '%s\n' "$rendered" | grep -q 'dysize - number of days'; then
  echo "FAIL: man -l $page does not show the NAME line"; exit 1
fi
if [ -n "$hook" ] && ! printf '%s\n' "$rendered" | grep -qw -- "$hook"; then
  echo "FAIL: $page does not name $hook, the profiler's hook here"; exit 1
fi
echo "ok    $page renders without a warning${hook:+, and names the hook $hook}"
