/*
 * Registers gallery entries for the country pages, each a name paired with a function that drives
 * the player to one state. Data reaches a page in three ways: decoded from the practice server's
 * answer, built by hand as a membership, or parsed from a literal reply. The court entries depend
 * on order: the player founds a country, opens its page, then taps through to the view wanted. The
 * regicide entries lay their dialog over that same court page.
 */
#include "contracts/country.h"
#include "features/country/Commands.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// A country that waits for a king in the practice server.
constexpr int kinglessIndex = 6;

// The unnamed second argument serves only to deduce C, so callers write asked(player,
// command::GetMyCountry{}). C::name picks the command to send, and C::read turns the answer into
// that command's reply type.
template <class C>
ReplyOf<C> asked(Driver& player, const C&, const Json::Array& parameters = {}) {
    return C::read(ReplyReader(C::name, Value(player.ask(C::name, parameters))));
}

// The account's "ug" is set to 5000 before the command goes out, so the server handles the
// founding with that value in place. The reply is dropped; callers that need the membership ask
// for it afterwards.
void found(Driver& player) {
    player.server().set(player.account(), "ug", 5000);
    player.ask("creatCountry", {countryId(kinglessIndex)});
}

// Everything but the post is fixed, so entries built on it differ in nothing else.
CountryMembership membership(int post) {
    return {.cid = countryId(3),
            .gold = 183'250,
            .kingName = "Halvard the Unyielding",
            .state = post,
            .mark = _TEXT("齐国富庶,以商立国")};
}

// Needs no founding: the page gets the hand-built membership, whatever country the account has on
// the server.
void showPage(Driver& player, int post) {
    player.game().screens.switchTo(route::CvcMember{membership(post)});
    player.settle();
}

void addMembershipEntries(Gallery& gallery) {
    gallery.add("CvcUI", [](Driver& player) {
        player.game().screens.switchTo(route::CvcUI{asked(player, command::GetMyCountry{}).crowned});
        player.settle();
    });
    gallery.add("CvcUI-join", [](Driver& player) {
        // One flag more than there are countries leaves room to index by country numbers that
        // start at 1.
        player.game().screens.switchTo(route::CvcUI{std::vector<bool>(countryCount + 1, true)});
        player.settle();
    });
    gallery.add("CvcMember", [](Driver& player) {
        found(player);
        // Dereferencing the membership relies on found() having run first; an account with no
        // country would have none to give.
        player.game().screens.switchTo(route::CvcMember{*asked(player, command::GetMyCountry{}).membership});
        player.settle();
    });
    gallery.add("CvcMember-commoner", [](Driver& player) { showPage(player, CountryPost::commoner); });
    gallery.add("CvcMember-general", [](Driver& player) { showPage(player, CountryPost::general); });
    gallery.add("CvcTurn", [](Driver& player) {
        player.game().dialogs.showDialog(route::CvcTurn{asked(player, command::CountryInfo{})});
        player.settle();
    });
}

// Leaves the founder's own page settled, ready for the taps that the court entries make next.
void openCourt(Driver& player) {
    found(player);
    player.game().screens.switchTo(route::CvcMember{*asked(player, command::GetMyCountry{}).membership});
    player.settle();
}

void addCourtEntries(Gallery& gallery) {
    gallery.add("CvcThrone", [](Driver& player) {
        openCourt(player);
        player.tap("btn_king");
    });
    gallery.add("CvcEmperor", [](Driver& player) {
        openCourt(player);
        player.tap("btn_emperor");
    });
    gallery.add("CvcSalary", [](Driver& player) {
        openCourt(player);
        // The taps form a chain: btn_get is looked for in the view that btn_king has opened, so
        // their order can't change.
        player.tap("btn_king");
        player.tap("btn_get");
    });
    gallery.add("CvcSalary-taken", [](Driver& player) {
        openCourt(player);
        player.tap("btn_king");
        player.tap("btn_get");
        player.tap("btn_salary");
        // The salary drawn, once the toasts of what it brought have passed.
        player.wait(5);
    });
    gallery.add("CvcSalary-emperor", [](Driver& player) {
        openCourt(player);
        player.tap("btn_emperor");
        player.tap("btn_get");
    });
    gallery.add("CvcMemberView", [](Driver& player) {
        openCourt(player);
        player.tap("btn_king");
        player.tap("btn_findMember");
    });
}

// Above the own country page, as a king.
void showRegicide(Driver& player, const std::string& reply) {
    // The court has to be open first, or the dialog would have no king's page beneath it.
    openCourt(player);
    player.game().dialogs.showDialog(route::CvcRegicide{Value::parse(reply)});
    player.settle();
}

void addRegicideEntries(Gallery& gallery) {
    gallery.add("CvcRegicide", [](Driver& player) {
        showRegicide(player, R"([1, [{"uname": "Wystan", "isover": 0, "iswin": 0},
            {"uname": "Bryony", "isover": 0, "iswin": 0}], 34200])");
    });
    gallery.add("CvcRegicide-signedUp", [](Driver& player) {
        // The player's own name goes in as the middle row, which marks this state off from the
        // plain entry. Literal braces are doubled because the text passes through fmt::format.
        showRegicide(player, fmt::format(R"([1, [{{"uname": "Wystan", "isover": 0, "iswin": 0}},
            {{"uname": "{}", "isover": 0, "iswin": 0}}, {{"uname": "Bryony", "isover": 0, "iswin": 0}}], 3000])",
                                         player.game().user.uname));
    });
    gallery.add("CvcRegicide-running", [](Driver& player) {
        // Wystan's row has isover 1 and the last element is negative, where the two entries before
        // have positive values and no row over.
        showRegicide(player, R"([1, [{"uname": "Wystan", "isover": 1, "iswin": 0},
            {"uname": "Bryony", "isover": 0, "iswin": 0}, {"uname": "Maeve", "isover": 0, "iswin": 0}], -320])");
    });
    gallery.add("CvcRegicide-finished", [](Driver& player) {
        // Replies that begin with 2 have another row shape: the name sits inside "uinfo", and a
        // name follows the list. That name, Bryony, matches the one row with result 1.
        showRegicide(player, R"([2, [
            {"uinfo": {"uname": "Wystan", "ujob": 1, "sex": 1}, "result": 0, "cid": 1001, "time": "Sat 20:00", "logid": 0},
            {"uinfo": {"uname": "Bryony", "ujob": 3, "sex": 2}, "result": 1, "cid": 1001, "time": "Sat 20:05", "logid": 0},
            {"uinfo": {"uname": "Maeve", "ujob": 2, "sex": 2}, "result": 0, "cid": 1001, "time": "", "logid": 0}],
            "Bryony"])");
    });
    // With the list empty, the name that would follow it is left out as well.
    gallery.add("CvcRegicide-noResult", [](Driver& player) { showRegicide(player, "[2, []]"); });
}

} // namespace

void addCountryEntries(Gallery& gallery) {
    addMembershipEntries(gallery);
    addCourtEntries(gallery);
    addRegicideEntries(gallery);
}

} // namespace kestrel
