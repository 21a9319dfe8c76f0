// The three boxes that show a scrolling text: a help topic, a report, and a report told a batch at a time.
#include "contracts/TextDialogs.h"
#include "features/shell/Shell.h"
#include "ui/FittedHeight.h"
#include "ui/ReportBox.h"
#include "ui/Toolkit.h"

#include <deque>

namespace kestrel {
namespace {

// As high as its topic, up to the height of its layout.
class HelpDialog final : public Dialog<route::HelpDialog> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/help-main.json");
        fitted_.emplace(ui["pnl_body"], ui["scv_help"]);
    }

    void onShow(const Route& topic) override {
        fitted_->fit(ui.richText("txt_content").setRuns(topic.runs).height());
        ui.scroll("scv_help").scrollToStart();
    }

    std::optional<FittedHeight> fitted_;
};

// As high as its text, up to the height of its layout.
class InfoDialog final : public ReportBox<route::InfoDialog> {
public:
    explicit InfoDialog(Game& context) : ReportBox(context) {}

private:
    void create() override {
        ReportBox::create();
        fitted_.emplace(ui["pnl_body"], ui["sv_report"]);
    }

    void onShow(const Route& report) override {
        begin(report.title, report.runs, report.onClose);
        fitted_->fit(ui["txt_content"].height());
    }

    std::optional<FittedHeight> fitted_;
};

class InfoDialogDelay final : public ReportBox<route::InfoDialogDelay> {
public:
    explicit InfoDialogDelay(Game& context) : ReportBox(context) {}

private:
    static constexpr double defaultDelay = 0.5;

    void onShow(const Route& report) override {
        begin(report.title, {}, report.onClose);
        ui.setText("btn_close", report.okText.empty() ? _TEXT("确定") : report.okText);
        waiting_.assign(report.batches.begin(), report.batches.end());
        reveal_.every(report.delay > 0 ? report.delay : defaultDelay, [this] { revealNext(); });
    }

    void revealNext() {
        if (waiting_.empty()) {
            reveal_.stop();
            return;
        }
        const Runs batch = std::move(waiting_.front());
        waiting_.pop_front();
        ui.richText("txt_content").append(batch);
        ui.scroll("sv_report").scrollToEnd();
    }

    void finish() override {
        reveal_.stop();
        ReportBox::finish();
    }

    std::deque<Runs> waiting_;
    TimerSlot reveal_{scheduler()};
};

} // namespace

void addTextDialogs(DialogManager& dialogs) {
    dialogs.add<HelpDialog>();
    dialogs.add<InfoDialog>();
    dialogs.add<InfoDialogDelay>();
}

} // namespace kestrel
