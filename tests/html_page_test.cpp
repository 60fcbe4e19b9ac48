/*
 * Compares the encodings behind the HTML page with exact text: bytes as base64, and the record of
 * a small sort as the JSON that the page embeds. The record comes from traceSort and goes straight
 * to pageTraceJson, so spacing and line breaks count too.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "html_page.h"
#include "json_trace.h"
#include "trace_run.h"

using namespace std::string_literals;

namespace {

// The test vectors of RFC 4648, and bytes above 127.
TEST(HtmlPage, WritesBase64AsTheStandardHasIt)
{
    // The s suffix keeps the zero byte, where a plain literal would end after two bytes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\x00\x80"s, "//4AgA=="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64(bytes), text) << bytes;
    }
}

// The record as the page embeds it: the document of --json, but each pass's comparisons
// a character each, without the array after it.
TEST(HtmlPage, EmbedsTheRecordWithACharacterAComparison)
{
    std::vector<std::int32_t> values = {5, 1, 4, 2, 8};
    const TraceRecord record = traceSort(values, nullptr, Detail::passes, false, true);
    // In the first pass 5 is exchanged with 1, 4 and 2 but kept before 8, which gives "1110"; each
    // string is as long as its pass's bound, 4 + 3 + 2 = 9.
    EXPECT_EQ(pageTraceJson(record),
              R"({"format": 1, "count": 5,
 "input": [5, 1, 4, 2, 8],
 "passes": [
  {"pass": 1, "bound": 4, "exchanges": 3, "settledFrom": 4, "exchanged": "1110"},
  {"pass": 2, "bound": 3, "exchanges": 1, "settledFrom": 3, "exchanged": "010"},
  {"pass": 3, "bound": 2, "exchanges": 0, "settledFrom": 0, "exchanged": "00"}
 ],
 "predicted": {"passes": 3, "comparisons": 9, "exchanges": 4,
               "mostGreaterBefore": 2, "mostGreaterBeforeAt": 3, "outOfOrderPairs": 4,
               "greaterBefore": [0, 1, 1, 2, 0]},
 "totals": {"passes": 3, "comparisons": 9, "exchanges": 4}}
)");
    // An empty array still records one pass, with no comparisons to write.
    std::vector<std::int32_t> none;
    EXPECT_NE(
        pageTraceJson(traceSort(none, nullptr, Detail::passes, false, true))
            .find(R"({"pass": 1, "bound": 0, "exchanges": 0, "settledFrom": 0, "exchanged": ""})"),
        std::string::npos);
}

}  // namespace
