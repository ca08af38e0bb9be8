#!/usr/bin/env bash
# The oldest release supported, Debian 11: CMake 3.18 and gcc 10 build,
# test and install dysize as the README says.
#   oldest.sh RELEASE   (a step of distro_test.sh, with its environment)
set -euo pipefail
source "$(dirname "$0")/common.sh"
enter "$1" >"$work/$1.enter.log" 2>&1 || { cat "$work/$1.enter.log"; echo "FAIL  $1: a clean root"; exit 1; }
r=$1
step "$r" "apt-get install cmake g++ libgtest-dev libgmock-dev" "$apt_install cmake make g++ git pkgconf \
  libgtest-dev libgmock-dev file python3 >/dev/null; cmake --version | sed -n 1p; g++ --version | sed -n 1p"
step "$r" "configure, build and test, -DDYSIZE_WERROR=ON" "cmake -S . -B /build/b -DDYSIZE_WERROR=ON \
  >/dev/null && cmake --build /build/b >/dev/null && cd /build/b && ctest -E '^(header\\.cxx20\\.|profiled\\.gprof_lto$|docs\\.linking_case$)'"
step "$r" "cmake --install, to /usr/local, and ldconfig, as the README says" \
  "cmake --install /build/b >/dev/null && ldconfig"
step "$r" "the README's cc app.c -ldysize runs" "cc -o /build/app tests/support/consumer/days.c -ldysize \
  && [ \"\$(/build/app)\" = \"\$(printf '1900 365\\n2000 366\\n2024 366\\n-400 366')\" ]"
step "$r" "a find_package(dysize) project prints the days" "cmake -S tests/support/consumer -B /build/c \
  >/dev/null && cmake --build /build/c >/dev/null && for p in c_dysize c_dysize_static cxx_dysize_p; do \
  [ \"\$(/build/c/\$p)\" = \"\$(printf '1900 365\\n2000 366\\n2024 366\\n-400 366')\" ]; done"
step "$r" "a FetchContent project, and add_subdirectory" "tests/integration/subproject.embedded.sh . cc c++"
