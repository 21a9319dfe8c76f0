#pragma once

#include "engine/effects/RenderTexture.h"

namespace kestrel {

class Role;

// The shadows that bodies and mounts cast on the ground; wings cast none. They are darkened together, so
// that overlaps do not show, and are brought up to date only when the layer is drawn.
class ShadowLayer : public RenderTexture {
public:
    explicit ShadowLayer(Assets& assets);

    void addCaster(const Role& role);
    void removeCasters() { casters_->removeAllChildren(); }

    void draw(const Painter& painter) override;

private:
    NodePtr casters_;
};

} // namespace kestrel
