#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/json_trace.h"
#include "core/trace_sort.h"
#include "page/html_page.h"

using namespace std::string_literals;

namespace {

// The test vectors of RFC 4648, and bytes above 127.
TEST(HtmlPage, WritesBase64AsTheStandardHasIt)
{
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

// The flags of a pass's comparisons, six to a digit of base64, the first the highest bit,
// up to the last exchange: kept comparisons after it are left out, and a digit not filled
// is filled with kept ones.
TEST(HtmlPage, PacksEachComparisonAsABit)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"0", ""},
        {"000000000", ""},
        {"1", "g"},
        {"01", "Q"},
        {"000001", "B"},
        {"111111", "/"},
        {"0000001", "Ag"},
        {"1111110000000", "/"},
        {"1110", "4"},
        {"1010101010101", "qqg"},
    };
    for (const auto& [digits, packed] : cases) {
        std::vector<bool> flags;
        for (const char digit : digits) {
            flags.push_back(digit == '1');
        }
        EXPECT_EQ(packedFlags(flags), packed) << digits;
    }
}

// The record as the page embeds it and its module writes it: the document of --json, but
// the passes packed, a list for each field, and the program's own form without the passes
// that are the record's.
TEST(HtmlPage, EmbedsTheRecordWithABitAComparison)
{
    std::vector<std::int32_t> values = {5, 1, 4, 2, 8};
    const TraceRecord record = traceSort(values, true);
    EXPECT_EQ(pageTraceJson(record),
              R"({"format": 2, "count": 5,
 "input": [5, 1, 4, 2, 8],
 "packedPasses": {
  "bound": [4,3,2],
  "settledFrom": [4,3,0],
  "exchangedBits": ["4","Q",""]},
 "predicted": {"passes": 3, "comparisons": 9, "exchanges": 4,
               "mostGreaterBefore": 2, "mostGreaterBeforeAt": 3, "outOfOrderPairs": 4,
               "greaterBefore": [0, 1, 1, 2, 0]},
 "forms": [
  {"form": "textbook", "endsEarly": false, "shortensPasses": false, "totals": {"passes": 4, "comparisons": 16, "exchanges": 4},
   "settledComparisons": 6, "passesAfterSorted": 1, "comparisonsAfterSorted": 4,
   "packedPasses": {
    "bound": [4,4,4,4],
    "settledBefore": [5,4,3,2],
    "exchangedBits": ["4","Q","",""]}},
  {"form": "earlyEnd", "endsEarly": true, "shortensPasses": false, "totals": {"passes": 3, "comparisons": 12, "exchanges": 4},
   "settledComparisons": 3, "passesAfterSorted": 0, "comparisonsAfterSorted": 0,
   "packedPasses": {
    "bound": [4,4,4],
    "settledBefore": [5,4,3],
    "exchangedBits": ["4","Q",""]}},
  {"form": "shorterPasses", "endsEarly": false, "shortensPasses": true, "totals": {"passes": 4, "comparisons": 10, "exchanges": 4},
   "settledComparisons": 0, "passesAfterSorted": 1, "comparisonsAfterSorted": 1,
   "packedPasses": {
    "bound": [4,3,2,1],
    "settledBefore": [5,4,3,2],
    "exchangedBits": ["4","Q","",""]}},
  {"form": "both", "endsEarly": true, "shortensPasses": true, "totals": {"passes": 3, "comparisons": 9, "exchanges": 4},
   "settledComparisons": 0, "passesAfterSorted": 0, "comparisonsAfterSorted": 0}
 ],
 "totals": {"passes": 3, "comparisons": 9, "exchanges": 4}}
)");
    std::vector<std::int32_t> none;
    EXPECT_NE(pageTraceJson(traceSort(none, true))
                  .find("\"bound\": [0],\n  \"settledFrom\": [0],\n  "
                        "\"exchangedBits\": [\"\"]}"),
              std::string::npos);
}

// The policy names the style and the script by their digests, given in hex either way.
TEST(HtmlPage, NamesADigestAsThePolicyWantsIt)
{
    const std::string empty = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    EXPECT_EQ(policyDigest(empty), "sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
    std::string upper = empty;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    EXPECT_EQ(policyDigest(upper), policyDigest(empty));
}

// Made from assets of a test's own: each field filled in, an unknown one left out, and
// without a module no module and no policy for one. The browser test makes the page of a
// build without the module from the program's page in just this way.
TEST(HtmlPage, FillsInTheFieldsOfTheAssetsItIsGiven)
{
    std::vector<std::int32_t> values = {2, 1};
    const TraceRecord record = traceSort(values, true);
    PageAssets assets;
    assets.markup = "<{{title}}|{{style}}|{{script}}|{{source}}|{{module}}|{{unknown}}|{{policy}}>";
    assets.style = "s";
    assets.script = "j";
    assets.sortSource = "c";
    assets.styleDigest = "00";
    assets.scriptDigest = "ff";
    EXPECT_EQ(htmlPage(record, assets),
              "<Bubble sort of 2 values|s|j|c|||default-src 'none'; style-src 'sha256-AA=='; "
              "script-src 'sha256-/w=='; base-uri 'none'; form-action 'none'>");
    assets.module = "foo";
    EXPECT_EQ(htmlPage(record, assets),
              "<Bubble sort of 2 values|s|j|c|Zm9v||default-src 'none'; style-src 'sha256-AA=='; "
              "script-src 'sha256-/w==' 'wasm-unsafe-eval'; base-uri 'none'; form-action 'none'>");

    const std::string page = htmlPage(record);
    const std::string start = R"(<script type="application/wasm" id="module">)";
    const std::size_t module = page.find(start) + start.size();
    std::string moduleless = page;
    moduleless.erase(module, page.find('<', module) - module);
    const std::string wasm = " 'wasm-unsafe-eval'";
    if (const std::size_t at = moduleless.find(wasm); at != std::string::npos) {
        moduleless.erase(at, wasm.size());
    }
    PageAssets withoutModule = builtInPageAssets();
    withoutModule.module = {};
    EXPECT_EQ(htmlPage(record, withoutModule), moduleless);
}

// The markup's title, before any script runs, counts in the singular too.
TEST(HtmlPage, TitlesItsValuesInTheSingularAndThePlural)
{
    for (const auto& [values, title] :
         {std::pair{std::vector<std::int32_t>{5}, "Bubble sort of 1 value"},
          std::pair{std::vector<std::int32_t>{}, "Bubble sort of 0 values"},
          std::pair{std::vector<std::int32_t>{2, 1}, "Bubble sort of 2 values"}}) {
        std::vector<std::int32_t> sorted = values;
        const std::string page = htmlPage(traceSort(sorted, true));
        EXPECT_NE(page.find("<title>" + std::string(title) + "</title>"), std::string::npos)
            << title;
        EXPECT_NE(page.find(">" + std::string(title) + "</h1>"), std::string::npos) << title;
    }
}

// A lesson's page is the page of its first exercise's record, with the lesson's element
// just after the record's; markup without a record's element has it at its end.
TEST(HtmlPage, HoldsTheLessonJustAfterTheRecord)
{
    std::vector<std::int32_t> values = {2, 1};
    const TraceRecord record = traceSort(values, true);
    const std::string page = htmlPage(record);
    const std::string lessonPage = htmlLessonPage(record, R"({"title": ""})");
    const std::string opening = R"(<script type="application/json" id="trace">)";
    const std::size_t after = page.find("</script>", page.find(opening)) + 9;
    EXPECT_EQ(lessonPage,
              page.substr(0, after) +
                  "\n<script type=\"application/json\" id=\"lesson\">{\"title\": "
                  "\"\"}</script>" +
                  page.substr(after));
    PageAssets assets;
    assets.markup = "<{{title}}>";
    EXPECT_EQ(
        htmlLessonPage(record, "{}", assets),
        "<Bubble sort of 2 values>\n<script type=\"application/json\" id=\"lesson\">{}</script>");
}

}  // namespace
