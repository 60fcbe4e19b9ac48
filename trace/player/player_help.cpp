#include "player/player_help.h"

#include <algorithm>
#include <string>

#include "core/catalog.h"

#include "player/player_bars.h"
#include "player/player_text.h"

PlayerScreen drawHelp(int columns, int rows, bool unicode)
{
    const std::string keys[] = {
        say("The keys of the player"),
        "",
        (unicode ? "→ l         " : "Right l     ") + say("the next step"),
        (unicode ? "← h         " : "Left h      ") + say("the step before"),
        (unicode ? "↓ j n PgDn  " : "Down j n PgDn  ") + say("the end of the next pass"),
        (unicode ? "↑ k p PgUp  " : "Up k p PgUp  ") + say("the end of the pass before"),
        "Home g      " + say("the first step, the input"),
        "End G       " + say("the last step"),
        ":           " + say("go to a step: type its number, then Enter"),
        "Backspace   " + say("take back a digit of the step being typed"),
        "Space       " + say("play or pause"),
        "+ -         " + say("faster or slower"),
        "c           " + say("the four forms of the sort, stepped with this one"),
        "Ctrl-L      " + say("draw the screen again"),
        "? F1        " + say("this help; any key leaves it"),
        "Esc         " + say("close this help, or give up a step typed"),
        "q Ctrl-D    " + say("quit (Ctrl-C too)"),
    };
    PlayerScreen screen;
    for (const std::string& line : keys) {
        addText(screen.rows, wrap(line, columns), columns);
    }
    screen.rows.resize(std::min(screen.rows.size(), toSize(rows)));
    return screen;
}
