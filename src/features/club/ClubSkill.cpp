// The eight club skills with their levels, and the confirmation of learning one's next level for
// contribution and gold.
#include "contracts/club.h"
#include "features/club/Club.h"
#include "features/club/Commands.h"
#include "features/club/Membership.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The list paints one row for each slot from the skill ids in the membership, and a row's button
// opens the confirmation with its slot and id. The confirmation works out the next skill, shows
// that row's text and cost, and on consent closes before it sends the command. After a reply or a
// refusal the membership is reloaded, and a list still showing is closed and opened anew.
constexpr int renownSlot = 8; // takes effect the next day
constexpr float messageSize = 19;

const ClubSkillRow& skillRow(const ConfigData& cfg, int sid) {
    return cfg.cfg_club_skill.orBlank(sid);
}

class ClubSkillList final : public Dialog<route::ClubSkill> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/Club_skill.json");
        ui.list("list_skill").setRowTemplate(loadPart("res/ui/Club_skill_item.json"));
        helpOnClick(HelpTopic::helpClubSkill);
        closeOnClick("btn_close1");
    }

    void onShow(const Route&) override {
        const ClubMembership* membership = membershipOf(game).membership();
        ListView& list = ui.list("list_skill");
        list.removeAllChildren();
        // Slots count from 1 and the entries of cskill from 0; without a membership each slot is
        // painted with id 0.
        for (int slot = 1; slot <= clubSkillSlots; ++slot)
            paintRow(WidgetDelegate(list.addRow()), slot, membership ? membership->cskill.at(slot - 1) : 0);
        ui.setVisible("pnl_empty", false);
    }

    void paintRow(const WidgetDelegate& row, int slot, int sid) {
        const int level = clubSkillLevel(sid);
        // A slot not yet learnt shows the row of its first level: slot 3 at level 0 reads row 301.
        // A learnt slot shows the row of the id it holds.
        const ClubSkillRow& skill = skillRow(cfg(), level == 0 ? slot * 100 + 1 : sid);
        row.image("img_icon").setPicture(fmt::format("res/ui/club/skill_{}.png", slot));
        row.setText("lbl_action",
                    level == 0 && slot == renownSlot ? _TEXT("{1}(次日生效)", skill.sname) : skill.sname);
        row.setText("lbl_actioninfo", skill.sinfo);
        row["lbl_actioninfo"].setColor(Color::BLUE);
        row.button("btn_up")
            .setFace(level == 0 ? "res/ui/button/btn_186.png" : "res/ui/button/btn_151.png")
            .setTitle(level == 0                     ? _TEXT("学习")
                      : level < ClubSkills::topLevel ? _TEXT("升级")
                                                     : _TEXT("已满级"));
        // At the top level only the button's title changes and it can still be clicked, so this
        // check is what keeps the confirmation from opening.
        onClick(row["btn_up"], [this, slot, sid, level] {
            if (level < ClubSkills::topLevel)
                dialogs().showDialog(route::ClubSkillYesNo{slot, sid});
        });
    }
};

class ClubSkillYesNo final : public Dialog<route::ClubSkillYesNo> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/Club_skill_upbuy.json");
        closeOnClick("btn_cancel");
        onClick("btn_up", [this] { learn(); });
    }

    void onShow(const Route& opening) override {
        slot_ = opening.slot;
        // When there is no next skill next_ becomes 0, and the row lookups here and in learn use
        // that id.
        next_ = nextClubSkill(opening.slot, opening.sid).value_or(0);
        // The level tested is the one to be bought: reaching 1 is learning, going from 1 to 2 or
        // higher is an upgrade.
        const bool upgrade = clubSkillLevel(next_) >= 2;
        ui.button("btn_up")
            .setFace(upgrade ? "res/ui/button/btn_105.png" : "res/ui/button/btn_104.png")
            .setTitle(upgrade ? _TEXT("确认升级") : _TEXT("确认学习"));
        const ClubSkillRow& skill = skillRow(cfg(), next_);
        ui.setText("lbl_title", skill.sname);
        ui.richText("pnl_message")
            .setRuns({RTE("\n", 24), RTE(skill.sinfo, 24, Color::BLUE), RTE("\n", 24),
                      RTE(_TEXT("花费:贡献") + std::to_string(skill.score) + _TEXT(",金币") +
                              std::to_string(skill.coin),
                          messageSize, UICommon::Green),
                      RTE(_TEXT("  学习需要:研究院等级") + std::to_string(skill.needcslv), messageSize,
                          UICommon::Purple)});
    }

    // The server's words are toasted whatever it answers, and the list is drawn again from the membership.
    void learn() {
        // The dialog closes before the command goes out, so the callbacks below hold the game, the
        // dialogs and the messages and must not capture this. For the same reason the free ask is
        // called on the game.
        close();
        const ClubSkillRow& skill = skillRow(cfg(), next_);
        const auto redraw = [&game = game, &dialogs = dialogs()] {
            membershipOf(game).reloadInfo([&dialogs] {
                // The player may have left the list while the reload ran; it is not opened again
                // then.
                if (!dialogs.isShowing(route::ClubSkill::name))
                    return;
                // The row buttons hold slot, id and level by value, so the rows must be rebuilt
                // from the new membership or they would offer the level just learnt.
                dialogs.closeDialog(route::ClubSkill::name);
                dialogs.showDialog(route::ClubSkill{});
            });
        };
        // The command sends the slot alone; contribution and gold are there for its ledger.
        kestrel::ask(game,
                     command::LearnClubSkill{.slot = slot_, .contribution = skill.score, .gold = skill.coin},
                     [&messages = messages(), redraw](const command::LearnClubSkill::Reply& reply) {
                         messages.show(reply.message);
                         redraw();
                     },
                     {.onRefused = [&messages = messages(), redraw](const Value& payload) {
                         // A refusal arrives as the raw payload, with the server's words at index
                         // 2, where the reply's own read finds them too.
                         messages.show(payload[2].text());
                         redraw();
                     }});
    }

    int slot_ = 0;
    int next_ = 0;
};

} // namespace

void addClubSkill(DialogManager& dialogs) {
    dialogs.add<ClubSkillList>();
    dialogs.add<ClubSkillYesNo>();
}

} // namespace kestrel
