# nubo_bake_audio(SOURCE_DIR OUTPUT_DIR): one Ogg Vorbis file for each ABC tune (.abc) and effect
# recipe (.sox) in SOURCE_DIR, named after it. Each is rebuilt when its source or the baker changes;
# the bake_audio target, part of `all`, builds them.
function(nubo_bake_audio source_dir output_dir)
  set(baker ${PROJECT_SOURCE_DIR}/tools/bake/audio_bake)
  file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/*.abc ${source_dir}/*.sox)
  set(outputs)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    set(output ${output_dir}/${name}.ogg)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${baker} ${source} ${output}
      DEPENDS ${source} ${baker}
      COMMENT "Baking sound ${name}"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(bake_audio ALL DEPENDS ${outputs})
endfunction()
