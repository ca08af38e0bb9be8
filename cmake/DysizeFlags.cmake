# Warnings and hardening for this project's own targets. They reach targets
# only through dysize_build_flags, linked privately and for the build tree
# alone, so nothing here is passed on to consumers of the installed package.
add_library(dysize_build_flags INTERFACE)

target_compile_options(dysize_build_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  -fstack-protector-strong
  -fcf-protection=full
  -frecord-gcc-switches)  # keeps these flags in the objects, for checking

target_link_options(dysize_build_flags INTERFACE
  LINKER:-z,relro LINKER:-z,now
  LINKER:-z,noexecstack
  LINKER:--as-needed)

# Adds the flags to the given targets and makes their warnings errors
# (a user may override that with cmake --compile-no-warning-as-error).
function(dysize_own_target)
  foreach(target IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:dysize_build_flags>)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ON)
  endforeach()
endfunction()
