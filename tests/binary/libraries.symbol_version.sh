#!/usr/bin/env bash
# The exported symbol's version: a library linked with -ldysize gets this
# library's answers beside a stand-in that defines dysize under another
# version and comes first; ELF's own order (the program, a preload, an
# unversioned library first) is unchanged; a program linked against a
# libdysize.so.1 without versions runs against this one.
#   libraries.symbol_version.sh LIBDYSIZE_SO INCLUDE_DIR SOURCE C_COMPILER CXX_COMPILER [TARGET_OPTION]
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
so=$1 include=$2 source=$3 cc=$4 cxx=$5 target=${6:-}
# shellcheck disable=SC2206  # command lines, split at spaces
t=(${target})
here=$(cd "$(dirname "$0")/libraries.symbol_version" && pwd)
libdir=$(cd "$(dirname "$so")" && pwd)
name=$(basename "$so" | sed 's/^lib//; s/\.so.*//')
make_work

# libbar.so needs libdysize.so.1; libother.so defines dysize under OTHER_1.
"$cc" "${t[@]}" -fPIC -shared -o "$work/libbar.so" -I"$include" "$here/bar.c" -L"$libdir" -l"$name"
"$cc" "${t[@]}" -fPIC -shared -o "$work/libother.so" "$here/other.c" -Wl,--version-script="$here/other.map"
"$cc" "${t[@]}" -o "$work/main" "$here/main.c" -L"$work" -lbar -lother -Wl,-rpath-link,"$libdir"
out=$(LD_LIBRARY_PATH=$work:$libdir "${emulator[@]}" "$work/main" 2>&1) || out="$out (exit status $?)"
if [ "$out" = "366 365" ]; then
  echo "ok    libbar's dysize@DYSIZE_1.0 binds to libdysize, not to libother's dysize@OTHER_1"
else
  echo "FAIL  beside libother, libbar (linked with -ldysize) answered: $out; want 366 365"; fail=1
fi

# ELF's own order: the loader accepts an unversioned definition for any
# version. All three answer -1 here.
"$cc" "${t[@]}" -fPIC -shared -o "$work/libstandin.so" "$here/../../integration/libraries.link_matrix/standin.c"
"$cc" "${t[@]}" -o "$work/own" "$here/main.c" "$here/../../integration/libraries.link_matrix/standin.c" -L"$work" -lbar \
  -Wl,-rpath-link,"$libdir"
"$cc" "${t[@]}" -o "$work/first" "$here/main.c" -L"$work" -Wl,--no-as-needed -lstandin -lbar \
  -Wl,-rpath-link,"$libdir"
for how in "a definition in the program itself" "a library of LD_PRELOAD" \
           "an unversioned library before libdysize"; do
  case $how in
    *itself) out=$(LD_LIBRARY_PATH=$work:$libdir "${emulator[@]}" "$work/own" 2>&1) || out="$out (exit status $?)" ;;
    # (An emulator may report its own preload failing: the output counts.)
    *PRELOAD) out=$(LD_PRELOAD=$work/libstandin.so LD_LIBRARY_PATH=$work:$libdir "${emulator[@]}" \
                      "$work/main" 2>"$work/preload.log") || out="$out (exit status $?) $(cat "$work/preload.log")" ;;
    *) out=$(LD_LIBRARY_PATH=$work:$libdir "${emulator[@]}" "$work/first" 2>&1) || out="$out (exit status $?)" ;;
  esac
  if [ "$out" = "-1 -1" ]; then
    echo "ok    by design, $how takes libbar's call: -1 -1"
  else
    echo "FAIL  $how does not take libbar's call: it answered $out"; fail=1
  fi
done

# A libdysize.so.1 without a version node (a Debug build's is named apart).
if [ "$name" != dysize ]; then
  echo "skipped: $(basename "$so") is a Debug build's, named apart: no program of libdysize.so.1 runs against it"
  exit $fail
fi
mkdir "$work/unversioned"
"$cxx" "${t[@]}" -fPIC -shared -O2 -fno-exceptions -fno-rtti -I"$include" -o "$work/unversioned/libdysize.so.1" \
  -Wl,-soname,libdysize.so.1 -Wl,--version-script="$here/unversioned.map" "$source"
ln -s libdysize.so.1 "$work/unversioned/libdysize.so"
"$cc" "${t[@]}" -o "$work/old" -I"$include" "$here/../../support/consumer/days.c" -L"$work/unversioned" -ldysize
want=$days
out=$(LD_LIBRARY_PATH=$work/unversioned "${emulator[@]}" "$work/old" 2>&1) || out="$out (exit status $?)"
[ "$out" = "$want" ] || { echo "FAIL  the program does not run against the unversioned library: $out"; fail=1; }
out=$(LD_LIBRARY_PATH=$libdir "${emulator[@]}" "$work/old" 2>&1) || out="$out (exit status $?)"
if [ "$out" = "$want" ]; then
  echo "ok    a program built against an unversioned libdysize.so.1 runs against this one"
else
  echo "FAIL  a program built against an unversioned libdysize.so.1, run against this one: $out"; fail=1
fi
exit $fail
