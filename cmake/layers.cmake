# trace_layer(NAME SOURCES file... [USES layer...] [LINKS library...]) makes the library
# trace_NAME of the folder trace/NAME from its sources. It links the libraries of the
# layers it uses, and the build of bubble_trace fails when a file of the folder includes a
# header of any other layer: the dependencies that the link states are the only ones the
# code may have.
function(trace_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES;LINKS")
  set(folder ${PROJECT_SOURCE_DIR}/trace/${name})
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_layer.checked)
  set(uses ${name} ${layer_USES})
  string(REPLACE ";" "|" uses_list "${uses}")
  string(REPLACE ";" "|" files_list "${files}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${name} -DUSES=${uses_list} -DFILES=${files_list}
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
    COMMENT "Checking that trace/${name} includes only the layers it uses"
    VERBATIM)
  # The check is a target of its own, which the program waits for: as a source of the
  # library it would hold the library's compiles back until the layers below were built.
  add_custom_target(trace_${name}_includes DEPENDS ${stamp})
  set_property(GLOBAL APPEND PROPERTY trace_layer_checks trace_${name}_includes)
  list(TRANSFORM layer_USES PREPEND trace_)
  add_library(trace_${name} STATIC ${layer_SOURCES})
  target_link_libraries(trace_${name} PUBLIC ${layer_USES} ${layer_LINKS}
    PRIVATE project_options)
endfunction()
