// The members of the player's country, eight to a page, sorted by level, power or the last time active.
#include "features/country/Country.h"
#include "features/country/Emblems.h"
#include "features/country/Members.h"
#include "model/CountryRules.h"
#include "ui/Pager.h"
#include "ui/PlayerCard.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace kestrel {
namespace {

// The step of the pager: the second page asks for members 8 up to, but not including, 16.
constexpr int membersPerPage = 8;

// The colours of the posts and of the last time active, which the game fixes.
constexpr Rgb commonerColor{255, 255, 255};
constexpr Rgb generalColor{0, 191, 255};
constexpr Rgb kingColor{255, 215, 0};
constexpr Rgb onlineColor{0, 255, 0};
constexpr Rgb awayColor{207, 207, 207};
constexpr Rgb longAwayColor{135, 135, 135};

// Seconds since the last activity below which a member counts as online. It also means that the
// minutes text starts at 10.
constexpr Whole online = 600;

Rgb postColor(int post) {
    if (post == CountryPost::king)
        return kingColor;
    return post == CountryPost::general ? generalColor : commonerColor;
}

// Turns seconds since the last activity into a text and its colour. The divisions round down: 599
// is online, 600 is 10 minutes, 3599 is 59 minutes, 3600 is 1 hour, 86399 is 23 hours and 86400 is
// 1 day. From 864000 on, the text stays at 10 days and the colour darkens.
std::pair<std::string, Rgb> lastActive(Whole seconds) {
    if (seconds < online)
        return {_TEXT("在线"), onlineColor};
    const Whole minutes = seconds / 60;
    if (minutes < 60)
        return {_TEXT("{1}分钟前", minutes), awayColor};
    if (minutes < 1440)
        return {_TEXT("{1}小时前", seconds / 3600), awayColor};
    const Whole days = seconds / 86400;
    if (days < 10)
        return {_TEXT("{1}天前", days), awayColor};
    return {_TEXT("10天前"), longAwayColor};
}

// Ties a tappable column head to its arrow and to the key it sorts by.
struct Header {
    const char* area;
    const char* arrow;
    MemberKey key;
};

constexpr std::array headers{Header{"pnl_lvM", "img_lv", MemberKey::level},
                             Header{"pnl_zhanliM", "img_zhanli", MemberKey::power},
                             Header{"pnl_stateM", "img_state", MemberKey::absence}};

// Works on the member cache that it shares through the game object. A tap on a column head changes
// the order and sorts the cache in place; the pager then asks showPage for a slice to paint. The
// chosen order lives in the cache, not in the dialog, so onShow can apply it again.
class CvcMemberView final : public Dialog<route::CvcMemberView> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/cvc_memberview.json");
        pager_.wire(game, ui["pager"], membersPerPage, [this](int first, int end) { showPage(first, end); });
        for (const Header& header : headers)
            onClick(header.area, [this, key = header.key] { sortBy(cache().order.tapped(key)); });
    }

    void onShow(const Route&) override {
        ui.setText("lbl_memberNum", _TEXT("国家人数:{1}", cache().members.size()));
        // Goes back to the first page, so that a reopened dialog does not start where the pager
        // was left.
        pager_.go(0);
        sortBy(cache().order);
    }

    MemberCache& cache() const { return memberCacheOf(game); }

    void sortBy(MemberOrder order) {
        cache().order = order;
        // The sort is stable: members of whom comesBefore puts neither first keep the order they
        // had.
        std::ranges::stable_sort(cache().members,
                                 [order](const CountryMemberEntry& one, const CountryMemberEntry& other) {
                                     return comesBefore(one, other, order);
                                 });
        // Only the arrow of the active key is visible, and it is flipped when the smaller values
        // come first.
        for (const Header& header : headers) {
            ui.setVisible(header.arrow, header.key == order.key);
            ui.image(header.arrow).setFlipped(false, !order.largerFirst);
        }
        // Comes after the sort, so that a page the pager asks for from here on is cut from the
        // reordered list.
        pager_.setCount(static_cast<int>(cache().members.size()));
    }

    // Takes a half-open range: end is one past the last member. Both must lie within the list, as
    // the iterators are not checked.
    void showPage(int first, int end) {
        const std::vector<CountryMemberEntry>& members = cache().members;
        std::vector<CountryMemberEntry> page(members.begin() + first, members.begin() + end);
        ListView& list = ui.list("item_list");
        list.showRows(std::move(page),
                      [this](Node& row, const CountryMemberEntry& member) { paint(row, member); });
        list.scrollToStart();
    }

    void paint(Node& row, const CountryMemberEntry& member) {
        const WidgetDelegate cells(row);
        const Rgb color = postColor(member.state);
        cells.setText("lbl_lv", member.ulv).setColor(color);
        cells.setText("lbl_name", member.uname).setColor(color);
        cells.setText("lbl_zhanli", member.zhanli).setColor(color);
        cells.setText("lbl_class", country::postName(member.state)).setColor(color);
        const auto [text, activeColor] = lastActive(member.pvetime);
        cells.setText("lbl_state", text).setColor(activeColor);
        // The handler outlives this call, so it keeps a copy of the uid and no reference to the
        // member.
        onClick(row, [this, uid = member.uid] {
            openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Route::name);
        });
    }

    Pager pager_;
};

} // namespace

void addCvcMemberView(DialogManager& dialogs) {
    dialogs.add<CvcMemberView>();
}

} // namespace kestrel
