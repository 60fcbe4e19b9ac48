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

// The record as the page embeds it: the document of --json, but each pass's comparisons
// a character each, without the array after it; and each of the four forms the same way.
TEST(HtmlPage, EmbedsTheRecordWithACharacterAComparison)
{
    std::vector<std::int32_t> values = {5, 1, 4, 2, 8};
    const TraceRecord record = traceSort(values, true);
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
 "forms": [
  {"form": "textbook", "endsEarly": false, "shortensPasses": false, "totals": {"passes": 4, "comparisons": 16, "exchanges": 4},
   "settledComparisons": 6, "passesAfterSorted": 1, "comparisonsAfterSorted": 4,
   "passes": [{"bound": 4, "exchanged": "1110", "settledFrom": 5, "afterSorted": false},
              {"bound": 4, "exchanged": "0100", "settledFrom": 4, "afterSorted": false},
              {"bound": 4, "exchanged": "0000", "settledFrom": 3, "afterSorted": false},
              {"bound": 4, "exchanged": "0000", "settledFrom": 2, "afterSorted": true}]},
  {"form": "earlyEnd", "endsEarly": true, "shortensPasses": false, "totals": {"passes": 3, "comparisons": 12, "exchanges": 4},
   "settledComparisons": 3, "passesAfterSorted": 0, "comparisonsAfterSorted": 0,
   "passes": [{"bound": 4, "exchanged": "1110", "settledFrom": 5, "afterSorted": false},
              {"bound": 4, "exchanged": "0100", "settledFrom": 4, "afterSorted": false},
              {"bound": 4, "exchanged": "0000", "settledFrom": 3, "afterSorted": false}]},
  {"form": "shorterPasses", "endsEarly": false, "shortensPasses": true, "totals": {"passes": 4, "comparisons": 10, "exchanges": 4},
   "settledComparisons": 0, "passesAfterSorted": 1, "comparisonsAfterSorted": 1,
   "passes": [{"bound": 4, "exchanged": "1110", "settledFrom": 5, "afterSorted": false},
              {"bound": 3, "exchanged": "010", "settledFrom": 4, "afterSorted": false},
              {"bound": 2, "exchanged": "00", "settledFrom": 3, "afterSorted": false},
              {"bound": 1, "exchanged": "0", "settledFrom": 2, "afterSorted": true}]},
  {"form": "both", "endsEarly": true, "shortensPasses": true, "totals": {"passes": 3, "comparisons": 9, "exchanges": 4},
   "settledComparisons": 0, "passesAfterSorted": 0, "comparisonsAfterSorted": 0,
   "passes": [{"bound": 4, "exchanged": "1110", "settledFrom": 5, "afterSorted": false},
              {"bound": 3, "exchanged": "010", "settledFrom": 4, "afterSorted": false},
              {"bound": 2, "exchanged": "00", "settledFrom": 3, "afterSorted": false}]}
 ],
 "totals": {"passes": 3, "comparisons": 9, "exchanges": 4}}
)");
    std::vector<std::int32_t> none;
    EXPECT_NE(
        pageTraceJson(traceSort(none, true))
            .find(R"({"pass": 1, "bound": 0, "exchanges": 0, "settledFrom": 0, "exchanged": ""})"),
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

}  // namespace
