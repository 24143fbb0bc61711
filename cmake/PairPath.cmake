# Sources are found by folder so that adding a file never needs an edit here.

# Heavy headers parsed once per target instead of once per file (build time; see README).
option(PP_PCH "Precompile the heavy third-party headers" ON)
set(PP_PCH_STD <algorithm> <filesystem> <functional> <map> <memory> <optional> <string> <string_view>
               <unordered_map> <utility> <vector>)
set(PP_PCH_LIBS <fmt/format.h> <nlohmann/json.hpp> <spdlog/spdlog.h>)
set(PP_PCH_TESTS <gmock/gmock.h> <gtest/gtest.h>)

# pp_precompile(target [LIBS] [TESTS]): the standard headers, plus the libraries' and the test
# framework's when asked.
function(pp_precompile name)
  if(NOT PP_PCH)
    return()
  endif()
  cmake_parse_arguments(A "LIBS;TESTS" "" "" ${ARGN})
  set(headers ${PP_PCH_STD})
  if(A_LIBS)
    list(APPEND headers ${PP_PCH_LIBS})
  endif()
  if(A_TESTS)
    list(APPEND headers ${PP_PCH_TESTS})
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

function(pp_collect out)
  cmake_parse_arguments(A "" "" "DIRS;EXCLUDE;SELECT;EXT" ${ARGN})
  set(files)
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  foreach(pat ${A_EXCLUDE})
    list(FILTER files EXCLUDE REGEX "${pat}")
  endforeach()
  foreach(pat ${A_SELECT})
    list(FILTER files INCLUDE REGEX "${pat}")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# PLAIN: a layer that uses none of the libraries (no fmt, json or spdlog in its precompiled headers).
function(pp_layer name)
  cmake_parse_arguments(A "PLAIN" "" "DIRS;EXCLUDE;SELECT;DEPS" ${ARGN})
  pp_collect(files DIRS ${A_DIRS} EXCLUDE ${A_EXCLUDE} SELECT ${A_SELECT})
  if(files)
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    if(A_PLAIN)
      pp_precompile(${name})
    else()
      pp_precompile(${name} LIBS)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# The game's layers, each a library that links only the ones below it, so an include or a call
# the wrong way round fails to build (scripts/check-layers.sh names the include). From the bottom:
# the window manager and widgets, the native services, the economy, level play, the screens.
# pp_game is all of them.
function(pp_game_layers)
  pp_layer(pp_ui DIRS src/ui EXCLUDE /src/ui/screens/ DEPS pp_foundation pp_engine pp_linkboard)
  pp_layer(pp_services DIRS src/services DEPS pp_ui ${ARGN})
  pp_layer(pp_economy DIRS src/economy DEPS pp_services)
  pp_layer(pp_play DIRS src/play DEPS pp_economy)
  pp_layer(pp_screens DIRS src/ui/screens DEPS pp_play)
  add_library(pp_game INTERFACE)
  target_link_libraries(pp_game INTERFACE pp_screens)
endfunction()

function(pp_tests name)
  cmake_parse_arguments(A "PLAIN" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  pp_collect(files DIRS ${A_DIRS} EXCLUDE ${A_EXCLUDE})
  if(NOT files)
    return()
  endif()
  add_executable(${name} ${files})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # Tests read shipped files (tables, recordings) from the checkout; the game never does.
  # PP_JAVA: whether the Java bridge is the real one (tests of the VM skip without it).
  target_compile_definitions(${name} PRIVATE PP_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PP_JAVA=$<BOOL:${PP_JAVA}>)
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(A_PLAIN)
    pp_precompile(${name} TESTS)
  else()
    # Programs over the engine run with it started (PLAIN ones have no engine).
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/StartedEngine.cpp)
    pp_precompile(${name} LIBS TESTS)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
