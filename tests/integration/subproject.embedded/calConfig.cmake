# The parent's package: its library cal, which links dysize.
include(CMakeFindDependencyMacro)
find_dependency(dysize)
include("${CMAKE_CURRENT_LIST_DIR}/calTargets.cmake")
