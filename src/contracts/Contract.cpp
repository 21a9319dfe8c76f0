#include "contracts/Contract.h"

#include "engine/base/Error.h"

namespace kestrel {

void throwMissingContract(std::source_location where) {
    throw Error("No feature provides {}", where.function_name());
}

} // namespace kestrel
