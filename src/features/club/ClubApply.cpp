// The pending applications to the club, each approved or refused in its row.
#include "contracts/club.h"
#include "core/TimeText.h"
#include "features/club/Club.h"
#include "features/club/Commands.h"
#include "ui/PlayerRows.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr Rgb waitedColor{125, 125, 125};
constexpr Rgb answeredColor{199, 184, 170};

// The list is painted once from the route. An answer changes just its own row, which stays in
// place with a verdict where its buttons were.
class ClubApply final : public Dialog<route::ClubApply> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/club_apply.json");
        closeOnClick("btn_close1");
    }

    void onShow(const Route& opening) override {
        const auto applications = opening.applications;
        ListView& list = ui.list("list_item");
        // The row painter holds its own copy of the applications, so it does not depend on the
        // route after onShow() returns.
        list.showRows(static_cast<int>(applications.size()), [this, applications](Node& node, int index) {
            paintRow(WidgetDelegate(node), applications.at(static_cast<std::size_t>(index)));
        });
        list.scrollToStart();
    }

    void paintRow(const WidgetDelegate& row, const ClubApplication& application) {
        paintPlayerHead(row, application.ujob, application.sex, std::nullopt);
        row.setText("lbl_name", fmt::format("Lv.{} {}", application.ulv, application.uname));
        row.setText("lbl_zhanli", _TEXT("战力:{1}", application.zhanli));
        // A timestamp ahead of the clock counts as no wait at all, not as a negative one.
        const double waited = std::max(0.0, getSystemTime() - static_cast<double>(application.ts));
        row.setText("lbl_time", _TEXT("{1}前", UICommon::timeFormatMin(waited)));
        row["lbl_time"].setColor(waitedColor);
        // Both panels are set, so that a row begins as unanswered whatever the layout or an
        // earlier painting left visible.
        row.setVisible("pnl_op", true);
        row.setVisible("pnl_state", false);
        // Holds the row by value, because it runs after paintRow() has returned. It is called from
        // the success handlers alone, so the buttons stay until the server has agreed.
        const auto answered = [row](const char* key) {
            row.setVisible("pnl_op", false);
            row.setVisible("pnl_state", true);
            row.setText("lbl_state", _TEXT(key));
            row["lbl_state"].setColor(answeredColor);
        };
        onClick(row["btn_receive"], [this, uid = application.uid, answered] {
            ask(command::AnswerApplication{uid}, [answered](const Done&) { answered("已同意"); });
        });
        onClick(row["btn_del"], [this, uid = application.uid, answered] {
            ask(command::RefuseApplication{uid}, [answered](const Done&) { answered("已拒绝"); });
        });
    }
};

} // namespace

void addClubApply(DialogManager& dialogs) {
    dialogs.add<ClubApply>();
}

} // namespace kestrel
