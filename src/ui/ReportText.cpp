/*
 * Builds a report as a growing list of coloured runs. Every writer ends in add(), which appends
 * one run in the current size and returns the same object, so a line is written as one chain. A
 * map or skill id without a table row gives an empty name.
 */
#include "ui/ReportText.h"

#include "core/Lang.h"
#include "model/Appearance.h"
#include "model/ConfigData.h"

namespace kestrel {

std::string mapNameOrEmpty(const ConfigData& config, int mapId) {
    const MapRow* row = config.cfg_map.find(mapId);
    return row ? row->mname : "";
}

std::string skillNameOrEmpty(const ConfigData& config, int skillId) {
    const SkillRow* row = config.cfg_skill.find(skillId);
    return row ? row->sname : "";
}

ReportText& ReportText::add(std::string text, Rgb color) {
    runs.push_back(RTE(std::move(text), size, color));
    return *this;
}

ReportText& ReportText::say(std::string_view key, Rgb color) {
    return add(_TEXT(key), color);
}

ReportText& ReportText::proficiency(const ConfigData& config, int skillId, Whole points) {
    // The line break is part of the translated key, so a translation has to keep it.
    return add(skillNameOrEmpty(config, skillId), Color::PURPLE).say("获得").number(points).say("点熟练度\n");
}

ReportText& ReportText::chestOpened(const ConfigData& config, const FoundChest& chest) {
    return say(" 使用").add(config.getItemName(chest.key()), starToColor(chest.quality())).say(" 获得");
}

ReportText& ReportText::chestLeftShut(const ConfigData& config, const FoundChest& chest) {
    say(" 没有").add(config.getItemName(chest.key()), starToColor(chest.quality()));
    return say(" 遗憾地离开了").lineBreak();
}

} // namespace kestrel
