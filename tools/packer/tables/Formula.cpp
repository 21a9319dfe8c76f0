/*
 * Evaluates a formula while reading it, with no syntax tree in between. Each precedence level is a
 * method that calls the next tighter one: comparison, sum, product, power, operand; brackets and
 * function arguments lead back to comparison. All of them consume the same remaining text, so the
 * order in which symbols are tried matters. Names that are not numbers go to the caller's
 * function, and only the final value is checked for being finite.
 */
#include "tools/packer/tables/Formula.h"

#include "core/Numbers.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace kestrel {
namespace {

// A whole number of at most three significant digits.
double nice(double value) {
    constexpr double firstWithFourDigits = 1000;
    double unit = 1;
    // For 12345 the unit grows to 100, and 123.45 rounds to 123, which gives 12300. An infinite
    // value ends as NaN, which evaluateFormula refuses if it reaches the result.
    while (std::abs(value) / unit >= firstWithFourDigits && std::isfinite(unit)) {
        unit *= 10;
    }
    return std::round(value / unit) * unit;
}

// A name is matched together with its number of arguments, so "min" of three values is an error.
double call(std::string_view function, const std::vector<double>& arguments) {
    const auto is = [&](std::string_view name, std::size_t count) {
        return function == name && arguments.size() == count;
    };
    if (is("floor", 1)) {
        return std::floor(arguments[0]);
    }
    if (is("nice", 1)) {
        return nice(arguments[0]);
    }
    if (is("min", 2)) {
        return std::min(arguments[0], arguments[1]);
    }
    if (is("max", 2)) {
        return std::max(arguments[0], arguments[1]);
    }
    if (is("if", 3)) {
        // Both branches have been evaluated by now. A division by zero in the branch not chosen
        // does no harm, but an error thrown there still stops the formula.
        return arguments[0] != 0 ? arguments[1] : arguments[2];
    }
    throw Error("no function {} of {} arguments", function, arguments.size());
}

class FormulaReader {
public:
    // Keeps a view and a reference, so the formula and the variables must outlive the reader.
    FormulaReader(std::string_view formula, const FormulaVariables& variables)
        : rest_(formula), variables_(variables) {}

    double whole() {
        const double value = comparison();
        // Refuses leftovers such as a second number or an unmatched closing bracket.
        if (!trim(rest_).empty()) {
            throw Error("unexpected \"{}\"", rest_);
        }
        return value;
    }

private:
    // Skips blanks even when the symbol is not there; otherwise a failed take consumes nothing, so
    // callers can try one symbol after another.
    bool take(std::string_view symbol) {
        rest_ = trim(rest_);
        if (!rest_.starts_with(symbol)) {
            return false;
        }
        rest_.remove_prefix(symbol.size());
        return true;
    }

    std::string_view takeWord() {
        rest_ = trim(rest_);
        // Dots belong to a word, so 1.5 and previous.cost are each read whole. The parameter is
        // unsigned because isalnum is undefined for negative values.
        const auto end = std::find_if_not(rest_.begin(), rest_.end(), [](unsigned char letter) {
            return std::isalnum(letter) != 0 || letter == '.';
        });
        const std::string_view word(rest_.begin(), end);
        if (word.empty()) {
            throw Error("a number or a name is missing before \"{}\"", rest_);
        }
        rest_.remove_prefix(word.size());
        return word;
    }

    void closeBracket() {
        if (!take(")")) {
            throw Error("\")\" is missing before \"{}\"", rest_);
        }
    }

    // Yields 1 or 0, or the plain sum when no comparison follows. It reads one comparison at most,
    // so "1 < 2 < 3" fails at the second sign unless brackets are used.
    double comparison() {
        const double left = sum();
        bool holds = false;
        // The two-character signs come first; "<" would otherwise match the start of "<=" and
        // leave the "=" behind.
        if (take("==")) {
            holds = left == sum();
        } else if (take("<=")) {
            holds = left <= sum();
        } else if (take(">=")) {
            holds = left >= sum();
        } else if (take("<")) {
            holds = left < sum();
        } else if (take(">")) {
            holds = left > sum();
        } else {
            return left;
        }
        return holds ? 1 : 0;
    }

    // Looping groups from the left: 10 - 3 - 2 is 5.
    double sum() {
        double value = product();
        while (true) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = power();
        while (true) {
            if (take("*")) {
                value *= power();
            } else if (take("/")) {
                value /= power();
            } else if (take("%")) {
                // The result takes the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, power());
            } else {
                return value;
            }
        }
    }

    // The minus binds more loosely than "^", so -2^2 is -4. The exponent is read by power itself,
    // which groups from the right, 2^3^2 being 2^9 = 512, and permits 2^-1.
    double power() {
        if (take("-")) {
            return -power();
        }
        const double base = operand();
        return take("^") ? std::pow(base, power()) : base;
    }

    double operand() {
        if (take("(")) {
            const double value = comparison();
            closeBracket();
            return value;
        }
        const std::string_view word = takeWord();
        // A bracket after a word makes it a function. At least one argument is needed, since
        // comparison fails on an empty pair of brackets.
        if (take("(")) {
            std::vector<double> arguments{comparison()};
            while (take(",")) {
                arguments.push_back(comparison());
            }
            closeBracket();
            return call(word, arguments);
        }
        const auto number = parseNumber(word);
        return number ? *number : variables_(word);
    }

    std::string_view rest_;
    const FormulaVariables& variables_;
};

} // namespace

double evaluateFormula(std::string_view formula, const FormulaVariables& variables) {
    const double value = FormulaReader(formula, variables).whole();
    if (!std::isfinite(value)) {
        throw Error("\"{}\" has no finite value", formula);
    }
    return value;
}

} // namespace kestrel
