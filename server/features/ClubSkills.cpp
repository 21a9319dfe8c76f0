// The club skills: eight slots of five levels, learned with contribution and gold. Their bonuses count in
// the gold purchase, the inheritance, the strengthening, worship and caravans (see clubSkillBonusOf).
#include "model/Club.h"
#include "model/ClubRules.h"
#include "model/ConfigData.h"
#include "server/game/Clubs.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// [status, message]; the club's level stands for its research institute.
Json clubskill(Call& call, int slot) {
    const Club& club = ownClub(call);
    if (slot < 1 || slot > clubSkillSlots)
        call.refuse("没有这个公会技能");
    int& learned = duesOf(call).skills[slot];
    const std::optional<int> next = nextClubSkill(slot, learned);
    if (!next)
        call.refuse("该技能已满级");
    const ClubSkillRow* row = call.tables.cfg_club_skill.find(*next);
    if (!row)
        call.refuse("没有这个公会技能");
    if (club.clv < row->needcslv)
        call.refuse("研究院等级不足");
    charge(call, ItemId::contribution, row->score);
    charge(call, ItemId::gold, row->coin);
    learned = *next;
    return done(call.text(clubSkillLevel(*next) == 1 ? "学习成功" : "升级成功"));
}

} // namespace

void addClubSkillCommands(Commands& commands) {
    commands.add("clubskill", clubskill);
}

} // namespace kestrel::server
