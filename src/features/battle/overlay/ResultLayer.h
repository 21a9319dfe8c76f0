#pragma once

#include "model/battle/BattlePrize.h"
#include "model/battle/BattleType.h"
#include "ui/View.h"

namespace kestrel {

// Covers a finished overlay fight with its result. All of it is one button.
class ResultLayer final : public View {
public:
    ResultLayer(Game& context, Callback onTap) : View(context), onTap_(std::move(onTap)) {}

    void create() override;
    void show(BattleType type, const ResultData& result);
    void hide() { root().setVisible(false); }

private:
    Callback onTap_;
};

} // namespace kestrel
