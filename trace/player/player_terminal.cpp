#include "player/player_terminal.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <curses.h>
#include <unistd.h>

#include "core/catalog.h"
#include "player/player_bars.h"

// Last: it defines names such as columns and lines as macros.
#include <term.h>

namespace {

// The signal that asks the player to end, once one has come, and whether Ctrl-Z asked it
// to stop: set by their handlers, read by the loop.
volatile std::sig_atomic_t endingSignalCaught = 0;
volatile std::sig_atomic_t suspendCaught = 0;

// The screen of startTerminal, until stopTerminal.
SCREEN* terminal = nullptr;

// Whether the terminal's font draws the eighths of a cell that the bars' tops are made of.
bool eighths = true;

extern "C" void noteEndingSignal(int signal)
{
    endingSignalCaught = signal;
}

extern "C" void noteSuspend(int /*signal*/)
{
    suspendCaught = 1;
}

constexpr short comparedPair = 1;
constexpr short exchangedPair = 2;

// The Esc byte, which starts the sequences of the keys that are not characters.
constexpr int escape = 27;

// The terminal capability of that name, or nullptr where the terminal has none.
const char* capability(const char* name)
{
    char* const text = tigetstr(name);
    // tigetstr gives (char*) -1 for a name that is no string capability.
    const bool none = text == nullptr || reinterpret_cast<std::intptr_t>(text) == -1;
    return none ? nullptr : text;
}

// emit sends a capability's text to the terminal now, where one is given.
void emit(const char* text)
{
    if (text != nullptr) {
        putp(text);
        std::fflush(stdout);
    }
}

// Pasted text comes marked, where the terminal can mark it (BE, BD), and is passed over.
void markPastes(bool on)
{
    emit(capability(on ? "BE" : "BD"));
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

// The character that a key of the keypad which ncurses knows sends in the keypad's
// application mode, by the sequence that the terminal's terminfo gives it: by the name of
// its capability (ka1 for KEY_A1; an extended one, as xterm's kc2 or kpADD, is named by
// it), since the same name is another key on another terminal (KEY_A1 is 7 on xterm, 1 on
// a VT100); 0 for any other key.
int keypadCharacterOf(const char* name)
{
    struct Named {
        const char* key;
        const char* capability;
    };
    constexpr Named keypad[] = {
        {"KEY_A1", "ka1"},
        {"KEY_A3", "ka3"},
        {"KEY_B2", "kb2"},
        {"KEY_C1", "kc1"},
        {"KEY_C3", "kc3"},
        {"KEY_ENTER", "kent"},
    };
    const char* named = name;
    for (const Named& key : keypad) {
        if (std::strcmp(key.key, name) == 0) {
            named = key.capability;
        }
    }
    // Only the names of capabilities are looked up: keyname's others hold no sequence.
    const char* const text = std::strncmp(named, "KEY_", 4) == 0 ? nullptr : capability(named);
    return text != nullptr && text[0] == escape ? keypadCharacter(text + 1) : 0;
}

attr_t attributesOf(const Cell& cell, bool colour)
{
    attr_t attributes = A_NORMAL;
    if ((cell.style & styleReverse) != 0) {
        attributes |= A_REVERSE;
    }
    // The marks are bold, and in colour where allowed: red and magenta keep 3:1 or more on
    // a white and on a black background in the common palettes.
    if ((cell.style & (styleBold | styleCompared | styleExchanged)) != 0) {
        attributes |= A_BOLD;
    }
    if (colour && (cell.style & styleExchanged) != 0) {
        attributes |= COLOR_PAIR(exchangedPair);
    } else if (colour && (cell.style & styleCompared) != 0) {
        attributes |= COLOR_PAIR(comparedPair);
    }
    return attributes;
}

}  // namespace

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
        message = name != nullptr ? say("cannot use the terminal of TERM=%1$s", {name})
                                  : say("cannot use the terminal: TERM is not set");
    }
    return addressable;
}

bool startTerminal(std::FILE* keys, bool& colour, std::string& message)
{
    catchSignals();
    terminal = newterm(nullptr, stdout, keys);
    if (terminal == nullptr) {
        usableTerminal(message);
        return false;
    }
    set_term(terminal);
    const char* const name = std::getenv("TERM");
    eighths = fontHasEighths(name != nullptr ? name : "");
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
    // Until a program has once left its screen and come back, ncurses sends its output at
    // every move of the cursor, a frame in some thirty writes (a packet each over SSH);
    // after it, once a refresh. Nothing is drawn yet, so the round trip shows nothing.
    endwin();
    refresh();
    markPastes(true);
    if (colour && has_colors()) {
        start_color();
        use_default_colors();
        init_pair(comparedPair, COLOR_MAGENTA, -1);
        init_pair(exchangedPair, COLOR_RED, -1);
    } else {
        colour = false;
    }
    return true;
}

void stopTerminal()
{
    // After Ctrl-Z the terminal is already restored, if a signal ended the player then.
    if (!isendwin()) {
        // A terminal without an alternate screen would keep the last frame: it is cleared.
        if (capability("smcup") == nullptr) {
            clear();
            refresh();
        }
        markPastes(false);
        // Whatever was typed and not yet read is the player's, not the shell's.
        flushinp();
        endwin();
    }
    delscreen(terminal);
    terminal = nullptr;
}

int endingSignal()
{
    return endingSignalCaught;
}

bool suspendAsked()
{
    return suspendCaught != 0;
}

// While it is stopped, the signals that end it keep their default action, so that one
// ends it there and then, the terminal as the shell left it, rather than waking it in the
// background to restore what is restored.
void suspend()
{
    suspendCaught = 0;
    markPastes(false);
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
    markPastes(true);
    clearok(curscr, TRUE);
}

void endBySignal()
{
    const int signal = endingSignalCaught;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// What the bytes after an Esc mean: a key of the keypad the character it sends, any other
// sequence its key.
KeyPress keyPressOf(const std::string& sequence)
{
    const int character = keypadCharacter(sequence);
    if (character != 0) {
        return {keyOfCharacter(character), character};
    }
    return {keyOfSequence(sequence), 0};
}

// The bytes after an Esc that ncurses did not know, sequence so far, each waited for as
// long as the rest of a sequence may take, and what they mean: nothing after it is the key
// Esc; a sequence that stops before its end is kept (cut_) for the bytes that go on with
// it, and means nothing yet.
KeyPress KeyReader::escapeSequence(std::string sequence)
{
    timeout(escapeWait);
    std::optional<KeyPress> key;
    if (!sequence.empty() && !sequenceGoesOn(sequence)) {
        key = keyPressOf(sequence);
    }
    while (!key) {
        const int code = getch();
        if (code == ERR && !sequence.empty() && sequenceGoesOn(sequence)) {
            cut_ = sequence;  // the rest may come later still
            key = KeyPress{Key::ignored, 0};
        } else if (code == ERR || code >= KEY_MIN) {
            // Nothing more came: the sequence so far; or Alt and a key that ncurses knows.
            key = code == ERR ? keyPressOf(sequence) : KeyPress{Key::ignored, 0};
        } else {
            sequence += static_cast<char>(code);
            if (!sequenceGoesOn(sequence)) {
                key = keyPressOf(sequence);
            }
        }
    }
    nodelay(stdscr, TRUE);
    return *key;
}

// The rest of a mouse report that ncurses knew the start of (kmous), read and passed over:
// "ESC [ <" and numbers to M or m, or "ESC [ M" and three bytes.
Key KeyReader::mouseReport()
{
    const char* const start = capability("kmous");
    const bool numbered = start != nullptr && start[std::strlen(start) - 1] == '<';
    timeout(escapeWait);
    for (int read = 0;; ++read) {
        const int code = getch();
        const bool last = numbered ? code == 'M' || code == 'm' : read == 2;
        if (code == ERR || last) {
            break;
        }
    }
    nodelay(stdscr, TRUE);
    return Key::ignored;
}

KeyPress KeyReader::next()
{
    const int code = getch();
    if (code == ERR) {
        return {};
    }
    const bool afterEscape = afterEscape_;
    afterEscape_ = false;
    std::string cut;
    cut.swap(cut_);
    KeyPress key{Key::character, code};
    if (!cut.empty() && code != escape && code < KEY_MIN) {
        // The rest of a sequence that a slow link cut.
        key = escapeSequence(cut + static_cast<char>(code));
    } else if (code == escape) {
        key = escapeSequence("");
        afterEscape_ = key.key == Key::escape;
    } else if (afterEscape && sequenceAfterEscape(code)) {
        // The rest of a key's sequence that came later than an Esc alone may.
        key = escapeSequence(std::string(1, static_cast<char>(code)));
    } else if (code == KEY_MOUSE) {
        key = {mouseReport(), 0};
    } else if (code >= KEY_MIN) {
        const char* const name = keyname(code);
        key = {keyOfName(name != nullptr ? name : ""),
               name != nullptr ? keypadCharacterOf(name) : 0};
        if (key.key == Key::ignored && key.character != 0) {
            key.key = keyOfCharacter(key.character);  // a key of the keypad: its character
        }
    } else {
        key.key = keyOfCharacter(code);
    }
    return key;
}

void paint(const PlayerScreen& screen, bool colour, bool repaint)
{
    if (repaint) {
        clearok(curscr, TRUE);
    }
    erase();
    for (std::size_t r = 0; r < screen.rows.size(); ++r) {
        move(static_cast<int>(r), 0);
        for (const Cell& drawn : screen.rows[r]) {
            const Cell cell = eighths ? drawn : withoutEighths(drawn);
            attrset(static_cast<int>(attributesOf(cell, colour)));
            // The last cell of the last row cannot be written without scrolling; curses
            // says so, and nothing is lost.
            addstr(cell.glyph.c_str());
        }
    }
    attrset(A_NORMAL);
    refresh();
}

int windowColumns()
{
    return COLS;
}

int windowRows()
{
    return LINES;
}
