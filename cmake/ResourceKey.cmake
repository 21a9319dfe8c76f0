# The key of the encrypted sheets. Each build folder draws its own unless one is given, but for the fuzz build,
# which reads the default build's package and so takes that build's key.
if(KESTRELFALL_FUZZ)
  set(default_cache ${PROJECT_SOURCE_DIR}/build/CMakeCache.txt)
  if(NOT EXISTS ${default_cache})
    message(FATAL_ERROR "The fuzz build reads the default build's package: configure and build that first")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${default_cache})
  load_cache(${PROJECT_SOURCE_DIR}/build READ_WITH_PREFIX default_ KESTRELFALL_RESOURCE_KEY)
  set(KESTRELFALL_RESOURCE_KEY ${default_KESTRELFALL_RESOURCE_KEY} CACHE STRING "The default build's" FORCE)
elseif(NOT KESTRELFALL_RESOURCE_KEY)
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
