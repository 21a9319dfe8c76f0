/*
 * Evaluates the small expression language of the recipes and fills {expressions} into text. A
 * recursive parser computes each value while it reads, with no tree in between, so even the parts
 * that do not count for the result have to be valid. Values travel as text and become numbers only
 * for arithmetic and ordering, through toNumber and toText. Names are looked up in the caller's
 * variables; a name followed by a parenthesis goes to callFunction.
 */
#include "tools/packer/recipe/Expression.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "tools/packer/recipe/Functions.h"

#include <charconv>

namespace kestrel::packer {
namespace {

struct Operator {
    std::string_view sign;
    int precedence;
};

// A sign comes before any sign that it starts with.
constexpr Operator operators[] = {{"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<=", 4}, {">=", 4}, {"<", 4},
                                  {">", 4},  {"+", 5},  {"-", 5},  {"*", 6},  {"/", 6},  {"%", 6}};

std::string truth(bool value) {
    return value ? "1" : "0";
}

// Division by zero gives an infinity or a NaN here, which toText refuses. The default case is %,
// whose result takes the sign of the right side: -1 % 4 is -1 - 4 * floor(-0.25) = 3.
std::string applyToNumbers(std::string_view sign, double left, double right) {
    switch (sign.front()) {
    case '<':
        return truth(sign == "<" ? left < right : left <= right);
    case '>':
        return truth(sign == ">" ? left > right : left >= right);
    case '+':
        return toText(left + right);
    case '-':
        return toText(left - right);
    case '*':
        return toText(left * right);
    case '/':
        return toText(left / right);
    default:
        return toText(left - right * std::floor(left / right));
    }
}

// || and && return one of their operands, not 1 or 0, so name || 'none' supplies a fallback.
// Equality compares texts: a variable holding "1.50" differs from the literal 1.50, which valueOf
// has turned into "1.5".
std::string applyOperator(std::string_view sign, const std::string& left, const std::string& right) {
    if (sign == "||" || sign == "&&")
        return isTrue(left) == (sign == "||") ? left : right;
    if (sign == "==" || sign == "!=")
        return truth((left == right) == (sign == "=="));
    return applyToNumbers(sign, toNumber(left), toNumber(right));
}

class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

    // A colon left over after the conditional is the padding width, because conditional has
    // already taken the colons of its own ?: pairs. With n = 7, n:3 gives 007; a longer value is
    // not cut.
    std::string whole() {
        std::string value = conditional();
        if (accept(":"))
            value = fmt::format("{:0>{}}", value, std::lround(toNumber(primary())));
        if (!trim(rest_).empty())
            throw Error("unexpected \"{}\"", rest_);
        return value;
    }

private:
    std::string conditional() {
        std::string condition = binary(1);
        if (!accept("?"))
            return condition;
        // Both branches are evaluated before one is chosen, since evaluating is also what moves
        // past them.
        const std::string whenTrue = conditional();
        expect(":");
        const std::string whenFalse = conditional();
        return isTrue(condition) ? whenTrue : whenFalse;
    }

    // The right side takes in only operators that bind more tightly, so equal ones group from the
    // left. In 10 - 4 - 3 the inner call returns just 4, and the loop goes on with 6 - 3 = 3.
    std::string binary(int weakest) {
        std::string value = primary();
        for (const Operator* next = peekOperator(); next && next->precedence >= weakest;
             next = peekOperator()) {
            expect(next->sign);
            value = applyOperator(next->sign, value, binary(next->precedence + 1));
        }
        return value;
    }

    std::string primary() {
        if (accept("-"))
            return toText(-toNumber(primary()));
        if (accept("!"))
            return truth(!isTrue(primary()));
        if (accept("(")) {
            std::string value = conditional();
            expect(")");
            return value;
        }
        if (accept("'")) {
            // Without a closing quote, find returns npos, take consumes the rest and expect
            // reports the missing sign.
            const std::string_view text = take(rest_.find('\''));
            expect("'");
            return std::string(text);
        }
        return valueOf(takeWord());
    }

    std::string valueOf(std::string_view word) {
        if (word.front() == '#')
            return std::string(word);
        if (word.front() == '.' || std::isdigit(word.front()) != 0)
            return toText(toNumber(word));
        if (accept("("))
            return callFunction(word, arguments());
        const auto variable = variables_.find(word);
        if (variable == variables_.end())
            throw Error("there is no variable \"{}\"", word);
        return variable->second;
    }

    // The first value is required, so a call with empty parentheses fails in takeWord.
    std::vector<std::string> arguments() {
        std::vector<std::string> values{conditional()};
        while (accept(","))
            values.push_back(conditional());
        expect(")");
        return values;
    }

    std::string_view takeWord() {
        const auto inWord = [](unsigned char c) {
            return std::isalnum(c) || c == '_' || c == '.' || c == '#';
        };
        const std::string_view word = take(std::ranges::find_if_not(rest_, inWord) - rest_.begin());
        if (word.empty())
            throw Error("a value is missing");
        return word;
    }

    const Operator* peekOperator() {
        skipBlanks();
        for (const Operator& candidate : operators)
            if (rest_.starts_with(candidate.sign))
                return &candidate;
        return nullptr;
    }

    bool accept(std::string_view sign) {
        skipBlanks();
        return rest_.starts_with(sign) && !take(sign.size()).empty();
    }

    void expect(std::string_view sign) {
        if (!accept(sign))
            throw Error("\"{}\" is missing", sign);
    }

    void skipBlanks() { take(rest_.find_first_not_of(" \n")); }

    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
    const Variables& variables_;
};

} // namespace

std::string evaluate(std::string_view expression, const Variables& variables) {
    try {
        return Parser(expression, variables).whole();
    } catch (const Error& failure) {
        throw Error("{} in {{{}}}", failure.what(), expression);
    }
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    // A value is not searched again, so braces in it stay as they are. For {{ the closing position
    // is taken as 0, which drops just the second brace: a{{b} gives a{b}.
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        const bool escaped = text.starts_with('{');
        const std::size_t close = escaped ? 0 : text.find('}');
        if (close == std::string_view::npos)
            throw Error("a brace is not closed");
        result += escaped ? "{" : evaluate(text.substr(0, close), variables);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

double toNumber(std::string_view text) {
    double number = 0;
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
    if (failure != std::errc() || end != text.end())
        throw Error("\"{}\" is not a number", text);
    return number;
}

// Rounding to six decimals hides binary noise, so 0.1 + 0.2 gives 0.3 and equals it as text.
std::string toText(double number) {
    constexpr double precision = 1e6;
    if (!std::isfinite(number))
        throw Error("the result is not a number");
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{}", std::round(number * precision) / precision + 0.0);
}

bool isTrue(std::string_view value) {
    return !value.empty() && value != "0";
}

} // namespace kestrel::packer
