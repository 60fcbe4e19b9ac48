#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "player/player_keys.h"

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

}  // namespace
