#pragma once

#include "core/Value.h"
#include "engine/base/Lifetime.h"
#include "engine/widgets/RichTextElement.h"

namespace kestrel {

namespace route {

struct MainUI {
    static constexpr auto name = "mainUI";
};

struct MoreDetail {
    static constexpr auto name = "MoreDetail";
};

struct SoundInfo {
    static constexpr auto name = "SoundInfo";
};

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

} // namespace route

enum class Layer { fighting, chat, newActivityGuide, newPlayerGuide };

// A screen or a bar on whose controls the hint guides put their marks. Unknown marks are ignored.
class GuideIconHost {
public:
    virtual ~GuideIconHost() = default;

    virtual void setGuideIcon(std::string_view mark) = 0;
};

// The main page: game.screens.find<MainUI>(). It repaints itself when the wallet or the record changes.
// Its marks are "shop" and "delequipnew".
class MainUI : public GuideIconHost {
public:
    // By name: "img_chatback", "img_new_gift", "img_new_friend".
    virtual Node& widget(std::string_view name) = 0;
    virtual void refreshUinfoDisplay() = 0;

    // In percent.
    virtual void setBattleRate(double rate) = 0;
    virtual void battleFinish(Whole coin, Whole exp) = 0;

    virtual bool checkGuideIcon(std::string_view mark) = 0;
    virtual void removeGuideIcon(std::string_view mark) = 0;

    virtual void entryActivityList() = 0;
    // Asks whether a growth task's reward waits.
    virtual void showImg() = 0;
    // Fetches the smelting points.
    virtual void getRonglian() = 0;
    // The milestone button: its look, and hiding it for good.
    virtual void freeEffect(bool giftWaits) = 0;
    virtual void DelectBtnFree() = 0;

    // Friend requests wait.
    bool isNewFriend = false;
};

// The bottom bar. It lights its own dots when the model reports a full bag or a better piece.
// Its marks are "main", "role", "partner" and "battle".
class MainBtn : public GuideIconHost {
public:
    // By name: "btn_main", "btn_equip", "btn_bag", "btn_hire", "btn_battle".
    virtual Node& widget(std::string_view name) = 0;
    virtual void setVisible(bool visible) = 0;

    virtual void checkMaxBag() = 0;
    virtual void setNewEquip(int count) = 0;
    virtual void setNewPartnerEquip(int count) = 0;

    virtual bool checkGuideIcon(std::string_view mark) = 0;
    virtual void removeGuideIcon(std::string_view mark) = 0;
};

// What follows the teardown of the game.
struct ExitPlan {
    bool endApp = false;
    // An account's key or list of characters to log in with at once; absent, the login screen returns.
    Value account;
};

// The game scene: entering and leaving it, its layers and bars, the player record and the hint guides.
class GameUI {
public:
    virtual ~GameUI() = default;

    virtual void doEnterGame() = 0;
    // From the loading of the main page until the teardown.
    virtual bool inGame() const = 0;
    // Asks whether to go back to the login screen.
    virtual void exitGame() = 0;
    // Sends "logout", and tears the game down in its reply.
    virtual void doExitGame(const ExitPlan& plan = {}) = 0;

    virtual Node& layer(Layer layer) = 0;
    // Null outside the game.
    virtual MainBtn* mainBtn() = 0;
    virtual void setMainHeaderVisible(bool visible) = 0;
    virtual void refreshMainHeader() = 0;

    virtual void loadUinfo() = 0;
    virtual void onLoadUinfo(const Value& uinfo) = 0;
    // Back in the foreground.
    virtual void onActive() = 0;
    // Sends "checkTzinf" for the suit activation counters.
    virtual void refreshSuitCondition() = 0;
    // Fetches the medal prayer's discount, and calls back only on success.
    virtual void discount(Callback onLoaded) = 0;

    // Arms a hint: puts up its marks, and for "boss" opens its dialog.
    virtual void setGuide(std::string_view type) = 0;
    // Advances a hint that is due and opens its dialog.
    virtual void showGuide(std::string_view type, bool onlyAdvance = false) = 0;
    // Hands the mark to the bar, or to the built screen, that has its control.
    virtual void setGuideIcon(std::string_view mark) = 0;

    // After a player record has been applied.
    Signal<> uinfoLoaded;
};

} // namespace kestrel
