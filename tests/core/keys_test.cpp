#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/keys.h"

namespace {

// A row's keys as the lists show them: the arrows by their symbols or their words, a
// letter once where both its cases are keys, and the rest as the table names them.
TEST(Keys, AreShownByTheirSymbolsOrTheirWords)
{
    struct Case {
        std::string_view keys;
        std::string symbols;
        std::string words;
    };
    const std::vector<Case> cases = {
        {"", "", ""},
        {"ArrowRight l", "→ l", "Right l"},
        {"ArrowDown j n PageDown", "↓ j n PgDn", "Down j n PgDn"},
        {"ArrowUp PageUp", "↑ PgUp", "Up PgUp"},
        {"ArrowLeft", "←", "Left"},
        {"Escape", "Esc", "Esc"},
        {"q Q Ctrl-D", "q Ctrl-D", "q Ctrl-D"},
        {"P p", "P", "P"},
        {"c C", "c", "c"},
        {"x Home X", "x Home", "x Home"},
        {"G g", "G", "G"},
        {"l h", "l h", "l h"},
        {"+ =", "+ =", "+ ="},
        {"Space", "Space", "Space"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownKeys(c.keys, KeyNames::symbols), c.symbols) << c.keys;
        EXPECT_EQ(shownKeys(c.keys, KeyNames::words), c.words) << c.keys;
    }
}

// The player's lines: a line for each of its rows, what they do in one column, however
// wide the keys' names are in bytes.
TEST(Keys, ThePlayersLinesPutWhatTheyDoInOneColumn)
{
    for (const KeyNames names : {KeyNames::symbols, KeyNames::words}) {
        const std::vector<std::string> lines = playerKeyLines(names);
        std::size_t row = 0;
        for (const KeyRow& key : keyRows) {
            if (key.playerKeys.empty()) {
                continue;
            }
            ASSERT_LT(row, lines.size());
            const std::string& line = lines[row++];
            const std::string keys = shownKeys(key.playerKeys, names);
            EXPECT_EQ(line.substr(0, keys.size()), keys);
            EXPECT_EQ(line.substr(line.size() - std::string_view(key.does).size()), key.does);
        }
        EXPECT_EQ(row, lines.size());
    }
    EXPECT_EQ(playerKeyLines(KeyNames::symbols)[0], "→ l         the next step");
    EXPECT_EQ(playerKeyLines(KeyNames::symbols)[2], "↓ j n PgDn  the end of the next pass");
    EXPECT_EQ(playerKeyLines(KeyNames::words)[0], "Right l        the next step");
}

}  // namespace
