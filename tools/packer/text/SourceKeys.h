#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrel::packer {

struct SourceKey {
    std::string text;
    int line = 0;
};

// The translation keys in C++ source: string literals with a Chinese character, and the first argument of
// _TEXT when it has full-width punctuation. Lines that end in "// untranslated" are passed over.
std::vector<SourceKey> findSourceKeys(std::string_view source);

} // namespace kestrel::packer
