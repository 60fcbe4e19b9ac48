#include "core/form_record.h"

#include <algorithm>
#include <functional>

FormRecord recordForm(SortForm form, const std::vector<std::int32_t>& input)
{
    std::vector<std::int32_t> values = input;
    const auto count = static_cast<std::int32_t>(values.size());
    FormRecord record;
    record.form = form;
    FormPass pass;
    pass.settledBefore = count;  // nothing is settled before the first pass
    bool lastExchangedNothing = false;
    const auto onComparison =
        [&](std::int32_t position, std::int32_t /*left*/, std::int32_t /*right*/, bool exchanged) {
            pass.settledComparisons += position + 1 >= pass.settledBefore ? 1 : 0;
            pass.exchanged.push_back(exchanged);
        };
    const auto onPass = [&](std::int32_t bound, std::int64_t comparisons, std::int64_t exchanges) {
        pass.bound = bound;
        pass.exchanges = exchanges;
        pass.afterSorted = lastExchangedNothing;
        record.settledComparisons += pass.settledComparisons;
        record.passesAfterSorted += pass.afterSorted ? 1 : 0;
        record.comparisonsAfterSorted += pass.afterSorted ? comparisons : 0;
        lastExchangedNothing = exchanges == 0;
        const std::int32_t settledNext = pass.settledBefore - 1;  // one more value in place
        record.passes.push_back(std::move(pass));
        pass = FormPass();
        pass.settledBefore = settledNext;
    };
    record.totals = watchedSort(
        values.data(),
        count,
        std::less<std::int32_t>(),
        onComparison,
        onPass,
        [form](std::int32_t* first, std::int32_t n, const auto& less, const auto& afterPass) {
            return sortInForm(form, first, n, less, afterPass);
        });
    return record;
}

FormAt formAt(const FormRecord& form, std::int64_t step)
{
    FormAt at;
    std::int32_t passNumber = 0;
    for (const FormPass& pass : form.passes) {
        ++passNumber;
        for (std::size_t i = 0; i < pass.exchanged.size(); ++i) {
            if (at.comparisons == step) {
                return at;
            }
            ++at.comparisons;
            at.pass = passNumber;
            at.exchanges += pass.exchanged[i] ? 1 : 0;
            at.settledComparisons += static_cast<std::int64_t>(i) + 1 >= pass.settledBefore ? 1 : 0;
            at.comparisonsAfterSorted += pass.afterSorted ? 1 : 0;
        }
    }
    at.pass = passNumber;
    at.ended = true;
    return at;
}

namespace {

// The sum of k for k from 1 to n, 0 for n of 0 or less.
std::int64_t sumUpTo(std::int64_t n)
{
    return n > 0 ? n * (n + 1) / 2 : 0;
}

}  // namespace

FormRecord formFromCounts(SortForm form, std::int32_t count, const SortCounts& program)
{
    // The program's passes are 1 + the most greater values before any one value; passes of
    // full length move each value as far, so the early end alone makes as many. Without
    // the early end a form makes count - 1 passes, and the first of them that exchanges
    // nothing, when there is one, is pass `passes` of the program's.
    const std::int64_t n = count;
    const std::int64_t fullLength = std::max<std::int64_t>(0, n - 1);
    const std::int64_t passes = endsEarly(form) ? program.passes : fullLength;
    const std::int64_t afterSorted =
        endsEarly(form) ? 0 : std::max<std::int64_t>(0, fullLength - program.passes);
    FormRecord record;
    record.form = form;
    record.totals.passes = static_cast<std::int32_t>(passes);
    record.totals.exchanges = program.exchanges;
    if (shortensPasses(form)) {
        // Pass k compares count - k pairs, or none once that reaches 0.
        const std::int64_t comparing = std::min(passes, fullLength);
        record.totals.comparisons = comparing * n - sumUpTo(comparing);
        record.comparisonsAfterSorted = sumUpTo(afterSorted);
    } else {
        // Every pass compares count - 1 pairs, of which pass k finds k - 1 settled.
        record.totals.comparisons = passes * fullLength;
        record.settledComparisons = sumUpTo(passes - 1);
        record.comparisonsAfterSorted = afterSorted * fullLength;
    }
    record.passesAfterSorted = static_cast<std::int32_t>(afterSorted);
    return record;
}
