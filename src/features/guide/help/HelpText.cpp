/*
 * Stores the rules as sections under their topic when constructed, and turns a topic into coloured
 * runs each time page() is called. The keys stay untranslated until then, so a page follows the
 * current language.
 */
#include "features/guide/help/HelpText.h"

#include "ui/Colors.h"

namespace kestrel {
namespace {

constexpr float titleSize = 30;
constexpr float bodySize = 25;
constexpr Rgb supportBlue{0, 204, 255};

void appendLine(Runs& page, const HelpLine& line, float size, Rgb color) {
    appendProse(page, line.phrases, size, color);
    // Looks at the key, not its translation, and needs at least one phrase.
    if (!line.phrases.back().key.ends_with('\n'))
        page.push_back(RTE("\n"));
}

} // namespace

// gangtai_ is set before the body runs, as addMainTopic reads it.
HelpText::HelpText(std::string_view platformName) : gangtai_(platformName == platform_gangtai) {
    addMainTopic();
    addEquipmentTopics();
    addHeroTopics();
    addMercenaryTopics();
    addAdventureTopics();
    addClubTopics();
    addCountryTopics();
}

void HelpText::add(HelpTopic topic, const char* title, std::vector<HelpLine> lines) {
    topics_[topic].push_back({title, std::move(lines)});
}

Runs HelpText::page(HelpTopic topic) const {
    Runs runs;
    if (gangtai_ && topic == HelpTopic::helpMain)
        appendLine(runs, "如有疑问，请由“主页 → 个人信息 → 联系客服”向我们提问。", titleSize, supportBlue);
    // at() throws for a topic that has no section.
    for (const Section& section : topics_.at(topic)) {
        appendLine(runs, section.title, titleSize, UICommon::Green);
        for (const HelpLine& line : section.lines)
            appendLine(runs, line, bodySize, UICommon::White);
        runs.push_back(RTE("\n"));
    }
    return runs;
}

} // namespace kestrel
