#pragma once

#include "tools/packer/recipe/Expression.h"

#include <span>
#include <vector>

namespace kestrel::packer {

using Words = std::vector<std::string>;
using WordSpan = std::span<const std::string>;

// Splits at blanks that are outside braces and double quotes, and drops the quotes.
Words splitWords(std::string_view text);

bool isSetting(std::string_view word);
// Reads name=value words, substituting in the values.
Variables readSettings(WordSpan words, const Variables& variables);
// Sets name=value words one after another, so that a value may use those before it.
void assign(WordSpan words, Variables& variables);
// The same, for the names that have no value yet.
void assignDefaults(WordSpan words, Variables& variables);
Variables overlaid(Variables variables, const Variables& settings);

// The values of "NAME in 1..4 9 gold".
Words loopValues(WordSpan words, const Variables& variables);
// The value of the expression that the words spell.
bool holds(WordSpan words, const Variables& variables);

// Settings that are taken one by one, so that a misspelt one is noticed.
class Options {
public:
    explicit Options(Variables settings) : settings_(std::move(settings)) {}

    std::string text(std::string_view name, std::string_view otherwise = "");
    double number(std::string_view name, double otherwise);
    void refuseOthers() const;

private:
    Variables settings_;
};

} // namespace kestrel::packer
