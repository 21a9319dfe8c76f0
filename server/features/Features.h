/*
 * Declares the two entry points that register the features' commands and deferred actions.
 */
#pragma once

namespace kestrel::server {

class Commands;
class DeferredActions;

void addAllCommands(Commands& commands);
void addAllDeferredActions(DeferredActions& actions);

} // namespace kestrel::server
