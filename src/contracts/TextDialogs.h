#pragma once

#include "engine/base/Lifetime.h"
#include "engine/widgets/RichTextElement.h"

#include <string>
#include <vector>

// The dialogs that only show a text, which any view may open.
namespace kestrel::route {

struct HelpDialog {
    static constexpr auto name = "HelpDialog";
    Runs runs;
};

struct InfoDialog {
    static constexpr auto name = "InfoDialog";
    std::string title;
    Runs runs;
    Callback onClose;
};

struct InfoDialogDelay {
    static constexpr auto name = "InfoDialogDelay";
    std::string title;
    std::vector<Runs> batches;
    Callback onClose;
    // Seconds between batches; 0 is the default.
    double delay = 0;
    std::string okText;
};

} // namespace kestrel::route
