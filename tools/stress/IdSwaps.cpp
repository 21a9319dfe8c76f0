/*
 * Puts unknown ids into a JSON tree in place of real ones, keeping the form of the value around
 * them. collectIds walks the tree and notes a pointer to each value that holds ids, with its kind
 * and path. swapIds then picks from these places, has swap rewrite the value according to its
 * kind, and describes the change. The pointers lead into the caller's tree, so nothing may
 * restructure it between collecting and swapping.
 */
#include "tools/stress/IdSwaps.h"

#include "engine/base/Strings.h"
#include "model/ShopGoods.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

enum class IdKind {
    single,      // 5, or "5"
    list,        // "5,7", or [5, 7]
    attributes,  // "5|120,7|3"
    attackSkill, // the third field of an attack in a battle log: "1,10,5,20,1,-30"
    goods,       // "1103090121,0,...": each a template or an item with its price, packed
};

// Fields of the wire named as the client reads them.
constexpr std::pair<std::string_view, IdKind> idFields[] = {
    {"itemid", IdKind::single},
    {"boxitem", IdKind::single},
    {"ceid", IdKind::single},
    {"cpid", IdKind::single},
    {"auraid", IdKind::single},
    {"p1", IdKind::single},
    {"p2", IdKind::single},
    {"advp", IdKind::single},
    {"skillid", IdKind::single},
    {"nowsid", IdKind::single},
    {"partnerskill", IdKind::single},
    {"nowchid", IdKind::single},
    {"chid", IdKind::single},
    {"skill", IdKind::list},
    {"sid", IdKind::list},
    {"gemstr", IdKind::list},
    {"pstr", IdKind::attributes},
    {"ep", IdKind::attributes},
    {"horseep", IdKind::attributes},
    {"partnerep", IdKind::attributes},
    {"partnersoul", IdKind::attributes},
    {"partneraura", IdKind::attributes},
    {"goods", IdKind::goods},
};

constexpr std::string_view attackPrefix = "1,";
// Counted from zero: in "1,10,5,20,1,-30" it is the 5.
constexpr std::size_t attackSkillField = 2;

// A value in the tree that holds one or more ids. The field is the name by which pickPlace groups
// places; it views a constant, not a key of the tree.
struct IdPlace {
    Json* json;
    IdKind kind;
    std::string_view field;
    std::string path;
};

// Not a key of the wire, but the group under which all attacks of battle logs are counted.
constexpr std::string_view attackField = "attack";

const std::pair<std::string_view, IdKind>* idField(std::string_view key) {
    const auto found = std::ranges::find(idFields, key, &std::pair<std::string_view, IdKind>::first);
    return found == std::end(idFields) ? nullptr : found;
}

// One unit's deeds in a battle log: {"attid": 10, "log": ["1,10,5,20,1,-30", ...]}.
void collectAttacks(Json& entry, const std::string& path, std::vector<IdPlace>& places) {
    Json* log = nullptr;
    for (auto& [key, member] : entry.object())
        if (key == "log" && member.isArray())
            log = &member;
    // Both members are required, so that some other list called "log" is not taken for attacks.
    if (!log || !entry.find("attid"))
        return;
    for (std::size_t index = 0; index < log->array().size(); ++index) {
        Json& action = log->array()[index];
        if (action.isString() && action.string().starts_with(attackPrefix))
            places.push_back(
                {&action, IdKind::attackSkill, attackField, fmt::format("{}.log[{}]", path, index + 1)});
    }
}

// A value taken as a place is not searched further, so no place lies inside another and rewriting
// one leaves the pointers to the others valid. Paths count array elements from 1.
void collectIds(Json& json, const std::string& path, std::vector<IdPlace>& places) {
    if (json.isArray())
        for (std::size_t index = 0; index < json.array().size(); ++index)
            collectIds(json.array()[index], fmt::format("{}[{}]", path, index + 1), places);
    if (!json.isObject())
        return;
    collectAttacks(json, path, places);
    for (auto& [key, member] : json.object()) {
        const std::string memberPath = path + "." + key;
        const auto* field = idField(key);
        const bool isTable = member.isArray() || member.isObject();
        // A known name may also hold a table. Unless it is an array of a list kind, the table is
        // searched for ids of its own instead of being overwritten.
        if (field && (!isTable || (field->second == IdKind::list && member.isArray())))
            places.push_back({&member, field->second, field->first, memberPath});
        else
            collectIds(member, memberPath, places);
    }
}

std::string unknownId(Random& random) {
    return std::to_string(random.pick(unknownIds));
}

// Replaces one of the separated pieces, or adds one.
std::string swapPiece(const std::string& text, char separator, const std::string& piece, Random& random) {
    // Empty text counts as no pieces, so "" becomes "4999" without a leading separator. "5,7"
    // becomes, say, "5,4999" or "5,7,4999".
    std::vector<std::string> pieces = text.empty() ? std::vector<std::string>{} : split(text, separator);
    if (pieces.empty() || random.chance(0.3))
        pieces.push_back(piece);
    else
        random.pick(pieces) = piece;
    return join(pieces, std::string(1, separator));
}

// Changes the id and keeps what follows the bar: "5|120,7|3" may become "5|120,65537|3". An added
// pair gets a value from between(1, 500).
std::string swapAttribute(const std::string& text, Random& random) {
    std::vector<std::string> pairs = text.empty() ? std::vector<std::string>{} : split(text, ',');
    if (pairs.empty() || random.chance(0.3)) {
        pairs.push_back(unknownId(random) + "|" + std::to_string(random.between(1, 500)));
    } else {
        std::string& pair = random.pick(pairs);
        const std::size_t bar = pair.find('|');
        pair = unknownId(random) + (bar == std::string::npos ? "" : pair.substr(bar));
    }
    return join(pairs, ",");
}

// "1,10,5,20,1,-30" becomes "1,10,4999,20,1,-30". An action with fewer than three fields stays as
// it is.
std::string swapAttackSkill(const std::string& action) {
    std::vector<std::string> fields = split(action, ',');
    if (fields.size() > attackSkillField)
        fields[attackSkillField] = std::to_string(unknownIds[0]);
    return join(fields, ",");
}

std::string swapGoods(const std::string& text, Random& random) {
    std::vector<std::string> ids = split(text, ',');
    // Points into ids, which therefore must not grow or shrink until the chosen one is rewritten.
    // Empty slots are left out, and text with nothing on offer comes back unchanged.
    std::vector<std::string*> offered;
    for (std::string& id : ids)
        if (!ShopGoods::decode(toWhole(id)).empty)
            offered.push_back(&id);
    if (offered.empty())
        return text;
    std::string& chosen = *random.pick(offered);
    ShopGoods goods = ShopGoods::decode(toWhole(chosen));
    // The packed number has its own room for an item, so an item takes 999 where a template takes
    // 888888.
    goods.ceid = goods.isItem ? unknownShopItem : unknownIds[2];
    chosen = std::to_string(goods.encode());
    return join(ids, ",");
}

Json swappedText(const std::string& text, IdKind kind, Random& random) {
    switch (kind) {
    case IdKind::single:
        return unknownId(random);
    case IdKind::list:
        return swapPiece(text, ',', unknownId(random), random);
    case IdKind::attributes:
        return swapAttribute(text, random);
    case IdKind::attackSkill:
        return swapAttackSkill(text);
    case IdKind::goods:
        return swapGoods(text, random);
    }
    return text;
}

// Keeps the type of the value: a string stays a string, and an array stays an array, with a number
// put in or added. Anything else becomes a number.
void swap(const IdPlace& place, Random& random) {
    Json& json = *place.json;
    if (json.isArray()) {
        Json::Array& ids = json.array();
        if (ids.empty() || random.chance(0.3))
            ids.emplace_back(random.pick(unknownIds));
        else
            random.pick(ids) = random.pick(unknownIds);
    } else if (json.isString()) {
        json = swappedText(json.string(), place.kind, random);
    } else {
        json = random.pick(unknownIds);
    }
}

// A field first, so that the many blows of a battle log do not crowd out the prize beside them.
std::vector<IdPlace>::iterator pickPlace(std::vector<IdPlace>& places, Random& random) {
    std::vector<std::string_view> fields;
    for (const IdPlace& place : places)
        if (std::ranges::find(fields, place.field) == fields.end())
            fields.push_back(place.field);
    // A log with 40 attacks beside one "itemid" makes two fields to choose from, not 41 places.
    // There must be at least one place.
    const std::string_view field = random.pick(fields);
    std::vector<std::vector<IdPlace>::iterator> ofField;
    for (auto place = places.begin(); place != places.end(); ++place)
        if (place->field == field)
            ofField.push_back(place);
    return random.pick(ofField);
}

} // namespace

std::string swapIds(Json& tree, Random& random) {
    constexpr std::size_t longestQuote = 60;
    std::vector<IdPlace> places;
    collectIds(tree, "", places);
    std::string changes;
    // Stops early when the places run out, so a tree without ids yields "".
    for (int left = random.between(1, 3); left > 0 && !places.empty(); --left) {
        const auto chosen = pickPlace(places, random);
        swap(*chosen, random);
        // Quoted after the swap, so it shows the new value, cut to 60 characters. For {"prize":
        // [{"itemid": 5}]} the note may read ".prize[1].itemid = 4999; ".
        changes += fmt::format("{} = {}; ", chosen->path, chosen->json->dump().substr(0, longestQuote));
        // Keeps a later turn from swapping the same place again.
        places.erase(chosen);
    }
    return changes;
}

} // namespace kestrel
