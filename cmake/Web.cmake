# The WebAssembly build (emcmake; see scripts/web/build.sh): the game as a page, and the logic
# test programs for node. The libraries come from PP_WEB_DEPS (scripts/web/deps.sh), under the
# target names the desktop build gets from find_package, so the layers below are the desktop's.
set(PP_WEB_DEPS "" CACHE PATH "Prefix of the web libraries built by scripts/web/deps.sh")
set(PP_WEB_ASSETS "" CACHE PATH "The generated assets folder of a desktop build (build/release/assets)")
if(NOT EXISTS ${PP_WEB_DEPS}/.complete)
  message(FATAL_ERROR "PP_WEB_DEPS (${PP_WEB_DEPS}) is not a finished web dependency folder: run scripts/web/build.sh")
endif()

# -fexceptions: the game catches exceptions; -mtail-call: the coroutine tasks' symmetric transfer.
set(PP_WEB_FLAGS -fexceptions -mtail-call)
# Warnings stay warnings here: the desktop builds (GCC, and clang for the sanitizers) already
# fail CI on them, and this toolchain's extra ones should not stop the web tests.
add_compile_options(-Wno-error)
# clang 14 takes C++20 coroutines through <experimental/coroutine> and says so each time.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_compile_options(${PP_WEB_FLAGS})
add_link_options(${PP_WEB_FLAGS} -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864)
# fmt and spdlog as headers only: Debian's compiled ones are for the host.
add_compile_definitions(FMT_HEADER_ONLY SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL)

set(D ${PP_WEB_DEPS})
function(pp_web_target name)
  cmake_parse_arguments(A "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${A_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${A_LIBS}")
endfunction()
pp_web_target(pp_web_headers INCLUDES ${D}/include)
pp_web_target(fmt::fmt LIBS pp_web_headers)
pp_web_target(spdlog::spdlog LIBS pp_web_headers fmt::fmt)
pp_web_target(nlohmann_json::nlohmann_json LIBS pp_web_headers)
pp_web_target(CLI11::CLI11 LIBS pp_web_headers)
pp_web_target(SQLite::SQLite3 LIBS ${D}/lib/libsqlite3.a pp_web_headers)
pp_web_target(Threads::Threads)
pp_web_target(PkgConfig::IMGUI INCLUDES ${D}/include/imgui LIBS ${D}/lib/libimgui.a)
pp_web_target(PkgConfig::SDL2 INCLUDES ${D}/include/SDL2 ${D}/include/freetype2
  LIBS ${D}/lib/libSDL2_ttf.a ${D}/lib/libSDL2_image.a ${D}/lib/libSDL2_mixer.a ${D}/lib/libSDL2.a
       ${D}/lib/libfreetype.a ${D}/lib/libpng16.a ${D}/lib/libz.a pp_web_headers)
pp_web_target(GTest::gtest INCLUDES ${D}/include LIBS ${D}/lib/libgtest.a)
pp_web_target(GTest::gmock INCLUDES ${D}/include LIBS ${D}/lib/libgmock.a GTest::gtest)
pp_web_target(GTest::gtest_main LIBS ${D}/lib/libgtest_main.a GTest::gtest)

include(cmake/PairPath.cmake)

# The desktop's layers; what only the desktop has stays out (the opener program, the desktop's
# event pump keeps its place: SDL's web backend speaks through it).
pp_layer(pp_linkboard PLAIN DIRS src/linkboard src/foundation/random src/foundation/log)
pp_layer(pp_engine DIRS src/engine EXCLUDE /sdl/ /platform/java/ /platform/web/ /platform/UrlLauncher.cpp
  DEPS spdlog::spdlog fmt::fmt nlohmann_json::nlohmann_json SQLite::SQLite3 PkgConfig::IMGUI)
# Dear ImGui keeps its copy of stb_truetype to itself; the console's font atlas uses the one of
# Debian's libstb-dev (headers, with the implementation compiled here).
set(PP_WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-include)
file(COPY /usr/include/stb/stb_truetype.h DESTINATION ${PP_WEB_HOST_HEADERS}/stb)
file(WRITE ${CMAKE_BINARY_DIR}/stb_truetype.cpp "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb/stb_truetype.h>\n")
target_sources(pp_engine PRIVATE ${CMAKE_BINARY_DIR}/stb_truetype.cpp)
set_source_files_properties(${CMAKE_BINARY_DIR}/stb_truetype.cpp PROPERTIES COMPILE_OPTIONS -w)
target_include_directories(pp_engine SYSTEM PUBLIC ${PP_WEB_HOST_HEADERS})
# No Java VM in a browser: the bridge's do-nothing side (PP_JAVA is off here), so no JDK either.
include(cmake/Java.cmake)
pp_layer(pp_foundation DIRS src/foundation EXCLUDE /random/ /log/ DEPS pp_engine pp_linkboard)
pp_game_layers(pp_java)
pp_layer(pp_engine_sdl DIRS src/engine SELECT "/sdl/|/platform/web/" DEPS pp_engine PkgConfig::SDL2)
target_include_directories(pp_engine_sdl PRIVATE ${D}/include/imgui/backends)
pp_layer(pp_app DIRS src/app EXCLUDE /main.cpp DEPS pp_game pp_engine_sdl)

# SDL's audio reaches these from inline JavaScript, which pulls in nothing by itself. Through a
# response file: CMake's quoting of '$' for Ninja and the shell loses it on the command line.
set(PP_WEB_RUNTIME_RSP ${CMAKE_BINARY_DIR}/web-runtime.rsp)
file(WRITE ${PP_WEB_RUNTIME_RSP} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")

# The game page: index.html, pairpath.js, pairpath.wasm and pairpath.data (assets and fonts).
set(PP_WEB_SHELL ${CMAKE_SOURCE_DIR}/src/engine/platform/web/shell.html)
set(PP_WEB_PAGE_JS ${CMAKE_SOURCE_DIR}/src/engine/platform/web/page.js)
set(PP_WEB_CONSOLE_JS ${CMAKE_SOURCE_DIR}/src/engine/platform/web/console.js)
set(PP_WEB_AUDIO_JS ${CMAKE_SOURCE_DIR}/src/engine/platform/web/audio.js)
set(PP_WEB_WORKER ${CMAKE_SOURCE_DIR}/src/engine/platform/web/sw.js)
add_executable(pairpath src/app/main.cpp)
set_target_properties(pairpath PROPERTIES OUTPUT_NAME index SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page
  LINK_DEPENDS "${PP_WEB_SHELL};${PP_WEB_PAGE_JS};${PP_WEB_CONSOLE_JS};${PP_WEB_AUDIO_JS};${PP_WEB_WORKER};${PP_WEB_ASSETS}/.stamp")
target_link_libraries(pairpath PRIVATE pp_app CLI11::CLI11)
# SHELL: keeps CMake from merging the repeated --preload-file flags into one.
target_link_options(pairpath PRIVATE -lidbfs.js @${PP_WEB_RUNTIME_RSP} "SHELL:--shell-file ${PP_WEB_SHELL}" "SHELL:--pre-js ${PP_WEB_PAGE_JS}"
  "SHELL:--pre-js ${PP_WEB_CONSOLE_JS}" "SHELL:--pre-js ${PP_WEB_AUDIO_JS}"
  -sMINIFY_HTML=0 -sEXIT_RUNTIME=0 "-sEXPORTED_RUNTIME_METHODS=['FS']"
  "SHELL:--preload-file ${PP_WEB_ASSETS}@/assets"
  "SHELL:--preload-file /usr/share/fonts/truetype/wqy/wqy-microhei.ttc@/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
  # The emoji font cut down to the glyphs the game draws (tools/assets/build.cmake): 0.56 of 11 MB.
  "SHELL:--preload-file ${PP_WEB_ASSETS}/../fonts/NotoColorEmoji.ttf@/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
# What a phone's home screen needs beside the page: the manifest and its icons (generator), and
# the service worker that keeps this build for visits without a network.
# Then the big files compressed once, at the best settings, for the server to send as they are
# (brotli where the browser takes it, else gzip): seconds here instead of on every first visit.
find_program(PP_BROTLI brotli REQUIRED)
find_program(PP_GZIP gzip REQUIRED)
set(PP_WEB_PAGE ${CMAKE_BINARY_DIR}/page)
add_custom_command(TARGET pairpath POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PP_WEB_ASSETS}/../webapp ${PP_WEB_PAGE}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PP_WEB_WORKER} -DPAGE=${PP_WEB_PAGE} -P ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  COMMAND ${PP_BROTLI} -f -q 11 ${PP_WEB_PAGE}/index.data ${PP_WEB_PAGE}/index.wasm ${PP_WEB_PAGE}/index.js
  COMMAND ${PP_GZIP} -f -k -9 ${PP_WEB_PAGE}/index.data ${PP_WEB_PAGE}/index.wasm ${PP_WEB_PAGE}/index.js
  VERBATIM)

# Logic test programs for node: the real file system (NODERAWFS), so fixtures and temp folders
# are the machine's.
# Run by scripts/web/test.sh (no CTest: its test discovery would run them at build time).
function(pp_web_tests name)
  cmake_parse_arguments(A "PLAIN" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  pp_collect(files DIRS ${A_DIRS} EXCLUDE ${A_EXCLUDE})
  if(NOT A_PLAIN)
    # Programs over the engine run with it started, as on the desktop.
    list(APPEND files ${CMAKE_SOURCE_DIR}/tests/support/StartedEngine.cpp)
  endif()
  add_executable(${name} ${files})
  set_target_properties(${name} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE PP_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gmock GTest::gtest_main)
  target_link_options(${name} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  pp_precompile(${name} LIBS TESTS)
endfunction()
pp_web_tests(test_linkboard PLAIN DIRS tests/linkboard tests/foundation/random DEPS pp_linkboard)
pp_web_tests(test_foundation DIRS tests/foundation EXCLUDE /random/ DEPS pp_foundation)
pp_web_tests(test_engine_logic DIRS tests/engine/core tests/engine/flow tests/engine/tween tests/engine/store
  DEPS pp_engine_sdl pp_engine)
# The page's SDL_ttf is built without HarfBuzz: its labels are measured against how that one draws.
target_sources(test_engine_logic PRIVATE ${CMAKE_SOURCE_DIR}/tests/engine/media/sdl/TtfTextMeasurerTest.cpp)
