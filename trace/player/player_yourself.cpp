#include "player/player_yourself.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/keys.h"

#include "core/move_rules.h"

namespace {

// The pairs over the values: one fewer than the values, none for fewer than two.
std::int32_t pairsOf(const Yourself& yourself)
{
    return std::max<std::int32_t>(static_cast<std::int32_t>(yourself.values.size()) - 1, 0);
}

// Puts the cursor where the moves made leave it: on the pair after the one compared last in
// this pass, the last pair at most; on the first at a pass's start.
void followMoves(Yourself& yourself, const SortState& state)
{
    yourself.cursor = state.lastPair ? std::min(*state.lastPair + 1, pairsOf(yourself) - 1) : 0;
    yourself.cursor = std::max(yourself.cursor, 0);
}

// The move that key makes with the cursor where it is.
Move moveOf(const Yourself& yourself, YourselfKey key)
{
    switch (key) {
    case YourselfKey::exchange:
        return exchangeAt(yourself.cursor);
    case YourselfKey::keep:
        return keepAt(yourself.cursor);
    case YourselfKey::endPass:
        return endPass();
    default:
        return endSort();
    }
}

// What each action of the table's that acts in the mode means to it; the others (the help,
// a repaint, quitting) the playback does as it does them while watching.
struct Meaning {
    std::string_view action;
    YourselfKey key;
};
constexpr Meaning meanings[] = {
    {"cursor-after", YourselfKey::right},
    {"cursor-before", YourselfKey::left},
    {"exchange", YourselfKey::exchange},
    {"keep", YourselfKey::keep},
    {"end-pass", YourselfKey::endPass},
    {"end-sort", YourselfKey::endSort},
    {"undo", YourselfKey::undo},
    {"yourself", YourselfKey::leave},
    {"escape", YourselfKey::leave},
};

// The table's name for the key pressed: the character it sends, or the arrow or Esc that a
// sequence or a name of ncurses meant; "" for any other.
std::string tableName(const KeyPress& key)
{
    if (key.character > ' ' && key.character < 127) {
        return std::string(1, static_cast<char>(key.character));
    }
    switch (key.key) {
    case Key::nextStep:
        return "ArrowRight";
    case Key::previousStep:
        return "ArrowLeft";
    case Key::escape:
        return "Escape";
    default:
        return "";
    }
}

// Whether name is one of keys, a row's keys separated by blanks.
bool hasKey(std::string_view keys, std::string_view name)
{
    // Invariant: keys holds the row's keys not yet looked at.
    while (!keys.empty()) {
        const std::size_t end = std::min(keys.find(' '), keys.size());
        if (keys.substr(0, end) == name) {
            return true;
        }
        keys.remove_prefix(std::min(end + 1, keys.size()));
    }
    return false;
}

}  // namespace

Yourself startYourself(const std::vector<std::int32_t>& values, SortForm form)
{
    Yourself yourself;
    yourself.form = form;
    yourself.values = values;
    return yourself;
}

JudgedMoves judged(const Yourself& yourself)
{
    return judgeMoves(yourself.values, yourself.form, yourself.moves, true);
}

YourselfKey yourselfKey(const KeyPress& key)
{
    const std::string name = tableName(key);
    for (const KeyRow& row : keyRows) {
        if (actsIn(row, KeyMode::yourself) && hasKey(row.playerKeys, name)) {
            for (const Meaning& meaning : meanings) {
                if (meaning.action == row.action) {
                    return meaning.key;
                }
            }
        }
    }
    return YourselfKey::none;
}

bool pressYourself(Yourself& yourself, YourselfKey key)
{
    switch (key) {
    case YourselfKey::none:
        return true;
    case YourselfKey::leave:
        return false;
    case YourselfKey::left:
    case YourselfKey::right: {
        const std::int32_t step = key == YourselfKey::left ? -1 : 1;
        yourself.cursor = std::clamp(yourself.cursor + step, 0, std::max(pairsOf(yourself) - 1, 0));
        return true;
    }
    case YourselfKey::undo: {
        const JudgedMoves sofar = judged(yourself);
        if (sofar.moves.empty() || sofar.moves.back().right) {
            return true;  // only a wrong move is taken back
        }
        yourself.moves.pop_back();
        break;
    }
    default: {
        const bool comparing = key == YourselfKey::exchange || key == YourselfKey::keep;
        const bool over = judged(yourself).over;
        if (over || (comparing && pairsOf(yourself) == 0)) {
            return true;  // no move after the end, and no pair to compare among fewer than two
        }
        yourself.moves.push_back(moveOf(yourself, key));
        break;
    }
    }
    followMoves(yourself, judged(yourself).end);
    return true;
}
