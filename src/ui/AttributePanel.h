#pragma once

#include "model/Props.h"
#include "ui/WidgetDelegate.h"

namespace kestrel::UICommon {

// The names of the values in the theme's piece "attributes". An empty name is a line that it leaves out.
struct AttributeLabels {
    std::string_view hp = "lbl_26";
    std::string_view mp = "lbl_27";
    std::string_view physicalDamage = "lbl_dps";
    std::string_view magicDamage = "lbl_aps";
    std::string_view physicalDefence = "lbl_31";
    std::string_view magicDefence = "lbl_6";
    std::string_view crit = "lbl_12";
    std::string_view dodge = "lbl_8";
};

// Writes the whole part of each value; without a table, dashes.
void showPanelProps(const WidgetDelegate& panel, const std::optional<PropTable>& props,
                    const AttributeLabels& labels = {});

} // namespace kestrel::UICommon
