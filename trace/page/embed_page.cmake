# Writes OUTPUT, a C++ unit that holds the page's markup, style and script and the sort's
# code from array_routines.h as they stand at build time, with the SHA-256 digests that the
# page's Content-Security-Policy names its style and script by, and the page's WebAssembly
# module when MODULE names one.
# Usage: cmake -DPAGE_DIR=... -DSORT_HEADER=... -DOUTPUT=... [-DMODULE=...] -P embed_page.cmake

# The bytes of text as a C++ array's initializer, ending in a NUL.
function(bytes_of text_file out)
  file(READ "${text_file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" hex "${hex}")
  set(${out} "${hex}0x00" PARENT_SCOPE)
endfunction()

# The base64 form of a SHA-256 digest given in hex, as a Content-Security-Policy wants it.
function(base64_of_hex hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  set(bits "")
  string(LENGTH "${hex}" length)
  math(EXPR last "${length} - 1")
  foreach(i RANGE 0 ${last})
    string(SUBSTRING "${hex}" ${i} 1 digit)
    math(EXPR value "0x${digit}")
    foreach(weight 8 4 2 1)
      math(EXPR bit "(${value} / ${weight}) % 2")
      string(APPEND bits "${bit}")
    endforeach()
  endforeach()
  string(APPEND bits "00")  # 256 bits and two more make 43 groups of six
  set(text "")
  foreach(start RANGE 0 252 6)
    string(SUBSTRING "${bits}" ${start} 6 group)
    set(value 0)
    foreach(k RANGE 0 5)
      string(SUBSTRING "${group}" ${k} 1 bit)
      math(EXPR value "${value} * 2 + ${bit}")
    endforeach()
    string(SUBSTRING "${alphabet}" ${value} 1 character)
    string(APPEND text "${character}")
  endforeach()
  set(${out} "${text}=" PARENT_SCOPE)
endfunction()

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

bytes_of("${PAGE_DIR}/page.html" markup)
bytes_of("${PAGE_DIR}/page.css" style)
bytes_of("${PAGE_DIR}/page.js" script)
bytes_of("${OUTPUT}.source.txt" sortSource)
if(MODULE)
  bytes_of("${MODULE}" module)
else()
  set(module "0x00")
endif()
file(SHA256 "${PAGE_DIR}/page.css" styleDigest)
file(SHA256 "${PAGE_DIR}/page.js" scriptDigest)
base64_of_hex(${styleDigest} styleHash)
base64_of_hex(${scriptDigest} scriptHash)

file(WRITE "${OUTPUT}.new" "// Made by trace/page/embed_page.cmake from trace/page and src/array_routines.h.
#include \"page_assets.h\"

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

template <std::size_t size>
std::string_view text(const unsigned char (&bytes)[size])
{
    return {reinterpret_cast<const char*>(bytes), size - 1};
}
}  // namespace

const std::string_view pageMarkup = text(markup);
const std::string_view pageStyle = text(style);
const std::string_view pageScript = text(script);
const std::string_view pageSortSource = text(sortSource);
const std::string_view pageModule = text(module);
const std::string_view pageStyleHash = \"sha256-${styleHash}\";
const std::string_view pageScriptHash = \"sha256-${scriptHash}\";
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
