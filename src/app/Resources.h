#pragma once

namespace kestrel {

class Engine;
class NativeBridge;

// Drops the downloads of an older installation, puts the others ahead of the package, and loads the stored
// language. `phone` is null on the desktop.
void prepareResources(Engine& engine, NativeBridge* phone);

} // namespace kestrel
