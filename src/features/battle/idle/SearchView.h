#pragma once

#include "model/battle/BattlePrize.h"
#include "ui/WidgetDelegate.h"

namespace kestrel {

struct ReplayContext;

// What the battle page shows between battles: the last result and its loot, then a mount on the search.
class SearchView {
public:
    SearchView(ReplayContext& replay, Node& panel);

    void hide();
    void showResult(const ResultData& result);
    void showWithoutResult();

private:
    void animate(std::string_view image, const std::string& sheet);
    void stamp(BattleResult result);

    ReplayContext& replay_;
    WidgetDelegate ui_;
};

} // namespace kestrel
