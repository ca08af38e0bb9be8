# A user's programs against the install at $prefix (install.consumers,
# install.absolute_dirs): find_package and pkg-config, C and C++, the
# README's cc lines, the C programs without the C++ runtime, and dysize_p
# profiled each way that the README gives. Sourced after lib.sh and
# needed.sh, with $cc, $cxx, toolchain_args, $target, $c_flags, $cxx_flags,
# $work, $want, $exe and $windows set; a failure sets fail.
# shellcheck shell=bash
consumer_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/consumer" && pwd)
run() {  # run NAME PROGRAM: the program must print the expected days
  local out
  out=$("${emulator[@]}" "$2$exe") || out="$out (exit status $?)"
  [ -z "$windows" ] || out=${out//$'\r'/}
  if [ "$out" = "$want" ]; then echo "ok    $1"; else echo "FAIL  $1: printed $(printf %q "$out")"; fail=1; fi
}

consumers() {
  export WINEPATH="$prefix/bin${WINEPATH:+;$WINEPATH}"

  cmake -S "$consumer_dir" -B "$work/consumer" -Ddysize_DIR="$(dirname "$(find "$prefix" -name dysizeConfig.cmake)")" \
    "${toolchain_args[@]}" >/dev/null
  cmake --build "$work/consumer" -j "$(nproc)" >/dev/null
  for t in dysize dysize_static dysize_p; do
    for lang in c cxx; do run "find_package: $lang linked to dysize::$t" "$work/consumer/${lang}_$t"; done
  done
  # A C program takes an archive with the C linker: no libstdc++.
  for t in dysize_static dysize_p; do
    needed=$(needed "$work/consumer/c_$t$exe" | tr '\n' ' ')
    link=$(cat "$work/consumer/CMakeFiles/c_$t.dir/link.txt")
    if grep -q 'libstdc++' <<<"$needed" || [[ $link == "$cxx "* ]] || [[ $link == *"-lstdc++"* ]]; then
      echo "FAIL  find_package: the C program linked to dysize::$t is linked as C++: $link; $needed"; fail=1
    else
      echo "ok    find_package: the C program linked to dysize::$t is linked with $cc, without libstdc++"
    fi
  done

  pc=$(find "$prefix" -name dysize.pc)
  [ -n "$pc" ] || { echo "FAIL  the install has no dysize.pc; it has: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"; exit 1; }
  export PKG_CONFIG_PATH
  PKG_CONFIG_PATH=$(dirname "$pc")
  read -ra target_option <<<"$target ${c_flags:-}"
  read -ra cxx_option <<<"$target ${cxx_flags:-}"
  libdir=$(pkg-config --variable=libdir dysize)
  rpath=(-Wl,-rpath,"$libdir")
  [ -z "$windows" ] || rpath=()
  # shellcheck disable=SC2046  # pkg-config prints several flags
  "$cc" "${target_option[@]}" "$consumer_dir/days.c" -o "$work/pc_shared$exe" $(pkg-config --cflags --libs dysize) "${rpath[@]}"
  run "pkg-config: dysize" "$work/pc_shared"
  # shellcheck disable=SC2046
  "$cc" "${target_option[@]}" -static "$consumer_dir/days.c" -o "$work/pc_static$exe" $(pkg-config --static --cflags --libs dysize) \
    || { echo "FAIL  pkg-config --static: does not link"; fail=1; }
  if [ -x "$work/pc_static$exe" ]; then
    # (Debian 12's qemu-alpha crashes on every static program: a static
    # program of no library shows whether this one's failure is the
    # emulator's.)
    printf 'int main(void) { return 0; }\n' >"$work/plain.c"
    "$cc" "${target_option[@]}" -static "$work/plain.c" -o "$work/plain_static$exe"
    if "${emulator[@]}" "$work/plain_static$exe" >/dev/null 2>&1; then
      run "pkg-config --static: dysize" "$work/pc_static"
    else
      echo "skip  pkg-config --static: dysize: linked, not run: ${emulator[0]:-this system} cannot run a static program that does nothing (exit status $?)"
    fi
  fi
  # shellcheck disable=SC2046
  "$cxx" "${cxx_option[@]}" "$consumer_dir/days.cpp" -o "$work/pc_profiled$exe" $(pkg-config --cflags --libs dysize_p)
  run "pkg-config: dysize_p" "$work/pc_profiled"

  # The README's cc lines for a prefix of its own (the names as pkg-config
  # gives them: a Debug build's carry its suffix).
  includedir=$(pkg-config --variable=includedir dysize)
  name=$(pkg-config --libs-only-l dysize | awk '{print substr($1, 3)}')
  profiled=$(pkg-config --libs-only-l dysize_p | awk '{print substr($1, 3)}')
  if [ -z "$windows" ]; then
    "$cc" "${target_option[@]}" -I"$includedir" "$consumer_dir/days.c" -L"$libdir" -l"$name" -Wl,-rpath,"$libdir" -o "$work/cc_shared"
    run "cc -I... -L... -ldysize -Wl,-rpath,...: the shared library of the prefix" "$work/cc_shared"
    check "cc -I... -L... -ldysize -Wl,-rpath,...: needs libdysize.so.1" \
      grep -qx "lib$name\.so\.1" <<<"$(needed "$work/cc_shared")"
  fi
  "$cc" "${target_option[@]}" -I"$includedir" "$consumer_dir/days.c" -L"$libdir" -l:"lib$name.a" -o "$work/cc_static$exe"
  run "cc -I... -L... -l:libdysize.a" "$work/cc_static"

  # gprof counts the calls in a program that links dysize_p and no more.
  gprof_caller=$consumer_dir/../gprof_caller.c
  # shellcheck disable=SC2046
  "$cc" "${target_option[@]}" "$gprof_caller" -o "$work/pc_gprof$exe" $(pkg-config --cflags --libs dysize_p)
  "$cc" "${target_option[@]}" -pg -o "$work/cc_gprof$exe" "$gprof_caller" -I"$includedir" -L"$libdir" -l"$profiled"
  for way in "find_package, dysize::dysize_p|$work/consumer/gprof_caller" "pkg-config dysize_p|$work/pc_gprof" \
             "cc -pg ... -ldysize_p|$work/cc_gprof"; do
    if timeout 300 "$consumer_dir/../../binary/profiled.gprof.sh" ${DYSIZE_GPROF_COUNT_UNCHECKED:+--count-unchecked} \
         "${way#*|}$exe" "$GPROF" 'count_days|main' >"$work/gprof.log" 2>&1; then
      echo "ok    profiled, ${way%%|*}: gprof counts the program's calls of dysize"
    else
      cat "$work/gprof.log"; echo "FAIL  profiled, ${way%%|*}: gprof does not count the calls of dysize"; fail=1
    fi
  done
}
