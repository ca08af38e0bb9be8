# needed PROGRAM: the DLLs (on Windows, $DYSIZE_WINDOWS) or the shared
# libraries that PROGRAM needs, one a line, read with the target's objdump
# ($OBJDUMP) or readelf. Sourced by the test scripts.
# shellcheck shell=bash
needed() {
  if [ -n "${DYSIZE_WINDOWS:-}" ]; then "${OBJDUMP:-objdump}" -p "$1" | awk '/DLL Name:/ {print $3}'
  else readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'; fi
}
