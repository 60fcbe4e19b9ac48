cmake_minimum_required(VERSION 3.25)
# Fails when a file of FILES, the folder LAYER, includes a header of a layer it does not use
# (not among USES), and
# touches STAMP otherwise. An include is read as the compiler reads it: "#" or "%:", any
# blanks and comments around "include" (or include_next, or import), either bracket, lines
# joined at a backslash; and the header is looked for where the compiler looks, a quoted one
# first beside the file, then in ROOTS in order. The header's layer is its folder in the
# root it was found in ("core/replay.h" in trace/, "demo/sorted_copies.h" in tests/), or,
# for one found nowhere, the folder its name starts with. A header without a folder is
# the demonstration's, which every layer may use, and a folder that is none of LAYERS
# (gtest/, support/) is no layer's.
# Usage: cmake -DLAYER=trace/core -DUSES="core|..." -DLAYERS="core|text|..." -DROOTS="dir|..."
#        -DFILES="a.cpp|b.h" -DSTAMP=... -P check_layer.cmake
foreach(list FILES USES LAYERS ROOTS)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
set(blank "([ \t]|/[*][^*\n]*[*]/)")
set(directive "(^|\n)[ \t]*(#|%:)${blank}*(include|include_next|import)${blank}*[<\"][^>\"\n]*[>\"]")

# The layer of the header that an include names as path, from the file in folder.
function(layer_of path bracket folder out)
  set(places ${ROOTS})
  if(bracket STREQUAL "\"")
    list(PREPEND places "${folder}")
  endif()
  set(layer "")
  if(path MATCHES "^([^/]+)/")
    set(layer "${CMAKE_MATCH_1}")
  endif()
  foreach(place IN LISTS places)
    if(EXISTS "${place}/${path}" AND NOT IS_DIRECTORY "${place}/${path}")
      get_filename_component(found "${place}/${path}" ABSOLUTE)
      set(layer "")
      foreach(root IN LISTS ROOTS)
        file(RELATIVE_PATH within "${root}" "${found}")
        if(NOT within MATCHES "^[.][.]/" AND within MATCHES "^([^/]+)/")
          set(layer "${CMAKE_MATCH_1}")
          break()
        endif()
      endforeach()
      break()
    endif()
  endforeach()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

foreach(file IN LISTS FILES)
  file(READ "${file}" text)
  string(REPLACE "\\\n" "" text "${text}")
  string(REGEX MATCHALL "${directive}" includes "${text}")
  get_filename_component(folder "${file}" DIRECTORY)
  foreach(line IN LISTS includes)
    string(STRIP "${line}" line)
    string(REGEX MATCH "([<\"])([^>\"\n]*)[>\"]$" name "${line}")
    layer_of("${CMAKE_MATCH_2}" "${CMAKE_MATCH_1}" "${folder}" layer)
    if(NOT layer STREQUAL "" AND layer IN_LIST LAYERS AND NOT layer IN_LIST USES)
      string(REPLACE ";" "/, " used "${USES}")
      message(FATAL_ERROR "${file}: ${line}: ${LAYER} uses ${used}/ and no ${layer}/")
    endif()
  endforeach()
endforeach()
file(TOUCH "${STAMP}")
