/*
 * Puts small markers on controls and takes them off again, leaving the drawing to UICommon.
 */
#include "features/shell/GuideMarks.h"

#include "ui/UICommon.h"

namespace kestrel {

void addSparkle(Node& dot, Point offset) {
    // The offset counts from the middle of the dot, so {} centres the glints.
    dot.addChild(UICommon::createAnimation(dot.assets(), {"res/effects/new", "new_%02d.png", 10, 20}))
        .setPosition(dot.size().center() + offset);
}

void putGuideMark(Node* control, Point position) {
    if (control)
        UICommon::showGuidIcon(*control).setPosition(position);
}

void removeGuideMark(Node* control) {
    if (control)
        UICommon::deleteGuidIcon(*control);
}

bool hasGuideMark(const Node* control) {
    return control && control->childByTag(UICommon::guideIconTag);
}

} // namespace kestrel
