/*
 * Parses SVG text with <?...?> instructions into a tree of nodes once, and expands that tree with
 * different variables as often as needed. Parsing is recursive: parseNodes reads a run of nodes,
 * parseBlock reads the bodies of "if" and "for" through it, and both advance the same view of the
 * source. Expansion walks the tree in order, deals with variables, conditions and loops itself,
 * and leaves other instructions to the handler.
 */
#include "tools/packer/art/SvgTemplate.h"

#include "engine/base/Error.h"

namespace kestrel::packer {
namespace {

// Runs before parsing, so instructions inside a comment have no effect.
std::string withoutComments(std::string_view source) {
    std::string text(source);
    for (std::size_t open = text.find("<!--"); open != std::string::npos; open = text.find("<!--", open)) {
        const std::size_t close = text.find("-->", open);
        if (close == std::string::npos)
            throw Error("a comment is not closed");
        text.erase(open, close + 3 - open);
    }
    return text;
}

// Expects the source to start with "<?" and moves it past "?>". Both failures are checked before
// the source is moved.
Words takeInstruction(std::string_view& source) {
    const std::size_t close = source.find("?>");
    Words words = splitWords(source.substr(2, close - 2));
    if (close == std::string_view::npos || words.empty())
        throw Error("an instruction is empty or not closed");
    source.remove_prefix(close + 2);
    return words;
}

} // namespace

SvgTemplate::SvgTemplate(std::string_view source) {
    const std::string text = withoutComments(source);
    std::string_view rest = text;
    // An "else" or "end" that comes back to the outermost level has no block to close.
    if (const std::string stray = parseNodes(rest, nodes_); !stray.empty())
        throw Error("<?{}?> belongs to nothing", stray);
}

bool SvgTemplate::hasParameter(std::string_view name) const {
    return std::ranges::find(parameters_, name) != parameters_.end();
}

std::string SvgTemplate::expand(Variables variables, const InstructionHandler& handle) const {
    std::string out;
    expandNodes(nodes_, variables, handle, out);
    return out;
}

std::string SvgTemplate::parseNodes(std::string_view& source, std::vector<Node>& nodes) {
    // Returns the keyword that ended the run, or an empty string at the end of the source. The
    // text is stored even when empty; a node without words is what marks it as text.
    while (true) {
        const std::string_view text = source.substr(0, source.find("<?"));
        nodes.push_back({std::string(text)});
        source.remove_prefix(text.size());
        if (source.empty())
            return "";

        Node node{.words = takeInstruction(source)};
        const std::string keyword = node.words.front();
        if (keyword == "else" || keyword == "end")
            return keyword;
        if (keyword == "for" || keyword == "if")
            parseBlock(source, node);
        // Declarations inside blocks are collected too, whether or not the block is ever expanded.
        // The word "scale=2" declares "scale".
        if (keyword == "param")
            for (const std::string& word : WordSpan(node.words).subspan(1))
                parameters_.push_back(word.substr(0, word.find('=')));
        // The XML declaration is dropped, as the result ends up inside another document.
        if (keyword != "xml")
            nodes.push_back(std::move(node));
    }
}

void SvgTemplate::parseBlock(std::string_view& source, Node& block) {
    std::string ending = parseNodes(source, block.body);
    // Only an "if" may have an "else". In a "for" it remains as the ending and leads to the error
    // below.
    if (ending == "else" && block.words.front() == "if")
        ending = parseNodes(source, block.otherwise);
    if (ending != "end")
        throw Error("<?{}?> has no <?end?>", fmt::join(block.words, " "));
}

void SvgTemplate::expandNodes(const std::vector<Node>& nodes, Variables& variables,
                              const InstructionHandler& handle, std::string& out) {
    for (const Node& node : nodes) {
        if (node.words.empty()) {
            out += substitute(node.text, variables);
            continue;
        }
        const std::string& keyword = node.words.front();
        const WordSpan rest = WordSpan(node.words).subspan(1);
        if (keyword == "param") {
            assignDefaults(rest, variables);
        } else if (keyword == "let") {
            assign(rest, variables);
        } else if (keyword == "if") {
            // The branch works on the same variables, so what it assigns stays in force after the
            // block.
            expandNodes(holds(rest, variables) ? node.body : node.otherwise, variables, handle, out);
        } else if (keyword == "for") {
            // The loop works on a copy, so neither its variable nor what its body assigns is seen
            // afterwards. The copy is shared by all turns, so an assignment in one turn carries
            // over to the next.
            Variables inLoop = variables;
            for (const std::string& value : loopValues(rest, variables)) {
                inLoop[rest.front()] = value;
                expandNodes(node.body, inLoop, handle, out);
            }
        } else {
            // The handler sees the variables as they stand at this point. Its result is added as
            // it is, without another substitution.
            out += handle(node.words, variables);
        }
    }
}

} // namespace kestrel::packer
