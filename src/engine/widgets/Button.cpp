/*
 * Shows a picture chosen by the button's state, with the title as a child node. The state setters
 * and pressChanged record the state and then call showFace, which picks the picture and dims the
 * title. Being pressed also shrinks the transform and widens the touch area, and draw darkens a
 * disabled or pressed button that has no face for it.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/Label.h"

namespace kestrel {
namespace {

constexpr int titleTag = -100;
constexpr float titleMargin = 10;
constexpr float disabledTitleOpacity = 0.6F;
constexpr float pressedScale = 0.95F;
constexpr Rgb pressedTint{205, 205, 205};
constexpr Rgb disabledTint{120, 120, 120};

} // namespace

Button::Button(Assets& assets, std::string_view face) : Image(assets) {
    setTouchable(true);
    setFace(face);
}

Button& Button::setFaces(Faces faces) {
    faces_ = std::move(faces);
    showFace();
    return *this;
}

Label& Button::title() {
    // The title is found by its tag, so no other kind of child may carry it: the cast would throw.
    if (Node* existing = childByTag(titleTag))
        return dynamic_cast<Label&>(*existing);
    Label& label = addChild(make<Label>(), 0, titleTag);
    label.setShrinks(true).setPlacement({.dock = anchor::center,
                                         .width = Extent{},
                                         .height = Extent{},
                                         .margin = {.left = titleMargin, .right = titleMargin},
                                         .floating = true});
    // Earlier calls of showFace had no title to dim.
    label.setOpacity(looksDisabled() ? disabledTitleOpacity : 1);
    return label;
}

Button& Button::setTitle(std::string text) {
    title().setText(std::move(text));
    return *this;
}

Button& Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    showFace();
    return *this;
}

Button& Button::setLooksDisabled(bool looksDisabled) {
    looksDisabled_ = looksDisabled;
    showFace();
    return *this;
}

Button& Button::setSelected(bool selected) {
    selected_ = selected;
    showFace();
    return *this;
}

void Button::pressChanged(bool pressed) {
    pressed_ = pressed;
    showFace();
}

void Button::showFace() {
    const bool dimmed = looksDisabled();
    if (Node* label = childByTag(titleTag))
        label->setOpacity(dimmed ? disabledTitleOpacity : 1);
    // Disabled goes before selected, and selected before pressed.
    const std::string& special = dimmed ? faces_.disabled : selected_ ? faces_.selected : faces_.pressed;
    const bool plain = special.empty() || (!dimmed && !selected_ && !pressed_);
    setPicture(plain ? faces_.normal : special);
}

Transform Button::toParent() const {
    if (!pressed_)
        return Image::toParent();
    // Shrinks about the centre: a button 200 wide is moved by 5, so its left edge comes to 5 and
    // its right edge to 0.95 * 200 + 5 = 195.
    return Image::toParent() * Transform::translation(size().center() * (1 - pressedScale)) *
           Transform::scaling(pressedScale, pressedScale);
}

// Sinking must not pull the button's edge from under the finger.
bool Button::containsPoint(Point world) const {
    if (!pressed_)
        return Image::containsPoint(world);
    // The longer side sets the slack for both directions: 10 for a button of 200 by 100.
    const float slack = std::max(width(), height()) * (1 - pressedScale);
    return Rect{{}, size()}.grown(slack).contains(toLocal(world));
}

void Button::draw(const Painter& painter) {
    Painter own = painter;
    if (looksDisabled() && faces_.disabled.empty())
        own.tint = disabledTint;
    else if (pressed_ && faces_.pressed.empty())
        own.tint = pressedTint;
    Image::draw(own);
}

} // namespace kestrel
