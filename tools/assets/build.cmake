# Runs the generator at build time: the game's pictures and sounds land in <build>/assets,
# next to the binaries, beside a copy of the hand-made assets (level table, theme) so the game
# finds everything in one folder. Re-run when the generator or a source under assets/ changes.
#
# The music is written as a master WAV beside the assets (<build>/music) and compressed into
# them as Ogg Vorbis (oggenc, Debian's vorbis-tools): a tenth of the size, streamed by SDL_mixer.
# The emoji font is cut down (pyftsubset, Debian's fonttools) to the glyphs the generator drew
# and the ones the developer test scene's labels show (U+1F9E7, U+1FA99), into
# <build>/fonts/NotoColorEmoji.ttf, for the web page to ship instead of the 11 MB font; the
# desktop keeps drawing labels with the system's whole font, which also has what players type.
# <build>/webapp gets the web app manifest and its icons, for the page.
set(PP_ASSETS_OUT ${CMAKE_BINARY_DIR}/assets)
set(PP_MUSIC_OUT ${CMAKE_BINARY_DIR}/music)
set(PP_FONTS_OUT ${CMAKE_BINARY_DIR}/fonts)
set(PP_EMOJI_FONT /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
find_program(PP_OGGENC oggenc)
find_program(PP_PYFTSUBSET pyftsubset)
find_program(PP_OPTIPNG optipng)
if(NOT PP_OGGENC OR NOT PP_PYFTSUBSET OR NOT PP_OPTIPNG)
  message(FATAL_ERROR "oggenc, pyftsubset or optipng missing: install vorbis-tools, fonttools and optipng "
                      "(scripts/packages.txt)")
endif()
file(GLOB_RECURSE PP_ASSET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${PP_ASSETS_OUT}/.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${PP_ASSETS_OUT}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:pairpath-assets> --out ${PP_ASSETS_OUT} --theme ${CMAKE_SOURCE_DIR}/assets/theme.json
          --music-dir ${PP_MUSIC_OUT} --emoji-list ${PP_FONTS_OUT}/emoji-drawn.txt
          --web-app ${CMAKE_BINARY_DIR}/webapp
  # A WAV left by an older build would be found before the Ogg file.
  COMMAND ${CMAKE_COMMAND} -E rm -f ${PP_ASSETS_OUT}/audio/bgm/bgm1.wav
  COMMAND ${PP_OGGENC} -Q -q 2 -o ${PP_ASSETS_OUT}/audio/bgm/bgm1.ogg ${PP_MUSIC_OUT}/bgm1.wav
  COMMAND ${PP_PYFTSUBSET} ${PP_EMOJI_FONT} --unicodes-file=${PP_FONTS_OUT}/emoji-drawn.txt
          --unicodes=U+1F9E7,U+1FA99 --output-file=${PP_FONTS_OUT}/NotoColorEmoji.ttf
  # The pictures recompressed losslessly: a tenth smaller, for the web page's first visit.
  COMMAND sh -c "${PP_OPTIPNG} -quiet -o2 ${PP_ASSETS_OUT}/atlas/*.png ${PP_ASSETS_OUT}/bg/*.png"
  COMMAND ${CMAKE_COMMAND} -E touch ${PP_ASSETS_OUT}/.stamp
  DEPENDS pairpath-assets ${PP_ASSET_SOURCES}
  COMMENT "Generating game assets into ${PP_ASSETS_OUT}"
  VERBATIM)
add_custom_target(pp_assets ALL DEPENDS ${PP_ASSETS_OUT}/.stamp)
