#ifndef JSON_TEXT_H
#define JSON_TEXT_H

#include <string>
#include <string_view>

// jsonText is text as a JSON string, quoted: '"', '\\', each control character and '<',
// '>' and '&' escaped as \uXXXX or \" and \\, the rest as it is, so that nothing in it can
// end the page's element that holds it.
std::string jsonText(std::string_view text);

#endif
