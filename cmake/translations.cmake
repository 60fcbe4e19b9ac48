# bubble_trace's sentences in other languages than English: a gettext catalog a language,
# po/LL.po, built into locale/LL/LC_MESSAGES/bubble_trace.mo beside the program (where it
# finds them when run from the build) and installed in share/locale, as Debian installs
# them. The sentences are what xgettext finds in trace/ (core/catalog.h's say, sayIn and
# sayCount, and the page script's functions of the same names); the build fails where a catalog lacks one of them, holds an entry that none
# is, or fails msgfmt --check. Without the gettext tools, the program speaks English.
include(GNUInstallDirs)
option(REQUIRE_TRANSLATIONS "Stop when the gettext tools for the catalogs are missing" ${in_ci})
# The languages, catalog_languages, are po/LINGUAS's (cmake/languages.cmake).
find_program(MSGFMT msgfmt)
find_program(XGETTEXT xgettext)
find_program(MSGCMP msgcmp)
set(TRANSLATIONS OFF)
if(MSGFMT AND XGETTEXT AND MSGCMP)
  set(TRANSLATIONS ON)
elseif(REQUIRE_TRANSLATIONS)
  message(FATAL_ERROR "The catalogs of bubble_trace's languages need msgfmt, xgettext and msgcmp: install the Debian package gettext")
else()
  message(STATUS "No gettext tools: bubble_trace speaks English only (for Spanish and Polish, install the Debian package gettext)")
endif()

set(catalog_template ${PROJECT_BINARY_DIR}/po/bubble_trace.pot)
set(catalog_check ${PROJECT_SOURCE_DIR}/cmake/check_catalog.cmake)
if(TRANSLATIONS)
  file(GLOB_RECURSE catalog_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/trace/*.cpp ${PROJECT_SOURCE_DIR}/trace/*.h)
  list(SORT catalog_sources)
  # The page's script says its sentences through functions of the same names.
  file(GLOB catalog_scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/trace/page/script/*.js)
  list(SORT catalog_scripts)
  include(${PROJECT_SOURCE_DIR}/cmake/catalog_keywords.cmake)
  # The template's header names the package, its version and where to report a sentence,
  # which msginit gives a new language's catalog; each run of xgettext writes it anew.
  set(catalog_header --package-name=bubble_trace --package-version=${PROJECT_VERSION}
    "--msgid-bugs-address=${PACKAGE_MAINTAINER}")
  add_custom_command(OUTPUT ${catalog_template}
    COMMAND ${XGETTEXT} --language=C++ ${catalog_keywords} ${catalog_header}
            --output=${catalog_template} ${catalog_sources}
    COMMAND ${XGETTEXT} --language=JavaScript ${catalog_keywords} ${catalog_header}
            --join-existing --output=${catalog_template} ${catalog_scripts}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS ${catalog_sources} ${catalog_scripts}
    COMMENT "Finding bubble_trace's sentences"
    VERBATIM)
  set(catalog_files)
  foreach(language IN LISTS catalog_languages)
    set(po ${PROJECT_SOURCE_DIR}/po/${language}.po)
    set(mo ${PROJECT_BINARY_DIR}/locale/${language}/LC_MESSAGES/bubble_trace.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -DMSGFMT=${MSGFMT} -DMSGCMP=${MSGCMP} -DPO=${po}
              -DTEMPLATE=${catalog_template} -DMO=${mo} -P ${catalog_check}
      DEPENDS ${po} ${catalog_template} ${catalog_check}
      COMMENT "Checking and building the catalog of ${language}"
      VERBATIM)
    list(APPEND catalog_files ${mo})
    install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
  endforeach()
  add_custom_target(catalogs ALL DEPENDS ${catalog_files})
  add_dependencies(bubble_trace catalogs)
endif()
