// The sound settings: two switches that take effect at once, and that cancelling puts back.
#include "contracts/shell.h"
#include "features/shell/Shell.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class SoundInfo final : public Dialog<route::SoundInfo> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/sound-info.json");
        // The new state is derived from the sound itself and not from the checkbox, which paint
        // sets again afterwards.
        onClick("row_sound1", [this] { switchMusic(!sound().musicOn()); });
        onClick("row_sound2", [this] { switchEffects(!sound().effectsOn()); });
        onClick("btn_cancel", [this] { cancel(); });
        closeOnClick("btn_save");
    }

    // The state is remembered at each showing, not in create, so cancelling returns to what was
    // set when the dialog was last opened.
    void onShow(const Route&) override {
        musicWasOn_ = sound().musicOn();
        effectsWereOn_ = sound().effectsOn();
        paint();
    }

    void paint() {
        ui.checkBox("row_sound1/checkbox").setChecked(sound().musicOn());
        ui.checkBox("row_sound2/checkbox").setChecked(sound().effectsOn());
    }

    void switchMusic(bool on) {
        sound().switchMusic(on);
        paint();
    }

    void switchEffects(bool on) {
        sound().switchEffects(on);
        paint();
    }

    // Music that was on at opening and has since been switched off comes back on here. Saving
    // needs no such step, since each switch has already taken effect.
    void cancel() {
        switchEffects(effectsWereOn_);
        switchMusic(musicWasOn_);
        close();
    }

    bool musicWasOn_ = false;
    bool effectsWereOn_ = false;
};

} // namespace

void addSoundInfo(DialogManager& dialogs) {
    dialogs.add<SoundInfo>();
}

} // namespace kestrel
