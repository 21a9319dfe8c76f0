/*
 * Turns a decoded chat message into styled runs for the sender, the speech and the age. chatRuns
 * chooses the ink by sender and surface; senderRuns then lines up title or country, sex, name and
 * address, and speechRuns cuts the text around its equipment link. No state is kept between calls,
 * so one message can be styled for the log and for the strip independently.
 */
#include "features/chat/ChatRuns.h"

#include "core/TimeText.h"
#include "model/Appearance.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float fontSize = 25;
constexpr float statusSize = 22;
constexpr Rgb logInk{75, 57, 45};
constexpr Rgb statusInk = Tone::statusInk;
constexpr Rgb addressColor{148, 127, 112};
constexpr Rgb linkColor{45, 191, 0};
constexpr Rgb ageColor{128, 128, 128};
constexpr Rgb clubColor{0, 183, 0};
constexpr int countryCount = 8;

RichTextElement bracketed(const std::string& text, Rgb color) {
    return RTE("[" + text + "]", fontSize, color);
}

std::optional<RichTextElement> countryLabel(int countryId, int post) {
    // Countries are numbered from just above noCountry: 1001 to 1008 have a label, while 1000 and
    // the 0 of an absent field have none.
    if (countryId <= ChatStanding::noCountry || countryId > ChatStanding::noCountry + countryCount)
        return std::nullopt;
    const std::string country = UICommon::countryName(countryId);
    switch (post) {
    case CountryPost::general:
        return bracketed(_TEXT("{1}将军", country), {112, 91, 203});
    case CountryPost::king:
        return bracketed(_TEXT("{1}王", country), UICommon::Red);
    // A commoner, or a post not known here, shows the country alone.
    default:
        return bracketed(country, {36, 127, 227});
    }
}

// The colours of quality are made for a dark ground.
Rgb onParchment(Rgb color) {
    // The product is computed as int, so it cannot overflow a byte: 255 becomes 765 / 5 = 153.
    const auto darker = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 3 / 5); };
    return {darker(color.red), darker(color.green), darker(color.blue)};
}

// A title worn takes the place of the country. One that the table does not hold counts as none, so
// the country shows again.
std::optional<RichTextElement> rankLabel(const ConfigData& cfg, const ChatMessage& message, bool inLog) {
    const TitleRow* title = message.chid != 0 ? cfg.cfg_chenghao.find(message.chid) : nullptr;
    if (!title)
        return countryLabel(message.countryId, message.countryMemberClass);
    const Rgb color = starToColor(title->type);
    return bracketed(title->name, inLog ? onParchment(color) : color);
}

Runs senderRuns(const ConfigData& cfg, const ChatMessage& message, Rgb ink, bool inLog) {
    Runs runs;
    if (auto label = rankLabel(cfg, message, inLog))
        runs.push_back(std::move(*label));
    // The decoder passes the sex on unchecked, so any other value simply gets no picture. The
    // system has none either.
    if (message.senderId != ChatMessage::system && (message.sex == Sex::male || message.sex == Sex::female))
        runs.push_back({.picture = message.sex == Sex::male ? "res/ui/images/img_284.png"
                                                            : "res/ui/images/img_283.png"});
    runs.push_back(RTE(message.name, fontSize, ink));
    if (!message.address.empty())
        runs.insert(runs.end(), {RTE(" "), bracketed(message.address, addressColor)});
    return runs;
}

// Needs a link, if there is one, that the text holds, as readLink ensures; otherwise the search
// fails and the cuts are meaningless.
Runs speechRuns(const ChatMessage& message, Rgb ink) {
    const std::string& text = message.text;
    const std::string link = message.link ? message.link->text : "";
    // In "buy Axe now" the link "Axe" is found at 4 and gives "buy ", "Axe" and " now". An empty
    // link is found at 0, which leaves the whole text in the last run.
    const std::size_t at = text.find(link);
    Runs runs{RTE(text.substr(0, at), fontSize, ink), RTE(link, fontSize, linkColor),
              RTE(text.substr(at + link.size()), fontSize, ink)};
    // Without a link, or with one at either end of the text, some of the three runs are empty.
    std::erase_if(runs, [](const RichTextElement& run) { return run.text.empty(); });
    return runs;
}

} // namespace

ChatRuns chatRuns(const Game& game, const ChatMessage& message, ChatSurface surface) {
    const bool inLog = surface == ChatSurface::log;
    // Red for the system comes first and holds on both surfaces; only players' ink depends on the
    // ground behind it.
    const Rgb ink = message.senderId == ChatMessage::system ? UICommon::Red
                    : inLog                                 ? logInk
                                                            : UICommon::Green;

    ChatRuns runs{.sender = senderRuns(game.cfg, message, ink, inLog), .speech = speechRuns(message, ink)};
    // In the log the speech starts on a line of its own, in the strip it follows the colon.
    runs.sender.push_back(RTE(inLog ? ":\n" : ":", fontSize, ink));
    if (message.ts > 0) {
        // Whole seconds: a stamp of 100 read at 160.7 gives an age of 60.
        const double age = std::floor(game.getSystemTime()) - static_cast<double>(message.ts);
        runs.age = {RTE(" "), bracketed(UICommon::timeAgoStr(age), ageColor)};
    }
    return runs;
}

// chatRuns does not add this itself; whoever builds the world log puts it in.
RichTextElement clubMark() {
    return RTE(_TEXT("[公会]"), fontSize, clubColor);
}

RichTextElement statusRun(std::string line) {
    return RTE(std::move(line), statusSize, statusInk);
}

} // namespace kestrel
