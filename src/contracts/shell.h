#pragma once

#include "contracts/GuideIconHost.h"
#include "core/Numbers.h"

#include <string_view>

namespace kestrel {

class Node;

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

} // namespace route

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

} // namespace kestrel
