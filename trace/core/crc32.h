#ifndef CRC32_H
#define CRC32_H

#include <cstdint>
#include <string_view>

// crc32 is the CRC-32 of bytes that zip archives check their files by, and a results code
// its body (ISO-HDLC's, zlib's: the polynomial 0xEDB88320, reflected, starting from and
// ending with all ones). Cost: eight steps a byte, bit by bit, with no table to carry.
std::uint32_t crc32(std::string_view bytes);

#endif
