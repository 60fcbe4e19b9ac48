#include "core/keys.h"

#include "core/catalog.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace {

// The keys whose names a list shows otherwise than the table names them.
struct ShownName {
    std::string_view key;
    std::string_view symbol;
    std::string_view word;
};

constexpr ShownName shownNames[] = {
    {"ArrowRight", "→", "Right"},
    {"ArrowLeft", "←", "Left"},
    {"ArrowDown", "↓", "Down"},
    {"ArrowUp", "↑", "Up"},
    {"PageDown", "PgDn", "PgDn"},
    {"PageUp", "PgUp", "PgUp"},
    {"Escape", "Esc", "Esc"},
};

std::string_view shownName(std::string_view key, KeyNames names)
{
    for (const ShownName& shown : shownNames) {
        if (shown.key == key) {
            return names == KeyNames::symbols ? shown.symbol : shown.word;
        }
    }
    return key;
}

// The columns that text takes on a terminal: a column a character, as for every
// character that a list of keys shows.
std::size_t columnsOf(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;  // not a UTF-8 continuation
    }));
}

// Whether key is the letter that first is, in either case: "C" after "c".
bool sameLetter(std::string_view key, std::string_view first)
{
    const auto lower = [](char c) { return static_cast<char>(c | 0x20); };
    return key.size() == 1 && first.size() == 1 &&
           std::isalpha(static_cast<unsigned char>(key[0])) != 0 &&
           lower(key[0]) == lower(first[0]);
}

}  // namespace

std::string shownKeys(std::string_view keys, KeyNames names)
{
    std::string shown;
    std::string_view first;  // the row's first key
    // Invariant: keys holds the keys not yet shown, each after a blank but the first.
    while (!keys.empty()) {
        const std::size_t end = std::min(keys.find(' '), keys.size());
        const std::string_view key = keys.substr(0, end);
        keys.remove_prefix(std::min(end + 1, keys.size()));
        if (shown.empty()) {
            first = key;
        } else if (sameLetter(key, first)) {
            continue;  // "c C" is shown "c": a letter means the same in either case
        }
        shown += (shown.empty() ? "" : " ") + std::string(shownName(key, names));
    }
    return shown;
}

std::vector<std::string> playerKeyLines(KeyNames names, KeyMode mode)
{
    std::size_t width = 0;
    for (const KeyRow& row : keyRows) {
        width = std::max(width, columnsOf(shownKeys(row.playerKeys, names)));
    }
    std::vector<std::string> lines;
    for (const KeyRow& row : keyRows) {
        const bool listed = mode == KeyMode::watching ? actsIn(row, mode) : row.mode == mode;
        if (listed && !row.playerKeys.empty()) {
            const std::string keys = shownKeys(row.playerKeys, names);
            lines.push_back(keys + std::string(width + 2 - columnsOf(keys), ' ') + say(row.does));
        }
    }
    return lines;
}
