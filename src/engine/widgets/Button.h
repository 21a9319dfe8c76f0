#pragma once

#include "engine/widgets/Image.h"

namespace kestrel {

class Label;

// A picture to press, with an optional title. It sinks a little while held.
class Button : public Image {
public:
    // All but `normal` are optional. A missing pressed or disabled face is the normal one, darkened.
    struct Faces {
        std::string normal;
        std::string pressed;
        std::string disabled;
        std::string selected;
    };

    explicit Button(Assets& assets, std::string_view face = {});

    std::string_view kind() const override { return "button"; }

    Button& setFaces(Faces faces);
    // One picture for every state.
    Button& setFace(std::string_view face) { return setFaces({.normal = std::string(face)}); }

    Label& title();
    Button& setTitle(std::string text);

    bool enabled() const override { return enabled_; }
    Button& setEnabled(bool enabled);
    // Looks disabled yet still takes taps: for a control that answers a tap with why it cannot act.
    Button& setLooksDisabled(bool looksDisabled);
    // For tabs and toggles; a click does not change it.
    bool selected() const { return selected_; }
    Button& setSelected(bool selected);

    Transform toParent() const override;
    bool containsPoint(Point world) const override;
    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<Button>(*this); }
    void pressChanged(bool pressed) override;

private:
    void showFace();
    bool looksDisabled() const { return !enabled_ || looksDisabled_; }

    Faces faces_;
    bool enabled_ = true;
    bool looksDisabled_ = false;
    bool selected_ = false;
    bool pressed_ = false;
};

} // namespace kestrel
