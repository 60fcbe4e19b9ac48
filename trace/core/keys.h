#ifndef KEYS_H
#define KEYS_H

#include <string>
#include <string_view>
#include <vector>

// The keys of the page and of the player, each with what it does: the one table that the
// page's keys line and its handling of keys, the player's help, bubble_trace --help and
// the manual are made from or held to.

// A row of the table: an action, the keys that ask for it on the page and in the player,
// and what it does. A key is named as the browser's KeyboardEvent.key names it ("ArrowUp",
// "PageDown", "Escape", "F1", "p"), but for Space and the keys with Ctrl ("Ctrl-L"); a
// row's keys are separated by blanks, and none at all where that side lacks the action.
struct KeyRow {
    std::string_view action;  // the page's name for it: a button's id, or "predict"
    std::string_view pageKeys;
    std::string_view playerKeys;
    const char* does;  // a phrase, for "the keys' names, then what they do", in English
};

// keyPhrase marks phrase as a sentence of the catalog, which xgettext finds by this name;
// a list of keys says it in the chosen language (say(row.does)).
constexpr const char* keyPhrase(const char* phrase)
{
    return phrase;
}

// keyRows is the table, in the order the lists of keys show it.
inline constexpr KeyRow keyRows[] = {
    {"next", "ArrowRight", "ArrowRight l", keyPhrase("the next step")},
    {"previous", "ArrowLeft", "ArrowLeft h", keyPhrase("the step before")},
    {"next-pass",
     "ArrowDown PageDown",
     "ArrowDown j n PageDown",
     keyPhrase("the end of the next pass")},
    {"previous-pass",
     "ArrowUp PageUp",
     "ArrowUp k p PageUp",
     keyPhrase("the end of the pass before")},
    {"first", "Home", "Home g", keyPhrase("the first step, the input")},
    {"last", "End", "End G", keyPhrase("the last step")},
    {"go-to", "", ":", keyPhrase("go to a step: type its number")},
    {"enter", "", "Enter", keyPhrase("go to the step whose number is typed")},
    {"erase", "", "Backspace", keyPhrase("take back a digit of the step being typed")},
    {"play", "Space", "Space", keyPhrase("play or pause")},
    {"faster", "+ =", "+ =", keyPhrase("faster")},
    {"slower", "-", "-", keyPhrase("slower")},
    {"compare", "C c", "c C", keyPhrase("show or hide the four forms of the sort")},
    {"predict",
     "P p",
     "",
     keyPhrase("Predict on or off: asked before shown, a count answered by its number and Enter")},
    {"exchanged", "X x", "", keyPhrase("answer that the pair compared is exchanged")},
    {"kept", "K k", "", keyPhrase("answer that the pair compared is kept")},
    {"repaint", "", "Ctrl-L", keyPhrase("draw the screen again")},
    {"help", "", "? F1", keyPhrase("the list of keys; any key leaves it")},
    {"escape", "", "Escape", keyPhrase("close the list of keys, or give up a step typed")},
    {"quit", "", "q Q Ctrl-D", keyPhrase("quit (Ctrl-C too)")},
};

// KeyNames says how a list of keys shows their names: as the symbols of the arrows ("→"),
// or in ASCII words alone ("Right"), for a terminal without Unicode and for --help.
enum class KeyNames { symbols, words };

// shownKeys is a row's keys as a list of keys shows them, one blank between: "ArrowDown j
// PageDown" is "↓ j PgDn" or "Down j PgDn". A letter after its other case is left out, as
// the same key: "P p" is "P", "q Q Ctrl-D" is "q Ctrl-D".
std::string shownKeys(std::string_view keys, KeyNames names);

// playerKeyLines is a line for each row of the player's keys: its keys shown, in a column
// as wide as the widest of them and two blanks more, then what they do: "→ l         the
// next step".
std::vector<std::string> playerKeyLines(KeyNames names);

#endif
