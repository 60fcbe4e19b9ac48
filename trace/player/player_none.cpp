#include "player/player.h"

#include "core/catalog.h"

// The player of a build without ncurses: --play is refused before anything is read.

std::FILE* openPlayerKeys(std::string& message)
{
    message = say("--play: this bubble_trace was built without the terminal player, which needs "
                  "ncurses (the Debian package libncurses-dev)");
    return nullptr;
}

int playSort(const TraceRecord& /*record*/, std::FILE* /*keys*/, bool /*colour*/,
             std::string& message)
{
    message = say("--play: this bubble_trace was built without the terminal player");
    return 1;
}
