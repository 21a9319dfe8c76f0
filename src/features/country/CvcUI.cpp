// The country picker, shown to a player without a country: founding a kingless country, or, once every
// country has a king, joining one.
#include "contracts/guide.h"
#include "features/country/Commands.h"
#include "features/country/Country.h"
#include "features/country/Emblems.h"
#include "features/country/Record.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class CvcUI final : public Screen<route::CvcUI> {
    using Screen::Screen;

    void create() override {
        loadLayout("res/ui/cvc_no.json");
        // The number in the button's name is the country index, and it is captured by value
        // because the loop variable is gone when a press comes.
        for (int index = 1; index <= countryCount; ++index)
            onClick(fmt::format("btn_state_{}", index), [this, index] { choose(index); });
        onClick("btn_help", [this] { contract<GuideContract>().showHelp(HelpTopic::helpCvcMember); });
    }

    void onShow(const Route& overview) override {
        crowned_ = overview.crowned;
        // Countries count from 1 and slot 0 is unused, so one extra slot is needed. A short list
        // is filled up with false: if it ends at index 3, the countries from 4 on count as
        // kingless, and crowned_[index] stays in range.
        crowned_.resize(countryCount + 1, false);
        // Starts after slot 0, which stands for no country and could otherwise keep joining
        // closed. One country without a king is enough to stay with founding.
        isJoin_ = std::all_of(crowned_.begin() + 1, crowned_.end(), [](bool crowned) { return crowned; });
        ui.setText("lbl_found", isJoin_ ? _TEXT("选择您要加入的国家:") : _TEXT("选择您要创建的国家:"));
        ui.setText("lbl_stast", isJoin_ ? _TEXT("加入国家") : _TEXT("创建国家"));
        ui.setVisible("lbl_cost", !isJoin_);
        for (int index = 1; index <= countryCount; ++index) {
            Button& button = ui.button(fmt::format("btn_state_{}", index));
            button.setTouchable(true);
            // The faces tell crowned countries from free ones, which matters only for founding;
            // when joining they are left alone.
            if (!isJoin_)
                button.setFace(country::pickerButton(index, crowned_[index]));
        }
    }

    void choose(int index) {
        // The name is looked up by the country's id, while both commands below send the plain
        // index.
        const std::string name = UICommon::countryName(countryId(index));
        if (isJoin_)
            return confirm(_TEXT("加入国家"), _TEXT("是否加入{1}", name), [this, index] {
                ask(command::JoinCountry{index}, [this](const CountryMembership& membership) {
                    toast(_TEXT("加入国家成功"));
                    countryRecordOf(game).entered(membership, CountryPost::commoner);
                });
            });
        // Reached only while some country still has no king, so a crowned one can be neither
        // founded nor joined yet; the two toasts give both reasons.
        if (crowned_[index]) {
            toast(_TEXT("该国已被创建"));
            return toast(_TEXT("还有国家没有国王尚不能加入国家"));
        }
        confirm(_TEXT("创建国家"), _TEXT("是否创建{1}国,并成为国王", name), [this, index] {
            ask(command::CreatCountry{index}, [this](const CountryMembership& membership) {
                toast(_TEXT("创建国家成功"));
                // Founding makes the player king, while joining above enters the record as
                // commoner. Either is written only after the reply.
                countryRecordOf(game).entered(membership, CountryPost::king);
            });
        });
    }

    std::vector<bool> crowned_;
    bool isJoin_ = false;
};

} // namespace

void addCvcUI(ScreenManager& screens) {
    screens.add<CvcUI>();
}

} // namespace kestrel
