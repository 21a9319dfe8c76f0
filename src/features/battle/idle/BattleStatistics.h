#pragma once

#include "model/battle/BattlePrize.h"
#include "ui/View.h"

namespace kestrel {

// The battle page's panel of running statistics. Each figure is coloured by how it changed.
class BattleStatistics final : public View {
public:
    using View::View;

    void create() override;
    void setBattleStaticData(const StatisticsData& data);
    // Shows dashes, and forgets the figures.
    void setInitData();

private:
    std::string nextLevelText(double expPerHour) const;

    std::optional<StatisticsData> curStatData_;
};

} // namespace kestrel
