#pragma once

#include "core/Command.h"
#include "core/ReplyReader.h"
#include "model/MailRecord.h"
#include "model/PlayerDetail.h"

#include <functional>

namespace kestrel::command {

// The friends, for the friends dialog, which reads the whole payload.
struct FriendList {
    static constexpr auto name = "friendList";
    using Reply = WholePayload<2>;
};

// Another player's card.
struct GetPvpDetail {
    static constexpr auto name = "getPvpDetail";
    Whole uid = 0;
    Params params() const { return {uid}; }
    struct Reply {
        PlayerDetailRecord player;
        Value payload; // as it came, which the card's route carries
    };
    static Reply read(const ReplyReader& reply) {
        return {PlayerDetailRecord::from(reply.lenient()), reply.lenient()};
    }
};

// The mailbox. Its opener, the social feature's or the main page's, hands the payload in the route.
struct GetMail {
    static constexpr auto name = "getMail";
    struct Reply {
        std::vector<MailRecord> mails;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].lenient().listOf(MailRecord::from)}; }
};

// The profile's signature, which the main page asks before it opens the profile.
struct GetUserSig {
    static constexpr auto name = "getUserSig";
    struct Reply {
        std::string signature;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].text()}; }
};

} // namespace kestrel::command

namespace kestrel::route {

struct Friend {
    static constexpr auto name = "Friend";
    // Of "friendList".
    Value reply;
};

struct Mail {
    static constexpr auto name = "Mail";
    // Of "getMail".
    std::vector<MailRecord> mails;
};

// Another player's card, above the list that opened it.
struct PvpDetail {
    static constexpr auto name = "PvpDetail";
    // Where it was opened from, which decides its buttons.
    enum class Mode { plain, chat, club, cvcSteal };
    Whole uid = 0;
    Mode mode = Mode::plain;
    // Of "getPvpDetail".
    Value reply;
    // In the club mode, the shown member's entry in the member list; its `state` is his post.
    Value member = {};
    // In the palace theft, the attack on this player, after the card has closed.
    std::function<void()> onAttack = {};
};

// The hero's attribute sheet.
struct PlayerDetail {
    static constexpr auto name = "PlayerDetail";
};

// The player's own profile, which fetches its data itself.
struct PlayerInfo {
    static constexpr auto name = "PlayerInfo";
};

// The profile's editor of the signature, which opens the profile again when it closes.
struct PlayerInfoChangeSig {
    static constexpr auto name = "PlayerInfoChangeSig";
};

// The change of the hero's name, above the profile.
struct PlayerRename {
    static constexpr auto name = "PlayerRename";
    std::string current;
    // After the server has taken the new name.
    std::function<void(const std::string& name)> onRenamed = {};
};

// The titles owned and to be won, of which the player wears one.
struct ChengHaoManage {
    static constexpr auto name = "ChengHaoManage";
    // Of "getAllChenghao".
    Value reply;
};

// A short mail to one player.
struct FriendMail {
    static constexpr auto name = "FriendMail";
    Whole uid = 0;
    std::string uname;
};

} // namespace kestrel::route
