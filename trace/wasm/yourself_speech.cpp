#include <string>
#include <string_view>
#include <vector>

#include "wasm/speech.h"

// The sentences of sorting it yourself, by the names the page's script asks for them.

bool speakYourselfWords(std::string_view name, const std::vector<std::string_view>& arguments,
                        std::string& words)
{
    static_cast<void>(name);
    static_cast<void>(arguments);
    static_cast<void>(words);
    return false;
}
