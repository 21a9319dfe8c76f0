// The hero's attribute sheet: every attribute that has a value, with its description and the rate it gives at
// the hero's level.
#include "contracts/social.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "features/social/Social.h"
#include "model/Appearance.h"
#include "model/Descriptions.h"
#include "model/UserProps.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

struct AttributeGroup {
    int number; // of its heading's picture
    const char* name;
    std::vector<int> ids;
};

std::vector<AttributeGroup> groups() {
    const std::vector<int> basic{Props::MAX_HP,         Props::MAX_MP,        Props::MIN_PHYSIC_DMG,
                                 Props::MAX_PHYSIC_DMG, Props::MIN_MAGIC_DMG, Props::MAX_MAGIC_DMG,
                                 Props::PHYSIC_DEF,     Props::MAGIC_DEF,     Props::CC_LEVEL,
                                 Props::DODGE_LEVEL};
    const auto& artifact = UserProps::getGodPropsIds();
    return {{1, "基础属性", basic}, {7, "神器", {artifact.begin(), artifact.end()}}};
}

constexpr Rgb valueColor = UICommon::Gold;
constexpr Rgb mpColor{0, 255, 255};
constexpr Rgb derivedColor{255, 236, 170};
constexpr float valueSize = 25;
constexpr float besideDerivedSize = 18;

// The name before the first colon, the value up to the next one.
struct Description {
    std::string name;
    std::string value;
};

Description split(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return {text, ""};
    const std::size_t next = text.find(':', colon + 1);
    return {text.substr(0, colon),
            text.substr(colon + 1, next == std::string::npos ? next : next - colon - 1)};
}

class PlayerDetail final : public Dialog<route::PlayerDetail> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/player-detail.json"); }

    void onShow(const Route&) override {
        const User& user = game.user;
        UICommon::loadExternalTexture(ui.image("img_head"), getUserHeadImg(user.ujob, user.usex));
        ui.setText("lbl_heading",
                   fmt::format("Lv.{} {} [{}]", user.ulv, user.uname, ConfigData::getJobName(user.ujob)));
        ui.setText("lbl_power", _TEXT("战力：{1}", user.zhanli));
        ui.setText("lbl_caption", _TEXT("属性:总值(对{1}级敌人效果)", user.ulv));

        ScrollView& sheet = ui.scroll("scv_attr");
        sheet.removeAllChildren();
        const PropTable panel = game.model.hero.getPanelPropsOfUser();
        for (const AttributeGroup& group : groups())
            addGroup(sheet, group, panel);
        sheet.scrollToStart();
    }

    void addGroup(ScrollView& sheet, const AttributeGroup& group, const PropTable& panel) const {
        const NodePtr item = loadPart("res/ui/player_item.json");
        const WidgetDelegate part(*item);
        part.image("img_heading").setPicture(fmt::format("res/ui/icon/text_0{}.png", group.number));
        part.setText("lbl_heading", _TEXT(group.name));
        Node& rows = part["scv_pros"];
        rows.removeAllChildren();
        for (const int id : group.ids)
            if (panel.get(id) > 0)
                rows.addChild(attributeRow(id, panel));
        sheet.addChild(item);
    }

    // The frame grows with a long name.
    static void showName(const WidgetDelegate& line, const std::string& name) {
        constexpr float leastWidth = 168, besideName = 28;
        const Node& label = line.setText("lbl_name", name);
        line["pnl_name"].setWidth(std::max(leastWidth, label.width() + besideName));
    }

    NodePtr attributeRow(int id, const PropTable& panel) const {
        const NodePtr row = loadPart("res/ui/player-item.json");
        row->setName(fmt::format("attr_{}", id));
        const WidgetDelegate line(*row);
        const Description description = split(createPropDescText(game.cfg, id, panel));
        showName(line, description.name);
        const std::vector<int>& derived = game.cfg.getSecondProps(id);
        const Rgb color = id == Props::MAX_MP ? mpColor : valueColor;
        Runs value;
        if (derived.empty()) {
            value.push_back(RTE(description.value, valueSize, color));
        } else {
            value.push_back(RTE(description.value, besideDerivedSize, color));
            const std::string rate = createPropDescText(game.cfg, derived.back(), panel);
            value.push_back(RTE("[" + rate + "]", besideDerivedSize, derivedColor));
        }
        line.richText("txt_value").setRuns(std::move(value));
        return row;
    }
};

} // namespace

void addPlayerDetail(Game& game) {
    game.dialogs.add<PlayerDetail>();
}

} // namespace kestrel
