/*
 * Sends the re-roll request and handles its success: the sound, a toast for extra points, the new
 * record, then the callback. The callback comes last so that it runs after the inventory has been
 * given the new piece.
 */
#include "ui/Reroll.h"

#include "model/Model.h"
#include "ui/Ask.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace command {

// New secondary attributes for one piece, sometimes with extra points.
struct ResetEquip {
    static constexpr auto name = "resetEquip";
    static constexpr auto refusalPrefix = "洗练失败： ";
    static constexpr auto refusalSound = "mian";
    Whole eid = 0;
    Params params() const { return {eid}; }
    struct Reply {
        EquipRecord piece;
        Whole extraPoints = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {EquipRecord::from(reply[2].table()), reply[3].lenient().whole()};
    }
};

} // namespace command

void rerollEquip(Game& game, Whole eid, Callback onRerolled) {
    // The handler runs when the reply arrives, so it holds its own copy of the callback. It holds
    // the game by reference.
    ask(game, command::ResetEquip{eid}, [&game, onRerolled](const command::ResetEquip::Reply& reply) {
        game.sound.playEffect("consolidate");
        if (reply.extraPoints > 0)
            game.messages.show(_TEXT("额外获得 {1} 点属性！", reply.extraPoints));
        game.model.inventory.updateEquip(reply.piece);
        if (onRerolled)
            onRerolled();
    });
}

} // namespace kestrel
