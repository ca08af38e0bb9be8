#!/usr/bin/env bash
# The division routines of the target's run-time libraries, a name a line:
# each function of theirs whose name says division, remainder or modulus
# (alpha's __reml, hppa's $$remI, sh4's __sdivsi3_i4i, libgcc's __divdi3).
# libraries.no_division.sh reads them; a build writes them once, into OUT.
#   division_routines.sh OUT LIBRARY...     (with $NM, the target's nm)
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
out=$1; shift
names=$(for library in "$@"; do
  symbols=$("${NM:-nm}" --defined-only "$library" 2>/dev/null) || {
    echo "division_routines.sh: ${NM:-nm} cannot read the run-time library $library" >&2; exit 1; }
  awk '$2 ~ /^[TWi]$/ && tolower($3) ~ /div|mod|rem/ {print $3}' <<<"$symbols"
done | sort -u)
echo "$names" >"$out.part" && mv "$out.part" "$out"
