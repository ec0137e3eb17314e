# nubo_bake(TARGET WHAT OUTPUT_DIR OUTPUT_SUFFIX BAKER PASS_DIR SOURCES...): one custom command
# for each source, `BAKER <source> <output>`, writing OUTPUT_DIR/<source name><OUTPUT_SUFFIX>; each is
# rebuilt when its source or the baker changes, and TARGET, part of `all`, builds them all. With
# PASS_DIR the baker is given the output folder instead of the file (an atlas writes several files).
# WHAT names the kind in the build's messages.
function(nubo_bake target what output_dir output_suffix baker pass_dir)
  set(outputs)
  foreach(source IN LISTS ARGN)
    get_filename_component(name ${source} NAME_WE)
    set(output ${output_dir}/${name}${output_suffix})
    if(pass_dir)
      set(destination ${output_dir})
    else()
      set(destination ${output})
    endif()
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${baker} ${source} ${destination}
      DEPENDS ${source} ${baker}
      COMMENT "Baking ${what} ${name}"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
