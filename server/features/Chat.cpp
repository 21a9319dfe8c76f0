// What the chat window asks of the game server. The talk itself goes through server/chat.
#include "server/game/Population.h"

#include <charconv>
#include <ranges>

namespace kestrel::server {
namespace {

// The piece behind a link, whoever owns it.
Json getEquipInfo(Call& call, Whole eid) {
    for (const std::string& uid : call.store.keys<Player>()) {
        const auto& pieces = call.store.open<Player>(uid).equips;
        if (const auto found = pieces.find(eid); found != pieces.end())
            return done(found->second);
    }
    call.refuse("这件装备已经不存在了");
}

// A chat log names a player once for each line: each is shown once, where he first stands.
constexpr std::size_t mostRecentSpeakers = 12;

std::vector<Whole> speakersNamed(const std::string& ids) {
    std::vector<Whole> uids;
    for (const auto part : std::views::split(ids, ',')) {
        Whole uid = 0;
        const std::string_view digits(part.begin(), part.end());
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), uid);
        if (error == std::errc() && end == digits.data() + digits.size() && uid > 0 &&
            std::ranges::find(uids, uid) == uids.end() && uids.size() < mostRecentSpeakers)
            uids.push_back(uid);
    }
    return uids;
}

Json getChatRecent(Call& call, const std::string& ids) {
    const std::vector<std::string> stored = call.store.keys<Player>();
    Json::Array speakers;
    for (const Whole uid : speakersNamed(ids)) {
        if (std::ranges::find(stored, std::to_string(uid)) == stored.end())
            continue;
        const Portrait portrait = portraitOf(call.tables, call.store.open<Player>(uid));
        if (portrait.ujob != 0)
            speakers.push_back(Record{{"uid", uid},
                                      {"uname", portrait.uname},
                                      {"ujob", portrait.ujob},
                                      {"sex", portrait.sex},
                                      {"ulv", portrait.ulv}});
    }
    return done(speakers);
}

} // namespace

void addChatCommands(Commands& commands) {
    commands.add("getEquipInfo", getEquipInfo);
    commands.add("getChatRecent", getChatRecent);
}

} // namespace kestrel::server
