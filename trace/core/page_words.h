#ifndef PAGE_WORDS_H
#define PAGE_WORDS_H

#include <cstdint>
#include <string>

// The sentences that the page says of a record, each made here once, in the language the
// catalog speaks (catalog.h), for the page (through its module), the picture and the
// report alike.

// sortTitle is the title of the sort of count values: "Bubble sort of 6 values".
std::string sortTitle(std::int64_t count);

#endif
