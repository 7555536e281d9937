# Copies the help book <name> from the calling folder's help/ into the run
# directory: <name>.hhp, .hhc and .hhk beside the programs and the listed
# pages under help/<name>/. The pages every book shows after its own come
# with the framework (gamewin/CMakeLists.txt).
function(add_help_book name)
  set(source "${CMAKE_CURRENT_SOURCE_DIR}/help")
  foreach(ext hhp hhc hhk)
    configure_file("${source}/${name}.${ext}" "${RUN_DIR}/${name}.${ext}" COPYONLY)
  endforeach()
  foreach(page ${ARGN})
    configure_file("${source}/${page}" "${RUN_DIR}/help/${name}/${page}" COPYONLY)
  endforeach()
endfunction()
