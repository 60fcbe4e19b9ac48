#include "html_page.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "json_trace.h"
#include "page_assets.h"

namespace {

// The text for a {{name}} in the page's markup.
std::string fieldText(std::string_view name, const TraceRecord& record)
{
    if (name == "policy") {
        // Compiling the page's own module is all that 'wasm-unsafe-eval' allows: no
        // eval of text, and nothing from anywhere.
        const std::string_view wasm = pageModule.empty() ? "" : " 'wasm-unsafe-eval'";
        return "default-src 'none'; style-src '" + std::string(pageStyleHash) + "'; script-src '" +
               std::string(pageScriptHash) + "'" + std::string(wasm) +
               "; base-uri 'none'; form-action 'none'";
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
    if (name == "module") {
        return base64(pageModule);
    }
    // The last field, {{trace}}. The JSON holds numbers, names and punctuation only, so no
    // "</script>" can end its element early.
    return pageTraceJson(record);
}

}  // namespace

std::string base64(std::string_view bytes)
{
    constexpr std::string_view digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    // Invariant: the low `bits` bits of group are those of the input not yet written.
    std::uint32_t group = 0;
    int bits = 0;
    for (const char byte : bytes) {
        group = (group << 8U) | static_cast<unsigned char>(byte);
        for (bits += 8; bits >= 6;) {
            bits -= 6;
            text += digits[(group >> static_cast<unsigned>(bits)) & 0x3FU];
        }
    }
    if (bits > 0) {
        text += digits[(group << static_cast<unsigned>(6 - bits)) & 0x3FU];
    }
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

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
