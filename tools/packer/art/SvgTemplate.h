#pragma once

#include "tools/packer/recipe/Words.h"

#include <functional>

namespace kestrel::packer {

// An SVG file with {expressions} and the instructions <?param?>, <?let?>, <?for?>, <?if?>, <?else?> and
// <?end?>. Any other instruction is left to the caller.
class SvgTemplate {
public:
    // Returns the elements that stand for the instruction.
    using InstructionHandler = std::function<std::string(WordSpan, const Variables&)>;

    explicit SvgTemplate(std::string_view source);

    bool hasParameter(std::string_view name) const;
    std::string expand(Variables variables, const InstructionHandler& handle) const;

private:
    // A run of text when it has no words.
    struct Node {
        std::string text;
        Words words;
        std::vector<Node> body;
        std::vector<Node> otherwise;
    };

    // Reads up to the end of the source, or an <?else?> or <?end?>, which it returns.
    std::string parseNodes(std::string_view& source, std::vector<Node>& nodes);
    void parseBlock(std::string_view& source, Node& block);
    static void expandNodes(const std::vector<Node>& nodes, Variables& variables,
                            const InstructionHandler& handle, std::string& out);

    std::vector<Node> nodes_;
    Words parameters_;
};

} // namespace kestrel::packer
