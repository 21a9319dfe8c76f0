# The key of the encrypted sheets. Each build folder draws its own unless one is given.
if(NOT KESTRELFALL_RESOURCE_KEY)
  string(RANDOM LENGTH 32 ALPHABET 0123456789abcdef drawn_key)
  set(KESTRELFALL_RESOURCE_KEY ${drawn_key} CACHE STRING "Four 32-bit words as 32 hexadecimal digits" FORCE)
endif()

string(REGEX REPLACE "(........)" "0x\\1U, " key_words ${KESTRELFALL_RESOURCE_KEY})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/ResourceKey.cpp CONTENT [[
#include "engine/base/ResourceKey.h"

kestrel::ResourceKey kestrel::buildResourceKey() {
    return {@key_words@};
}
]] @ONLY)
