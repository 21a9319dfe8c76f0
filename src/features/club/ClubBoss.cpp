// The damage ranking of the club boss: the members by their damage, each with his share of its health.
#include "contracts/club.h"
#include "features/club/Club.h"
#include "features/club/Membership.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The list is filled up to this many rows. Three members give eight rows, of which five show a
// rank and nothing else.
constexpr int fewestRows = 8;

class ClubBoss final : public Dialog<route::ClubBoss> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/club-boss.json");
        closeOnClick("btn_close2");
    }

    // Without a boss, or without the player among the members, nothing of an earlier showing stays.
    void onShow(const Route& opening) override {
        ui.setText("lbl_myrank", "");
        ui.setText("lbl_score", "");
        ListView& list = ui.list("item_list");
        list.removeAllChildren();
        const ClubRecord* club = membershipOf(game).club();
        // No club and no boss both end up as 0 and leave early. That also keeps the percentage
        // below from dividing by zero.
        const Whole bosshp = club ? club->bosshp : 0;
        if (bosshp <= 0)
            return;
        // A copy, because the sort reorders it and the row painter keeps it.
        auto members = opening.members;
        // Highest damage first. Members with equal damage keep the order in which they came, so
        // their places do not change between two paintings of the same list.
        std::ranges::stable_sort(members, std::greater{}, &ClubMemberEntry::tempscore);
        // The player's place can be read only after the sort: index 0 is rank 1.
        for (std::size_t index = 0; index < members.size(); ++index)
            if (members.at(index).uid == user().uid) {
                ui.setText("lbl_myrank", _TEXT("我的排名 :{1}", index + 1));
                ui.setText("lbl_score", _TEXT("我的伤害 :{1}", members.at(index).tempscore));
            }
        list.showRows(std::max(fewestRows, static_cast<int>(members.size())),
                      [members, bosshp](Node& node, int index) {
                          const WidgetDelegate row(node);
                          row.setText("lbl_rank", index + 1);
                          const bool filled = index < static_cast<int>(members.size());
                          // Set both ways, so that a row used before for a filler shows its labels
                          // again when it gets a member.
                          for (const char* label : {"lbl_lv", "lbl_score", "lbl_name", "lbl_per"})
                              row.setVisible(label, filled);
                          if (!filled)
                              return;
                          const ClubMemberEntry& member = members.at(static_cast<std::size_t>(index));
                          row.setText("lbl_lv", fmt::format("Lv.{}", member.ulv));
                          row.setText("lbl_score", member.tempscore);
                          row.setText("lbl_name", member.uname);
                          // Multiplied before dividing, since a division of whole numbers would
                          // turn each share below the full health into 0. Damage of 250 against
                          // 1000 health gives 25%.
                          row.setText("lbl_per", fmt::format("{}%", member.tempscore * 100 / bosshp));
                      });
        list.scrollToStart();
    }
};

} // namespace

void addClubBoss(DialogManager& dialogs) {
    dialogs.add<ClubBoss>();
}

} // namespace kestrel
