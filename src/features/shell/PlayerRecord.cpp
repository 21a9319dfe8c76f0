// The shell's commands about the player: the record with its level hooks, the counters and the hint guides.
#include "contracts/bag.h"
#include "contracts/battle.h"
#include "contracts/equipment.h"
#include "contracts/guide.h"
#include "contracts/mercenary.h"
#include "contracts/shell.h"
#include "core/ErrorReporter.h"
#include "features/shell/Commands.h"
#include "features/shell/GameShell.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Every mark that is not in here belongs to the bottom bar.
constexpr std::pair<std::string_view, std::string_view> screenOfMark[] = {
    {"shop", route::MainUI::name},          {"delequipnew", route::MainUI::name},
    {"quickbattle", route::BattleUI::name}, {"uppartner", route::PartnerUI::name},
    {"item", route::BagUI::name},           {"horse", route::EquipUI::name},
    {"horseUp", route::EquipUI::name},      {"riding", route::EquipUI::name},
};

} // namespace

// The reply takes the same path as records that arrive with other replies: the shop and the coin
// purchase call onLoadUinfo directly.
void GameShell::loadUinfo() {
    ask(game_, command::GetUinfo{},
        [this](const command::GetUinfo::Reply& reply) { onLoadUinfo(reply.uinfo); });
}

// The order matters. The user is updated first, so the level hooks and the listeners of
// uinfoLoaded, such as the shop's wallet, read the new values.
void GameShell::onLoadUinfo(const Value& uinfo) {
    const LevelChange change = game_.user.applyUinfo(uinfo);
    // A missing row is reported but does not stop the update: the hooks, the signal and the prompt
    // still follow.
    if (change.rowMissing)
        game_.errors.reportError("cfg_userlv has no row for level " + std::to_string(change.newLevel));
    if (change.changed())
        runLevelHooks(change);
    uinfoLoaded();
    game_.contract<GuideContract>().showDuePrompt();
}

// The platform hears of every level change that gets here, the guide, the refresh and the battle
// only of a rise.
void GameShell::runLevelHooks(const LevelChange& change) {
    game_.errors.attempt([this] { game_.contract<Platform>().doSubmitGameInfo(); });
    if (!change.rose())
        return;
    if (change.roseTo(ConfigData::cfg_playlv.partner))
        setGuide("partner");
    ask(game_, command::Lvrefresh{});
    game_.contract<BattleContract>().onLvChange(change.oldLevel, change.newLevel);
}

// Before a login the uid is 0 and there is no record to load. Afterwards the record is fetched
// anew on every return to the game, and the battle is told only while the player is in it.
void GameShell::onActive() {
    if (game_.user.uid == 0)
        return;
    loadUinfo();
    if (inGame())
        game_.contract<BattleContract>().onDeviceActive();
}

void GameShell::refreshSuitCondition() {
    ask(game_, command::CheckTzinf{},
        [this](const command::CheckTzinf::Reply& reply) { game_.user.applySuitCondition(reply.payload); });
}

void GameShell::discount(Callback onLoaded) {
    // The callback runs after the discount has been applied, so it can already read the new
    // prices.
    ask(game_, command::Discount{},
        [this, onLoaded = std::move(onLoaded)](const command::Discount::Reply& reply) {
            game_.user.applyDiscount(reply.percent);
            onLoaded();
        });
}

void GameShell::loadGuide() {
    ask(game_, command::GetGuideInfo{}, [this](const command::GetGuideInfo::Reply& reply) {
        for (const std::string& type : game_.user.guide.load(reply.steps))
            setGuide(type);
    });
}

// The player's level goes into the plan, which names the marks to put up and says whether a dialog
// follows. Passing false to showGuide makes it open the dialog as well as advance the step.
void GameShell::setGuide(std::string_view type) {
    const HintGuides::Plan plan = game_.user.guide.plan(type, game_.user.ulv);
    for (const std::string& mark : plan.marks)
        setGuideIcon(mark);
    if (plan.showsDialog)
        showGuide(type, false);
}

// The dialog opens before the reply, and so shows the step that is being completed.
void GameShell::showGuide(std::string_view type, bool onlyAdvance) {
    if (!game_.user.guide.isDue(type, game_.user.ulv))
        return;
    // The view may point at text that is gone when the reply arrives, so the handler keeps a
    // string of its own.
    const std::string name(type);
    // The local step advances only once the server has confirmed it; until then the guide still
    // counts as due.
    ask(game_, command::ViewGuide{name}, [this, name](const Done&) { game_.user.guide.advance(name); });
    if (!onlyAdvance)
        game_.dialogs.showDialog(route::Guide{name});
}

// The bottom bar is the host unless the table names a screen for the mark. If that screen is not
// found, or is no GuideIconHost, the host becomes null and the mark is dropped instead of landing
// on the bottom bar.
void GameShell::setGuideIcon(std::string_view mark) {
    GuideIconHost* host = mainBtn();
    for (const auto& [name, screen] : screenOfMark)
        if (name == mark)
            host = dynamic_cast<GuideIconHost*>(game_.screens.find(screen));
    if (host)
        host->setGuideIcon(mark);
}

} // namespace kestrel
