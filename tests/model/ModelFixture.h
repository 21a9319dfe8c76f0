/*
 * Gives the model tests a small world to work in. The constructor fills the tables and the user
 * and then connects to the model's events, so that toasts and wear orders land in members which
 * tests can compare. Tests feed the model with parsed JSON or with records from the helpers, and
 * start anew each time, since every test gets its own fixture.
 */
#pragma once

#include "core/Value.h"
#include "model/Model.h"

#include <gmock/gmock.h>

namespace kestrel {

// A model with a few rows and a warrior of level 40, which records what it announces.
class ModelFixture : public testing::Test {
protected:
    static constexpr int swordTemplate = 11090;
    static constexpr Whole guardId = 501;
    static constexpr Whole mageId = 503;

    ModelFixture() {
        // Lang is set without an object and so is shared between tests; loading an empty table
        // here keeps texts from depending on what ran before.
        Lang::load("en", Json::Object{});
        // The general rows must come first, because the two HP rows below replace theirs.
        for (const int id : Props::all)
            defineProp(id, "Attribute", id > 1000 ? PropsType::RATE : PropsType::VALUE);
        // Naming HP_INC_RATE as what enhances MAX_HP is what lets an entry such as 39|1000 raise
        // HP by ten percent.
        defineProp(Props::MAX_HP, "HP", PropsType::VALUE, {Props::HP_INC_RATE});
        defineProp(Props::HP_INC_RATE, "HP boost", PropsType::RATE);
        EquipRow sword;
        sword.ename = "Sword";
        sword.lv = 41;
        cfg.cfg_equip.put(swordTemplate, sword);
        user.ujob = JobId::warrior;
        user.ulv = 40;
        // Three places let tests fill the bag quickly. Filing more is still possible, as the bulk
        // sale does with eight pieces.
        user.bag = 3;

        events.toast.connect(lifetime, [this](const std::string& text, Rgb color) {
            toasts.push_back(text);
            toastColor = color;
        });
        events.wearRequested.connect(lifetime, [this](const WearOrder& order) { orders.push_back(order); });
        // Passes received user data on to the user, so what a reply brings shows in the tests.
        events.uinfoReceived.connect(lifetime, [this](const Value& uinfo) { user.applyUinfo(uinfo); });
    }

    void defineProp(int id, std::string name, PropsType type, std::vector<int> enhancedBy = {}) {
        cfg.cfg_equip_prop.put(id, {id, std::move(name), type, 0, {}, "", {id}, std::move(enhancedBy)});
    }

    static Value json(std::string_view text) { return Value::parse(text); }

    // Any type of piece gets the sword's template, so a belt made here is also found in cfg_equip.
    static EquipRecord piece(Whole eid, int etype, int level, int job = JobId::warrior) {
        EquipRecord made;
        made.eid = eid;
        made.ceid = swordTemplate;
        made.etype = etype;
        made.ejob = job;
        made.lv = level;
        // Has to follow the assignments, as the scores are computed from them; a test that changes
        // level or type later must call it again.
        made.updateEquipInfo();
        return made;
    }

    // Keeps both sides of wearing in step: euser on the piece and the eid in the slot. The eid is
    // read before the piece is moved away.
    void dressHero(int slot, EquipRecord worn) {
        worn.euser = euserOfSlot(slot);
        user.userEquip[slot] = worn.eid;
        inventory.addEquipToBag(std::move(worn), false);
    }

    // A guard and a mage; the mage fights, and has an aura of 10 % HP.
    void loadPartners() {
        model.partners.applyList(json(R"([1, [{"partnerid": "501", "mainp": "1", "zhanli": "70"},
            {"partnerid": 503, "mainp": 3, "zhanli": 90, "partneraura": "39|1000"}], "503"])"));
    }

    // Declared first because the references below bind to its parts.
    Model model;
    ConfigData& cfg = model.cfg;
    ModelEvents& events = model.events;
    User& user = model.user;
    Inventory& inventory = model.inventory;

    Lifetime lifetime;
    std::vector<std::string> toasts;
    Rgb toastColor;
    std::vector<WearOrder> orders;
};

} // namespace kestrel
