#pragma once

namespace kestrel {

class Engine;

// Drops the downloads of an older installation, puts the others ahead of the package, and loads the stored
// language.
void prepareResources(Engine& engine);

} // namespace kestrel
