#pragma once

// The VIP progress that the top-up and the VIP pages show alike: the two levels, the bar between them and
// the diamonds still to buy.
namespace kestrel {

struct Game;
class WidgetDelegate;

enum class MissingDiamonds { inOneText, numberThenWord };

void paintVipProgress(Game& game, const WidgetDelegate& ui, MissingDiamonds written);

} // namespace kestrel
