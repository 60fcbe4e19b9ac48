# catalog_key(out context sentence) sets out to the key of the catalog's entry of sentence
# in context (both as the PO file writes them), as catalog.js's catalogKey makes it: the
# 32-bit FNV-1a hash of the UTF-8 of the context, byte 4 and the sentence, or of the
# sentence alone where it has no context, in base 36. The page carries these keys in place of the
# English sentences, which its script holds already.
function(catalog_key out context sentence)
  set(text "${sentence}")
  if(NOT context STREQUAL "")
    string(ASCII 4 separator)
    set(text "${context}${separator}${sentence}")
  endif()
  # As the page's script holds it: its escapes read, and the characters that a list of
  # entries holds otherwise (listed_entries) given back.
  string(ASCII 1 backslash)
  string(ASCII 9 tab)
  string(ASCII 10 newline)
  listed_entries(text "${text}" BACK)
  string(REPLACE "\\\\" "${backslash}" text "${text}")
  string(REPLACE "\\\"" "\"" text "${text}")
  string(REPLACE "\\n" "${newline}" text "${text}")
  string(REPLACE "\\t" "${tab}" text "${text}")
  string(REPLACE "${backslash}" "\\" text "${text}")
  string(HEX "${text}" hex)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(hash 2166136261)
  foreach(byte IN LISTS bytes)
    math(EXPR hash "((${hash} ^ 0x${byte}) * 16777619) & 0xFFFFFFFF")
  endforeach()
  # In base 36, as JavaScript's toString(36) writes it: the shortest in the page.
  set(digits "0123456789abcdefghijklmnopqrstuvwxyz")
  set(key "")
  while(hash GREATER 0 OR key STREQUAL "")
    math(EXPR digit "${hash} % 36")
    math(EXPR hash "${hash} / 36")
    string(SUBSTRING "${digits}" ${digit} 1 digit)
    set(key "${digit}${key}")
  endwhile()
  set(${out} "${key}" PARENT_SCOPE)
endfunction()

# listed_entries(out text [BACK]) sets out to text with each semicolon and square bracket
# as a byte of control (2, 3 and 5), so that a CMake list can hold its entries, or with
# BACK, to the text with them given back.
function(listed_entries out text)
  string(ASCII 2 semicolon)
  string(ASCII 3 open)
  string(ASCII 5 close)
  if(ARGN STREQUAL "BACK")
    string(REPLACE "${semicolon}" ";" text "${text}")
    string(REPLACE "${open}" "[" text "${text}")
    string(REPLACE "${close}" "]" text "${text}")
  else()
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "[" "${open}" text "${text}")
    string(REPLACE "]" "${close}" text "${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# page_key_phrases(output table) writes output, a script that says the phrases of the rows
# of the table of keys (core/keys.h) that have keys on the page: those its keys line says.
function(page_key_phrases output table)
  file(READ "${table}" rows)
  listed_entries(rows "${rows}")
  string(REGEX MATCHALL "keyPhrase\\(\"" marked "${rows}")
  string(REGEX MATCHALL
    "{\"[^\"]*\",[ \n]*KeyMode::[a-z]+,[ \n]*\"[^\"]*\",[ \n]*\"[^\"]*\",[ \n]*keyPhrase\\(\"[^\"]*\"\\)}" found "${rows}")
  list(LENGTH marked phrases)
  list(LENGTH found read)
  if(NOT phrases EQUAL read)
    message(FATAL_ERROR "${table}: ${read} rows read of ${phrases} phrases; a row is read as "
                        "{\"action\", KeyMode::mode, \"page keys\", \"player keys\", keyPhrase(\"phrase\")}")
  endif()
  set(said "")
  foreach(row IN LISTS found)
    if(row MATCHES "^{\"[^\"]*\",[ \n]*KeyMode::[a-z]+,[ \n]*\"([^\"]+)\",[ \n]*\"[^\"]*\",[ \n]*keyPhrase\\((\"[^\"]*\")\\)}$")
      listed_entries(phrase "${CMAKE_MATCH_2}" BACK)
      string(APPEND said "say(${phrase});\n")
    endif()
  endforeach()
  file(WRITE "${output}" "${said}")
endfunction()

# page_catalogs_script(out catalogs scripts key_table output) sets out to the catalogs as a
# JavaScript object literal, { keys: [key...], LL: { plural: (n) => Number(rule), says:
# [[form...] or form...] } }: the key of each entry (catalog_key), which every language
# shares, and each language's forms of the entries in the same order (one form alone); and
# writes them apart as the page carries them: output.catalogs.json, the same without the
# plural rules, { "keys": [...], "LL": [...] }, which the page holds gzipped as data, and
# output.plurals.js, the rules alone, { LL: (n) => Number(rule) }, which its script holds
# as code. They are from catalogs, a list separated by '|'
# of LL=file.po, each cut to the entries that the scripts say and the phrases of the page's
# keys in key_table, core/keys.h (page_key_phrases): XGETTEXT finds
# them, MSGMERGE keeps them; output.LL.po is the catalog cut. A catalog's strings are
# written as the PO file writes them, whose escapes are JavaScript's too; its Plural-Forms
# rule is written as code, once it is known to hold nothing but n, numbers and C's
# operators, so that the page needs no eval of text.
function(page_catalogs_script out catalogs scripts key_table output)
  string(REPLACE "|" ";" catalogs "${catalogs}")
  set(literal "{")
  if(catalogs)
    include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/catalog_keywords.cmake")
    page_key_phrases("${output}.phrases.js" "${key_table}")
    execute_process(COMMAND ${XGETTEXT} --language=JavaScript ${catalog_keywords}
      --output=${output}.pot ${scripts} ${output}.phrases.js
      RESULT_VARIABLE failed ERROR_VARIABLE said)
    if(failed)
      message(FATAL_ERROR "Finding the page's sentences: ${said}")
    endif()
  endif()
  set(sentences "")
  set(plurals "")
  set(data "")
  file(REMOVE "${output}.catalogs.json")
  # A string of the catalog as the PO file writes it, its escapes included.
  set(quoted "\"([^\"\\]|\\\\.)*\"")
  foreach(catalog IN LISTS catalogs)
    if(NOT catalog MATCHES "^([a-z][a-z][a-z]?(_[A-Z][A-Z])?)=(.+)$")
      message(FATAL_ERROR "A page's catalog is named LL=file.po or LL_CC=file.po, not ${catalog}")
    endif()
    set(language "${CMAKE_MATCH_1}")
    set(po_file "${CMAKE_MATCH_3}")
    execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --no-wrap
      --output-file=${output}.${language}.po ${po_file} ${output}.pot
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
    # Each entry's key, once for every language; then its forms alone.
    listed_entries(listed "${po}")
    string(ASCII 3 open)
    string(REGEX MATCHALL "(^|\n)${open}${quoted},${quoted}," entries "${listed}")
    set(ids "")
    foreach(entry IN LISTS entries)
      string(REGEX MATCH "${open}\"(([^\"\\]|\\\\.)*)\",\"(([^\"\\]|\\\\.)*)\"," entry "${entry}")
      catalog_key(key "${CMAKE_MATCH_1}" "${CMAKE_MATCH_3}")
      if("\"${key}\"," IN_LIST ids)
        message(FATAL_ERROR "${catalog}: two of the page's sentences have the key ${key}")
      endif()
      list(APPEND ids "\"${key}\",")
    endforeach()
    string(REGEX REPLACE "(^|\n)\\[${quoted},${quoted}," "\\1[" po "${po}")
    # An entry of one form is that form alone.
    string(REGEX REPLACE "(^|\n)\\[(${quoted})\\]," "\\1\\2," po "${po}")
    if(sentences STREQUAL "")
      set(sentences "${ids}")
    elseif(NOT ids STREQUAL sentences)
      message(FATAL_ERROR "${catalog}: the page's sentences are not those of the other catalogs")
    endif()
    string(APPEND literal "\n${language}: { plural: (n) => Number(${rule}), says: [\n${po}] },")
    string(APPEND plurals "\n${language}: (n) => Number(${rule}),")
    string(REGEX REPLACE ",\n*$" "" forms "${po}")
    string(APPEND data ",\n\"${language}\": [\n${forms}]")
  endforeach()
  if(NOT sentences STREQUAL "")
    string(REPLACE ";" "" sentences "${sentences}")
    string(APPEND literal "\nkeys: [${sentences}],")
    string(REGEX REPLACE ",$" "" keys "${sentences}")
    # A PO file's escapes are JSON's too but for a few that no sentence needs.
    if(data MATCHES "\\\\[^nt\"\\\\]")
      message(FATAL_ERROR "A sentence of the page has an escape that JSON does not read")
    endif()
    file(WRITE "${output}.catalogs.json" "{\"keys\": [${keys}]${data}}\n")
  endif()
  file(WRITE "${output}.plurals.js" "{${plurals}\n}")
  set(${out} "${literal}\n}" PARENT_SCOPE)
endfunction()
