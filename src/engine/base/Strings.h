#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

// Keeps empty pieces; an empty text has none.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);

// Bytes that are not UTF-8 each become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
std::size_t countCharacters(std::string_view text);
bool containsChinese(std::string_view text);

} // namespace kestrel
