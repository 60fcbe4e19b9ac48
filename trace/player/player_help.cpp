#include "player/player_help.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/catalog.h"
#include "core/keys.h"
#include "player/player_bars.h"
#include "player/player_text.h"

namespace {

// The lines of the whole list, each wrapped to the width.
std::vector<std::string> helpLines(int columns, bool unicode)
{
    std::vector<std::string> lines;
    const auto add = [&](const std::string& text) {
        const std::vector<std::string> wrapped = wrap(text, columns);
        lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    };
    add(say("The keys of the player"));
    add("");
    const KeyNames names = unicode ? KeyNames::symbols : KeyNames::words;
    for (const std::string& line : playerKeyLines(names, KeyMode::watching)) {
        add(line);
    }
    add("");
    add(say("While sorting it yourself"));
    for (const std::string& line : playerKeyLines(names, KeyMode::yourself)) {
        add(line);
    }
    return lines;
}

// The last row of page of pages, wrapped: which page it is, and the keys to the others.
std::vector<std::string> pageLine(std::int32_t page, std::int32_t pages, int columns, bool unicode)
{
    const KeyNames names = unicode ? KeyNames::symbols : KeyNames::words;
    const std::string at = std::to_string(page + 1);
    const std::string of = std::to_string(pages);
    const std::string back = shownKeys("PageUp", names);
    if (page + 1 < pages) {
        return wrap(say("Page %1$s of %2$s: %3$s or %4$s goes on, %5$s goes back, any other key "
                        "leaves the list",
                        {at, of, shownKeys("PageDown", names), shownKeys("Space", names), back}),
                    columns);
    }
    return wrap(say("Page %1$s of %2$s, the last: %3$s goes back, any other key leaves the list",
                    {at, of, back}),
                columns);
}

// How many rows of the list each page shows: the window's but those of its last row, said
// with as many digits as any page number may have.
int pageRows(std::size_t lines, int columns, int rows, bool unicode)
{
    const auto most = static_cast<std::int32_t>(lines);
    const std::size_t last = std::max(pageLine(0, most, columns, unicode).size(),
                                      pageLine(most - 1, most, columns, unicode).size());
    return std::max(rows - static_cast<int>(last), 1);
}

}  // namespace

std::int32_t helpPages(int columns, int rows, bool unicode)
{
    const std::vector<std::string> lines = helpLines(columns, unicode);
    if (lines.size() <= toSize(rows)) {
        return 1;
    }
    const auto perPage = toSize(pageRows(lines.size(), columns, rows, unicode));
    return static_cast<std::int32_t>((lines.size() + perPage - 1) / perPage);
}

PlayerScreen drawHelp(int columns, int rows, bool unicode, std::int32_t page)
{
    const std::vector<std::string> lines = helpLines(columns, unicode);
    PlayerScreen screen;
    const std::int32_t pages = helpPages(columns, rows, unicode);
    if (pages == 1) {
        addText(screen.rows, lines, columns);
        return screen;
    }
    const std::int32_t shown = std::clamp(page, 0, pages - 1);
    const auto perPage = pageRows(lines.size(), columns, rows, unicode);
    const auto from = lines.begin() + static_cast<std::ptrdiff_t>(shown) * perPage;
    const auto to =
        lines.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(shown + 1) * perPage,
                                                 static_cast<std::ptrdiff_t>(lines.size()));
    addText(screen.rows, std::vector<std::string>(from, to), columns);
    // The row that says the page stands in the same place on every page.
    screen.rows.resize(toSize(perPage), std::vector<Cell>(toSize(columns)));
    addText(screen.rows, pageLine(shown, pages, columns, unicode), columns);
    screen.rows.resize(toSize(rows), std::vector<Cell>(toSize(columns)));
    return screen;
}
