#pragma once

#include "tools/drive/Driver.h"

namespace kestrel {

// Is shown each driver before it launches, and may change its options.
// One for the whole process: it is how a tool reaches the drivers of a journey test that knows nothing of it.
using DriverInterceptor = std::function<void(Driver&, DriverOptions&)>;
DriverInterceptor& driverInterceptor();

} // namespace kestrel
