#ifndef EVERY_ARRAY_H
#define EVERY_ARRAY_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// forEachArray calls check with every array of 0 to longest values drawn from alphabet,
// each length in turn, until check returns false, and returns how many it was called
// with: the sum of alphabet.size()^n for n from 0 to longest when every call passes.
template <typename Check>
std::int64_t forEachArray(const std::vector<std::int32_t>& alphabet, std::size_t longest,
                          Check check)
{
    std::int64_t cases = 0;
    for (std::size_t length = 0; length <= longest; ++length) {
        std::vector<std::size_t> letters(length, 0);
        for (bool more = true; more;) {
            std::vector<std::int32_t> values(length);
            std::transform(letters.begin(), letters.end(), values.begin(), [&](std::size_t letter) {
                return alphabet[letter];
            });
            ++cases;
            if (!check(values)) {
                return cases;
            }
            // Count up in base alphabet.size(), the first letter the fastest.
            more = false;
            for (std::size_t& letter : letters) {
                if (++letter < alphabet.size()) {
                    more = true;
                    break;
                }
                letter = 0;
            }
        }
    }
    return cases;
}

#endif
