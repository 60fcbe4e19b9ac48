#include "player/player.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include "core/replay.h"
#include "core/words.h"
#include "player/player_keys.h"
#include "player/player_screen.h"

// Last: it defines names such as columns and lines as macros.
#include <term.h>

namespace {

// The signal that asks the player to end, once one has come, and whether Ctrl-Z asked it
// to stop: the loop sees either within a tenth of a second.
volatile std::sig_atomic_t endingSignal = 0;
volatile std::sig_atomic_t suspendAsked = 0;

extern "C" void noteEndingSignal(int signal)
{
    endingSignal = signal;
}

extern "C" void noteSuspend(int /*signal*/)
{
    suspendAsked = 1;
}

constexpr short comparedPair = 1;
constexpr short exchangedPair = 2;

// The terminal capability of that name, or nullptr where the terminal has none.
const char* capability(const char* name)
{
    char* const text = tigetstr(name);
    // tigetstr gives (char*) -1 for a name that is no string capability.
    const bool none = text == nullptr || reinterpret_cast<std::intptr_t>(text) == -1;
    return none ? nullptr : text;
}

// emit sends a capability's text to the terminal now, where one is given: putp writes it
// through standard output's buffer, which curses' own output does not pass through.
void emit(const char* text)
{
    if (text != nullptr) {
        putp(text);
        std::fflush(stdout);
    }
}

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
            // The marks are bold, and in colour where allowed: red and magenta keep 3:1
            // or more on a white and on a black background in the common palettes.
            if ((cell.style & (styleBold | styleCompared | styleExchanged)) != 0) {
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
    bool help = false;
    std::optional<std::string> goTo;  // the digits typed after ':'
    bool showsForms = false;
    bool pasting = false;  // between the marks of a bracketed paste
    std::chrono::steady_clock::time_point next{};

    std::chrono::milliseconds period() const
    {
        return std::chrono::milliseconds(1000 / playerSpeeds[speed]);
    }
    void go(std::int64_t k) { step = std::clamp<std::int64_t>(k, 0, lastStep(replay)); }
};

// A step typed after ':': its digits, Enter to go, Esc or any other key to give up.
void typeStep(Playback& playback, Key key, int character)
{
    if (key == Key::character && character >= '0' && character <= '9') {
        if (playback.goTo->size() < 18) {
            *playback.goTo += static_cast<char>(character);
        }
        return;
    }
    if (key == Key::enter && !playback.goTo->empty()) {
        playback.go(std::stoll(*playback.goTo));
    }
    playback.goTo.reset();
}

// What a key does; false for a key that leaves.
bool press(Playback& playback, Key key, int character)
{
    if (key == Key::pasteStart || key == Key::pasteEnd) {
        playback.pasting = key == Key::pasteStart;
        return true;
    }
    if (playback.pasting || key == Key::ignored || key == Key::repaint || key == Key::resize) {
        return true;  // pasted text is never taken for keys
    }
    if (playback.help) {
        playback.help = false;  // any key leaves the help
        return true;
    }
    if (playback.goTo) {
        typeStep(playback, key, character);
        return true;
    }
    const std::int64_t last = lastStep(playback.replay);
    const bool wasPlaying = playback.playing;
    playback.playing = false;
    switch (key) {
    case Key::quit:
        return false;
    case Key::nextStep:
        playback.go(playback.step + 1);
        break;
    case Key::previousStep:
        playback.go(playback.step - 1);
        break;
    case Key::nextPass:
        playback.go(nextPassEnd(playback.replay, playback.step));
        break;
    case Key::previousPass:
        playback.go(previousPassEnd(playback.replay, playback.step));
        break;
    case Key::first:
        playback.go(0);
        break;
    case Key::last:
        playback.go(last);
        break;
    case Key::help:
        playback.help = true;
        break;
    case Key::goTo:
        playback.goTo.emplace();
        break;
    case Key::forms:
        playback.showsForms = !playback.showsForms;
        playback.playing = wasPlaying;
        break;
    case Key::play:
        playback.playing = !wasPlaying;
        if (playback.playing && playback.step >= last) {
            playback.go(0);
        }
        playback.next = std::chrono::steady_clock::now() + playback.period();
        break;
    case Key::faster:
    case Key::slower: {
        const std::size_t fastest = std::size(playerSpeeds) - 1;
        playback.speed = key == Key::slower ? playback.speed - (playback.speed > 0 ? 1 : 0)
                                            : std::min(fastest, playback.speed + 1);
        playback.playing = wasPlaying;
        playback.next = std::chrono::steady_clock::now() + playback.period();
        break;
    }
    default:  // a key of no meaning here: play goes on
        playback.playing = wasPlaying;
        break;
    }
    return true;
}

// The bytes after an Esc that ncurses did not know, each waited for as long as the rest of
// a sequence may take, and what they mean: nothing after it is the key Esc.
Key escapeSequence()
{
    std::string sequence;
    timeout(escapeWait);
    Key key = Key::none;
    while (key == Key::none) {
        const int code = getch();
        if (code == ERR || code >= KEY_MIN) {
            // Nothing more came: the sequence so far; or Alt and a key that ncurses knows.
            key = code == ERR ? keyOfSequence(sequence) : Key::ignored;
        } else {
            sequence += static_cast<char>(code);
            key = sequenceGoesOn(sequence) ? Key::none : keyOfSequence(sequence);
        }
    }
    nodelay(stdscr, TRUE);
    return key;
}

// The next key, or Key::none when none waits.
KeyPress readKey()
{
    const int code = getch();
    if (code == ERR) {
        return {};
    }
    if (code == 27) {
        return {escapeSequence(), 0};
    }
    if (code >= KEY_MIN) {
        const char* const name = keyname(code);
        return {keyOfName(name != nullptr ? name : ""), 0};
    }
    return {keyOfCharacter(code), code};
}

// Draws the step, or the help; false when the window is too small to show it.
bool draw(const Playback& playback, bool unicode, bool colour)
{
    if (playback.help) {
        paint(drawHelp(COLS, LINES, unicode), colour);
        return true;
    }
    const Frame frame = frameAt(playback.replay, playback.step);
    PlayerState state{
        playerSpeeds[playback.speed], playback.playing, playback.goTo, playback.showsForms};
    const PlayerScreen screen = drawPlayer(playback.replay, frame, state, COLS, LINES, unicode);
    paint(screen, colour);
    return screen.fits;
}

// The signals that end the player: each restores the terminal, then ends the process by
// that signal.
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void handle(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void catchSignals()
{
    for (const int signal : endingSignals) {
        handle(signal, noteEndingSignal);
    }
    // Ours before ncurses starts, so that it leaves Ctrl-Z to us; it keeps SIGWINCH (a
    // resize) for itself.
    handle(SIGTSTP, noteSuspend);
}

// Ctrl-Z: the terminal restored and the process stopped. While it is stopped, the signals
// that end it keep their default action, so that one ends it there and then, the terminal
// as the shell left it, rather than waking it in the background to restore what is
// restored. When it goes on, the screen is drawn again.
void suspend(const char* pasteOff, const char* pasteOn)
{
    suspendAsked = 0;
    emit(pasteOff);
    endwin();
    for (const int signal : endingSignals) {
        handle(signal, SIG_DFL);
    }
    handle(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    std::raise(SIGTSTP);  // returns once the process goes on
    // cppcheck-suppress unreachableCode ; raise(SIGTSTP) stops the process, then returns
    catchSignals();
    emit(pasteOn);
    clearok(curscr, TRUE);
    refresh();
}

// Whether the terminal of TERM can be drawn on: it is known, and it can move the cursor.
bool usableTerminal(std::string& message)
{
    const char* const name = std::getenv("TERM");
    int error = 0;
    const bool known = setupterm(nullptr, STDOUT_FILENO, &error) == OK;
    const bool addressable = known && capability("cup") != nullptr;
    if (known) {
        del_curterm(cur_term);
    }
    if (!addressable) {
        message = "cannot use the terminal" + (name != nullptr ? std::string(" of TERM=") + name
                                                               : std::string(": TERM is not set"));
    }
    return addressable;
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
    if (!usableTerminal(message)) {
        return 1;
    }
    catchSignals();
    SCREEN* const terminal = newterm(nullptr, stdout, keys);
    if (terminal == nullptr) {
        usableTerminal(message);
        return 1;
    }
    set_term(terminal);
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    // ncurses waits only a moment after an Esc: whatever it has not matched by then, the
    // player reads itself, waiting as long as tmux does for each byte (escapeSequence), so
    // that a lone Esc is not waited for twice.
    set_escdelay(25);
    curs_set(0);
    // Pasted text comes marked, where the terminal can mark it, and is passed over.
    const char* const pasteOn = capability("BE");
    const char* const pasteOff = capability("BD");
    emit(pasteOn);
    if (colour && has_colors()) {
        start_color();
        use_default_colors();
        init_pair(comparedPair, COLOR_MAGENTA, -1);
        init_pair(exchangedPair, COLOR_RED, -1);
    } else {
        colour = false;
    }

    Playback playback;
    playback.replay = makeReplay(record);
    bool going = true;  // false once a key has said to leave
    bool redraw = true;
    bool fits = true;
    while (going && endingSignal == 0) {
        if (suspendAsked != 0) {
            suspend(pasteOff, pasteOn);
            redraw = true;
            continue;
        }
        if (redraw) {
            fits = draw(playback, unicode, colour);
            redraw = false;
        }
        int wait = 100;
        if (playback.playing && fits) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                playback.next - std::chrono::steady_clock::now());
            wait = static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, 100));
        }
        pollfd input{fileno(keys), POLLIN, 0};
        if (poll(&input, 1, wait) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            break;  // the terminal has gone: the end of input
        }
        for (KeyPress key = readKey(); key.key != Key::none && going; key = readKey()) {
            going = press(playback, key.key, key.character);
            if (key.key == Key::repaint) {
                clearok(curscr, TRUE);
            }
            redraw = true;
        }
        // Play waits while the window is too small to show it.
        if (playback.playing && !fits) {
            playback.next = std::chrono::steady_clock::now() + playback.period();
        } else if (playback.playing && std::chrono::steady_clock::now() >= playback.next) {
            playback.go(playback.step + 1);
            playback.next += playback.period();
            playback.playing = playback.step < lastStep(playback.replay);
            redraw = true;
        }
    }
    // After Ctrl-Z the terminal is already restored, if a signal ended the player then.
    if (!isendwin()) {
        // A terminal without an alternate screen would keep the last frame: it is cleared.
        if (capability("smcup") == nullptr) {
            clear();
            refresh();
        }
        emit(pasteOff);
        // Whatever was typed and not yet read is the player's, not the shell's.
        flushinp();
        endwin();
    }
    delscreen(terminal);
    if (endingSignal != 0) {
        std::signal(endingSignal, SIG_DFL);
        std::raise(endingSignal);
    }
    // What the user keeps of it, left by a key on a terminal still there.
    if (!going && isatty(STDOUT_FILENO) == 1) {
        std::printf(
            "sorted %s: %s, %s, %s\n",
            countWords(static_cast<std::int64_t>(record.input.size()), "value", "values").c_str(),
            countWords(record.totals.passes, "pass", "passes").c_str(),
            countWords(record.totals.comparisons, "comparison", "comparisons").c_str(),
            countWords(record.totals.exchanges, "exchange", "exchanges").c_str());
    }
    return 0;
}
