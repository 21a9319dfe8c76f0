#pragma once

#include "core/Value.h"
#include "model/Ids.h"

#include <optional>
#include <vector>

// One mail of the player's mailbox, as the server lists it.
namespace kestrel {

struct ItemCount {
    int itemid = 0;
    Whole count = 0;

    bool operator==(const ItemCount&) const = default;
};

struct MailRecord {
    Whole mid = 0;
    std::optional<MailKind> kind; // none for a kind that the client does not know
    std::string mtitle;           // the sender's name, of a friend's mail
    std::string mcontent;
    Whole ts = 0;
    Whole ucoin = 0;
    Whole ug = 0;
    Whole us = 0; // strengthening stones
    int itemid = 0;
    // The count of `itemid`; or the team battle's number, the title's id or the sender's id, by the kind.
    Whole count = 0;
    // The further items, in the order written.
    std::vector<ItemCount> items;

    // Whether a reward mail brings anything.
    bool hasAttachments() const { return ucoin > 0 || ug > 0 || us > 0 || itemid > 0 || !items.empty(); }

    static MailRecord from(const Value& record);
};

// "id|count,id|count", read leniently.
std::vector<ItemCount> parseItemCounts(std::string_view text);

} // namespace kestrel
