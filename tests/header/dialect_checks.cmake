# The checks of a dialect that its plain, alone check adds: the header as a
# main file, two calls folded into one, and a caller's own declaration.
function(dialect_checks lang std compiler flags ours use ext)
  # The header as a main file of its own, as "header compiles alone"
  # checks, clangd and precompiled headers compile it.
  add_test(NAME header.${lang}${std}.main_file
    COMMAND ${compiler} ${flags} -Wall -Wextra -Wpedantic -Werror -fsyntax-only
      -x $<IF:$<STREQUAL:${lang},c>,c,c++> ${PROJECT_SOURCE_DIR}/include/dysize.h)

  set(file ${header_check_dir}/${lang}${std}.folds.${ext})
  file(WRITE ${file} "${ours}int twice(int year);\nint twice(int year) { return dysize(year) + dysize(year); }\n"
    "int across_a_store(int year, int *out);\n"
    "int across_a_store(int year, int *out) { int days = dysize(year); *out = days; return days + dysize(year); }\n")
  add_test(NAME header.${lang}${std}.folds
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/header.folds.sh ${file} ${compiler} ${flags}
      -I${PROJECT_SOURCE_DIR}/include)

  # A caller's own declaration, before and after the header.
  if(lang STREQUAL "c")
    set(own "int dysize(int);\n")
  else()
    set(own "extern \"C\" int dysize(int);\n")
  endif()
  foreach(own_order IN ITEMS after before)
    if(own_order STREQUAL "after")
      set(body "${ours}${own}")
    else()
      set(body "${own}${ours}")
    endif()
    set(file ${header_check_dir}/${lang}${std}.own_${own_order}.${ext})
    file(WRITE ${file} "${body}${use}")
    foreach(found IN ITEMS I isystem)
      set(name header.${lang}${std}.own_declaration_${own_order}.${found})
      set(compile ${compiler} ${flags} -Wall -Wextra -Wpedantic -Werror -fsyntax-only
        -${found}${PROJECT_SOURCE_DIR}/include ${file})
      if(lang STREQUAL "cxx" AND own_order STREQUAL "before")
        add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/header.own_declaration_before.sh "exception specifi" ${compile})
      else()
        add_test(NAME ${name} COMMAND ${compile})
      endif()
    endforeach()
  endforeach()
endfunction()
