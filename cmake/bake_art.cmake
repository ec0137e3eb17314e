# nubo_bake_art(ART_DIR OUTPUT_DIR [BAKER program]): bakes every ART_DIR/*.svg into an atlas in
# OUTPUT_DIR (<name>.json and its <name>-<page>.png pages) under the `bake_art` target, which `all`
# builds. An atlas is baked again only when its SVG or the baker changed. BAKER defaults to the
# nubo-bake-art target.
include(${CMAKE_CURRENT_LIST_DIR}/bake.cmake)

function(nubo_bake_art art_dir output_dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "BAKER" "")
  if(NOT arg_BAKER)
    set(arg_BAKER nubo-bake-art)
  endif()
  file(GLOB svgs CONFIGURE_DEPENDS ${art_dir}/*.svg)
  list(SORT svgs)
  nubo_bake(bake_art art ${output_dir} .json ${arg_BAKER} TRUE ${svgs})
endfunction()
