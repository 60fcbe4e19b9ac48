#ifndef SORT_FORMS_H
#define SORT_FORMS_H

#include <array>
#include <cstddef>
#include <cstdint>

#include "array_routines.h"

// The four forms of the exchange sort, each a loop over the program's own bubblePass: the
// textbook form, count - 1 passes of count - 1 comparisons; the early end alone (passes of
// full length until one exchanges nothing); the shorter passes alone (count - 1 passes,
// each one pair shorter than the one before); and both, the program's bubbleSort.
enum class SortForm { textbook, earlyEnd, shorterPasses, both };

constexpr std::array<SortForm, 4> sortForms = {
    SortForm::textbook, SortForm::earlyEnd, SortForm::shorterPasses, SortForm::both};

constexpr bool endsEarly(SortForm form)
{
    return form == SortForm::earlyEnd || form == SortForm::both;
}

constexpr bool shortensPasses(SortForm form)
{
    return form == SortForm::shorterPasses || form == SortForm::both;
}

// formName is the form's name as the JSON and the page give it.
constexpr const char* formName(SortForm form)
{
    constexpr std::array<const char*, 4> names = {"textbook", "earlyEnd", "shorterPasses", "both"};
    return names.at(static_cast<std::size_t>(form));
}

// sortInForm sorts first[0, count) under less as form does, calling afterPass(bound,
// exchanged) after each pass, and returns the passes it made. Both refinements together
// are bubbleSort itself; the others loop over the same bubblePass.
// Cost: the textbook form makes (count - 1)^2 comparisons on any input.
template <typename T, typename Less, typename AfterPass>
std::int32_t sortInForm(SortForm form, T* first, std::int32_t count, Less less, AfterPass afterPass)
{
    if (form == SortForm::both) {
        return bubbleSort(first, count, less, afterPass);
    }
    const std::int32_t fullLength = count > 0 ? count - 1 : 0;
    std::int32_t bound = fullLength;
    std::int32_t passes = 0;
    bool exchanged = true;
    // After pass k, as for bubbleSort, the k largest values stand in their final places;
    // without the early end the sort makes count - 1 passes whatever they find, and with it
    // it ends after the first pass that exchanges nothing.
    while (endsEarly(form) ? exchanged : passes < fullLength) {
        exchanged = bubblePass(first, bound, less);
        afterPass(bound, exchanged);
        ++passes;
        bound -= shortensPasses(form) ? 1 : 0;
    }
    return passes;
}

#endif
