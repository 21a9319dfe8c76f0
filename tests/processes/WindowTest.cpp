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

// The share of an area's pixels that are alike.
double likeness(const Pixels& one, const Pixels& other, const Rect& area) {
    double all = 0;
    double same = 0;
    for (int y = std::max<int>(height - area.top(), 0); y < std::min<int>(height - area.bottom(), height);
         ++y)
        for (int x = std::max<int>(area.left(), 0); x < std::min<int>(area.right(), width); ++x, ++all)
            same += alike(one.row(y)[x], other.row(y)[x]);
    return same / std::max(all, 1.0);
}

// Moving scenery may show around a widget's edge.
Rect middleOf(const Rect& box) {
    const Size size{box.size.width * 0.8F, box.size.height * 0.5F};
    return {box.center() - Point{size.width / 2, size.height / 2}, size};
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

    Pixels twinsScreen() {
        DrawList list;
        twin.engine().stage.paint(list);
        return render(list);
    }

    void see(std::string_view path) {
        constexpr double allButACaret = 0.97;
        twin.waitFor(path);
        twin.wait(1);
        const Pixels expected = twinsScreen();
        const Rect area = middleOf(twin.widget(path).worldBounds());
        waitUntil([&] { return likeness(display.screen(), expected, area) >= allButACaret; }, path);
    }

    void click(std::string_view path) {
        see(path);
        const Point middle = twin.widget(path).worldBounds().center();
        display.input({"mousemove", std::to_string(std::lround(middle.x)),
                       std::to_string(height - std::lround(middle.y)), "click", "1"});
        twin.tap(path);
    }

    // Keys count only once the caret shows.
    void fillIn(std::string_view path, const std::string& text) {
        see(path);
        const Pixels untouched = twinsScreen();
        const Rect box = twin.widget(path).worldBounds();
        click(path);
        twin.waitUntil([&] { return likeness(twinsScreen(), untouched, box) < 1; }, "the caret");
        const Pixels expected = twinsScreen();
        waitUntil([&] { return likeness(display.screen(), expected, box) == 1; }, "the caret");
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
    fillIn("txt_username", "Ash7");
    fillIn("pnl_password/txt_password", "practice");
    click("btn_login");
    if (twin.canTap("btn_close"))
        click("btn_close");
    click("btn_start");
    see("pnl_bar/btn_battle");

    const auto commands = server.commands();
    const auto login = std::ranges::find(commands, "loginAccountZr", &server::LoggedCommand::name);
    ASSERT_NE(login, commands.end());
    EXPECT_THAT(login->parameters, testing::HasSubstr("\"Ash7\""));
    EXPECT_TRUE(JobId::isValid(server.player("Ash7").ujob));
    EXPECT_TRUE(client.stop());
}

} // namespace
} // namespace kestrel
