#pragma once

#include "model/ShopGoods.h"
#include "ui/WidgetDelegate.h"

namespace kestrel {

struct Model;

// Paints one card of the shop's grid, whatever it showed before.
void setItemInfo(const WidgetDelegate& card, const Model& model, const ShopGoods& goods, PriceRules rules);

} // namespace kestrel
