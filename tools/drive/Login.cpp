#include "tools/drive/Driver.h"

#include "engine/base/Error.h"

namespace kestrel {

void Driver::walkThroughLogin() {
    throw Error("There is no login screen to walk through");
}

} // namespace kestrel
