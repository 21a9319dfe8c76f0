/*
 * Keeps a page number within a list's bounds and reports the item range to show. Buttons and
 * setCount() both end in go(), which clamps, repaints and calls back. wire() must come first, as
 * it sets the widgets that go() uses.
 */
#include "ui/Pager.h"

#include "engine/base/Error.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/Listeners.h"

#include <fmt/format.h>

namespace kestrel {

void Pager::wire(Game& game, Node& pager, int perPage, OnPage onPage) {
    if (perPage < 1)
        throw Error("The pager \"{}\" needs at least one item a page", pager.name());
    previous_ = &pager.get<Button>("btn_prev");
    next_ = &pager.get<Button>("btn_next");
    count_ = &pager.get<Label>("lbl_page");
    perPage_ = perPage;
    onPage_ = std::move(onPage);
    lifetime_.renew();
    ui_add_click_listener(game, *previous_, lifetime_.guard([this] { go(page_ - 1); }));
    ui_add_click_listener(game, *next_, lifetime_.guard([this] { go(page_ + 1); }));
    // Calls onPage once with the empty range 0 to 0, before wire() returns.
    setCount(0);
}

int Pager::pages() const {
    // Rounds up: 21 items at 10 a page make 3 pages.
    return std::max(1, (items_ + perPage_ - 1) / perPage_);
}

void Pager::setCount(int items) {
    items_ = std::max(0, items);
    go(page_);
}

void Pager::go(int page) {
    page_ = std::clamp(page, 0, pages() - 1);
    show();
    // The last page may be short: page 2 of those 21 items gives 20 to 21.
    if (onPage_)
        onPage_(page_ * perPage_, std::min(items_, (page_ + 1) * perPage_));
}

void Pager::show() {
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < pages());
    count_->setText(fmt::format("{} / {}", page_ + 1, pages()));
}

} // namespace kestrel
