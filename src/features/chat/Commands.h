#pragma once

#include "contracts/social.h"
#include "model/PlayerRecords.h"
#include "model/Records.h"
#include "ui/Ask.h"

// What the chat window asks of the game server.
namespace kestrel::command {

// The players named by their ids, each once, for the grid of the last speakers.
struct GetChatRecent {
    static constexpr auto name = "getChatRecent";
    std::string ids; // separated by commas
    Params params() const { return {ids}; }
    struct Reply {
        std::vector<PlayerSummary> speakers;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].table().listOf(PlayerSummary::from)}; }
};

// The piece behind a link, whoever owns it.
struct GetEquipInfo {
    static constexpr auto name = "getEquipInfo";
    Whole eid = 0;
    Params params() const { return {eid}; }
    struct Reply {
        EquipRecord piece;
    };
    static Reply read(const ReplyReader& reply) { return {EquipRecord::from(reply[2].table())}; }
};

// The friends, fetched for a private message that came before they were.
struct FriendListForMessages : FriendList {
    static constexpr auto loading = Loading::afterTwoSeconds;
};

} // namespace kestrel::command
