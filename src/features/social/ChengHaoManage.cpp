// The titles owned and those still to be won, of which the player wears one at most.
#include "contracts/social.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "features/social/Commands.h"
#include "features/social/Social.h"
#include "model/Appearance.h"
#include "model/User.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr float dimmed = 0.4F;

// The order of the values is the order on screen: listTitles puts the greater mark first, so a new
// value has to be placed by where its rows belong.
enum class Mark { notOwned = 0, owned = 1, worn = 2 };

// Points into the title table of the ConfigData given to listTitles, so an entry must not outlive
// that table.
struct ListedTitle {
    const TitleRow* row;
    Mark mark;
};

// Both counts come from the same pass that fills the titles, so owned plus toWin equals the number
// of titles listed.
struct TitleList {
    std::vector<ListedTitle> titles;
    int owned = 0;
    int toWin = 0;
};

// The worn first, then the owned, then the rest, each by rank.
TitleList listTitles(const ConfigData& cfg, const std::vector<int>& owned, int worn) {
    TitleList list;
    for (const TitleRow& row : cfg.cfg_chenghao) {
        const bool isOwned = std::ranges::find(owned, row.chid) != owned.end();
        list.owned += isOwned ? 1 : 0;
        // An owned title is listed whatever its show says, an unowned one only with show 1. Of an
        // owned row with show 0, an unowned one with show 1 and an unowned one with show 0, the
        // first two are listed and the counts are 1 and 1.
        if (!isOwned && row.show != 1)
            continue;
        list.toWin += isOwned ? 0 : 1;
        // A worn title that the list of owned ones lacks is not worn.
        const Mark mark = !isOwned ? Mark::notOwned : row.chid == worn ? Mark::worn : Mark::owned;
        list.titles.push_back({&row, mark});
    }
    // Titles with the same mark and type keep the order of the table, which is what the stable
    // sort is for.
    std::ranges::stable_sort(list.titles, [](const ListedTitle& a, const ListedTitle& b) {
        if (a.mark != b.mark)
            return a.mark > b.mark;
        return a.row->type > b.row->type;
    });
    return list;
}

// The choice lives only in the check boxes until commit reads them back; shown_ ties each box to
// its title by the row's index. Every show builds the rows and shown_ anew from the user's record.
class ChengHaoManage final : public Dialog<route::ChengHaoManage> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/chenghao.json");
        onClick("btn_commit", [this] { commit(); });
        onClick("btn_cancel", [this] { backToProfile(); });
        onTapBeside([this] { backToProfile(); });
    }

    void wireFrame() override {
        onClick("btn_close", [this] { backToProfile(); });
    }

    void onShow(const Route& route) override {
        if (route.reply.succeeded())
            user().userCheng =
                command::GetAllChenghao::read(ReplyReader(command::GetAllChenghao::name, route.reply)).owned;
        const TitleList list = listTitles(cfg(), user().userCheng, user().uCheng);
        ui.setText("lbl_count", _TEXT("我的称号已达成：{1}个 （未达成： {2}个）", list.owned, list.toWin));
        // Cleared together with the rows, since its entries are indexes into this very list.
        shown_.clear();
        ListView& rows = ui.list("list_chenghao");
        rows.removeAllChildren();
        for (const ListedTitle& title : list.titles)
            addRow(rows, title);
        if (user().uCheng != 0)
            dimAllBut(ticked());
        rows.scrollToStart();
    }

    void addRow(ListView& rows, const ListedTitle& title) {
        // Read before the row is added, so that it is the new row's own index, by which boxOf
        // finds it again.
        const int index = rows.rowCount();
        const WidgetDelegate row(rows.addRow().setName(fmt::format("title_{}", title.row->chid)));
        const TitleLook look = titleLook(title.row->type);
        row.setText("lbl_name", title.row->name).setColor(look.nameColor);
        row.setText("lbl_tips", title.row->tips).setColor(look.tipsColor);
        row.setVisible("img_badge", !look.badge.empty());
        if (!look.badge.empty())
            row.image("img_badge").setPicture(look.badge);
        const bool owned = title.mark != Mark::notOwned;
        row.setVisible("lbl_p", !owned);
        CheckBox& box = row.checkBox("chk_wear");
        box.setVisible(owned);
        box.setTouchable(owned);
        box.setChecked(title.mark == Mark::worn);
        box.setOpacity(1);
        // Unowned titles stay out of shown_, so ticked, dimAllBut and commit never come across
        // their hidden boxes.
        if (!owned)
            return;
        shown_.push_back({title.row->chid, index});
        onClick(box, [this, index] { flipped(index); });
    }

    CheckBox& boxOf(int row) const {
        return WidgetDelegate(ui.list("list_chenghao").row(row)).checkBox("chk_wear");
    }

    // The last ticked, in the list's order.
    std::optional<int> ticked() const {
        std::optional<int> last;
        for (const Owned& title : shown_)
            if (boxOf(title.row).checked())
                last = title.row;
        return last;
    }

    // Only one title can be chosen: a ticked box puts the others out of reach until it is cleared. The box
    // has flipped itself already.
    void flipped(int row) {
        if (boxOf(row).checked())
            return dimAllBut(row);
        for (const Owned& title : shown_)
            boxOf(title.row).setOpacity(1).setTouchable(true);
    }

    // The chosen box is left as it is, so the player can still clear it and so bring the others
    // back.
    void dimAllBut(std::optional<int> chosen) const {
        for (const Owned& title : shown_)
            if (title.row != chosen)
                boxOf(title.row).setOpacity(dimmed).setTouchable(false);
    }

    void commit() {
        // With no box ticked the row is empty, no entry matches and 0 is sent, which takes the
        // title off. With entries {chid 12, row 0} and {chid 7, row 1} and the second ticked, 7 is
        // sent.
        const std::optional<int> row = ticked();
        int chosen = 0;
        for (const Owned& title : shown_)
            if (title.row == row)
                chosen = title.chid;
        // The record takes the title that the reply names, not the one asked for, so it follows
        // the server.
        ask(command::SetChenghao{chosen}, [this](const command::SetChenghao::Reply& reply) {
            user().uCheng = reply.worn;
            toast(_TEXT("修改成功"));
        });
    }

    void backToProfile() {
        dialogs().showDialog(route::PlayerInfo{});
        close();
    }

    struct Owned {
        int chid = 0;
        int row = 0;
    };
    // The owned titles, whose boxes can be ticked, in the list's order.
    std::vector<Owned> shown_;
};

} // namespace

void addChengHaoManage(DialogManager& dialogs) {
    dialogs.add<ChengHaoManage>();
}

} // namespace kestrel
