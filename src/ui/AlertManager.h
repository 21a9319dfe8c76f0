#pragma once

#include "engine/base/Lifetime.h"
#include "engine/widgets/RichTextElement.h"

namespace kestrel {

struct Game;

// One white run of size 25: the usual body of an alert.
Runs plainMessage(std::string text);

// Tells one opening of an alert from every other.
using AlertId = std::uint64_t;

// The one modal alert. A new one replaces the one on screen, whose callbacks are then never called.
// An empty button text is the default one.
class AlertManager {
public:
    explicit AlertManager(Game& game) : game_(game) {}

    AlertId ok(const std::string& title, const Runs& message, Callback onOk = {});
    AlertId yesno(const std::string& title, const Runs& message, Callback onYes,
                  const std::string& yesText = {}, Callback onNo = {}, const std::string& noText = {});
    AlertId yesnook(const std::string& title, const Runs& message, Callback onYes, const std::string& yesText,
                    Callback onNo, const std::string& noText, const std::string& centreText,
                    Callback onCentre);
    AlertId message(bool closeable, const Runs& message);
    AlertId loading(const std::string& label = {});

    void closeAlert();
    // Only when that alert is still the one on screen.
    void closeAlert(AlertId alert);
    bool isShowing() const;
    bool isShowing(AlertId alert) const { return alert == currentId_ && isShowing(); }

private:
    struct Choice {
        std::string_view button;
        std::string text;
        Callback callback;
        std::optional<float> x;
    };

    Node& open(std::string_view layout);
    AlertId ask(const std::string& title, const Runs& message, const std::vector<Choice>& choices);

    Game& game_;
    std::shared_ptr<Node> current_;
    AlertId currentId_ = 0;
};

} // namespace kestrel
