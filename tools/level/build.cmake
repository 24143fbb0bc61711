# The sub-commands live in a library so the tests run them in-process; the program is only main.
file(GLOB PP_LEVEL_SOURCES CONFIGURE_DEPENDS ${dir}/*.cpp)
list(FILTER PP_LEVEL_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(pp_tool_level STATIC ${PP_LEVEL_SOURCES})
target_include_directories(pp_tool_level PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(pp_tool_level PUBLIC pp_app CLI11::CLI11)
pp_precompile(pp_tool_level LIBS)
set_property(TARGET pairpath-${tool} PROPERTY SOURCES ${dir}/main.cpp)
set_property(TARGET pairpath-${tool} PROPERTY DISABLE_PRECOMPILE_HEADERS ON)
target_link_libraries(pairpath-${tool} PRIVATE pp_tool_level)
set_property(GLOBAL APPEND PROPERTY PP_TOOL_LIBRARIES pp_tool_level)

# The level table goes where the game's resources look for "config/levels": the assets folder of
# the build tree, next to the generated pictures and sounds.
set(PP_LEVEL_TABLE ${CMAKE_SOURCE_DIR}/assets/config/levels.csv)
set(PP_LEVEL_TABLE_OUT ${CMAKE_BINARY_DIR}/assets/config/levels.csv)
add_custom_command(
  OUTPUT ${PP_LEVEL_TABLE_OUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${PP_LEVEL_TABLE} ${PP_LEVEL_TABLE_OUT}
  DEPENDS ${PP_LEVEL_TABLE}
  COMMENT "Copying the level table into ${CMAKE_BINARY_DIR}/assets/config"
  VERBATIM)
add_custom_target(pp_level_table ALL DEPENDS ${PP_LEVEL_TABLE_OUT})
