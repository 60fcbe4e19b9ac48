#include "html_page.h"

#include <cstddef>
#include <string_view>

#include "json_trace.h"
#include "page_assets.h"

namespace {

// The text for a {{name}} in the page's markup.
std::string fieldText(std::string_view name, const TraceRecord& record)
{
    if (name == "policy") {
        return "default-src 'none'; style-src '" + std::string(pageStyleHash) + "'; script-src '" +
               std::string(pageScriptHash) + "'; base-uri 'none'; form-action 'none'";
    }
    if (name == "title") {
        return "Bubble sort of " + std::to_string(record.input.size()) + " values";
    }
    if (name == "style") {
        return std::string(pageStyle);
    }
    if (name == "script") {
        return std::string(pageScript);
    }
    if (name == "source") {
        return std::string(pageSortSource);
    }
    // The last field, {{trace}}. The JSON holds numbers, names and punctuation only, so no
    // "</script>" can end its element early.
    return traceJson(record, false);
}

}  // namespace

std::string htmlPage(const TraceRecord& record)
{
    std::string page;
    std::size_t from = 0;
    for (std::size_t at = pageMarkup.find("{{"); at != std::string_view::npos;
         at = pageMarkup.find("{{", from)) {
        const std::size_t end = pageMarkup.find("}}", at);
        page += pageMarkup.substr(from, at - from);
        page += fieldText(pageMarkup.substr(at + 2, end - at - 2), record);
        from = end + 2;
    }
    page += pageMarkup.substr(from);
    return page;
}
