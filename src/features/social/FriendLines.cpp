/*
 * Turns private messages into rich text and keeps the scrolling view that shows them, and reads an
 * id from typed text. A line is built as runs by friendLineRuns and handed to FriendConversation,
 * whose deque mirrors the view's children so that the oldest can be dropped.
 */
#include "features/social/FriendLines.h"

#include "core/TimeText.h"
#include "engine/widgets/ScrollView.h"
#include "model/User.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

#include <charconv>

namespace kestrel {
namespace {

constexpr float fontSize = 22;
constexpr float scrollBarRoom = 8;
constexpr Rgb ownNameColor{0, 121, 255};
constexpr Rgb nameColor{162, 85, 255};
constexpr Rgb textColor{63, 43, 26};
// Faded ink: still dark enough to read on the parchment without a halo.
constexpr Rgb ageColor{110, 82, 52};

} // namespace

std::optional<Whole> typedId(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The reading has to reach the end of the text, so "12a" is no id. The parser also accepts
    // "inf" and "nan", which isfinite turns away before the conversion.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number) || number == 0)
        return std::nullopt;
    return toWhole(number);
}

Runs friendLineRuns(const Game& game, const FriendChatLine& line) {
    Runs runs;
    if (line.sex == Sex::male || line.sex == Sex::female)
        runs.push_back(
            {.picture = line.sex == Sex::male ? "res/ui/images/img_284.png" : "res/ui/images/img_283.png"});
    if (line.send_uid == game.user.uid)
        runs.push_back(RTE(_TEXT("我:") + " ", fontSize, ownNameColor));
    else
        runs.push_back(RTE(line.name + ": ", fontSize, nameColor));
    runs.push_back(RTE(line.text, fontSize, textColor));
    if (line.ts > 0) {
        // A stamp ahead of the game's clock counts as age 0 instead of a negative one.
        const double age = std::max(game.getSystemTime() - static_cast<double>(line.ts), 0.0);
        runs.push_back(RTE(_TEXT("[离线信息:{1}前]", UICommon::timeFormatMin(age)), fontSize, ageColor));
    }
    return runs;
}

void FriendConversation::clear(ScrollView& view) {
    view.removeAllChildren();
    lines_.clear();
    view.scrollToStart();
}

void FriendConversation::append(ScrollView& view, const Runs& runs) {
    // Asked before the line is added, because the new line itself moves the end away.
    const bool follows = view.atEnd();
    const auto line = view.make<RichText>();
    line->setName("txt_line").setWidth(view.width() - scrollBarRoom);
    line->setGround(Ground::parchment).setRuns(runs);
    view.addChild(line);
    lines_.push_back(line);
    if (lines_.size() > Friends::mostLines) {
        // Taking the top line out moves the rest up by its height. A view scrolled to 300 that
        // loses a line of 40 goes to 260, so the text being read stays in place.
        const float stayingPut = view.scrolled() - lines_.front()->height();
        lines_.front()->removeFromParent();
        lines_.pop_front();
        view.scrollTo(std::max(stayingPut, 0.0F));
    }
    if (follows)
        view.scrollToEnd();
}

} // namespace kestrel
