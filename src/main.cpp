#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>

#include "array_routines.h"

// Prints six fixed values, sorts them in place and prints them again. The arguments are
// ignored: every run prints the same four lines and exits with 0, or, when standard output
// did not take them all, says so in one line on standard error and exits with 1.
int main(int /*argc*/, char* /*argv*/[])
{
    const std::int32_t count = 6;
    std::int32_t values[count] = {7, 2, 3, 8, 9, 1};

    std::cout << "The unsorted values are:\n";
    printValues(values, count);
    sortValues(values, count);
    std::cout << "The sorted values are:\n";
    printValues(values, count);

    // Each line of values ends with a flush, so nothing is left in the buffer, and once a
    // write fails the stream writes nothing more: errno still tells why it failed.
    if (!std::cout) {
        const int error = errno;
        // GCOVR_EXCL_BR_START: a failed write always sets errno; 0 has a text only to be safe
        std::cerr << "sorting_demo: cannot write standard output: "
                  << (error != 0 ? std::strerror(error) : "Input/output error") << '\n';
        // GCOVR_EXCL_BR_STOP
        return 1;
    }
    return 0;
}
