// Reading and writing JSON text: the one file that includes the JSON library.
#include "engine/base/Error.h"
#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

namespace kestrel {
namespace {

using Library = nlohmann::json;

// Builds the tree from the parser's events, with a stack of the containers not yet closed. For
// {"a":[1]} the object is opened, the key adds a member holding null, the list is opened and takes
// 1; closing the list puts it in that member, and closing the object makes it the result.
class TreeBuilder final : public nlohmann::json_sax<Library> {
public:
    Json result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    // The library reports whole numbers without a minus sign here. Those above the signed range,
    // from 9223372036854775808 on, are kept as doubles and may lose their last digits.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(Library::binary_t&) override { return false; }

    bool start_object(std::size_t) override {
        Json::Object members;
        if (const Json* sibling = formerSibling(); sibling && sibling->isObject())
            members.reserve(sibling->object().size());
        return open(std::move(members));
    }
    bool start_array(std::size_t) override {
        Json::Array elements;
        if (const Json* sibling = formerSibling(); sibling && sibling->isArray())
            elements.reserve(sibling->array().size());
        return open(std::move(elements));
    }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& name) override {
        // The null holds the place until add() overwrites it with the value that follows. Repeated
        // keys are all kept.
        open_.back().object().emplace_back(std::move(name), Json());
        return true;
    }

    // The library's own message quotes the text, which may hold a key or a session.
    bool parse_error(std::size_t position, const std::string&, const Library::exception&) override {
        throw Error("Malformed JSON at byte {}", position);
    }

private:
    // Places a finished value: as the result when nothing is open, else at the end of the open
    // list or in the open object's newest member.
    bool add(Json value) {
        if (open_.empty())
            result = std::move(value);
        else if (open_.back().isArray())
            open_.back().array().push_back(std::move(value));
        else
            open_.back().object().back().second = std::move(value);
        return true;
    }

    // The rows of a table are alike, so the one before tells how large the next will be.
    const Json* formerSibling() {
        if (open_.empty() || !open_.back().isArray() || open_.back().array().empty())
            return nullptr;
        return &open_.back().array().back();
    }

    bool open(Json container) {
        // The 64th level is still accepted and the 65th throws. This also bounds the recursion in
        // write() for trees that were parsed.
        if (open_.size() >= Json::deepestNesting)
            throw Error("JSON is nested too deeply");
        open_.push_back(std::move(container));
        return true;
    }

    bool close() {
        // Taken off the stack first, so that add() sees the parent on top and not the container
        // itself.
        Json finished = std::move(open_.back());
        open_.pop_back();
        return add(std::move(finished));
    }

    std::vector<Json> open_;
};

std::string quoted(const std::string& text) {
    // The replacing handler matters: by default the library throws on bytes that are not UTF-8.
    // Other characters beyond ASCII are written as they are.
    return Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
}

void write(const Json& json, std::string& out) {
    if (json.isArray()) {
        out += '[';
        for (const Json& element : json.array()) {
            // Comparing addresses recognises the first element, which gets no comma before it.
            out += &element == json.array().data() ? "" : ",";
            write(element, out);
        }
        out += ']';
    } else if (json.isObject()) {
        out += '{';
        for (const Json::Member& member : json.object()) {
            out += &member == json.object().data() ? "" : ",";
            out += quoted(member.first) + ':';
            write(member.second, out);
        }
        out += '}';
    } else if (json.isString()) {
        out += quoted(json.string());
    } else if (json.isWhole()) {
        out += std::to_string(json.whole());
    } else if (json.isNumber() && std::isfinite(json.number())) {
        // Writes the shortest digits that read back as the same double.
        out += fmt::format("{}", json.number());
    } else {
        // Infinities and not-a-number also end up here and become null, as JSON cannot express
        // them.
        out += !json.isBool() ? "null" : json.boolean() ? "true" : "false";
    }
}

} // namespace

Json Json::parse(std::string_view text) {
    TreeBuilder builder;
    const bool strict = true;
    const bool ignoreComments = true;
    // Strict means that text after the first value is an error. Syntax errors leave as exceptions
    // from parse_error(), so the returned flag is not needed.
    Library::sax_parse(text, &builder, Library::input_format_t::json, strict, ignoreComments);
    return std::move(builder.result);
}

std::string Json::dump() const {
    std::string text;
    write(*this, text);
    return text;
}

} // namespace kestrel
