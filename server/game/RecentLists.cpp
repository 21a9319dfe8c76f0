/*
 * Caches made lists in the store, one for each name and language, and remakes one when its age or
 * fingerprint rules it out.
 */
#include "server/game/RecentLists.h"

namespace kestrel::server {
namespace {

struct RecentList {
    static constexpr auto kind = "recentList";
    Whole madeAt = 0;
    Json fingerprint;
    Json list;
};

void describe(Archive& field, RecentList& recent) {
    field("madeAt", recent.madeAt);
    field("fingerprint", recent.fingerprint);
    field("list", recent.list);
}

} // namespace

const Json& recentList(Visit& visit, const std::string& name, const Json& fingerprint,
                       const std::function<Json()>& make) {
    RecentList& recent = visit.store.open<RecentList>(name + "/" + visit.content.language());
    // A madeAt of 0 means never made. A clock behind madeAt also counts as stale, or the list
    // could outlive its minute.
    const bool stale = recent.madeAt == 0 || visit.now < recent.madeAt ||
                       visit.now - recent.madeAt >= recentListSeconds || recent.fingerprint != fingerprint;
    if (stale)
        recent = {visit.now, fingerprint, make()};
    return recent.list;
}

} // namespace kestrel::server
