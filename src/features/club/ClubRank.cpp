// The ranking of the clubs, in the server's order, read-only.
#include "contracts/club.h"
#include "features/club/Club.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Paints the clubs from the route into at least eight rows, taking the row index plus one as the
// place and sorting nothing. Rows beyond the last club get a null pointer, which hides their
// level, leader and name. The first three places are coloured, and closing is the only action.
constexpr int fewestRows = 8;
constexpr std::array<Rgb, 3> podium{Rgb{255, 204, 0}, Rgb{255, 0, 255}, Rgb{0, 204, 255}};

class ClubRank final : public Dialog<route::ClubRank> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/club-rank.json");
        closeOnClick("btn_close2");
    }

    void onShow(const Route& opening) override {
        ui.setVisible("lbl_myrank", false);
        const auto clubs = opening.clubs;
        ListView& list = ui.list("list_rank");
        // The row painter holds its own value of the clubs, since opening is only a parameter of
        // this call.
        list.showRows(std::max(fewestRows, static_cast<int>(clubs.size())), [clubs](Node& node, int index) {
            // The index is checked before at() is called. With 3 clubs, index 2 gives the third
            // club and place 3, and index 3 gives nullptr and place 4.
            paintRow(WidgetDelegate(node),
                     index < static_cast<int>(clubs.size()) ? &clubs.at(index) : nullptr, index + 1);
        });
        list.scrollToStart();
    }

    static void paintRow(const WidgetDelegate& row, const ClubRankEntry* club, int place) {
        row.setText("lbl_rank", place);
        for (const char* label : {"lbl_lv", "lbl_leader", "lbl_name"})
            row.setVisible(label, club != nullptr);
        if (club) {
            row.setText("lbl_lv", fmt::format("Lv.{}", club->clv));
            row.setText("lbl_leader", club->uname);
            row.setText("lbl_name", club->cname);
            row.setText("lbl_id", club->cid);
        }
        // Places count from 1 and podium from 0, so place 3 takes the colour at index 2. Place 4
        // has to return here, as at() would throw for it.
        if (place > static_cast<int>(podium.size()))
            return;
        for (const char* label : {"lbl_rank", "lbl_lv", "lbl_leader", "lbl_name", "lbl_id"})
            row[label].setColor(podium.at(static_cast<std::size_t>(place - 1)));
    }
};

} // namespace

void addClubRank(DialogManager& dialogs) {
    dialogs.add<ClubRank>();
}

} // namespace kestrel
