/*
 * Lets the player pick one of six portraits, each a job with a sex, and creates the character from
 * it. Portrait buttons, arrows and swipes all end in choose(), which keeps chooseNum_, the marker,
 * the texts and the card strip in step. Portrait numbers run from 1, so a lookup in the table
 * takes one off. The user's data changes only once the server has accepted the choice.
 */
#include "features/login/ChooseJobUI.h"

#include "engine/Engine.h"
#include "features/login/Commands.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

struct Portrait {
    int job;
    int sex;
    // In the names of the hero's pictures.
    int picture;
};

// The order gives the portrait numbers and the order of the cards. The picture is a number of its
// own: portrait 1 shows picture 6.
constexpr std::array<Portrait, 6> portraits{{{JobId::warrior, Sex::female, 6},
                                             {JobId::warrior, Sex::male, 5},
                                             {JobId::leader, Sex::female, 2},
                                             {JobId::leader, Sex::male, 1},
                                             {JobId::mage, Sex::female, 4},
                                             {JobId::mage, Sex::male, 3}}};
constexpr int portraitCount = portraits.size();

// Read with job - 1, so the order has to follow the values of JobId.
constexpr std::array jobSummaries{"身披重甲，冲锋在前，以力量击溃敌人", "身手敏捷，号令全军，枪出必中要害",
                                  "驾驭冰火雷电，以强大的法术横扫战场"};

constexpr float cardWidth = 500;
constexpr float cardY = -50;
constexpr float portraitPitch = 100;
constexpr double glideSeconds = 0.5;
constexpr double arrowGlideSeconds = 0.8;
constexpr double swipeLockSeconds = 0.5;

// The replies of "setUinfoZr".
enum class Creation { done = 1, nameTooLong = 2, nameTaken = 3 };

// Any answer other than the two named ones is told as an invalid name.
std::string refusalText(Creation answer) {
    if (answer == Creation::nameTooLong)
        return _TEXT("名字最长6个字");
    return answer == Creation::nameTaken ? _TEXT("用户名已存在!") : _TEXT("非法的用户名!");
}

bool isPortrait(int number) {
    return number >= 1 && number <= portraitCount;
}

} // namespace

void ChooseJobUI::create() {
    loadLayout("res/ui/choose-job.json");
    onClick("btn_start", [this] { createCharacter(); });
    onClick("img_left", [this] { onArrow(-1); });
    onClick("img_right", [this] { onArrow(1); });
    for (int number = 1; number <= portraitCount; ++number) {
        Button& button = ui.button(fmt::format("btn_0{}", number));
        button.setFace(fmt::format("res/hero/hero_01{}.png", portraits[number - 1].picture));
        onClick(button, [this, number] { choose(number, glideSeconds); });
    }
    buildCards();

    const int first = engine().random.between(1, portraitCount);
    // Portrait 3 lies at 500 * 2 = 1000. The strip jumps there without a glide, so the screen
    // opens on the card.
    ui.scroll("Scv_job").scrollTo(cardWidth * static_cast<float>(first - 1));
    choose(first, 0);
}

// The first card comes again at the far end.
void ChooseJobUI::buildCards() {
    ScrollView& strip = ui.scroll("Scv_job");
    const NodePtr pattern = loadPart("res/ui/choose_job_item.json");
    // Runs to 6 inclusive, which makes seven cards; index 6 % 6 = 0 puts the first portrait at x =
    // 3000 as well.
    for (int index = 0; index <= portraitCount; ++index) {
        Node& card = strip.addChild(pattern->clone());
        card.setPosition({cardWidth * static_cast<float>(index), cardY});
        card.get<Image>("img_job").setPicture(
            fmt::format("res/hero/imghero_00{}.png", portraits[index % portraitCount].picture));
    }
    ui_add_click_listener3(strip.content(), guard([this](int direction) { onSwipe(direction); }));
}

// portrait must be from 1 to 6, as it indexes the table unchecked; callers test it with isPortrait
// or take it from a loop or the random range.
void ChooseJobUI::choose(int portrait, double seconds) {
    chooseNum_ = portrait;
    for (int number = 1; number <= portraitCount; ++number)
        ui.image(fmt::format("img_sign_{}", number))
            .setPicture(number == portrait ? "res/ui/images2/img_120.png" : "res/ui/images2/img_119.png");
    Node& marker = ui["img_hero"];
    // Half a pitch back from the portrait's right edge is its middle: portrait 3 gives 100 * 2.5 =
    // 250. The height is left alone.
    marker.setPosition({portraitPitch * (static_cast<float>(portrait) - 0.5F), marker.position().y});

    const int job = portraits[portrait - 1].job;
    ui.setText("lbl_job", ConfigData::getJobName(job));
    ui.setText("lbl_summary", _TEXT(jobSummaries[job - 1]));
    ui.image("img_job_icon").setPicture(getUserJobIcon(job));

    // A frame later, once the strip has dealt with the end of its own drag.
    after(0, [this, seconds] {
        // Reads chooseNum_ when it runs instead of the portrait passed in, so if another choice
        // came in between, the strip goes to the latest.
        ui.scroll("Scv_job").scrollTo(cardWidth * static_cast<float>(chooseNum_ - 1), seconds);
    });
}

void ChooseJobUI::onArrow(int step) {
    // The row does not wrap: from portrait 1 a step of -1 gives 0, which is no portrait, and the
    // toast appears.
    if (isPortrait(chooseNum_ + step))
        choose(chooseNum_ + step, arrowGlideSeconds);
    else
        toast(step < 0 ? _TEXT("左边没有角色了") : _TEXT("右边没有角色了"));
}

void ChooseJobUI::onSwipe(int direction) {
    // A direction of 0 is tested first and does not take the lock. The exchange sets the lock and
    // tells whether it was free, so further swipes within half a second do not move the choice.
    if (direction != 0 && !std::exchange(swipeLocked_, true)) {
        after(swipeLockSeconds, [this] { swipeLocked_ = false; });
        // A positive direction leads to the lower number: from portrait 3, direction 1 gives 2.
        if (isPortrait(chooseNum_ - direction))
            chooseNum_ -= direction;
        else
            toast(direction > 0 ? _TEXT("左边没有角色") : _TEXT("右边没有角色"));
    }
    // Runs even when the choice has not moved, which brings a dragged strip back to its card.
    choose(chooseNum_, glideSeconds);
}

void ChooseJobUI::createCharacter() {
    // Copied now, because the player may pick another portrait before the reply arrives.
    const Portrait chosen = portraits[chooseNum_ - 1];
    ask(command::SetUinfoZr{chosen.job, chosen.sex}, [this, chosen](const command::SetUinfoZr::Reply& reply) {
        // A refusal leaves the user as he was and the screen open for another try.
        if (const auto answer = static_cast<Creation>(reply.answer); answer != Creation::done)
            return toast(refusalText(answer));
        user().ujob = chosen.job;
        user().usex = chosen.sex;
        user().uname.clear();
        // Comes last, so that whoever is told finds the new job and sex already in place.
        onCreated_();
    });
}

} // namespace kestrel
