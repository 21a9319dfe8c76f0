#include "features/battle/replay/ShadowLayer.h"

#include "engine/scene/Stage.h"
#include "features/battle/replay/Role.h"

namespace kestrel {
namespace {

// The light comes from the front left: a figure falls back and to the right, at half its height.
constexpr Transform ontoGround{.c = 0.45F, .d = 0.5F};
constexpr float darkness = 130.F / 255;

// Draws whatever frames a role shows, laid on the ground.
class Caster : public Node {
public:
    Caster(Assets& assets, const Role& role)
        : Node(assets), root_(role.ui_root), sprites_{&role.ui_horse, &role.ui_role} {}

    void draw(const Painter& painter) override {
        if (!root_->visible())
            return;
        for (Image* sprite : sprites_) {
            Painter cast = painter;
            cast.transform = painter.transform * root_->toParent() * ontoGround * sprite->toParent();
            sprite->draw(cast);
        }
    }

private:
    NodePtr root_;
    std::array<Image*, 2> sprites_;
};

} // namespace

ShadowLayer::ShadowLayer(Assets& assets)
    : RenderTexture(assets, {Stage::gameWidth, Stage::greatestHeight}), casters_(make<Node>()) {
    setColor({0, 0, 0}).setOpacity(darkness).setName("layerShadow");
}

void ShadowLayer::addCaster(const Role& role) {
    casters_->add<Caster>(role);
}

void ShadowLayer::draw(const Painter& painter) {
    clear().capture(*casters_);
    RenderTexture::draw(painter);
}

} // namespace kestrel
