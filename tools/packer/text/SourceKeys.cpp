/*
 * Finds the texts to translate in C++ source with a small scanner. It eats the source token by
 * token, gathers string literals with the lines they span, and notes the lines that carry an
 * untranslated mark. A mark stands behind its literal, so the literals are sifted only when the
 * source is used up. All reading goes through take(), which keeps the line number right.
 */
#include "tools/packer/text/SourceKeys.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace kestrel::packer {
namespace {

// The ideographic space, U+3000, lies just outside the first range; U+3002 and U+FF01, the full
// stop and the exclamation mark, are inside.
bool hasFullWidthPunctuation(std::string_view text) {
    return std::ranges::any_of(decodeUtf8(text), [](char32_t c) {
        return (c >= 0x3001 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF65);
    });
}

// The cast matters: isalnum is undefined for the negative values that UTF-8 bytes have where char
// is signed.
bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

class Scanner {
public:
    explicit Scanner(std::string_view source) : rest_(source) {}

    std::vector<SourceKey> keys() {
        while (!rest_.empty())
            scanToken();
        std::vector<SourceKey> found;
        for (const Literal& literal : literals_) {
            const auto marker = markedLines_.lower_bound(literal.firstLine);
            if (marker != markedLines_.end() && *marker <= literal.lastLine)
                continue;
            if (containsChinese(literal.text) ||
                (literal.passedToText && hasFullWidthPunctuation(literal.text)))
                found.push_back({literal.text, literal.firstLine});
        }
        return found;
    }

private:
    struct Literal {
        std::string text;
        int firstLine = 0;
        int lastLine = 0;
        bool passedToText = false;
    };

    static constexpr std::string_view literalToken = "\"";

    void scanToken() {
        if (std::isspace(static_cast<unsigned char>(rest_.front())) != 0) {
            take(1);
        } else if (rest_.starts_with("//")) {
            // Noted first, as taking the newline moves line_ on.
            const int line = line_;
            if (takeUntil("\n").starts_with("// untranslated"))
                markedLines_.insert(line);
        } else if (rest_.starts_with("/*")) {
            takeUntil("*/");
        } else if (rest_.starts_with("R\"")) {
            addLiteral(&Scanner::takeRaw);
        } else if (rest_.front() == '"') {
            addLiteral(&Scanner::takeQuoted);
        } else if (rest_.front() == '\'') {
            // Read only to get past it: a quotation mark in it would otherwise open a string.
            takeQuoted();
            passToken("'");
        } else {
            // At least one character, since a lone sign has a word length of 0 and would stall the
            // loop.
            passToken(take(std::max<std::size_t>(1, wordLength())));
        }
    }

    // A number's digit separators belong to it, and open no character literal.
    std::size_t wordLength() const {
        // Otherwise 1'000 would end after the 1, and its separator would swallow text up to the
        // next one or the line's end.
        const bool isNumber = std::isdigit(static_cast<unsigned char>(rest_.front())) != 0;
        const auto inWord = [&](char c) { return isWordCharacter(c) || (isNumber && c == '\''); };
        return std::ranges::find_if_not(rest_, inWord) - rest_.begin();
    }

    void addLiteral(std::string (Scanner::*takeText)()) {
        // Literals side by side become one, as C++ joins them; spaces and comments pass no token,
        // so they do not part them. For _TEXT("a" "b") the flag is set at the first piece, and the
        // text is ab.
        if (lastToken_ != literalToken)
            literals_.push_back({"", line_, line_, tokenBefore_ == "_TEXT" && lastToken_ == "("});
        literals_.back().text += (this->*takeText)();
        literals_.back().lastLine = line_;
        passToken(literalToken);
    }

    std::string takeRaw() {
        // For R"x(ab)x" the delimiter is x and the text ab. Escapes are left as they stand.
        take(2);
        const std::string delimiter(takeUntil("("));
        return std::string(takeUntil(')' + delimiter + '"'));
    }

    std::string takeQuoted() {
        const char quote = take(1).front();
        std::string text;
        while (!rest_.empty()) {
            const char next = take(1).front();
            // A newline ends the text too, so that a stray apostrophe costs no more than its own
            // line.
            if (next == quote || next == '\n')
                break;
            text += next == '\\' && !rest_.empty() ? takeEscape() : std::string(1, next);
        }
        return text;
    }

    std::string takeEscape() {
        constexpr std::string_view letters = "abfnrtv";
        constexpr std::string_view meanings = "\a\b\f\n\r\t\v";
        // Both \101 and \x41 give A. Each such escape is one byte, so \xE4\xB8\xAD builds up a
        // single Chinese character.
        if (rest_.front() >= '0' && rest_.front() <= '7')
            return {static_cast<char>(takeNumber(3, 8))};
        const char kind = take(1).front();
        if (kind == 'x')
            return {static_cast<char>(takeNumber(2, 16))};
        if (kind == 'u' || kind == 'U')
            return encodeUtf8(std::u32string(1, takeNumber(kind == 'u' ? 4 : 8, 16)));
        const std::size_t known = letters.find(kind);
        return {known == std::string_view::npos ? kind : meanings[known]};
    }

    std::uint32_t takeNumber(std::size_t mostDigits, int base) {
        const std::string_view digits = rest_.substr(0, mostDigits);
        std::uint32_t number = 0;
        // Without a digit, from_chars stops where it began: the number is 0 and nothing is taken.
        take(std::from_chars(digits.begin(), digits.end(), number, base).ptr - digits.begin());
        return number;
    }

    // Takes the ending too, and returns what stood before it.
    std::string_view takeUntil(std::string_view ending) {
        // If the ending is missing, find gives npos, so all the rest is taken and the scan ends.
        const std::string_view taken = take(rest_.find(ending));
        take(ending.size());
        return taken;
    }

    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        line_ += static_cast<int>(std::ranges::count(taken, '\n'));
        return taken;
    }

    void passToken(std::string_view token) { tokenBefore_ = std::exchange(lastToken_, token); }

    std::string_view rest_;
    // These view the source or constants, so the source must outlive the scanner.
    std::string_view lastToken_;
    std::string_view tokenBefore_;
    int line_ = 1;
    std::vector<Literal> literals_;
    std::set<int> markedLines_;
};

} // namespace

std::vector<SourceKey> findSourceKeys(std::string_view source) {
    return Scanner(source).keys();
}

} // namespace kestrel::packer
