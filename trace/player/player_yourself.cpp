#include "player/player_yourself.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/keys.h"

#include "core/move_rules.h"
#include "core/replay_command.h"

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
    {"take-back", YourselfKey::undo},
    {"give-up", YourselfKey::giveUp},
    {"choose", YourselfKey::choose},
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

// The learner's move that u would take back: the last one made and not yet taken back;
// nullptr where none stands.
const JudgedMove* lastStanding(const JudgedMoves& judgedMoves)
{
    const auto last = std::find_if(judgedMoves.moves.rbegin(),
                                   judgedMoves.moves.rend(),
                                   [](const JudgedMove& move) { return !move.takenBack; });
    return last == judgedMoves.moves.rend() ? nullptr : &*last;
}

// Whether u takes a move back where the sort stands: a move stands, and with fix or undo it
// was wrong (a right one is kept, as it should be); in a test any, which says nothing of it.
bool takesBack(const Yourself& yourself, const JudgedMoves& judgedMoves)
{
    const JudgedMove* const last = lastStanding(judgedMoves);
    return last != nullptr && (yourself.choice == YourselfChoice::test || !last->right);
}

// Makes move, where the core's rules let it follow the moves before it (not after the sort
// is over), and puts the cursor where the moves then leave it.
void make(Yourself& yourself, const Move& move)
{
    yourself.moves.push_back(move);
    const JudgedMoves after = judged(yourself);
    if (after.refused) {
        yourself.moves.pop_back();
        return;
    }
    followMoves(yourself, after.end);
}

}  // namespace

Yourself startYourself(const std::vector<std::int32_t>& values, SortForm form,
                       YourselfChoice choice)
{
    Yourself yourself;
    yourself.form = form;
    yourself.choice = choice;
    yourself.values = values;
    return yourself;
}

JudgedMoves judged(const Yourself& yourself)
{
    return judgeMoves(
        yourself.values, yourself.form, yourself.moves, yourself.choice == YourselfChoice::fix);
}

bool yourselfOver(const Yourself& yourself, const JudgedMoves& judgedMoves)
{
    return judgedMoves.over || yourself.gaveUp;
}

std::string yourselfLine(const Yourself& yourself)
{
    if (yourself.moves.empty()) {
        return "";  // the command line refuses an empty --moves
    }
    return replayCommand(
        yourself.form, yourself.moves, yourself.values, yourself.choice == YourselfChoice::fix);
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
    case YourselfKey::choose:
        if (yourself.moves.empty()) {  // nor after giving up, which needs a move
            yourself.choice = yourself.choice == YourselfChoice::fix    ? YourselfChoice::undo
                              : yourself.choice == YourselfChoice::undo ? YourselfChoice::test
                                                                        : YourselfChoice::fix;
        }
        return true;
    case YourselfKey::giveUp: {
        const JudgedMoves sofar = judged(yourself);
        if (!yourselfOver(yourself, sofar) && !sofar.moves.empty()) {
            yourself.gaveUp = true;
        }
        return true;
    }
    case YourselfKey::undo: {
        const JudgedMoves sofar = judged(yourself);
        if (!yourself.gaveUp && takesBack(yourself, sofar)) {
            make(yourself, takeBack());  // a right move is kept, but in a test
        }
        return true;
    }
    default: {
        const bool comparing = key == YourselfKey::exchange || key == YourselfKey::keep;
        if (!yourself.gaveUp && !(comparing && pairsOf(yourself) == 0)) {
            make(yourself, moveOf(yourself, key));  // no pair to compare among fewer than two
        }
        return true;
    }
    }
}
