#pragma once

#include "engine/widgets/RichTextElement.h"
#include "model/battle/OfflineReport.h"
#include "ui/Colors.h"

namespace kestrel {

struct ConfigData;

// A report must open whatever ids it holds.
std::string mapNameOrEmpty(const ConfigData& config, int mapId);
std::string skillNameOrEmpty(const ConfigData& config, int skillId);

// Writes coloured runs of one size, one after another.
struct ReportText {
    static constexpr Rgb figureColor{51, 255, 102};

    float size = 25;
    Runs runs = {};

    ReportText& add(std::string text, Rgb color = UICommon::White);
    // Translates it first.
    ReportText& say(std::string_view key, Rgb color = UICommon::White);
    ReportText& number(Whole figure, Rgb color = figureColor) { return add(std::to_string(figure), color); }
    ReportText& lineBreak() { return add("\n"); }

    // The end of a line: the skill and what it gained.
    ReportText& proficiency(const ConfigData& config, int skillId, Whole points);
    // What follows a chest's name. The first leaves the line open for what was inside.
    ReportText& chestOpened(const ConfigData& config, const FoundChest& chest);
    ReportText& chestLeftShut(const ConfigData& config, const FoundChest& chest);
};

} // namespace kestrel
