#include "features/shell/GameScene.h"

#include "engine/graphics/Assets.h"
#include "engine/scene/Stage.h"
#include "ui/Game.h"
#include "ui/ScreenManager.h"
#include "ui/ZOrder.h"

namespace kestrel {
namespace {

// Large, and on most screens: the ground of a page and the glows of artifacts. Holding them for the whole
// login spares a screen that has not been seen lately the time to load them.
constexpr std::array commonPictures{"res/ui/theme/page.png", "res/effects/main-equip.png",
                                    "res/effects/main-equip3.png"};

NodePtr addLayer(Node& scene, std::string name, int order) {
    return scene.addChild(scene.make<Node>(), order).setName(std::move(name)).fillParent().shared_from_this();
}

void addView(Node& scene, View& view, int order) {
    view.create();
    scene.addChild(view.root().shared_from_this(), order);
}

} // namespace

GameScene::GameScene(Game& game) : bottomBar(game), topBar(game), loading_(game) {
    Node& scene = game.stage.pushScene();
    for (const char* name : commonPictures)
        commonPictures_.push_back(scene.assets().texture(name));
    layers_ = {
        {Layer::fighting, addLayer(scene, "fighting", ZORDER::LAYER_FIGHTING)},
        {Layer::chat, addLayer(scene, "chat", ZORDER::LAYER_CHAT)},
        {Layer::newActivityGuide, addLayer(scene, "newActivityGuide", ZORDER::LAYER_NEW_ACTIVITY_GUIDE)},
        {Layer::newPlayerGuide, addLayer(scene, "newPlayerGuide", ZORDER::LAYER_NEW_PLAYER_GUIDE)},
    };
    game.screens.setBackground(*addLayer(scene, "mainBackUI", ZORDER::DEFAULT));
    addView(scene, bottomBar, ZORDER::MAIN_BTN);
    addView(scene, topBar, ZORDER::MAIN_HEADER);
    addView(scene, loading_, ZORDER::LOADING);
    loading_.start();
}

} // namespace kestrel
