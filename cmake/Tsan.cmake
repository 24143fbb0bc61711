# The ThreadSanitizer build: only the threaded tests, from their own sources, so the run stays
# short. A test file that means to run here says "ThreadSanitizer" (a comment at its top); it is
# built with the sources its includes reach, by the project's rule that a header's code is in
# the .cpp beside it. The tests of the SDK side need the whole game library and stay in the
# release and ASan runs.

add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wall -Wextra -Wno-unused-parameter)
add_link_options(-fsanitize=thread)

find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
include(cmake/Java.cmake)

file(GLOB_RECURSE PP_TEST_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
set(PP_THREADED_TESTS)
foreach(test ${PP_TEST_FILES})
  file(STRINGS ${test} marked REGEX "ThreadSanitizer" LIMIT_COUNT 1)
  if(marked)
    list(APPEND PP_THREADED_TESTS ${test})
  endif()
endforeach()
# Without the bridge there is no VM whose threads to test.
if(NOT PP_JAVA)
  list(FILTER PP_THREADED_TESTS EXCLUDE REGEX "/tests/engine/platform/java/")
endif()

# The closure over includes: every header under src/ or tests/ a file includes is read in turn,
# and the .cpp beside a header of src/ is built and read too.
set(pending ${PP_THREADED_TESTS})
set(read)
set(PP_THREADED_SOURCES)
while(pending)
  list(POP_FRONT pending file)
  if(file IN_LIST read)
    continue()
  endif()
  list(APPEND read ${file})
  file(STRINGS ${file} includes REGEX "^#include \"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(EXISTS ${CMAKE_SOURCE_DIR}/tests/${header})
      list(APPEND pending ${CMAKE_SOURCE_DIR}/tests/${header})
    elseif(EXISTS ${CMAKE_SOURCE_DIR}/src/${header})
      list(APPEND pending ${CMAKE_SOURCE_DIR}/src/${header})
      string(REGEX REPLACE "\\.h$" ".cpp" code ${CMAKE_SOURCE_DIR}/src/${header})
      # The bridge's do-nothing side stands in for the JNI code when PP_JAVA is off.
      string(REGEX REPLACE "/platform/java/([^/]+)$" "/platform/java/nojvm/\\1" standIn ${code})
      if(NOT PP_JAVA AND EXISTS ${standIn})
        set(code ${standIn})
      endif()
      if(EXISTS ${code} AND NOT code IN_LIST PP_THREADED_SOURCES)
        list(APPEND PP_THREADED_SOURCES ${code})
        list(APPEND pending ${code})
      endif()
    endif()
  endforeach()
endwhile()
list(SORT PP_THREADED_SOURCES)

add_executable(test_threads ${PP_THREADED_TESTS} ${PP_THREADED_SOURCES})
target_include_directories(test_threads PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${PP_JNI_INCLUDE_DIRS})
target_link_libraries(test_threads PRIVATE spdlog::spdlog fmt::fmt SQLite::SQLite3 Threads::Threads GTest::gtest GTest::gtest_main
  ${CMAKE_DL_LIBS})
if(PP_JARS)
  add_dependencies(test_threads ${PP_JARS})
endif()

enable_testing()
include(GoogleTest)
gtest_discover_tests(test_threads DISCOVERY_TIMEOUT 60)
