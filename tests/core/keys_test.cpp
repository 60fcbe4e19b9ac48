#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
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

// The player's lines: a line for each of its rows listed under a mode, the rows of both
// modes with those of watching, and what they do in one column across the two lists,
// however wide the keys' names are in bytes.
TEST(Keys, ThePlayersLinesPutWhatTheyDoInOneColumn)
{
    for (const KeyNames names : {KeyNames::symbols, KeyNames::words}) {
        std::set<std::size_t> columns;
        for (const KeyMode mode : {KeyMode::watching, KeyMode::yourself}) {
            const std::vector<std::string> lines = playerKeyLines(names, mode);
            std::size_t row = 0;
            for (const KeyRow& key : keyRows) {
                const bool listed =
                    key.mode == mode || (mode == KeyMode::watching && key.mode == KeyMode::always);
                if (key.playerKeys.empty() || !listed) {
                    continue;
                }
                ASSERT_LT(row, lines.size());
                const std::string& line = lines[row++];
                const std::string keys = shownKeys(key.playerKeys, names);
                const std::size_t does = line.size() - std::string_view(key.does).size();
                EXPECT_EQ(line.substr(0, keys.size()), keys);
                EXPECT_EQ(line.substr(does), key.does);
                const std::string before = line.substr(0, does);  // its keys and the blanks
                columns.insert(static_cast<std::size_t>(
                    std::count_if(before.begin(), before.end(), [](char byte) {
                        return (byte & 0xC0) != 0x80;  // a character, not a UTF-8 continuation
                    })));
            }
            EXPECT_EQ(row, lines.size());
        }
        EXPECT_EQ(columns.size(), 1U) << "what the keys do starts in one column";
    }
    EXPECT_EQ(playerKeyLines(KeyNames::symbols, KeyMode::watching)[0], "→ l         the next step");
    EXPECT_EQ(playerKeyLines(KeyNames::symbols, KeyMode::watching)[2],
              "↓ j n PgDn  the end of the next pass");
    EXPECT_EQ(playerKeyLines(KeyNames::words, KeyMode::watching)[0],
              "Right l        the next step");
    EXPECT_EQ(playerKeyLines(KeyNames::symbols, KeyMode::yourself)[0],
              "→           the cursor on the pair after");
    EXPECT_EQ(playerKeyLines(KeyNames::words, KeyMode::yourself)[3],
              "k              keep the pair under the cursor");
}

// In each mode a key asks for one action at most, on the page and in the player, though it
// may ask for another in the other mode: k is a pass back while watching, "keep" in the
// yourself mode.
TEST(Keys, AKeyAsksForOneActionInEachMode)
{
    const auto keysOf = [](std::string_view keys) {
        std::vector<std::string> each;
        for (std::size_t from = 0; from < keys.size();) {
            const std::size_t end = std::min(keys.find(' ', from), keys.size());
            each.emplace_back(keys.substr(from, end - from));
            from = end + 1;
        }
        return each;
    };
    for (const KeyMode mode : {KeyMode::watching, KeyMode::yourself}) {
        std::map<std::string, std::string_view> page;
        std::map<std::string, std::string_view> player;
        for (const KeyRow& row : keyRows) {
            if (!actsIn(row, mode)) {
                continue;
            }
            for (const std::string& key : keysOf(row.pageKeys)) {
                EXPECT_TRUE(page.emplace(key, row.action).second)
                    << "the page's " << key << ": " << page[key] << " and " << row.action;
            }
            for (const std::string& key : keysOf(row.playerKeys)) {
                EXPECT_TRUE(player.emplace(key, row.action).second)
                    << "the player's " << key << ": " << player[key] << " and " << row.action;
            }
        }
    }
    const auto actionOf = [](std::string_view key, KeyMode mode) {
        for (const KeyRow& row : keyRows) {
            if (actsIn(row, mode) &&
                (" " + std::string(row.playerKeys) + " ").find(" " + std::string(key) + " ") !=
                    std::string::npos) {
                return row.action;
            }
        }
        return std::string_view("none");
    };
    EXPECT_EQ(actionOf("k", KeyMode::watching), "previous-pass");
    EXPECT_EQ(actionOf("k", KeyMode::yourself), "keep");
    EXPECT_EQ(actionOf("y", KeyMode::watching), "yourself");
    EXPECT_EQ(actionOf("y", KeyMode::yourself), "yourself");
    EXPECT_EQ(actionOf("q", KeyMode::yourself), "quit");
    EXPECT_EQ(actionOf("l", KeyMode::yourself), "none");
}

}  // namespace
