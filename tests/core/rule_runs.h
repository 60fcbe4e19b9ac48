#ifndef RULE_RUNS_H
#define RULE_RUNS_H

#include <cstddef>
#include <string>
#include <vector>

#include "core/move_rules.h"
#include "core/moves.h"

// ownMoves is the moves rule makes from where state stands, its ideas judged's, each at the
// state the ones before it made, up to its s or up to limit moves.
inline std::vector<Move> ownMoves(Rule rule, SortState state, SortForm judged = SortForm::both,
                                  std::size_t limit = 1000)
{
    std::vector<Move> moves;
    // moves holds the rule's moves so far, and state where they left the sort.
    while (moves.size() < limit && (moves.empty() || moves.back() != endSort())) {
        moves.push_back(nextMove(rule, state, judged));
        applyMove(state, moves.back());
    }
    return moves;
}

// formatted is moves as a line of text, a blank between two.
inline std::string formatted(const std::vector<Move>& moves)
{
    std::string text;
    // text holds the moves before this one.
    for (const Move& move : moves) {
        text += (text.empty() ? "" : " ") + formatMove(move);
    }
    return text;
}

#endif
