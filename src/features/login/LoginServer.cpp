// The server picker: the three recent servers, and all of them.
#include "features/login/Login.h"
#include "features/login/Routes.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int busyState = 3;
constexpr Size smallestList{530, 420};
// The number of entries is the number of columns.
constexpr std::array columnX{140.F, 390.F};
constexpr float rowPitch = 70;

// The title stays on one line, clear of the state's lamp at the right end.
void paintServer(Button& button, const std::optional<ServerEntry>& server) {
    constexpr float margin = 12;
    auto& lamp = button.get<Image>("img_state");
    lamp.setVisible(server.has_value());
    lamp.setPicture(server && server->state == busyState ? "res/ui/images2/img_198.png"
                                                         : "res/ui/images2/img_197.png");
    // The title ends at the lamp's left edge, reckoned from its centre. With a lamp 20 wide at x
    // 200 in a button 220 wide, right is 190 and the title's right margin 30. Without a server the
    // lamp is hidden and the margin is the plain 12.
    const float right = server ? lamp.position().x - lamp.width() / 2 : button.width() - margin;
    button.setTitle(server ? server->name : _TEXT("无"));
    Placement title = button.title().placement();
    title.margin.left = title.margin.top = title.margin.bottom = margin;
    title.margin.right = button.width() - right;
    button.title().setPlacement(title);
}

class LoginServer final : public Dialog<route::LoginServer> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/login_dialog_server.json"); }

    void onShow(const Route& args) override {
        // Replaced at each showing, before the buttons that call it are wired.
        onChoose_ = args.onChoose;
        for (std::size_t slot = 0; slot < args.recent.size(); ++slot)
            offer(ui.button(fmt::format("btn_server{}", slot + 1)), args.recent[slot]);
        listAll(args.serverList);
    }

    void listAll(const std::vector<ServerEntry>& servers) {
        // Rounds up for two columns: 11 servers make 6 rows. The height is then (6 + 1) * 70 =
        // 490, while 5 servers need only 280 and get the smallest height, 420.
        const std::size_t rows = (servers.size() + 1) / columnX.size();
        const float height = std::max(smallestList.height, (rows + 1) * rowPitch);
        ScrollView& list = ui.scroll("scv_serverlist");
        // Clears the rows of an earlier showing, which would otherwise pile up.
        list.removeAllChildren();
        list.setInnerSize({smallestList.width, height}).scrollToStart();

        for (std::size_t index = 0; index < servers.size(); ++index) {
            const std::size_t row = index / columnX.size() + 1;
            auto& button = list.addChild(loadPart("res/ui/login-server-item.json")).get<Button>("btn_listed");
            // Heights count from the bottom, so rows are subtracted from the top. Index 2 falls in
            // row 2, first column: x 140, y height - 140. In a list of 11 the last row lies at 490
            // - 420 = 70.
            button.setPosition(
                {columnX[index % columnX.size()], height - rowPitch * static_cast<float>(row)});
            offer(button, servers[index]);
        }
    }

    void offer(Button& button, const std::optional<ServerEntry>& server) {
        paintServer(button, server);
        // The handler needs its own copy: a listed server arrives as a temporary optional, gone
        // once offer returns. An empty slot is painted too, but a tap on it does nothing and
        // leaves the dialog open.
        onClick(button, [this, server] {
            if (!server)
                return;
            onChoose_(*server);
            close();
        });
    }

    std::function<void(const ServerEntry&)> onChoose_;
};

} // namespace

void addLoginServer(DialogManager& dialogs) {
    dialogs.add<LoginServer>();
}

} // namespace kestrel
