// The players who spoke last in a log, as a grid of heads; a tap opens one's card.
#include "contracts/chat.h"
#include "features/chat/Chat.h"
#include "features/chat/Commands.h"
#include "model/PlayerRecords.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The route carries only ids. Names, levels and heads come with the reply, so the grid fills some
// time after the dialog has opened.
class ChatRecent final : public Dialog<route::ChatRecent> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/chat-recent.json");
        onTapBeside([this] { close(); });
    }

    void onShow(const Route& route) override {
        ListView& grid = ui.list("grid");
        // Emptied before asking, so that heads from an earlier showing do not stand there until
        // the reply comes.
        grid.showRows(0, {});
        // The command takes one string: the ids 7 and 12 become "7,12", and no ids an empty one.
        std::string ids;
        for (const Whole uid : route.uids)
            ids += (ids.empty() ? "" : ",") + std::to_string(uid);
        ask(command::GetChatRecent{ids}, [this](const command::GetChatRecent::Reply& reply) {
            ui.list("grid").showRows(reply.speakers, [this](Node& cell, const PlayerSummary& speaker) {
                paintCell(cell, speaker);
            });
        });
    }

    void paintCell(Node& cell, const PlayerSummary& speaker) {
        const WidgetDelegate cells(cell);
        paintPlayerHead(cells, speaker.ujob, speaker.sex, speaker.ulv);
        cells.setText("lbl_name", speaker.uname);
        // The id is copied, since `speaker` is a reference into the reply and a tap comes much
        // later.
        onClick(cell, [this, uid = speaker.uid] {
            openPlayerCard(game, uid, route::PvpDetail::Mode::chat, Route::name);
        });
    }
};

} // namespace

// The class is local to this file, so the dialog reaches the manager only through here.
void addChatRecent(DialogManager& dialogs) {
    dialogs.add<ChatRecent>();
}

} // namespace kestrel
