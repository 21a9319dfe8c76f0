#pragma once

#include "core/Command.h"
#include "core/ReplyReader.h"
#include "model/Records.h"

#include <functional>
#include <map>
#include <variant>

namespace kestrel {

class Node;

using PieceHandler = std::function<void(Whole eid)>;

// Goods of the equipment shop, which does the buying.
struct ShopOffer {
    std::function<void()> buy;
};

// Goods for honour. The card credits them and takes the price.
struct HonourOffer {
    Whole goodsId = 0;
    std::function<void(Whole boughtId)> onBought;
};

// Goods of a club's shop. The card credits them.
struct ClubOffer {
    Whole clubId = 0;
    std::function<void()> onBought;
};

namespace command {

// The whole bag: its pieces, its items and its medals, which the inventory files; the medals find among them
// the one just put there.
struct GetBag {
    static constexpr auto name = "getBag";
    static constexpr auto loading = Loading::afterTwoSeconds;
    struct Reply {
        Value payload;
        static Reply read(const ReplyReader& reply) {
            for (const int list : {2, 3, 4})
                reply[list].table();
            return {reply.lenient()};
        }
    };
};

} // namespace command

namespace route {

struct BagUI {
    static constexpr auto name = "bagUI";
};

// The card of one piece: {.equip = piece} for one of the player's own.
struct EquipDetail {
    static constexpr auto name = "EquipDetail";
    EquipRecord equip;
    // Makes it another player's piece, only to be read: what that player wears by slot, empty for a chat
    // link.
    std::optional<std::map<int, EquipRecord>> pvpEquipTable = {};
    // Marks the change button: the bag holds a better piece for this slot.
    bool isNew = false;
    // The change button of a worn piece, after the card has closed. A lock is told by
    // ModelEvents::bagChanged.
    std::function<void()> doSetEquipCallback = {};
};

// The card of a template. With an offer, and unless it is a suit's, its button buys.
struct EquipBriefDetail {
    static constexpr auto name = "EquipBriefDetail";
    int ceid = 0;
    // 9 is an artifact of the shop.
    int star = 0;
    std::optional<ShopOffer> offer = {};
};

// The card of the template that the forge offers.
struct EquipRonglianBriefDetail {
    static constexpr auto name = "EquipRonglianBriefDetail";
    int ceid = 0;
    int star = 0;
};

// The card of an item: to read, to use (showBtn), or to buy `count` of (offer).
struct ItemDetail {
    static constexpr auto name = "ItemDetail";
    int itemid = 0;
    bool showBtn = false;
    std::variant<std::monostate, ShopOffer, HonourOffer, ClubOffer> offer = {};
    Whole count = 0;
};

} // namespace route

// The bag screen.
class BagUI {
public:
    virtual ~BagUI() = default;

    // Lists all unworn equipment.
    virtual void doOpenNormal() = 0;
    virtual void showItemTab() = 0;
};

// The inventory's commands, and the dialog "BagSelect", in which the player chooses among owned pieces.
// Every opening of it starts with nothing ticked.
class BagContract {
public:
    virtual ~BagContract() = default;

    // Sends "getBag" and files its reply in the inventory.
    virtual void getBag() = 0;

    // Offers the pieces for a slot of the hero or a mercenary, under the one worn there, which can be taken
    // off. The choice is worn through the Wardrobe, unless a handler is given to do that.
    virtual void doOpenSelectEquip(int wearer, int slot, PieceHandler onChosen = {}) = 0;
    // Up to six pieces to smelt; OK switches to route::EquipRonglian with them.
    virtual void doOpenRonglianEquip() = 0;
    // The piece that is to inherit from an artifact; OK opens route::EquipChuancheng.
    virtual void doOpenChuanchengEquip(Whole artifact) = 0;
    // Up to six artifacts for one to devour; OK opens route::EquipTunshi.
    virtual void doOpenTunshi(Whole artifact) = 0;
    // The orange piece from which a suit template is forged.
    virtual void doOpenMakeSuitOrange(int suitCeid, PieceHandler onChosen) = 0;

    // The automatic picks, which open nothing: up to six eids, the least valuable first.
    virtual std::vector<Whole> pickRonglianEquip() const = 0;
    virtual std::vector<Whole> pickTunshi(Whole artifact) const = 0;

    // The button of the chooser's first row; null when it lists nothing.
    virtual Node* getFirstEqupButton() = 0;
};

} // namespace kestrel
