# check_layer_includes(TARGET LAYER trace/name FOLDER folder USES layer... ROOTS folder...)
# makes TARGET, which fails when a header or source of folder includes a header of a layer
# that is not among USES, looked for as the compiler looks for it in ROOTS
# (cmake/check_layer.cmake). The layers are the folders of trace/, and demo, the folder
# of the demonstration's tests.
function(check_layer_includes target)
  cmake_parse_arguments(PARSE_ARGV 1 check "" "LAYER;FOLDER" "USES;ROOTS")
  file(GLOB trace_layer_names LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/trace
    ${PROJECT_SOURCE_DIR}/trace/*)
  list(FILTER trace_layer_names EXCLUDE REGEX "[.]")
  list(APPEND trace_layer_names demo)
  file(GLOB files CONFIGURE_DEPENDS ${check_FOLDER}/*.h ${check_FOLDER}/*.cpp)
  string(MAKE_C_IDENTIFIER "${check_LAYER}" stamp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${stamp}_layer.checked)
  foreach(list files check_USES check_ROOTS trace_layer_names)
    string(REPLACE ";" "|" ${list}_list "${${list}}")
  endforeach()
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${check_LAYER} -DUSES=${check_USES_list}
            -DLAYERS=${trace_layer_names_list} -DROOTS=${check_ROOTS_list}
            -DFILES=${files_list} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
    COMMENT "Checking that ${check_LAYER} includes only the layers it uses"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${stamp})
endfunction()

# trace_layer(NAME SOURCES file... [USES layer...] [LINKS library...]) makes the library
# trace_NAME of the folder trace/NAME from its sources. It links the libraries of the
# layers it uses, and the build of bubble_trace fails when a file of the folder includes a
# header of any other layer: the dependencies that the link states are the only ones the
# code may have. The layers it uses are kept for its tests' check (tests/CMakeLists.txt).
function(trace_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES;LINKS")
  set(uses ${name} ${layer_USES})
  set_property(GLOBAL PROPERTY trace_layer_uses_${name} ${uses})
  # The check is a target of its own, which the program waits for: as a source of the
  # library it would hold the library's compiles back until the layers below were built.
  check_layer_includes(trace_${name}_includes LAYER trace/${name}
    FOLDER ${PROJECT_SOURCE_DIR}/trace/${name}
    USES ${uses} ROOTS ${PROJECT_SOURCE_DIR}/trace ${PROJECT_SOURCE_DIR}/src)
  set_property(GLOBAL APPEND PROPERTY trace_layer_checks trace_${name}_includes)
  list(TRANSFORM layer_USES PREPEND trace_)
  add_library(trace_${name} STATIC ${layer_SOURCES})
  target_link_libraries(trace_${name} PUBLIC ${layer_USES} ${layer_LINKS}
    PRIVATE project_options)
endfunction()
