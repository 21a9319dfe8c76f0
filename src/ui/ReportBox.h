/*
 * A derived dialog calls begin() to fill in the text and store the close callback; the button
 * later runs finish(), which passes that callback to closeAndCall().
 */
#pragma once

#include "ui/DialogManager.h"

namespace kestrel {

// A titled, scrolling text over one button.
template <class RouteType>
class ReportBox : public Dialog<RouteType> {
protected:
    using Dialog<RouteType>::Dialog;
    using View::ui;

    void create() override {
        this->loadLayout("res/ui/dialog-info.json");
        this->onClick("btn_close", [this] { finish(); });
    }

    void begin(const std::string& title, const Runs& runs, const Callback& onClose) {
        onClose_ = onClose;
        ui.setText("lbl_title", title);
        ui.richText("txt_content").setRuns(runs);
        ui.scroll("sv_report").scrollToStart();
    }

    // The click handler goes through this virtual call, so an override changes what the button
    // does.
    virtual void finish() { this->closeAndCall(onClose_); }

private:
    Callback onClose_;
};

} // namespace kestrel
