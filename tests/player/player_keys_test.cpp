#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/keys.h"
#include "player/player_keys.h"
#include "player/player_yourself.h"

namespace {

// The bytes that terminals send after Esc for the keys beyond the letters, each as xterm,
// tmux and screen, the Linux console or a VT100 sends it, with what it means; and what is
// not a key of the player, passed over whole.
TEST(PlayerKeys, SequencesOfEveryTerminalMeanTheirKey)
{
    const std::vector<std::pair<std::string_view, Key>> sequences = {
        {"", Key::escape},  // Esc alone: it leaves nothing
        {"[A", Key::previousPass},
        {"OA", Key::previousPass},
        {"[1;5A", Key::previousPass},
        {"[B", Key::nextPass},
        {"OB", Key::nextPass},
        {"[C", Key::nextStep},
        {"OC", Key::nextStep},
        {"[1;5C", Key::nextStep},
        {"[1;2C", Key::nextStep},
        {"[5C", Key::nextStep},
        {"[D", Key::previousStep},
        {"[1;3D", Key::previousStep},
        {"[H", Key::first},
        {"OH", Key::first},
        {"[1~", Key::first},
        {"[7~", Key::first},
        {"[1;5~", Key::first},
        {"[F", Key::last},
        {"OF", Key::last},
        {"[4~", Key::last},
        {"[8~", Key::last},
        {"[5~", Key::previousPass},
        {"[6~", Key::nextPass},
        {"OP", Key::help},
        {"[[A", Key::help},
        {"[11~", Key::help},
        {"[200~", Key::pasteStart},
        {"[201~", Key::pasteEnd},
        // Not keys of the player: Delete, F5, F2 of the console, Alt and a key, a sequence cut
        // short or of another shape.
        {"[3~", Key::ignored},
        {"[15~", Key::ignored},
        {"[[B", Key::ignored},
        {"x", Key::ignored},
        {"[", Key::ignored},
        {"[1;5", Key::ignored},
        {"[?1u", Key::ignored},
        {"[Z", Key::ignored},
        {"Ox", Key::ignored},
        {"O", Key::ignored},
        {"[~", Key::ignored},
        // The mouse's reports, of the oldest form and of the numbered one, whatever the
        // bytes of the button and the place.
        {"[M !!", Key::ignored},
        {"[M0AC", Key::ignored},
        {"[M`~~", Key::ignored},
        {"[<0;10;5M", Key::ignored},
        {"[<64;1;1m", Key::ignored},
    };
    for (const auto& [sequence, key] : sequences) {
        EXPECT_EQ(keyOfSequence(sequence), key) << "Esc " << sequence;
    }
}

// Where a sequence ends: a control sequence at its final byte, the others after one byte.
TEST(PlayerKeys, ASequenceGoesOnToItsFinalByte)
{
    for (const std::string_view more : {"[",
                                        "O",
                                        "[[",
                                        "[1",
                                        "[1;",
                                        "[1;5",
                                        "[20",
                                        "[200",
                                        "[1\x7f",
                                        "[M",
                                        "[M ",
                                        "[M !",
                                        "[<0;10;5"}) {
        EXPECT_TRUE(sequenceGoesOn(more)) << more;
    }
    for (const std::string_view whole :
         {"x", "OA", "[A", "[1~", "[1;5C", "[[A", "[200~", "[@", "[M !!", "[MCCC", "[<0;1;1M"}) {
        EXPECT_FALSE(sequenceGoesOn(whole)) << whole;
    }
}

// After an Esc that came alone, the bytes that start the rest of a key's sequence, held
// back by a slow link, still start it; any other byte is a key of its own.
TEST(PlayerKeys, TheRestOfASequenceMayComeAfterAnEscAlone)
{
    for (const char character : std::string_view("[O")) {
        EXPECT_TRUE(sequenceAfterEscape(static_cast<unsigned char>(character))) << character;
    }
    for (const char character : std::string_view("ql C\x1b")) {
        EXPECT_FALSE(sequenceAfterEscape(static_cast<unsigned char>(character))) << character;
    }
}

// The keypad in its application mode sends Esc O and a byte a key, which mean the keys'
// characters: Enter, the digits, the signs; any other sequence is no key of the keypad.
TEST(PlayerKeys, TheKeypadMeansItsCharacters)
{
    const std::vector<std::pair<std::string_view, int>> sequences = {
        {"OM", '\r'},
        {"Op", '0'},
        {"Oq", '1'},
        {"Ou", '5'},
        {"Oy", '9'},
        {"Ok", '+'},
        {"Om", '-'},
        {"Oj", '*'},
        {"Oo", '/'},
        {"On", '.'},
        {"Ol", ','},
        {"OX", '='},
        {"OC", 0},
        {"OP", 0},
        {"[M", 0},
        {"O", 0},
        {"Opp", 0},
        {"", 0},
    };
    for (const auto& [sequence, character] : sequences) {
        EXPECT_EQ(keypadCharacter(sequence), character) << "Esc " << sequence;
    }
}

TEST(PlayerKeys, LettersAndNamesMeanWhatTheHelpSays)
{
    const std::vector<std::pair<int, Key>> characters = {
        {'q', Key::quit},      {'Q', Key::quit},         {4, Key::quit},
        {'l', Key::nextStep},  {'h', Key::previousStep}, {'j', Key::nextPass},
        {'n', Key::nextPass},  {'k', Key::previousPass}, {'p', Key::previousPass},
        {'g', Key::first},     {'G', Key::last},         {' ', Key::play},
        {'+', Key::faster},    {'=', Key::faster},       {'-', Key::slower},
        {'?', Key::help},      {':', Key::goTo},         {'\r', Key::enter},
        {'\n', Key::enter},    {12, Key::repaint},       {'7', Key::character},
        {'x', Key::character}, {127, Key::erase},        {8, Key::erase},
        {'c', Key::forms},     {'C', Key::forms},
    };
    for (const auto& [character, key] : characters) {
        EXPECT_EQ(keyOfCharacter(character), key) << character;
    }
    const std::vector<std::pair<std::string_view, Key>> names = {
        {"KEY_RIGHT", Key::nextStep},
        {"KEY_SRIGHT", Key::nextStep},
        {"kRIT5", Key::nextStep},
        {"KEY_LEFT", Key::previousStep},
        {"KEY_SLEFT", Key::previousStep},
        {"kLFT3", Key::previousStep},
        {"KEY_DOWN", Key::nextPass},
        {"KEY_SF", Key::nextPass},
        {"kDN5", Key::nextPass},
        {"KEY_NPAGE", Key::nextPass},
        {"KEY_SNEXT", Key::nextPass},
        {"kNXT5", Key::nextPass},
        {"KEY_UP", Key::previousPass},
        {"KEY_SR", Key::previousPass},
        {"kUP5", Key::previousPass},
        {"KEY_PPAGE", Key::previousPass},
        {"KEY_SPREVIOUS", Key::previousPass},
        {"kPRV5", Key::previousPass},
        {"KEY_HOME", Key::first},
        {"KEY_SHOME", Key::first},
        {"KEY_A1", Key::first},
        {"KEY_FIND", Key::first},
        {"kHOM5", Key::first},
        {"KEY_END", Key::last},
        {"KEY_SEND", Key::last},
        {"KEY_C1", Key::last},
        {"KEY_SELECT", Key::last},
        {"kEND5", Key::last},
        {"KEY_F(1)", Key::help},
        {"KEY_ENTER", Key::enter},
        {"KEY_BACKSPACE", Key::erase},
        {"KEY_RESIZE", Key::resize},
        {"KEY_DC", Key::ignored},
        {"KEY_F(2)", Key::ignored},
        {"", Key::ignored},
    };
    for (const auto& [name, key] : names) {
        EXPECT_EQ(keyOfName(name), key) << name;
    }
}

// The table's name for each meaning of a key of the player: a meaning that is not here is
// no key of the table (nothing more to read, a resize, the marks of a paste).
const std::map<Key, std::string_view> actions = {
    {Key::nextStep, "next"},
    {Key::previousStep, "previous"},
    {Key::nextPass, "next-pass"},
    {Key::previousPass, "previous-pass"},
    {Key::first, "first"},
    {Key::last, "last"},
    {Key::goTo, "go-to"},
    {Key::enter, "enter"},
    {Key::erase, "erase"},
    {Key::play, "play"},
    {Key::faster, "faster"},
    {Key::slower, "slower"},
    {Key::forms, "compare"},
    {Key::yourself, "yourself"},
    {Key::repaint, "repaint"},
    {Key::help, "help"},
    {Key::escape, "escape"},
    {Key::quit, "quit"},
};

// The action that the table gives to key in the player in mode, or "" where it has no such
// key there.
std::string_view tableAction(std::string_view key, KeyMode mode = KeyMode::watching)
{
    for (const KeyRow& row : keyRows) {
        if (!actsIn(row, mode)) {
            continue;
        }
        const std::string keys = " " + std::string(row.playerKeys) + " ";
        if (keys.find(" " + std::string(key) + " ") != std::string::npos) {
            return row.action;
        }
    }
    return "";
}

// The table's name for the key that sends the byte character.
std::string nameOfByte(int character)
{
    const std::map<int, std::string> named = {
        {' ', "Space"}, {'\r', "Enter"}, {'\n', "Enter"}, {8, "Backspace"}, {127, "Backspace"}};
    if (named.count(character) != 0) {
        return named.at(character);
    }
    return character < ' ' ? "Ctrl-" + std::string(1, static_cast<char>('@' + character))
                           : std::string(1, static_cast<char>(character));
}

// What a key that sends more than a byte sends: the names ncurses gives it (with a
// modifier: "kRIT5") and the bytes after Esc of the terminals that ncurses does not know.
const std::map<std::string_view, std::vector<std::string_view>> namesOfKeys = {
    {"ArrowRight", {"KEY_RIGHT", "KEY_SRIGHT", "kRIT5"}},
    {"ArrowLeft", {"KEY_LEFT", "KEY_SLEFT", "kLFT3"}},
    {"ArrowDown", {"KEY_DOWN", "KEY_SF", "kDN5"}},
    {"ArrowUp", {"KEY_UP", "KEY_SR", "kUP5"}},
    {"PageDown", {"KEY_NPAGE", "KEY_SNEXT", "kNXT5"}},
    {"PageUp", {"KEY_PPAGE", "KEY_SPREVIOUS", "kPRV5"}},
    {"Home", {"KEY_HOME", "KEY_SHOME", "KEY_A1", "KEY_FIND", "kHOM5"}},
    {"End", {"KEY_END", "KEY_SEND", "KEY_C1", "KEY_SELECT", "kEND5"}},
    {"F1", {"KEY_F(1)"}},
    {"Enter", {"KEY_ENTER"}},
    {"Backspace", {"KEY_BACKSPACE"}},
};
const std::map<std::string_view, std::vector<std::string_view>> sequencesOfKeys = {
    {"ArrowRight", {"[C", "OC"}},
    {"ArrowLeft", {"[D", "OD"}},
    {"ArrowDown", {"[B", "OB"}},
    {"ArrowUp", {"[A", "OA"}},
    {"PageDown", {"[6~"}},
    {"PageUp", {"[5~"}},
    {"Home", {"[H", "OH", "[1~", "[7~", "[1;5~"}},
    {"End", {"[F", "OF", "[4~", "[8~"}},
    {"F1", {"OP", "[P", "[[A", "[11~"}},
    {"Escape", {""}},
};

// Every key of the player is in the table of keys with the meaning the player gives it, and
// every key of the player's in the table means that in the player: each byte, each name that
// ncurses gives a key, each sequence of a key after Esc.
TEST(PlayerKeys, MeanWhatTheTableOfKeysSays)
{
    // The meanings that are no key of the table: a character for the number after ':',
    // nothing, a resize and the marks of a paste.
    const std::set<Key> untabled = {
        Key::character, Key::ignored, Key::none, Key::resize, Key::pasteStart, Key::pasteEnd};
    const auto expectListed = [&](Key key, const std::string& name, const std::string& sent) {
        EXPECT_TRUE(actions.count(key) != 0 || untabled.count(key) != 0)
            << sent << " means a key that the table lacks";
        if (actions.count(key) != 0) {
            EXPECT_EQ(tableAction(name), actions.at(key)) << sent << ", the key " << name;
        }
    };
    for (int character = 0; character < 256; ++character) {
        if (const Key key = keyOfCharacter(character); key != Key::character) {
            expectListed(key, nameOfByte(character), "the byte " + std::to_string(character));
        }
    }
    std::set<std::string> names;
    for (const auto& [key, forms] : namesOfKeys) {
        names.insert(forms.begin(), forms.end());
    }
    for (const std::string_view prefix :
         {"kRIT", "kLFT", "kUP", "kDN", "kNXT", "kPRV", "kHOM", "kEND", "kDC", "kIC"}) {
        for (char modifier = '2'; modifier <= '8'; ++modifier) {
            names.insert(std::string(prefix) + modifier);
        }
    }
    for (int number = 0; number <= 64; ++number) {
        names.insert("KEY_F(" + std::to_string(number) + ")");
    }
    for (const char* const name : {"KEY_DC",
                                   "KEY_IC",
                                   "KEY_BTAB",
                                   "KEY_B2",
                                   "KEY_A3",
                                   "KEY_C3",
                                   "KEY_MOUSE",
                                   "KEY_EXIT",
                                   "KEY_CANCEL",
                                   "KEY_HELP",
                                   "KEY_SUSPEND",
                                   "KEY_PRINT"}) {
        names.insert(name);
    }
    std::set<std::string> sequences;
    for (char final = '@'; final <= '~'; ++final) {
        for (const char* const start : {"[", "O", "[1;5", "[["}) {
            sequences.insert(start + std::string(1, final));
        }
    }
    for (int number = 0; number <= 40; ++number) {
        sequences.insert("[" + std::to_string(number) + "~");
    }
    // A form with a modifier is that of the key without it: "kRIT3" is "kRIT5"'s key,
    // "[1;5A" is "[A"'s.
    const auto keyNamed = [](const auto& forms, std::string form) {
        if (form.rfind("[1;5", 0) == 0 && form.back() != '~') {
            form = "[" + form.substr(4);
        }
        for (const auto& [key, sent] : forms) {
            for (const std::string_view one : sent) {
                if (one == form ||
                    (one[0] == 'k' && form.size() == one.size() &&
                     form.compare(0, form.size() - 1, one, 0, one.size() - 1) == 0)) {
                    return std::string(key);
                }
            }
        }
        return std::string("no key of the table");
    };
    for (const std::string& name : names) {
        expectListed(keyOfName(name), keyNamed(namesOfKeys, name), "the name " + name);
    }
    for (const std::string& sequence : sequences) {
        expectListed(
            keyOfSequence(sequence), keyNamed(sequencesOfKeys, sequence), "Esc " + sequence);
    }
    // The other way: each of the table's keys of the player while watching, sent as a byte
    // or by its names. The keys of sorting it yourself, y among them, mean what they do in
    // that mode, not here.
    for (const KeyRow& row : keyRows) {
        if (!actsIn(row, KeyMode::watching) || row.action == "yourself") {
            continue;
        }
        for (std::string_view keys = row.playerKeys; !keys.empty();) {
            const std::string key(keys.substr(0, keys.find(' ')));
            keys.remove_prefix(std::min(key.size() + 1, keys.size()));
            std::vector<Key> meanings;
            for (int character = 0; character < 256; ++character) {
                if (nameOfByte(character) == key) {
                    meanings.push_back(keyOfCharacter(character));
                }
            }
            for (const auto* const forms : {&namesOfKeys, &sequencesOfKeys}) {
                if (forms->count(key) != 0) {
                    for (const std::string_view sent : forms->at(key)) {
                        meanings.push_back(forms == &namesOfKeys ? keyOfName(sent)
                                                                 : keyOfSequence(sent));
                    }
                }
            }
            EXPECT_FALSE(meanings.empty()) << key << ": no byte or name of it is known here";
            for (const Key meaning : meanings) {
                EXPECT_EQ(actions.count(meaning) != 0 ? actions.at(meaning) : "nothing", row.action)
                    << key;
            }
        }
    }
}

// While sorting it yourself, each key means what the table's rows that act there say, and
// each of their keys means that: every byte, and the arrows and Esc as every terminal sends
// them. The help, a repaint and quitting mean there what they mean while watching.
TEST(PlayerKeys, MeanInTheYourselfModeWhatTheTableSays)
{
    const std::map<YourselfKey, std::string_view> yourselfActions = {
        {YourselfKey::right, "cursor-after"},
        {YourselfKey::left, "cursor-before"},
        {YourselfKey::exchange, "exchange"},
        {YourselfKey::keep, "keep"},
        {YourselfKey::endPass, "end-pass"},
        {YourselfKey::endSort, "end-sort"},
        {YourselfKey::undo, "take-back"},
        {YourselfKey::giveUp, "give-up"},
        {YourselfKey::choose, "choose"},
    };
    // The action of the key, sent as press, in the mode: the mode's own, or the playback's.
    const auto actionOf = [&](const KeyPress& press) -> std::string {
        const YourselfKey meaning = yourselfKey(press);
        if (meaning == YourselfKey::leave) {
            return press.key == Key::escape ? "escape" : "yourself";
        }
        if (meaning != YourselfKey::none) {
            return std::string(yourselfActions.at(meaning));
        }
        const bool passedOn =
            press.key == Key::quit || press.key == Key::help || press.key == Key::repaint;
        return passedOn ? std::string(actions.at(press.key)) : "nothing";
    };
    std::set<std::string> seen;
    for (int character = 0; character < 256; ++character) {
        const std::string name = nameOfByte(character);
        const std::string action = actionOf({keyOfCharacter(character), character});
        const std::string_view listed = tableAction(name, KeyMode::yourself);
        EXPECT_EQ(action, listed.empty() ? "nothing" : listed) << "the byte " << character;
        seen.insert(action);
    }
    for (const auto& [key, sequences] : sequencesOfKeys) {
        for (const std::string_view sequence : sequences) {
            const std::string action = actionOf({keyOfSequence(sequence), 0});
            const std::string_view listed = tableAction(key, KeyMode::yourself);
            EXPECT_EQ(action, listed.empty() ? "nothing" : listed) << "Esc " << sequence;
            seen.insert(action);
        }
    }
    // Every row of the mode is reached by some key.
    for (const KeyRow& row : keyRows) {
        if (actsIn(row, KeyMode::yourself) && !row.playerKeys.empty()) {
            EXPECT_EQ(seen.count(std::string(row.action)), 1U) << row.action;
        }
    }
}

}  // namespace
