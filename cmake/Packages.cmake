# The libraries that every layer may use. A library that serves one folder is found there, with
# pelor_package() or find_package(). scripts/packages.txt lists the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_package(fmt REQUIRED)
if(PELOR_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PELOR_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# Finds pkg-config modules as the target pkg::<name>, for example pelor_package(lzma liblzma).
function(pelor_package name)
  if(TARGET pkg::${name})
    return()
  endif()
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(pkg::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(pkg::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_compile_options(pkg::${name} INTERFACE ${${name}_CFLAGS_OTHER})
  target_link_libraries(pkg::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

set(standard_headers
    <algorithm> <any> <array> <bit> <cmath> <concepts> <cstddef> <cstdint> <cstring> <deque>
    <functional> <limits> <map> <memory> <numeric> <optional> <set> <span> <stdexcept> <string>
    <string_view> <tuple> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/core.h>)

# A target whose only job is to build a precompiled header for the others to reuse.
function(pelor_precompiled_header name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;PACKAGES")
  file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
  add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
  target_link_libraries(${name} PRIVATE ${arg_PACKAGES})
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

pelor_precompiled_header(pch_standard HEADERS ${standard_headers} PACKAGES fmt::fmt)
if(PELOR_TESTS)
  pelor_precompiled_header(pch_tests HEADERS ${standard_headers} <gmock/gmock.h> <gtest/gtest.h>
                           PACKAGES fmt::fmt GTest::gmock)
endif()
