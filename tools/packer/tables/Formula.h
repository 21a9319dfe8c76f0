#pragma once

#include <functional>
#include <string_view>

namespace kestrel {

using FormulaVariables = std::function<double(std::string_view name)>;

// The value of an arithmetic expression. Throws when it is malformed or its value is not finite.
double evaluateFormula(std::string_view formula, const FormulaVariables& variables);

} // namespace kestrel
