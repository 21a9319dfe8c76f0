/*
 * Turns the numbers of records into what the player sees: colours, names and picture paths. Every
 * function works from its arguments and fixed tables alone, so calls may come in any order. A
 * number outside the known ones gets a fallback look, such as red, an empty path or a text that
 * shows the number itself.
 */
#include "model/Appearance.h"

#include "core/Lang.h"
#include "model/Ids.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

std::string heroPicture(std::string_view kind, int job, int sex) {
    if (!JobId::isValid(job))
        return {};
    // The female picture follows the male one: job 2 gives 001 for a man and 002 for any other
    // sex. The job less one is the index, so the check above has to come first.
    constexpr std::array malePictureByJob{5, 1, 3};
    return fmt::format("res/hero/{}_{:03}.png", kind, malePictureByJob[job - 1] + (sex == Sex::male ? 0 : 1));
}

} // namespace

Rgb starToColor(int star) {
    constexpr int otherOrange = 9;
    switch (star) {
    case Quality::white:
        return {255, 255, 255};
    case Quality::green:
        return {19, 255, 19};
    case Quality::blue:
        return {0, 153, 255};
    case Quality::purple:
        return {255, 51, 255};
    case Quality::orange:
    case otherOrange:
        return {194, 162, 0};
    default:
        return {255, 0, 0};
    }
}

std::string starToText(int star) {
    constexpr std::array names{"白色", "绿色", "蓝色", "紫色", "橙色"};
    // The quality itself is the index into the names, so both ends are checked before the lookup.
    if (star < Quality::white || star > Quality::orange)
        return _TEXT("未知颜色 ") + std::to_string(star);
    return _TEXT(names[star]);
}

QualityLook qualityLook(int star, int advp) {
    // A code of two attributes is the first plus 1000 times the second, as specialArtifactCode
    // builds it, so anything above 1000 reads as twofold. The star plays no part once there is a
    // code.
    if (advp <= 0)
        return {starToText(star), starToColor(star)};
    return {advp > 1000 ? _TEXT("双属性神器") : _TEXT("神器"), starToColor(Quality::artifact)};
}

std::string getUserImg(int job, int sex) {
    return heroPicture("imghero", job, sex);
}

std::string getUserHeadImg(int job, int sex) {
    return heroPicture("hero", job, sex);
}

std::string getUserJobIcon(int job) {
    constexpr std::array icons{"res/ui/images/img_08.png", "res/ui/images/img_07.png",
                               "res/ui/images/img_09.png"};
    return JobId::isValid(job) ? icons[job - 1] : "";
}

TitleLook titleLook(int type) {
    switch (type) {
    case 2:
        return {{0, 215, 255}, "res/ui/images/img_232.png", {95, 209, 230}};
    case 3:
        return {{255, 54, 255}, "res/ui/images/img_231.png", {219, 89, 219}};
    case 4:
        return {{255, 204, 0}, "res/ui/images/img_275.png", {204, 204, 0}};
    case 5:
        return {{255, 163, 0}, "res/ui/images/img_275_01.png", {213, 166, 84}};
    case 6:
        return {{162, 85, 255}, "res/ui/images/img_231_01.png", {171, 130, 222}};
    case 7:
        return {{0, 192, 154}, "res/ui/images/img_232_01.png", {149, 216, 198}};
    default:
        return {{255, 255, 255}, "", {99, 99, 99}};
    }
}

} // namespace kestrel
