#pragma once

#include "model/PlayerRecords.h"
#include "ui/WidgetDelegate.h"

#include <optional>

// Players in lists. A row holds the theme's head piece: the head "img_icon", the job's sign "icon_job" and
// the level "lbl_level" on the head's lower left corner.
namespace kestrel {

// Without a level the label is hidden. An unknown job or sex shows no picture.
void paintPlayerHead(const WidgetDelegate& row, int job, int sex, std::optional<int> level);

// "Lv.12 Ash": a player's, or a mercenary's, name line with the level.
std::string levelAndName(int level, std::string_view name);

// The club part of a name line: " [club]", " [NPC]", or "" for a player without a club.
std::string clubTag(const PlayerSummary& player);

// A medal "img_rank" on its back "img_rank_back" for the first three ranks; any other rank, or none, hides
// the back with it.
void paintRankBadge(const WidgetDelegate& row, std::optional<Whole> rank);

} // namespace kestrel
