#ifndef PLAYER_KEYS_H
#define PLAYER_KEYS_H

#include <string_view>

// What the player's keys mean, apart from the terminal that sends them: terminals send the
// same key as different sequences, and a sequence that ncurses does not know for the
// terminal of TERM reaches the player as Esc and the bytes after it.

enum class Key {
    none,  // nothing more to read
    ignored,
    quit,
    nextStep,
    previousStep,
    nextPass,
    previousPass,
    first,
    last,
    play,
    faster,
    slower,
    help,
    forms,     // the four forms of the sort, shown or hidden
    goTo,      // ':', then a step's number
    yourself,  // "Sort it yourself": the learner makes the moves
    enter,
    erase,   // Backspace: the last digit typed after ':' taken back
    escape,  // Esc alone: it closes the help and gives up a step being typed, nothing more
    repaint,
    resize,
    pasteStart,  // the marks around text pasted, where the terminal marks it
    pasteEnd,
    character,  // any other character, for the number after ':'
};

struct KeyPress {
    Key key = Key::none;
    int character = 0;  // for Key::character
};

// How long, in milliseconds, the byte after an Esc may take to come: an Esc with nothing
// after it for that long is the key Esc. It is longer than the 400 ms by which a slow link
// may hold back the rest of a key, so that the Esc of an arrow split so is not taken alone;
// and an Esc taken alone leaves nothing while watching, so even a later '[' or 'O' still
// starts its sequence (sequenceAfterEscape), whose bytes after that may come however late.
constexpr int escapeWait = 500;

// Whether character, the next byte after an Esc that was taken alone, starts the rest of a
// key's sequence that a slow link held back: '[' and 'O' are no keys of their own.
bool sequenceAfterEscape(int character);

// keyOfCharacter is what a key that sends one byte means.
Key keyOfCharacter(int character);

// keyOfName is what a key that ncurses knows means, by its name (keyname: "KEY_RIGHT",
// "KEY_NPAGE", "kRIT5" for Ctrl-Right, "KEY_F(1)"); a key of no meaning is ignored.
Key keyOfName(std::string_view name);

// keyOfSequence is what the bytes after an Esc that ncurses did not know mean: the
// sequences of the arrows, Home, End, Page Up and Page Down (with any modifier) and F1 that
// terminals send, and the marks of a paste; anything else, Alt and a key and the mouse's
// reports among them, is ignored whole. An empty sequence is the key Esc itself.
Key keyOfSequence(std::string_view sequence);

// keypadCharacter is the character that a key of the keypad means, by the bytes after Esc
// that it sends in the keypad's application mode ("OM" Enter, "Op" to "Oy" the digits, "Ok"
// +, "Om" -, and the others of the VT100's keypad), so that it means what that character
// does; 0 for any other sequence.
int keypadCharacter(std::string_view sequence);

// Whether sequence, the bytes after Esc so far, needs more to be whole: a control sequence
// goes on to its final byte, a mouse report of the oldest form ("[M") to three bytes more.
bool sequenceGoesOn(std::string_view sequence);

#endif
