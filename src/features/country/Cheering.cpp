/*
 * Writes the cheer bonuses and the cheer price into labels that the caller's dialog owns. The two
 * bonus functions go through bonusLabel, so a pattern that differs from the layout's label names
 * breaks both; one writes only texts and the other only colours. Nothing is kept between calls.
 */
#include "features/country/Cheering.h"

#include "engine/widgets/Label.h"
#include "ui/Colors.h"
#include "ui/WidgetDelegate.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// `index` counts from 0 and the layout from 1: "lbl_attr{}" with index 0 finds lbl_attr1. The
// pattern is known only at run time, hence fmt::runtime.
Label& bonusLabel(const WidgetDelegate& ui, std::string_view pattern, std::size_t index) {
    return ui.label(fmt::format(fmt::runtime(pattern), index + 1));
}

} // namespace

void paintCheerBonuses(const WidgetDelegate& ui, std::string_view pattern, const CheerBonusList& bonuses) {
    for (std::size_t index = 0; index < bonuses.percent.size(); ++index)
        bonusLabel(ui, pattern, index).setText(bonusText(bonuses.percent.at(index)));
}

void recolourCheerBonuses(const WidgetDelegate& ui, std::string_view pattern, const CheerBonusList& before,
                          const CheerBonusList& after) {
    for (std::size_t index = 0; index < before.percent.size(); ++index) {
        const double was = before.percent.at(index);
        const double now = after.percent.at(index);
        bonusLabel(ui, pattern, index)
            .setColor(was > now   ? UICommon::Green
                      : was < now ? UICommon::Red
                                  : UICommon::White);
    }
}

void paintFreeCheers(Label& label, int cheersUsed, int level) {
    if (cheerIsFree(cheersUsed)) {
        label.setText(_TEXT("免费(剩余次数：{1}/10)", freeCheers - cheersUsed));
        label.setColor(UICommon::Green);
    } else {
        label.setText(_TEXT("消耗{1}金币", cheerPrice(level)));
        label.setColor(UICommon::Gold);
    }
}

} // namespace kestrel
