/*
 * Raises the error for a contract lookup that found nothing, with the interface's name made
 * readable.
 */
#include "contracts/Contract.h"

#include "engine/base/Error.h"

#include <cxxabi.h>

namespace kestrel {

namespace {

std::string readableName(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free; if demangling fails, the raw
    // name serves.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : type.name();
}

} // namespace

void throwMissingContract(const std::type_info& interface) {
    throw Error("No feature provides {}", readableName(interface));
}

} // namespace kestrel
