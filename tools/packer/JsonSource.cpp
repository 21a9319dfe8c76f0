/*
 * Parses a JSON file and turns the byte position in a parser error into a line number, which is
 * easier to find in an editor.
 */
#include "tools/packer/JsonSource.h"

#include "engine/base/Error.h"

#include <algorithm>

namespace kestrel::packer {

Json readJsonSource(const Path& file) {
    const std::string text = readFile(file);
    try {
        return Json::parse(text);
    } catch (const Error& failure) {
        // The parser's message ends in the position of the offending byte.
        const std::string message = failure.what();
        const std::size_t digits = message.find_first_of("0123456789");
        if (digits == std::string::npos)
            throw;
        const std::string_view before = std::string_view(text).substr(0, std::stoul(message.substr(digits)));
        throw Error("malformed JSON in line {}", std::ranges::count(before, '\n') + 1);
    }
}

} // namespace kestrel::packer
