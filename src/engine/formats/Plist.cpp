/*
 * Turns XML property lists into JSON trees and back. Reader eats the text from the front:
 * nextTag() yields a tag without its angle brackets, value() chooses by that tag, and dict() and
 * array() call value() again for what they hold. Its views point into the caller's text, which
 * must stay alive during parsing, while strings and keys are copied when their entities are
 * resolved. write() walks a tree in the same recursive way.
 */
#include "engine/formats/Plist.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>

namespace kestrel {
namespace {

constexpr std::pair<char, std::string_view> entities[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"}};

std::string escaped(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        const auto* entity = std::ranges::find(entities, letter, &std::pair<char, std::string_view>::first);
        result += entity == std::end(entities) ? std::string_view(&letter, 1) : entity->second;
    }
    return result;
}

std::string unescaped(std::string_view text) {
    std::string result;
    // Each entity is resolved once and its result is not looked at again, so "&amp;lt;" becomes
    // "&lt;" and not "<". Only the five entities above are known; numeric ones such as "&#10;"
    // throw.
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&')) {
        result += text.substr(0, at);
        text.remove_prefix(at);
        const auto* entity =
            std::ranges::find_if(entities, [&](const auto& known) { return text.starts_with(known.second); });
        if (entity == std::end(entities))
            throw Error("unknown entity in a property list");
        result += entity->first;
        text.remove_prefix(entity->second.size());
    }
    return result += text;
}

template <class Number>
Number parseNumber(std::string_view text) {
    text = trim(text);
    Number number{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole trimmed text must be used up, so "12px" is refused. from_chars also accepts "inf"
    // and "nan" for a double, which is why the result must be finite.
    if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        throw Error("\"{:.20}\" is no number", text);
    return number;
}

class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    Json document() {
        // Only the beginning is compared, because this tag usually carries a version attribute.
        if (!nextTag().starts_with("plist"))
            throw Error("not a property list");
        // Exactly one value may stand between the plist tags; the text after the closing tag is
        // not read.
        Json root = value(nextTag(), 0);
        expect("/plist");
        return root;
    }

private:
    // Returns what lies before the mark and moves past the mark itself. Every step of the reader
    // goes through here, so a text that breaks off always ends in this error.
    std::string_view takeUntil(std::string_view mark) {
        const std::size_t at = rest_.find(mark);
        if (at == std::string_view::npos)
            throw Error("the property list ends too early");
        const std::string_view taken = rest_.substr(0, at);
        rest_.remove_prefix(at + mark.size());
        return taken;
    }

    // Skips comments and declarations.
    std::string_view nextTag() {
        while (true) {
            // Between tags only white space may stand; the text of keys, strings and numbers is
            // taken by content() before this is called again.
            if (!trim(takeUntil("<")).empty())
                throw Error("stray text in a property list");
            // Must be decided before the next line moves rest_ on. A comment runs to "-->", so a
            // ">" inside it does not end it; other declarations end at their first ">".
            const bool remark = rest_.starts_with('!') || rest_.starts_with('?');
            const std::string_view tag = takeUntil(rest_.starts_with("!--") ? "-->" : ">");
            if (!remark)
                return tag;
        }
    }

    void expect(std::string_view tag) {
        if (nextTag() != tag)
            throw Error("expected <{}> in a property list", tag);
    }

    // Called once the opening tag has been read. In "a</key>" it returns "a" and moves past the
    // closing tag. An element nested in the text is refused, as its own closing tag comes first
    // and does not match.
    std::string_view content(std::string_view closing) {
        const std::string_view text = takeUntil("</");
        if (takeUntil(">") != closing)
            throw Error("expected </{}> in a property list", closing);
        return text;
    }

    Json dict(int depth) {
        Json::Object members;
        for (std::string_view tag = nextTag(); tag != "/dict"; tag = nextTag()) {
            if (tag != "key")
                throw Error("expected <key> in a property list");
            // The key has to be read before the value's tag, since both come from the same moving
            // rest_.
            std::string key = unescaped(content(tag));
            members.emplace_back(std::move(key), value(nextTag(), depth + 1));
        }
        return members;
    }

    Json array(int depth) {
        Json::Array elements;
        for (std::string_view tag = nextTag(); tag != "/array"; tag = nextTag())
            elements.push_back(value(tag, depth + 1));
        return elements;
    }

    Json value(std::string_view tag, int depth) {
        // The root has depth 0 and each dict or array adds one. The limit bounds the recursion, so
        // deep nesting ends in an error instead of exhausting the stack.
        if (depth > Json::deepestNesting)
            throw Error("the property list is nested too deeply");
        if (tag == "dict")
            return dict(depth);
        if (tag == "array")
            return array(depth);
        if (tag == "string")
            return unescaped(content(tag));
        if (tag == "integer")
            return parseNumber<std::int64_t>(content(tag));
        if (tag == "real")
            return parseNumber<double>(content(tag));
        // An element that closes itself keeps its slash in the tag, so "true/" and "dict/" have no
        // content or closing tag to read.
        if (tag == "true/" || tag == "false/")
            return tag == "true/";
        if (tag == "dict/")
            return Json::Object();
        if (tag == "array/")
            return Json::Array();
        if (tag == "string/")
            return "";
        throw Error("unexpected <{:.20}> in a property list", tag);
    }

    std::string_view rest_;
};

void write(std::string& text, const Json& value) {
    if (value.isObject()) {
        text += "<dict>\n";
        for (const auto& [key, member] : value.object()) {
            text += fmt::format("<key>{}</key>", escaped(key));
            write(text, member);
        }
        text += "</dict>\n";
    } else if (value.isArray()) {
        text += "<array>\n";
        for (const Json& element : value.array())
            write(text, element);
        text += "</array>\n";
    } else if (value.isBool()) {
        // fmt writes a bool as "true" or "false", which is just the tag's name.
        text += fmt::format("<{}/>\n", value.boolean());
    } else if (value.isWhole()) {
        // Comes before the test for other numbers, so that a whole number is written as an integer
        // and read back as one.
        text += fmt::format("<integer>{}</integer>\n", value.whole());
    } else if (value.isNumber()) {
        // fmt picks the shortest digits that read back as the same double.
        text += fmt::format("<real>{}</real>\n", value.number());
    } else {
        text += fmt::format("<string>{}</string>\n", escaped(value.string()));
    }
}

} // namespace

Json parsePlist(std::string_view text) {
    return Reader(text).document();
}

std::string writePlist(const Json& root) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    write(text, root);
    return text + "</plist>\n";
}

} // namespace kestrel
