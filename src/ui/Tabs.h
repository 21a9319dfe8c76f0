#pragma once

#include "engine/base/Lifetime.h"

#include <functional>
#include <vector>

namespace kestrel {

class Button;
class Node;
struct Game;

// A row of tab buttons, the layout's `tabs` piece: one is selected, and each may have a panel that shows only
// while its tab is selected. Keep it as a member of the view that owns the row.
class Tabs {
public:
    using OnSelect = std::function<void(int index)>;

    Tabs() = default;
    Tabs(const Tabs&) = delete;
    Tabs& operator=(const Tabs&) = delete;

    // The buttons are the row's, in order; `panels` is empty or has one node, or null, for each.
    void wire(Game& game, Node& row, std::vector<Node*> panels, OnSelect onSelect);

    // A tap on a tab selects it and calls back, also when it was selected already.
    void select(int index);
    // Selects without calling back: for a view that draws its own state.
    void show(int index);
    int selected() const { return selected_; }
    int count() const { return static_cast<int>(buttons_.size()); }

private:
    std::vector<Button*> buttons_;
    std::vector<Node*> panels_;
    OnSelect onSelect_;
    int selected_ = 0;
    Lifetime lifetime_;
};

} // namespace kestrel
