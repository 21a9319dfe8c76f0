/*
 * Shows the mount on a page lent by its owner, lets the hero mount and dismount, and opens the
 * dialog that advances the mount. Replies are written into the model first, and then redrawScreen_
 * is called; the view does not call its own paint(), so drawing is left to the owner.
 * installMount() offers the view through MountContract and registers the dialog that advance()
 * opens.
 */
#include "features/mount/MountView.h"

#include "contracts/equipment.h"
#include "contracts/mount.h"
#include "features/mount/Commands.h"
#include "features/mount/Mount.h"
#include "model/Model.h"
#include "ui/AttributePanel.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {

MountView::MountView(Game& context, Node& page, Callback redrawScreen)
    : View(context), redrawScreen_(std::move(redrawScreen)) {
    // Widgets are looked up in the lent page from here on, so this must precede create().
    ui = page;
}

void MountView::create() {
    onClick("btn_hide", [this] { SetHorse(); });
    onClick("btn_upgrade", [this] { advance(); });
}

void MountView::reload() {
    ui.setVisible("img_actHorse", model().eventMarkers.has(Marker::mountBanner));
    ask(command::GetHorse{}, [this](const command::GetHorse::Reply& reply) {
        user().userHorse = reply.mount;
        user().OnHorse = reply.riding;
        redrawScreen_();
    });
}

// Without a mount row the picture and name are left untouched; the button and the properties are
// still drawn.
void MountView::paint() {
    if (const MountRow* row = model().hero.mountRow()) {
        UICommon::loadExternalTexture(ui.image("img_horse"), fmt::format("res/riding/0{}.png", row->hlv));
        ui.setText("lbl_hname", row->hname);
    }
    ui.setText("lbl_fuc", user().OnHorse ? _TEXT("下马") : _TEXT("上马"));
    UICommon::showPanelProps(ui["info_back"], model().hero.getMountProps(), {.crit = {}, .dodge = {}});
}

void MountView::toastLocked() const {
    toast(_TEXT("人物等级{1}级开启坐骑", ConfigData::cfg_playlv.horse));
}

void MountView::SetHorse() {
    // Fixed at the tap, so the reply applies the state that was asked for.
    const bool rides = !user().OnHorse;
    ask(command::SetHorse{rides}, [this, rides](const Done&) {
        model().hero.ride(rides);
        redrawScreen_();
    });
    UICommon::deleteGuidIcon(ui["btn_hide"]);
}

// A hero without a mount row gets the level hint instead of the dialog.
void MountView::advance() {
    if (model().hero.mountRow())
        dialogs().showDialog(route::PetUpgrade{});
    else
        toastLocked();
    UICommon::deleteGuidIcon(ui["btn_upgrade"]);
}

namespace {

class MountPages final : public MountContract {
public:
    explicit MountPages(Game& game) : game_(game) {}

    std::unique_ptr<MountPage> createPage(Node& page, Callback redrawScreen) override {
        auto view = std::make_unique<MountView>(game_, page, std::move(redrawScreen));
        // Wires the buttons before the owner receives the page.
        view->create();
        return view;
    }

private:
    Game& game_;
};

} // namespace

void installMount(Game& game) {
    game.contracts.provide<MountContract, MountPages>(game);
    addPetUpgrade(game.dialogs);
}

} // namespace kestrel
