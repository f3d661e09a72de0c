# Shared helpers for the layer CMake files.

if(VESKO_SANITIZE)
  set(_vesko_sanitize -fsanitize=${VESKO_SANITIZE})
  # GCC leaves float-to-integer overflow out of "undefined"; the readers convert
  # numbers taken from files, so it is checked too.
  if(VESKO_SANITIZE MATCHES "undefined" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND _vesko_sanitize -fsanitize=float-cast-overflow)
  endif()
  add_compile_options(${_vesko_sanitize} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(${_vesko_sanitize})
endif()

# A fuzzing tree (clang only): every library is instrumented for coverage and checked
# by address+undefined; the fuzz targets link libFuzzer's main (see tests/fuzz).
if(VESKO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VESKO_FUZZ needs clang (scripts/build fuzz picks it)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# Which sanitizer builds run the tests of each label: one row per label, the label
# first, then the sanitizer builds (the VESKO_SANITIZE values) that hold its tests.
# A sanitizer tree builds only the tests whose label names it, so running all of its
# tests is running exactly these labels. A label that is not listed (render, which
# needs GL) runs in the release tree only.
set(VESKO_LABEL_SANITIZERS
  "rules    address,undefined"
  "flow     address,undefined thread"
  "platform address,undefined"
  "fuzz     address,undefined"
  "uvo      address,undefined"
  "app      address,undefined"
  "search   thread")

# Sets `out` to TRUE when tests of `label` belong in this build tree.
function(vesko_label_in_this_tree label out)
  set(${out} FALSE PARENT_SCOPE)
  if(VESKO_FUZZ)
    return()
  endif()
  if(NOT VESKO_SANITIZE)
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  foreach(row ${VESKO_LABEL_SANITIZERS})
    separate_arguments(words UNIX_COMMAND "${row}")
    list(POP_FRONT words rowLabel)
    if(rowLabel STREQUAL label AND VESKO_SANITIZE IN_LIST words)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Adds a layer folder when it has a CMakeLists.txt, so layers can arrive one at a time.
function(vesko_add_layer dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# Warnings we hold our own code to.
function(vesko_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# vesko_add_test(NAME n LABEL l [SOURCES ...] LIBS ... [DEFINITIONS ...] [DEPENDS ...]
#                [WHEN condition...] [TIMEOUT s] [COST c] [PARTS part=filter ...])
# One GoogleTest binary registered as one ctest test. Its sources are found the way a
# layer's are: without SOURCES, every *.cpp of the folder that no other target of the
# folder (another test binary, a helper library) lists, so a new test file needs no CMake
# edit; a folder holding several binaries declares the SOURCES of all but one. LABEL
# picks the sanitizer builds that also run it (VESKO_LABEL_SANITIZERS). DEFINITIONS are
# its private compile definitions, DEPENDS targets built before it (the resources);
# WHEN an if() condition that must hold for the binary to be built in this tree (its
# declared sources stay its own either way).
# Each PARTS entry runs the tests its GoogleTest filter names as a ctest test of its
# own, "n.part", so long cases (whole games) spread over the jobs; "n" runs the rest.
# COST: a rough length in seconds, so ctest starts the long tests first on a tree that
# has not run them yet.
function(vesko_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT;COST" "SOURCES;LIBS;PARTS;DEFINITIONS;DEPENDS;WHEN" ${ARGN})
  # Declared sources belong to this binary even in a tree that does not build it.
  foreach(file ${T_SOURCES})
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(DIRECTORY APPEND PROPERTY VESKO_CLAIMED_TEST_SOURCES "${file}")
  endforeach()
  vesko_label_in_this_tree("${T_LABEL}" wanted)
  if(NOT wanted)
    return()
  endif()
  if(T_WHEN AND NOT (${T_WHEN}))
    return()
  endif()
  if(T_SOURCES)
    _vesko_add_test_binary(${ARGN})
    return()
  endif()
  # The folder's other targets are known once the folder's file has been read.
  set(call "_vesko_add_test_binary(")
  foreach(arg ${ARGN})
    string(APPEND call " [==[${arg}]==]")
  endforeach()
  string(APPEND call " SOURCES [==[<rest of the folder>]==])")
  cmake_language(EVAL CODE "cmake_language(DEFER CALL cmake_language EVAL CODE [===[${call}]===])")
endfunction()

# The sources of the folder's *.cpp files that no target of the folder lists.
function(_vesko_unclaimed_sources out)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  get_directory_property(claimed VESKO_CLAIMED_TEST_SOURCES)
  if(claimed)
    list(REMOVE_ITEM sources ${claimed})
  endif()
  get_directory_property(targets BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(claimed ${target} SOURCES)
    if(NOT claimed)
      continue()
    endif()
    foreach(file ${claimed})
      get_filename_component(file "${file}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      list(REMOVE_ITEM sources "${file}")
    endforeach()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(_vesko_add_test_binary)
  cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT;COST" "SOURCES;LIBS;PARTS;DEFINITIONS;DEPENDS;WHEN" ${ARGN})
  if(T_SOURCES STREQUAL "<rest of the folder>")
    _vesko_unclaimed_sources(T_SOURCES)
    if(NOT T_SOURCES)
      message(FATAL_ERROR "${T_NAME}: no test file in ${CMAKE_CURRENT_SOURCE_DIR} is left for it")
    endif()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  if(T_DEFINITIONS)
    target_compile_definitions(${T_NAME} PRIVATE ${T_DEFINITIONS})
  endif()
  if(T_DEPENDS)
    add_dependencies(${T_NAME} ${T_DEPENDS})
  endif()
  vesko_warnings(${T_NAME})
  # GoogleTest, gmock and the standard headers, parsed once per tree (tests/CMakeLists.txt);
  # the suites on the desktop backend have their own, compiled with its macros.
  set(pch vesko_test_pch)
  if("platform_desktop" IN_LIST T_LIBS AND TARGET vesko_desktop_test_pch)
    set(pch vesko_desktop_test_pch)
  endif()
  if(TARGET ${pch})
    target_precompile_headers(${T_NAME} REUSE_FROM ${pch})
    target_compile_options(${T_NAME} PRIVATE -Winvalid-pch)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set(rest "")
  foreach(part ${T_PARTS})
    string(REGEX MATCH "^([^=]+)=(.+)$" matched "${part}")
    if(NOT matched)
      message(FATAL_ERROR "${T_NAME}: PARTS entries are name=filter, not \"${part}\"")
    endif()
    _vesko_register_test(${T_NAME}.${CMAKE_MATCH_1} ${T_NAME} "${CMAKE_MATCH_2}")
    string(APPEND rest ":${CMAKE_MATCH_2}")
  endforeach()
  if(rest)
    string(SUBSTRING "${rest}" 1 -1 rest)
    _vesko_register_test(${T_NAME} ${T_NAME} "-${rest}")
  else()
    _vesko_register_test(${T_NAME} ${T_NAME} "")
  endif()
endfunction()

# One ctest entry running `binary` (with a GoogleTest filter when given). Tests never
# see a person's real data folder; each entry has its own, so parts run side by side.
function(_vesko_register_test name binary filter)
  if(filter)
    add_test(NAME ${name} COMMAND ${binary} --gtest_brief=1 "--gtest_filter=${filter}")
  else()
    add_test(NAME ${name} COMMAND ${binary} --gtest_brief=1)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "VESKO_DATA_DIR=${CMAKE_BINARY_DIR}/test-data/${name};SDL_AUDIODRIVER=dummy")
  if(T_COST)
    set_tests_properties(${name} PROPERTIES COST ${T_COST})
  endif()
endfunction()

# vesko_layer_library(name [PUBLIC_LIBS ...]) — one library per layer folder, sources
# found by glob so that adding a file needs no CMake edit. Includes are rooted at the
# repository ("engine/core/Card.h"). A folder with no .cpp yet is an interface library.
function(vesko_layer_library name)
  cmake_parse_arguments(L "" "" "PUBLIC_LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern ${L_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS})
    vesko_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_PUBLIC_LIBS})
  endif()
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt, in name order
# (tests/, bench/ and tools/ hold one folder per suite or tool).
function(vesko_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
