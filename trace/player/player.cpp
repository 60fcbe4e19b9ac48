#include "player/player.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include "core/catalog.h"
#include "core/replay.h"
#include "player/player_help.h"
#include "player/player_keys.h"
#include "player/player_playback.h"
#include "player/player_screen.h"
#include "player/player_terminal.h"
#include "player/player_yourself_screen.h"

// The player's loop: it joins the playback (player_playback.h), which knows what each key
// does, to the terminal (player_terminal.h), which reads the keys and paints the screen
// that player_screen.h lays out.

namespace {

// The status of a terminal that the player cannot use, as of --play without one: the
// usage is wrong for this terminal.
constexpr int exitTerminalUnusable = 2;

// Draws the step, or the help (whose pages in this window it notes); false when the window
// is too small to show it.
bool draw(Playback& playback, const Replay& replay, bool unicode, bool colour, bool repaint)
{
    const int columns = windowColumns();
    const int rows = windowRows();
    if (playback.help) {
        playback.helpPages = helpPages(columns, rows, unicode);
        paint(drawHelp(columns, rows, unicode, playback.helpPage), colour, repaint);
        return true;
    }
    if (playback.yourself) {
        const PlayerScreen screen =
            drawYourself(*replay.record, *playback.yourself, columns, rows, unicode);
        paint(screen, colour, repaint);
        return screen.fits;
    }
    const Frame frame = frameAt(replay, playback.step);
    const PlayerScreen screen =
        drawPlayer(replay, frame, shownState(playback), columns, rows, unicode);
    paint(screen, colour, repaint);
    return screen.fits;
}

// The keys that wait, each pressed; false once one says to leave.
bool pressWaitingKeys(KeyReader& reader, Playback& playback, const Replay& replay, bool& redraw,
                      bool& repaint)
{
    for (KeyPress key = reader.next(); key.key != Key::none; key = reader.next()) {
        if (!press(playback, replay, key, PlayClock::now())) {
            return false;
        }
        repaint = repaint || key.key == Key::repaint;
        redraw = true;
    }
    return true;
}

// The loop: draw what changed, wait for a key or the next step of play, and take them;
// false when a key left, true when the keys' input ended or a signal came.
bool playUntilLeft(const Replay& replay, std::FILE* keys, bool unicode, bool colour,
                   Playback& playback)
{
    KeyReader reader;
    bool redraw = true;
    bool repaint = false;
    bool fits = true;
    while (endingSignal() == 0) {
        if (suspendAsked()) {
            suspend();
            redraw = true;
            continue;
        }
        if (redraw) {
            fits = draw(playback, replay, unicode, colour, repaint);
            redraw = repaint = false;
        }
        const std::chrono::milliseconds most(100);
        const auto wait = fits ? untilNextStep(playback, PlayClock::now(), most) : most;
        pollfd input{fileno(keys), POLLIN, 0};
        if (poll(&input, 1, static_cast<int>(wait.count())) > 0 &&
            (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            return true;  // the terminal has gone: the end of input
        }
        if (!pressWaitingKeys(reader, playback, replay, redraw, repaint)) {
            return false;
        }
        redraw = playOn(playback, replay, fits, PlayClock::now()) || redraw;
    }
    return true;
}

}  // namespace

std::FILE* openPlayerKeys(std::string& message)
{
    if (isatty(STDOUT_FILENO) != 1) {
        message = say("--play needs a terminal, and standard output is not one");
        return nullptr;
    }
    std::FILE* const keys = std::fopen("/dev/tty", "r");
    if (keys == nullptr) {
        message = say("--play needs a terminal to read the keys from: /dev/tty: %1$s",
                      {std::strerror(errno)});
    }
    return keys;
}

int playSort(const TraceRecord& record, std::FILE* keys, bool colour, std::string& message)
{
    // The locale is the one main chose for the program's language; its character set says
    // whether the terminal takes Unicode.
    const bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    if (!usableTerminal(message) || !startTerminal(keys, colour, message)) {
        return exitTerminalUnusable;
    }
    const Replay replay = makeReplay(record);
    Playback playback;
    const bool left = !playUntilLeft(replay, keys, unicode, colour, playback);
    stopTerminal();
    // The teacher's line of a sort made by hand is kept whichever way the player ends, on
    // one line, whole, where it can be copied.
    const std::string line = keptLine(playback);
    if (endingSignal() != 0) {
        if (!line.empty() && isatty(STDOUT_FILENO) == 1) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        }
        endBySignal();
    }
    // What the user keeps of it, left by a key on a terminal still there.
    if (left && isatty(STDOUT_FILENO) == 1) {
        const SortCounts& totals = record.totals;
        const std::string totalsLine =
            sayCount("sorted %1$s value: %2$s, %3$s, %4$s",
                     "sorted %1$s values: %2$s, %3$s, %4$s",
                     static_cast<std::int64_t>(record.input.size()),
                     {sayCount("%1$s pass", "%1$s passes", totals.passes),
                      sayCount("%1$s comparison", "%1$s comparisons", totals.comparisons),
                      sayCount("%1$s exchange", "%1$s exchanges", totals.exchanges)});
        std::printf("%s\n", totalsLine.c_str());
    }
    if (!line.empty() && isatty(STDOUT_FILENO) == 1) {
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
