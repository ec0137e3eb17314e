# nubo_bake_audio(SOURCE_DIR OUTPUT_DIR): one Ogg Vorbis file for each ABC tune (.abc) and effect
# recipe (.sox) in SOURCE_DIR, named after it. Each is rebuilt when its source or the baker changes;
# the bake_audio target, part of `all`, builds them.
include(${CMAKE_CURRENT_LIST_DIR}/bake.cmake)

function(nubo_bake_audio source_dir output_dir)
  file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/*.abc ${source_dir}/*.sox)
  nubo_bake(bake_audio sound ${output_dir} .ogg ${PROJECT_SOURCE_DIR}/tools/bake/audio_bake FALSE ${sources})
endfunction()
