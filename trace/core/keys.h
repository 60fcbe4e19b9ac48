#ifndef KEYS_H
#define KEYS_H

#include <string>
#include <string_view>
#include <vector>

// The keys of the page and of the player, each with what it does: the one table that the
// page's keys line and its handling of keys, the player's help, bubble_trace --help and
// the manual are made from or held to.

// KeyMode is when a row's keys act: while watching the sort (stepping, playing, Predict),
// while sorting it yourself (the learner makes every move), or in both. The same key may
// mean one thing in one mode and another in the other: k is a pass back in the player while
// watching, "keep" while sorting it yourself.
enum class KeyMode { watching, yourself, always };

// A row of the table: an action, when its keys act, the keys that ask for it on the page and
// in the player, and what it does. A key is named as the browser's KeyboardEvent.key names it
// ("ArrowUp", "PageDown", "Escape", "F1", "p"), but for Space and the keys with Ctrl ("Ctrl-L"); a
// row's keys are separated by blanks, and none at all where that side lacks the action.
struct KeyRow {
    std::string_view action;  // the page's name for it: a button's id, or "predict"
    KeyMode mode;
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

// keyRows is the table, in the order the lists of keys show it: the rows of the yourself
// mode last, as the lists show them after those of watching.
inline constexpr KeyRow keyRows[] = {
    {"next", KeyMode::watching, "ArrowRight", "ArrowRight l", keyPhrase("the next step")},
    {"previous", KeyMode::watching, "ArrowLeft", "ArrowLeft h", keyPhrase("the step before")},
    {"next-pass",
     KeyMode::watching,
     "ArrowDown PageDown",
     "ArrowDown j n PageDown",
     keyPhrase("the end of the next pass")},
    {"previous-pass",
     KeyMode::watching,
     "ArrowUp PageUp",
     "ArrowUp k p PageUp",
     keyPhrase("the end of the pass before")},
    {"first", KeyMode::watching, "Home", "Home g", keyPhrase("the first step, the input")},
    {"last", KeyMode::watching, "End", "End G", keyPhrase("the last step")},
    {"go-to", KeyMode::watching, "", ":", keyPhrase("go to a step: type its number")},
    {"enter", KeyMode::watching, "", "Enter", keyPhrase("go to the step whose number is typed")},
    {"erase",
     KeyMode::watching,
     "",
     "Backspace",
     keyPhrase("take back a digit of the step being typed")},
    {"play", KeyMode::watching, "Space", "Space", keyPhrase("play or pause")},
    {"faster", KeyMode::watching, "+ =", "+ =", keyPhrase("faster")},
    {"slower", KeyMode::watching, "-", "-", keyPhrase("slower")},
    {"compare",
     KeyMode::watching,
     "C c",
     "c C",
     keyPhrase("show or hide the four forms of the sort")},
    {"predict",
     KeyMode::watching,
     "P p",
     "",
     keyPhrase("Predict on or off: asked before shown, a count answered by its number and Enter")},
    {"exchanged",
     KeyMode::watching,
     "X x",
     "",
     keyPhrase("answer that the pair compared is exchanged")},
    {"kept", KeyMode::watching, "K k", "", keyPhrase("answer that the pair compared is kept")},
    {"yourself",
     KeyMode::always,
     "Y y",
     "y",
     keyPhrase("sort it yourself, or go back to watching")},
    {"next-exercise",
     KeyMode::always,
     "N n",
     "",
     keyPhrase("in a lesson, the next exercise, once this one is done")},
    {"repaint", KeyMode::always, "", "Ctrl-L", keyPhrase("draw the screen again")},
    {"help", KeyMode::always, "", "? F1", keyPhrase("the list of keys, a page at a time")},
    {"escape",
     KeyMode::always,
     "",
     "Escape",
     keyPhrase("close the list of keys, or give up a step typed")},
    {"quit", KeyMode::always, "", "q Q Ctrl-D", keyPhrase("quit (Ctrl-C too)")},
    {"cursor-after",
     KeyMode::yourself,
     "ArrowRight",
     "ArrowRight",
     keyPhrase("the cursor on the pair after")},
    {"cursor-before",
     KeyMode::yourself,
     "ArrowLeft",
     "ArrowLeft",
     keyPhrase("the cursor on the pair before")},
    {"exchange", KeyMode::yourself, "X x", "x", keyPhrase("exchange the pair under the cursor")},
    {"keep", KeyMode::yourself, "K k", "k", keyPhrase("keep the pair under the cursor")},
    {"give-up",
     KeyMode::yourself,
     "G g",
     "",
     keyPhrase("give up: every move made so far is judged")},
    {"end-pass",
     KeyMode::yourself,
     "E e",
     "e",
     keyPhrase("the pass is over: the cursor back to the first pair")},
    {"end-sort", KeyMode::yourself, "S s", "s", keyPhrase("the sort is over")},
    {"undo",
     KeyMode::yourself,
     "U u",
     "",
     keyPhrase("take the wrong move back; in a test, the last move")},
    {"take-back",
     KeyMode::yourself,
     "",
     "u",
     keyPhrase("take the wrong move back; in a test, the last move")},
    {"give-up", KeyMode::yourself, "", "g", keyPhrase("give up: every move made so far is judged")},
    {"choose",
     KeyMode::yourself,
     "",
     "m",
     keyPhrase("before the first move: fix, undo or test, in turn")},
};

// KeyNames says how a list of keys shows their names: as the symbols of the arrows ("→"),
// or in ASCII words alone ("Right"), for a terminal without Unicode and for --help; either
// way the names of the other keys ("Space", "PgDn") are said in the chosen language.
// sourceSymbols is the symbols with the other names in English, as the catalog's source
// has them: for the page, which is written once for readers of every language.
enum class KeyNames { symbols, words, sourceSymbols };

// keyWord marks word, a key's name as a list shows it, as an entry of the catalog in
// context, which xgettext finds by this name; a list says it in the chosen language
// (sayIn(context, word)).
constexpr const char* keyWord(const char* context, const char* word)
{
    static_cast<void>(context);
    return word;
}

// shownKeys is a row's keys as a list of keys shows them, one blank between: "ArrowDown j
// PageDown" is "↓ j PgDn" or "Down j PgDn", in Spanish "↓ j AvPág". A letter after its
// other case is left out, as the same key: "P p" is "P", "q Q Ctrl-D" is "q Ctrl-D".
std::string shownKeys(std::string_view keys, KeyNames names);

// actsIn is whether row's keys act in mode (watching or yourself).
constexpr bool actsIn(const KeyRow& row, KeyMode mode)
{
    return row.mode == mode || row.mode == KeyMode::always;
}

// playerKeyLines is a line for each row of the player's keys listed under mode: its keys
// shown, in a column as wide as the widest of all the player's and two blanks more, then what
// they do: "→ l         the next step". The watching list holds every row that acts while
// watching, those of both modes too; the yourself list holds those of the yourself mode
// alone, which a list shows after the other.
std::vector<std::string> playerKeyLines(KeyNames names, KeyMode mode);

#endif
