#include "tests/journeys/Journey.h"

#include "tools/drive/InStep.h"

namespace kestrel {

void expectInStepWithServer(Driver& player) {
    EXPECT_THAT(differencesFromServer(player), IsEmpty());
}

} // namespace kestrel
