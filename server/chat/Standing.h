#pragma once

#include "server/frame/Archive.h"

namespace kestrel::server {

// A player's club and country, kept under the player's id. The chat believes this, not what a client claims.
struct Standing {
    static constexpr auto kind = "standing";

    int club = 0;
    int country = 1000; // none
    int post = 1;       // a commoner
    int emperor = 0;

    friend void describe(Archive& field, Standing& standing) {
        field("club", standing.club);
        field("country", standing.country);
        field("post", standing.post);
        field("emperor", standing.emperor);
    }
};

} // namespace kestrel::server
