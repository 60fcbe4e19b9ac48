#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/read_values.h"
#include "core/yourself_page_words.h"
#include "wasm/speech.h"

// The sentences of sorting it yourself, by the names the page's script asks for them
// (yourself_words.js): each reads its arguments and says the core's sentence. What the page
// says of the moves themselves comes with their judgement (pageMovesJson's "words").

namespace {

// The values and the cursor of a sentence that speaks of the pair under it: the values as a
// list, then the cursor's left position, on a pair within them (any, for fewer than two).
bool readCursor(const std::vector<std::string_view>& arguments, std::vector<std::int32_t>& values,
                std::int64_t& cursor)
{
    if (arguments.size() != 2 || readValues(arguments[0], values) ||
        !readWhole(arguments[1], cursor)) {
        return false;
    }
    return values.size() < 2 ||
           (cursor >= 0 && cursor + 1 < static_cast<std::int64_t>(values.size()));
}

}  // namespace

bool speakYourselfWords(std::string_view name, const std::vector<std::string_view>& arguments,
                        std::string& words)
{
    // yourselfCursor VALUES CURSOR and yourselfOn VALUES CURSOR: where the cursor stands,
    // alone or after the mode's keys.
    if (name == "yourselfCursor" || name == "yourselfOn") {
        std::vector<std::int32_t> values;
        std::int64_t cursor = 0;
        if (!readCursor(arguments, values, cursor)) {
            refuseArguments(std::string(name) +
                            " takes the values and the cursor, on a pair within them");
            return true;
        }
        words =
            name == "yourselfOn" ? yourselfOnWords(values, cursor) : cursorWords(values, cursor);
        return true;
    }
    // The mode's sentences of no argument.
    using Sentence = std::string (*)();
    const std::pair<std::string_view, Sentence> sentences[] = {
        {"yourselfOff", yourselfOffWords},
        {"yourselfOver", sortOverWords},
        {"yourselfFixed", fixedWords},
        {"movesRefused", movesRefusedWords},
    };
    for (const auto& [named, sentence] : sentences) {
        if (name == named) {
            if (!arguments.empty()) {
                refuseArguments(std::string(name) + " takes no argument");
            }
            words = sentence();
            return true;
        }
    }
    return false;
}
