# The standard headers of each dialect, which the header must compile beside.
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

