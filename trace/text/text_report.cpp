/*
 * Formats the trace of a bubble sort as aligned columns of text while the sort runs. begin() has
 * to come first: it stores the prediction, the count and the column widths that the later calls
 * rely on, but not the input itself. Each call writes straight to the stream, so the calls must
 * arrive in the order of the sort, comparisons before the end of their pass. One object serves one
 * sort, since nothing sets the pass number back to 0.
 */
#include "text/text_report.h"

#include <algorithm>
#include <iomanip>
#include <string>

#include "core/catalog.h"
#include "core/words.h"

namespace {

const char* const bold = "\x1b[1m";
const char* const settledColour = "\x1b[32m";
const char* const exchangedColour = "\x1b[33m";
const char* const plain = "\x1b[0m";

// Counts the characters of the decimal form: 0 takes 1 and 120 takes 3.
int digitsOf(std::int64_t number)
{
    return static_cast<int>(std::to_string(number).size());
}

// Measures translated words in displayed columns, because a letter such as é is two bytes in UTF-8
// but one column wide.
int widthOf(const std::string& text)
{
    return static_cast<int>(displayWidth(text));
}

}  // namespace

TextReport::TextReport(std::ostream& stream, Detail shown, bool inColour)
    : out(stream), detail(shown), colour(inColour)
{
}

// True for Detail::passes too, where comparison() drops the steps itself. passEnd() does not look
// at the detail, so a summary stays free of rows only if the caller acts on this answer.
bool TextReport::watchesEachStep() const
{
    return detail != Detail::summary;
}

// Whoever paints a colour must paint plain afterwards, or the colour runs on into the text that
// follows.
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
        // Copied now because end() names this value and no longer has the input; a negative
        // position means there is none to copy.
        mostGreaterValue = input[static_cast<std::size_t>(predicted.mostGreaterBeforeAt)];
    }
    count = static_cast<std::int32_t>(input.size());
    showArray = count <= rowArrayLimit;
    const std::string passHeading = sayIn("column of the report", "pass");
    const std::string boundHeading = sayIn("column of the report", "bound");
    const std::string exchangesHeading = sayIn("column of the report", "exchanges");
    stepIndent = std::max(4, digitsOf(predicted.counts.passes));
    passWidth = std::max(widthOf(passHeading), stepIndent);
    // A pass compares fewer pairs than there are values and exchanges each at most once, so the
    // digits of count are enough for both columns.
    boundWidth = std::max(widthOf(boundHeading), digitsOf(count));
    exchangesWidth = std::max(widthOf(exchangesHeading), digitsOf(count));
    // A summary writes nothing yet, but returns only here because end() needs the prediction, the
    // count and the value stored above.
    if (detail == Detail::summary) {
        return;
    }
    if (count == 0) {
        out << say("input: no values");
    } else if (showArray) {
        std::string shown;
        for (const std::int32_t value : input) {
            shown += (shown.empty() ? "" : " ") + std::to_string(value);
        }
        out << say("input: %1$s", {shown});
    } else {
        out << sayCount("input: %1$s value (rows show the array for up to %2$s)",
                        "input: %1$s values (rows show the array for up to %2$s)",
                        count,
                        {std::to_string(rowArrayLimit)});
    }
    out << "\n\n";
    paint(bold);
    // Headings go through padded() rather than std::setw, which counts bytes and would misalign
    // translated words.
    out << padded(passHeading, static_cast<std::size_t>(passWidth), false) << "  "
        << padded(boundHeading, static_cast<std::size_t>(boundWidth), false) << "  "
        << padded(exchangesHeading, static_cast<std::size_t>(exchangesWidth), false);
    if (showArray) {
        out << "  " << say("array after the pass, settled values after |");
    }
    paint(plain);
    out << '\n';
}

void TextReport::comparison(const Comparison& compared)
{
    if (detail != Detail::steps) {
        return;
    }
    // The line of a step is for scripts to read: the same in every language, indented as
    // far as the English column of the passes is wide.
    out << std::string(static_cast<std::size_t>(stepIndent), ' ') << "  " << comparedWords(compared)
        << ": ";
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
    // std::setw holds for the next item only, so each number sets its own width.
    out << std::setw(passWidth) << passes << "  " << std::setw(boundWidth) << bound << "  "
        << std::setw(exchangesWidth) << exchanges;
    if (showArray) {
        const std::int32_t settled = settledFrom(bound, exchanges);
        out << ' ';
        for (std::int32_t i = 0; i < count; ++i) {
            // The bar goes before the first settled value: with 5 values and settled at 3, the row
            // ends "1 2 3 | 4 5", and the colour covers 4 and 5.
            if (i == settled) {
                out << " |";
                paint(settledColour);
            }
            out << ' ' << values[static_cast<std::size_t>(i)];
        }
        // When nothing is settled the loop never reaches the bar, so it is written after the last
        // value, and no colour was begun that needs ending.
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
    const std::string predictedHeading = sayIn("column of the predictions", "predicted");
    const std::string madeHeading = sayIn("column of the predictions", "made");
    const std::string passesName = sayIn("row of the predictions", "passes");
    const std::string comparisonsName = sayIn("row of the predictions", "comparisons");
    const std::string exchangesName = sayIn("row of the predictions", "exchanges");
    const int nameWidth =
        std::max({widthOf(passesName), widthOf(comparisonsName), widthOf(exchangesName)});
    // The comparisons set the width for the exchanges as well, as each exchange follows from one
    // comparison.
    const int width = std::max(digitsOf(predicted.comparisons), digitsOf(made.comparisons));
    const int predictedWidth = std::max(widthOf(predictedHeading), width);
    const int madeWidth = std::max(widthOf(madeHeading), width);
    // Leaves the line open, so that the caller can add the explanation of the figures and the
    // newline.
    const auto line = [&](const std::string& name, std::int64_t expected, std::int64_t actual) {
        out << padded(name, static_cast<std::size_t>(nameWidth), true) << "  "
            << std::setw(predictedWidth) << expected << "  " << std::setw(madeWidth) << actual
            << "  ";
    };
    if (detail != Detail::summary) {
        out << '\n';
    }
    paint(bold);
    // The first heading also spans the column of names and the two blanks after it, which puts its
    // end above the end of the predicted figures.
    const int headingWidth = nameWidth + 2 + predictedWidth;
    out << padded(predictedHeading, static_cast<std::size_t>(headingWidth), false) << "  "
        << padded(madeHeading, static_cast<std::size_t>(madeWidth), false) << "  "
        << sayIn("column of the predictions", "from the input");
    paint(plain);
    out << '\n';

    line(passesName, predicted.passes, made.passes);
    const std::string most = std::to_string(prediction.mostGreaterBefore);
    if (prediction.mostGreaterBeforeAt >= 0) {
        out << say("1 + %1$s: no value has more greater values before it than %2$s at [%3$s]",
                   {most,
                    std::to_string(mostGreaterValue),
                    std::to_string(prediction.mostGreaterBeforeAt)});
    } else {
        out << say("1 + %1$s: there is no value", {most});
    }
    out << '\n';

    line(comparisonsName, predicted.comparisons, made.comparisons);
    std::string terms;
    constexpr std::int32_t spelledOut = 8;
    for (std::int32_t k = 1; k <= predicted.passes; ++k) {
        // With 12 values and 10 passes, k runs from 1 to 4, then jumps from 5 to 10 - 4 + 1 = 7,
        // giving 11 + 10 + 9 + 8 + ... + 5 + 4 + 3 + 2. Up to 8 passes are spelled out in full.
        if (predicted.passes > spelledOut && k == spelledOut / 2 + 1) {
            terms += " + ...";
            k = predicted.passes - spelledOut / 2 + 1;
        }
        // For an empty input count - k is already -1 at k = 1, so it is raised to 0.
        terms += (k == 1 ? "" : " + ") + std::to_string(std::max(count - k, 0));
    }
    out << say("count - k for each pass k: %1$s", {terms}) << '\n';

    line(exchangesName, predicted.exchanges, made.exchanges);
    out << say("the pairs of values out of order in the input") << '\n';

    // For 5 values sorted in 3 passes, 4 + 3 + 2 = 9 comparisons are made. Without the early end
    // there would be 5 x 4 / 2 = 10, 1 more; without the shorter passes 3 x 4 = 12, 3 more.
    const std::int64_t withoutEarlyEnd = comparisonsWithoutEarlyEnd(count);
    const std::int64_t withoutShorterPasses = comparisonsWithoutShorterPasses(count, made.passes);
    const std::string earlyEndName = say("without the early end:");
    const std::string shorterPassesName = say("without the shorter passes:");
    // The two lines' figures start in one column, a blank after the longer name.
    const std::size_t nameColumns =
        std::max(displayWidth(earlyEndName), displayWidth(shorterPassesName)) + 1;
    const std::string earlyEndLine =
        sayCount("%1$s comparison, count x (count - 1) / 2: %2$s more",
                 "%1$s comparisons, count x (count - 1) / 2: %2$s more",
                 withoutEarlyEnd,
                 {std::to_string(withoutEarlyEnd - made.comparisons)});
    const std::string shorterPassesLine =
        sayCount("%1$s comparison, passes x (count - 1): %2$s more",
                 "%1$s comparisons, passes x (count - 1): %2$s more",
                 withoutShorterPasses,
                 {std::to_string(withoutShorterPasses - made.comparisons)});
    out << '\n' << padded(earlyEndName, nameColumns, true) + earlyEndLine << '\n';
    out << padded(shorterPassesName, nameColumns, true) + shorterPassesLine << '\n';

    // The totals are for scripts to read: the same words in every language.
    out << "\npasses: " << made.passes << "\ncomparisons: " << made.comparisons
        << "\nexchanges: " << made.exchanges << '\n';
}
