#include "core/page_words.h"

#include "core/catalog.h"

std::string sortTitle(std::int64_t count)
{
    return sayCount("Bubble sort of %1$s value", "Bubble sort of %1$s values", count);
}
