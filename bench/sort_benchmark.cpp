#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "array_routines.h"
#include "core/observed_sort.h"
#include "core/trace_sort.h"
#include "reference_passes.h"
#include "text/text_report.h"

namespace {

enum class Shape { ascending, descending, random, fewKeys, smallestLast };

const char* nameOf(Shape shape)
{
    switch (shape) {
    case Shape::ascending:
        return "ascending";
    case Shape::descending:
        return "descending";
    case Shape::random:
        return "random";
    case Shape::fewKeys:
        return "few keys";
    case Shape::smallestLast:
        return "smallest last";
    }
    return "?";
}

std::vector<std::int32_t> makeInput(Shape shape, std::int32_t count)
{
    std::vector<std::int32_t> values(static_cast<std::size_t>(count));
    std::mt19937 random(12345);
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t value = i;
        switch (shape) {
        case Shape::ascending:
            break;
        case Shape::descending:
            value = count - i;
            break;
        case Shape::random:
            value = static_cast<std::int32_t>(random());
            break;
        case Shape::fewKeys:
            value = static_cast<std::int32_t>(random() % 4);
            break;
        case Shape::smallestLast:
            value = i + 1 < count ? i + 1 : 0;
            break;
        }
        values[static_cast<std::size_t>(i)] = value;
    }
    return values;
}

// The comparisons that sortValues makes on values, counted through the same passes
// with a counting comparison, outside any timing.
std::int64_t comparisonsToSort(std::vector<std::int32_t> values)
{
    return countedSort(
               values.data(), static_cast<std::int32_t>(values.size()), std::less<std::int32_t>())
        .comparisons;
}

using Sort = void (*)(std::int32_t*, std::int32_t);

// What bubble_trace --summary does once it has read the values: predict, sort while
// counting, and write the report.
void traceSummary(std::int32_t* first, std::int32_t count)
{
    std::vector<std::int32_t> values(first, first + count);
    std::ostringstream out;
    TextReport report(out, Detail::summary, false);
    traceSort(values, false, &report);
    std::copy(values.begin(), values.end(), first);
}

void stdSort(std::int32_t* first, std::int32_t count)
{
    std::sort(first, first + count);
}

void stdStableSort(std::int32_t* first, std::int32_t count)
{
    std::stable_sort(first, first + count);
}

// Times sort on one input of state.range(0) values. An unsorted input is restored before
// each sort, inside the timing: the copy costs about a tenth of a nanosecond a value, a
// few per cent of the quicker sorts. A sorted input comes out as it went in, so it is
// sorted again as it stands. Bubble sorts also report the time per comparison.
void timeSort(benchmark::State& state, Sort sort, Shape shape, bool countComparisons)
{
    const auto count = static_cast<std::int32_t>(state.range(0));
    const std::vector<std::int32_t> input = makeInput(shape, count);
    const bool restore = !std::is_sorted(input.begin(), input.end());
    std::vector<std::int32_t> values = input;
    for (auto _ : state) {
        if (restore) {
            std::copy(input.begin(), input.end(), values.begin());
        }
        sort(values.data(), count);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(count);
    if (countComparisons) {
        const auto comparisons = static_cast<double>(comparisonsToSort(input));
        state.counters["cmp"] = comparisons;
        state.counters["s/cmp"] = benchmark::Counter(comparisons,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    }
}

// The growth for Google Benchmark to fit to the times: a bubble sort's is linear on
// ascending input and quadratic on the others; std::sort's and std::stable_sort's is
// n log n.
benchmark::BigO expectedGrowth(bool isBubbleSort, Shape shape)
{
    if (!isBubbleSort) {
        return benchmark::oNLogN;
    }
    return shape == Shape::ascending ? benchmark::oN : benchmark::oNSquared;
}

// Registers sort on every shape of input, from 16 to 16384 values.
void registerGrowth(const std::string& name, Sort sort, bool isBubbleSort)
{
    for (const Shape shape : {Shape::ascending,
                              Shape::descending,
                              Shape::random,
                              Shape::fewKeys,
                              Shape::smallestLast}) {
        benchmark::RegisterBenchmark(
            (name + "/" + nameOf(shape)).c_str(), timeSort, sort, shape, isBubbleSort)
            ->RangeMultiplier(4)
            ->Range(16, 16384)
            ->Complexity(expectedGrowth(isBubbleSort, shape));
    }
}

void registerPassForms()
{
    struct Form {
        const char* name;
        Sort sort;
    };
    const Form forms[] = {
        {"textbook", sortWithPass<textbookPass>},
        {"landing", sortWithPass<landingPass>},
        {"branch-free", sortWithPass<branchFreePass>},
        {"sortValues", sortValues},
    };
    for (const Form& form : forms) {
        for (const Shape shape : {Shape::random, Shape::descending}) {
            benchmark::RegisterBenchmark(
                (std::string("pass form/") + form.name + "/" + nameOf(shape)).c_str(),
                timeSort,
                form.sort,
                shape,
                true)
                ->Arg(4096);
        }
    }
}

// bubble_trace --summary beside the plain sort on the same random values.
void registerSummaryCost()
{
    const std::pair<const char*, Sort> sorts[] = {
        {"sortValues", sortValues},
        {"bubble_trace --summary", traceSummary},
    };
    for (const auto& [name, sort] : sorts) {
        benchmark::RegisterBenchmark((std::string("summary cost/") + name + "/random").c_str(),
                                     timeSort,
                                     sort,
                                     Shape::random,
                                     true)
            ->Arg(20000)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    registerGrowth("sortValues", sortValues, true);
    registerGrowth("std::sort", stdSort, false);
    registerGrowth("std::stable_sort", stdStableSort, false);
    registerPassForms();
    registerSummaryCost();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
