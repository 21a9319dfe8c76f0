/*
 * Fills the labels of an attribute panel from a table of values, where a damage label combines a
 * minimum and a maximum.
 */
#include "ui/AttributePanel.h"

#include "core/Numbers.h"

#include <cmath>

namespace kestrel::UICommon {

void showPanelProps(const WidgetDelegate& panel, const std::optional<PropTable>& props,
                    const AttributeLabels& labels) {
    const auto show = [&](std::string_view label, std::initializer_list<int> ids) {
        if (label.empty())
            return;
        std::string text;
        if (props)
            for (const int id : ids)
                text += (text.empty() ? "" : "-") + numberText(std::trunc(props->get(id)));
        panel.setText(label, props ? text : "--");
    };
    show(labels.hp, {Props::MAX_HP});
    show(labels.mp, {Props::MAX_MP});
    show(labels.physicalDamage, {Props::MIN_PHYSIC_DMG, Props::MAX_PHYSIC_DMG});
    show(labels.magicDamage, {Props::MIN_MAGIC_DMG, Props::MAX_MAGIC_DMG});
    show(labels.physicalDefence, {Props::PHYSIC_DEF});
    show(labels.magicDefence, {Props::MAGIC_DEF});
    show(labels.crit, {Props::CC_LEVEL});
    show(labels.dodge, {Props::DODGE_LEVEL});
}

} // namespace kestrel::UICommon
