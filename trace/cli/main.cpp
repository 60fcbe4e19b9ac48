#include <ios>
#include <string_view>
#include <vector>

#include "cli/descriptors.h"
#include "cli/language.h"
#include "cli/run.h"

// bubble_trace: the command line of trace/cli/run.h on the process's own streams, in the
// language that the environment chooses.
int main(int argc, char* argv[])
{
    const ClosedDescriptors closed = holdClosedStandardDescriptors();
    std::ios::sync_with_stdio(false);
    chooseLanguage(BUBBLE_TRACE_LOCALE_DIR, BUBBLE_TRACE_FULL_LOCALE_DIR);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return runCommandLine(arguments, standardConsole(closed));
}
