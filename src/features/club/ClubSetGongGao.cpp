// The notice editor: the leader rewrites the club's notice of up to 40 characters, 120 bytes at most.
#include "contracts/club.h"
#include "engine/widgets/TextInput.h"
#include "features/club/Club.h"
#include "features/club/Commands.h"
#include "features/club/Membership.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Opening keeps the club id and puts the current notice into the field; saving checks the text,
// sends it with that id and, on success, closes the dialog and has the membership read again, so
// that an open club page draws the new notice.
constexpr int longestNotice = 40;
constexpr std::size_t mostNoticeBytes = 120;
constexpr Rgb editingColor{0, 255, 51};

class ClubSetGongGao final : public Dialog<route::ClubSetGongGao> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/club-setGongGao.json");
        ui.input("TextField_29").setMaxLength(longestNotice).onEvent([this](TextInput::Event event) {
            const bool editing = event != TextInput::Event::blurred && event != TextInput::Event::submitted;
            ui.input("TextField_29").setTextColor(editing ? editingColor : UICommon::White);
            ui.setVisible("lbl_putin", editing);
        });
        onClick("btn_setnote", [this] { save(); });
    }

    void onShow(const Route& opening) override {
        cid_ = opening.cid;
        ui.setVisible("pnl_setnote", true);
        ui.input("TextField_29").setText(opening.text);
        ui.setVisible("lbl_putin", false);
    }

    void save() {
        const std::string note = ui.input("TextField_29").text();
        // size() counts bytes, not characters: 40 Chinese characters of three UTF-8 bytes each
        // make exactly 120 and pass, while 121 bytes are turned away before anything is sent.
        if (note.size() > mostNoticeBytes)
            return toast(_TEXT("您输入的字太长了"));
        if (cid_ == 0)
            return;
        ask(command::SetClubNote{note, cid_}, [this](const Done&) {
            toast(_TEXT("修改成功"));
            close();
            // The reload can end after this dialog has closed, so its callback holds the screens
            // and not the dialog, and looks the page up only then.
            membershipOf(game).reloadInfo([&screens = screens()] {
                if (auto* page = screens.find<ClubPageView>())
                    page->refreshUI();
            });
        });
    }

    Whole cid_ = 0;
};

} // namespace

void addClubSetGongGao(DialogManager& dialogs) {
    dialogs.add<ClubSetGongGao>();
}

} // namespace kestrel
