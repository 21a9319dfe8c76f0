#pragma once

#include "contracts/country.h"
#include "features/country/Steal.h"
#include "ui/WidgetDelegate.h"

// The painting of the palace theft's dialog: the thieves a guard sees, the box a thief holds, his buttons and
// his bar, and the evening's clock.
namespace kestrel {

// The thieves' portraits of a guard's view.
inline constexpr std::size_t stealPortraits = 8;

// The guard's view or the thief's, the country's emblem and what is left of the player's chances.
void paintHeader(const WidgetDelegate& ui, const StealState& state);
// Gives the ids of the thieves shown, in portrait order; those after the eighth are left out.
std::vector<Whole> paintThieves(const WidgetDelegate& ui, const std::vector<ThiefEntry>& thieves);
void showNoBox(const WidgetDelegate& ui);
void showBox(const WidgetDelegate& ui, const StealBox& box);
// The two buttons' ready pictures, or both greyed.
void setButtonsReady(const WidgetDelegate& ui, bool ready);
void greyLeaving(const WidgetDelegate& ui);
// The bar of a search or of an escape with that long left.
void showProgress(const WidgetDelegate& ui, Whole secondsLeft, Whole length);

// The reward summary of a box brought home.
route::GetRewards theftSummary(const std::vector<RewardEntry>& contents);

// Until 22:00 by the phone's clock, whatever the day.
double secondsToTheftsEnd(double now);
// How long the search for a box, the first or a change of it, has yet to run.
std::string searchText(bool firstBox, Whole secondsLeft);
// The time left from 20:30, before it the start and after 22:00 the end.
std::string eventClockText(double secondsToEnd);
// Before 20:30 and after 22:00 the thief's buttons look disabled; a tap still asks, and the server says why.
void dimOutsideTheft(const WidgetDelegate& ui, double secondsToEnd);

} // namespace kestrel
