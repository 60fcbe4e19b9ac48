#include "player/player.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include "core/replay.h"
#include "player/player_screen.h"

namespace {

// The signal that asks the player to end, once one has come: the loop sees it within a
// tenth of a second, restores the terminal, and ends the process by the same signal.
volatile std::sig_atomic_t endingSignal = 0;

extern "C" void noteEndingSignal(int signal)
{
    endingSignal = signal;
}

constexpr short comparedPair = 1;
constexpr short exchangedPair = 2;

void paint(const PlayerScreen& screen, bool colour)
{
    erase();
    for (std::size_t r = 0; r < screen.rows.size(); ++r) {
        move(static_cast<int>(r), 0);
        for (const Cell& cell : screen.rows[r]) {
            attr_t attributes = A_NORMAL;
            if ((cell.style & styleReverse) != 0) {
                attributes |= A_REVERSE;
            }
            if ((cell.style & styleBold) != 0) {
                attributes |= A_BOLD;
            }
            if (colour && (cell.style & styleExchanged) != 0) {
                attributes |= COLOR_PAIR(exchangedPair);
            } else if (colour && (cell.style & styleCompared) != 0) {
                attributes |= COLOR_PAIR(comparedPair);
            }
            attrset(static_cast<int>(attributes));
            // The last cell of the last row cannot be written without scrolling; curses
            // says so, and nothing is lost.
            addstr(cell.glyph.c_str());
        }
    }
    attrset(A_NORMAL);
    refresh();
}

struct Playback {
    Replay replay;
    std::int64_t step = 0;
    std::size_t speed = 1;  // in playerSpeeds
    bool playing = false;
    std::chrono::steady_clock::time_point next{};

    std::chrono::milliseconds period() const
    {
        return std::chrono::milliseconds(1000 / playerSpeeds[speed]);
    }
    void go(std::int64_t k) { step = std::clamp<std::int64_t>(k, 0, lastStep(replay)); }
};

// What a key does; false for a key that leaves.
bool press(Playback& playback, int key)
{
    const std::int64_t last = lastStep(playback.replay);
    const bool wasPlaying = playback.playing;
    playback.playing = false;
    switch (key) {
    case 'q':
    case 'Q':
    case 27:  // Esc
    case 4:   // Ctrl-D: the end of input
        return false;
    case KEY_RIGHT:
        playback.go(playback.step + 1);
        break;
    case KEY_LEFT:
        playback.go(playback.step - 1);
        break;
    case KEY_NPAGE:
        playback.go(nextPassEnd(playback.replay, playback.step));
        break;
    case KEY_PPAGE:
        playback.go(previousPassEnd(playback.replay, playback.step));
        break;
    case KEY_HOME:
        playback.go(0);
        break;
    case KEY_END:
        playback.go(last);
        break;
    case ' ':
        playback.playing = !wasPlaying;
        if (playback.playing && playback.step >= last) {
            playback.go(0);
        }
        playback.next = std::chrono::steady_clock::now() + playback.period();
        break;
    case '+':
    case '=':
    case '-': {
        const std::size_t fastest = std::size(playerSpeeds) - 1;
        playback.speed = key == '-' ? playback.speed - (playback.speed > 0 ? 1 : 0)
                                    : std::min(fastest, playback.speed + 1);
        playback.playing = wasPlaying;
        playback.next = std::chrono::steady_clock::now() + playback.period();
        break;
    }
    default:  // KEY_RESIZE and any other key: only drawn again
        playback.playing = wasPlaying;
        break;
    }
    return true;
}

}  // namespace

std::FILE* openPlayerKeys(std::string& message)
{
    if (isatty(STDOUT_FILENO) != 1) {
        message = "--play needs a terminal, and standard output is not one";
        return nullptr;
    }
    std::FILE* const keys = std::fopen("/dev/tty", "r");
    if (keys == nullptr) {
        message = std::string("--play needs a terminal to read the keys from: /dev/tty: ") +
                  std::strerror(errno);
    }
    return keys;
}

int playSort(const TraceRecord& record, std::FILE* keys, bool colour, std::string& message)
{
    std::setlocale(LC_ALL, "");
    const bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    // Ours before ncurses starts, so that it leaves them to us; it keeps SIGTSTP (Ctrl-Z)
    // and SIGWINCH (a resize) for itself.
    struct sigaction action {};
    action.sa_handler = noteEndingSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    SCREEN* const terminal = newterm(nullptr, stdout, keys);
    if (terminal == nullptr) {
        const char* const name = std::getenv("TERM");
        message = "cannot use the terminal" + (name != nullptr ? std::string(" of TERM=") + name
                                                               : std::string(": TERM is not set"));
        return 1;
    }
    set_term(terminal);
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(25);
    curs_set(0);
    if (colour && has_colors()) {
        start_color();
        use_default_colors();
        init_pair(comparedPair, COLOR_YELLOW, -1);
        init_pair(exchangedPair, COLOR_RED, -1);
    } else {
        colour = false;
    }

    Playback playback{makeReplay(record)};
    bool going = true;
    bool redraw = true;
    while (going && endingSignal == 0) {
        if (redraw) {
            const Frame frame = frameAt(playback.replay, playback.step);
            const PlayerState state{playerSpeeds[playback.speed], playback.playing};
            paint(drawPlayer(playback.replay, frame, state, COLS, LINES, unicode), colour);
            redraw = false;
        }
        int wait = 100;
        if (playback.playing) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                playback.next - std::chrono::steady_clock::now());
            wait = static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, 100));
        }
        pollfd input{fileno(keys), POLLIN, 0};
        if (poll(&input, 1, wait) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            break;  // the terminal has gone: the end of input
        }
        for (int key = getch(); key != ERR && going; key = getch()) {
            going = press(playback, key);
            redraw = true;
        }
        if (playback.playing && std::chrono::steady_clock::now() >= playback.next) {
            playback.go(playback.step + 1);
            playback.next += playback.period();
            playback.playing = playback.step < lastStep(playback.replay);
            redraw = true;
        }
    }
    endwin();
    delscreen(terminal);
    if (endingSignal != 0) {
        std::signal(endingSignal, SIG_DFL);
        std::raise(endingSignal);
    }
    return 0;
}
