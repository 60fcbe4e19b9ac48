# Who keeps the package, and whom a translator writes to: the Debian package's maintainer
# and the catalogs' address for reports.
set(PACKAGE_MAINTAINER "The sorting-demo developers <sorting-demo@example.org>"
  CACHE STRING "Maintainer of the Debian package, as Name <address>")

# The languages of bubble_trace besides English, its source: catalog_languages, for the
# catalogs (translations.cmake), the page (page.cmake) and the tests.
# They are po/LINGUAS's, as gettext's tools keep them: a code a line ("es",
# "pt_BR"), # before a comment.
file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS linguas_lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/LINGUAS)
set(catalog_languages)
foreach(line IN LISTS linguas_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(REGEX MATCHALL "[^ \t]+" codes "${line}")
  foreach(code IN LISTS codes)
    if(NOT code MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
      message(FATAL_ERROR "po/LINGUAS: ${code} is not a language's code (ll or ll_CC)")
    endif()
    list(APPEND catalog_languages ${code})
  endforeach()
endforeach()
