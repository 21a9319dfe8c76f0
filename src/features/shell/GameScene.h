#pragma once

#include "contracts/GameUI.h"
#include "features/shell/GameLoading.h"
#include "features/shell/MainBtn.h"
#include "features/shell/MainHeader.h"

#include <map>

namespace kestrel {

// What one login has on the stage besides its screens and dialogs. Making it pushes the scene and starts
// loading.
class GameScene {
public:
    explicit GameScene(Game& game);

    Node& layer(Layer layer) const { return *layers_.at(layer); }

    BottomBar bottomBar;
    MainHeader topBar;

private:
    std::vector<TexturePtr> commonPictures_;
    GameLoading loading_;
    std::map<Layer, NodePtr> layers_;
};

} // namespace kestrel
