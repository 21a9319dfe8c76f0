#pragma once

#include "core/Command.h"

namespace kestrel {

struct Game;

// Joins the transport and the error reporter to the player record and the alerts, which lie above them.
class ServerLink final : public CommandHost {
public:
    explicit ServerLink(Game& game);

    Sender sender() const override;
    Callback openLoadingBox() override;
    void showNotice(const std::string& title, const std::string& text) override;
    void showUpdateDemand(const std::string& text, std::optional<std::string> updatePage) override;

private:
    void sendReport(const std::string& report);
    void showCrashScreen(const std::string& report);
    Callback exitApplication() const;

    Game& game_;
    Lifetime lifetime_;
};

} // namespace kestrel
