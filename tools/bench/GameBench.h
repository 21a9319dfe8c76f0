#pragma once

namespace kestrel {

// One case for each gallery entry: "firstOpening/<entry>".
void registerOpenings();

} // namespace kestrel
