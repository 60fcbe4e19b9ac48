cmake_minimum_required(VERSION 3.25)
# Fails when a file of a layer of trace/ includes a header of a layer it does not use, and
# touches STAMP otherwise. A header is named by its layer ("core/replay.h"); one without a
# folder is the demonstration's, which every layer may use.
# Usage: cmake -DLAYER=core -DUSES="core|..." -DFILES="a.cpp|b.h" -DSTAMP=... -P check_layer.cmake
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" uses "${USES}")
foreach(file IN LISTS files)
  file(STRINGS "${file}" includes REGEX "^#include \"[^\"]*/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^/\"]*)/.*" "\\1" layer "${line}")
    if(NOT layer IN_LIST uses)
      message(FATAL_ERROR "${file}: ${line}: the ${LAYER} layer does not use ${layer}/")
    endif()
  endforeach()
endforeach()
file(TOUCH "${STAMP}")
