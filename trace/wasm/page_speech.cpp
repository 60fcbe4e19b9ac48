#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/page_words.h"
#include "wasm/speech.h"

// The page's sentences, by the names its script asks for them (speech.js's speak): each
// reads its arguments and says the core's sentence.

bool speakPageWords(std::string_view name, const std::vector<std::string_view>& arguments,
                    std::string& words)
{
    // title COUNT: the page's title, the sort of COUNT values.
    if (name == "title") {
        std::int64_t count = 0;
        if (arguments.size() != 1 || !readWhole(arguments[0], count) || count < 0) {
            refuseArguments("title takes one argument, the count of values");
            return true;
        }
        words = sortTitle(count);
        return true;
    }
    return false;
}
