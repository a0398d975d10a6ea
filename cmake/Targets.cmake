# One folder, one target. A folder's CMakeLists.txt makes one of the calls below, and the target
# takes its name from the path and its sources from the folder, including those sub-folders that
# have no CMakeLists.txt of their own:
#
#   src/game/data       pelor_library        game_data
#   tools/content       pelor_library        tools_content (and pelor_program, for main.cpp)
#   tests/support/rpc   pelor_test_library   support_rpc
#   tests/game/data     pelor_test           test_game_data
#   tests/fuzz/rpc      pelor_fuzzer         fuzz_rpc
#   bench/game/data     pelor_benchmark      bench_game_data
#
# All of them take:
#   USES             the project's libraries that the folder includes from
#   PACKAGES         outside libraries that only its .cpp files see
#   PUBLIC_PACKAGES  outside libraries that its headers need
#   SOURCES          further sources, such as generated ones

set(PELOR_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")

# Adds every folder below `root` that has a CMakeLists.txt.
function(pelor_add_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${root}/CMakeLists.txt")
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory("${folder}")
  endforeach()
endfunction()

# The current folder's .cpp files, apart from main.cpp and those of other targets.
function(_pelor_folder_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "*.cpp")
  list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
  file(GLOB_RECURSE lists RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "CMakeLists.txt")
  list(REMOVE_ITEM lists "CMakeLists.txt")
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    file(GLOB_RECURSE foreign "${folder}/*.cpp")
    list(REMOVE_ITEM sources ${foreign} "")
  endforeach()
  set(${result} "${sources}" PARENT_SCOPE)
endfunction()

# Makes the current folder's target, and sets `target` to its name.
macro(_pelor_folder_target kind pch)
  cmake_parse_arguments(arg "" "SHARDS" "USES;PACKAGES;PUBLIC_PACKAGES;SOURCES" ${ARGN})
  file(RELATIVE_PATH target "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "^src/" "" target "${target}")
  string(REGEX REPLACE "^tests/(support|fuzz)/" "\\1/" target "${target}")
  string(REGEX REPLACE "^tests/" "test/" target "${target}")
  string(REPLACE "/" "_" target "${target}")

  _pelor_folder_sources(sources)
  if("${kind}" STREQUAL "library")
    add_library(${target} STATIC ${sources} ${arg_SOURCES})
  else()
    add_executable(${target} ${sources} ${arg_SOURCES})
  endif()
  target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_PUBLIC_PACKAGES} PRIVATE ${arg_PACKAGES})
  target_precompile_headers(${target} REUSE_FROM ${pch})
endmacro()

# Headers are included by their path below src/, or, outside src/, below the project's root.
function(pelor_library)
  _pelor_folder_target(library pch_standard ${ARGN})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PELOR_GENERATED_DIR}")
  if(target MATCHES "^(tools|bench)_")
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# The program `name`, from the folder's main.cpp.
function(pelor_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PACKAGES")
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_PACKAGES})
  target_precompile_headers(${name} REUSE_FROM pch_standard)
endfunction()

# Fixtures that several tests share.
function(pelor_test_library)
  _pelor_folder_target(library pch_tests ${ARGN})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC GTest::gmock)
endfunction()

# SHARDS n splits a slow test program over n processes.
function(pelor_test)
  _pelor_folder_target(program pch_tests ${ARGN})
  target_link_libraries(${target} PRIVATE support_base support_main)
  if(NOT arg_SHARDS)
    add_test(NAME ${target} COMMAND ${target})
    return()
  endif()
  math(EXPR last "${arg_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${target}.${shard} COMMAND ${target})
    set_tests_properties(${target}.${shard} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# A folder with LLVMFuzzerTestOneInput and a sub-folder corpus/. In the fuzz preset it is a fuzzer;
# in the others, a test that replays the corpus.
function(pelor_fuzzer)
  _pelor_folder_target(program pch_standard ${ARGN})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  if(PELOR_FUZZ)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(${target} PRIVATE support_replay)
    add_test(NAME ${target} COMMAND ${target} "${CMAKE_CURRENT_SOURCE_DIR}/corpus")
  endif()
endfunction()

function(pelor_benchmark)
  _pelor_folder_target(program pch_standard ${ARGN})
  target_link_libraries(${target} PRIVATE bench_support benchmark::benchmark_main)
  if(NOT TARGET benchmarks)
    add_custom_target(benchmarks)
  endif()
  add_dependencies(benchmarks ${target})
endfunction()

# Runs a generator of tools/schema, as
#
#   python3 <script> <schema folder> <PELOR_GENERATED_DIR>
#
# It runs while configuring, and a change to the schema or a generator configures again, so the
# build sees generated files like any other source: glob them, and pass them as SOURCES.
function(pelor_generate script)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/schema/*" "${PROJECT_SOURCE_DIR}/tools/schema/*.py")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
  execute_process(
      COMMAND "${Python3_EXECUTABLE}" -B "${PROJECT_SOURCE_DIR}/tools/schema/${script}"
              "${PROJECT_SOURCE_DIR}/schema" "${PELOR_GENERATED_DIR}"
      COMMAND_ERROR_IS_FATAL ANY)
endfunction()
