// A gift code, typed or pasted, redeemed for what the server grants; or a code of the closed test.
#include "contracts/growth.h"
#include "core/ErrorReporter.h"
#include "engine/base/Strings.h"
#include "engine/widgets/TextInput.h"
#include "features/growth/Growth.h"
#include "features/growth/GrowthCommands.h"
#include "features/growth/RewardWords.h"
#include "model/User.h"
#include "platform/Platform.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

namespace kestrel {

namespace {

constexpr int longestCode = 20;

// "获得金币+100 钻石+50": the amounts that the gift holds, on one line.
std::string amountsLine(const command::GetCdKeyGift::Reply& gift) {
    std::string amounts;
    if (gift.coin != 0)
        amounts = _TEXT("{1}金币+{2}", amounts, gift.coin);
    if (gift.ug != 0)
        amounts = _TEXT("{1} 钻石+{2}", amounts, gift.ug);
    if (gift.s1 != 0)
        amounts = _TEXT("{1} 强化石+{2}", amounts, gift.s1);
    return _TEXT("获得{1}", amounts);
}

class CDkey final : public Dialog<route::CDkey> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/cdkey.json");
        ui.input("edt_code").setMaxLength(longestCode);
        onClick("btn_paste", [this] { paste(); });
        onClick("btn_yes", [this] { redeem(); });
    }

    void onShow(const Route& opening) override {
        closedTest_ = opening.kind == route::CDkey::Kind::closedTest;
        ui.setText("lbl_title", closedTest_ ? _TEXT("删档测试CDKEY兑换") : _TEXT("CDKEY兑换"));
    }

    // The box keeps the first characters of a longer text, and its own where there is none, as on a desktop.
    void paste() {
        const std::u32string clip = decodeUtf8(contract<Platform>().getClipText());
        if (!clip.empty())
            ui.input("edt_code").setText(encodeUtf8(std::u32string_view(clip).substr(0, longestCode)));
    }

    void redeem() {
        const std::string code = ui.input("edt_code").text();
        // So that no error report repeats it.
        errors().addSecret(code);
        if (closedTest_)
            return ask(command::ChangeCDKEY{code}, [this](const command::ChangeCDKEY::Reply& reply) {
                toast(_TEXT("获得钻石*{1}", reply.diamonds));
                toast(_TEXT("VIP等级提升到VIP{1}", reply.vip));
                user().vip = reply.vip;
            });
        ask(command::GetCdKeyGift{contract<Platform>().platformName, code},
            [this](const command::GetCdKeyGift::Reply& gift) { announce(gift); });
    }

    // Already credited: only the words remain.
    void announce(const command::GetCdKeyGift::Reply& gift) {
        close();
        if (gift.coin != 0 || gift.ug != 0 || gift.s1 != 0)
            toast(amountsLine(gift));
        for (const RewardEntry& item : gift.items)
            toast(UICommon::countedName(knownItemName(cfg(), item.itemid), item.count));
    }

    bool closedTest_ = false;
};

} // namespace

void addCDkey(DialogManager& dialogs) {
    dialogs.add<CDkey>();
}

} // namespace kestrel
