#ifndef PLAYER_TERMINAL_H
#define PLAYER_TERMINAL_H

#include <cstdio>
#include <string>

#include "player/player_keys.h"
#include "player/player_screen.h"

// The terminal of the player, through ncurses: whether it can be used, the signals that end
// or suspend the player, the keys read from it, and a screen painted on it.

// usableTerminal is whether the terminal of TERM can be drawn on: it is known, and it can
// move the cursor; message says why not.
bool usableTerminal(std::string& message);

// startTerminal takes over the terminal, on stdout with the keys from keys, as the player
// draws on it: the alternate screen, the cursor hidden, keys as they are pressed, pasted
// text marked, colour where colour is true and the terminal has it. It returns false where
// ncurses cannot; colour is false where it is not used.
bool startTerminal(std::FILE* keys, bool& colour, std::string& message);

// stopTerminal gives the terminal back as it was, after startTerminal, unless Ctrl-Z left
// it so already.
void stopTerminal();

// The signal that asks the player to end, 0 until one comes; whether Ctrl-Z asked it to
// stop. The player sees either within a tenth of a second.
int endingSignal();
bool suspendAsked();

// suspend stops the process on Ctrl-Z with the terminal restored; once it goes on, the
// next paint draws the whole screen again.
void suspend();

// endBySignal ends the process by the signal that asked it to end, as if it had not been
// caught, once the terminal is restored.
void endBySignal();

// The keys, read from the terminal ncurses reads.
class KeyReader {
public:
    // next is the next key, or Key::none when none waits.
    KeyPress next();

private:
    KeyPress escapeSequence(std::string sequence);
    Key mouseReport();
    bool afterEscape_ = false;  // the last key was an Esc alone
    // The bytes after Esc of a sequence that stopped coming before its end, which the next
    // bytes go on, however late a slow link brings them.
    std::string cut_;
};

// paint draws screen on the whole window, in colour where colour is true; wholly again,
// not only what changed, where repaint is true.
void paint(const PlayerScreen& screen, bool colour, bool repaint);

// The window's size, in columns and rows.
int windowColumns();
int windowRows();

#endif
