# The catalogs that the page's module carries, so that it speaks the reader's language
# without gettext: for each language of po/LINGUAS, the entries of po/LL.po that the
# module's own sources say (its core and its entry, found as translations.cmake finds every
# sentence), built by msgfmt without the hash table, which the module does not read, and
# written as the bytes of a C++ source (carried_catalogs.cmake). Without the gettext tools
# the module carries none, and speaks English. Sets module_catalogs to the source's path,
# and makes the target module_catalogs.
find_program(MSGFMT msgfmt)
find_program(XGETTEXT xgettext)
find_program(MSGMERGE msgmerge)
set(module_catalogs ${PROJECT_BINARY_DIR}/module_catalogs/carried_catalogs.cpp)
set(module_catalog_list "")
set(module_catalog_files "")
if(MSGFMT AND XGETTEXT AND MSGMERGE)
  include(${PROJECT_SOURCE_DIR}/cmake/catalog_keywords.cmake)
  file(GLOB module_said_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/trace/core/*.cpp ${PROJECT_SOURCE_DIR}/trace/core/*.h
    ${PROJECT_SOURCE_DIR}/trace/wasm/*.cpp ${PROJECT_SOURCE_DIR}/trace/wasm/*.h)
  list(SORT module_said_sources)
  set(module_template ${PROJECT_BINARY_DIR}/module_catalogs/module.pot)
  add_custom_command(OUTPUT ${module_template}
    COMMAND ${XGETTEXT} --language=C++ ${catalog_keywords} --output=${module_template}
            ${module_said_sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS ${module_said_sources}
    COMMENT "Finding the sentences of the page's module"
    VERBATIM)
  foreach(language IN LISTS catalog_languages)
    set(po ${PROJECT_BINARY_DIR}/module_catalogs/${language}.po)
    set(mo ${PROJECT_BINARY_DIR}/module_catalogs/${language}.mo)
    # msgmerge leaves the entries that the module does not say obsolete, which msgfmt
    # leaves out.
    add_custom_command(OUTPUT ${mo}
      COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --no-location --output-file=${po}
              ${PROJECT_SOURCE_DIR}/po/${language}.po ${module_template}
      COMMAND ${MSGFMT} --no-hash --output-file=${mo} ${po}
      DEPENDS ${PROJECT_SOURCE_DIR}/po/${language}.po ${module_template}
      COMMENT "Building the catalog of ${language} that the page's module carries"
      VERBATIM)
    list(APPEND module_catalog_list "${language}=${mo}")
    list(APPEND module_catalog_files ${mo})
  endforeach()
endif()
string(REPLACE ";" "|" module_catalog_list "${module_catalog_list}")
add_custom_command(OUTPUT ${module_catalogs}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${module_catalogs} "-DCATALOGS=${module_catalog_list}"
          -P ${PROJECT_SOURCE_DIR}/cmake/carried_catalogs.cmake
  DEPENDS ${module_catalog_files} ${PROJECT_SOURCE_DIR}/cmake/carried_catalogs.cmake
  COMMENT "Writing the catalogs that the page's module carries"
  VERBATIM)
add_custom_target(module_catalogs DEPENDS ${module_catalogs})
