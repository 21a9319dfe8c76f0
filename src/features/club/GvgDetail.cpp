// The roster of the player's team: each member's power and skills, the leader first; the leader replaces
// members here for diamonds.
#include "contracts/GameUI.h"
#include "contracts/club.h"
#include "core/Numbers.h"
#include "features/club/Club.h"
#include "features/club/TeamBattle.h"
#include "features/club/TeamBattleCommands.h"
#include "model/User.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int skillSlots = 6;

class GvgDetail final : public Screen<route::GvgDetail> {
    using Screen::Screen;

    void create() override {
        loadLayout("res/ui/gvg-detail.json");
        ui.setText("lbl_title", _TEXT("{1}的小队", user().uname));
        onClick("btn_refresh", [this] { getGvgInfo(); });
    }

    void onShow(const Route&) override {
        contract<GameUI>().setMainHeaderVisible(true);
        // The lobby screen may be absent, or may know of no team; in either case the roster asks
        // the server itself.
        const TeamLobby* lobby = screens().find<TeamLobby>();
        if (lobby && lobby->lobby().hasTeam)
            show(lobby->lobby().members, lobby->lobby().leader);
        else
            getGvgInfo();
    }

    // A member's answer is read as a leader's: both carry the team.
    void getGvgInfo() {
        ask(command::GetMygvg{}, [this](const command::GetMygvg::Reply& reply) {
            const GvgLobby& read = reply.lobby;
            // During a battle only the message is used, so the rows already on screen stay as they
            // are.
            if (read.standing == static_cast<int>(GvgStanding::underWay))
                return toast(read.message);
            if (read.hasTeam)
                show(read.members, read.leader);
        });
    }

    // The lobby's record, the server's answer and a replacement all end here. The members come by
    // value, so sorting them leaves the lobby's own list in its order. leader_ must be set before
    // getGvgList, whose sort and rows compare with it.
    void show(std::vector<GvgMember> members, Whole leader) {
        members_ = std::move(members);
        leader_ = leader;
        isLeader_ = leader == user().uid;
        ui.setVisible("Panel_leader", isLeader_);
        ui.setVisible("Panel_player", !isLeader_);
        getGvgList();
    }

    void getGvgList() {
        std::ranges::stable_sort(members_, [this](const GvgMember& one, const GvgMember& other) {
            // When exactly one of the two is the leader, that one goes first; otherwise the weaker
            // member does. A leader of 900 with members of 1500 and 1300 gives 900, 1300, 1500,
            // and the sum label reads 3700(3/5).
            if ((one.uid == leader_) != (other.uid == leader_))
                return one.uid == leader_;
            return one.zhanli < other.zhanli;
        });
        Whole power = 0;
        for (const GvgMember& member : members_)
            power += member.zhanli;
        ui.setText("lbl_sum", _TEXT("总战力：{1}({2}/5)", power, members_.size()));
        ui.list("list_member").showRows(members_, [this](Node& row, const GvgMember& member) {
            setItemInfo(row, member);
        });
    }

    void setItemInfo(const WidgetDelegate& row, const GvgMember& member) {
        paintPlayerHead(row, member.ujob, member.sex, std::nullopt);
        // The click comes after this call and members_ may have been replaced by then, so the
        // handler keeps a copy of the uid and not the reference.
        onClick(row["img_icon"], [this, uid = member.uid] { openPlayerCard(game, uid); });
        row.setText("lbl_name", member.uname);
        row.setText("lbl_zhanli", _TEXT("战力:") + std::to_string(member.zhanli));
        row.setVisible("lbl_power", false);
        for (int slot = 1; slot <= skillSlots; ++slot) {
            Image& icon = row.image(fmt::format("img_skill{}", slot));
            // Slots count from 1 and skills from 0. A member with three skills gets 0 for slots 4
            // to 6, which hides those icons, as does a skill that the table does not know.
            const int skill = slot <= static_cast<int>(member.skills.size()) ? member.skills.at(slot - 1) : 0;
            // Inside the loop this name hides the list row of the same name; it means the skill's
            // table record here.
            const SkillRow* row = skill != 0 ? cfg().cfg_skill.find(skill) : nullptr;
            icon.setVisible(row != nullptr);
            if (row)
                UICommon::loadExternalTexture(icon, fmt::format("res/skill/{}.png", Whole{row->picindex}));
        }
        const bool leads = member.uid == leader_;
        row.setVisible("img_leader", leads);
        row.setVisible("btn_replace", !leads && isLeader_);
        onClick(row["btn_replace"], [this, uid = member.uid] { replaceMember(uid); });
    }

    // DelGvg carries its own question and price, so nothing is confirmed here. The answer holds
    // the whole team, and show sorts, sums and tests the leadership anew without a second request.
    void replaceMember(Whole uid) {
        ask(command::DelGvg{uid},
            [this](const command::TeamReply& reply) { show(reply.members, reply.leader); });
    }

    std::vector<GvgMember> members_;
    // 0 until the first show; the sort, the leader's mark and the replace buttons all depend on
    // it.
    Whole leader_ = 0;
    bool isLeader_ = false;
};

} // namespace

void addGvgDetail(ScreenManager& screens) {
    screens.add<GvgDetail>();
}

} // namespace kestrel
