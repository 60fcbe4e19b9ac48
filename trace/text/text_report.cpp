#include "text/text_report.h"

#include <algorithm>
#include <iomanip>
#include <string>

#include "core/words.h"

namespace {

const char* const bold = "\x1b[1m";
const char* const settledColour = "\x1b[32m";
const char* const exchangedColour = "\x1b[33m";
const char* const plain = "\x1b[0m";

int digitsOf(std::int64_t number)
{
    return static_cast<int>(std::to_string(number).size());
}

}  // namespace

TextReport::TextReport(std::ostream& stream, Detail shown, bool inColour)
    : out(stream), detail(shown), colour(inColour)
{
}

bool TextReport::watchesEachStep() const
{
    return detail != Detail::summary;
}

void TextReport::paint(const char* code)
{
    if (colour) {
        out << code;
    }
}

void TextReport::begin(const std::vector<std::int32_t>& input, const Prediction& predicted)
{
    prediction = predicted;
    if (predicted.mostGreaterBeforeAt >= 0) {
        mostGreaterValue = input[static_cast<std::size_t>(predicted.mostGreaterBeforeAt)];
    }
    count = static_cast<std::int32_t>(input.size());
    showArray = count <= rowArrayLimit;
    passWidth = std::max(4, digitsOf(predicted.counts.passes));
    boundWidth = std::max(5, digitsOf(count));
    exchangesWidth = std::max(9, digitsOf(count));
    if (detail == Detail::summary) {
        return;
    }
    out << "input:";
    if (count == 0) {
        out << " no values\n";
    } else if (showArray) {
        for (const std::int32_t value : input) {
            out << ' ' << value;
        }
        out << '\n';
    } else {
        out << ' ' << count << " values (rows show the array for up to " << rowArrayLimit << ")\n";
    }
    out << '\n';
    paint(bold);
    out << std::setw(passWidth) << "pass"
        << "  " << std::setw(boundWidth) << "bound"
        << "  " << std::setw(exchangesWidth) << "exchanges";
    if (showArray) {
        out << "  array after the pass, settled values after |";
    }
    paint(plain);
    out << '\n';
}

void TextReport::comparison(const Comparison& compared)
{
    if (detail != Detail::steps) {
        return;
    }
    out << std::setw(passWidth) << ""
        << "  " << comparedWords(compared) << ": ";
    if (compared.exchanged) {
        paint(exchangedColour);
        out << "exchanged";
        paint(plain);
    } else {
        out << "kept";
    }
    out << '\n';
}

void TextReport::passEnd(std::int32_t bound, std::int64_t exchanges,
                         const std::vector<std::int32_t>& values)
{
    ++passes;
    out << std::setw(passWidth) << passes << "  " << std::setw(boundWidth) << bound << "  "
        << std::setw(exchangesWidth) << exchanges;
    if (showArray) {
        const std::int32_t settled = settledFrom(bound, exchanges);
        out << ' ';
        for (std::int32_t i = 0; i < count; ++i) {
            if (i == settled) {
                out << " |";
                paint(settledColour);
            }
            out << ' ' << values[static_cast<std::size_t>(i)];
        }
        if (settled < count) {
            paint(plain);
        } else {
            out << " |";
        }
    }
    out << '\n';
}

void TextReport::end(const SortCounts& made)
{
    const SortCounts& predicted = prediction.counts;
    const int width = std::max(digitsOf(predicted.comparisons), digitsOf(made.comparisons));
    const int predictedWidth = std::max(9, width);
    const int madeWidth = std::max(4, width);
    const auto line = [&](const char* name, std::int64_t expected, std::int64_t actual) {
        out << std::left << std::setw(11) << name << std::right << "  " << std::setw(predictedWidth)
            << expected << "  " << std::setw(madeWidth) << actual << "  ";
    };
    if (detail != Detail::summary) {
        out << '\n';
    }
    paint(bold);
    out << std::setw(11 + 2 + predictedWidth) << "predicted"
        << "  " << std::setw(madeWidth) << "made"
        << "  from the input";
    paint(plain);
    out << '\n';

    line("passes", predicted.passes, made.passes);
    out << "1 + " << prediction.mostGreaterBefore;
    if (prediction.mostGreaterBeforeAt >= 0) {
        out << ": no value has more greater values before it than " << mostGreaterValue << " at ["
            << prediction.mostGreaterBeforeAt << "]\n";
    } else {
        out << ": there is no value\n";
    }

    line("comparisons", predicted.comparisons, made.comparisons);
    out << "count - k for each pass k:";
    constexpr std::int32_t spelledOut = 8;
    for (std::int32_t k = 1; k <= predicted.passes; ++k) {
        if (predicted.passes > spelledOut && k == spelledOut / 2 + 1) {
            out << " + ...";
            k = predicted.passes - spelledOut / 2 + 1;
        }
        out << (k == 1 ? " " : " + ") << std::max(count - k, 0);
    }
    out << '\n';

    line("exchanges", predicted.exchanges, made.exchanges);
    out << "the pairs of values out of order in the input\n";

    const std::int64_t withoutEarlyEnd = comparisonsWithoutEarlyEnd(count);
    const std::int64_t withoutShorterPasses = comparisonsWithoutShorterPasses(count, made.passes);
    out << "\nwithout the early end:      " << withoutEarlyEnd
        << " comparisons, count x (count - 1) / 2: " << withoutEarlyEnd - made.comparisons
        << " more\n"
        << "without the shorter passes: " << withoutShorterPasses
        << " comparisons, passes x (count - 1): " << withoutShorterPasses - made.comparisons
        << " more\n";

    out << "\npasses: " << made.passes << "\ncomparisons: " << made.comparisons
        << "\nexchanges: " << made.exchanges << '\n';
}
