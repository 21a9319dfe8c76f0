// Makes a medal of a chosen job and aura out of medal fragments.
#include "contracts/guide.h"
#include "contracts/medals.h"
#include "features/medals/Commands.h"
#include "features/medals/Medals.h"
#include "model/Medals.h"
#include "model/Model.h"
#include "ui/Tabs.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The order follows the job tabs, because paintRow reads it at mode() - 1: tab 0 gives mode 1 and
// so the first name. With at(), a tab without an entry throws instead of reading past the end.
constexpr std::array medalKinds{"勇士勋章", "领袖勋章", "魔法师勋章"};

class PetHecheng final : public Dialog<route::PetHecheng> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/pethecheng.json");
        ui.list("pet_list").setRowTemplate(loadPart("res/ui/hecheng-item.json"));
        tabs_.wire(game, ui["tabs_jobs"], {}, [this](int) { showAuras(); });
        helpOnClick(HelpTopic::helpSoulHecheng);
        tabs_.show(0);
        showAuras();
    }

    // Reopening renews only the fragment count. The aura rows stay as create or the last tab
    // change painted them.
    void onShow(const Route&) override { showFragments(); }

    // Tabs count from 0, but auraOfJob takes the job counted from 1, hence the added one.
    int mode() const { return tabs_.selected() + 1; }

    void showFragments() {
        ui.setText("lbl_num", _TEXT("勋章碎片：{1}", model().inventory.getItemCount(ItemId::medalFragment)));
    }

    void showAuras() {
        std::vector<int> auras;
        for (int index = 1; index <= aurasPerJob; ++index)
            auras.push_back(auraOfJob(mode(), index));
        ListView& list = ui.list("pet_list");
        list.showRows(auras, [this](Node& row, int auraid) { paintRow(row, auraid); });
        list.scrollToStart();
    }

    // An aura that our tables lack is listed without its name, and cannot be chosen.
    void paintRow(Node& rowNode, int auraid) {
        const WidgetDelegate row = rowNode;
        const AuraRow* aura = cfg().cfg_pet_buff.find(auraid);
        row.setText("lbl_cost", _TEXT("需求碎片:{1}", medalFragmentsPerSynthesis));
        row.setText("lbl_name", _TEXT(medalKinds.at(mode() - 1)));
        row.setText("lbl_skill", aura ? aura->bname : "");
        row.setText("lbl_petskill", aura ? aura->tips + auraAmount(*aura, aura->bvalue, 1) : "");
        // The picture comes from the job's first aura, not from the row's own, so the rows of one
        // tab share it.
        UICommon::loadExternalTexture(row.image("img_pet"),
                                      fmt::format("res/petsoul/{}.png", auraOfJob(mode(), 1)));
        row.button("btn_hecheng").setEnabled(aura != nullptr);
        // The id is captured by value, because the click comes long after the vector in showAuras
        // is gone.
        onClick(row["btn_hecheng"], [this, auraid] { synthesise(auraid); });
    }

    // The reply carries only the new medal's level, name and id. addPet therefore gets the id to
    // look for, and the full record is fetched from the server before the medal is filed.
    void synthesise(int auraid) {
        ask(command::PetHeCheng{auraid}, [this, auraid](const command::PetHeCheng::Reply& made) {
            toast(_TEXT("成功合成{1}级{2}", made.plv, made.name));
            toast(_TEXT("附带被动光环:{1}", cfg().cfg_pet_buff.orBlank(auraid).bname));
            contract<MedalBagContract>().addPet(made.plv, made.pid);
            showFragments();
        });
    }

    Tabs tabs_;
};

} // namespace

void addPetHecheng(DialogManager& dialogs) {
    dialogs.add<PetHecheng>();
}

} // namespace kestrel
