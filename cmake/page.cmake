# The page of bubble_trace --html: its markup, style and script modules, and the sort's
# code, built into the program by trace/page/embed_page.cmake, with the page's own sort
# as a WebAssembly module where the toolchain for it is there.
include(${PROJECT_SOURCE_DIR}/cmake/wasm_module.cmake)

# The script's modules, in the order they are joined: each uses only those before it.
set(page_scripts
  page/script/inflate.js page/script/catalog.js page/script/words.js page/script/replay.js page/script/predict.js
  page/script/address.js page/script/withheld.js page/script/forms.js page/script/page_keys.js
  page/script/yourself_words.js page/script/yourself_state.js
  page/script/page_state.js page/script/page_values.js
  page/script/chart.js page/script/code_rows.js page/script/code_pane.js page/script/in_view.js
  page/script/lanes.js page/script/controls.js page/script/language.js page/script/page_view.js
  page/script/yourself_view.js page/script/loader.js page/script/platform.js page/script/main.js)
list(TRANSFORM page_scripts PREPEND ${PROJECT_SOURCE_DIR}/trace/)
string(REPLACE ";" "|" page_script_list "${page_scripts}")
set(page_files ${PROJECT_SOURCE_DIR}/trace/page/page.html ${PROJECT_SOURCE_DIR}/trace/page/page.css
  ${page_scripts})
set(page_assets ${CMAKE_BINARY_DIR}/generated/page_assets.cpp)
# The page carries the catalogs' entries that its script says (found as
# cmake/translations.cmake finds every sentence, which checks the catalogs), and the phrases
# of the table of keys, which its keys line says; without the
# gettext tools it speaks English only, as the program does.
find_program(MSGFMT msgfmt)
find_program(MSGCMP msgcmp)
find_program(XGETTEXT xgettext)
find_program(MSGMERGE msgmerge)
set(page_catalog_options)
set(page_catalog_files)
if(MSGFMT AND MSGCMP AND XGETTEXT AND MSGMERGE)
  # The languages of po/LINGUAS (cmake/translations.cmake), each as LL=po/LL.po.
  set(page_catalog_list)
  foreach(language IN LISTS catalog_languages)
    list(APPEND page_catalog_files ${PROJECT_SOURCE_DIR}/po/${language}.po)
    list(APPEND page_catalog_list "${language}=${PROJECT_SOURCE_DIR}/po/${language}.po")
  endforeach()
  string(REPLACE ";" "|" page_catalog_list "${page_catalog_list}")
  list(APPEND page_catalog_files
    ${PROJECT_SOURCE_DIR}/cmake/catalog_keywords.cmake ${PROJECT_SOURCE_DIR}/trace/core/keys.h)
  set(page_catalog_options -DXGETTEXT=${XGETTEXT} -DMSGMERGE=${MSGMERGE}
    "-DCATALOGS=${page_catalog_list}" -DKEY_TABLE=${PROJECT_SOURCE_DIR}/trace/core/keys.h)
endif()
add_custom_command(
  OUTPUT ${page_assets}
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${PROJECT_SOURCE_DIR}/trace/page
          -DSCRIPTS=${page_script_list} -DSORT_HEADER=${PROJECT_SOURCE_DIR}/src/array_routines.h
          -DOUTPUT=${page_assets} -DMODULE=${page_module} ${page_catalog_options}
          -P ${PROJECT_SOURCE_DIR}/trace/page/embed_page.cmake
  DEPENDS ${page_files} ${PROJECT_SOURCE_DIR}/src/array_routines.h
          ${PROJECT_SOURCE_DIR}/trace/page/embed_page.cmake
          ${PROJECT_SOURCE_DIR}/trace/page/page_catalogs.cmake ${page_catalog_files}
          ${PROJECT_SOURCE_DIR}/cmake/check_modules.cmake ${page_module}
  COMMENT "Building the page's files into bubble_trace"
  VERBATIM)
trace_layer(page SOURCES page/html_page.cpp ${page_assets} USES core)
