/*
 * Rebuilds the attribute sheet inside a scroll view. attributeGroups() decides which attributes
 * belong together and in what order, and showAttributeSheet() makes one part for each group.
 * attributeRow() then turns an attribute's description into a name and a coloured value.
 */
#include "ui/AttributeSheet.h"

#include "engine/widgets/ScrollView.h"
#include "model/ConfigData.h"
#include "model/Descriptions.h"
#include "model/UserProps.h"
#include "ui/Game.h"
#include "ui/UICommon.h"
#include "ui/WidgetDelegate.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

struct AttributeGroup {
    int header; // the number of its heading's picture
    // A text key, translated when the sheet is drawn.
    const char* name;
    std::vector<int> ids;
};

std::vector<AttributeGroup> attributeGroups() {
    using namespace Props;
    const std::span<const int> advanced = UserProps::getGodPropsIds();
    return {{1,
             "基础属性",
             {MAX_HP, MAX_MP, MIN_PHYSIC_DMG, MAX_PHYSIC_DMG, MIN_MAGIC_DMG, MAX_MAGIC_DMG, PHYSIC_DEF,
              MAGIC_DEF, CC_LEVEL, DODGE_LEVEL}},
            {7, "高级属性", {advanced.begin(), advanced.end()}}};
}

constexpr Rgb sheetValueColor{255, 204, 0};
constexpr Rgb sheetManaColor{0, 234, 255};
constexpr Rgb sheetDerivedColor{202, 194, 167};
constexpr float plainValueSize = 25;
constexpr float besideDerivedSize = 18;

// The name before the first ":", the value after it; a description without one is all name.
std::pair<std::string, std::string> splitDescription(const std::string& text) {
    // Only the first colon splits, and nothing is trimmed: "a: b:c" gives "a" and " b:c".
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return {text, ""};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

NodePtr attributeRow(Game& game, int id, const PropTable& panel) {
    NodePtr row = game.layouts.load("res/ui/attribute-row.json");
    row->setName(fmt::format("attr_{}", id));
    const WidgetDelegate item{*row};
    const auto [name, value] = splitDescription(createPropDescText(game.cfg, id, panel));
    item.setText("lbl_props", name);
    const std::vector<int>& derived = game.cfg.getSecondProps(id);
    Runs runs;
    // A value that stands alone is drawn large, at 25. One with derived attributes shrinks to 18
    // to share the line with the last of them, whose whole description follows in brackets.
    if (derived.empty()) {
        runs.push_back(RTE(value, plainValueSize, id == Props::MAX_MP ? sheetManaColor : sheetValueColor));
    } else {
        runs.push_back(RTE(value, besideDerivedSize, sheetValueColor));
        runs.push_back(RTE(fmt::format("[{}]", createPropDescText(game.cfg, derived.back(), panel)),
                           besideDerivedSize, sheetDerivedColor));
    }
    UICommon::createRichText(item["pnl_value"], std::move(runs));
    return row;
}

} // namespace

void showAttributeSheet(Game& game, ScrollView& sheet, const PropTable& panel) {
    // The old parts go first, so that showing the sheet again replaces its content instead of
    // adding to it.
    sheet.removeAllChildren();
    for (const AttributeGroup& group : attributeGroups()) {
        const NodePtr part = game.layouts.load("res/ui/attribute-group.json");
        const WidgetDelegate item{*part};
        // The 0 in the path is fixed, so 7 gives "text_07.png" and a header has to be a single
        // digit.
        item.image("img_pros").setPicture(fmt::format("res/ui/icon/text_0{}.png", group.header));
        item.setText("lbl_group", _TEXT(group.name));
        Node& rows = item["scv_pros"];
        // Attributes at 0 or below get no row. A group left without rows still shows its heading.
        for (const int id : group.ids)
            if (panel.get(id) > 0)
                rows.addChild(attributeRow(game, id, panel));
        sheet.addChild(part);
    }
    sheet.scrollToStart();
}

} // namespace kestrel
