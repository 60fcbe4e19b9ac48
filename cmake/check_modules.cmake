cmake_policy(SET CMP0057 NEW)  # if(IN_LIST), in a script that may run without a version
# check_script_modules(module...) stops the build when the page's script modules, listed in
# the order trace/page/embed_page.cmake joins them, do not fit that join: a module may
# import only modules before it in the list (the layers below it), by the names they
# export, and no name may be declared at the top level of two modules, since the joined
# script is one scope, where the later would silently take the earlier's place.
# read_script_module(module out) sets out to the text of module, after a newline, with
# each import on a line of its own: a formatter breaks a long import's braces over lines.
function(read_script_module module out)
  file(READ "${module}" text)
  set(text "\n${text}")
  while(text MATCHES "\nimport {[^}\n]*\n")
    string(REGEX REPLACE "(\nimport {[^}\n]*)\n[ \t]*" "\\1 " text "${text}")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(check_script_modules)
  set(joined "")
  foreach(module IN LISTS ARGN)
    get_filename_component(name "${module}" NAME)
    read_script_module("${module}" text)
    # Each import a line, without its semicolon, which would split the list of them.
    string(REGEX REPLACE "(\nimport [^\n]*);" "\\1" text "${text}")
    string(REGEX MATCHALL "\nimport [^\n]*" imports "${text}")
    foreach(line IN LISTS imports)
      string(STRIP "${line}" line)
      if(NOT line MATCHES "^import {([^}]*)} from ['\"]\\./([^'\"]*)['\"];? *$")
        message(FATAL_ERROR "${module}: ${line}: an import the join cannot read; it names "
                            "what it takes, in braces, from './module.js'")
      endif()
      set(taken "${CMAKE_MATCH_1}")
      set(from "${CMAKE_MATCH_2}")
      if(NOT from IN_LIST joined)
        message(FATAL_ERROR "${module}: imports ${from}, which is not a module joined before "
                            "${name} (the page's script joins them in the order cmake/page.cmake lists)")
      endif()
      if(taken MATCHES "[ ,]as ")
        message(FATAL_ERROR "${module}: ${line}: renames a name, which the join cannot")
      endif()
    endforeach()
    # The names declared at the top level: each declaration there starts its line.
    file(STRINGS "${module}" declarations
      REGEX "^(export )?((async )?function\\*?|class|const|let|var) ")
    foreach(line IN LISTS declarations)
      set(names "")
      if(line MATCHES "^(export )?(const|let|var) [{[]([^]}=]*)[]}] *=")
        # Destructured: every name between the braces, after any "key:".
        string(REGEX REPLACE "[A-Za-z0-9_$]+ *: *" "" list "${CMAKE_MATCH_3}")
        string(REGEX MATCHALL "[A-Za-z_$][A-Za-z0-9_$]*" names "${list}")
      elseif(line MATCHES "^(export )?((async )?function\\*?|class|const|let|var) +([A-Za-z_$][A-Za-z0-9_$]*)")
        set(names "${CMAKE_MATCH_4}")
      endif()
      foreach(declared IN LISTS names)
        get_property(first GLOBAL PROPERTY "script_name_${declared}")
        if(first)
          message(FATAL_ERROR "${module}: declares ${declared} at its top level, as ${first} "
                              "does: joined into one script, one would take the other's place")
        endif()
        set_property(GLOBAL PROPERTY "script_name_${declared}" "${name}")
      endforeach()
    endforeach()
    list(APPEND joined "${name}")
  endforeach()
endfunction()
