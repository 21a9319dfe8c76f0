// A report box of its own, so that a sweep's report never replaces another open one.
#include "contracts/pve.h"
#include "features/pve/Pve.h"
#include "ui/ReportBox.h"

namespace kestrel {
namespace {

class InfoDialogBattleOffline final : public ReportBox<route::InfoDialogBattleOffline> {
public:
    explicit InfoDialogBattleOffline(Game& context) : ReportBox(context) {}

private:
    void onShow(const Route& report) override { begin(report.title, report.runs, report.onClose); }
};

} // namespace

void addInfoDialogBattleOffline(DialogManager& dialogs) {
    dialogs.add<InfoDialogBattleOffline>();
}

} // namespace kestrel
