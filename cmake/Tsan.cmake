# The ThreadSanitizer build: only the threaded tests (Loom's queues and workers), from their own
# sources, so the run stays short. The Java-bridge tests are not here: a JVM does not run under
# ThreadSanitizer (see README).

add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wall -Wextra -Wno-unused-parameter)
add_link_options(-fsanitize=thread)

find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)

add_executable(test_threads
  src/engine/core/Log.cpp
  src/engine/core/LogCapture.cpp
  src/services/ads/sdk/LoomQueue.cpp
  src/services/ads/sdk/LoomWorkers.cpp
  tests/services/ads/sdk/LoomQueueTest.cpp
  tests/services/ads/sdk/LoomWorkersTest.cpp)
target_include_directories(test_threads PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(test_threads PRIVATE spdlog::spdlog fmt::fmt Threads::Threads GTest::gtest GTest::gtest_main)

enable_testing()
include(GoogleTest)
gtest_discover_tests(test_threads DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "PP_TEST=1")
