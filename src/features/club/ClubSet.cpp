// The club's one-line text dialog: founding a club, searching one by id, and the leader's minimum power and
// notice.
#include "contracts/GameUI.h"
#include "engine/widgets/TextInput.h"
#include "features/club/Club.h"
#include "features/club/FinderCommands.h"
#include "features/club/Membership.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Mode = route::ClubSet::Mode;

// One text field serves four modes: the route's mode picks the visible panel and the longest
// input, and each panel's button has its own handler for the field. Founding and searching hand
// their replies to Membership, while the two settings end in changed(), which reloads the club and
// redraws its page.
struct ModeLayout {
    Mode mode;
    const char* panel;
    int longestInput;
};

// Each mode needs its entry here. A mode without one would show no panel and leave the input's
// length limit as it was.
constexpr std::array modeLayouts{
    ModeLayout{Mode::found, "pnl_create", 12}, ModeLayout{Mode::search, "pnl_search", 20},
    ModeLayout{Mode::minimumPower, "pnl_setzhanli", 20}, ModeLayout{Mode::notice, "pnl_setnote", 20}};

class ClubSet final : public Dialog<route::ClubSet> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/club-set.json");
        onClick("btn_create", [this] { found(); });
        onClick("btn_search", [this] { search(); });
        onClick("btn_setzhanli", [this] { setMinimumPower(); });
        onClick("btn_setnote", [this] { setNotice(); });
        closeOnClick("btn_close");
    }

    void onShow(const Route& opening) override {
        cid_ = opening.cid;
        TextInput& input = ui.input("txt_input");
        input.setText("").setPlaceholder(opening.text);
        for (const ModeLayout& layout : modeLayouts) {
            const bool chosen = layout.mode == opening.mode;
            ui.setVisible(layout.panel, chosen);
            if (chosen)
                input.setMaxLength(layout.longestInput);
        }
        // For the notice the route's text is the text to edit and not just a hint. It must be set
        // after the field has been emptied above.
        if (opening.mode == Mode::notice)
            input.setText(opening.text);
    }

    std::string typed() const { return ui.input("txt_input").text(); }
    Membership& membership() const { return membershipOf(game); }

    void found() {
        const std::string name = typed();
        if (name.empty())
            return toast(_TEXT("请输入公会名"));
        ask(command::CreateClub{name}, [this](const command::CreateClub::Reply& reply) {
            // Closing waits for the reply, so the typed name stays on screen until the server has
            // answered.
            close();
            membership().joined(reply.myclub, reply.sysclub);
            contract<GameUI>().loadUinfo();
        });
    }

    void search() {
        const std::string cid = typed();
        if (cid.empty())
            return toast(_TEXT("请输入公会ID"));
        ask(command::FindClub{cid}, [this](const command::FindClub::Reply& reply) {
            close();
            membership().showFinder(reply.clubs);
        });
    }

    void setMinimumPower() {
        const std::string power = typed();
        if (power.empty())
            return toast(_TEXT("请输入战力要求"));
        // A cid of 0 means no club was given, and then nothing is sent and the dialog stays open.
        if (cid_ != 0)
            ask(command::SetClubZhanli{power, cid_}, [this](const Done&) { changed(_TEXT("设置成功")); });
    }

    void setNotice() {
        // The typed text is not checked for being empty, unlike in the other three modes, so an
        // empty notice is sent as it is.
        if (cid_ != 0)
            ask(command::SetClubNote{typed(), cid_}, [this](const Done&) { changed(_TEXT("修改成功")); });
    }

    void changed(const std::string& message) {
        toast(message);
        close();
        // The callback captures the screen manager and not this dialog, which has been closed by
        // then. The page is looked up only when the reload is done, and it may be null.
        membership().reloadInfo([&screens = screens()] {
            if (ClubPageView* page = screens.find<ClubPageView>())
                page->refreshUI();
        });
    }

    // Set anew at each opening, and used only by the minimum power and the notice.
    Whole cid_ = 0;
};

} // namespace

void addClubSet(DialogManager& dialogs) {
    dialogs.add<ClubSet>();
}

} // namespace kestrel
