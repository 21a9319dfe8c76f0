// How far the player has come through the tutorial, the feature prompts and the one-shot tips.
#include "server/frame/Call.h"

namespace kestrel::server {
namespace {

constexpr int tutorialFinished = 4;
constexpr int bossHints = 6;

Json addGuidestep(Call& call) {
    call.player.guide = std::min(call.player.guide + 1, tutorialFinished);
    return done();
}

Json exitNewPlayerGuide(Call& call) {
    call.player.guide = tutorialFinished;
    return done();
}

template <int Player::*index>
Json advancePrompt(Call& call) {
    ++(call.player.*index);
    return done();
}

Json getGuideInfo(Call& call) {
    return done(call.player.hints);
}

Json viewGuide(Call& call, const std::string& type) {
    const auto hint = call.player.hints.find(type);
    if (hint == call.player.hints.end())
        call.refuse("没有这条提示");
    hint->second = type == "boss" ? std::min(hint->second + 1, bossHints) : 1;
    return done();
}

} // namespace

void addGuideCommands(Commands& commands) {
    commands.add("addGuidestep", addGuidestep);
    commands.add("exitNewPlayerGuide", exitNewPlayerGuide);
    commands.add("updateGuideIndex", advancePrompt<&Player::guideIndex>);
    commands.add("updateGuideIndex2", advancePrompt<&Player::guideIndex2>);
    commands.add("updateGuideIndex3", advancePrompt<&Player::guideIndex3>);
    commands.add("getGuideInfo", getGuideInfo);
    commands.add("viewGuide", viewGuide);
}

} // namespace kestrel::server
