#include "contracts/guide.h"
#include "features/guide/Guide.h"
#include "model/HintGuides.h"
#include "model/User.h"
#include "tools/drive/Tutorial.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

void addTutorialEntries(Gallery& gallery) {
    for (int done = 0; done < std::ssize(tutorialTargets); ++done)
        gallery.addFromLaunch(fmt::format("NewPlayerGuide-{:02}", done + 1), [done](Driver& player) {
            player.set("guide", 1);
            player.login();
            pressTutorialTargets(player, 0, done);
            awaitTutorialTarget(player, done);
            player.game().messages.purgeMessages();
        });
    gallery.addFromLaunch("NewPlayerGuide-fight", [](Driver& player) {
        player.set("guide", 1);
        player.login();
        pressTutorialTargets(player, 0, fightResultPress);
        player.wait(2);
    });
}

void addTipEntries(Gallery& gallery) {
    for (int step = 0; step < GUIDE_BOSS_MAX_STEP; ++step)
        gallery.add(fmt::format("Guide-boss{}", step), [step](Driver& player) {
            player.game().user.guide.load(Value::parse(fmt::format(R"({{"boss": {}}})", step)));
            player.game().dialogs.showDialog(route::Guide{"boss"});
        });
    for (const std::string type : {"partner", "delequipnew", "skill", "map"})
        gallery.add("Guide-" + type,
                    [type](Driver& player) { player.game().dialogs.showDialog(route::Guide{type}); });
}

void addIntroductionEntries(Gallery& gallery) {
    gallery.add("NewGuide", [](Driver& player) { player.game().dialogs.showDialog(route::NewGuide{}); });
    for (const std::string answer : {"yes", "no"})
        gallery.add("NewGuide-" + answer, [answer](Driver& player) {
            player.game().dialogs.showDialog(route::NewGuide{});
            player.settle();
            player.tap("btn_" + answer);
        });
    gallery.add("InfoDialog-introduction", [](Driver& player) { NewGuide::show(player.game(), {}); });
}

void addHelpEntries(Gallery& gallery) {
    for (const auto& [name, topic] : {std::pair{"main", HelpTopic::helpMain},
                                      {"tower", HelpTopic::helpTower},
                                      {"championship", HelpTopic::helpClubPvp}})
        gallery.add(fmt::format("HelpDialog-{}", name), [shown = topic](Driver& player) {
            player.game().contract<GuideContract>().showHelp(shown);
        });
}

} // namespace

void addGuideEntries(Gallery& gallery) {
    addTutorialEntries(gallery);
    addTipEntries(gallery);
    addIntroductionEntries(gallery);
    addHelpEntries(gallery);
}

} // namespace kestrel
