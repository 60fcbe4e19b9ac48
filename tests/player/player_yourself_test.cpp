#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/move_rules.h"
#include "core/moves.h"
#include "core/replay.h"
#include "core/rule_runs.h"
#include "core/trace_sort.h"
#include "player/player_playback.h"
#include "player/player_yourself.h"
#include "player/player_yourself_screen.h"

namespace {

const std::vector<std::int32_t> workedValues = {7, 2, 3, 8, 9, 1};

// The key that makes move (once the cursor is on its pair).
YourselfKey keyOf(const Move& move)
{
    switch (move.kind) {
    case MoveKind::exchange:
        return YourselfKey::exchange;
    case MoveKind::keep:
        return YourselfKey::keep;
    case MoveKind::endPass:
        return YourselfKey::endPass;
    case MoveKind::takeBack:
        return YourselfKey::undo;
    default:
        return YourselfKey::endSort;
    }
}

// The mode after moves, made by the keys of each (the cursor put on its pair first), with
// the moves judged as choice says.
Yourself after(const std::vector<Move>& moves,
               const std::vector<std::int32_t>& values = workedValues,
               YourselfChoice choice = YourselfChoice::fix)
{
    Yourself yourself = startYourself(values, SortForm::both, choice);
    for (const Move& move : moves) {
        if (compares(move)) {
            yourself.cursor = move.pair;
        }
        EXPECT_TRUE(pressYourself(yourself, keyOf(move)));
    }
    return yourself;
}

std::string describe(const Yourself& yourself)
{
    return "moves '" + formatted(yourself.moves) + "', cursor " + std::to_string(yourself.cursor);
}

// What each key does from a few states, with each choice: (choice, state, key) -> state,
// and whether it stays.
TEST(PlayerYourself, EachKeyFromEachStateGoesWhereItShould)
{
    struct Case {
        const char* what;
        std::vector<Move> made;
        std::int32_t cursor;
        YourselfKey key;
        std::string movesAfter;
        std::int32_t cursorAfter;
        bool stays = true;
        YourselfChoice choice = YourselfChoice::fix;
    };
    constexpr YourselfChoice undo = YourselfChoice::undo;
    constexpr YourselfChoice test = YourselfChoice::test;
    const std::vector<Move> passOne = {
        exchangeAt(0), exchangeAt(1), keepAt(2), keepAt(3), exchangeAt(4)};
    std::vector<Move> passOneEnded = passOne;
    passOneEnded.push_back(endPass());
    const std::vector<Move> whole = ownMoves(Rule::both, startState(workedValues));
    std::vector<Move> endedByE(whole.begin(), whole.end() - 1);
    endedByE.push_back(endPass());  // wrong, and fixed into the end
    const std::vector<Case> cases = {
        {"→ onto the next pair", {}, 0, YourselfKey::right, "", 1},
        {"no pair past the last", {}, 4, YourselfKey::right, "", 4},
        {"← onto the pair before", {}, 3, YourselfKey::left, "", 2},
        {"no pair before the first", {}, 0, YourselfKey::left, "", 0},
        {"x exchanges the pair under the cursor, which moves on",
         {},
         0,
         YourselfKey::exchange,
         "x0",
         1},
        {"a wrong k is fixed: the cursor goes on from the form's move",
         {},
         0,
         YourselfKey::keep,
         "k0",
         1},
        {"k on a pair away from the next", {}, 3, YourselfKey::keep, "k3", 1},
        {"the last pair's move leaves the cursor there",
         {passOne.begin(), passOne.end() - 1},
         4,
         YourselfKey::exchange,
         "x0 x1 k2 k3 x4",
         4},
        {"e goes back to the first pair", passOne, 4, YourselfKey::endPass, "x0 x1 k2 k3 x4 e", 0},
        {"a wrong s at the bound is fixed into the pass's end",
         passOne,
         4,
         YourselfKey::endSort,
         "x0 x1 k2 k3 x4 s",
         0},
        {"a wrong s amid the pass ends nothing: the form's move is made",
         {exchangeAt(0)},
         1,
         YourselfKey::endSort,
         "x0 s",
         2},
        {"a wrong e amid the pass is fixed into the pair's move",
         {exchangeAt(0)},
         1,
         YourselfKey::endPass,
         "x0 e",
         2},
        {"u does nothing after a right move",
         passOneEnded,
         0,
         YourselfKey::undo,
         "x0 x1 k2 k3 x4 e",
         0},
        {"u takes a wrong move back with its fix, and the u is kept",
         {keepAt(0)},
         1,
         YourselfKey::undo,
         "k0 u",
         0},
        {"u at the start does nothing", {}, 2, YourselfKey::undo, "", 2},
        {"no move after the sort's end", whole, 0, YourselfKey::exchange, formatted(whole), 0},
        {"g gives up: no move after it", {exchangeAt(0)}, 1, YourselfKey::giveUp, "x0", 1},
        {"g before any move does nothing", {}, 0, YourselfKey::giveUp, "", 0},
        {"a key of no meaning", {}, 2, YourselfKey::none, "", 2},
        {"y or Esc leaves", {exchangeAt(0)}, 1, YourselfKey::leave, "x0", 1, false},
        {"with undo a wrong k stands: the cursor goes on from it",
         {},
         0,
         YourselfKey::keep,
         "k0",
         1,
         true,
         undo},
        {"with undo u takes the wrong move back",
         {keepAt(0)},
         1,
         YourselfKey::undo,
         "k0 u",
         0,
         true,
         undo},
        {"with undo u keeps a right move",
         {exchangeAt(0)},
         1,
         YourselfKey::undo,
         "x0",
         1,
         true,
         undo},
        {"with undo a wrong s ends the sort, and nothing follows it",
         {exchangeAt(0), endSort()},
         1,
         YourselfKey::undo,
         "x0 s",
         1,
         true,
         undo},
        {"in a test u takes back a right move",
         {exchangeAt(0)},
         1,
         YourselfKey::undo,
         "x0 u",
         0,
         true,
         test},
        {"in a test u takes back a wrong move",
         {keepAt(0)},
         1,
         YourselfKey::undo,
         "k0 u",
         0,
         true,
         test},
        {"in a test u after u takes back the move before",
         {exchangeAt(0), keepAt(1), takeBack()},
         2,
         YourselfKey::undo,
         "x0 k1 u u",
         0,
         true,
         test},
        {"in a test nothing follows s",
         {exchangeAt(0), endSort()},
         1,
         YourselfKey::undo,
         "x0 s",
         1,
         true,
         test},
        {"in a test no move after giving up",
         {exchangeAt(0)},
         1,
         YourselfKey::giveUp,
         "x0",
         1,
         true,
         test},
    };
    for (const Case& c : cases) {
        Yourself yourself = after(c.made, workedValues, c.choice);
        yourself.cursor = c.cursor;
        EXPECT_EQ(pressYourself(yourself, c.key), c.stays) << c.what;
        EXPECT_EQ(formatted(yourself.moves), c.movesAfter) << c.what;
        EXPECT_EQ(yourself.cursor, c.cursorAfter) << c.what << ": " << describe(yourself);
        EXPECT_EQ(yourself.choice, c.choice) << c.what;
        if (c.key == YourselfKey::giveUp) {
            EXPECT_EQ(yourself.gaveUp, !c.made.empty()) << c.what;
        }
        if (yourself.gaveUp) {
            EXPECT_TRUE(pressYourself(yourself, YourselfKey::keep));
            EXPECT_TRUE(pressYourself(yourself, YourselfKey::undo));
            EXPECT_EQ(formatted(yourself.moves), c.movesAfter) << c.what << ", then k and u";
        }
    }
    // Once the sort is over nothing follows, as the core has it: not even a u of the wrong
    // move that the form's end was made in place of.
    Yourself ended = after(endedByE);
    ASSERT_TRUE(judged(ended).over);
    for (const YourselfKey key : {YourselfKey::exchange, YourselfKey::undo, YourselfKey::giveUp}) {
        EXPECT_TRUE(pressYourself(ended, key));
        EXPECT_EQ(formatted(ended.moves), formatted(endedByE));
        EXPECT_FALSE(ended.gaveUp);
    }
}

// m goes through the choices in turn, fix, undo, test, before the first move and only then:
// the choice cannot change the meaning of moves made.
TEST(PlayerYourself, MChoosesBeforeTheFirstMove)
{
    Yourself yourself = startYourself(workedValues, SortForm::both);
    EXPECT_EQ(yourself.choice, YourselfChoice::fix);
    for (const YourselfChoice next :
         {YourselfChoice::undo, YourselfChoice::test, YourselfChoice::fix, YourselfChoice::undo}) {
        EXPECT_TRUE(pressYourself(yourself, YourselfKey::choose));
        EXPECT_EQ(yourself.choice, next);
    }
    EXPECT_TRUE(pressYourself(yourself, YourselfKey::keep));
    EXPECT_TRUE(pressYourself(yourself, YourselfKey::choose));
    EXPECT_EQ(yourself.choice, YourselfChoice::undo);
    EXPECT_TRUE(pressYourself(yourself, YourselfKey::undo));  // k0 taken back: moves remain
    EXPECT_TRUE(pressYourself(yourself, YourselfKey::choose));
    EXPECT_EQ(yourself.choice, YourselfChoice::undo);
    EXPECT_EQ(yourselfLine(yourself), "bubble_trace --form both --moves 'k0 u' 7 2 3 8 9 1");
    EXPECT_EQ(yourselfLine(startYourself(workedValues, SortForm::both)), "");
}

// Fewer than two values have no pair: x and k do nothing, s ends the sort.
TEST(PlayerYourself, FewerThanTwoValuesHaveOnlyTheEnd)
{
    for (const std::vector<std::int32_t>& values : {std::vector<std::int32_t>{}, {5}}) {
        Yourself yourself = startYourself(values, SortForm::both);
        EXPECT_TRUE(pressYourself(yourself, YourselfKey::right));
        EXPECT_TRUE(pressYourself(yourself, YourselfKey::exchange));
        EXPECT_TRUE(pressYourself(yourself, YourselfKey::keep));
        EXPECT_EQ(yourself.cursor, 0);
        EXPECT_TRUE(yourself.moves.empty());
        EXPECT_TRUE(pressYourself(yourself, YourselfKey::endSort));
        EXPECT_TRUE(judged(yourself).over);
        EXPECT_EQ(yourselfWords(yourself, judged(yourself)).count, "right 1 of 1");
    }
}

// The letters of the moves, the arrows, Esc and y, as the table of keys gives them to the
// mode; the player's other keys mean nothing here, h and l and the capitals among them.
TEST(PlayerYourself, KeysMeanTheirMoves)
{
    struct Case {
        KeyPress key;
        YourselfKey means;
    };
    const std::vector<Case> cases = {
        {{Key::character, 'x'}, YourselfKey::exchange},
        {{Key::character, 'X'}, YourselfKey::none},
        {{Key::previousPass, 'k'}, YourselfKey::keep},
        {{Key::character, 'K'}, YourselfKey::none},
        {{Key::character, 'e'}, YourselfKey::endPass},
        {{Key::character, 's'}, YourselfKey::endSort},
        {{Key::character, 'u'}, YourselfKey::undo},
        {{Key::yourself, 'y'}, YourselfKey::leave},
        {{Key::escape, 0}, YourselfKey::leave},
        {{Key::nextStep, 0}, YourselfKey::right},
        {{Key::previousStep, 0}, YourselfKey::left},
        {{Key::nextStep, 'l'}, YourselfKey::none},
        {{Key::previousStep, 'h'}, YourselfKey::none},
        {{Key::quit, 'q'}, YourselfKey::none},
        {{Key::nextPass, 'j'}, YourselfKey::none},
        {{Key::play, ' '}, YourselfKey::none},
        {{Key::character, 'z'}, YourselfKey::none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(yourselfKey(c.key), c.means) << "the key " << c.key.character;
    }
}

// The worked example sorted by keys alone, as the form does it: every move right, the
// cursor moved by the arrows onto each pair, and at the end the moves said to match the
// form and the line that replays them.
TEST(PlayerYourself, AWholeSortOfTheWorkedExampleByKeys)
{
    Yourself yourself = startYourself(workedValues, SortForm::both);
    const std::vector<Move> moves = ownMoves(Rule::both, startState(workedValues));
    for (const Move& move : moves) {
        // The cursor already stands on the pair the form compares next.
        ASSERT_TRUE(!compares(move) || yourself.cursor == move.pair) << describe(yourself);
        const std::string pass = std::to_string(judged(yourself).end.pass);
        const char letter = formatMove(move)[0];
        ASSERT_TRUE(pressYourself(yourself, yourselfKey({Key::character, letter})));
        EXPECT_EQ(yourselfWords(yourself, judged(yourself)).answer,
                  "pass " + pass + ": " + formatMove(move) + " — right");
    }
    const JudgedMoves end = judged(yourself);
    EXPECT_TRUE(end.over);
    EXPECT_TRUE(end.sorted);
    EXPECT_EQ(end.end.values, (std::vector<std::int32_t>{1, 2, 3, 7, 8, 9}));
    const YourselfWords words = yourselfWords(yourself, end);
    EXPECT_EQ(words.answer, "pass 6: s — right");
    EXPECT_EQ(words.count, "right 21 of 21");
    EXPECT_EQ(words.diagnosis, "your moves match the form both");
    EXPECT_EQ(words.replay,
              "bubble_trace --fix --form both --moves 'x0 x1 k2 k3 x4 e k0 k1 k2 x3 e k0 k1 x2 e "
              "k0 x1 e x0 e s' 7 2 3 8 9 1");
}

// A wrong move is answered with what the form does there and why, and the form's move is
// made in its place: the values are as the form leaves them, and the count says so.
TEST(PlayerYourself, AWrongMoveIsAnsweredAndFixed)
{
    const Yourself yourself = after({keepAt(0)});
    const JudgedMoves judgedMoves = judged(yourself);
    EXPECT_EQ(judgedMoves.end.values, (std::vector<std::int32_t>{2, 7, 3, 8, 9, 1}));
    const YourselfWords words = yourselfWords(yourself, judgedMoves);
    EXPECT_EQ(words.answer,
              "pass 1: k0 — the form exchanges [0] and [1] here: 7 > 2, a pair whose left value "
              "is greater is exchanged");
    EXPECT_EQ(words.count, "right 0 of 1");

    // u takes it back, fix and all, to try again: the values are the input's, and the move
    // is still counted, as taken back.
    Yourself undone = yourself;
    EXPECT_TRUE(pressYourself(undone, YourselfKey::undo));
    EXPECT_EQ(judged(undone).end.values, workedValues);
    EXPECT_EQ(yourselfWords(undone, judged(undone)).count, "right 0 of 1, 1 taken back");
    EXPECT_EQ(yourselfWords(undone, judged(undone)).answer,
              "k0 taken back: the sort stands as it did before it");
}

// A learner who stops after one pass, and ends the sort at every move after it until the
// form ends it, is told so at the end, with the line that replays it.
TEST(PlayerYourself, TheEndSaysTheWrongIdeaAndTheTeachersLine)
{
    Yourself yourself = after({exchangeAt(0), exchangeAt(1), keepAt(2), keepAt(3), exchangeAt(4)});
    int presses = 0;
    // Each s is answered; the form's move is made until the form's move is the end.
    while (!judged(yourself).over && presses < 100) {
        pressYourself(yourself, YourselfKey::endSort);
        ++presses;
    }
    const JudgedMoves end = judged(yourself);
    ASSERT_TRUE(end.over);
    EXPECT_TRUE(end.sorted);  // the fixes sorted it
    EXPECT_EQ(end.diagnosis.rule, Rule::onePass);
    const YourselfWords words = yourselfWords(yourself, end);
    EXPECT_EQ(words.diagnosis.rfind("your moves match stopping after one pass", 0), 0U)
        << words.diagnosis;
    EXPECT_EQ(words.count, "right 6 of " + std::to_string(5 + presses));
    std::string ends;
    for (int i = 0; i < presses; ++i) {
        ends += " s";
    }
    EXPECT_EQ(words.replay,
              "bubble_trace --fix --form both --moves 'x0 x1 k2 k3 x4" + ends + "' 7 2 3 8 9 1");
}

}  // namespace

namespace {

// The screen at 80 by 24: the form and the pass, the answer, the count, the values with the
// cursor's marks under its pair and nothing settled, the keys; at the end the diagnosis and
// the teacher's line, and no cursor; in a window too small, one message with the size that would
// do.
TEST(PlayerYourself, DrawsTheSortAsTheMovesLeftIt)
{
    std::vector<std::int32_t> values = workedValues;
    const TraceRecord record = traceSort(values, true);
    Yourself yourself = after({keepAt(0)});
    const std::string screen = screenText(drawYourself(record, yourself, 80, 24, true));
    EXPECT_EQ(screen.rfind("Sort it yourself, as the form both does, with the fix: pass 1\n"
                           "pass 1: k0 — the form exchanges [0] and [1] here: 7 > 2, a pair "
                           "whose left value\nis greater is exchanged\nright 0 of 1\n",
                           0),
              0U)
        << screen;
    EXPECT_NE(screen.find("\n                   2       7       3       8       9       1\n"
                          "                        ^^^^^^^ ^^^^^^^\n"
                          "→ ← x k e s u g m  y back to watching  ? F1 what each key does\n"),
              std::string::npos)
        << screen;
    EXPECT_EQ(screen.find('='), std::string::npos) << screen;
    EXPECT_EQ(drawYourself(record, yourself, 80, 24, true).rows.size(), 24U);

    const Yourself whole = after(ownMoves(Rule::both, startState(workedValues)));
    const PlayerScreen end = drawYourself(record, whole, 80, 24, false);
    const std::string ended = screenText(end);
    EXPECT_EQ(end.rows.size(), 24U);
    EXPECT_NE(ended.find("\nyour moves match the form both\nThe command that replays your "
                         "moves, written out whole on leaving the player:\nbubble_trace "
                         "--fix --form both --moves 'x0 x1 k2 k3 x4 e k0 "),
              std::string::npos)
        << ended;
    EXPECT_NE(ended.find("\nRight Left x k e s u g m  y back to watching"), std::string::npos)
        << ended;
    EXPECT_EQ(ended.find('^'), std::string::npos) << "no cursor once the sort is over\n" << ended;

    const PlayerScreen small = drawYourself(record, yourself, 40, 12, true);
    EXPECT_FALSE(small.fits);
    EXPECT_EQ(screenText(small).rfind("The window is 40x12; this needs 40x", 0), 0U)
        << screenText(small);
    const PlayerScreen narrow = drawYourself(record, yourself, 5, 40, true);
    EXPECT_FALSE(narrow.fits);
}

// Values too wide for their bars are listed with their positions, the pair under the cursor
// among them; a single value and no values at all have no pair to mark.
TEST(PlayerYourself, ListsWideValuesAndMarksNoPairWithoutTwo)
{
    std::vector<std::int32_t> wide = {2147483647, -2147483648, 0, 5, 5, -1, 1};
    const TraceRecord wideRecord = traceSort(wide, true);
    const PlayerScreen listed =
        drawYourself(wideRecord, startYourself(wideRecord.input, SortForm::both), 80, 24, true);
    EXPECT_TRUE(listed.fits);
    const std::string text = screenText(listed);
    EXPECT_NE(text.find("[0] 2147483647"), std::string::npos) << text;
    EXPECT_EQ(listed.rows.size(), 24U);

    for (std::vector<std::int32_t> values : {std::vector<std::int32_t>{5}, {}}) {
        const TraceRecord record = traceSort(values, true);
        const PlayerScreen screen =
            drawYourself(record, startYourself(record.input, SortForm::both), 80, 24, true);
        EXPECT_TRUE(screen.fits);
        EXPECT_EQ(screenText(screen).find('^'), screenText(screen).find("^ marks"))
            << screenText(screen);
    }
}

// y in the replay starts the mode on the input, play stopped; the mode takes the keys
// (k keeps, not a pass back); ? and q still mean what they mean; y or Esc goes back to the
// replay where it stood, keeping the teacher's line of a sort ended.
TEST(PlayerYourself, IsEnteredByYAndLeftByYOrEsc)
{
    std::vector<std::int32_t> values = workedValues;
    const TraceRecord record = traceSort(values, true);
    const Replay replay = makeReplay(record);
    const auto now = PlayClock::now();
    Playback playback;
    playback.step = 9;
    playback.playing = true;
    ASSERT_TRUE(press(playback, replay, {Key::yourself, 'y'}, now));
    ASSERT_TRUE(playback.yourself);
    EXPECT_FALSE(playback.playing);
    EXPECT_EQ(playback.yourself->values, workedValues);
    EXPECT_TRUE(press(playback, replay, {Key::previousPass, 'k'}, now));
    EXPECT_EQ(formatted(playback.yourself->moves), "k0");
    EXPECT_EQ(playback.step, 9);
    EXPECT_TRUE(press(playback, replay, {Key::help, '?'}, now));
    EXPECT_TRUE(playback.help);
    EXPECT_TRUE(press(playback, replay, {Key::character, 'x'}, now));  // closes the help only
    EXPECT_FALSE(playback.help);
    EXPECT_EQ(formatted(playback.yourself->moves), "k0");
    EXPECT_TRUE(press(playback, replay, {Key::escape, 0}, now));
    EXPECT_FALSE(playback.yourself);
    // A sort left amid it keeps its line too, for the terminal once the player is left.
    EXPECT_EQ(playback.replayLine, "bubble_trace --fix --form both --moves 'k0' 7 2 3 8 9 1");
    EXPECT_EQ(keptLine(playback), playback.replayLine);
    EXPECT_EQ(playback.step, 9);

    ASSERT_TRUE(press(playback, replay, {Key::yourself, 'y'}, now));
    EXPECT_TRUE(playback.yourself->moves.empty());       // each time a sort of its own
    EXPECT_EQ(keptLine(playback), playback.replayLine);  // until its first move
    for (const Move& move : ownMoves(Rule::both, startState(workedValues))) {
        press(playback, replay, {Key::character, formatMove(move)[0]}, now);
    }
    EXPECT_TRUE(press(playback, replay, {Key::yourself, 'y'}, now));
    EXPECT_FALSE(playback.yourself);
    EXPECT_EQ(playback.replayLine,
              "bubble_trace --fix --form both --moves 'x0 x1 k2 k3 x4 e k0 k1 k2 x3 e k0 k1 x2 e "
              "k0 x1 e x0 e s' 7 2 3 8 9 1");
    ASSERT_TRUE(press(playback, replay, {Key::yourself, 'y'}, now));
    EXPECT_FALSE(press(playback, replay, {Key::quit, 'q'}, now));
}

}  // namespace

namespace {

// A test says nothing of right or wrong while it goes on: the move as made and how many
// stand, the choice in the title; at its end (s or g) every move is judged, each wrong one
// marked and painted so, the first wrong one answered, and the line has no --fix.
TEST(PlayerYourself, ATestJudgesOnlyAtItsEnd)
{
    std::vector<std::int32_t> values = workedValues;
    const TraceRecord record = traceSort(values, true);
    const Yourself going = after({keepAt(0), keepAt(1)}, workedValues, YourselfChoice::test);
    const std::string during = screenText(drawYourself(record, going, 80, 24, true));
    EXPECT_EQ(during.rfind("Sort it yourself, as the form both does, as a test: pass 1\n"
                           "pass 1: k1\n\n2 moves so far\n",
                           0),
              0U)
        << during;
    for (const char* verdict : {"right", "—", "taken back", "bubble_trace", "✗"}) {
        EXPECT_EQ(during.find(verdict), std::string::npos) << verdict << "\n" << during;
    }
    EXPECT_NE(during.find("^^^^^^^"), std::string::npos) << "the cursor\n" << during;

    for (const YourselfKey end : {YourselfKey::endSort, YourselfKey::giveUp}) {
        Yourself ended = going;
        ASSERT_TRUE(pressYourself(ended, end));
        ASSERT_TRUE(yourselfOver(ended, judged(ended)));
        const PlayerScreen screen = drawYourself(record, ended, 80, 24, true);
        const std::string text = screenText(screen);
        EXPECT_EQ(screen.rows.size(), 24U);
        EXPECT_EQ(text.find('^'), std::string::npos) << text;
        EXPECT_NE(text.find("\npass 1: k0 — the form exchanges [0] and [1] here: 7 > 2"),
                  std::string::npos)
            << "the first wrong move's answer\n"
            << text;
        const std::string moves = end == YourselfKey::endSort ? "✗k0 k1 ✗s" : "✗k0 k1";
        const std::string marked = "Your moves, each wrong one marked ✗: " + moves + "\n";
        const std::size_t at = text.find(marked);
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_NE(text.find("\nbubble_trace --form both --moves '" +
                            std::string(end == YourselfKey::endSort ? "k0 k1 s" : "k0 k1") +
                            "' 7 2 3 8 9 1\n"),
                  std::string::npos)
            << text;
        // The wrong moves' cells are painted as an exchange is, the right ones plainly.
        const auto row = static_cast<std::size_t>(
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
        const std::vector<Cell>& cells = screen.rows[row];
        const std::size_t k0 = std::string("Your moves, each wrong one marked ✗: ").size() - 2;
        EXPECT_EQ(cells[k0].glyph, "✗");
        EXPECT_NE(cells[k0 + 1].style & styleExchanged, 0);
        EXPECT_EQ(cells[k0 + 4].glyph, "k");
        EXPECT_EQ(cells[k0 + 4].style, stylePlain);
        // Without Unicode the mark is '!'.
        EXPECT_NE(screenText(drawYourself(record, ended, 80, 24, false)).find("marked !: !k0 k1"),
                  std::string::npos);
    }
}

// Before the first move the mode says how moves are judged as chosen, and that m chooses
// otherwise; a sort left keeps its choice for the next.
TEST(PlayerYourself, SaysTheChoiceAndKeepsIt)
{
    const std::vector<std::pair<YourselfChoice, std::string>> starts = {
        {YourselfChoice::fix,
         "with the fix: pass 1\nEach move is checked as you make it, and the "
         "form's move is made in place of a\nwrong one; m chooses undo"},
        {YourselfChoice::undo,
         "with undo: pass 1\nEach move is checked as you make it, and a "
         "wrong one stands for u to take back;\nm chooses a test"},
        {YourselfChoice::test,
         "as a test: pass 1\nNo move is checked until you end the sort with "
         "s or give up with g; m chooses\nthe fix or undo."},
    };
    std::vector<std::int32_t> values = workedValues;
    const TraceRecord record = traceSort(values, true);
    for (const auto& [choice, start] : starts) {
        const std::string text = screenText(drawYourself(
            record, startYourself(workedValues, SortForm::both, choice), 80, 24, true));
        EXPECT_NE(text.find(start), std::string::npos) << text;
    }
    const Replay replay = makeReplay(record);
    const auto now = PlayClock::now();
    Playback playback;
    ASSERT_TRUE(press(playback, replay, {Key::yourself, 'y'}, now));
    ASSERT_TRUE(press(playback, replay, {Key::character, 'm'}, now));
    ASSERT_TRUE(press(playback, replay, {Key::character, 'm'}, now));
    ASSERT_TRUE(press(playback, replay, {Key::yourself, 'y'}, now));
    EXPECT_EQ(keptLine(playback), "");  // no move, no line
    ASSERT_TRUE(press(playback, replay, {Key::yourself, 'y'}, now));
    EXPECT_EQ(playback.yourself->choice, YourselfChoice::test);
}

// A teacher's line too long for its rows is cut on the screen, said to be written out whole,
// and kept whole for the terminal: the sort of 40 values, 780 moves, still fits 80 by 24.
TEST(PlayerYourself, ALongLineIsCutOnTheScreenAndKeptWhole)
{
    std::vector<std::int32_t> values;
    for (std::int32_t v = 40; v > 0; --v) {
        values.push_back(v);
    }
    const std::vector<std::int32_t> input = values;
    const TraceRecord record = traceSort(values, true);
    const Yourself whole = after(ownMoves(Rule::both, startState(input)), input);
    const PlayerScreen screen = drawYourself(record, whole, 80, 24, true);
    ASSERT_TRUE(screen.fits) << screenText(screen);
    const std::string text = screenText(screen);
    const std::string heading = "leaving the player:\n";
    const std::size_t at = text.find(heading);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string below = text.substr(at + heading.size());
    std::vector<std::string> rows;
    for (std::size_t from = 0, to = 0; from < below.size(); from = to + 1) {
        to = std::min(below.find('\n', from), below.size());
        rows.push_back(below.substr(from, to - from));
    }
    ASSERT_GE(rows.size(), 4U) << text;
    EXPECT_EQ(rows[0].rfind("bubble_trace --fix --form both --moves 'x0 x1", 0), 0U) << text;
    EXPECT_EQ(rows[2].substr(rows[2].size() - 4), " …") << text;
    EXPECT_EQ(rows[3].rfind("→ ←", 0), 0U) << text;
    const std::string words = screenText(drawYourself(record, whole, 80, 24, false));
    EXPECT_NE(words.find(" ...\nRight Left"), std::string::npos) << "without Unicode\n" << words;
    const std::string line = yourselfLine(whole);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("'" + formatted(whole.moves) + "' 40 39 "), std::string::npos) << line;
}

}  // namespace

namespace {

// At the end, in a window without the rows for bars, the values stand as numbers alone,
// where the rows of the bars were, and the rest keeps its place; a window too small even for
// that says the size that would do. Before the end the bars are needed.
TEST(PlayerYourself, TheEndGivesUpTheBarsBeforeItsWords)
{
    std::vector<std::int32_t> values = workedValues;
    const TraceRecord record = traceSort(values, true);
    Yourself ended = after({keepAt(0), keepAt(1)}, workedValues, YourselfChoice::test);
    ASSERT_TRUE(pressYourself(ended, YourselfKey::endSort));
    const PlayerScreen screen = drawYourself(record, ended, 50, 18, true);
    ASSERT_TRUE(screen.fits) << screenText(screen);
    EXPECT_EQ(screen.rows.size(), 18U);
    const std::string text = screenText(screen);
    EXPECT_EQ(text.find("███"), std::string::npos) << text;
    EXPECT_NE(text.find("\n    7       2       3       8       9       1\nYour moves"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nbubble_trace --form both --moves 'k0 k1 s' 7 2 3 8\n9 1\n"),
              std::string::npos)
        << text;

    const PlayerScreen small = drawYourself(record, ended, 50, 12, true);
    EXPECT_FALSE(small.fits);
    EXPECT_EQ(screenText(small).rfind("The window is 50x12; this needs 50x17.", 0), 0U)
        << screenText(small);
    Yourself going = ended;
    going.moves.pop_back();
    EXPECT_FALSE(drawYourself(record, going, 50, 12, true).fits);
}

// While a test goes on, a move taken back is said as such, and nothing more: not whether
// it was right; the count is of the moves that stand.
TEST(PlayerYourself, ATestSaysAMoveTakenBackAndNoVerdict)
{
    Yourself yourself = after({exchangeAt(0), keepAt(1)}, workedValues, YourselfChoice::test);
    ASSERT_TRUE(pressYourself(yourself, YourselfKey::undo));
    const YourselfWords words = yourselfWords(yourself, judged(yourself));
    EXPECT_EQ(words.answer, "k1 taken back: the sort stands as it did before it");
    EXPECT_EQ(words.count, "1 move so far");
    EXPECT_EQ(words.diagnosis, "");
    ASSERT_TRUE(pressYourself(yourself, YourselfKey::undo));
    EXPECT_EQ(yourselfWords(yourself, judged(yourself)).answer,
              "x0 taken back: the sort stands as it did before it");
    EXPECT_EQ(yourselfWords(yourself, judged(yourself)).count, "0 moves so far");
    ASSERT_TRUE(pressYourself(yourself, YourselfKey::endPass));
    EXPECT_EQ(yourselfWords(yourself, judged(yourself)).answer, "pass 1: e");
    EXPECT_EQ(yourself.cursor, 0);
    ASSERT_TRUE(pressYourself(yourself, YourselfKey::giveUp));
    const YourselfWords end = yourselfWords(yourself, judged(yourself));
    std::vector<std::int32_t> values = workedValues;
    const TraceRecord record = traceSort(values, true);
    const std::string text = screenText(drawYourself(record, yourself, 80, 24, true));
    EXPECT_NE(text.find("Your moves, each wrong one marked ✗: x0 ✗k1 u u ✗e\n"), std::string::npos)
        << text;
    // Every move judged, those taken back too: the first wrong one is answered.
    EXPECT_EQ(end.count, "right 1 of 3, 2 taken back");
    EXPECT_EQ(end.answer.rfind("pass 1: k1 — the form exchanges [1] and [2]", 0), 0U) << end.answer;

    // A test of right moves alone ends on the last one's answer; with the fix, a sort given
    // up after a u ends on the answer of the move taken back.
    Yourself right = after({exchangeAt(0)}, workedValues, YourselfChoice::test);
    ASSERT_TRUE(pressYourself(right, YourselfKey::giveUp));
    ASSERT_TRUE(pressYourself(right, YourselfKey::giveUp));
    EXPECT_TRUE(right.gaveUp);
    EXPECT_EQ(yourselfWords(right, judged(right)).answer, "pass 1: x0 — right");
    Yourself fixed = after({keepAt(0), takeBack()});
    ASSERT_TRUE(pressYourself(fixed, YourselfKey::giveUp));
    EXPECT_EQ(
        yourselfWords(fixed, judged(fixed)).answer.rfind("pass 1: k0 — the form exchanges", 0), 0U);
}

}  // namespace
