// The real program in a real window. A driver plays each step first, on a server of its own: that tells where
// a widget lies, and what the window must show there before it can be clicked.
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/graphics/Snapshot.h"
#include "server/game/Player.h"
#include "tests/processes/VirtualDisplay.h"
#include "tools/drive/Driver.h"

#include <thread>

namespace kestrel {
namespace {

constexpr int width = 640;
constexpr int height = 960;
// In real seconds: only a failing test waits this long.
constexpr double patience = 120;

bool alike(std::uint32_t one, std::uint32_t other) {
    constexpr int tolerance = 3;
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)) <=
               tolerance;
    });
}

// Only the middle counts, since moving scenery may show around a widget; and a caret may blink.
bool showsTheSame(const Pixels& one, const Pixels& other, const Rect& box) {
    constexpr double enough = 0.97;
    const Point reach{box.size.width * 0.4F, box.size.height * 0.25F};
    const Point from = box.center() - reach;
    const Point to = box.center() + reach;
    int all = 0;
    int same = 0;
    for (int y = std::max<int>(height - to.y, 0); y < std::min<int>(height - from.y, height); ++y)
        for (int x = std::max<int>(from.x, 0); x < std::min<int>(to.x, width); ++x, ++all)
            same += alike(one.row(y)[x], other.row(y)[x]);
    return all > 0 && same >= enough * all;
}

class Window : public testing::Test {
protected:
    void waitUntil(const std::function<bool()>& condition, std::string_view what) {
        const double deadline = clock.steady() + patience;
        while (!condition()) {
            if (clock.steady() > deadline) {
                const Path picture = installedPackage().parent_path() / "window-failure.png";
                savePng(display.screen(), picture);
                throw Error("Waited in vain for {}: see {}", what, picture.string());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    void see(std::string_view path) {
        twin.waitFor(path);
        twin.wait(1);
        DrawList list;
        twin.engine().stage.paint(list);
        const Pixels expected = render(list);
        const Rect box = twin.widget(path).worldBounds();
        waitUntil([&] { return showsTheSame(display.screen(), expected, box); }, path);
    }

    void click(std::string_view path) {
        see(path);
        const Point middle = twin.widget(path).worldBounds().center();
        display.input({"mousemove", std::to_string(std::lround(middle.x)),
                       std::to_string(height - std::lround(middle.y)), "click", "1"});
        twin.tap(path);
    }

    void type(const std::string& text) {
        display.input({"type", text});
        twin.type(text);
    }

    SystemClock clock;
    server::PracticeServer server{clock, {.cheapPasswordHashes = true}};
    Driver twin{{.language = "", .size = {width, height}}};
    TemporaryFolder data;
    VirtualDisplay display{width, height};
    // Without a session bus, the password stays out of the user's keyring.
    Process client{{builtProgram("kestrelfall"), "--server-list", server.url(), "--data-dir", data.path(),
                    "--size", fmt::format("{}x{}", width, height)},
                   {display.setting(), "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
                    "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_AUDIODRIVER=dummy", "XMODIFIERS=@im=none",
                    "DBUS_SESSION_BUS_ADDRESS=disabled:"}};
};

TEST_F(Window, AFirstStartIsPlayedToTheMainPageWithMouseAndKeys) {
    see("btn_language1");
    // A window manager would do this.
    display.input({"search", "--onlyvisible", "--name", "Kestrelfall", "windowfocus", "--sync"});
    click("btn_language1");
    click("txt_username");
    type("Ash7");
    click("pnl_password/txt_password");
    type("practice");
    click("btn_login");
    if (twin.canTap("btn_close"))
        click("btn_close");
    click("btn_02");
    click("btn_start");
    see("pnl_bar/btn_battle");

    const auto commands = server.commands();
    const auto login = std::ranges::find(commands, "loginAccountZr", &server::LoggedCommand::name);
    ASSERT_NE(login, commands.end());
    EXPECT_THAT(login->parameters, testing::HasSubstr("\"Ash7\""));
    EXPECT_EQ(server.player("Ash7").ujob, JobId::warrior);
    EXPECT_TRUE(client.stop());
}

} // namespace
} // namespace kestrel
