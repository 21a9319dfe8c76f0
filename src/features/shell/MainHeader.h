#pragma once

#include "ui/View.h"

namespace kestrel {

// The top bar. Every switch of screen hides it; a screen that shows it again repaints it after spending.
class MainHeader final : public View {
public:
    using View::View;

    void create() override;
    void refreshUinfoDisplay();
};

} // namespace kestrel
