#pragma once

#include "engine/base/Geometry.h"
#include "model/Records.h"

// Reward slots and strips for mail, events, tasks and milestones, and the button that claims them.
namespace kestrel {

class Button;
class Image;
class ListView;
struct ConfigData;
struct ReportText;

namespace UICommon {

// The item's name, or its id where no table knows it.
std::string itemName(const ConfigData& cfg, int itemid);
// "金币*500": a name and its count, written as every reward line writes a count.
std::string countedName(const std::string& name, Whole count);

// "40级橙色武器" for equipment, "金币*500" for an item, and the bare id for an item that no table knows.
std::string rewardName(const ConfigData& cfg, const RewardEntry& reward);

// How a ladder writes the rewards of a rank after its caption.
struct RankAwardsLook {
    std::string_view caption;
    Rgb captionColor;
    Rgb firstColor;
    Rgb laterColor;
};

// The caption, then the name of each reward. An entry without an item or a count is left out, but still
// takes its place for the colours.
void addRankAwards(ReportText& text, const ConfigData& cfg, const std::vector<RewardEntry>& awards,
                   const RankAwardsLook& look);

// A slot of the theme's piece "slot": the piece or the item with its count. An unknown item shows its id.
void setRewardImg(const ConfigData& cfg, Image& slot, const RewardEntry& reward);

// A list whose row template is a slot, one slot for each reward.
void showRewards(const ConfigData& cfg, ListView& strip, std::vector<RewardEntry> rewards);

enum class ClaimState { notReached, claimable, claimed };

// Only a claimable reward can be pressed, and it carries the "new" mark.
void setClaimState(Button& button, ClaimState state);

} // namespace UICommon
} // namespace kestrel
