/*
 * Shows the newest two chat lines on the main page, the newest lowest, and switches the chat
 * window when one is tapped. For each message show() takes the old line nodes off the page,
 * updates lines_ and has addLine() build the nodes anew, which also restarts their timers. The
 * tags kept in lines_ are how the old nodes are found again.
 */
#include "features/chat/LatestStrip.h"

#include "contracts/chat.h"
#include "contracts/shell.h"
#include "engine/layout/Layouts.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr std::size_t linesShown = 2;
constexpr int firstTag = 11230;
constexpr double sameTalkSeconds = 5;
constexpr float lineSpacing = 40;
constexpr Point lowestLine{0, 4};
constexpr double shortestStay = 3;
constexpr double stayPerOlderLine = 2;
constexpr double fadeSeconds = 2;

} // namespace

void LatestStrip::show(const ChatMessage& message) {
    auto* page = game_.screens.find<MainUI>();
    if (!page || game_.screens.getCurUIName() != route::MainUI::name)
        return;
    Node& host = page->widget("img_chatback");
    host.get("lbl_chatHint").setVisible(false);
    for (const Line& line : lines_)
        host.removeChildByTag(line.tag);

    const double arrival = std::floor(game_.getSystemTime());
    // After a pause of more than 5 seconds the older lines are forgotten: arrivals at 100 and 104
    // share the strip, while 100 and 106 do not. This must follow the removal above, which still
    // needs the old tags.
    if (arrival - std::exchange(lastArrival_, arrival) > sameTalkSeconds)
        lines_.clear();
    auto [runs, speech, age] = chatRuns(game_, message, ChatSurface::strip);
    runs.push_back(RTE(" "));
    runs.insert(runs.end(), speech.begin(), speech.end());
    lines_.push_front({std::move(runs), lines_.empty() ? firstTag : lines_.front().tag + 1});
    lines_.resize(std::min(lines_.size(), linesShown));

    for (int place = 0; place < std::ssize(lines_); ++place)
        addLine(host, place);
}

void LatestStrip::addLine(Node& host, int place) const {
    Node& line = host.addChild(game_.layouts.load("res/ui/chat-line.json"), 0, lines_[place].tag);
    line.dock(anchor::bottomLeft, lowestLine + Point{0, lineSpacing * static_cast<float>(place)});
    line.get<RichText>("txt_line").setRuns(lines_[place].runs);
    ui_add_click_listener(game_, line, [&game = game_, &line] {
        // switchWindow() toggles, so a second tap on the same line would close the window again.
        line.setTouchable(false);
        game.contract<ChatContract>().switchWindow();
    });

    // With two lines the newer stays 3 + 2 * 1 = 5 seconds and the older 3. The older then fades
    // and removes itself, while the newest stays on the page and merely stops taking touches.
    const double stay = shortestStay + stayPerOlderLine * static_cast<double>(std::ssize(lines_) - 1 - place);
    line.run(act::after(stay, [&line] { line.setTouchable(false); }));
    if (place > 0)
        line.run(act::sequence(act::delay(stay), act::fadeOut(fadeSeconds), act::removeSelf()));
}

} // namespace kestrel
