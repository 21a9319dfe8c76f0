/*
 * Shows one alert at a time, each built from a layout file. The variants with buttons describe
 * these as choices and leave the work to ask(), while message() and loading() fill layouts of
 * their own. All of them go through open(), which removes the previous alert and numbers the new
 * one. A caller can keep that number to close its own alert later without touching a successor.
 */
#include "ui/AlertManager.h"

#include "engine/layout/Layouts.h"
#include "engine/scene/Stage.h"
#include "ui/DialogManager.h"
#include "ui/Game.h"
#include "ui/ZOrder.h"

namespace kestrel {
namespace {

constexpr float buttonY = 68;
constexpr float cancelX = 161;
constexpr float yesX = 402;
constexpr float cancelXOfThree = 111;
constexpr float yesXOfThree = 452;
constexpr double loadingPanelDelay = 1;

std::string orDefault(const std::string& text, std::string_view key) {
    return text.empty() ? _TEXT(key) : text;
}

// The panel grows with a long message, up to what the window has room for; beyond that it scrolls.
void showMessage(const WidgetDelegate& ui, const Runs& message) {
    constexpr float tallest = 560;
    RichText& text = ui.richText("txt_message").setRuns(message);
    Node& panel = ui["pnl_message"];
    // The panel's height in the layout is the lower bound and must not exceed 560, as std::clamp
    // requires. With a panel of 200, a text of 350 gives 350, and a text of 900 gives 560.
    panel.setHeight(std::clamp(text.height(), panel.height(), tallest));
    // A short text is stretched to fill the panel, while one taller than the panel keeps its full
    // height.
    text.setHeight(std::max(text.height(), panel.height()));
}

} // namespace

Runs plainMessage(std::string text) {
    return {RTE(std::move(text), 25, UICommon::White)};
}

Node& AlertManager::open(std::string_view layout) {
    const NodePtr alert = game_.layouts.load(layout);
    closeAlert();
    current_ = alert;
    // The number goes up at each opening and is not reset on closing, so an id kept from an
    // earlier alert does not match a later one.
    ++currentId_;
    return game_.stage.scene().addChild(alert, ZORDER::ALERT, ZORDER::ALERT);
}

AlertId AlertManager::ask(const std::string& title, const Runs& message, const std::vector<Choice>& choices) {
    const WidgetDelegate ui = open("res/ui/alert-yesnook.json");
    ui.setText("lbl_title", title);
    showMessage(ui, message);
    for (const Choice& choice : choices) {
        Node& button = ui.setText(choice.button, choice.text).setVisible(true);
        // A choice without an x leaves its button where the layout put it.
        if (choice.x)
            button.setPosition({*choice.x, buttonY});
        ui_add_click_listener(game_, button, [this, callback = choice.callback] {
            // Closing comes before the callback, so that a callback may open an alert of its own.
            // In the other order that new alert would be closed at once.
            closeAlert();
            if (callback)
                callback();
        });
    }
    popIn(ui);
    return currentId_;
}

AlertId AlertManager::ok(const std::string& title, const Runs& message, Callback onOk) {
    return ask(title, message, {{"btn_close", _TEXT("确定"), std::move(onOk)}});
}

AlertId AlertManager::yesno(const std::string& title, const Runs& message, Callback onYes,
                            const std::string& yesText, Callback onNo, const std::string& noText) {
    return ask(title, message,
               {{"btn_cancel", orDefault(noText, "取消"), std::move(onNo), cancelX},
                {"btn_yes", orDefault(yesText, "确定"), std::move(onYes), yesX}});
}

AlertId AlertManager::yesnook(const std::string& title, const Runs& message, Callback onYes,
                              const std::string& yesText, Callback onNo, const std::string& noText,
                              const std::string& centreText, Callback onCentre) {
    return ask(title, message,
               {{"btn_close", orDefault(centreText, "确定"), onCentre ? std::move(onCentre) : onYes},
                {"btn_cancel", orDefault(noText, "取消"), std::move(onNo), cancelXOfThree},
                {"btn_yes", orDefault(yesText, "确定"), std::move(onYes), yesXOfThree}});
}

AlertId AlertManager::message(bool closeable, const Runs& message) {
    const WidgetDelegate ui = open("res/ui/alert-message.json");
    showMessage(ui, message);
    // An alert that is not closeable gets no listeners, so code has to close it or open another in
    // its place.
    if (closeable)
        for (const char* name : {"pnl_back", "pnl_message"})
            ui_add_click_listener(game_, ui[name], [this] { closeAlert(); });
    return currentId_;
}

AlertId AlertManager::loading(const std::string& label) {
    const WidgetDelegate ui = open("res/ui/alert-loading.json");
    if (!label.empty())
        ui.setText("lbl_msg", label);
    ui["img_circle"].run(act::forever(act::rotateBy(1, -360)));
    ui["Panel_5"].run(act::sequence(act::delay(loadingPanelDelay), act::show()));
    return currentId_;
}

void AlertManager::closeAlert() {
    // current_ is emptied before the node is removed, so a second call finds nothing and does
    // nothing.
    if (const NodePtr alert = std::exchange(current_, nullptr))
        alert->removeFromParent();
}

void AlertManager::closeAlert(AlertId alert) {
    if (alert == currentId_)
        closeAlert();
}

bool AlertManager::isShowing() const {
    return current_ && current_->isShown();
}

} // namespace kestrel
