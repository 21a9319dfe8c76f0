// What the computer-run players say: the greeting of a player who signs in, their chatter now and then, and a
// computer-run friend's answers.
#include "server/chat/ChatRoom.h"

#include "server/frame/Realm.h"
#include "server/frame/Runs.h"
#include "server/game/Population.h"

namespace kestrel::server {
namespace {

// In the language of the player's last command. The colour reads on the banner and on parchment.
constexpr auto welcome = "欢迎来到茶隼谷，祝你狩猎顺利！";
constexpr Rgb welcomeColour{214, 106, 8};
constexpr int welcomeSize = 25;
constexpr std::array smallTalk{
    "第一个BOSS有什么诀窍吗？",
    "先穿上你最好的掉落装备。",
    "再把多余的熔炼掉！",
};
constexpr Whole smallTalkSecondsApart = 70;
// What the computer-run players say now and then, in turn.
constexpr std::array chatterLines{
    "还有谁卡在草地的BOSS那里？",
    "刚捡到一把紫色的剑！",
    "快速战斗花钻石很值。",
    "我们公会还有空位，尽管问。",
};

// What a computer-run friend answers to every other private message, in turn.
constexpr std::array friendAnswers{
    "你好呀！",
    "我正在打BOSS，等会儿聊。",
    "一起加油升级吧！",
    "哈哈，说得对。",
};

Json worldMessage(const std::string& line) {
    return Json::Object{{"channel", "world"}, {"content", Json::Array{Json::Object{{"msg", line}}}}};
}

Speaker speakerOf(const Portrait& portrait) {
    return {portrait.uid, portrait.uname, portrait.sex};
}

} // namespace

void ChatRoom::greetAll() const {
    for (const auto& [connection, member] : members_)
        greet(connection);
}

void ChatRoom::greet(int connection) const {
    std::vector<Portrait> talkers;
    std::vector<std::string> lines;
    std::string banner;
    const auto writeTexts = [&](Visit& visit) {
        talkers = rivals(visit);
        for (const char* line : smallTalk)
            lines.push_back(visit.text(line));
        banner = writeRuns({{visit.text(welcome), welcomeSize, welcomeColour}});
    };
    realm_.transact(writeTexts, languageOf(connection));

    Whole time = now() - std::ssize(lines) * smallTalkSecondsApart;
    for (const std::string& line : lines) {
        tellLate(connection, {Told::text, speakerOf(talkers.back()), worldMessage(line), time});
        talkers.pop_back();
        time += smallTalkSecondsApart;
    }
    send_(connection, chatFrame(Told::broadcast, banner));
}

void ChatRoom::chatterOnce() {
    const std::vector<Portrait> talkers = computerRunPlayers();
    if (talkers.empty())
        return;
    const std::size_t turn = chatterTurn_++;
    const Speaker talker = speakerOf(talkers.at(turn % talkers.size()));
    const char* line = chatterLines.at(turn % chatterLines.size());
    // Each hears the line in the language of his own last command.
    for (const auto& [connection, member] : members_) {
        std::string said;
        realm_.transact([&](Visit& visit) { said = visit.text(line); }, languageOf(connection));
        send_(connection, spokenFrame(Told::text, talker, worldMessage(said).dump()));
    }
}

std::vector<Portrait> ChatRoom::computerRunPlayers() const {
    std::vector<Portrait> talkers;
    realm_.transact([&](Visit& visit) { talkers = rivals(visit); });
    return talkers;
}

void ChatRoom::answerFriend(Whole computerUid, Whole to) {
    Speaker speaker;
    std::string line;
    realm_.transact(
        [&](Visit& visit) {
            const Portrait portrait = portraitOf(visit.tables, visit.store.open<Player>(computerUid));
            speaker = speakerOf(portrait);
            line = visit.text(friendAnswers.at(answerTurn_++ % friendAnswers.size()));
        },
        realm_.languageOf(to));
    const Json body = Json::Object{{"channel", "friend"},
                                   {"touid", to},
                                   {"myUid", computerUid},
                                   {"content", Json::Array{Json::Object{{"msg", line}}}}};
    const std::string frame = spokenFrame(Told::text, speaker, body.dump());
    tell(frame, [to](const Member& member) { return member.speaker.uid == to; });
}

} // namespace kestrel::server
