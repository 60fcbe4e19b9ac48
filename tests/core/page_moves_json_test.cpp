#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/json_text.h"
#include "core/moves.h"
#include "core/page_moves_json.h"
#include "core/sort_forms.h"

namespace {

// The worked example with two wrong moves, fixed: every field of movesJson, then where the
// sort stands (the form's moves made in place of k1 and x3), the form's next move there,
// the teacher's line of the moves as given, and the sentences of the moves.
TEST(PageMovesJson, SaysTheMovesJudgedAndWhereTheSortStands)
{
    const std::vector<Move> moves = {
        exchangeAt(0), keepAt(1), keepAt(2), exchangeAt(3), exchangeAt(4), endPass()};
    EXPECT_EQ(pageMovesJson({7, 2, 3, 8, 9, 1}, SortForm::both, moves, true),
              R"({"format": 2, "form": "both",
 "moves": [
  {"move": "x0", "right": true, "expected": "x0", "takenBack": false},
  {"move": "k1", "right": false, "expected": "x1", "takenBack": false},
  {"move": "k2", "right": true, "expected": "k2", "takenBack": false},
  {"move": "x3", "right": false, "expected": "k3", "takenBack": false},
  {"move": "x4", "right": true, "expected": "x4", "takenBack": false},
  {"move": "e", "right": true, "expected": "e", "takenBack": false}
 ],
 "right": 4, "made": 6, "takenBack": 0, "sorted": false, "diagnosis": null, "tied": [],
 "telling": null,
 "parting": null,
 "over": false, "state": {"values": [2, 3, 7, 8, 1, 9], "pass": 2, "lastPair": null, "passExchanged": false, "lastExchanged": false}, "next": "k0",
 "replay": "bubble_trace --fix --form both --moves 'x0 k1 k2 x3 x4 e' 7 2 3 8 9 1",
 "words": {"answers": ["pass 1: x0 — right.", "pass 1: k1 — the form exchanges [1] and [2] here: 7 \u003e 3, a pair whose left value is greater is exchanged.", "pass 1: k2 — right.", "pass 1: x3 — the form keeps [3] and [4] here: 8 \u003c 9, a pair already in order is kept.", "pass 1: x4 — right.", "pass 1: e — right."], "takenBack": null, "count": "right 4 of 6.", "diagnosis": "no idea fits at least half of your moves better than the form both, which gives 4 of 6; the first it does not is move 2, k1 in pass 1."}}
)");
}

// The fields that follow the learner's moves, as made and fixed, before any move and once
// the sort is over: the state is that of the moves made, the next move the form's there.
TEST(PageMovesJson, FollowsTheMovesAsMadeOrFixed)
{
    struct Case {
        std::string request;
        std::vector<std::string> holds;
    };
    const std::vector<Case> cases = {
        // As made, the wrong exchanges stand; the telling move is the first of them.
        {"both made\nx0 x1\n1 2 3",
         {R"("diagnosis": "descending")",
          std::string(R"("state": {"values": [2, 3, 1], "pass": 1, "lastPair": 1, )") +
              R"("passExchanged": true, "lastExchanged": true}, "next": "e")",
          R"("telling": {"index": 0, "pass": 1, "move": "x0", "rule": "x0", "form": "k0",)",
          R"("clause": "exchangedInOrder", "pair": 0, "values": [1, 2],)",
          R"("parting": [1, 2, 1])",
          R"("replay": "bubble_trace --form both --moves 'x0 x1' 1 2 3")",
          std::string(
              R"("answers": ["pass 1: x0 — the form keeps [0] and [1] here: 1 \u003c 2, )") +
              R"(a pair already in order is kept.", "pass 1: x1 — the form keeps [1] and [2] )" +
              R"(here: 1 \u003c 3, a pair already in order is kept."])"}},
        // Fixed, the form's exchanges are made in their place.
        {"both fix\nx0 x1\n1 2 3",
         {R"("state": {"values": [1, 2, 3], "pass": 1, "lastPair": 1, "passExchanged": false)",
          std::string(
              R"("answers": ["pass 1: x0 — the form keeps [0] and [1] here: 1 \u003c 2, )") +
              R"(a pair already in order is kept.", "pass 1: x1 — the form keeps [1] and [2] )" +
              R"(here: 2 \u003c 3, a pair already in order is kept."])"}},
        {"textbook fix\n\n4 3",
         {R"("made": 0)",
          R"("over": false)",
          R"("next": "x0")",
          R"("replay": null)",
          std::string(R"("words": {"answers": [], "takenBack": null, )") +
              R"("count": "right 0 of 0.", "diagnosis": "your moves match the form textbook."}})"}},
        {"shorterPasses fix\nk0 x1 e k0 s\n1 3 2",
         {R"("over": true)",
          R"("sorted": true)",
          R"("next": null)",
          R"("replay": "bubble_trace --fix --form shorterPasses --moves 'k0 x1 e k0 s' 1 3 2")"}},
        {"earlyEnd made\ns\n5", {R"("over": true)", R"("right": 1, "made": 1)", R"("next": null)"}},
        // A u takes back x1: the sort stands as before it, x1 stays judged, marked taken back,
        // and the teacher's line keeps the u.
        {"both made\nx0 x1 u\n3 1 2",
         {R"({"move": "x1", "right": true, "expected": "x1", "takenBack": true})",
          R"("right": 2, "made": 2, "takenBack": 1,)",
          std::string(R"("state": {"values": [1, 3, 2], "pass": 1, "lastPair": 0, )") +
              R"("passExchanged": true, "lastExchanged": true}, "next": "x1")",
          R"("replay": "bubble_trace --form both --moves 'x0 x1 u' 3 1 2")",
          std::string(R"("words": {"answers": ["pass 1: x0 — right.", )") +
              R"("pass 1: x1 — right (taken back)."], )" +
              R"("takenBack": "x1 taken back: the sort stands as it did before it.", )" +
              R"("count": "right 2 of 2, 1 taken back.", )" +
              R"("diagnosis": "your moves match the form both."})"}},
        // Under fix, u takes back the form's x0 made in place of k0.
        {"both fix\nk0 u x0 k1\n3 1 2",
         {R"({"move": "k0", "right": false, "expected": "x0", "takenBack": true})",
          R"("right": 1, "made": 3, "takenBack": 1,)",
          R"("state": {"values": [1, 2, 3], "pass": 1, "lastPair": 1,)",
          R"("replay": "bubble_trace --fix --form both --moves 'k0 u x0 k1' 3 1 2")",
          // The form's x0 made in place of k0 is taken back: the same pair is answered again.
          std::string(
              R"("answers": ["pass 1: k0 — the form exchanges [0] and [1] here: 3 \u003e 1, )") +
              R"(a pair whose left value is greater is exchanged (taken back).", )" +
              R"("pass 1: x0 — right.", "pass 1: k1 — the form exchanges [1] and [2] here: )" +
              R"(3 \u003e 2, a pair whose left value is greater is exchanged."])",
          // A u not last among the moves: nothing is said taken back now.
          R"("takenBack": null)"}},
        // Under fix a wrong s ends nothing: the form's e is made, and the next s ends it.
        {"both fix\nx0 s s\n2 1",
         {R"({"move": "s", "right": false, "expected": "e", "takenBack": false})",
          R"("right": 2, "made": 3, "takenBack": 0,)",
          R"("over": true)",
          R"("replay": "bubble_trace --fix --form both --moves 'x0 s s' 2 1")"}},
    };
    for (const Case& c : cases) {
        const PageMovesAnswer answer = answerMovesRequest(c.request);
        EXPECT_EQ(answer.status, 0) << c.request;
        for (const std::string& part : c.holds) {
            EXPECT_NE(answer.text.find(part), std::string::npos)
                << c.request << "\nholds " << part << "\nin " << answer.text;
        }
    }
}

// A sentence is written as a JSON string whatever it holds: a translation's double quotes,
// a backslash, a control character.
TEST(PageMovesJson, WritesTextAsAJsonString)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", R"("")"},
        {"right 4 of 6.", R"("right 4 of 6.")"},
        {"say \"x0\" \\ k1", R"("say \"x0\" \\ k1")"},
        {"a\nb\t\x1f", R"("a\nb\u0009\u001f")"},
        {"[0] 2 < [1] 3 & >", R"("[0] 2 \u003c [1] 3 \u0026 \u003e")"},
        {"pass 1: x0 — right.", R"("pass 1: x0 — right.")"},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(jsonText(text), json) << text;
    }
}

// Whatever a request holds, a bad one is answered with one line that names what is wrong.
TEST(PageMovesJson, RefusesABadRequestNamingWhatIsWrong)
{
    std::string tooMany = "both fix\n\n";
    for (int i = 0; i < 201; ++i) {
        tooMany += "1 ";
    }
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "the form '' is none of textbook, earlyEnd, shorterPasses and both"},
        {"bubble fix\n\n1 2",
         "the form 'bubble' is none of textbook, earlyEnd, shorterPasses and both"},
        {"Both fix\n\n1", "the form 'Both' is none of textbook, earlyEnd, shorterPasses and both"},
        {"both\n\n1 2", "'' is neither fix nor made"},
        {"both fix extra\n\n1 2", "'fix extra' is neither fix nor made"},
        {"both fix\nx5\n1 2", "--moves, move 1, column 1: 'x5' names a pair outside the 2 values"},
        {"both fix\nq\n1 2",
         "--moves, move 1, column 1: 'q' is not a move: a move is xI, kI, e, s or u"},
        {"both made\ns x0\n1 2", "--moves, move 2, column 3: 'x0' comes after the sort is over"},
        {"both made\nx0 u u\n2 1", "--moves, move 3, column 6: 'u' has no move to take back"},
        // The fix's s ends the sort at the sixth move; the moves after it are not made.
        {"both fix\nx0 k1 e x0 k1 e x0 e s\n3 2 1",
         "--moves, move 7, column 17: 'x0' comes after the sort is over"},
        {"both fix\n\n1 two",
         "the values, line 1, column 3: 'two' is not a value (a value is an optional sign and "
         "digits)"},
        {"both fix\n\n\xff",
         "the values, line 1, column 1: '\\xff' is not a value (a value is an "
         "optional sign and digits)"},
        {tooMany,
         "the values, line 1, column 401: '1' is one value too many (at most 200 are sorted)"},
    };
    for (const auto& [request, message] : cases) {
        const PageMovesAnswer answer = answerMovesRequest(request);
        EXPECT_EQ(answer.status, 2) << request;
        EXPECT_EQ(answer.text, message) << request;
    }
}

}  // namespace
