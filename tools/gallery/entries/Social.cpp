/*
 * Registers gallery views of the card that shows another player, in its plain, chat, club and
 * steal modes. Each entry pairs a stranger described here with a mode. When the script runs,
 * arrange writes the stranger to the practice server and returns the uid, and the card is then
 * built for that uid and shown. Club mode also needs a club contract, a reply and a member record,
 * which the script supplies before showing the card.
 */
#include "contracts/social.h"
#include "contracts/club.h"
#include "server/PracticeServer.h"
#include "server/game/Player.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Mode = route::PvpDetail::Mode;

// Filled by position, so a new field belongs at the end, with a default. Oswin stops after the
// level and so has no gear, no title and no mount.
struct Stranger {
    std::string account;
    std::string name;
    int job = JobId::warrior;
    int sex = Sex::male;
    int level = 1;
    int gear = -1; // a quality of pieces to wear, or none
    int title = 0;
    int mount = 0; // the stage ridden, or on foot
};

// These live as long as the program, which showingCard relies on: its scripts keep a reference and
// run later.
const Stranger brynn{"brynn", "Brynn", JobId::mage, Sex::female, 62, Quality::orange, 3, 9};
const Stranger oswin{"oswin", "Oswin", JobId::warrior, Sex::male, 8};
const Stranger longest{"wolfram", "Wolframhammer", JobId::leader, Sex::male, 100, Quality::purple, 2, 6};

Whole arrange(Driver& player, const Stranger& stranger) {
    server::PracticeServer& server = player.server();
    server.set(stranger.account, "ujob", stranger.job);
    server.set(stranger.account, "uname", stranger.name);
    server.set(stranger.account, "ulv", stranger.level);
    // Quality of -1 means no gear, and the server's gear is then left as it is.
    if (stranger.gear >= 0)
        server.set(stranger.account, "gear", stranger.gear);
    server.edit(stranger.account, [&stranger](server::Player& shown) {
        shown.sex = stranger.sex;
        shown.nowchid = stranger.title;
        shown.riding = stranger.mount > 0;
        // A stranger on foot still gets stage 1, the lowest written here, and riding is what tells
        // the two apart: 0 gives false and 1, 9 gives true and 9.
        shown.mountStage = std::max(stranger.mount, 1);
    });
    return server.player(stranger.account).uid;
}

// Stands in for the club feature: the viewer leads club 7.
class LeadingClub final : public ClubContract {
public:
    int myPost() const override { return ClubPost::leader; }
    Whole myClubId() const override { return 7; }
    // Calls back at once, before it returns, as there is nothing to load.
    void reloadInfo(std::function<void()> onReloaded) override { onReloaded(); }
    void showMembers(const std::vector<ClubMemberEntry>&) override {}
    void openClubScreen() override {}
    // The viewer has a post and a club id but no records behind them, so callers must accept null
    // here and from club().
    const ClubMembership* membership() const override { return nullptr; }
    const ClubRecord* club() const override { return nullptr; }
    void leftClub() override {}
};

// Returns a script that holds the stranger by reference, so a temporary must not be passed. The
// mode and the post are copied.
Gallery::Script showingCard(const Stranger& stranger, Mode mode = Mode::plain, int memberPost = 0) {
    return [&stranger, mode, memberPost](Driver& player) {
        const Whole uid = arrange(player, stranger);
        route::PvpDetail card{uid, mode};
        if (mode == Mode::club) {
            // Provided before the card is shown, so that the card finds the leader's post when it
            // looks for it.
            player.game().contracts.provide<ClubContract, LeadingClub>();
            card.reply = Value(player.ask("getPvpDetail", {uid}));
            card.member = Value::parse(fmt::format(R"({{"uid": {}, "state": {}}})", uid, memberPost));
        }
        // The callback does nothing; it is there so that the card has an attack to offer.
        if (mode == Mode::cvcSteal)
            card.onAttack = [] {};
        player.game().dialogs.showDialog(card);
        player.settle();
    };
}

} // namespace

void addSocialEntries(Gallery& gallery) {
    gallery.add("PvpDetail", showingCard(brynn));
    gallery.add("PvpDetail-untitled", showingCard(oswin));
    gallery.add("PvpDetail-longest", showingCard(longest));
    gallery.add("PvpDetail-chat", showingCard(oswin, Mode::chat));
    gallery.add("PvpDetail-member", showingCard(brynn, Mode::club, ClubPost::member));
    gallery.add("PvpDetail-deputy", showingCard(longest, Mode::club, ClubPost::viceLeader));
    gallery.add("PvpDetail-steal", showingCard(brynn, Mode::cvcSteal));
}

} // namespace kestrel
