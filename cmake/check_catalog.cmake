# Checks the catalog PO against TEMPLATE, the sentences xgettext found in the sources, and
# builds it into MO: it fails where the catalog lacks a sentence (or leaves one
# untranslated or fuzzy), holds an entry that is no sentence of the sources, or fails
# msgfmt --check (a translation's parameters are not the English's, say). Without MO it
# only checks. Run with cmake -DMSGFMT=... -DMSGCMP=... -DPO=... -DTEMPLATE=... [-DMO=...] -P.
function(run_or_fail what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "${PO}: ${what}\n${said}")
  endif()
endfunction()

# msgcmp DEF REF finds each entry of REF in DEF, translated.
run_or_fail("lacks a sentence of the sources, or leaves one untranslated"
  ${MSGCMP} ${PO} ${TEMPLATE})
run_or_fail("holds an entry that no source says" ${MSGCMP} --use-untranslated ${TEMPLATE} ${PO})
file(STRINGS ${PO} obsolete REGEX "^#~")
if(obsolete)
  message(FATAL_ERROR "${PO}: holds obsolete entries, which no source says:\n${obsolete}")
endif()
if(NOT MO)
  set(MO /dev/null)
endif()
get_filename_component(folder ${MO} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
run_or_fail("fails msgfmt --check" ${MSGFMT} --check --output-file=${MO} ${PO})
