/*
 * Builds a quoted JSON string byte by byte, leaving bytes from 0x80 up unchanged.
 */
#include "core/json_text.h"

std::string jsonText(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            json += "\\n";
        } else if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20U || c == '<' || c == '>' || c == '&') {
            json += "\\u00";
            json += "0123456789abcdef"[byte >> 4U];
            json += "0123456789abcdef"[byte & 0xFU];
        } else {
            json += c;
        }
    }
    return json + "\"";
}
