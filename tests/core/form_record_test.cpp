#include <algorithm>
#include <cstdint>
#include <sstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/form_record.h"
#include "core/prediction.h"
#include "support/every_array.h"

namespace {

// Each form counted directly, with plain loops and swaps: the passes, comparisons and
// exchanges it must make.
SortCounts countedDirectly(SortForm form, std::vector<std::int32_t> values)
{
    const auto n = static_cast<std::int32_t>(values.size());
    SortCounts counts;
    std::int32_t length = std::max(n - 1, 0);  // the pairs the next pass compares
    for (bool exchanged = true; endsEarly(form) ? exchanged : counts.passes < std::max(n - 1, 0);) {
        exchanged = false;
        for (std::size_t i = 0; i < static_cast<std::size_t>(length); ++i) {
            ++counts.comparisons;
            if (values[i + 1] < values[i]) {
                std::swap(values[i], values[i + 1]);
                ++counts.exchanges;
                exchanged = true;
            }
        }
        ++counts.passes;
        length -= shortensPasses(form) ? 1 : 0;
    }
    return counts;
}

bool operator==(const SortCounts& a, const SortCounts& b)
{
    return a.passes == b.passes && a.comparisons == b.comparisons && a.exchanges == b.exchanges;
}

std::string describe(const std::vector<std::int32_t>& values, SortForm form)
{
    std::ostringstream text;
    text << formName(form) << " on [";
    for (const std::int32_t value : values) {
        text << ' ' << value;
    }
    text << " ]";
    return text.str();
}

// Everything the four forms' records must hold on values.
testing::AssertionResult formsHold(const std::vector<std::int32_t>& values)
{
    const auto n = static_cast<std::int64_t>(values.size());
    const std::int64_t full = std::max<std::int64_t>(n - 1, 0);
    std::array<FormRecord, 4> records;
    for (const SortForm form : sortForms) {
        FormRecord& record = records[static_cast<std::size_t>(form)];
        record = recordForm(form, values);
        const FormRecord fromCounts = formFromCounts(
            form, static_cast<std::int32_t>(n), countedDirectly(SortForm::both, values));
        std::int64_t settled = 0;
        bool lastExchangedNothing = false;
        for (const FormPass& pass : record.passes) {
            settled += pass.settledComparisons;
            if (pass.afterSorted != lastExchangedNothing) {
                return testing::AssertionFailure() << describe(values, form) << ": a pass's mark";
            }
            lastExchangedNothing = pass.exchanges == 0;
        }
        if (!(record.totals == countedDirectly(form, values)) ||
            !(record.totals == fromCounts.totals) || settled != record.settledComparisons ||
            record.settledComparisons != fromCounts.settledComparisons ||
            record.passesAfterSorted != fromCounts.passesAfterSorted ||
            record.comparisonsAfterSorted != fromCounts.comparisonsAfterSorted ||
            record.passes.size() != static_cast<std::size_t>(record.totals.passes)) {
            return testing::AssertionFailure()
                   << describe(values, form) << ": made " << record.totals.comparisons
                   << " comparisons in " << record.totals.passes << " passes";
        }
    }
    const FormRecord& textbook = records[0];
    const FormRecord& earlyEnd = records[1];
    const FormRecord& shorter = records[2];
    const FormRecord& both = records[3];
    const std::int32_t passes = both.totals.passes;
    const bool closedForms = textbook.totals.comparisons == full * full &&
                             shorter.totals.comparisons == n * full / 2 &&
                             earlyEnd.totals.comparisons == earlyEnd.totals.passes * full &&
                             std::all_of(records.begin(), records.end(), [&](const FormRecord& r) {
                                 return r.totals.exchanges == both.totals.exchanges;
                             });
    // What each refinement saves is what its records mark: the shorter passes, the
    // comparisons of settled pairs; the early end, the passes after one without an exchange.
    const bool savedAsMarked =
        earlyEnd.totals.comparisons - both.totals.comparisons == earlyEnd.settledComparisons &&
        textbook.totals.comparisons - shorter.totals.comparisons == textbook.settledComparisons &&
        shorter.totals.comparisons - both.totals.comparisons == shorter.comparisonsAfterSorted;
    // The report's two lines, from their formulas.
    const bool reportAgrees =
        comparisonsWithoutEarlyEnd(static_cast<std::int32_t>(n)) == shorter.totals.comparisons &&
        comparisonsWithoutShorterPasses(static_cast<std::int32_t>(n), passes) ==
            earlyEnd.totals.comparisons;
    if (closedForms && savedAsMarked && reportAgrees) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << describe(values, SortForm::both) << ":" << (closedForms ? "" : " closed forms")
           << (savedAsMarked ? "" : " savings") << (reportAgrees ? "" : " the report's lines");
}

TEST(SortForms, EveryArrayOfUpToEightValuesOverThreeOrFourLetters)
{
    // Four letters make every order of four values and every run of equals among eight.
    for (const std::vector<std::int32_t>& alphabet :
         {std::vector<std::int32_t>{-1, 0, 1}, std::vector<std::int32_t>{0, 1, 2, 3}}) {
        const std::int64_t cases =
            forEachArray(alphabet, 8, [](const std::vector<std::int32_t>& values) {
                const testing::AssertionResult held = formsHold(values);
                EXPECT_TRUE(held);
                return static_cast<bool>(held);
            });
        // The sum of size^n for n from 0 to 8: 9841 for three letters, 87381 for four.
        const std::int64_t size = static_cast<std::int64_t>(alphabet.size());
        std::int64_t expected = 0;
        for (std::int64_t n = 0, power = 1; n <= 8; ++n, power *= size) {
            expected += power;
        }
        EXPECT_EQ(cases, expected);
    }
}

// Stepped in lockstep, a comparison a step, each form has made what its record says up to
// that step, and at its end everything.
TEST(SortForms, InLockstepEachFormHasMadeWhatItsRecordSaysAtEveryStep)
{
    for (const std::vector<std::int32_t>& values : {std::vector<std::int32_t>{7, 2, 3, 8, 9, 1},
                                                    std::vector<std::int32_t>{5, 4, 3, 2, 1},
                                                    std::vector<std::int32_t>{1, 2, 3, 4},
                                                    std::vector<std::int32_t>{3},
                                                    std::vector<std::int32_t>{}}) {
        for (const SortForm form : sortForms) {
            const FormRecord record = recordForm(form, values);
            const std::int64_t total = record.totals.comparisons;
            FormAt before;
            for (std::int64_t step = 0; step <= total + 2; ++step) {
                const FormAt now = formAt(record, step);
                EXPECT_EQ(now.comparisons, std::min(step, total)) << describe(values, form);
                EXPECT_EQ(now.ended, step >= total) << describe(values, form) << " at " << step;
                EXPECT_GE(now.exchanges, before.exchanges);
                EXPECT_GE(now.pass, before.pass);
                before = now;
            }
            EXPECT_EQ(before.exchanges, record.totals.exchanges) << describe(values, form);
            EXPECT_EQ(before.pass, record.totals.passes) << describe(values, form);
            EXPECT_EQ(before.settledComparisons, record.settledComparisons);
            EXPECT_EQ(before.comparisonsAfterSorted, record.comparisonsAfterSorted);
        }
    }
    // Step 7 of the worked example's textbook form is the second comparison of pass 2,
    // after the three exchanges of pass 1 and none since.
    const FormAt seventh = formAt(recordForm(SortForm::textbook, {7, 2, 3, 8, 9, 1}), 7);
    EXPECT_EQ(seventh.pass, 2);
    EXPECT_EQ(seventh.exchanges, 3);
}

TEST(SortForms, ReversedInputCostsTheFullLengthEarlyEndOnePassMoreThanTheTextbook)
{
    // Reversed, the last value needs count - 1 passes to reach the front, and passes of
    // full length find that out only with one more.
    const std::vector<std::int32_t> reversed = {5, 4, 3, 2, 1};
    EXPECT_EQ(recordForm(SortForm::textbook, reversed).totals.passes, 4);
    EXPECT_EQ(recordForm(SortForm::earlyEnd, reversed).totals.passes, 5);
    EXPECT_EQ(recordForm(SortForm::both, reversed).totals.comparisons,
              recordForm(SortForm::shorterPasses, reversed).totals.comparisons);
    // Sorted, the early end stops after one pass; the textbook makes three more over a
    // sorted array.
    const FormRecord textbook = recordForm(SortForm::textbook, {1, 2, 3, 4, 5});
    EXPECT_EQ(textbook.passesAfterSorted, 3);
    EXPECT_EQ(textbook.comparisonsAfterSorted, 12);
    EXPECT_EQ(textbook.settledComparisons, 0 + 1 + 2 + 3);
}

}  // namespace
