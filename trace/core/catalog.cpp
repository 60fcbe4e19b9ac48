#include "core/catalog.h"

#include <cstring>
#include <vector>

#include "core/catalog_lookup.h"

namespace {

std::string fillInAll(std::string_view text, const std::vector<std::string_view>& parameters)
{
    std::string filled;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        // A place is %, a digit from 1 to 9, $ and s; %% is a percent sign.
        const bool isPlace = rest.size() >= 4 && rest[0] == '%' && rest[1] >= '1' &&
                             rest[1] <= '9' && rest[2] == '$' && rest[3] == 's';
        const std::size_t which = isPlace ? static_cast<std::size_t>(rest[1] - '1') : 0;
        if (isPlace && which < parameters.size()) {
            filled += parameters[which];
            i += 4;
        } else if (rest.substr(0, 2) == "%%") {
            filled += '%';
            i += 2;
        } else {
            filled += text[i];
            ++i;
        }
    }
    return filled;
}

}  // namespace

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> parameters)
{
    return fillInAll(text, parameters);
}

std::string say(const char* sentence, std::initializer_list<std::string_view> parameters)
{
    return fillInAll(catalogTranslation(sentence), parameters);
}

std::string sayIn(const char* context, const char* sentence,
                  std::initializer_list<std::string_view> parameters)
{
    // The catalog keys an entry with a context as the context, byte 4, and the sentence;
    // gettext gives the key back where the catalog has no such entry.
    const std::string key = std::string(context) + '\004' + sentence;
    const char* const found = catalogTranslation(key.c_str());
    return fillInAll(std::strcmp(found, key.c_str()) == 0 ? sentence : found, parameters);
}

std::string sayCount(const char* one, const char* many, std::int64_t count,
                     std::initializer_list<std::string_view> parameters)
{
    const std::string counted = std::to_string(count);
    std::vector<std::string_view> all = {counted};
    all.insert(all.end(), parameters.begin(), parameters.end());
    return fillInAll(catalogPlural(one, many, count), all);
}

std::size_t displayWidth(std::string_view text)
{
    std::size_t width = 0;
    for (const char c : text) {
        // Each byte but the continuation bytes of UTF-8, 10xxxxxx, starts a character.
        if ((static_cast<unsigned char>(c) & 0xc0U) != 0x80U) {
            ++width;
        }
    }
    return width;
}

std::string padded(const std::string& text, std::size_t width, bool left)
{
    const std::size_t shown = displayWidth(text);
    const std::string blanks(width > shown ? width - shown : 0, ' ');
    return left ? text + blanks : blanks + text;
}
