#!/usr/bin/env bash
# Installs the build into a fresh prefix (exactly installed.txt's files)
# and builds a user's programs against it (tests/support/consumers.sh).
#   install.consumers.sh BUILD_DIR C_COMPILER CXX_COMPILER [TOOLCHAIN_FILE [TARGET_OPTION]]
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
source "$(dirname "$0")/../support/needed.sh"
source "$(dirname "$0")/../support/consumers.sh"
build=$1 cc=$2 cxx=$3 toolchain=${4:-} target=${5:-}
if ! command -v pkg-config >/dev/null; then
  echo "skipped: pkg-config is not installed (Debian: pkgconf)"; exit 77
fi
want=$days
windows=${DYSIZE_WINDOWS:-} exe=${DYSIZE_EXE_SUFFIX:-}

make_work
cd "$work"  # (where the profiled programs write their gmon.out)
prefix=$work/prefix
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
c_flags=$(cache CMAKE_C_FLAGS) cxx_flags=$(cache CMAKE_CXX_FLAGS)
toolchain_args=(-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx"
                -DCMAKE_C_FLAGS="$c_flags" -DCMAKE_CXX_FLAGS="$cxx_flags")
[ -n "$toolchain" ] && toolchain_args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
cmake --install "$build" --prefix "$prefix" >/dev/null
expected=$(installed_files "$([ -n "$windows" ] && echo windows || echo elf)" all \
  "$(cache CMAKE_INSTALL_LIBDIR)" "$(cache CMAKE_BUILD_TYPE)" "$(project_version "$(cache CMAKE_HOME_DIRECTORY)")")
present=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
if [ "$present" = "$expected" ]; then
  echo "ok    installs the $(wc -l <<<"$expected") files of tests/support/installed.txt${windows:+, as on Windows}"
else
  echo "FAIL  the install (< tests/support/installed.txt, > installed):"; diff <(echo "$expected") <(echo "$present") || true
  fail=1
fi
consumers
exit $fail
