#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kestrel::packer {

// Every value is a text; arithmetic reads it as a number.
using Variables = std::map<std::string, std::string, std::less<>>;

std::string evaluate(std::string_view expression, const Variables& variables);

// Replaces each {expression} by its value. {n:3} pads with zeros to three digits; {{ is a brace.
std::string substitute(std::string_view text, const Variables& variables);

// Throws unless the whole text is a number.
double toNumber(std::string_view text);
std::string toText(double number);
// Everything is true but the empty text and "0".
bool isTrue(std::string_view value);

} // namespace kestrel::packer
