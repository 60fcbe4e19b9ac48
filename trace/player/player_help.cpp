/*
 * Builds the help as one run of wrapped lines, the keys while watching and then those while
 * sorting by hand, and cuts it to the window's height.
 */
#include "player/player_help.h"

#include <algorithm>
#include <string>

#include "core/catalog.h"
#include "core/keys.h"
#include "player/player_bars.h"
#include "player/player_text.h"

PlayerScreen drawHelp(int columns, int rows, bool unicode)
{
    PlayerScreen screen;
    addText(screen.rows, wrap(say("The keys of the player"), columns), columns);
    addText(screen.rows, wrap("", columns), columns);
    const KeyNames names = unicode ? KeyNames::symbols : KeyNames::words;
    for (const std::string& line : playerKeyLines(names, KeyMode::watching)) {
        addText(screen.rows, wrap(line, columns), columns);
    }
    addText(screen.rows, wrap("", columns), columns);
    addText(screen.rows, wrap(say("While sorting it yourself"), columns), columns);
    for (const std::string& line : playerKeyLines(names, KeyMode::yourself)) {
        addText(screen.rows, wrap(line, columns), columns);
    }
    // Taking the smaller size only ever shortens the list; a window too low loses the keys at the
    // end.
    screen.rows.resize(std::min(screen.rows.size(), toSize(rows)));
    return screen;
}
