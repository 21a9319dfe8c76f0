# Code is compiled at one of three speeds, each with a precompiled header of its own:
#   hot    runs every frame: the engine
#   game   everything else that ships
#   tests  test code, where compile time matters most
set(optimisation_hot -O2)
set(optimisation_game -O1)
set(optimisation_tests -O0)
if(KESTRELFALL_QUICK)
  set(optimisation_game -O0)
endif()

set(standard_headers
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Empty.cpp CONTENT "")
foreach(speed hot game tests)
  add_library(precompiled_${speed} OBJECT ${PROJECT_BINARY_DIR}/generated/Empty.cpp)
  target_compile_options(precompiled_${speed} PRIVATE ${optimisation_${speed}})
  target_link_libraries(precompiled_${speed} PRIVATE fmt::fmt)
  target_precompile_headers(precompiled_${speed} PRIVATE ${standard_headers})
endforeach()
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)
target_precompile_headers(precompiled_tests PRIVATE <gtest/gtest.h> <gmock/gmock.h>)

function(kestrel_configure target speed)
  target_compile_options(${target} PRIVATE ${optimisation_${speed}})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM precompiled_${speed})
endfunction()

# Most of a file's compile time goes to the templates that its headers use, which files compiled together
# share. So a folder's files go in batches, and their file-local names must differ. CMake's own batches would
# hold absolute paths, which keeps ccache from serving two checkouts.
function(kestrel_batch result)
  set(files_per_batch 6)
  set(batches)
  foreach(source ${ARGN})
    cmake_path(NORMAL_PATH source)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    cmake_path(GET source PARENT_PATH folder)
    list(LENGTH files_of_${folder} earlier)
    list(APPEND files_of_${folder} ${source})
    math(EXPR number "${earlier} / ${files_per_batch} + 1")
    list(APPEND batches ${folder}/Batch${number})
    string(APPEND text_of_${folder}/Batch${number} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES batches)
  foreach(batch ${batches})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/${batch}.cpp CONTENT "${text_of_${batch}}")
  endforeach()
  list(TRANSFORM batches REPLACE ".+" "${PROJECT_BINARY_DIR}/generated/\\0.cpp")
  set(${result} ${batches} PARENT_SCOPE)
endfunction()

# Every source file under a folder, but for a program's main.cpp. A feature's files are compiled one by one,
# so that an edit to a dialog is quick to see.
function(kestrel_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(KESTRELFALL_BATCHES AND NOT folder MATCHES "/src/features/")
    kestrel_batch(sources ${sources})
  endif()
  set(${result} ${sources} ${PROJECT_BINARY_DIR}/generated/Empty.cpp PARENT_SCOPE)
endfunction()

# kestrel_library(name folder [SPEED hot] [USES our targets...] [HIDES third-party targets...])
function(kestrel_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" SPEED "USES;HIDES")
  if(NOT arg_SPEED)
    set(arg_SPEED game)
  endif()
  kestrel_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  kestrel_configure(${name} ${arg_SPEED})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

# kestrel_program(name main.cpp libraries...)
function(kestrel_program name main)
  add_executable(${name} ${main})
  kestrel_configure(${name} game)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# kestrel_test_program(name "sources" libraries...)
function(kestrel_test_program name sources)
  add_executable(${name} ${sources})
  kestrel_configure(${name} tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# kestrel_tests(folder libraries...) makes the program <folder>_tests.
function(kestrel_tests folder)
  kestrel_sources(sources ${folder})
  kestrel_test_program(${folder}_tests "${sources}" ${ARGN})
endfunction()
