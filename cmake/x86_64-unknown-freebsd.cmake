# Builds dysize for FreeBSD on x86-64 (amd64), FreeBSD 14 and later (the
# oldest release that FreeBSD supports), with clang and lld, FreeBSD's own
# toolchain; see cmake/base/clang-lld.cmake.
set(CMAKE_SYSTEM_NAME FreeBSD)
set(CMAKE_SYSTEM_PROCESSOR amd64)
set(dysize_clang_target x86_64-unknown-freebsd14)
include(${CMAKE_CURRENT_LIST_DIR}/base/clang-lld.cmake)
