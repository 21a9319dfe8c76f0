#pragma once

#include "engine/widgets/RichTextElement.h"
#include "features/darktower/TowerRecords.h"
#include "model/Records.h"
#include "ui/WidgetDelegate.h"

// What the dark tower's panels paint, from what its commands tell: the three enemies' slots, the victory's
// greeting and the treasure found.
namespace kestrel {
struct ConfigData;
}

namespace kestrel::darktower {

// The first visit's introduction.
Runs introduction();

// The slot's covered face, which tells only the kind of treasure that it holds.
void paintHiddenSlot(const WidgetDelegate& ui, int slot);
// The uncovered face, without a figure until the enemy is known.
void paintOpenSlot(const WidgetDelegate& ui, int slot);
// A boss or a wave of monsters: the line that names it, what a win brings and its figure.
void paintFoeSlot(const WidgetDelegate& ui, int slot, const std::string& who, const std::string& rewards,
                  const char* figure);
// A player, once his details come: his level and name, his power, what a win brings with his keys, and his
// figure.
void paintPlayerSlot(const WidgetDelegate& ui, int slot, const EnemyInfo& enemy, Whole keys,
                     const std::string& rewards);

// "战胜可获得" and the slot's rewards.
std::string rewardLine(const ConfigData& cfg, int slot);
// "Lv.N name" of a boss; blank for a boss that the tables lack.
std::string bossLine(const ConfigData& cfg, Whole id);
std::string bossName(const ConfigData& cfg, Whole id);

// The victory's greeting of the beaten enemy: a head, the name, and a line under it.
void paintBeaten(const WidgetDelegate& ui, const std::string& name, const std::string& line,
                 const char* head);
// A beaten player, once his details come.
void paintBeatenPlayer(const WidgetDelegate& ui, const EnemyInfo& enemy);
// The three places of the treasure found, or to be found, with the counts where they are known.
void paintFound(const WidgetDelegate& ui, const ConfigData& cfg, const std::vector<RewardEntry>& found,
                bool withCounts);

inline constexpr auto bossFigure = "res/ui/images2/img_224.png";
inline constexpr auto monstersFigure = "res/ui/images2/img_225.png";
inline constexpr auto bossHead = "res/ui/images2/img_226.png";
inline constexpr auto monstersHead = "res/ui/images2/img_227.png";

} // namespace kestrel::darktower
