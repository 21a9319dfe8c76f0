/*
 * Collects the buttons of a row, pairs them with panels by position and keeps one of them
 * selected. A tap runs select(), which goes through show() and then reports the index. wire() ends
 * in show(0), so the first tab opens without a callback.
 */
#include "ui/Tabs.h"

#include "engine/base/Error.h"
#include "engine/widgets/Button.h"
#include "ui/Listeners.h"

namespace kestrel {

void Tabs::wire(Game& game, Node& row, std::vector<Node*> panels, OnSelect onSelect) {
    buttons_.clear();
    for (const NodePtr& child : row.children())
        if (auto* button = dynamic_cast<Button*>(child.get()))
            buttons_.push_back(button);
    if (!panels.empty() && panels.size() != buttons_.size())
        throw Error("The tabs \"{}\" have {} buttons for {} panels", row.name(), buttons_.size(),
                    panels.size());
    panels_ = std::move(panels);
    onSelect_ = std::move(onSelect);
    // Disarms the click handlers of an earlier wire(), whose indices may not fit the new buttons.
    lifetime_.renew();
    for (int index = 0; index < count(); ++index)
        ui_add_click_listener(game, *buttons_[index], lifetime_.guard([this, index] { select(index); }));
    // A row without buttons throws here, since 0 is not below a count of 0.
    show(0);
}

void Tabs::select(int index) {
    show(index);
    if (onSelect_)
        onSelect_(index);
}

void Tabs::show(int index) {
    if (index < 0 || index >= count())
        throw Error("There is no tab {} of {}", index, count());
    selected_ = index;
    for (int each = 0; each < count(); ++each) {
        buttons_[each]->setSelected(each == index);
        if (!panels_.empty() && panels_[each])
            panels_[each]->setVisible(each == index);
    }
}

} // namespace kestrel
