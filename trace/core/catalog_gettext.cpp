#include <libintl.h>

#include "core/catalog.h"
#include "core/catalog_lookup.h"

// The sentences looked up by gettext, in the catalog of the domain and the language that
// the process's locale chose.

const char* catalogTranslation(const char* key)
{
    return dgettext(catalogDomain, key);
}

const char* catalogPlural(const char* one, const char* many, std::int64_t count)
{
    // The plural rules read a count as unsigned long; a count is never negative.
    return dngettext(catalogDomain, one, many, static_cast<unsigned long>(count));
}
