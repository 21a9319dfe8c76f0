#pragma once

#include "engine/scene/Node.h"

namespace kestrel {

class Label;
class Role;
struct ConfigData;

// What stands over a unit: its bars, their numbers, its name and its buffs.
class RoleState {
public:
    // The role must have its frame, scale and position. Where a side stands in two rows, the display is
    // narrow.
    RoleState(const Role& role, Node& layer, bool twoRows, bool showNumbers);
    ~RoleState() { root_->removeFromParent(); }
    RoleState(const RoleState&) = delete;
    RoleState& operator=(const RoleState&) = delete;

    Node& root() const { return *root_; }
    // Around the bars and the name, in the layer.
    Rect bounds() const;
    // Under the bars: the slots of the buff lines, room for a few even before the first comes. Floating texts
    // stay out of it, so that a buff that comes later finds its place clear.
    Rect buffSlots() const;
    // The bars with the name, the buff slots and each buff line, in the layer.
    std::vector<Rect> fixtures() const;
    bool narrow() const { return narrow_; }
    // Moves the displays up or down until none covers another and all are below `ceiling`.
    static void spreadOut(std::vector<RoleState*> states, float ceiling);

    void updateHpBar();
    void updateMpBar();
    void showBuffState(const ConfigData& config);

private:
    struct Bar {
        Node* fill = nullptr;
        Label* number = nullptr;
        float fullWidth = 0;

        void show(std::int64_t current, std::int64_t maximum) const;
    };

    void showHpBar(bool showNumber);
    void showMpBar(bool showNumber);
    void showNameAndLv();
    void raise(float distance);
    Node& addStrip(std::string_view picture, float border, float width, float y);
    Label& addText(Node& parent, std::string text, float size, Rgb color, float y);
    float buffLineHeight() const { return narrow_ ? 17 : 20; }
    int buffLines() const;

    const Role& role_;
    bool narrow_;
    NodePtr root_;
    // The bars and the name, with the HP bar on its origin.
    Node& plate_;
    Node& buffs_;
    float hpTroughHeight_ = 0;
    Bar hp_;
    Bar mp_;
};

} // namespace kestrel
