# The public header compiles cleanly, strictly and without a warning, in
# every dialect it supports: alone, after every standard header of the
# dialect and before them, and with and without _GNU_SOURCE. In each
# dialect, the header lets the compiler fold two calls with the same year
# into one, a store to memory between them or not (it reads no memory); and a caller's own declaration of dysize compiles after the
# header, found with -I or in a system directory as installed, and in C
# before it too, while in C++ one without noexcept before the header is
# refused, as the header says; and the header compiles as a main file.
set(c_headers assert ctype errno float limits locale math setjmp signal stdarg
  stddef stdio stdlib string time)
set(c99_headers complex fenv inttypes iso646 stdbool stdint tgmath wchar wctype)
set(c11_headers stdalign stdatomic stdnoreturn uchar)
# C11 makes <threads.h> optional; it is checked with where the C library has
# it (MinGW-w64's has none).
include(CheckIncludeFile)
set(CMAKE_REQUIRED_FLAGS -std=c11)
check_include_file(threads.h dysize_have_threads_h)
unset(CMAKE_REQUIRED_FLAGS)
if(dysize_have_threads_h)
  list(APPEND c11_headers threads)
else()
  message(STATUS "dysize: the C library has no <threads.h>; the header checks leave it out")
endif()
set(cxx98_headers algorithm bitset complex deque exception fstream functional
  iomanip ios iosfwd iostream istream iterator limits list locale map memory new
  numeric ostream queue set sstream stack stdexcept streambuf string typeinfo
  utility valarray vector cassert cctype cerrno cfloat ciso646 climits clocale
  cmath csetjmp csignal cstdarg cstddef cstdio cstdlib cstring ctime cwchar cwctype)
set(cxx11_headers array atomic chrono condition_variable forward_list future
  initializer_list mutex random ratio regex scoped_allocator system_error thread
  tuple type_traits typeindex unordered_map unordered_set cfenv cinttypes cstdint
  cuchar)
set(cxx17_headers any charconv execution filesystem memory_resource optional
  shared_mutex string_view variant)
set(cxx20_headers barrier bit compare concepts coroutine latch numbers ranges
  semaphore source_location span stop_token syncstream version)

set(header_check_dir ${CMAKE_CURRENT_BINARY_DIR}/header_checks)

# Writes one translation unit and adds the test that compiles it.
function(header_check lang std gnu order)
  if(lang STREQUAL "c")
    set(compiler ${CMAKE_C_COMPILER} ${c_target_option})
    separate_arguments(flags UNIX_COMMAND "${CMAKE_C_FLAGS}")
    set(headers ${c_headers})
    if(NOT std STREQUAL "89")
      list(APPEND headers ${c99_headers})
    endif()
    if(std STREQUAL "11" OR std STREQUAL "17")
      list(APPEND headers ${c11_headers})
    endif()
    set(suffix .h)
    set(ext c)
  else()
    set(compiler ${CMAKE_CXX_COMPILER} ${cxx_target_option})
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    set(headers ${cxx98_headers})
    if(NOT std STREQUAL "98")
      list(APPEND headers ${cxx11_headers})
    endif()
    if(std STREQUAL "17" OR std STREQUAL "20")
      list(APPEND headers ${cxx17_headers})
    endif()
    if(std STREQUAL "20")
      list(APPEND headers ${cxx20_headers})
    endif()
    set(suffix "")
    set(ext cpp)
  endif()

  set(standard "")
  foreach(h IN LISTS headers)
    string(APPEND standard "#include <${h}${suffix}>\n")
  endforeach()
  set(ours "#include <dysize.h>\n")
  set(use "int days_of(int year) { return dysize(year); }\n")
  if(order STREQUAL "alone")
    set(body "${ours}")
  elseif(order STREQUAL "after")
    set(body "${standard}${ours}")
  else()
    set(body "${ours}${standard}")
  endif()
  if(lang STREQUAL "c")
    set(use "int days_of(int year);\n${use}")
  else()
    set(use "extern int days_of(int year);\n${use}")
  endif()

  set(name ${lang}${std}.${gnu}.${order})
  set(file ${header_check_dir}/${name}.${ext})
  file(WRITE ${file} "${body}${use}")
  if(gnu STREQUAL "gnu")
    list(APPEND flags -D_GNU_SOURCE)
  endif()
  if(lang STREQUAL "c")
    list(APPEND flags -std=c${std})
  else()
    list(APPEND flags -std=c++${std})
  endif()
  # The header marks itself a system header, which hides its own warnings;
  # alone, it is compiled with them shown (beside the standard headers, their
  # warnings would show too).
  set(own_warnings "")
  if(order STREQUAL "alone")
    set(own_warnings -Wsystem-headers)
  endif()
  add_test(NAME header.${name}
    COMMAND ${compiler} ${flags} -Wall -Wextra -Wpedantic -Werror ${own_warnings} -fsyntax-only
      -I${PROJECT_SOURCE_DIR}/include ${file})

  if(gnu STREQUAL "plain" AND order STREQUAL "alone")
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
      COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fold_check.sh ${file} ${compiler} ${flags}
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
          add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/refused.sh "exception specifi" ${compile})
        else()
          add_test(NAME ${name} COMMAND ${compile})
        endif()
      endforeach()
    endforeach()
  endif()
endfunction()

foreach(gnu IN ITEMS plain gnu)
  foreach(order IN ITEMS alone after before)
    foreach(std IN ITEMS 89 99 11 17)
      header_check(c ${std} ${gnu} ${order})
    endforeach()
    foreach(std IN ITEMS 98 11 17 20)
      header_check(cxx ${std} ${gnu} ${order})
    endforeach()
  endforeach()
endforeach()
