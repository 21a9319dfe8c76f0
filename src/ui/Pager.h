#pragma once

#include "engine/base/Lifetime.h"

#include <functional>

namespace kestrel {

class Button;
class Label;
class Node;
struct Game;

// Pages of a long list on the layout's piece "pager": previous, next and "n / m". Keep it as a member of
// the view that owns the pager.
class Pager {
public:
    // The items from `first` up to, not including, `end` are on the page.
    using OnPage = std::function<void(int first, int end)>;

    Pager() = default;
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

    void wire(Game& game, Node& pager, int perPage, OnPage onPage);
    // Stays on the page while it exists, else goes to the last. Calls back.
    void setCount(int items);
    // From 0; kept within the pages. Calls back.
    void go(int page);

    int page() const { return page_; }
    // At least 1, for an empty list too.
    int pages() const;

private:
    void show();

    Button* previous_ = nullptr;
    Button* next_ = nullptr;
    Label* count_ = nullptr;
    OnPage onPage_;
    int perPage_ = 1;
    int items_ = 0;
    int page_ = 0;
    Lifetime lifetime_;
};

} // namespace kestrel
