/*
 * Fills the player rows of the requests and the search. Both kinds share paintFriendPlayer and
 * then show either the panel for adding or the one for answering, hiding the other; showAnswered
 * later replaces the panel used with a text.
 */
#include "features/social/FriendRows.h"

#include "core/Lang.h"
#include "core/TimeText.h"
#include "ui/PlayerRows.h"
#include "ui/UICommon.h"
#include "ui/WidgetDelegate.h"

namespace kestrel {

void paintFriendPlayer(const WidgetDelegate& row, const FriendRecord& record) {
    const PlayerSummary& player = record.player;
    paintPlayerHead(row, player.ujob, player.sex, player.ulv);
    row.setText("lbl_name", player.uname);
    row.setText("lbl_power", _TEXT("战力.{1}", player.zhanli));
    std::string standing;
    if (const std::string country = UICommon::countryName(record.cid); !country.empty())
        standing = "[" + country + "]";
    // The space is put in only after a country: "[X] 公会：Y" with both, "公会：Y" with the club alone,
    // and an empty text with neither.
    if (!player.cname.empty())
        standing += (standing.empty() ? "" : " ") + _TEXT("公会：{1}", player.cname);
    row.setText("lbl_club", standing);
    // Emptied so that a row painted again does not keep an answer from showAnswered.
    row.setText("lbl_state", "");
}

void paintFoundPlayer(const WidgetDelegate& row, const FriendRecord& record) {
    paintFriendPlayer(row, record);
    row.setVisible("lbl_time", false);
    row.setVisible("pnl_answer", false);
    row.setVisible("pnl_add", true);
}

void paintFriendRequest(const WidgetDelegate& row, const FriendRecord& record, double now) {
    paintFriendPlayer(row, record);
    // A request stamped later than the given time counts as having waited 0.
    const double waited = now - static_cast<double>(record.pvetime);
    row.setVisible("lbl_time", true);
    row.setText("lbl_time", _TEXT("时间{1}", UICommon::timeFormatMin(std::max(waited, 0.0))));
    row.setVisible("pnl_add", false);
    row.setVisible("pnl_answer", true);
}

void showAnswered(const WidgetDelegate& row, const char* buttons, const std::string& answer) {
    row.setVisible(buttons, false);
    row.setText("lbl_state", answer);
}

} // namespace kestrel
