# Runs the generator at build time: the game's pictures and sounds land in <build>/assets,
# next to the binaries, beside a copy of the hand-made assets (level table, theme) so the game
# finds everything in one folder. Re-run when the generator or a source under assets/ changes.
set(PP_ASSETS_OUT ${CMAKE_BINARY_DIR}/assets)
file(GLOB_RECURSE PP_ASSET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${PP_ASSETS_OUT}/.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${PP_ASSETS_OUT}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:pairpath-assets> --out ${PP_ASSETS_OUT} --theme ${CMAKE_SOURCE_DIR}/assets/theme.json
  COMMAND ${CMAKE_COMMAND} -E touch ${PP_ASSETS_OUT}/.stamp
  DEPENDS pairpath-assets ${PP_ASSET_SOURCES}
  COMMENT "Generating game assets into ${PP_ASSETS_OUT}"
  VERBATIM)
add_custom_target(pp_assets ALL DEPENDS ${PP_ASSETS_OUT}/.stamp)
