/*
 * Fills the parts that player rows share: portrait, job icon, level, name, club tag and medal. The
 * painters hide what has no value, so a row can be reused for another player.
 */
#include "ui/PlayerRows.h"

#include "core/Lang.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/Appearance.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr int medalledRanks = 3;
constexpr int pictureBeforeMedals = 177;

} // namespace

void paintPlayerHead(const WidgetDelegate& row, int job, int sex, std::optional<int> level) {
    row.image("img_icon").setPicture(getUserHeadImg(job, sex));
    row.image("icon_job").setPicture(getUserJobIcon(job));
    row.setVisible("lbl_level", level.has_value());
    if (level)
        row.setText("lbl_level", fmt::format("Lv.{}", *level));
}

std::string levelAndName(int level, std::string_view name) {
    return fmt::format("Lv.{} {}", level, name);
}

// The leading space lets the tag follow a name directly. A computer player gets the NPC tag
// whatever his club; a player without a club gets an empty text.
std::string clubTag(const PlayerSummary& player) {
    if (isComputerPlayer(player.uid))
        return " [NPC]";
    return player.cname.empty() ? "" : " [" + player.cname + "]";
}

void paintRankBadge(const WidgetDelegate& row, std::optional<Whole> rank) {
    // Ranks 1 to 3 give pictures 178 to 180. No rank, 0 or 4 hides the badge's back and leaves the
    // picture unchanged.
    const bool medalled = rank && *rank >= 1 && *rank <= medalledRanks;
    row.setVisible("img_rank_back", medalled);
    if (medalled)
        row.image("img_rank")
            .setPicture(fmt::format("res/ui/images/img_{}.png", pictureBeforeMedals + *rank));
}

} // namespace kestrel
