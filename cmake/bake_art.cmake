# nubo_bake_art(ART_DIR OUTPUT_DIR [BAKER program]): bakes every ART_DIR/*.svg into an atlas in
# OUTPUT_DIR (<name>.json and its <name>-<page>.png pages) under the `bake_art` target, which `all`
# builds. An atlas is baked again only when its SVG or the baker changed. BAKER defaults to the
# nubo-bake-art target.
function(nubo_bake_art art_dir output_dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "BAKER" "")
  if(NOT arg_BAKER)
    set(arg_BAKER nubo-bake-art)
  endif()
  file(GLOB svgs CONFIGURE_DEPENDS ${art_dir}/*.svg)
  list(SORT svgs)
  set(indices)
  foreach(svg IN LISTS svgs)
    get_filename_component(name ${svg} NAME_WE)
    set(index ${output_dir}/${name}.json)
    add_custom_command(
      OUTPUT ${index}
      COMMAND ${arg_BAKER} ${svg} ${output_dir}
      DEPENDS ${svg} ${arg_BAKER}
      COMMENT "Baking art ${name}"
      VERBATIM)
    list(APPEND indices ${index})
  endforeach()
  add_custom_target(bake_art ALL DEPENDS ${indices})
endfunction()
