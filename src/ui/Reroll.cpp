#include "ui/Reroll.h"

#include "model/Model.h"
#include "ui/Toolkit.h"

namespace kestrel {

void rerollEquip(Game& game, Whole eid, Callback onRerolled) {
    game.commands.sendCommandAlert("resetEquip", {eid}, [&game, onRerolled](const Value& reply) {
        game.sound.playEffect(reply.succeeded() ? "consolidate" : "mian");
        if (!reply.succeeded())
            return game.messages.show(_TEXT("洗练失败： ") + reply.message());
        if (const Whole extra = reply[3].whole(); extra > 0)
            game.messages.show(_TEXT("额外获得 {1} 点属性！", extra));
        game.model.inventory.updateEquip(EquipRecord::from(reply[2]));
        if (onRerolled)
            onRerolled();
    });
}

} // namespace kestrel
