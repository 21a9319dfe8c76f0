#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/RichText.h"
#include "ui/Colors.h"

namespace kestrel {

// What the screens toast after a change of equipment.
namespace ChangeEquipMsg {
inline constexpr bool zhanli = true;
inline constexpr bool property = false;
} // namespace ChangeEquipMsg

namespace UICommon {

// Adds a text that wraps at the panel's width, from its top left or the given point. Earlier texts stay.
RichText& createRichText(Node& panel, Runs runs, std::optional<Point> topLeft = std::nullopt);

// For a picture whose name comes from data: when it is missing, absolute or climbs out of a folder (".."),
// that is logged and the image stays as it was.
void loadExternalTexture(Image& image, const std::string& file);

struct AnimationSheet {
    // Without the endings ".plist" and ".png".
    std::string sheet;
    // Such as "new_%02d.png"; frames count from 1.
    std::string frameFormat;
    int frameCount = 0;
    double fps = 12;
    // 0 plays for ever; after any other count the image removes itself.
    int repeat = 0;
    Blend blend = Blend::additive;
};

// An image that plays the animation, not yet added to any parent.
std::shared_ptr<Image> createAnimation(Assets& assets, const AnimationSheet& animation);

// The sparkling "new" marker near a control's top right. Showing it again changes nothing.
inline constexpr int guideIconTag = 7777;
Node& showGuidIcon(Node& node, int tag = guideIconTag);
void deleteGuidIcon(Node& node, int tag = guideIconTag);
void setGuidIcon(Node& node, bool shown, int tag = guideIconTag);
// The same marker for a control that may be missing: each does nothing without one.
void putGuideMark(Node* control, Point position);
void removeGuideMark(Node* control);
bool hasGuideMark(const Node* control);
// The marker's glints, for a dot that a layout already holds.
void addSparkle(Node& dot, Point offset = {3, 5});

// Of the countries 1001 to 1008; "" for any other id.
std::string countryName(int countryId);

} // namespace UICommon
} // namespace kestrel
