# The page of bubble_trace --html: its markup, style and script modules, and the sort's
# code, built into the program by page_pack (tools/page_pack), with the page's own sort
# as a WebAssembly module where the toolchain for it is there.
include(${PROJECT_SOURCE_DIR}/cmake/wasm_module.cmake)

# page_pack finds the script's modules from main.js's imports, and the start's from
# start.js's; the build depends on every module there is.
set(page_dir ${PROJECT_SOURCE_DIR}/trace/page)
file(GLOB page_scripts CONFIGURE_DEPENDS ${page_dir}/script/*.js)
set(page_files ${page_dir}/page.html ${page_dir}/page.css ${page_scripts}
  ${PROJECT_SOURCE_DIR}/src/array_routines.h)
set(page_assets ${CMAKE_BINARY_DIR}/generated/page_assets.cpp)
# The page carries the catalogs' entries that its script says (found as
# cmake/translations.cmake finds every sentence, which checks the catalogs), and the phrases
# of the table of keys, which its keys line says; without the gettext tools it speaks
# English only, as the program does.
find_program(MSGFMT msgfmt)
find_program(MSGCMP msgcmp)
find_program(XGETTEXT xgettext)
find_program(MSGMERGE msgmerge)
set(page_catalog_commands)
set(page_catalog_options)
if(MSGFMT AND MSGCMP AND XGETTEXT AND MSGMERGE)
  include(${PROJECT_SOURCE_DIR}/cmake/catalog_keywords.cmake)
  list(APPEND page_catalog_commands
    COMMAND page_pack sentences --script=${page_dir}/script/main.js
            --keys=${PROJECT_SOURCE_DIR}/trace/core/keys.h --out=${page_assets}
    COMMAND ${XGETTEXT} --language=JavaScript ${catalog_keywords} --output=${page_assets}.pot
            --files-from=${page_assets}.modules ${page_assets}.phrases.js)
  list(APPEND page_files ${PROJECT_SOURCE_DIR}/cmake/catalog_keywords.cmake
    ${PROJECT_SOURCE_DIR}/trace/core/keys.h)
  # The languages of po/LINGUAS (cmake/translations.cmake), each cut to the page's sentences.
  foreach(language IN LISTS catalog_languages)
    list(APPEND page_catalog_commands
      COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --no-wrap
              --output-file=${page_assets}.${language}.po ${PROJECT_SOURCE_DIR}/po/${language}.po
              ${page_assets}.pot)
    list(APPEND page_catalog_options --catalog=${language}=${page_assets}.${language}.po)
    list(APPEND page_files ${PROJECT_SOURCE_DIR}/po/${language}.po)
  endforeach()
endif()
add_custom_command(
  OUTPUT ${page_assets}
  ${page_catalog_commands}
  COMMAND page_pack page --page=${page_dir} --script=${page_dir}/script/main.js
          --start=${page_dir}/script/start.js --sort=${PROJECT_SOURCE_DIR}/src/array_routines.h
          --module=${page_module} ${page_catalog_options} --out=${page_assets}
  DEPENDS page_pack ${page_files} ${page_module}
  COMMENT "Building the page's files into bubble_trace"
  VERBATIM)
trace_layer(page SOURCES page/html_page.cpp ${page_assets} USES core)
