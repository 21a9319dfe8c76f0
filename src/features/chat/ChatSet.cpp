// The chat settings: chat on or off, and the location shown or hidden. Nothing takes effect before saving.
#include "contracts/chat.h"
#include "engine/Engine.h"
#include "features/chat/Chat.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Ties a key in the store to the layout row that shows it, so that the same helpers serve both
// switches.
struct Setting {
    const char* key;
    const char* row;
};

constexpr Setting chatSwitch{chatSwitchKey, "row_chat"};
constexpr Setting locationSwitch{chatLocationKey, "row_chat_1"};

class ChatSet final : public Dialog<route::ChatSet> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/chat-set.json");
        onClick(chatSwitch.row, [this] { flip(tempchat_, chatSwitch); });
        onClick(locationSwitch.row, [this] { flip(addrchat_, locationSwitch); });
        closeOnClick("btn_cancel");
        onClick("btn_save", [this] { save(); });
    }

    // Both working copies are read afresh at each showing, so flips that were cancelled earlier do
    // not linger.
    void onShow(const Route&) override {
        tempchat_ = stored(chatSwitch);
        addrchat_ = stored(locationSwitch);
        paint(tempchat_, chatSwitch);
        paint(addrchat_, locationSwitch);
    }

    bool stored(const Setting& setting) const { return toWhole(engine().store.get(setting.key)) != 0; }

    // A ticked box switches the setting off.
    void paint(bool on, const Setting& setting) {
        ui.checkBox(std::string(setting.row) + "/checkbox").setChecked(!on);
    }

    // `on` refers to the member itself, so a flip changes the working copy and its box while the
    // store waits for save().
    void flip(bool& on, const Setting& setting) {
        on = !on;
        paint(on, setting);
    }

    void save() {
        ChatContract& chat = contract<ChatContract>();
        // Comparing with the store means that two flips which cancel out write nothing and leave
        // the connection alone. With "1" stored, one flip makes tempchat_ false, so "0" is written
        // and chatSetup(false) closes the chat.
        if (tempchat_ != stored(chatSwitch)) {
            engine().store.set(chatSwitch.key, tempchat_ ? "1" : "0");
            chat.chatSetup(tempchat_);
        }
        if (addrchat_ != stored(locationSwitch)) {
            engine().store.set(locationSwitch.key, addrchat_ ? "1" : "0");
            chat.chatSetupAddr(addrchat_);
        }
        close();
    }

    bool tempchat_ = true;
    bool addrchat_ = true;
};

} // namespace

void addChatSet(DialogManager& dialogs) {
    dialogs.add<ChatSet>();
}

} // namespace kestrel
