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
        onClick("row_sound1", [this] { switchMusic(!game.sound.musicOn()); });
        onClick("row_sound2", [this] { switchEffects(!game.sound.effectsOn()); });
        onClick("btn_cancel", [this] { cancel(); });
        closeOnClick("btn_save");
    }

    void onShow(const Route&) override {
        musicWasOn_ = game.sound.musicOn();
        effectsWereOn_ = game.sound.effectsOn();
        paint();
    }

    void paint() {
        ui.checkBox("row_sound1/checkbox").setChecked(game.sound.musicOn());
        ui.checkBox("row_sound2/checkbox").setChecked(game.sound.effectsOn());
    }

    void switchMusic(bool on) {
        game.sound.switchMusic(on);
        paint();
    }

    void switchEffects(bool on) {
        game.sound.switchEffects(on);
        paint();
    }

    void cancel() {
        switchEffects(effectsWereOn_);
        switchMusic(musicWasOn_);
        close();
    }

    bool musicWasOn_ = false;
    bool effectsWereOn_ = false;
};

} // namespace

void addSoundInfo(Game& game) {
    game.dialogs.add<SoundInfo>();
}

} // namespace kestrel
