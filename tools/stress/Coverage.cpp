/*
 * Lists the commands that the practice server knows, and picks out those that a folder of sources
 * mentions by scanning its text.
 */
#include "tools/stress/Coverage.h"

#include "server/features/Features.h"
#include "server/frame/Commands.h"

namespace kestrel {

std::vector<std::string> knownCommands() {
    server::Commands commands;
    server::addAllCommands(commands);
    return commands.names();
}

std::vector<std::string> commandsNamedIn(const Path& sources) {
    std::string code;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources))
        if (file.path().extension() == ".cpp" || file.path().extension() == ".h")
            code += readFile(file.path());
    std::vector<std::string> names = knownCommands();
    // The quotes are part of the search, so a command "shop" is not taken as found where the code
    // has "shopbuy" alone.
    std::erase_if(names,
                  [&code](const std::string& name) { return code.find('"' + name + '"') == code.npos; });
    return names;
}

} // namespace kestrel
