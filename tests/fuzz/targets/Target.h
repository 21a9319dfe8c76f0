#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {
struct ConfigData;
}

namespace kestrel::fuzz {

// A reader of bytes that come from outside. It may refuse them by throwing Error. Any other exception is a
// finding, as is a crash, a hang or a sanitizer's report.
struct Target {
    // Inputs that it accepts.
    std::vector<std::string> seeds;
    std::function<void(std::string_view input)> read;

    bool accepts(std::string_view input) const;
};

std::vector<std::string> targetNames();
Target makeTarget(std::string_view name);

Target replyTarget();
Target battleLogTarget();
Target propStringTarget();
Target mailTarget();
Target giftTarget();
Target chatTarget();
Target noticeTarget();
Target broadcastTarget();
Target newsTarget();
Target formatTarget();
Target layoutTarget();
Target sheetTarget();
Target texTarget();
Target archiveTarget();
Target pictureTarget();
Target tilesTarget();
Target skeletonTarget();
Target particlesTarget();
Target bitmapFontTarget();
Target formTarget();
Target chatStreamTarget();
Target httpStreamTarget();
Target clubReplyTarget();
Target countryReplyTarget();
Target cheersTarget();
Target eventReplyTarget();
Target growthReplyTarget();
Target shopTarget();
Target honourTarget();
Target recordsTarget();
Target adventureReplyTarget();

// A broken promise is a finding, and so is an Error while it is checked.
void require(std::string_view promise, const std::function<bool()>& kept);
// Goes on after a refusal.
void attempt(const std::function<void()>& step);

const ConfigData& tables();
// The contents of the package's small files in that folder whose names end so, in the order of their names.
std::vector<std::string> packagedFiles(std::string_view folder, std::string_view ending);

} // namespace kestrel::fuzz
