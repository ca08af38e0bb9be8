#!/usr/bin/env bash
# In an optimized build the remainders by 100 and 400 are multiplications:
# dysize holds no division instruction in any of the libraries.
#   no_division.sh LIBRARY...
set -euo pipefail
fail=0
for lib in "$@"; do
  body=$(objdump -d --no-show-raw-insn "$lib" | awk '/<dysize>:/ {f=1; next} f && /^$/ {f=0} f')
  if [ -z "$body" ]; then
    echo "FAIL  $(basename "$lib"): no dysize found"; fail=1
  elif grep -Eq $'\t''i?div' <<<"$body"; then
    echo "FAIL  $(basename "$lib"): dysize divides:"; grep -E $'\t''i?div' <<<"$body"; fail=1
  else
    echo "ok    $(basename "$lib"): $(wc -l <<<"$body") instructions, no division"
  fi
done
exit $fail
