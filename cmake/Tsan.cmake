# The ThreadSanitizer build: only the threaded tests, from their own sources, so the run stays
# short: Loom's queues and workers, and the Java bridge against a real VM (threads attached and
# detached, proxies called from Java threads), the settings store's checkpoint thread and the
# software renderer's second blending thread. The tests of the SDK side need the whole game
# library and stay in the release and ASan runs.

add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wall -Wextra -Wno-unused-parameter)
add_link_options(-fsanitize=thread)

find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
include(cmake/Java.cmake)

file(GLOB PP_BRIDGE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/engine/platform/java/*.cpp
  ${CMAKE_SOURCE_DIR}/tests/engine/platform/java/*.cpp)
add_executable(test_threads
  ${PP_BRIDGE_SOURCES}
  src/engine/core/Log.cpp
  src/engine/core/LogCapture.cpp
  src/engine/core/RepeatFilterSink.cpp
  src/engine/store/DataFolder.cpp
  src/engine/store/SettingsStore.cpp
  src/engine/store/SqliteStatement.cpp
  src/engine/store/WalCheckpointer.cpp
  src/engine/media/sdl/RowSplitter.cpp
  src/services/ads/sdk/LoomQueue.cpp
  src/services/ads/sdk/LoomWorkers.cpp
  src/services/ads/sdk/ZorSdkVm.cpp
  tests/services/ads/sdk/LoomQueueTest.cpp
  tests/services/ads/sdk/LoomWorkersTest.cpp
  tests/engine/store/SettingsStoreDurabilityTest.cpp
  tests/engine/media/sdl/RowSplitterTest.cpp)
target_include_directories(test_threads PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${PP_JNI_INCLUDE_DIRS})
target_link_libraries(test_threads PRIVATE spdlog::spdlog fmt::fmt SQLite::SQLite3 Threads::Threads GTest::gtest GTest::gtest_main
  ${CMAKE_DL_LIBS})
add_dependencies(test_threads ${PP_JARS})

enable_testing()
include(GoogleTest)
gtest_discover_tests(test_threads DISCOVERY_TIMEOUT 60)
