// The boss that the whole realm fights, with the player's best damage and place.
#include "contracts/arena.h"
#include "contracts/country.h"
#include "contracts/pve.h"
#include "features/pve/BossScreen.h"
#include "features/pve/Commands.h"
#include "features/pve/Pve.h"
#include "model/User.h"

namespace kestrel {
namespace {

// A grade above this means that the whole series of bosses is dead.
constexpr int lastGrade = 10;

// The player's score and place together with the present boss, read alike from the opening reply
// and from the one after a fight.
struct Siege {
    Whole bestDamage = 0;
    Whole place = 0;
    int grade = 0;
    Whole level = 0;
    Whole power = 0;

    static Siege from(const Value& reply) {
        const Value mine = reply[2];
        const Value boss = reply[3];
        return {mine["score"].whole(), mine["index"].whole(), boss["id"].integer(), boss["lv"].whole(),
                boss["zhanli"].whole()};
    }
};

// onShow() paints the state that came with the opening; after each fight finishFight() asks for it
// afresh and paints again.
class WorldBoss final : public BossScreen<route::WorldBoss> {
    using BossScreen::BossScreen;

    void create() override {
        loadLayout("res/ui/world_boss.json");
        onClick("btn_challenge", [this] { fightBoss({.type = BattleType::PVWB, .mapId = user().mapid}); });
        onClickAsk("btn_rank", command::GetPvwbRand{}, [this](const command::GetPvwbRand::Reply& reply) {
            dialogs().showDialog(route::PvpRank{route::PvpRank::Kind::worldboss, reply.payload});
        });
        onClickAsk("btn_hero", command::GetPvwbList{}, [this](const command::GetPvwbList::Reply& reply) {
            dialogs().showDialog(route::CvcReplay{reply.kills, EventReplayKind::worldBossKills});
        });
    }

    void onShow(const Route& opening) override { paint(Siege::from(opening.reply)); }

    void paint(const Siege& siege) {
        // Kept as the mark that the next fight's damage is compared with.
        harm_ = siege.bestDamage;
        ui.setText("lbl_historyharm", siege.bestDamage);
        ui.setText("lbl_myrank", siege.place);

        // Grade 10 is still a living boss; at 11 the name gives way to the notice, level and power
        // to question marks, and the picture is hidden.
        const bool alive = siege.grade <= lastGrade;
        ui.setText("lbl_bossName", alive ? gradeName(siege.grade) : _TEXT("已全部被击杀"));
        ui.setText("lbl_bosslv", alive ? std::to_string(siege.level) : "??????");
        ui.setText("lbl_bosszhanli", alive ? std::to_string(siege.power) : "??????");
        ui.setVisible("img_boss", alive);
    }

    void finishFight(bool won) override {
        // The result is judged from a new reply, because the best damage and the boss's grade may
        // both have changed.
        ask(command::GetMyBossInfo{}, [this, won](const command::GetMyBossInfo::Reply& reply) {
            const Siege siege = Siege::from(reply.payload);
            // After a win the reply already holds the next boss: grade 4 now means that grade 3
            // was beaten. The lower bound of 1 keeps the index from going below 0.
            if (won)
                toast(_TEXT("恭喜你战胜了{1}", gradeName(std::max(siege.grade, 1) - 1)));
            else if (siege.bestDamage > harm_)
                toast(_TEXT("恭喜你刷新了自己的历史最大伤害"));
            else
                toast(_TEXT("很遗憾没能超过你的历史最大伤害"));
            // Must follow the comparison above, as paint() overwrites harm_ with the new best.
            // Damage that only equals the old best counts as no record.
            paint(siege);
        });
    }

    std::string gradeName(int grade) const { return cfg().cfg_worldboss_name[grade]; }

    // Best damage as last painted.
    Whole harm_ = 0;
};

} // namespace

void addWorldBoss(ScreenManager& screens) {
    screens.add<WorldBoss>();
}

} // namespace kestrel
