// The attribute sheet of the mercenary on show: every panel attribute above 0, with its description.
#include "contracts/mercenary.h"
#include "features/mercenary/Mercenary.h"
#include "model/Descriptions.h"
#include "model/UserProps.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

struct Group {
    int header;
    const char* name;
    std::vector<int> ids;
};

std::vector<Group> groups() {
    using namespace Props;
    const std::span<const int> advanced = UserProps::getGodPropsIds();
    return {{1,
             "基础属性",
             {MAX_HP, MAX_MP, MIN_PHYSIC_DMG, MAX_PHYSIC_DMG, MIN_MAGIC_DMG, MAX_MAGIC_DMG, PHYSIC_DEF,
              MAGIC_DEF, CC_LEVEL, DODGE_LEVEL}},
            {7, "高级属性", {advanced.begin(), advanced.end()}}};
}

constexpr Rgb valueColor{255, 204, 0};
constexpr Rgb manaColor{0, 234, 255};
constexpr Rgb derivedColor{202, 194, 167};

// The name before the first ":", the value after it; a description without one is all name.
std::pair<std::string, std::string> splitDescription(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return {text, ""};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

class PartnerDetail final : public Dialog<route::PartnerDetail> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/player-detail.json"); }

    void onShow(const Route&) override {
        const PartnerRecord* partner = game.model.partners.curPartner();
        if (!partner)
            return close();
        const int job = game.model.partners.curParId();
        ui.image("img_player").setPicture(fmt::format("res/hero/p_1000{}.png", job));
        ui.setText("lbl_player", fmt::format("Lv.{} {} [{}]", game.user.ulv, partner->name,
                                             ConfigData::getJobName(partner->mainp)));
        ui.setText("lbl_zhanli", _TEXT("战力：{1}", partner->zhanli));
        showGroups(game.model.partners.getPanelProps(*partner));
    }

    void showGroups(const PropTable& panel) {
        ScrollView& outer = ui.scroll("scv_attr");
        outer.removeAllChildren();
        for (const Group& group : groups()) {
            const WidgetDelegate item = outer.addChild(loadPart("res/ui/player_item.json"));
            item.image("img_pros").setPicture(fmt::format("res/ui/icon/text_0{}.png", group.header));
            item.setText("lbl_group", _TEXT(group.name));
            Node& rows = item["scv_pros"];
            for (const int id : group.ids)
                if (panel.get(id) > 0)
                    rows.addChild(makeRow(id, panel));
        }
        outer.scrollToStart();
    }

    NodePtr makeRow(int id, const PropTable& panel) const {
        NodePtr row = loadPart("res/ui/player-item.json");
        const WidgetDelegate item{*row};
        const auto [name, value] = splitDescription(createPropDescText(game.cfg, id, panel));
        item.setText("lbl_props", name);
        const std::vector<int>& derived = game.cfg.getSecondProps(id);
        Runs runs;
        if (!derived.empty()) {
            runs.push_back(RTE(value, 18, valueColor));
            runs.push_back(RTE(fmt::format("[{}]", createPropDescText(game.cfg, derived.back(), panel)), 18,
                               derivedColor));
        } else {
            runs.push_back(RTE(value, 25, id == Props::MAX_MP ? manaColor : valueColor));
        }
        UICommon::createRichText(item["pnl_value"], std::move(runs));
        return row;
    }
};

} // namespace

void addPartnerDetail(Game& game) {
    game.dialogs.add<PartnerDetail>();
}

} // namespace kestrel
