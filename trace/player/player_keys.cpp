#include "player/player_keys.h"

#include <cstddef>
#include <string>

namespace {

// "[M" and a byte each for the button, the column and the row: the mouse's report of the
// oldest form, which a terminal may send even when no report was asked for.
constexpr std::size_t mouseReportSize = 5;

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// What the final byte of an arrow's or Home's and End's sequence means: A, B, C, D, H, F.
Key keyOfFinal(char final)
{
    switch (final) {
    case 'A':
        return Key::previousPass;
    case 'B':
        return Key::nextPass;
    case 'C':
        return Key::nextStep;
    case 'D':
        return Key::previousStep;
    case 'H':
        return Key::first;
    case 'F':
        return Key::last;
    case 'P':
        return Key::help;  // F1
    default:
        return Key::ignored;
    }
}

// What "CSI number ~" means: Home and End (1, 7; 4, 8), Page Up and Down (5, 6), F1 (11).
Key keyOfTilde(std::string_view parameters)
{
    const std::string number(parameters.substr(0, parameters.find(';')));
    if (number == "1" || number == "7") {
        return Key::first;
    }
    if (number == "4" || number == "8") {
        return Key::last;
    }
    if (number == "5") {
        return Key::previousPass;
    }
    if (number == "6") {
        return Key::nextPass;
    }
    return number == "11" ? Key::help : Key::ignored;
}

}  // namespace

Key keyOfCharacter(int character)
{
    switch (character) {
    case 'q':
    case 'Q':
    case 4:  // Ctrl-D: the end of input
        return Key::quit;
    case 'l':
        return Key::nextStep;
    case 'h':
        return Key::previousStep;
    case 'j':
    case 'n':
        return Key::nextPass;
    case 'k':
    case 'p':
        return Key::previousPass;
    case 'g':
        return Key::first;
    case 'G':
        return Key::last;
    case ' ':
        return Key::play;
    case '+':
    case '=':
        return Key::faster;
    case '-':
        return Key::slower;
    case '?':
        return Key::help;
    case 'c':
    case 'C':
        return Key::forms;
    case ':':
        return Key::goTo;
    case 'y':
        return Key::yourself;
    case '\r':
    case '\n':
        return Key::enter;
    case 12:  // Ctrl-L
        return Key::repaint;
    case 8:    // Ctrl-H, the Backspace of some terminals
    case 127:  // DEL, that of most
        return Key::erase;
    default:
        return Key::character;
    }
}

Key keyOfName(std::string_view name)
{
    struct Meaning {
        std::string_view name;
        Key key;
    };
    // Names that end in a number, as kRIT5, are the keys with a modifier.
    const Meaning prefixes[] = {
        {"kRIT", Key::nextStep},
        {"kLFT", Key::previousStep},
        {"kDN", Key::nextPass},
        {"kUP", Key::previousPass},
        {"kNXT", Key::nextPass},
        {"kPRV", Key::previousPass},
        {"kHOM", Key::first},
        {"kEND", Key::last},
    };
    for (const Meaning& meaning : prefixes) {
        if (startsWith(name, meaning.name)) {
            return meaning.key;
        }
    }
    const Meaning names[] = {
        {"KEY_RIGHT", Key::nextStep},
        {"KEY_SRIGHT", Key::nextStep},
        {"KEY_LEFT", Key::previousStep},
        {"KEY_SLEFT", Key::previousStep},
        {"KEY_DOWN", Key::nextPass},
        {"KEY_SF", Key::nextPass},
        {"KEY_NPAGE", Key::nextPass},
        {"KEY_SNEXT", Key::nextPass},
        {"KEY_UP", Key::previousPass},
        {"KEY_SR", Key::previousPass},
        {"KEY_PPAGE", Key::previousPass},
        {"KEY_SPREVIOUS", Key::previousPass},
        {"KEY_HOME", Key::first},
        {"KEY_SHOME", Key::first},
        {"KEY_A1", Key::first},
        {"KEY_FIND", Key::first},
        {"KEY_END", Key::last},
        {"KEY_SEND", Key::last},
        {"KEY_C1", Key::last},
        {"KEY_SELECT", Key::last},
        {"KEY_F(1)", Key::help},
        {"KEY_ENTER", Key::enter},
        {"KEY_BACKSPACE", Key::erase},
        {"KEY_RESIZE", Key::resize},
    };
    for (const Meaning& meaning : names) {
        if (name == meaning.name) {
            return meaning.key;
        }
    }
    return Key::ignored;
}

bool sequenceAfterEscape(int character)
{
    return character == '[' || character == 'O';
}

bool sequenceGoesOn(std::string_view sequence)
{
    if (sequence == "[" || sequence == "O" || sequence == "[[") {
        return true;
    }
    if (startsWith(sequence, "[M")) {
        return sequence.size() < mouseReportSize;  // the button, the column and the row
    }
    if (startsWith(sequence, "[[") || !startsWith(sequence, "[")) {
        return false;  // "[[A", the linux console's F1; "Ox"; or Alt and a key
    }
    // A control sequence ends with its final byte, from '@' to '~'.
    const char last = sequence.back();
    return last < '@' || last > '~';
}

int keypadCharacter(std::string_view sequence)
{
    // The VT100's keypad in its application mode: Esc O and a byte for each key.
    constexpr std::string_view finals = "MXjklmnopqrstuvwxy";
    constexpr std::string_view characters = "\r=*+,-./0123456789";
    if (sequence.size() != 2 || sequence[0] != 'O') {
        return 0;
    }
    const std::size_t at = finals.find(sequence[1]);
    return at == std::string_view::npos ? 0 : characters[at];
}

Key keyOfSequence(std::string_view sequence)
{
    if (sequence.empty()) {
        return Key::escape;
    }
    if (sequence == "[200~" || sequence == "[201~") {
        return sequence == "[200~" ? Key::pasteStart : Key::pasteEnd;
    }
    if (sequence == "[[A") {
        return Key::help;
    }
    const bool controlSequence = sequence.size() >= 2 && sequence[0] == '[';
    const bool shifted = sequence.size() == 2 && sequence[0] == 'O';
    if (!controlSequence && !shifted) {
        return Key::ignored;
    }
    const char final = sequence.back();
    const std::string_view parameters = sequence.substr(1, sequence.size() - 2);
    if (parameters.find_first_not_of("0123456789;") != std::string_view::npos) {
        return Key::ignored;
    }
    return final == '~' ? keyOfTilde(parameters) : keyOfFinal(final);
}
