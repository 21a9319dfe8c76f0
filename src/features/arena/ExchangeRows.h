#pragma once

#include "model/ArenaRules.h"
#include "ui/WidgetDelegate.h"

#include <string>

// The rows of the ladders' exchanges: the goods' picture (an artifact's with its glow), name, tip and cost,
// and the button that exchanges them, or shows an artifact's forging.
namespace kestrel::arena {

// The name, with the count that a player of the level receives where it grows with the level.
std::string goodsName(const Goods& goods, int level);

// `costText` is a text key that takes the cost, as "消耗:{1}声望".
void paintGoodsRow(const WidgetDelegate& row, const Goods& goods, const std::string& name,
                   std::string_view costText);

} // namespace kestrel::arena
