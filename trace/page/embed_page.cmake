# Writes OUTPUT, a C++ unit that holds the page's markup, style and script and the sort's
# code from array_routines.h as they stand at build time, with the SHA-256 digests that the
# page's Content-Security-Policy names its style and script by, and the page's WebAssembly
# module, gzipped, when MODULE names one. The script is the modules of SCRIPTS (a list separated by
# '|'), joined in that order without their import and export words and their lines of
# comment into one function body, so that the page stays one file with one digest for its
# script.
# CATALOGS ('|' between them) are the catalogs the page carries, each LL=file.po, of which
# it carries the entries that the scripts say and the phrases of the page's keys in
# KEY_TABLE, core/keys.h (found by XGETTEXT, kept by MSGMERGE); the script
# declares them as pageCatalogs, and OUTPUT.catalogs.mjs exports them for the page's tests.
# Usage: cmake -DPAGE_DIR=... -DSCRIPTS=... -DSORT_HEADER=... -DOUTPUT=... [-DMODULE=...]
#        [-DXGETTEXT=... -DMSGMERGE=... -DCATALOGS=es=...|pl=... -DKEY_TABLE=...]
#        -P embed_page.cmake
cmake_minimum_required(VERSION 3.25)

# The bytes of a file as a C++ array's initializer, ending in a NUL.
function(bytes_of text_file out)
  file(READ "${text_file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" hex "${hex}")
  set(${out} "${hex}0x00" PARENT_SCOPE)
endfunction()

# The markup may name only the fields that the program fills in.
file(READ "${PAGE_DIR}/page.html" markup_text)
string(REGEX MATCHALL "{{[^}]*}}" fields "${markup_text}")
foreach(field IN LISTS fields)
  if(NOT field MATCHES "^{{(policy|lang|title|style|source|trace|keys|keyactions|yourselfkeys|yourselfkeyactions|module|catalogs|script|words)}}$")
    message(FATAL_ERROR "${PAGE_DIR}/page.html has ${field}, which the program does not fill in")
  endif()
endforeach()

# tightened(out text) sets out to text, lines of JavaScript, without the blanks beside a
# bracket or a sign of punctuation (but + and -, which a blank may keep apart from another)
# in each line that holds no string, template, regular expression or division: there no
# blank beside them means anything.
function(tightened out text)
  include("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page_catalogs.cmake")
  listed_entries(text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(text "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "['\"`/]")
      string(REGEX REPLACE "([^A-Za-z0-9_$+ -]) +" "\\1" line "${line}")
      string(REGEX REPLACE " +([^A-Za-z0-9_$+ -])" "\\1" line "${line}")
    endif()
    string(APPEND text "${line}\n")
  endforeach()
  listed_entries(text "${text}" BACK)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The script: each module's lines but its imports, and its exports as plain declarations,
# once the modules are known to fit together as one script.
string(REPLACE "|" ";" scripts "${SCRIPTS}")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/check_modules.cmake")
check_script_modules(${scripts})
# The script starts by inflating the catalogs that the page carries gzipped, some two
# thirds of their bytes fewer (catalog.js's carriedCatalogs), before any module runs.
set(script "'use strict';\n\n(function () {\n")
include("${CMAKE_CURRENT_LIST_DIR}/page_catalogs.cmake")
page_catalogs_script(catalogs "${CATALOGS}" "${scripts}" "${KEY_TABLE}" "${OUTPUT}")
file(READ "${OUTPUT}.plurals.js" plurals)
string(APPEND script "const pageCatalogs = carriedCatalogs(${plurals});\n")
file(WRITE "${OUTPUT}.catalogs.mjs" "export const pageCatalogs = ${catalogs};\n")
foreach(module IN LISTS scripts)
  read_script_module("${module}" text)
  string(REGEX REPLACE "\nimport [^\n]*" "" text "${text}")
  string(REGEX REPLACE "\nexport " "\n" text "${text}")
  # A line of nothing but a comment, and the blanks that indent a line, are for the reader
  # of the module, not the browser: some two fifths of the script's bytes, which every page
  # would carry. No string of the modules runs over a line, so none loses a blank.
  if("${text}\n" MATCHES "\n[^`\n]*(`[^`\n]*`[^`\n]*)*`[^`\n]*\n")
    message(FATAL_ERROR "${module}: a template string that runs over a line, whose blanks "
                        "the join would take")
  endif()
  string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "${text}")
  # And a comment after the code of a line, after a semicolon, a comma or a bracket that
  # stands outside the line's strings.
  string(REGEX REPLACE
    "\n(([^'\"`\n/]|/[^/\n]|'[^'\n]*'|\"[^\"\n]*\"|`[^`\n]*`)*[;,{}()]) +// [^\n]*" "\n\\1"
    text "${text}")
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
  tightened(text "${text}")
  # A line ended by a semicolon, a comma or an opening brace is joined to the next: no
  # newline there means anything to JavaScript, once no comment is left to run on.
  if(text MATCHES "//")
    message(FATAL_ERROR "${module}: a comment that the join does not take out, or a // in "
                        "a string, which the join would take for one")
  endif()
  string(REGEX REPLACE "([;,{])\n" "\\1" text "${text}")
  if(text MATCHES "\n(import|export)[ {]" OR text MATCHES "\n} from ")
    message(FATAL_ERROR "${module}: an import or export that is not on one line of its own")
  endif()
  string(APPEND script "${text}")
endforeach()
string(APPEND script "}());\n")
string(REGEX REPLACE "\n\n+" "\n" script "${script}")
file(WRITE "${OUTPUT}.script.js" "${script}")

# The sort's code: from the comment above bubblePass to the end of the header's last
# function, as it stands in the header.
file(READ "${SORT_HEADER}" header)
string(FIND "${header}" "// bubblePass " begin)
string(FIND "${header}" "#endif" end REVERSE)
if(begin LESS 0 OR end LESS begin)
  message(FATAL_ERROR "${SORT_HEADER} no longer has the sort's templates where the page looks")
endif()
math(EXPR length "${end} - ${begin}")
string(SUBSTRING "${header}" ${begin} ${length} source)
string(STRIP "${source}" source)
# Written into the page's markup, so its &, < and > are written as HTML wants them.
string(REPLACE "&" "&amp;" source "${source}")
string(REPLACE "<" "&lt;" source "${source}")
string(REPLACE ">" "&gt;" source "${source}")
file(WRITE "${OUTPUT}.source.txt" "${source}\n")

# The markup without the blanks that indent its lines: a newline stays, where a blank may
# mean something (between two words), and no element of the markup keeps its blanks.
string(REGEX REPLACE "\n[ \t]+" "\n" markup_text "${markup_text}")
file(WRITE "${OUTPUT}.markup.html" "${markup_text}")
bytes_of("${OUTPUT}.markup.html" markup)
# The style without its comments and the blanks that indent its lines, as the script is.
file(READ "${PAGE_DIR}/page.css" style_text)
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" style_text "${style_text}")
string(REGEX REPLACE "\n[ \t]+" "\n" style_text "${style_text}")
string(REGEX REPLACE "[ \t]+\n" "\n" style_text "${style_text}")
string(REGEX REPLACE "\n\n+" "\n" style_text "${style_text}")
string(REGEX REPLACE "([{};,])\n" "\\1" style_text "${style_text}")
# And without the blank after a property's colon and before a brace, and the last
# declaration's semicolon: no string or selector of the style holds ": ", " {" or ";}".
string(REPLACE ": " ":" style_text "${style_text}")
string(REPLACE " {" "{" style_text "${style_text}")
string(REPLACE ";}" "}" style_text "${style_text}")
file(WRITE "${OUTPUT}.style.css" "${style_text}")
bytes_of("${OUTPUT}.style.css" style)
bytes_of("${OUTPUT}.script.js" script)
bytes_of("${OUTPUT}.source.txt" sortSource)
# gzipped_bytes_of(file out) sets out to the bytes of file gzipped, as bytes_of writes them,
# or to an empty array where file is not there. The page inflates them itself
# (inflate.js); the header's time is written as 0, so that the same file makes the same page.
function(gzipped_bytes_of file out)
  if(NOT EXISTS "${file}")
    set(${out} "0x00" PARENT_SCOPE)
    return()
  endif()
  file(ARCHIVE_CREATE OUTPUT "${file}.gz" PATHS "${file}" FORMAT raw
    COMPRESSION GZip COMPRESSION_LEVEL 9)
  bytes_of("${file}.gz" bytes)
  string(REGEX REPLACE "^(0x1f,0x8b,0x..,0x..,)0x..,0x..,0x..,0x..," "\\10x00,0x00,0x00,0x00,"
    bytes "${bytes}")
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()
# The module, some two fifths of its bytes so, and the catalogs, some a third.
gzipped_bytes_of("${MODULE}" module)
gzipped_bytes_of("${OUTPUT}.catalogs.json" catalogData)
file(SHA256 "${OUTPUT}.style.css" styleDigest)
file(SHA256 "${OUTPUT}.script.js" scriptDigest)

file(WRITE "${OUTPUT}.new" "// Made by trace/page/embed_page.cmake from trace/page and src/array_routines.h.
#include \"page/page_assets.h\"

#include <cstddef>

namespace {
// Bytes, not characters: a char may be signed, and the text is UTF-8.
const unsigned char markup[] = {
${markup}};
const unsigned char style[] = {
${style}};
const unsigned char script[] = {
${script}};
const unsigned char sortSource[] = {
${sortSource}};
const unsigned char module[] = {
${module}};
const unsigned char catalogs[] = {
${catalogData}};

template <std::size_t size>
std::string_view text(const unsigned char (&bytes)[size])
{
    return {reinterpret_cast<const char*>(bytes), size - 1};
}
}  // namespace

const PageAssets& builtInPageAssets()
{
    static const PageAssets assets{text(markup), text(style), text(script), text(sortSource),
                                   \"${styleDigest}\", \"${scriptDigest}\", text(module),
                                   text(catalogs)};
    return assets;
}
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
