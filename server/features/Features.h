#pragma once

namespace kestrel::server {

class Commands;

void addAllCommands(Commands& commands);

} // namespace kestrel::server
