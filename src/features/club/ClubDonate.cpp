// Donations to the club in three tiers, and the members with what each has donated.
#include "contracts/club.h"
#include "features/club/Club.h"
#include "features/club/Commands.h"
#include "features/club/Membership.h"
#include "model/ClubMemberActions.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The ranking is padded to this many rows, the spare ones showing just their place.
constexpr int fewestRows = 8;
constexpr float lineSize = 22;
// Colours of the first three places, in order.
constexpr std::array<Rgb, 3> podium{Rgb{255, 205, 0}, Rgb{255, 0, 255}, Rgb{0, 204, 255}};

// The texts of one donation tier, kept as keys and translated by _TEXT() when the panel is built.
// Each line but the last of a tier carries its own line break.
struct TierText {
    const char* first;
    const char* funds;
    const char* gain;
    const char* condition; // "" for none
};

// The order is the tier's number: the first entry is tier 1, which fills pnl_select_1, belongs to
// btn_select_1 and is sent as 1. An entry added here needs both widgets in the layout.
constexpr std::array tierTexts{
    TierText{"捐献20000金币:\n", "公会资金+10\n", "个人获得:公会贡献+30", ""},
    TierText{"捐赠40钻石:\n", "公会资金+40\n", "个人获得:公会贡献+100,个人声望+20\n",
             "(VIP2及以上才能捐献)\n"},
    TierText{"捐赠200钻石:\n", "公会资金+200\n", "个人获得:公会贡献+500,个人声望+100\n",
             "(VIP5及以上才能捐献)\n"},
};

// The panels are filled once, in create(), because their texts do not depend on the player or the
// club.
class ClubDonate final : public Dialog<route::ClubDonate> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/Club_Give.json");
        for (int tier = 1; tier <= static_cast<int>(tierTexts.size()); ++tier) {
            const TierText& text = tierTexts.at(static_cast<std::size_t>(tier - 1));
            Runs runs{RTE(_TEXT(text.first), lineSize, UICommon::White),
                      RTE(_TEXT(text.funds), lineSize, UICommon::Gold),
                      RTE(_TEXT(text.gain), lineSize, Color::BLUE)};
            // The first tier has no condition and gets three runs, the others four.
            if (*text.condition)
                runs.push_back(RTE(_TEXT(text.condition), lineSize, UICommon::Purple));
            ui.richText(fmt::format("pnl_select_{}", tier)).setRuns(std::move(runs));
            onClick(fmt::format("btn_select_{}", tier), [this, tier] { donate(tier); });
        }
    }

    // The VIP conditions are not tested here: the request goes out for any tier, and the reply's
    // message is what the player sees. Without a club the id sent is 0.
    void donate(int tier) {
        const ClubRecord* club = membershipOf(game).club();
        ask(command::DonateClub{club ? club->cid : 0, tier},
            [this](const command::DonateClub::Reply& reply) { toast(reply.message); });
    }
};

// Shows the members in the order in which the route brings them. Nothing is sorted here, so
// whoever opens the dialog must pass them already ranked by donation.
class ClubDonateRank final : public Dialog<route::ClubDonateRank> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/Club_donateRank.json");
        closeOnClick("btn_close2");
    }

    void onShow(const Route& opening) override {
        const auto members = opening.members;
        // Cleared first, so that a player who is not among the members sees no rank of an earlier
        // showing.
        ui.setText("lbl_myrank", "");
        ui.setText("lbl_Give", "");
        for (std::size_t index = 0; index < members.size(); ++index)
            if (members.at(index).uid == user().uid) {
                ui.setText("lbl_myrank", _TEXT("我的排名 : ") + std::to_string(index + 1));
                ui.setText("lbl_Give", _TEXT("已捐献 : ") + std::to_string(members.at(index).clbmoney));
            }
        ui.list("item_list")
            .showRows(std::max(fewestRows, static_cast<int>(members.size())),
                      [this, members](Node& node, int index) {
                          // A place beyond the last member is painted with a null member. With
                          // five members, places 6 to 8 are such fillers.
                          paintRow(WidgetDelegate(node),
                                   index < static_cast<int>(members.size())
                                       ? &members.at(static_cast<std::size_t>(index))
                                       : nullptr,
                                   index + 1);
                      });
        ui.list("item_list").scrollToStart();
    }

    // Paints one place, with or without a member. The member is only read after the null test,
    // while the place and its colour are set in both cases.
    void paintRow(const WidgetDelegate& row, const ClubMemberEntry* member, int place) {
        row.setText("lbl_rank", place);
        for (const char* label : {"lbl_post", "lbl_donate", "lbl_name"})
            row.setVisible(label, member != nullptr);
        // Place 1 takes the first colour, place 3 the last, and from place 4 on the layout's own
        // colours are left alone.
        if (place <= static_cast<int>(podium.size()))
            for (const char* label : {"lbl_rank", "lbl_post", "lbl_donate", "lbl_name"})
                row[label].setColor(podium.at(static_cast<std::size_t>(place - 1)));
        if (!member)
            return;
        row.setText("lbl_post", clubPostName(member->state));
        row.setText("lbl_donate", member->clbmoney);
        row.setText("lbl_name", fmt::format("Lv.{} {}", member->ulv, member->uname));
    }
};

} // namespace

void addClubDonate(DialogManager& dialogs) {
    dialogs.add<ClubDonate>();
    dialogs.add<ClubDonateRank>();
}

} // namespace kestrel
