# The sub-commands live in a library so the tests run them in-process; the program is only main.
file(GLOB PP_LEVEL_SOURCES CONFIGURE_DEPENDS ${dir}/*.cpp)
list(FILTER PP_LEVEL_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(pp_tool_level STATIC ${PP_LEVEL_SOURCES})
target_include_directories(pp_tool_level PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(pp_tool_level PUBLIC pp_linkboard CLI11::CLI11)
set_property(TARGET pairpath-${tool} PROPERTY SOURCES ${dir}/main.cpp)
target_link_libraries(pairpath-${tool} PRIVATE pp_tool_level)
set_property(GLOBAL APPEND PROPERTY PP_TOOL_LIBRARIES pp_tool_level)
