#include <optional>
#include <string_view>
#include <utility>

#include "core/carried_catalog.h"
#include "core/catalog_lookup.h"

// The sentences looked up in the catalogs that the build carried into the program (the
// page's module, whose C library has no gettext), in the language last chosen by
// useCarriedLanguage, English until then.

namespace {

// The catalog of the language chosen, or none for English.
std::optional<CarriedCatalog>& chosen()
{
    static std::optional<CarriedCatalog> catalog;
    return catalog;
}

}  // namespace

bool useCarriedLanguage(std::string_view code)
{
    if (code == "en") {
        chosen().reset();
        return true;
    }
    for (const CarriedLanguage& language : carriedLanguages()) {
        if (language.code != code) {
            continue;
        }
        auto catalog = readCarriedCatalog(language.mo);
        if (!catalog) {
            return false;
        }
        chosen() = std::move(catalog);
        return true;
    }
    return false;
}

const char* catalogTranslation(const char* key)
{
    const char* const found = chosen() ? carriedTranslation(*chosen(), key) : nullptr;
    return found != nullptr ? found : key;
}

const char* catalogPlural(const char* one, const char* many, std::int64_t count)
{
    // A count is never negative.
    const char* const found =
        chosen() ? carriedPlural(*chosen(), one, static_cast<std::uint64_t>(count)) : nullptr;
    if (found != nullptr) {
        return found;
    }
    return count == 1 ? one : many;
}
