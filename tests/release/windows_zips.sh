#!/usr/bin/env bash
# scripts/dist-windows: the same bytes from two clones (another directory,
# umask, time zone, second); checksums that check; the install tree, the
# licence and a README in each zip, its libraries as libraries.pe.sh checks
# them; programs against an unpacked zip (pkg-config, Microsoft's ABI) run
# under wine; and, on Debian 12, each release's zips remade byte for byte.
#   windows_zips.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$(cd "$1" && pwd)
git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 \
  || { echo "skipped: the zips are made from a git checkout, and this is none"; exit 77; }
for tool in x86_64-w64-mingw32-gcc-posix i686-w64-mingw32-gcc-posix wine python3 pkg-config; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/deps test)"; exit 77; }
done
make_work dysize-zips
wine=("$src/scripts/wine-run" "$work/wine")
rev=$(git -C "$src" rev-parse HEAD)
in_two_clones "$src" 1200 scripts/dist-windows
kinds=(win64:x86_64 win32:i686)
[ ! -f "$src/cmake/aarch64-w64-mingw32.cmake" ] || kinds+=(winarm64:aarch64)
for kind in "${kinds[@]}"; do
  arch=${kind#*:} kind=${kind%%:*}
  one=$(echo "$work"/one/build/dist/dysize-*-"$kind".zip)
  two=$(echo "$work"/a/second/clone/build/dist/dysize-*-"$kind".zip)
  zip=$(basename "$one") name=$(basename "$one" .zip)
  if cmp -s "$one" "$two" && cmp -s "$one.sha256" "$two.sha256"; then
    echo "ok    $zip of $rev: identical from both clones, $(stat -c %s "$one") bytes: $(cut -d' ' -f1 "$one.sha256")"
  else
    echo "FAIL  $zip of $rev differs between the two clones"; fail=1
  fi
  if (cd "$work/one/build/dist" && sha256sum --quiet -c "$zip.sha256"); then
    echo "ok    cd build/dist && sha256sum -c $zip.sha256"
  else
    echo "FAIL  sha256sum -c $zip.sha256, in build/dist"; fail=1
  fi
  files=$(python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); z.extractall(sys.argv[2]);
print(" ".join(n for n in z.namelist() if not n.endswith("/")))' "$one" "$work/$kind")
  platform=windows
  [ "$kind" != winarm64 ] || platform=winarm64
  want=$({ printf '%s\n' LICENSE.txt README.txt; installed_files $platform all lib Release ""; } \
    | sed "s|^|$name/|" | sort | tr '\n' ' ')
  files=$(tr ' ' '\n' <<<"$files" | sort | tr '\n' ' ')
  if [ "$files" = "$want" ]; then
    echo "ok    $zip holds $name/ with the install tree, the licence and a README"
  else
    echo "FAIL  $zip holds: $files"; fail=1
  fi
  tree=$work/$kind/$name
  # Windows on Arm64, whose programs no wine here runs: its files as
  # Microsoft's tools read them, and its code swept on Linux on arm64.
  if [ "$kind" = winarm64 ]; then
    version=$(sed -n 's/^ *VERSION \([0-9][0-9.]*\)$/\1/p' "$src/CMakeLists.txt" | sed -n 1p)
    for check in "tests/binary/libraries.platform.sh --prefix $tree $version aarch64-w64-mingw32" \
        "tests/binary/libraries.bytes_sweep.sh $src $zip $src/cmake/aarch64-linux-gnu.cmake - $tree/bin/dysize.dll $tree/lib/libdysize.a"; do
      # shellcheck disable=SC2086  # a command and its words
      if "$src"/$check >"$work/$kind.check" 2>&1; then
        echo "ok    $zip: ${check%% *}: $(grep -c '^ok' "$work/$kind.check") checks"
      else
        cat "$work/$kind.check"; echo "FAIL  $zip: ${check%% *}"; fail=1
      fi
    done
    continue
  fi
  if [ "$arch" = x86_64 ]; then processor=x86_64 hook=__fentry__; else processor=i386 hook=mcount; fi
  if OBJDUMP=$arch-w64-mingw32-objdump NM=$arch-w64-mingw32-nm "$src/tests/binary/libraries.pe.sh" $processor $hook \
       "$tree/bin/dysize.dll" "$tree/lib/libdysize.dll.a" "$tree/lib/libdysize.a" "$tree/lib/libdysize_p.a" \
       "$tree/lib/dysize.lib" \
       >"$work/$kind.pe" 2>&1; then
    echo "ok    $zip: its DLL and libraries pass libraries.pe's checks"
  else
    cat "$work/$kind.pe"; echo "FAIL  $zip: its DLL and libraries fail libraries.pe's checks"; fail=1
  fi
  # shellcheck disable=SC2046  # pkg-config prints several flags
  if "$arch-w64-mingw32-gcc-posix" "$src/tests/support/consumer/days.c" -o "$work/$kind/days.exe" \
       $(PKG_CONFIG_PATH=$tree/lib/pkgconfig pkg-config --cflags --libs dysize) \
     && out=$(cd "$work" && WINEPATH="$tree/bin" timeout 300 "${wine[@]}" "$work/$kind/days.exe" | tr -d '\r') \
     && [ "$out" = "$days" ]; then
    echo "ok    $zip: a program built with its pkg-config flags runs with its dysize.dll under wine"
  else
    echo "FAIL  $zip: a program built with its pkg-config flags: ${out:-does not build or run}"; fail=1
  fi
  status=0
  DYSIZE_EMULATOR="${wine[*]}" "$src/tests/install/install.msvc.sh" --cmake "$tree" "$processor" >"$work/$kind.msvc" 2>&1 || status=$?
  sed "s/^/      $kind: /" "$work/$kind.msvc"
  if [ $status -eq 0 ]; then
    echo "ok    $zip: programs of Microsoft's ABI (clang-cl, lld-link), by hand and with CMake"
  elif [ $status -eq 77 ]; then
    echo "skip  $zip: programs of Microsoft's ABI: $(tail -n 1 "$work/$kind.msvc")"
  else
    echo "FAIL  $zip: programs of Microsoft's ABI"; fail=1
  fi
done

# The releases' zips, as published: made by Debian 12's tools, whose
# successors make other bytes of the same tree.
release_system=$(. /etc/os-release 2>/dev/null; echo "${ID:-} ${VERSION_ID:-}")
if [ "$release_system" = "debian 12" ]; then
  remakes 'dysize-\(.*\)-win[a-z]*[0-9]*\.zip' scripts/dist-windows
else
  echo "skip  scripts/dist-windows of the releases: their zips were made on Debian 12, whose compilers this system ($release_system) has not"
fi
exit $fail
