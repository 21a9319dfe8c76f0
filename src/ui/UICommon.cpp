/*
 * Provides the small pieces that screens add to their nodes: wrapped rich text, pictures named by
 * data, frame animations and the "new" marker. The marker is a child found by its tag, so showing,
 * deleting and querying it need no state besides the node tree. Its glints come from addSparkle(),
 * which plays a sheet through createAnimation().
 */
#include "ui/UICommon.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "engine/base/Log.h"
#include "engine/graphics/Assets.h"

namespace kestrel::UICommon {

RichText& createRichText(Node& panel, Runs runs, std::optional<Point> topLeft) {
    RichText& text = panel.add<RichText>();
    text.setWidth(panel.width());
    topLeft ? text.setPosition(*topLeft) : text.dock(anchor::topLeft);
    return text.setRuns(std::move(runs));
}

namespace {

// A relative name that climbs out of no folder, so that data can only name pictures of the package.
bool staysInPackage(std::string_view file) {
    if (file.starts_with('/') || file.starts_with('\\') || file.find(':') != std::string_view::npos)
        return false;
    // Goes through the parts between slashes: "a/../b" fails at its second part, while "a..b/c"
    // passes, because only a whole part of ".." counts.
    for (std::size_t start = 0; start <= file.size();) {
        const std::size_t end = std::min(file.find_first_of("/\\", start), file.size());
        if (file.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

void loadExternalTexture(Image& image, const std::string& file) {
    if (!staysInPackage(file))
        debugLog("Texture file {} is outside the package", file);
    else if (image.picture() == file || image.assets().exists(file))
        image.setPicture(file);
    else
        debugLog("Texture file {} does not exist", file);
}

std::shared_ptr<Image> createAnimation(Assets& assets, const AnimationSheet& animation) {
    // The sheet is added first, because the frames below are then asked for by name, such as
    // "new_01.png" for number 1.
    assets.addSheet(animation.sheet + ".plist", animation.sheet + ".png");
    std::vector<SpriteFrame> frames;
    for (int number = 1; number <= animation.frameCount; ++number)
        frames.push_back(assets.frame(checkedFormat(animation.frameFormat, number)));

    // Takes the first frame before the list is moved into the action; at(0) throws when frameCount
    // is 0.
    auto image = std::make_shared<Image>(assets, frames.at(0));
    // The sparkle's 20 fps give 1 / 20 = 0.05 seconds a frame, so its 10 frames last half a
    // second.
    Action once = act::animate(std::move(frames), 1 / animation.fps);
    image->setBlend(animation.blend);
    if (animation.repeat == 0)
        image->run(act::forever(std::move(once)));
    else
        image->run(act::sequence(act::repeat(std::move(once), animation.repeat), act::removeSelf()));
    return image;
}

Node& showGuidIcon(Node& node, int tag) {
    constexpr float corner = 0.9F;
    if (Node* existing = node.childByTag(tag))
        return *existing;
    const auto marker = node.make<Image>("res/ui/icon/icon_26.png");
    marker->setName("img_new")
        .setPlacement({.floating = true})
        .setPosition({node.width() * corner, node.height() * corner});
    addSparkle(*marker);
    return node.addChild(marker, 1, tag);
}

void deleteGuidIcon(Node& node, int tag) {
    node.removeChildByTag(tag);
}

void setGuidIcon(Node& node, bool shown, int tag) {
    if (shown)
        showGuidIcon(node, tag);
    else
        deleteGuidIcon(node, tag);
}

// Unlike showGuidIcon() alone, this also moves a marker that is already there.
void putGuideMark(Node* control, Point position) {
    if (control)
        showGuidIcon(*control).setPosition(position);
}

void removeGuideMark(Node* control) {
    if (control)
        deleteGuidIcon(*control);
}

bool hasGuideMark(const Node* control) {
    return control && control->childByTag(guideIconTag);
}

void addSparkle(Node& dot, Point offset) {
    dot.addChild(createAnimation(dot.assets(), {"res/effects/new", "new_%02d.png", 10, 20}))
        .setPosition(dot.size().center() + offset);
}

std::string countryName(int countryId) {
    constexpr std::array names = {"秦", "楚", "齐", "燕", "赵", "魏", "韩", "周"};
    // 1001 gives index 0 and 1008 gives 7, the last name; 1000 gives -1 and 1009 gives 8, which
    // both end in the empty string.
    const int index = countryId % 1000 - 1;
    return index >= 0 && index < std::ssize(names) ? _TEXT(names[index]) : "";
}

} // namespace kestrel::UICommon
