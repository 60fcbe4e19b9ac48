#include "player/player_help.h"

#include <algorithm>
#include <string>

#include "core/catalog.h"

#include "player/player_bars.h"
#include "player/player_text.h"

PlayerScreen drawHelp(int columns, int rows, bool unicode)
{
    PlayerScreen screen;
    const auto line = [&screen, columns](const std::string& text) {
        addText(screen.rows, wrap(text, columns), columns);
    };
    line(say("The keys of the player"));
    line("");
    line((unicode ? "→ l         " : "Right l     ") + say("the next step"));
    line((unicode ? "← h         " : "Left h      ") + say("the step before"));
    line((unicode ? "↓ j n PgDn  " : "Down j n PgDn  ") + say("the end of the next pass"));
    line((unicode ? "↑ k p PgUp  " : "Up k p PgUp  ") + say("the end of the pass before"));
    line("Home g      " + say("the first step, the input"));
    line("End G       " + say("the last step"));
    line(":           " + say("go to a step: type its number, then Enter"));
    line("Backspace   " + say("take back a digit of the step being typed"));
    line("Space       " + say("play or pause"));
    line("+ -         " + say("faster or slower"));
    line("c           " + say("the four forms of the sort, stepped with this one"));
    line("Ctrl-L      " + say("draw the screen again"));
    line("? F1        " + say("this help; any key leaves it"));
    line("Esc         " + say("close this help, or give up a step typed"));
    line("q Ctrl-D    " + say("quit (Ctrl-C too)"));
    screen.rows.resize(std::min(screen.rows.size(), toSize(rows)));
    return screen;
}
