#include "player/player_help.h"

#include <algorithm>

#include "player/player_bars.h"
#include "player/player_text.h"

PlayerScreen drawHelp(int columns, int rows, bool unicode)
{
    const char* const keys[] = {
        "The keys of the player",
        "",
        unicode ? "→ l         the next step" : "Right l     the next step",
        unicode ? "← h         the step before" : "Left h      the step before",
        unicode ? "↓ j n PgDn  the end of the next pass"
                : "Down j n PgDn  the end of the next pass",
        unicode ? "↑ k p PgUp  the end of the pass before"
                : "Up k p PgUp  the end of the pass before",
        "Home g      the first step, the input",
        "End G       the last step",
        ":           go to a step: type its number, then Enter",
        "Backspace   take back a digit of the step being typed",
        "Space       play or pause",
        "+ -         faster or slower",
        "c           the four forms of the sort, stepped with this one",
        "Ctrl-L      draw the screen again",
        "? F1        this help; any key leaves it",
        "Esc         close this help, or give up a step typed",
        "q Ctrl-D    quit (Ctrl-C too)",
    };
    PlayerScreen screen;
    for (const char* const line : keys) {
        addText(screen.rows, wrap(line, columns), columns);
    }
    screen.rows.resize(std::min(screen.rows.size(), toSize(rows)));
    return screen;
}
