#include "player/player_help.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/catalog.h"
#include "core/keys.h"
#include "player/player_bars.h"
#include "player/player_text.h"

namespace {

// The lines of the whole list, each wrapped to the width, and whether each is the first of
// its key's, where a page may begin.
struct HelpLines {
    std::vector<std::string> lines;
    std::vector<bool> first;
};

HelpLines helpLines(int columns, bool unicode)
{
    HelpLines help;
    const auto add = [&](const std::string& text) {
        const std::vector<std::string> wrapped = wrap(text, columns);
        for (std::size_t i = 0; i < wrapped.size(); ++i) {
            help.lines.push_back(wrapped[i]);
            help.first.push_back(i == 0);
        }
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
    return help;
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

// How many rows of the list a page shows at most: the window's but those of its last row,
// said with as many digits as any page number may have.
int pageRows(std::size_t lines, int columns, int rows, bool unicode)
{
    const auto most = static_cast<std::int32_t>(lines);
    const std::size_t last = std::max(pageLine(0, most, columns, unicode).size(),
                                      pageLine(most - 1, most, columns, unicode).size());
    return std::max(rows - static_cast<int>(last), 1);
}

// Where each page of the list begins, and the list's end: as many lines a page as it holds,
// a key's lines kept on one page unless they are more than a page holds.
std::vector<std::size_t> pageStarts(const HelpLines& help, std::size_t perPage)
{
    std::vector<std::size_t> starts{0};
    const std::size_t count = help.lines.size();
    while (starts.back() < count) {
        const std::size_t from = starts.back();
        std::size_t to = std::min(from + perPage, count);
        if (to < count) {
            std::size_t kept = to;
            while (kept > from + 1 && !help.first[kept]) {
                --kept;
            }
            to = help.first[kept] ? kept : to;
        }
        starts.push_back(to);
    }
    return starts;
}

}  // namespace

std::int32_t helpPages(int columns, int rows, bool unicode)
{
    const HelpLines help = helpLines(columns, unicode);
    if (help.lines.size() <= toSize(rows)) {
        return 1;
    }
    const auto perPage = toSize(pageRows(help.lines.size(), columns, rows, unicode));
    return static_cast<std::int32_t>(pageStarts(help, perPage).size() - 1);
}

PlayerScreen drawHelp(int columns, int rows, bool unicode, std::int32_t page)
{
    const HelpLines help = helpLines(columns, unicode);
    PlayerScreen screen;
    const std::int32_t pages = helpPages(columns, rows, unicode);
    if (pages == 1) {
        addText(screen.rows, help.lines, columns);
        return screen;
    }
    const std::int32_t shown = std::clamp(page, 0, pages - 1);
    const int perPage = pageRows(help.lines.size(), columns, rows, unicode);
    const std::vector<std::size_t> starts = pageStarts(help, toSize(perPage));
    const auto begin = help.lines.begin();
    addText(
        screen.rows,
        std::vector<std::string>(begin + static_cast<std::ptrdiff_t>(starts[toSize(shown)]),
                                 begin + static_cast<std::ptrdiff_t>(starts[toSize(shown) + 1])),
        columns);
    // The row that says the page stands in the same place on every page.
    screen.rows.resize(toSize(perPage), std::vector<Cell>(toSize(columns)));
    addText(screen.rows, pageLine(shown, pages, columns, unicode), columns);
    screen.rows.resize(toSize(rows), std::vector<Cell>(toSize(columns)));
    return screen;
}
