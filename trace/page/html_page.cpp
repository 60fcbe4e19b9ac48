#include "page/html_page.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/catalog.h"
#include "core/json_trace.h"
#include "core/keys.h"
#include "core/page_words.h"

namespace {

// The page's keys that act in mode, each with what it does, as its keys line says them:
// "<kbd>↓</kbd> <kbd>PgDn</kbd> the end of the next pass; ...".
std::string keysLine(KeyMode mode)
{
    std::string line;
    for (const KeyRow& row : keyRows) {
        if (row.pageKeys.empty() || !actsIn(row, mode)) {
            continue;
        }
        line += line.empty() ? "" : "; ";
        const std::string keys = shownKeys(row.pageKeys, KeyNames::sourceSymbols);
        for (std::size_t from = 0; from < keys.size();) {
            const std::size_t end = std::min(keys.find(' ', from), keys.size());
            line += "<kbd>" + keys.substr(from, end - from) + "</kbd> ";
            from = end + 1;
        }
        line += row.does;
    }
    return line;
}

// The page's keys that act in mode as its script reads them: {"ArrowRight":"next", ...},
// each key by the name the table gives it, to the action it asks for.
std::string keyActions(KeyMode mode)
{
    std::string json;
    for (const KeyRow& row : keyRows) {
        for (std::string_view keys = actsIn(row, mode) ? row.pageKeys : ""; !keys.empty();) {
            const std::size_t end = std::min(keys.find(' '), keys.size());
            json += (json.empty() ? "{\"" : ",\"") + std::string(keys.substr(0, end)) + "\":\"" +
                    std::string(row.action) + "\"";
            keys.remove_prefix(std::min(end + 1, keys.size()));
        }
    }
    return json + "}";
}

// The text for a {{name}} in the page's markup.
std::string fieldText(std::string_view name, const TraceRecord& record, const PageAssets& assets)
{
    if (name == "policy") {
        // Compiling the page's own module is all that 'wasm-unsafe-eval' allows: no
        // eval of text, and nothing from anywhere.
        // The bundle, which the script inflates and runs, is allowed by its digest too.
        const std::string_view wasm = assets.module.empty() ? "" : " 'wasm-unsafe-eval'";
        std::string scripts = "'" + policyDigest(assets.scriptDigest) + "'";
        if (!assets.bundleDigest.empty()) {
            scripts += " '" + policyDigest(assets.bundleDigest) + "'";
        }
        return "default-src 'none'; style-src '" + policyDigest(assets.styleDigest) +
               "'; script-src " + scripts + std::string(wasm) +
               "; base-uri 'none'; form-action 'none'";
    }
    // The title, and the document's language, in the language that bubble_trace speaks,
    // until the page's script says them in the reader's as it starts.
    if (name == "lang") {
        // TRANSLATORS: the language's code, as a page's lang names it: "es", "pl".
        return sayIn("code of the language", "en");
    }
    if (name == "title") {
        return pageTitle(record);
    }
    // The opening step's sentences, for the page to show before its module has started,
    // and those that a page without one steps through its record with.
    if (name == "words") {
        return openingWordsJson(record);
    }
    const std::pair<std::string_view, std::string_view> files[] = {
        {"style", assets.style},
        {"script", assets.script},
        {"source", assets.sortSource},
    };
    for (const auto& [fileName, text] : files) {
        if (name == fileName) {
            return std::string(text);
        }
    }
    if (name == "keys" || name == "yourselfkeys") {
        return keysLine(name == "keys" ? KeyMode::watching : KeyMode::yourself);
    }
    if (name == "keyactions" || name == "yourselfkeyactions") {
        return keyActions(name == "keyactions" ? KeyMode::watching : KeyMode::yourself);
    }
    if (name == "module" || name == "catalogs" || name == "bundle") {
        return base64(name == "module"     ? assets.module
                      : name == "catalogs" ? assets.catalogs
                                           : assets.bundle);
    }
    // The JSON holds numbers, names and punctuation only, so no "</script>" can end its
    // element early.
    if (name == "trace") {
        return pageTraceJson(record);
    }
    return {};
}

int hexDigit(char c)
{
    return c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0';
}

}  // namespace

std::string pageTitle(const TraceRecord& record)
{
    return sortTitle(static_cast<std::int64_t>(record.input.size()));
}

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

std::string policyDigest(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1]));
    }
    return "sha256-" + base64(bytes);
}

std::string htmlPage(const TraceRecord& record, const PageAssets& assets)
{
    const std::string_view markup = assets.markup;
    std::string page;
    std::size_t from = 0;
    for (std::size_t at = markup.find("{{"); at != std::string_view::npos;
         at = markup.find("{{", from)) {
        const std::size_t end = markup.find("}}", at);
        page += markup.substr(from, at - from);
        page += fieldText(markup.substr(at + 2, end - at - 2), record, assets);
        from = end + 2;
    }
    page += markup.substr(from);
    return page;
}

std::string htmlLessonPage(const TraceRecord& record, const std::string& lessonJson,
                           const PageAssets& assets)
{
    std::string page = htmlPage(record, assets);
    // The end of the record's element; none where the markup has no such element.
    const std::size_t end =
        page.find("</script>", std::min(page.find(R"(id="trace")"), page.size()));
    const std::size_t at = end == std::string::npos ? page.size() : end + 9;
    page.insert(at,
                "\n<script type=\"application/json\" id=\"lesson\">" + lessonJson + "</script>");
    return page;
}
