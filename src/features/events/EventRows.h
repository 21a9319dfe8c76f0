#pragma once

#include "contracts/events.h"
#include "contracts/gifts.h"
#include "features/events/Commands.h"
#include "ui/WidgetDelegate.h"

#include <functional>
#include <vector>

// The rows of the event list, as the list page and the older list dialog both draw them: a picture for every
// event and shortcut banner of the reward records, in order of gid, that opens the event or the banner's
// view.
namespace kestrel {

class ListView;
class Node;
struct Game;

// The records that the list shows, in its order.
std::vector<GiftRecord> listedRecords(std::vector<GiftRecord> records);

// Fills the list with the reply's events and banners, from its top, and keeps the two top-up gifts' states
// that the reply brings. Whether it is empty.
bool showEventList(Game& game, ListView& list, const command::GetGiftInfoNew::Reply& reply,
                   const std::function<void(Node& row, const GiftRecord& record)>& drawRow);

// What the view does around a row's tap; each may be empty.
struct EventRowHooks {
    // Before and after a banner leads to its view, by its number in the banner range.
    std::function<void(int banner)> leaving;
    std::function<void(int banner)> left;
    // Before an event's dialog opens, by its number.
    std::function<void(int event)> opening;
};

// The row's picture and caption.
void drawEventRow(const WidgetDelegate& row, const GiftRecord& record);
// What a tap on the row does; nothing for a record that is not open yet.
std::function<void()> eventRowAction(Game& game, const GiftRecord& record, EventRowHooks hooks);

} // namespace kestrel
