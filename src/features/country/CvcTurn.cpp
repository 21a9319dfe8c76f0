// The change of country: the countries that have a king, richest first, and the move for diamonds.
#include "contracts/country.h"
#include "features/country/Commands.h"
#include "features/country/Country.h"
#include "features/country/Emblems.h"
#include "features/country/Record.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace kestrel {
namespace {

// Richest first; of two as rich, the higher id.
std::vector<CountryTreasury> withKings(std::vector<CountryTreasury> countries) {
    // An empty name or a level of 0 is enough on its own to count as kingless. The vector came in
    // by value, so the removal and the sort leave the route's list as it was.
    std::erase_if(countries, [](const CountryTreasury& country) {
        return country.kingName.empty() || country.kingLevel == 0;
    });
    std::ranges::sort(countries, [](const CountryTreasury& one, const CountryTreasury& other) {
        // The tuples are compared from left to right, the id only when the gold is equal. As gold
        // and id, (500, 2), (900, 1) and (500, 5) come out as (900, 1), (500, 5), (500, 2).
        return std::tie(one.gold, one.cid) > std::tie(other.gold, other.cid);
    });
    return countries;
}

class CvcTurn final : public Dialog<route::CvcTurn> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/cvc_turn.json"); }

    void onShow(const Route& turn) override {
        ListView& list = ui.list("pvp_rank_list");
        list.showRows(withKings(turn.countries),
                      [this](Node& row, const CountryTreasury& country) { paint(row, country); });
        // Brings the richest country into view, wherever the list was scrolled before.
        list.scrollToStart();
    }

    void paint(Node& row, const CountryTreasury& country) {
        // The same widget names recur in each row, so they are looked up within this row and not
        // through ui.
        const WidgetDelegate cells(row);
        cells.image("img_country").setPicture(country::rowEmblem(countryIndex(country.cid)));
        cells.setText("lbl_name", fmt::format("Lv.{} {}", country.kingLevel, country.kingName));
        cells.setText("lbl_gold", country.gold);
        // The id is copied because the row's country lives in the temporary vector from
        // withKings(), which is gone by the time the button is pressed.
        onClick(cells["btn_turn"], [this, cid = country.cid] {
            confirm(_TEXT("更换国籍"), _TEXT("确定花费100钻石转换？"), [this, cid] { change(cid); });
        });
    }

    void change(Whole cid) {
        ask(command::ChangeCountry{cid}, [this](const CountryMembership& membership) {
            close();
            toast(_TEXT("转换国家成功"));
            // The post is set to commoner whatever it was before the move, and only once the
            // server has agreed.
            countryRecordOf(game).entered(membership, CountryPost::commoner);
        });
    }
};

} // namespace

void addCvcTurn(DialogManager& dialogs) {
    dialogs.add<CvcTurn>();
}

} // namespace kestrel
