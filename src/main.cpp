#include <cstdint>
#include <iostream>

#include "array_routines.h"

// Prints six fixed values, sorts them in place and prints them again. The arguments are
// ignored: every run prints the same four lines and exits with 0.
int main(int /*argc*/, char* /*argv*/[])
{
    const std::int32_t count = 6;
    std::int32_t values[count] = {7, 2, 3, 8, 9, 1};

    std::cout << "The unsorted values are:\n";
    printValues(values, count);
    sortValues(values, count);
    std::cout << "The sorted values are:\n";
    printValues(values, count);
    return 0;
}
