# Compiler and linker settings, the same for every target so that all share one precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Fused multiply-add would round differently from the server.
add_compile_options(-ffp-contract=off -pthread)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor
                    -Woverloaded-virtual -Wimplicit-fallthrough)
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
add_link_options(-pthread -Wl,--as-needed)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports overlaps inside std::string that are not there.
  add_compile_options(-Wno-restrict)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # The stable sort of libstdc++ 12 calls its own get_temporary_buffer, which that library marks
  # deprecated, and clang reports it in every file that sorts stably. Without __DEPRECATED the
  # standard library marks nothing; g++ still reports what our own code uses of it.
  add_compile_options(-U__DEPRECATED)
endif()
if(PELOR_WERROR)
  add_compile_options(-Werror)
endif()
if(PELOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
  # The sanitizers keep static data with addresses for every check they place; a program at a fixed
  # address needs no relocation for it, which makes each test program a third smaller on disk.
  add_link_options(-no-pie)
endif()
if(PELOR_THREAD_SANITIZER)
  # Asio's fences are invisible to the sanitizer, which g++ warns of in every file that uses it.
  add_compile_options(-fsanitize=thread -Wno-tsan)
  add_link_options(-fsanitize=thread)
endif()
if(PELOR_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(PELOR_MOLD mold)
if(PELOR_MOLD)
  # Without its own child process mold is done with the file when it returns, so a step that runs
  # the program just linked never finds it still open for writing ("Text file busy").
  add_link_options(-fuse-ld=mold LINKER:--no-fork)
endif()

find_program(PELOR_CCACHE ccache)
if(PELOR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # With paths relative to the checkout, all checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      "${PELOR_CCACHE}")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()
