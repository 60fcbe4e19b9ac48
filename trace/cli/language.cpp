#include "cli/language.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/catalog.h"

namespace {

// setVariable is the environment's variable of that name, or nullptr where it is unset or empty.
const char* setVariable(const char* name)
{
    const char* const value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// asksForC tells whether the variable that chooses the messages' locale names C, or POSIX.
bool asksForC()
{
    for (const char* const name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* const value = setVariable(name)) {
            return std::strcmp(value, "C") == 0 || std::strcmp(value, "POSIX") == 0;
        }
    }
    return false;
}

// catalogFolder is the folder of the catalogs of this executable.
std::string catalogFolder(const char* installedFolder, const char* fallbackFolder)
{
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) {          // GCOVR_EXCL_BR_LINE: /proc is there on every Linux
        return fallbackFolder;  // GCOVR_EXCL_LINE
    }
    std::string folder(path.data(), static_cast<std::size_t>(length));
    folder.resize(folder.rfind('/') + 1);
    std::string built = folder + "locale";
    struct stat status {};
    // Installed, a file may have the name: Debian's /usr/bin/locale.
    if (stat(built.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return built;
    }
    return folder + installedFolder;
}

// keepEnglishFirst cuts the list of LANGUAGE after its first English ("en", "en_GB"), which
// has no catalog, the sentences being English: gettext would pass over it to the next
// language of the list, and LANGUAGE=en:pl would speak Polish.
void keepEnglishFirst()
{
    const char* const chosen = setVariable("LANGUAGE");
    if (chosen == nullptr) {
        return;
    }
    const std::string list = std::string(":") + chosen + ":";
    std::size_t first = std::string::npos;
    for (const char* const english : {":en:", ":en_", ":en@", ":en."}) {
        first = std::min(first, list.find(english));
    }
    if (first != std::string::npos) {
        const std::size_t end = list.find(':', first + 1);
        setenv("LANGUAGE", list.substr(1, end - 1).c_str(), 1);
    }
}

}  // namespace

void chooseLanguage(const char* installedFolder, const char* fallbackFolder)
{
    std::setlocale(LC_ALL, "");
    keepEnglishFirst();
    if (std::strcmp(std::setlocale(LC_MESSAGES, nullptr), "C") == 0 &&
        setVariable("LANGUAGE") != nullptr && !asksForC()) {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    bindtextdomain(catalogDomain, catalogFolder(installedFolder, fallbackFolder).c_str());
}
