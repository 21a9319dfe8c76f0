#include "platform/PlatformAdapter.h"

#include "core/Command.h"
#include "core/ErrorReporter.h"
#include "model/ConfigData.h"
#include "platform/Platform.h"
#include "ui/Game.h"

namespace kestrel {

std::vector<StorePack> PlatformAdapter::getChargeInfo() {
    return game.cfg.cfg_ug_price();
}

void PlatformAdapter::setLogin(std::string id, std::string session) {
    game.errors.addSecret(session);
    login_id = std::move(id);
    login_session = std::move(session);
}

void PlatformAdapter::doGameLogin(std::function<void(const AccountLogin&)> onAccount, int sid,
                                  Callback onStopped) {
    const auto loginAgain = [this, onStopped] {
        onStopped();
        doLogin();
    };
    if (login_id.empty() || !hasLogin())
        return loginAgain();

    const auto onReply = [this, onAccount = std::move(onAccount), loginAgain](const Value& reply) {
        if (!reply.succeeded())
            return loginAgain();
        onAccountLogin(reply);
        onAccount({.uid = reply[2].whole(), .key = reply[3]});
    };
    game.commands.sendCommandG("loginAccountZr", {getPlatformName(), login_id, login_session, sid}, onReply,
                               {.onFailure = std::move(onStopped)});
}

void PlatformAdapter::doBindFacebookId(SocialLoginHandler onLogin) {
    const PlatformSettings& settings = game.contract<Platform>().settings;
    if (settings.placeholderSocialId.empty() || settings.placeholderSocialToken.empty())
        return game.messages.show(_TEXT("此设备无法绑定账号"));
    onLogin(settings.placeholderSocialId, settings.placeholderSocialToken);
}

} // namespace kestrel
