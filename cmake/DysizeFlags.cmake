# Warnings and hardening for this project's own targets. They are private to
# each target, so nothing here is passed on to consumers of the package.
set(dysize_compile_options
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  -fstack-protector-strong
  -fcf-protection=full
  -frecord-gcc-switches)  # keeps these flags in the objects, for checking

set(dysize_link_options
  LINKER:-z,relro LINKER:-z,now
  LINKER:-z,noexecstack
  LINKER:--as-needed)

# Adds the flags to the given targets; with DYSIZE_WERROR (the project's own
# builds: its presets, scripts and CI) their warnings are errors.
function(dysize_own_target)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE ${dysize_compile_options})
    target_link_options(${target} PRIVATE ${dysize_link_options})
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${DYSIZE_WERROR})
  endforeach()
endfunction()
