#pragma once

#include "engine/scene/Node.h"

namespace kestrel {

class Label;
class Role;
struct ConfigData;

// What stands over a unit: its bars, their numbers, its name and its buffs.
class RoleState {
public:
    // The role must have its frame, scale and position. The HP bar stays below `ceiling`.
    RoleState(const Role& role, Node& layer, float ceiling, bool showNumbers);
    ~RoleState() { root_->removeFromParent(); }
    RoleState(const RoleState&) = delete;
    RoleState& operator=(const RoleState&) = delete;

    Node& root() const { return *root_; }
    // The top of the HP bar, in the layer.
    float top() const;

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
    Node& addStrip(std::string_view picture, float border, float width, float y);
    Label& addText(Node& parent, std::string text, float size, Rgb color, float y);

    const Role& role_;
    NodePtr root_;
    Node& buffs_;
    float height_;
    float hpTroughHeight_ = 0;
    Bar hp_;
    Bar mp_;
};

} // namespace kestrel
