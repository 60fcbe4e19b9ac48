#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/parting_values.h"
#include "core/rule_runs.h"
#include "core/trace_record.h"

namespace {

// partsAfter is how many moves rule and form give alike on values before they part, or
// nothing where they never do.
std::optional<std::size_t> partsAfter(Rule rule, SortForm form,
                                      const std::vector<std::int32_t>& values)
{
    const std::vector<Move> mine = ownMoves(rule, startState(values), form);
    const std::vector<Move> theirs = ownMoves(ruleOf(form), startState(values));
    // Both runs end with s, so a run that is the other's start is the other.
    for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
        if (mine[i] != theirs[i]) {
            return i;
        }
    }
    return std::nullopt;
}

// On up to 5 values, no input over 1 to 4, a value more than the search takes, parts a
// rule from a form sooner than the one found, and where none is found none parts them.
TEST(PartingValues, NoInputOfThatSizePartsTheRuleAndTheFormSooner)
{
    for (std::int32_t count = 0; count <= 5; ++count) {
        for (const SortForm form : sortForms) {
            for (const Rule rule : rules) {
                const std::optional<std::vector<std::int32_t>> found =
                    partingValues(count, rule, form);
                std::optional<std::size_t> soonest;
                if (found) {
                    ASSERT_EQ(found->size(), static_cast<std::size_t>(count));
                    soonest = partsAfter(rule, form, *found);
                    ASSERT_TRUE(soonest) << ruleName(rule) << " in " << ruleName(ruleOf(form));
                }
                std::vector<std::int32_t> values(static_cast<std::size_t>(count), 1);
                // Each array over 1 to 4 in turn, counted as the digits of a number.
                bool more = true;
                while (more) {
                    const std::optional<std::size_t> at = partsAfter(rule, form, values);
                    EXPECT_TRUE(!at || (soonest && *at >= *soonest))
                        << ruleName(rule) << " in " << ruleName(ruleOf(form)) << " of " << count
                        << " parts after " << *at;
                    more = false;
                    for (std::size_t i = 0; i < values.size() && !more; ++i) {
                        more = values[i] < 4;
                        values[i] = more ? values[i] + 1 : 1;
                    }
                }
            }
        }
    }
}

// The inputs found, the first of those that part as soon, read as digits; beyond the
// page's count, and where the two never part, none.
TEST(PartingValues, TheFirstOfTheInputsThatPartSoonest)
{
    struct Case {
        std::int32_t count;
        Rule rule;
        SortForm form;
        std::optional<std::vector<std::int32_t>> values;
    };
    const std::vector<Case> cases = {
        {6, Rule::descending, SortForm::both, {{1, 2, 1, 1, 1, 1}}},
        {8, Rule::exchangesEqual, SortForm::both, {{1, 1, 1, 1, 1, 1, 4, 5}}},
        {6, Rule::restartsAfterExchange, SortForm::both, {{2, 1, 1, 1, 1, 1}}},
        {7, Rule::onePass, SortForm::both, {{1, 1, 1, 1, 2, 1, 4}}},
        {4, Rule::textbook, SortForm::both, {{1, 1, 1, 1}}},
        {3, Rule::earlyEnd, SortForm::shorterPasses, {{1, 1, 1}}},
        {2, Rule::skipsAfterExchange, SortForm::both, std::nullopt},
        {5, Rule::both, SortForm::both, std::nullopt},
        {1, Rule::descending, SortForm::both, std::nullopt},
        {-1, Rule::descending, SortForm::both, std::nullopt},
        {recordLimit + 1, Rule::descending, SortForm::both, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(partingValues(c.count, c.rule, c.form), c.values)
            << c.count << " " << ruleName(c.rule) << " in " << ruleName(ruleOf(c.form));
    }
    const std::optional<std::vector<std::int32_t>> many =
        partingValues(recordLimit, Rule::descending, SortForm::both);
    ASSERT_TRUE(many);
    EXPECT_EQ(many->size(), static_cast<std::size_t>(recordLimit));
    EXPECT_EQ(partsAfter(Rule::descending, SortForm::both, *many), 0U);
}

}  // namespace
