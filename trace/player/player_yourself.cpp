#include "player/player_yourself.h"

#include <algorithm>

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
    switch (key.character) {
    case 'x':
    case 'X':
        return YourselfKey::exchange;
    case 'k':
    case 'K':
        return YourselfKey::keep;
    case 'e':
    case 'E':
        return YourselfKey::endPass;
    case 's':
    case 'S':
        return YourselfKey::endSort;
    case 'u':
    case 'U':
        return YourselfKey::undo;
    case 'y':
    case 'Y':
        return YourselfKey::leave;
    default:
        break;
    }
    switch (key.key) {
    case Key::previousStep:
        return YourselfKey::left;
    case Key::nextStep:
        return YourselfKey::right;
    case Key::escape:
        return YourselfKey::leave;
    default:
        return YourselfKey::none;
    }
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
    case YourselfKey::undo:
        if (yourself.moves.empty()) {
            return true;
        }
        yourself.moves.pop_back();
        break;
    default: {
        const bool comparing = key == YourselfKey::exchange || key == YourselfKey::keep;
        if (judged(yourself).over || (comparing && pairsOf(yourself) == 0)) {
            return true;  // no move after the end, and no pair to compare among fewer than two
        }
        yourself.moves.push_back(moveOf(yourself, key));
        break;
    }
    }
    followMoves(yourself, judged(yourself).end);
    return true;
}
