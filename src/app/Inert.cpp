#include "app/Features.h"

namespace kestrel {

void installInertContracts(Game&) {}

} // namespace kestrel
