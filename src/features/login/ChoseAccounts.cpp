// The choice between two characters of one account. There is no way out but a choice.
#include "features/login/Login.h"
#include "features/login/Routes.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int cardCount = 2;
// The part of a hero's picture that a card shows.
constexpr Rect bust{{58, 36}, {245, 320}};

class ChoseAccounts final : public Dialog<route::ChoseAccounts> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/Chose_accounts.json"); }

    void onShow(const Route& args) override {
        // Cards count from 1 and the list from 0, so card 2 shows characters.at(1). The list must
        // hold at least two entries, or at() throws; LoginRoad opens the dialog only for more than
        // one.
        for (int card = 1; card <= cardCount; ++card) {
            const AccountCharacter& character = args.characters.at(card - 1);
            paint(card, character);
            // The handler keeps its own copies of the character and of onPick, because args is
            // only a reference and the tap comes later.
            onClick(fmt::format("btn_accounts{}", card), [this, character, onPick = args.onPick] {
                close();
                onPick(character);
            });
        }
    }

    void paint(int card, const AccountCharacter& character) {
        // Joins a stem and the card's number: "lbl_job" on card 2 becomes "lbl_job2".
        const auto named = [card](std::string_view stem) { return fmt::format("{}{}", stem, card); };
        Image& hero = ui.image(named("Img_account") + "/img_figure");
        hero.setPicture(getUserImg(character.ujob, character.sex));
        // The cut applies only when a picture was found for the job and sex.
        if (!hero.picture().empty())
            hero.setTextureRect(bust);
        ui.setText(named("lbl_jobname"), fmt::format("Lv.{} {}", character.ulv, character.uname));
        // The name is looked up only for a valid job id; any other shows the placeholder.
        ui.setText(named("lbl_job"),
                   JobId::isValid(character.ujob) ? ConfigData::getJobName(character.ujob) : _TEXT("无"));
        ui.setText(named("lbl_zhanli"), character.zhanli);
        ui.setText(named("lbl_VIP"), character.vip);
    }
};

} // namespace

// The entry is read by position: 1 is the uid, 2 the key, 3 a table read by field name, and 4 the
// binding.
AccountCharacter AccountCharacter::from(const Value& entry) {
    const Value info = entry[3];
    return {.uid = entry[1].whole(),
            .key = entry[2].text(),
            .ujob = info["ujob"].integer(),
            .sex = info["sex"].integer(),
            .ulv = info["ulv"].integer(),
            .uname = info["uname"].text(),
            .zhanli = info["zhanli"].whole(),
            .vip = info["vip"].integer(),
            .binding = entry[4].text()};
}

void addChoseAccounts(DialogManager& dialogs) {
    dialogs.add<ChoseAccounts>();
}

} // namespace kestrel
