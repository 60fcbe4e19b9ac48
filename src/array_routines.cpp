/*
 * Instantiates the header's sort template for 32-bit integers in ascending order, dropping its
 * pass count, and prints arrays to standard output.
 */
#include "array_routines.h"

#include <functional>
#include <iostream>

void sortValues(std::int32_t* values, std::int32_t count)
{
    bubbleSort(values, count, std::less<std::int32_t>());
}

void printValues(const std::int32_t* values, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i) {
        std::cout << values[i] << ' ';
    }
    std::cout << std::endl;
}
