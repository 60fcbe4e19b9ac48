# page_catalogs_script(out catalogs scripts output) sets out to the catalogs as a JavaScript
# object literal, { LL: { plural: (n) => Number(rule), says: [[context, sentence, form...]...] } },
# from catalogs, a list separated by '|' of LL=file.po, each cut to the entries that the
# scripts say (XGETTEXT finds them, MSGMERGE keeps them; output.LL.po is the catalog cut). A catalog's strings are written as
# the PO file writes them, whose escapes are JavaScript's too; its Plural-Forms rule is
# written as code, once it is known to hold nothing but n, numbers and C's operators, so
# that the page needs no eval of text.
function(page_catalogs_script out catalogs scripts output)
  string(REPLACE "|" ";" catalogs "${catalogs}")
  set(literal "{")
  if(catalogs)
    include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/catalog_keywords.cmake")
    execute_process(COMMAND ${XGETTEXT} --language=JavaScript ${catalog_keywords}
      --output=${output}.pot ${scripts} RESULT_VARIABLE failed ERROR_VARIABLE said)
    if(failed)
      message(FATAL_ERROR "Finding the page's sentences: ${said}")
    endif()
  endif()
  foreach(catalog IN LISTS catalogs)
    if(NOT catalog MATCHES "^([a-z][a-z])=(.+)$")
      message(FATAL_ERROR "A page's catalog is named LL=file.po, not ${catalog}")
    endif()
    set(language "${CMAKE_MATCH_1}")
    execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --no-wrap
      --output-file=${output}.${language}.po ${CMAKE_MATCH_2} ${output}.pot
      RESULT_VARIABLE failed ERROR_VARIABLE said)
    if(failed)
      message(FATAL_ERROR "Cutting ${catalog} to the page's sentences: ${said}")
    endif()
    file(READ "${output}.${language}.po" po)
    # One line a string: a string continued on the next line joined to it.
    string(REGEX REPLACE "\"\n\"" "" po "\n${po}\n\n")
    string(REGEX REPLACE "\n#[^\n]*" "" po "${po}")
    if(NOT po MATCHES "\nmsgid \"\"\nmsgstr \"([^\n]*)\"\n")
      message(FATAL_ERROR "${catalog}: no header")
    endif()
    set(header "${CMAKE_MATCH_1}")
    if(NOT header MATCHES "Plural-Forms: *nplurals=[0-9]+; *plural=([^;\\]*);")
      message(FATAL_ERROR "${catalog}: the header has no Plural-Forms rule")
    endif()
    set(rule "${CMAKE_MATCH_1}")
    if(NOT rule MATCHES "^[n0-9 ()%<>=!&|?:]+$")
      message(FATAL_ERROR "${catalog}: the plural rule ${rule} holds more than n, numbers and operators")
    endif()
    string(REGEX REPLACE "\nmsgid \"\"\nmsgstr \"[^\n]*\"\n" "\n" po "${po}")
    # Each entry [context, sentence, form...]; its plural's English is the call's own.
    string(REGEX REPLACE "\nmsgctxt (\"[^\n]*\")\nmsgid " "\n[\\1," po "${po}")
    string(REGEX REPLACE "\nmsgid " "\n[\"\"," po "${po}")
    string(REGEX REPLACE "\nmsgid_plural \"[^\n]*\"" "" po "${po}")
    string(REGEX REPLACE "\nmsgstr(\\[[0-9]\\])? " "," po "${po}")
    string(REGEX REPLACE "\n\n+" "],\n" po "${po}")
    string(REGEX REPLACE "^\\],\n" "" po "${po}")
    string(REGEX REPLACE "^\n" "" po "${po}")
    string(APPEND literal "\n${language}: { plural: (n) => Number(${rule}), says: [\n${po}] },")
  endforeach()
  set(${out} "${literal}\n}" PARENT_SCOPE)
endfunction()
