# Input scripts are kept as readable text (see platform/session/key_script_text.h) and compiled by
# the build:
#
#   lab_key_script(<source.txt> <output.dat> [DESTINATION <dir>])
#
# compiles source.txt (relative to the calling folder) into <dir>/<output.dat>, by default into the
# lab directory ${LAB_DIR}; the script is rebuilt whenever the text or the tool changes. Tests may
# compile into ${CMAKE_CURRENT_BINARY_DIR} (their working directory) or, simpler, write a script
# at run time from inline text with tests/support/key_script.h.
include_guard(GLOBAL)

function(lab_key_script source output)
  cmake_parse_arguments(arg "" "DESTINATION" "" ${ARGN})
  if(NOT arg_DESTINATION)
    set(arg_DESTINATION ${LAB_DIR})
  endif()
  get_filename_component(input ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(compiled ${arg_DESTINATION}/${output})
  add_custom_command(OUTPUT ${compiled}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${arg_DESTINATION}
                     COMMAND keyscript compile ${input} ${compiled}
                     DEPENDS keyscript ${input}
                     COMMENT "Compiling the input script ${output}"
                     VERBATIM)
  string(MD5 id ${compiled})
  add_custom_target(key_script_${id} ALL DEPENDS ${compiled})
endfunction()
