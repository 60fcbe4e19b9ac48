# Writes OUTPUT, the C++ source of the catalogs that the page's module carries: each .mo of
# CATALOGS (LL=path, | between them; none without the gettext tools) as an array of its
# bytes, and carriedLanguages (trace/core/catalog_lookup.h), which lists them.
# Run with cmake -DOUTPUT=... [-DCATALOGS=es=es.mo|pl=pl.mo] -P.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" catalogs "${CATALOGS}")
set(arrays "")
set(entries "")
foreach(catalog IN LISTS catalogs)
  string(REGEX MATCH "^([^=]+)=(.*)$" pair "${catalog}")
  set(code ${CMAKE_MATCH_1})
  file(READ ${CMAKE_MATCH_2} bytes HEX)
  string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
  # A line of 20 bytes at a time, so that the source stays readable to tools.
  string(REGEX REPLACE "((0x..,){20})" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "const unsigned char catalog_${code}[] = {\n${bytes}};\n")
  string(APPEND entries "        {\"${code}\", bytesOf(catalog_${code}, sizeof catalog_${code})},\n")
endforeach()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [=[
// Written by cmake/carried_catalogs.cmake: the catalogs that the page's module carries.
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/catalog_lookup.h"

namespace {

@arrays@
[[maybe_unused]] std::string_view bytesOf(const unsigned char* bytes, std::size_t size)
{
    return {reinterpret_cast<const char*>(bytes), size};
}

}  // namespace

std::vector<CarriedLanguage> carriedLanguages()
{
    return {
@entries@    };
}
]=] @ONLY)
