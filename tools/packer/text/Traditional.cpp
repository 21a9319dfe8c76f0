/*
 * Converts text with OpenCC around a list of fixed phrases. The constructor loads the converter
 * and the list, and sorts the list longest first; a call cuts the text at the listed phrases and
 * converts only what lies between.
 */
#include "tools/packer/text/Traditional.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"

#include <opencc.h>

#include <algorithm>

namespace kestrel::packer {

Traditional::Traditional(const Project& project, Inputs& inputs)
    : converter_(std::make_shared<opencc::SimpleConverter>("s2twp.json")) {
    try {
        const Json listed = Json::parse(inputs.read(project.content() / "lang" / overridesName));
        for (const auto& [phrase, replacement] : listed.object())
            if (!phrase.empty())
                overrides_.emplace_back(phrase, replacement.string());
    } catch (const Error& failure) {
        throw Error("{}: {}", overridesName, failure.what());
    }
    std::ranges::stable_sort(overrides_, std::greater(),
                             [](const auto& entry) { return entry.first.size(); });
}

// Splits at the longest phrase found and treats both sides alike, so a replacement is never
// converted again. With AB listed as x and A as y, cABA becomes the converted c, then x, then y.
// An empty phrase would recurse forever, which is why the constructor leaves it out.
std::string Traditional::operator()(std::string_view simplified) const {
    for (const auto& [phrase, replacement] : overrides_)
        if (const std::size_t start = simplified.find(phrase); start != std::string_view::npos)
            return (*this)(simplified.substr(0, start)) + replacement +
                   (*this)(simplified.substr(start + phrase.size()));
    return convert(simplified);
}

std::string Traditional::convert(std::string_view simplified) const {
    // The constructor stored this very type; the void pointer keeps OpenCC out of the header.
    return static_cast<const opencc::SimpleConverter*>(converter_.get())->Convert(std::string(simplified));
}

} // namespace kestrel::packer
