// A war line-up of three places: the player's own, which two buttons reorder, or a scouted opponent's.
#include "contracts/war.h"
#include "features/war/Commands.h"
#include "features/war/War.h"
#include "features/war/WarRecords.h"
#include "model/Model.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int orderButtons = 2;

// The leaders' red, lightened to be read on the line-up's stands.
constexpr Rgb leadersColor = Tone::paleRed;

// Serves also as the list of known jobs: isJob asks whether a colour exists here, so a job added
// without a case would get neither a head nor a colour of its own.
std::optional<Rgb> jobColor(int job) {
    switch (job) {
    case JobId::warrior:
        return UICommon::Gold;
    case JobId::leader:
        return leadersColor;
    case JobId::mage:
        return UICommon::Blue3;
    default:
        return std::nullopt;
    }
}

bool isJob(int job) {
    return jobColor(job).has_value();
}

// What one place shows; an empty name and power leave it blank.
struct Place {
    int job = 0;
    std::string name;
    std::optional<Whole> power;
};

// Shows a line-up record in one of two forms, own or scouted. Both are first turned into the same
// three blank-able places, so that painting needn't know where they came from.
class PetOrder final : public Dialog<route::PetOrder> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/pet_order.json");
        for (int button = 1; button <= orderButtons; ++button)
            onClick(fmt::format("btn_order{}", button), [this, button] { changeOrder(button); });
    }

    void onShow(const Route& lineUp) override {
        // Set before displayPetOrder runs, because the flag decides which record type the line-up
        // is read as.
        isChang_ = lineUp.isChange;
        for (int button = 1; button <= orderButtons; ++button)
            ui.button(fmt::format("btn_order{}", button))
                .setFace(isChang_ ? "res/ui/button/btn_104.png" : "res/ui/button/btn_102_01.png")
                .setEnabled(isChang_);
        ui.setText("lbl_title", _TEXT(isChang_ ? "佣兵出战顺序" : "对手佣兵"));
        displayPetOrder(lineUp.lineUp);
    }

    void displayPetOrder(const Value& lineUp) {
        const ByPlace<Place> places =
            isChang_ ? ownPlaces(PetOrderRecord::from(lineUp)) : scoutedPlaces(PetScoutRecord::from(lineUp));
        // Widgets count places from 1 and the array from 0: place 1 is painted from element 0.
        for (int place = 1; place <= mercenary::lineUpPlaces; ++place)
            paintPlace(place, places.at(static_cast<std::size_t>(place - 1)));
    }

    // A place that names none of the player's mercenaries stays blank.
    ByPlace<Place> ownPlaces(const PetOrderRecord& order) const {
        // The places start out blank, with job 0, no name and no power, so a failed lookup needs
        // no branch of its own.
        ByPlace<Place> places{};
        for (std::size_t place = 0; place < places.size(); ++place)
            if (const PartnerRecord* partner = model().partners.find(order.pets.at(place)))
                places.at(place) = {partner->mainp, partner->name, partner->zhanli};
        return places;
    }

    // The opponent's mercenaries go by the names of the player's own of their jobs.
    ByPlace<Place> scoutedPlaces(const PetScoutRecord& scouted) const {
        ByPlace<Place> places{};
        for (std::size_t place = 0; place < places.size(); ++place) {
            const int job = scouted.mainp.at(place);
            // Found by job, not by the opponent's mercenary. If the player has none of that job
            // the name stays empty, while head and power are still shown.
            const PartnerRecord* own = model().partners.ofJob(job);
            places.at(place) = {job, own ? own->name : "", scouted.zhanli.at(place)};
        }
        return places;
    }

    void paintPlace(int place, const Place& shown) {
        Image& head = ui.image(fmt::format("img_head{}", place));
        // The widgets are reused after each reorder, so a head is shown or hidden explicitly every
        // time. The texture is loaded only for a known job; job 2 would take p_10002.png.
        head.setVisible(isJob(shown.job));
        if (isJob(shown.job))
            UICommon::loadExternalTexture(head, fmt::format("res/hero/p_1000{}.png", shown.job));
        Node& name = ui.setText(fmt::format("lbl_petname{}", place), shown.name);
        name.setColor(jobColor(shown.job).value_or(UICommon::White));
        // The optional tells a blank place from a power of 0, which is still written out.
        ui.setText(fmt::format("lbl_zhanli{}", place), shown.power ? _TEXT("战力:{1}", *shown.power) : "");
    }

    void changeOrder(int button) {
        // Nothing is swapped locally: the reply's whole line-up is painted, so the places follow
        // the server's order. The buttons are enabled only for the own line-up, which keeps
        // isChang_ true here and the reply read as an own record.
        ask(command::ChangePet{button},
            [this](const command::LineUp& lineUp) { displayPetOrder(lineUp.record); });
    }

    bool isChang_ = false;
};

} // namespace

void addPetOrder(DialogManager& dialogs) {
    dialogs.add<PetOrder>();
}

} // namespace kestrel
