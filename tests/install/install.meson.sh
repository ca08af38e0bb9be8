#!/usr/bin/env bash
# A user's Meson project against a fresh install, by pkg-config and CMake.
#   install.meson.sh BUILD_DIR C_COMPILER
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
build=$1 cc=$2
here=$(cd "$(dirname "$0")/../support/consumer" && pwd)
want=$days
if ! command -v meson >/dev/null || ! command -v ninja >/dev/null; then
  echo "skipped: Meson and Ninja are not installed (Debian: meson, ninja-build)"; exit 77
fi
if ! command -v pkg-config >/dev/null; then
  echo "skipped: pkg-config is not installed (Debian: pkgconf): half of this test finds dysize with it"; exit 77
fi

make_work
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
# (libdysized.so.1 in a Debug build)
soname=$(cd "$prefix" && find . -name 'libdysize*.so.1' -printf '%f\n')
libdir=$(dirname "$(find "$prefix" -name "$soname")")
config=$(dirname "$(find "$prefix" -name dysizeConfig.cmake)")

for method in pkg-config cmake; do
  dir=$work/$method
  if ! CC=$cc meson setup "$dir" "$here" -Dmethod="$method" -Dpkg_config_path="$libdir/pkgconfig" \
       -Dcmake_prefix_path="$config" >"$dir.log" 2>&1 || ! meson compile -C "$dir" >>"$dir.log" 2>&1; then
    cat "$dir.log"; echo "FAIL  meson, dependency('dysize', method: '$method'): does not build"; fail=1; continue
  fi
  out=$(LD_LIBRARY_PATH=$libdir "$dir/days" 2>&1) || out="$out (exit status $?)"
  loaded=$(LD_LIBRARY_PATH=$libdir LD_TRACE_LOADED_OBJECTS=1 "$dir/days" | awk -v so="$soname" '$1 == so {print $3}')
  if [ "$out" = "$want" ] && [ "$loaded" = "$libdir/$soname" ]; then
    echo "ok    meson, dependency('dysize', method: '$method'): $(grep -o 'dependency dysize.*found: .*' "$dir.log")"
  else
    echo "FAIL  meson, dependency('dysize', method: '$method'): printed $(printf %q "$out"), loaded ${loaded:-nothing}"
    fail=1
  fi
done
exit $fail
